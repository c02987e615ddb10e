// Long text over several printer sheets, broken only at its own line ends.
#include "printing/Drucken.h"

#include <algorithm>
#include <cmath>

using namespace PrintSettings;

namespace Drucken {

namespace {

constexpr int kEndsPerPass = 10;
constexpr int kMaxPasses = 10;

struct Layout {
    PageSurface& g;
    int width;
    double height(const QString& s) const { return g.StringHeight(s, width * factor) / factor; }
};

} // namespace

// The text is drawn from (x, y) down to bottom; what does not fit goes on to further sheets,
// each with a header line (title, "Seite n", rule) and the text from y 67. A line ending in
// ":" is not left last on a page. A line taller than the space goes to a fresh page once and
// is drawn there whole. At most ten passes of ten line ends each per sheet; then the rest is
// drawn whole.
void WraptextSeitenumbruch(PageSurface& g, int /*pageWidth*/, int /*pageHeight*/,
                           const QString& text, int x, int& y, int width, int bottom,
                           const QString& header, int& pages)
{
    const Layout lay{g, width};
    QString t = prepareText(text);
    pages = 1;
    double space = bottom - y;
    int passes = 0;
    int last = -1; // line end found last (-1: beginning of the text)
    int prev = -1; // the one before it
    bool fresh = false; // on a page begun by this routine, nothing of the text drawn yet

    auto pageBreak = [&](int brk) {
        if (brk >= 0)
            drawstring2(g, t.left(brk), x, y, width, false);
        if (pages == 1) {
            g.TextSize = float(9 * factor);
            RightPrinting1(g, 530, 730, QStringLiteral("Seite ") + QString::number(pages));
            g.TextSize = float(FontSize * factor);
        }
        ++pages;
        t = brk >= 0 ? t.mid(brk + 1) : t;
        g.NextPage();
        y = 45;
        drawstring1(g, header, RaLi + 47, 45);
        RightPrinting1(g, RaLi + 530, 45, QStringLiteral("Seite ") + QString::number(pages));
        drawline1(g, RaLi + 45, 47, RaLi + 550, 47);
        y = 67;
        space = bottom;
        last = prev = -1;
        passes = 0; // the pass limit holds per sheet, so a long text never runs off a sheet
        fresh = true;
    };

    while (true) {
        if (lay.height(t) <= space || passes >= kMaxPasses) {
            drawstring2(g, t, x, y, width, false);
            return;
        }
        ++passes;
        bool overflow = false;
        bool atEnd = false;
        for (int k = 0; k < kEndsPerPass; ++k) {
            const int next = t.indexOf(QLatin1Char('\n'), last + 1);
            if (next < 0) {
                atEnd = true; // what does not fit lies in the last line
                break;
            }
            prev = last;
            last = next;
            if (lay.height(t.left(next)) > space) {
                overflow = true;
                break;
            }
        }
        if (!overflow && !atEnd)
            continue; // the next pass scans on from here
        // the break: before the line that overflows
        int brk = overflow ? prev : last;
        // colon rule: the line that would end the page moves on when it ends with ":"
        if (brk > 0 && t.at(brk - 1) == QLatin1Char(':')) {
            const int before = t.lastIndexOf(QLatin1Char('\n'), brk - 1);
            if (before >= 0)
                brk = before;
        }
        if (brk < 0 && fresh) {
            // one line taller than a whole fresh page: drawn whole here, the rest goes on
            const int end = t.indexOf(QLatin1Char('\n'));
            if (end < 0) {
                drawstring2(g, t, x, y, width, false);
                return;
            }
            pageBreak(end);
            continue;
        }
        pageBreak(brk);
    }
}

int textBottom()
{
    // the lists keep their baselines 10 units above the sheet's edge; a line's foot a little less
    return pageHeight() - 8;
}

int textTop()
{
    return std::clamp(RaOb, 0, std::max(0, pageHeight() / 2 - 40)) + 40;
}

int WraptextWeiter(PageSurface& g, const QString& text, int x, int& y, int width, int bottom,
                   const std::function<int(int)>& goOn)
{
    const QString t = prepareText(text);
    if (t.isEmpty())
        return 0;
    const double left = std::max(0.0, x * factor);
    const double edge = std::max(1.0, g.Width() - left);
    const QStringList lines
        = g.WrapLines(t, width > 0 ? std::max(1.0, std::min(width * factor, edge)) : edge);
    const double lh = std::max(1.0, g.TextHeight() / factor);
    const double descent = std::max(0.0, (g.TextHeight() - g.TextAscent()) / factor);
    auto fits = [&](double base) { return base + descent <= bottom; };
    double base = y;
    int pages = 0;
    bool fresh = false; // on a page begun here with nothing drawn yet: the line goes there
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!fits(base) && !fresh) {
            const float size = g.TextSize;
            const bool bold = g.Bold;
            base = goOn(int(std::ceil(base)));
            g.TextSize = size;
            g.Bold = bold;
            ++pages;
            fresh = true;
        }
        if (pages == kMaxTextPages && i + 1 < lines.size() && !fits(base + lh)) {
            qsizetype left = 0;
            for (qsizetype j = i; j < lines.size(); ++j)
                left += lines[j].size();
            drawstring1(g,
                QStringLiteral("(%1 weitere Zeichen des Textes passen nicht mehr auf die Seiten.)")
                    .arg(left),
                x, int(base));
            y = int(base + lh);
            return int(left);
        }
        drawstring1(g, lines[i], x, int(base));
        fresh = false;
        base += lh;
    }
    y = int(base);
    return 0;
}

} // namespace Drucken
