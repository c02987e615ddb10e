/*
 * Keeps the level marks of a category box apart from its cells and mirrors them as bold text.
 * setLevels changes how many columns are shown, and the mark methods guard their indexes, so
 * callers may pass clicks outside the marks.
 */
#include "competencies/KompLibo.h"

#include <algorithm>

KompLibo::KompLibo(int index, QWidget* parent)
    : Grid(parent)
    , m_index(index)
{
}

void KompLibo::setLevels(int n)
{
    n = std::clamp(n, 1, MaxLevels);
    // Marks of the columns that go are cleared first; otherwise they would come back when a later
    // grid shows those columns again.
    for (int r = 1; r <= 8; ++r)
        for (int c = n + 1; c <= MaxLevels; ++c)
            setMark(r, c, false);
    m_levels = n;
    setColumnCount(1 + n);
    QString widths = QStringLiteral("200");
    for (int c = 1; c <= n; ++c)
        widths += QStringLiteral(",*");
    setColumnWidths(widths);
}

bool KompLibo::marked(int row, int col) const
{
    if (row < 0 || row > 8 || col < 0 || col > m_levels)
        return false;
    return m_marks[std::size_t(row)][std::size_t(col)];
}

void KompLibo::setMark(int row, int col, bool on)
{
    // Checked against MaxLevels, not m_levels, so hidden columns can be cleared; marked, however,
    // reports only shown ones.
    if (row < 1 || row > 8 || col < 1 || col > MaxLevels)
        return;
    m_marks[std::size_t(row)][std::size_t(col)] = on;
    if (row < rowCount() && col < columnCount())
        setCellBold(row, col, on);
    viewport()->update();
}

void KompLibo::clearMarks()
{
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= MaxLevels; ++c)
            setMark(r, c, false);
}
