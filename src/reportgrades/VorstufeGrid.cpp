// The Vorstufe grade table: columns, colours and the editor's moves.
#include "reportgrades/VorstufeGrid.h"

#include "reportgrades/VorstufeEntry.h"

#include <QItemSelectionModel>
#include <QPainter>

static_assert(VorstufeTable::Cells <= MarkedGradeGrid::MaxCells);

VorstufeGrid::VorstufeGrid(QWidget* parent) : MarkedGradeGrid(VorstufeTable::Cells, parent)
{
    Grid::setColumnCount(VorstufeTable::Cells);
    // Column 0 takes 11 % of the width, the two block marks 35 pixels, the rest share equally.
    setColumnWidths(QStringLiteral("11%,35,*,*,*,*,*,*,*,*,*,*,35"));
    for (int c = 0; c < VorstufeTable::Cells; ++c)
        if (VorstufeTable::centred(c))
            setColumnAlignment(c, AlignCenter);
}

bool VorstufeGrid::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    const bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
    if (!selected && col != 0) {
        // The row stripe first, inset by one pixel; the column colour covers it.
        p.fillRect(r.adjusted(1, 1, -1, -1), row % 2 == 0 ? QColor(229, 252, 255) : QColor(Qt::white));
    }
    if (const auto colour = VorstufeEntry::backgroundOf(row, col, selected))
        p.fillRect(col == 0 ? r.adjusted(1, 1, -1, -1) : r, *colour);
    return true;
}

bool VorstufeGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    drawCellText(p, row, col, r, markInk(marksOf(row, col)));
    return true;
}

std::optional<std::pair<int, int>> VorstufeGrid::editorTarget(int row, int col, Key key) const
{
    return VorstufeEntry::editorMove(row, col, key, Grid::rowCount());
}
