#pragma once
// Grid that remembers the cell clicked last as the current cell and fills it with the system
// highlight colour, and paints the row under the mouse yellow. The window's onBackground paints
// over the cell's fill and under the yellow; the control ignores the results of onBackground and
// onCellClick (it paints every cell and takes every click).
#include "platform/Grid.h"

#include <functional>

class SelectCellLB : public Grid {
    Q_OBJECT
public:
    explicit SelectCellLB(QWidget* parent = nullptr);

    int currentRow() const { return int(SelectedRow); }
    int currentColumn() const { return int(SelectedColumn); }

    // The grid was shown the first time.
    std::function<void()> onOpen;

    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellClick(int row, int col, const QPoint& pos) override;
    void MouseMove(int x, int y);
    void MouseExit();

    // Redraw requests the control made (row, column; -1 = all), for tests.
    QVector<QPair<int, int>> redrawLog;

protected:
    void showEvent(QShowEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    void redraw(int row, int col);
    int rowAtPoint(const QPoint& viewportPos) const;

    qint64 SelectedRow = -1;
    qint64 SelectedColumn = -1;
    bool m_opened = false;
    bool m_mouseInside = false;
    QPoint m_mouse;
};
