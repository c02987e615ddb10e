// The SEK I grade table: columns, colours, the level ball and the editor's moves.
#include "reportgrades/SekiGrid.h"

#include "app/NamedPictures.h"

#include <QItemSelectionModel>
#include <QPainter>

static_assert(SekiTable::Cells <= MarkedGradeGrid::MaxCells);

SekiGrid::SekiGrid(QWidget* parent) : MarkedGradeGrid(SekiTable::Cells, parent)
{
    setShownColumns(24);
    // Column 0 takes 11 % of the width, the level columns 30 pixels, the rest share equally.
    setColumnWidths(QStringLiteral("11%,30,*,*,*,*,*,*,*,*,*,*,30"));
}

void SekiGrid::setShownColumns(int n)
{
    if (columnCount() == n)
        return;
    showColumns(n);
    // Cells 2 to 25 are centred, the name and the first level cell keep the left.
    for (int c = 2; c < n; ++c)
        setColumnAlignment(c, AlignCenter);
}

bool SekiGrid::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    const bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
    const auto colour = SekiTable::backgroundOf(row, col, selected);
    if (colour)
        p.fillRect(r, *colour);
    else if (selected)
        p.fillRect(r, Qt::white); // the selected name cell shows its frame, not the view's highlight
    // An opaque fill already holds its own outline: only the black frame is drawn.
    if (!colour || colour->alpha() != 255 || p.testRenderHint(QPainter::Antialiasing)) {
        p.setPen(colour ? *colour : QColor(Qt::black));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    return true;
}

bool SekiGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    const quint8 marks = marksOf(row, col);
    const bool isBold = marks & 1;
    QColor ink = markInk(marks);
    const bool levelCell = col == SekiTable::LevelCell1 || col == SekiTable::LevelCell2;
    if (levelCell && isBold) {
        p.fillRect(r, Qt::white);
        p.drawPixmap(r.topLeft() + QPoint(6, 6), _x_Kugelblau11());
        ink = Qt::white;
    }
    drawCellText(p, row, col, r, ink);
    return true;
}

std::optional<std::pair<int, int>> SekiGrid::editorTarget(int row, int col, Key key) const
{
    return SekiTable::editorMove(row, col, key, Grid::rowCount());
}
