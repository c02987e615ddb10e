// Long text over several printer sheets, broken only at its own line ends.
#include "printing/Drucken.h"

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

} // namespace Drucken
