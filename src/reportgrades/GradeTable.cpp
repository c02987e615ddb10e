// The in-memory grade table.
#include "reportgrades/GradeTable.h"

#include <QStringList>

MemoryGradeTable::MemoryGradeTable(int rows, int columns)
    : m_rows(rows < 0 ? 0 : rows)
    , m_columns(columns < 0 ? 0 : columns)
{
    // The product is formed in qsizetype, so it does not overflow int. New cells start with empty
    // text and both marks off.
    m_cells.resize(qsizetype(m_rows) * m_columns);
    m_genommen.resize(m_rows);
}

QVector<GenommenesErgebnis>* MemoryGradeTable::genommen(int row)
{
    // The pointer leads into m_genommen and may dangle once addRow resizes it, so fetch it anew
    // after adding a row.
    return row >= 0 && row < m_genommen.size() ? &m_genommen[row] : nullptr;
}

const MemoryGradeTable::Cell* MemoryGradeTable::cell(int row, int col) const
{
    // The column needs its own check: one past the last would land in the next row's first cell.
    // Null makes reads empty and writes do nothing.
    if (row < 0 || row >= m_rows || col < 0 || col >= m_columns)
        return nullptr;
    return &m_cells[qsizetype(row) * m_columns + col];
}

MemoryGradeTable::Cell* MemoryGradeTable::cell(int row, int col)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_columns)
        return nullptr;
    return &m_cells[qsizetype(row) * m_columns + col];
}

QString MemoryGradeTable::text(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c ? c->text : QString();
}

void MemoryGradeTable::setText(int row, int col, const QString& text)
{
    if (Cell* c = cell(row, col))
        c->text = text;
}

bool MemoryGradeTable::computedLower(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c && c->computedLower;
}

bool MemoryGradeTable::computedHigher(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c && c->computedHigher;
}

void MemoryGradeTable::setComputedLower(int row, int col, bool on)
{
    if (Cell* c = cell(row, col))
        c->computedLower = on;
}

void MemoryGradeTable::setComputedHigher(int row, int col, bool on)
{
    if (Cell* c = cell(row, col))
        c->computedHigher = on;
}

void MemoryGradeTable::setRow(int row, const QStringList& texts)
{
    // Surplus texts are dropped; a shorter list leaves the remaining cells as they were.
    for (int c = 0; c < texts.size() && c < m_columns; ++c)
        setText(row, c, texts[c]);
}

void MemoryGradeTable::addRow(const QStringList& texts)
{
    // Cells lie row by row, so growing at the end keeps existing positions.
    m_cells.resize(m_cells.size() + m_columns);
    m_genommen.resize(m_rows + 1);
    // setRow gets the old count as the new row's index, while m_rows is already raised when it
    // runs; otherwise cell would refuse that row.
    setRow(m_rows++, texts);
}
