#pragma once
// Folder tree on the grid: one row per file-system item (a path), folder rows open to list
// their entries one level deeper. Keeps the selected or double-clicked item (item()). Items are
// native absolute paths; "" is none.
#include "platform/Grid.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <functional>

class DirViewList : public Grid {
    Q_OBJECT
public:
    explicit DirViewList(QWidget* parent = nullptr);
    ~DirViewList() override;

    bool displayFinderIcons = false;

    // Shows the item as one closed row; it is the list's item until a row is chosen.
    void scanDir(const QString& item);
    // The item of the row last selected or double-clicked; before that, the one scanned.
    QString item() const { return m_item; }

    // Rows
    QString rowItem(int row) const;
    int rowDepth(int row) const;
    bool isFolderRow(int row) const;
    bool isExpanded(int row) const;
    void setExpanded(int row, bool open);
    bool hasIcon(int row) const;
    int lastPressedHeaderColumn() const { return int(lastPressedHeader); }
    QString typeAhead() const { return lastKeyPressed; }

    // Ticks (1/60 s); tests may replace the clock.
    static std::function<qint64()> tickCount;
    // Lets pending events run once during a long scan (default: QCoreApplication).
    static std::function<void()> processEvents;

    // The window's handlers of the list's own events. A selection hands its item to
    // onItemClicked before it becomes item(), then tells onChange; a double click opens or
    // closes the row, hands the item to onItemDoubleClicked once it is item(), then tells
    // onDoubleClick. onRemoveItem: Backspace or Delete on a row; true removes the row (the
    // file is left alone).
    std::function<void(const QString& item)> onItemClicked;
    std::function<void(const QString& item)> onItemDoubleClicked;
    std::function<bool(const QString& item)> onRemoveItem;

    bool KeyDown(QKeyEvent* e) override;
    bool HeaderPressed(int col) override;
    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
    void Change() override;
    void DoubleClick(int row, int col) override;
    bool CellClick(int row, int col, const QPoint& pos) override;

    QPixmap docIcon();
    QPixmap dirIcon();

protected:
    void showEvent(QShowEvent* e) override;
    void ExpandRow(int row);

private:
    struct RowInfo {
        QString item;
        int depth = 0;
        bool folder = false;
        bool expanded = false;
        bool icon = false;
        quint64 id = 0; // stays with the row while rows above it come and go
    };
    int rowOfId(quint64 id) const;
    void openSetup();
    int addRow(const QString& name, const RowInfo& info);
    void scan(const QString& item);
    void addDir(const QString& item);
    void addItem(const QString& item);
    void collapse(int row);
    void sortBy(int col);
    int subtreeEnd(int row) const;

    QVector<RowInfo> m_rows;
    QString baseDir;
    QString m_item;
    qint64 lastTicks = 0;
    qint64 lastPressedHeader = -1;
    QString lastKeyPressed;
    qint64 lastKeyPressedAt = 0;
    QPixmap _docIcon;
    QPixmap _dirIcon;
    bool m_opened = false;
    int m_insertAt = -1;  // where scan() puts rows (after the opening row's children)
    int m_insertDepth = 0;
    int m_scanning = 0;
    quint64 m_scanRow = 0;    // id of the row whose folder scan() is listing
    quint64 m_nextId = 0;
    bool m_sortAscending = true;
    int m_sortColumn = -1;
    std::shared_ptr<bool> m_alive;
};
