#pragma once
// The exam table: a grid that reports the opening of its edit field, each change of the text
// in it and its closing, so the window can mark edits unsaved and check a finished cell.
#include "platform/Grid.h"

#include <QKeyEvent>

#include <functional>

class ExamGrid : public Grid
{
    Q_OBJECT
public:
    explicit ExamGrid(QWidget* parent = nullptr);

    // The edit field's text changed (typed or set); the edit field closed.
    std::function<void(int row, int col)> onTextChange;
    std::function<void(int row, int col)> onEditorClosed;

    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;

    // Hands the grid's events to the window's Listb handlers (a cell key as its key code).
    template <class W>
    void handTo(W* w)
    {
        onCellClick = [w](int r, int c, const QPoint&) { return w->Listb_CellClick(r, c); };
        onCellKey = [w](int r, int c, QKeyEvent* e) {
            return w->Listb_CellKeyDown(r, c, e->key());
        };
        onTextChange = [w](int r, int c) { w->Listb_CellTextChange(r, c); };
        onEditorClosed = [w](int r, int c) { w->Listb_CellLostFocus(r, c); };
        onBackground = [w](QPainter& p, int r, int c, const QRect& rc) {
            return w->Listb_CellBackgroundPaint(p, r, c, rc);
        };
    }

    // Where an arrow or tab key pressed in cell (row, col) moves the edit field: up and down
    // wrap round, left stops at column 1, right and tab at the last of the shown columns.
    struct Target {
        int row = -1, col = -1;
        bool moves() const { return row >= 0; }
    };
    Target keyTarget(int row, int col, int key, int shownColumns) const;
    // Rows striped light blue and white (a selected row keeps its colour), a column's own
    // colour over that where it has one (an invalid colour: none), the cell framed in the
    // colour laid last.
    void paintBackground(QPainter& p, int row, const QRect& r, const QColor& columnColour) const;

    bool editing() const { return m_row >= 0; } // an edit field is open
    int editRow() const { return m_row; }
    int editCol() const { return m_col; }
    // The text of the cell when its edit field last opened: a refused entry gives it back.
    QString textBefore() const { return m_before; }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    int m_row = -1, m_col = -1;
    QString m_before;
};

// What a refused cell entry is told below its headline: the pupil, the column, what was typed
// (its start, when long) and what the column takes (why), as the report windows tell it.
QString refusedEntry(const QString& pupil, const QString& column, const QString& typed, const QString& why);
