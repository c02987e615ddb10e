#pragma once
// The SEK I grade table on the grid: 26 cells per row (cells 24 and 25 kept also while only 24
// columns show), a bold and an italic mark per cell, the row tags of the fill, the column
// colours, the level ball, red and green marked text, and the cell editor moved by the keys.
#include "reportgrades/MarkedGradeGrid.h"
#include "reportgrades/SekiTable.h"

class SekiGrid : public MarkedGradeGrid {
    Q_OBJECT
public:
    explicit SekiGrid(QWidget* parent = nullptr);

    void setShownColumns(int n); // 24 or 26

    bool CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r) override;
    bool CellTextPaint(QPainter& p, int row, int col, const QRect& r) override;

protected:
    std::optional<std::pair<int, int>> editorTarget(int row, int col, Key key) const override;
};
