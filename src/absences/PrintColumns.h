#pragma once
// The columns of a printout laid out for left margin 0, from x0 to x1 (page units): on the page
// they start at x0 + the left margin and end at x1 + the margin, or, where that would pass the
// page's right margin, they are narrowed to end there.
#include <algorithm>
#include <cmath>

class PrintColumns
{
public:
    // rightMargin: what the layout leaves free right of x1 on the page it was drawn for.
    PrintColumns(int x0, int x1, int margin, int pageWidth, int rightMargin)
        : m_x0(x0), m_margin(std::max(0, margin))
    {
        const int room = std::max(1, pageWidth - rightMargin - x0);
        m_margin = std::min(m_margin, room - 1);
        const int end = std::min(x1 + m_margin, x0 + room);
        m_scale = x1 > x0 ? double(end - x0 - m_margin) / double(x1 - x0) : 1.0;
    }
    // Where x of the margin-0 layout stands on the page.
    int operator()(int x) const { return m_x0 + m_margin + int(std::lround((x - m_x0) * m_scale)); }

private:
    int m_x0;
    int m_margin;
    double m_scale = 1.0;
};
