#pragma once
// A category box of the competency window: nine rows (heading and eight competencies), a text
// column and one column per level of the grid (at most MaxLevels), every cell painted by the
// window's handlers. A level mark (a competency standing at a level) is kept per cell of rows
// 1..8, columns 1..levels(); the cell's bold font only shows it.
#include "platform/Grid.h"

#include <array>

class KompLibo : public Grid
{
    Q_OBJECT
public:
    KompLibo(int index, QWidget* parent = nullptr);
    int index() const { return m_index; }

    static constexpr int MaxLevels = 6;
    // The level columns shown (1..MaxLevels); marks beyond them go.
    void setLevels(int n);
    int levels() const { return m_levels; }

    // The competency of row stands at the level of col.
    bool marked(int row, int col) const;
    void setMark(int row, int col, bool on);
    void clearMarks(); // rows 1..8, every level column

private:
    int m_index;
    int m_levels = 5;
    std::array<std::array<bool, MaxLevels + 1>, 9> m_marks {};
};
