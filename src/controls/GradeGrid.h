#pragma once
// The grade grid of the class-test and half-year windows: one row per student, a name column
// and grade columns edited in place. It hands its events to the window's handlers (handTo) and
// holds what those handlers do alike.
#include "platform/Grid.h"

#include <QHash>
#include <QPersistentModelIndex>

#include <functional>

class QColor;
class QLabel;
class PhotoWell;

class GradeGrid : public Grid
{
    Q_OBJECT
public:
    explicit GradeGrid(QWidget* parent = nullptr);

    // A mouse press anywhere in the grid, before it reaches a cell; true swallows it.
    std::function<bool()> onMouseDown;

    // Hands the grid's events to the window's ListBox1 handlers; an edit that changed a cell
    // goes to cellEdited(row, column), which says whether the cell took it.
    template <class W>
    void handTo(W* w)
    {
        onMouseDown = [w] { return w->ListBox1_MouseDown(); };
        onCellClick = [w](int r, int c, const QPoint&) { return w->ListBox1_CellClick(r, c); };
        onCellKey = [w](int r, int c, QKeyEvent* e) { return w->ListBox1_CellKeyDown(r, c, e); };
        onKey = [w](QKeyEvent* e) { return w->ListBox1_KeyDown(e); };
        onBackground = [w](QPainter& p, int r, int c, const QRect& rc) {
            return w->ListBox1_CellBackgroundPaint(p, r, c, rc);
        };
        onText = [w](QPainter& p, int r, int c, const QRect& rc) {
            return w->ListBox1_CellTextPaint(p, r, c, rc);
        };
        onCellAction = [w](int r, int c) { return w->cellEdited(r, c); };
    }

    // Student line a row shows (its row tag), -1 when none.
    int studentRow(int row) const;
    // The text a cell had when its last edit began: what a refused entry gives back.
    QString textBeforeEdit(int row, int column) const;

    // A click into the name column does not open the name for editing.
    void keepNameUnedited(int row, int column);

    // Moves the edit field for an arrow or tab key pressed in cell (row, column): up and down
    // wrap round, left stops at column 1, right and tab go to the next column up to lastColumn
    // that `inUse` accepts, else to column 1 of the next row (of this row at the end).
    // The row the edit moved to, -1 when the key does not move it.
    int moveEdit(
        int row, int column, int key, int lastColumn, const std::function<bool(int column)>& inUse);
    // The row a key outside the edit field goes to: the next row for Down, the one before for
    // Up, clamped to the grid; -1 for other keys or an empty grid.
    int rowAfterKey(int key) const;

    // Rows striped in `even` and white (a selected row keeps its colour), each cell framed.
    void paintStripes(
        QPainter& g, int row, const QRect& r, const QColor& even, const QColor& frame) const;
    // The cell's text, left and cut to fit; a bold cell of markedColumn in blue (a result
    // computed from part of the weights), everything else black.
    void paintCellText(QPainter& g, int row, int column, const QRect& r, int markedColumn) const;

protected:
    using Grid::edit;
    void mousePressEvent(QMouseEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    QHash<QPair<int, int>, QString> m_beforeEdit;
    QPersistentModelIndex m_editing;
};
