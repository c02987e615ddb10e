#pragma once
// The Studienstufe grade table on the grid: 12 cells per row (name, level mark, absences, four
// written tests, S, M, the total), a bold and an italic mark per cell, the row tags of the fill,
// the column colours, the level dot, red and green marked text, and the cell editor moved by the
// keys in two cycles (absences, then tests to total).
#include "reportgrades/MarkedGradeGrid.h"

class StudienstGrid : public MarkedGradeGrid {
    Q_OBJECT
public:
    explicit StudienstGrid(QWidget* parent = nullptr);

    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellKeyDown(int row, int col, QKeyEvent* e) override;
    // The teacher's edit: the cell's check marks go and the window is unsaved.
    void CellAction(int row, int col) override;

protected:
    std::optional<std::pair<int, int>> editorTarget(int row, int col, Key key) const override;
};
