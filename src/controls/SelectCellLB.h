#pragma once
// Grid that remembers the cell clicked last as the current cell and fills it with the system
// highlight colour, and paints the row under the mouse yellow. A window hooks in through the
// handler members (or subclasses and overrides the Window* functions).
#include "platform/Grid.h"

#include <functional>

class SelectCellLB : public Grid {
    Q_OBJECT
public:
    explicit SelectCellLB(QWidget* parent = nullptr);

    int currentRow() const { return int(SelectedRow); }
    int currentColumn() const { return int(SelectedColumn); }

    // Window handlers; results are ignored by the control.
    std::function<void()> onOpen;
    std::function<bool(QPainter& p, int row, int col, const QRect& r)> onCellBackgroundPaint;
    std::function<bool(int row, int col, int x, int y)> onCellClick;

    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellClick(int row, int col, const QPoint& pos) override;
    void MouseMove(int x, int y);
    void MouseExit();

    // Redraw requests the control made (row, column; -1 = all), for tests.
    QVector<QPair<int, int>> redrawLog;

signals:
    void opened();
    void cellClicked(int row, int col, int x, int y);

protected:
    virtual void WindowOpen();
    virtual bool WindowCellBackgroundPaint(QPainter& p, int row, int col, const QRect& r);
    virtual bool WindowCellClick(int row, int col, int x, int y);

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
