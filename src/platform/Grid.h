#pragma once
// The grid (the classic toolkit's list box) on QTableWidget: cell texts and tags, row tags,
// check cells, editable cells with an active edit field, column-width lists, a heading, and
// hooks for cell painting, keys, cell action, double click and header press.
// A window binds its handlers through the on* members; a grid type overrides the virtuals for
// its own look and behaviour and calls Grid's where the window is to be told.
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QVariant>

#include <functional>
#include <optional>

class QPainter;

class Grid : public QTableWidget {
    Q_OBJECT
public:
    enum CellType { TypeDefault = 0, TypeNormal = 1, TypeCheckbox = 2, TypeEditable = 3 };
    enum Align { AlignDefault = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3 };

    explicit Grid(QWidget* parent = nullptr);

    // rows and columns
    int ColumnCount() const { return columnCount(); }
    void setColumnCount(int n);
    int RowCount() const { return rowCount(); }
    int AddRow(const QString& firstCell = {}); // returns the new row's index
    int AddRow(const QStringList& cells);
    void InsertRow(int row, const QString& firstCell = {});
    void RemoveRow(int row);
    void DeleteAllRows();

    // cells
    QString Cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    QVariant CellTag(int row, int col) const;
    void setCellTag(int row, int col, const QVariant& tag);
    QVariant RowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);
    bool CellCheck(int row, int col) const;
    void setCellCheck(int row, int col, bool on);
    CellType cellType(int row, int col) const; // effective type (cell, else column)
    void setCellType(int row, int col, CellType t);
    void setColumnType(int col, CellType t);
    void setColumnAlignment(int col, Align a);
    void setCellAlignment(int row, int col, Align a);
    Align cellAlignment(int row, int col) const;
    void setCellBold(int row, int col, bool bold);

    // Replaces every row by one per cells list (its cells from column 0 on), row r tagged
    // tags[r] and editable in columns 0 to editable - 1: one change signal for all their cells.
    void setEditableRows(const QVector<QStringList>& cells, const QVector<int>& tags, int editable);

    // Fills many cells at once with the table's change signals held back: one change signal for
    // the whole table follows at its end (views repaint; no CellAction runs). Rows and columns
    // stay as they are while it lives: the view would not hear of them, so a fill that changed
    // them is reported as an error. A fill inside a fill leaves the signal to the outer one.
    class OneSignalFill {
    public:
        explicit OneSignalFill(Grid& g);
        ~OneSignalFill();
        OneSignalFill(const OneSignalFill&) = delete;
        OneSignalFill& operator=(const OneSignalFill&) = delete;

    private:
        Grid& m_g;
        int m_rows;
        int m_cols;
        bool m_wasBlocked;
    };

    // editing: one rule for a key in every grid, as spreadsheets have it. EditCell puts the
    // cell under the keys with its text selected, not yet edited: a key typed then replaces the
    // text. F2, Return or a double click edit it: the caret goes after the text, and what is
    // typed goes there (Return then ends the edit). An empty cell is edited from the start.
    void EditCell(int row, int col);
    // The open cell is edited from here on: its text unselected, the caret after it.
    void editInCell();
    // The open cell is under the keys but not yet edited (a key typed replaces its text).
    bool cellUnderKeys() const { return isEditing() && m_underKeys; }
    // An editor the view let go of by itself (hidden, waiting for its deletion) is none.
    QLineEdit* ActiveEditor() const { return m_editor && !m_editor->isHidden() ? m_editor : nullptr; }
    bool isEditing() const { return ActiveEditor() != nullptr; }
    void commitEdit() { endEdit(); } // ends an open edit, keeping its text
    // The same, with what the cell's check said of the text: true it took it (normalised or
    // not, with a warning or not), false it refused it; nullopt where no check said anything
    // (no edit open, the text unchanged, or a grid whose hook says nothing).
    std::optional<bool> endEdit();
    // The cell of the open edit: x its column, y its row; meaningful while isEditing().
    QPoint editedCell() const { return {m_editCol, m_editRow}; }

    // selection
    int ListIndex() const;
    void setListIndex(int row); // -1 clears

    // layout
    // Widths list: "40,*,20%,2*" (pixels, shares of the rest, percent of the width).
    void setColumnWidths(const QString& list);
    void setHasHeading(bool on);
    void setHeading(int col, const QString& text);
    QString heading(int col) const;
    void setDefaultRowHeight(int h);
    void setTextFont(const QString& family, double size); // as formFont: pixels, mapped name

    // The window's handlers, called by the virtuals below unless a grid type overrides them.
    // Each has the signature of its virtual (onCellAction also says whether the cell took the
    // text); a bool result means "handled" otherwise.
    std::function<bool(QPainter& p, int row, int col, const QRect& r)> onBackground;
    std::function<bool(QPainter& p, int row, int col, const QRect& r)> onText;
    std::function<bool(QKeyEvent* e)> onKey;
    std::function<bool(int row, int col, QKeyEvent* e)> onCellKey;
    // An edit ended with a changed text or a check cell toggled; an edit's result says
    // whether the cell took the text (endEdit).
    std::function<bool(int row, int col)> onCellAction;
    std::function<void(int row, int col)> onDoubleClick;
    std::function<bool(int col)> onHeaderPressed;
    // pos: the click within the cell; true swallows the click.
    std::function<bool(int row, int col, const QPoint& pos)> onCellClick;
    std::function<void()> onChange;

    // The virtual hooks; by default each calls its handler where one is set.
    virtual bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r);
    virtual bool CellTextPaint(QPainter& p, int row, int col, const QRect& r);
    // Key pressed in the grid (not in an edit field); true when handled.
    virtual bool KeyDown(QKeyEvent* e);
    // Key pressed in the active edit field; true when handled (swallowed).
    virtual bool CellKeyDown(int row, int col, QKeyEvent* e);
    // After an edit was committed with a changed text, or a check cell was toggled by the user.
    virtual void CellAction(int row, int col);
    virtual void DoubleClick(int row, int col);
    // true when handled (no sorting happens either way); true without a handler.
    virtual bool HeaderPressed(int col);
    virtual bool CellClick(int row, int col, const QPoint& pos);
    virtual void Change(); // selected row changed

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The view closes the edit field itself (another cell clicked, focus lost) and deletes it
    // later: from then on it is no longer the grid's active editor.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // A grid type's hook at the end of an edit says whether the cell took the text.
    void editTaken(bool took) { m_taken = took; }

private:
    friend class GridDelegate;
    QTableWidgetItem* item0(int row, int col) const;
    QTableWidgetItem* ensure(int row, int col);
    void applyWidths();
    void editorCreated(QLineEdit* ed, int row, int col);
    void itemChangedSlot(QTableWidgetItem* it);

    QString m_widths;
    QVector<CellType> m_colTypes;
    QVector<Align> m_colAlign;
    QPointer<QLineEdit> m_editor;
    int m_editRow = -1, m_editCol = -1;
    QString m_editStart;
    bool m_underKeys = false;
    int m_silent = 0;
    std::optional<bool> m_taken; // what the last edit's check said (endEdit)
};
