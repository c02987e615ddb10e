// The Studienstufe grade table: columns, colours, the level dot and the editor's moves.
#include "reportgrades/StudienstGrid.h"

#include "reportgrades/StudienstDaten.h"

#include "app/NamedPictures.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>

static_assert(StudienstDaten::Columns <= MarkedGradeGrid::MaxCells);

StudienstGrid::StudienstGrid(QWidget* parent) : MarkedGradeGrid(StudienstDaten::Columns, parent)
{
    Grid::setColumnCount(StudienstDaten::Columns);
    // The name takes 18 % of the width, the level mark 3 %, the rest share equally.
    setColumnWidths(QStringLiteral("18%,3%,*,*,*,*,*,*,*,*,*,*"));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 2; c < StudienstDaten::Columns; ++c)
        setColumnAlignment(c, AlignCenter);
}

bool StudienstGrid::CellBackgroundPaint(QPainter& p, int row, int col, const QRect& r)
{
    QColor c = p.pen().color();
    if (!selectionModel()->isRowSelected(row, {})) {
        c = (row % 2 == 0) ? QColor(229, 252, 255) : QColor(255, 255, 255);
        p.fillRect(r.adjusted(1, 1, -1, -1), c);
    } else if (col == 0) {
        p.fillRect(r, Qt::white); // the selected name cell is framed, not highlighted by the view
    }
    static const QColor colours[12] = { QColor(), QColor(255, 255, 255), QColor(229, 252, 255),
        QColor(229, 252, 255), QColor(229, 252, 255), QColor(255, 250, 234), QColor(255, 250, 234),
        QColor(255, 250, 234), QColor(255, 250, 234), QColor(255, 255, 220), QColor(190, 252, 229),
        QColor(255, 229, 226) };
    if (col >= 1 && col < 12) {
        c = colours[col];
        p.fillRect(r, c);
    }
    p.setPen(c);
    p.drawRect(r.adjusted(1, 1, 0, 0));
    return true;
}

bool StudienstGrid::CellTextPaint(QPainter& p, int row, int col, const QRect& r)
{
    const quint8 marks = marksOf(row, col);
    if (col == 1) {
        if (marks & 1) {
            p.fillRect(r, Qt::white);
            static const QPixmap dot = _x_Kugelblau11();
            p.drawPixmap(r.left() + 1, r.top() + 6, dot);
        }
        return true; // the level cell has no text
    }
    drawCellText(p, row, col, r, markInk(marks));
    return true;
}

bool StudienstGrid::CellKeyDown(int row, int col, QKeyEvent* e)
{
    const std::optional<Key> key = moveOf(e, true);
    const auto target = key ? editorTarget(row, col, *key) : std::nullopt;
    if (!target)
        return false;
    openEditor(target->first, target->second);
    return true;
}

void StudienstGrid::CellAction(int row, int col)
{
    setComputedLower(row, col, false);
    setComputedHigher(row, col, false);
    markUnsaved();
    MarkedGradeGrid::CellAction(row, col);
}

std::optional<std::pair<int, int>> StudienstGrid::editorTarget(int row, int col, Key key) const
{
    const int n = Grid::rowCount();
    if (n == 0)
        return std::nullopt;
    const int next = row >= n - 1 ? 0 : row + 1;
    switch (key) {
    case Key::Down:
        return std::pair { next, col };
    case Key::Up:
        return std::pair { row > 0 ? row - 1 : 0, col };
    case Key::Left:
        // The first cell of each cycle goes on to the next row.
        if (col == 2 || col == 5)
            return std::pair { next, col };
        if (col >= 3)
            return std::pair { row, col - 1 };
        return std::nullopt;
    case Key::Right:
        // Absences 2 to 4, then tests to total 5 to 11, each cycle row by row.
        if (col == 4)
            return std::pair { next, 2 };
        if (col == 11)
            return std::pair { next, 5 };
        if (col >= 2)
            return std::pair { row, col + 1 };
        return std::nullopt;
    }
    return std::nullopt;
}
