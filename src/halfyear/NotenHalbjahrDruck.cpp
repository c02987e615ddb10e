// The printout of the half-year list: title block, one row per student with the fourteen grade
// columns and the result, the percentages in the table foot, then the extra text.
#include "halfyear/NotenHalbjahr.h"

#include "core/HalfYearList.h"
#include "core/SchoolYear.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <QLineEdit>

namespace gm = globalsModule;
namespace dr = Drucken;

namespace {

// Left and right edge of grade column j (FirstGrade to LastGrade) and of the result column.
int columnLeft(int j) { return 130 + 40 * j; }
int columnRight(int j) { return 170 + 40 * j; }
constexpr int ResultLeft = 730, ResultRight = 770;

void setSize(PageSurface& g, int size) { g.TextSize = size * dr::factor; }

} // namespace

void NotenHalbjahr::AutoButton2_Action()
{
    ui.S[9]->setFocus(Qt::OtherFocusReason);
    // the list is laid out across the sheet
    dr::Ausdruck([this](PageSurface& g) { zensuren(g); }, dr::Lage::Quer, dr::pdfOrdner(m_shown));
}

void NotenHalbjahr::AutoButton3_Action()
{
    ui.S[9]->setFocus(Qt::OtherFocusReason);
    dr::Vorschau([this](PageSurface& g) { zensuren(g); }, 1.75, dr::Lage::Quer, dr::pdfOrdner(m_shown));
}

void NotenHalbjahr::AutoButton4_Action() { Druckeinstellung::showOrFocus(); }

void NotenHalbjahr::zensuren(PageSurface& g)
{
    const int F = PrintSettings::FontSize;
    const int h = std::max(1, F + 5);
    const int L = PrintSettings::RaLi;
    const int T = PrintSettings::RaOb;
    const int height = dr::pageHeight();
    // The table is laid out from 20 to 780 for left margin 0 on a landscape sheet; where the
    // margins leave less room, its columns narrow, so that no rule runs past the right margin
    // (as wide as the left one, at least 20).
    const double sx = std::clamp(
        double(dr::pageWidth() - L - 20 - std::max(L, 20)) / 760.0, 0.1, 1.0);
    auto X = [&](int x) { return L + 20 + int(std::lround((x - 20) * sx)); };
    // A row fits on the page while the foot still fits under it.
    const int bottom = height - 20;

    const QString schuljahr = SchoolYear::text(Clock::today());

    // The level of the list shown (another window may have loaded another course since).
    const HalfYearList::Level level = HalfYearList::levelOf(ui.stufe1->text());
    auto head = [&] {
        setSize(g, F);
        g.Bold = false;
        dr::drawstring1(g, QStringLiteral("Schuljahr ") + schuljahr, X(32), T + 25);
        dr::RightPrinting1(g, X(780), T + 25,
                           QStringLiteral("Jahrgang ") + level.stufeKurz.left(2) + QStringLiteral(" / ")
                               + QString::number(level.sem) + QStringLiteral(". Halbjahr"));
        g.Bold = true;
        setSize(g, F + 4);
        dr::drawstring1(g, QStringLiteral("Kurs:  ") + ui.Kursname->text(), X(32), T + 50);
        dr::CntrPrinting1(g, X(32), X(780), T + 50, ui.lehrername->text());
        g.Bold = false;
        dr::drawline1(g, X(20), T + 75, X(780), T + 75);
        setSize(g, 9);
        for (int j = FirstGrade; j <= LastGrade; ++j)
            dr::CntrPrinting1(g, X(columnLeft(j)), X(columnRight(j)), T + 73,
                              ui.S[j - FirstGrade]->text());
        dr::CntrPrinting1(g, X(ResultLeft), X(ResultRight), T + 73, QStringLiteral("Note"));
    };
    auto foot = [&](int m) {
        setSize(g, F);
        dr::drawline1(g, X(20), T + 80 + m * h, X(770), T + 80 + m * h);
        const int q = m + 1;
        dr::RightPrinting1(g, X(161), T + 78 + q * h, QStringLiteral("%"));
        for (int j = FirstGrade; j <= LastGrade; ++j)
            dr::CntrPrinting1(g, X(columnLeft(j)), X(columnRight(j)), T + 78 + q * h,
                              ui.p[j - FirstGrade]->text());
        dr::drawline1(g, X(20), T + 80 + q * h, X(780), T + 80 + q * h);
        for (int j = FirstGrade; j <= LastGrade; ++j)
            dr::drawline1(g, X(columnLeft(j)), T + 60, X(columnLeft(j)), T + 90 + q * h);
        dr::drawline1(g, X(732), T + 60, X(732), T + 90 + q * h);
        dr::drawline1(g, X(166), T + 60, X(166), T + 90 + q * h);
    };

    head();
    setSize(g, F);
    int n = 0;
    // The rows as the save writes them.
    const QVector<Zeile> rows = zeilen();
    for (int i = 0; i < rows.size(); ++i) {
        const Zeile& z = rows[i];
        ++n;
        if (n > 1 && T + 90 + (n + 1) * h > bottom) {
            foot(n - 1);
            dr::neueSeite(g);
            head();
            n = 1;
        }
        setSize(g, F - 2);
        dr::RightPrinting1(g, X(30), T + 76 + n * h, QString::number(i + 1) + QLatin1Char('.'));
        const QString& cell = z.name;
        QString nameText = cell, klasse;
        const qsizetype open = cell.indexOf(u'(');
        if (open >= 0) {
            nameText = cell.left(open);
            const qsizetype close = cell.indexOf(u')', open + 1);
            if (close >= 0)
                klasse = cell.mid(open + 1, close - open - 1);
        }
        dr::drawstring1(g, nameText, X(32), T + 76 + n * h);
        dr::RightPrinting1(g, X(161), T + 76 + n * h, klasse);
        setSize(g, F);
        for (int j = FirstGrade; j <= LastGrade; ++j)
            dr::CntrPrinting1(g, X(columnLeft(j)), X(columnRight(j)), T + 76 + n * h,
                              z.grades.value(j - FirstGrade));
        // The result on the row's baseline, above the row's rule like the grades.
        dr::CntrPrinting1(g, X(ResultLeft), X(ResultRight), T + 76 + n * h, z.result);
        dr::drawline1(g, X(20), T + 78 + n * h, X(780), T + 78 + n * h);
    }
    foot(n);
    setSize(g, F);
    g.Bold = false;
    if (!dr::Zusatztext.isEmpty()) {
        // under the foot, line by line; what does not fit goes on to further pages
        const double lh = std::max(1.0, g.TextHeight() / dr::factor);
        double y = T + 90 + (n + 1) * h;
        const QStringList lines
            = g.WrapLines(dr::prepareText(dr::Zusatztext), (X(500) - X(50)) * dr::factor);
        for (const QString& line : lines) {
            if (y + 0.3 * lh > height - 10 && y > std::max(T, 0) + 1.5 * lh) {
                dr::neueSeite(g);
                setSize(g, F);
                y = std::max(T, 0) + lh;
            }
            dr::drawstring1(g, line, X(50), int(y));
            y += lh;
        }
    }
}
