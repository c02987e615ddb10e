#pragma once
// The Vorstufe grade table on the grid: 24 cells per row, a bold and an italic mark per cell,
// the row tags of the fill, the column colours, red and green marked text, and the cell
// editor moved by the keys.
#include "reportgrades/MarkedGradeGrid.h"
#include "reportgrades/VorstufeTable.h"

class VorstufeGrid : public MarkedGradeGrid {
    Q_OBJECT
public:
    explicit VorstufeGrid(QWidget* parent = nullptr);

    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;

protected:
    std::optional<std::pair<int, int>> editorTarget(int row, int col, Key key) const override;
};
