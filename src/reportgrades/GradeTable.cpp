// The in-memory grade table.
#include "reportgrades/GradeTable.h"

#include <QStringList>

MemoryGradeTable::MemoryGradeTable(int rows, int columns)
    : m_cells(rows < 0 ? 0 : rows, QVector<Cell>(columns < 0 ? 0 : columns))
    , m_columns(columns < 0 ? 0 : columns)
{
}

const MemoryGradeTable::Cell* MemoryGradeTable::cell(int row, int col) const
{
    if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_columns)
        return nullptr;
    return &m_cells[row][col];
}

MemoryGradeTable::Cell* MemoryGradeTable::cell(int row, int col)
{
    if (row < 0 || row >= m_cells.size() || col < 0 || col >= m_columns)
        return nullptr;
    return &m_cells[row][col];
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

bool MemoryGradeTable::bold(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c && c->bold;
}

bool MemoryGradeTable::italic(int row, int col) const
{
    const Cell* c = cell(row, col);
    return c && c->italic;
}

void MemoryGradeTable::setBold(int row, int col, bool on)
{
    if (Cell* c = cell(row, col))
        c->bold = on;
}

void MemoryGradeTable::setItalic(int row, int col, bool on)
{
    if (Cell* c = cell(row, col))
        c->italic = on;
}

void MemoryGradeTable::setRow(int row, const QStringList& texts)
{
    for (int c = 0; c < texts.size() && c < m_columns; ++c)
        setText(row, c, texts[c]);
}

void MemoryGradeTable::addRow(const QStringList& texts)
{
    m_cells.append(QVector<Cell>(m_columns));
    setRow(int(m_cells.size()) - 1, texts);
}
