/*
 * Tracks the pointer and the last clicked cell of a grid and turns both into cell backgrounds.
 * viewportEvent stores the pointer position and the inside flag before it asks for repaints, and
 * CellClick stores the selection the same way; CellBackgroundPaint later reads that stored state.
 * Repaint requests pass through redraw, which schedules them with update() instead of painting at
 * once.
 */
#include "controls/SelectCellLB.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

SelectCellLB::SelectCellLB(QWidget* parent) : Grid(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the yellow row would
    // not follow the pointer.
    viewport()->setMouseTracking(true);
}

void SelectCellLB::showEvent(QShowEvent* e)
{
    Grid::showEvent(e);
    if (m_opened)
        return;
    m_opened = true;
    SelectedRow = -1;
    SelectedColumn = -1;
    if (onOpen)
        onOpen();
}

int SelectCellLB::rowAtPoint(const QPoint& viewportPos) const
{
    if (!viewport()->rect().contains(viewportPos))
        return -1;
    return rowAt(viewportPos.y());
}

bool SelectCellLB::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    // This branch returns before the hover test, so the selected cell keeps its highlight under
    // the pointer.
    if (row == SelectedRow && col == SelectedColumn) {
        p.fillRect(QRect(r.x(), r.y(), r.width() - 3, r.height()), palette().highlight());
        QPen pen(palette().highlight().color());
        pen.setWidth(3);
        p.setPen(pen);
        Grid::CellBackgroundPaint(p, row, col, r);
        return true;
    }
    p.fillRect(r, palette().base());
    Grid::CellBackgroundPaint(p, row, col, r);
    if (m_mouseInside) {
        const int hover = rowAtPoint(m_mouse);
        if (hover == row && !selectionModel()->isRowSelected(row, QModelIndex()))
            p.fillRect(r, QColor(0xFF, 0xFF, 0x00));
    }
    return true;
}

bool SelectCellLB::CellClick(int row, int col, const QPoint& pos)
{
    const qint64 oldRow = SelectedRow, oldCol = SelectedColumn;
    SelectedColumn = col;
    SelectedRow = row;
    // The old cell is requested after the new one is stored, so its repaint finds it unselected;
    // at -1 there is no old cell to clear.
    if (oldRow != -1 && oldCol != -1)
        redraw(int(oldRow), int(oldCol));
    redraw(row, col);
    Grid::CellClick(row, col, pos);
    return true;
}

void SelectCellLB::redraw(int row, int col)
{
    redrawLog.append({row, col});
    if (row < 0) {
        viewport()->update();
        return;
    }
    if (col < 0) {
        const QRect r = visualRect(model()->index(row, 0));
        viewport()->update(QRect(0, r.y(), viewport()->width(), r.height()));
        return;
    }
    viewport()->update(visualRect(model()->index(row, col)));
}

void SelectCellLB::MouseMove(int x, int y)
{
    const int r = rowAtPoint(QPoint(x, y));
    const int n = RowCount();
    // With 10 rows and the pointer on row 4, rows 4, 3, 2, 5 and 6 are requested; on row 0 only 0,
    // 1 and 2. The neighbours are included so that a row the pointer has just left loses its
    // yellow.
    if (r >= 0 && r < n) {
        redraw(r, -1);
        if (r > 0)
            redraw(r - 1, -1);
        if (r > 1)
            redraw(r - 2, -1);
        if (r < n - 1)
            redraw(r + 1, -1);
        if (r < n - 2)
            redraw(r + 2, -1);
    } else {
        redraw(-1, -1);
    }
}

void SelectCellLB::MouseExit()
{
    redraw(-1, -1);
}

bool SelectCellLB::viewportEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        m_mouseInside = true;
        m_mouse = me->position().toPoint();
        MouseMove(m_mouse.x(), m_mouse.y());
        break;
    }
    case QEvent::Enter:
        m_mouseInside = true;
        m_mouse = static_cast<QEnterEvent*>(e)->position().toPoint();
        break;
    case QEvent::Leave:
        m_mouseInside = false;
        MouseExit();
        break;
    default:
        break;
    }
    return Grid::viewportEvent(e);
}
