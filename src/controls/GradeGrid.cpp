/*
 * Gives grade windows their shared editing, key and painting behaviour on top of Grid. edit()
 * saves a cell's text as its edit begins, and textBeforeEdit() hands it back. moveEdit() opens the
 * edit field in another cell, while rowAfterKey() only works out a row and selects nothing.
 */
#include "controls/GradeGrid.h"

#include "app/WindowHelpers.h"
#include "controls/LineTextValidator.h"
#include "controls/PhotoWell.h"
#include "core/Kurs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

GradeGrid::GradeGrid(QWidget* parent)
    : Grid(parent)
{
}

void GradeGrid::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown && onMouseDown()) {
        e->accept();
        return;
    }
    Grid::mousePressEvent(e);
}

bool GradeGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Must be read before Grid::edit() changes the editing state. A repeated call for the cell
    // already open must not replace the text saved when its edit began.
    const bool again = isEditing() && m_editing == index;
    const bool started = Grid::edit(index, trigger, event);
    if (started && !again) {
        m_beforeEdit.insert({ index.row(), index.column() }, Cell(index.row(), index.column()));
        m_editing = index;
    }
    // A cell's text goes into a ";"-separated line.
    if (QLineEdit* ed = ActiveEditor(); ed && !ed->validator())
        ed->setValidator(lineTextValidator(ed));
    return started;
}

// ---- what the handlers share ----------------------------------------------------------------

QString GradeGrid::textBeforeEdit(int row, int column) const
{
    // A cell that was never edited gives its present text.
    return m_beforeEdit.value({ row, column }, Cell(row, column));
}

int GradeGrid::studentRow(int row) const
{
    // A tag of 0 is a real student line, so a missing tag is told by isValid().
    const QVariant tag = RowTag(row);
    return tag.isValid() ? tag.toInt() : -1;
}

void GradeGrid::keepNameUnedited(int row, int column)
{
    if (column == 0)
        setCellType(row, 0, Grid::TypeNormal);
}

int GradeGrid::moveEdit(
    int row, int column, int key, int lastColumn, const std::function<bool(int column)>& inUse)
{
    const int n = RowCount();
    int toRow = -1, toCol = -1;
    if (key == Qt::Key_Down) {
        toRow = row < n - 1 ? row + 1 : 0;
        toCol = column;
    } else if (key == Qt::Key_Up) {
        toRow = row > 0 ? row - 1 : n - 1;
        toCol = column;
    } else if (key == Qt::Key_Left) {
        // In column 1 no target is set, so the result is -1.
        if (column > 1) {
            toRow = row;
            toCol = column - 1;
        }
    } else if (key == Qt::Key_Right || key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        for (int c = column + 1; c <= lastColumn; ++c) {
            if (inUse(c)) {
                toRow = row;
                toCol = c;
                break;
            }
        }
        // With lastColumn 5, a key in column 5 leads to column 1 of the next row; in the last row
        // it leads to column 1 of that same row.
        if (toCol < 0) {
            toRow = row < n - 1 ? row + 1 : row;
            toCol = 1;
        }
    }
    // In an empty grid Down still yields row 0, so n needs its own test.
    if (toRow < 0 || n == 0)
        return -1;
    EditCell(toRow, toCol);
    return toRow;
}

int GradeGrid::rowAfterKey(int key) const
{
    const int n = RowCount();
    if (n == 0)
        return -1;
    // A negative ListIndex() counts as row 0.
    const int r = std::max(ListIndex(), 0);
    if (key == Qt::Key_Down)
        return std::min(r + 1, n - 1);
    if (key == Qt::Key_Up)
        return std::max(r - 1, 0);
    return -1;
}

void GradeGrid::paintStripes(
    QPainter& g, int row, const QRect& r, const QColor& even, const QColor& frame) const
{
    const bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
    if (!selected)
        g.fillRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, r.height() - 2),
            row % 2 == 0 ? even : QColor(255, 255, 255));
    // For a 50 by 20 cell at 0, 0 the right line falls on x 51, where a neighbour starting at x 50
    // draws its left line.
    g.setPen(frame);
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(r.x() + 1, r.y() + 1, r.width(), r.height()));
}

void GradeGrid::paintCellText(
    QPainter& g, int row, int column, const QRect& r, int markedColumn) const
{
    QFont f = font();
    if (const QTableWidgetItem* it = item(row, column))
        f = it->font();
    const bool marked = column == markedColumn && f.bold();
    g.setPen(marked ? QColor(0, 0, 255) : QColor(0, 0, 0));
    // Set before fontMetrics() is read, so the text is cut by the widths of the cell's own font.
    g.setFont(f);
    const QRect area = r.adjusted(3, 0, -3, 0);
    g.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
        g.fontMetrics().elidedText(Cell(row, column), Qt::ElideRight, area.width()));
}
