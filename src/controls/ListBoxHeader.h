#pragma once
// A caption row drawn directly above a grid and aligned with its columns: caption i is centred
// over column i. ListBoxHeader1 differs only in Remove_Header, which empties the whole list.
#include <QPointer>
#include <QStringList>
#include <QTableView>
#include <QWidget>

class PageSurface;

class ListBoxHeader : public QWidget {
    Q_OBJECT
public:
    explicit ListBoxHeader(QWidget* parent = nullptr);

    void Add_Header(const QString& text);
    void Add_Header(const QString& text, qint64 index);
    virtual void Remove_Header(qint64 index);
    // Negative index: std::out_of_range.
    void setHeader(qint64 index, const QString& text);
    QString Header(qint64 index) const;
    void Attach_to_Listbox(QTableView* listBox);

    QStringList headers() const { return xHeader; }
    QTableView* listBox() const { return xParent; }

    // Moves and sizes the row over the attached grid (done before every paint request).
    void align();
    // Draws the row at the current size.
    void paintOn(PageSurface& g);
    // Actual drawn width of each column of the attached grid.
    QVector<int> columnWidths() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void requestRepaint();

    QStringList xHeader;
    QPointer<QTableView> xParent;
    QPointer<QObject> m_watched; // the grid as a plain object: safe to compare while it dies
};

class ListBoxHeader1 : public ListBoxHeader {
    Q_OBJECT
public:
    explicit ListBoxHeader1(QWidget* parent = nullptr) : ListBoxHeader(parent) {}
    void Remove_Header(qint64 index) override; // empties the list, whatever the index
};
