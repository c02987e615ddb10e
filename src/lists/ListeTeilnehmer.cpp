// The participant lists (SEK I and upper school) and the course-book attendance list. Each
// prints every named student of the course; what does not fit on a page goes on to the next
// one under the same head.
#include "lists/ListeDrucke.h"

#include "core/CourseFile.h"
#include "platform/TextFuncs.h"
#include "printing/Drucken.h"

#include <algorithm>
#include <cmath>

namespace ListenDruck
{

using namespace Drucken;
using namespace PrintSettings;

namespace
{

constexpr int kBottom = 10; // units kept free at the foot of a page

// The columns of a list are laid out for a sheet of 595 units at left margin 0; where the
// sheet leaves less room right of the left margin, they narrow to it. s_scale is set by each
// printout before it draws.
double s_scale = 1;

// Only horizontal places go through here; heights and text sizes keep their values. With RaLi 20
// and a scale of 0.5, X(50) is 20 + 25 = 45.
int X(double x)
{
    return RaLi + int(std::lround(x * s_scale));
}

// The factor for a layout whose right end lies at `right` for left margin 0, on a sheet whose
// right margin is `margin` units from its right edge.
double narrowing(int pageWidth, int right, int margin)
{
    // For a sheet of 595 units, a margin of 15 and RaLi 40, the room is 540; a layout 550 wide
    // gets 540 / 550, and X(550) lands on 580, just at the margin. The upper limit keeps a wide
    // sheet from stretching the columns, the lower one keeps the factor positive when the margins
    // leave no room.
    const double room = double(pageWidth) - margin - RaLi;
    return std::clamp(room / right, 0.05, 1.0);
}

QString zelle(const Kurs& k, int row, int col)
{
    // Row 0 holds no student, and listenSchueler uses -1 for an empty row; both give an empty text
    // here, as does a column the row lacks. The printouts can therefore draw the empty row with no
    // special case.
    if (row < 1 || row >= k.SchDat.size())
        return {};
    return k.SchDat[row].value(col);
}

void size(PageSurface& g, int points)
{
    g.TextSize = float(points * factor);
}

// Lines of a heading, each centred between a and b on its baseline.
void lines(PageSurface& g, int a, int b, std::initializer_list<std::pair<const char*, int>> ls)
{
    // The headings are UTF-8 literals with umlauts, as in "Verspä-", so they must be decoded as
    // UTF-8.
    for (const auto& [text, y] : ls)
        CntrPrinting1(g, a, b, RaOb + y, QString::fromUtf8(text));
}

void absenceHeadings(PageSurface& g)
{
    // Both participant lists share these three columns, so 195, 230, 265 and 300 must match the
    // rules in sekiGrid and upperGrid. The caller sets the text size beforehand.
    lines(g, X(195), X(230), { { "Stunden", 108 }, { "insge-", 116 }, { "samt ", 124 } });
    lines(g, X(230), X(265),
        { { "davon", 108 }, { "unent-", 116 }, { "schul-", 124 }, { "digt", 132 } });
    lines(g, X(265), X(300),
        { { "Anzahl", 108 }, { "der", 116 }, { "Verspä-", 124 }, { "tungen", 132 } });
}

bool abroad(const Kurs& k, int i)
{
    // An "A" or "a" anywhere in column 7 is enough.
    return zelle(k, i, 7).contains(u'A', Qt::CaseInsensitive);
}

// Splits the students into pages of at most perPage rows.
QVector<QVector<int>> pages(const QVector<int>& students, int perPage)
{
    QVector<QVector<int>> out;
    // perPage must be at least 1 or the loop would not advance; both functions that compute it
    // guarantee that. 60 students at 25 per page give 25, 25 and 10.
    for (int i = 0; i < students.size(); i += perPage)
        out << students.mid(i, perPage);
    return out;
}

// ---- SEK I participant list -------------------------------------------------------------------

void sekiHead(PageSurface& g, const Kurs& k, const QString& schuljahr)
{
    // The head takes the space down to T + 135, where the rows start, whatever the font size. Its
    // column edges are repeated in sekiGrid, so a column moved here must be moved there too.
    const int T = RaOb, S = FontSize;
    g.Bold = false;
    size(g, S);
    drawstring1(g, QStringLiteral("Kursteilnehmerliste"), X(50), T + 25);
    CntrPrinting1(g, X(50), X(550), T + 25, QStringLiteral("Schuljahr ") + schuljahr);
    RightPrinting1(g, X(550), T + 25,
        QStringLiteral("Jahrgang ") + k.stufenCode().left(2) + QStringLiteral(" / ")
            + QString::number(k.sem) + QStringLiteral(". Halbjahr"));
    g.Bold = true;
    size(g, S + 4);
    drawstring1(
        g, QStringLiteral("Kurs: ") + k.KuA + QStringLiteral(" ") + k.KursNam, X(50), T + 50);
    RightPrinting1(g, X(550), T + 50, k.LehrerNam);
    g.Bold = false;
    drawline1(g, X(45), T + 75, X(550), T + 75);
    size(g, S + 1);
    CntrPrinting1(g, X(195), X(300), T + 95, QStringLiteral("Versäumnisse"));
    size(g, S + 2);
    // From the second half-year on, the column from 300 to 335 carries the grade of the first one
    // and stands outside the group heading, which therefore starts at 335.
    if (k.sem == 1)
        CntrPrinting1(g, X(300), X(450), T + 95, QStringLiteral("N o t e n"));
    else
        CntrPrinting1(g, X(335), X(450), T + 95, QStringLiteral("N o t e n (2. Hj)"));
    size(g, S - 3);
    absenceHeadings(g);
    if (k.sem == 1)
        lines(g, X(300), X(335), { { "Vor-", 122 }, { "Note", 130 } });
    else
        lines(g, X(300), X(335), { { "Note", 114 }, { "1.", 122 }, { "Halbj.", 130 } });
    lines(g, X(335), X(370), { { "schrift-", 122 }, { "lich", 130 } });
    lines(g, X(370), X(405), { { "münd-", 122 }, { "lich", 130 } });
    if (k.sem == 1)
        lines(g, X(405), X(445), { { "Halb-", 114 }, { "jahres", 122 }, { "note", 130 } });
    else
        lines(g, X(405), X(445), { { "Note", 114 }, { "2.", 122 }, { "Halbj.", 130 } });
    size(g, S);
    CntrPrinting1(g, X(445), X(550), T + 116, QStringLiteral("Bemerkungen"));
    drawline1(g, X(45), T + 135, X(550), T + 135);
}

void sekiGrid(PageSurface& g, const Kurs& k, int B)
{
    const int T = RaOb;
    // Each pair is a rule's place and its top. A rule inside a group starts below the group's
    // heading: "Versäumnisse" spans 195 to 300 on baseline T + 95, so the rules at 230 and 265
    // begin at T + 102, while those at its edges begin at T + 75.
    const std::pair<int, int> rules[] = {
        { X(195), T + 75 },
        { X(230), T + 102 },
        { X(265), T + 102 },
        { X(300), T + 75 },
        { X(335), k.sem == 1 ? T + 102 : T + 75 },
        { X(370), T + 120 },
        { X(405), T + 102 },
        { X(445), T + 75 },
    };
    for (const auto& [x, top] : rules)
        drawline1(g, x, top, x, B);
}

// ---- upper-school participant list -------------------------------------------------------------

int shift(const Kurs& k)
{
    // In even semesters of the Vorstufe the list needs one column more. Each of the five columns
    // from 300 on gives up 3 units, so the n-th rule after 300 moves left by n times 3: 322
    // becomes 319 and 436 becomes 421.
    return (k.stufeVorstufe() && k.sem % 2 == 0) ? 3 : 0;
}

void upperHead(PageSurface& g, const Kurs& k)
{
    // c must come from the same shift() that upperGrid uses, otherwise headings and rules drift
    // apart.
    const int T = RaOb, S = FontSize, c = shift(k);
    g.Bold = false;
    size(g, S);
    drawstring1(g,
        QStringLiteral("Kursteilnehmerliste im ") + QString::number(k.sem)
            + QStringLiteral(".Semester der ") + k.stufenName(),
        X(50), T + 30);
    g.PenWidth = 0;
    g.Bold = true;
    size(g, S + 4);
    drawstring1(g, k.KuA + QStringLiteral(" ") + k.KursNam, X(50), T + 50);
    RightPrinting1(g, X(550), T + 50, k.LehrerNam);
    g.Bold = false;
    size(g, S);
    drawstring1(g, QStringLiteral("Thema: "), X(50), T + 65);
    drawline1(g, X(45), T + 75, X(550), T + 75);
    size(g, S - 3);
    drawstring1(g, QStringLiteral("Gesamtstundenzahl im Semester: "), X(50), T + 95);
    if (c == 3) {
        size(g, S);
        CntrPrinting1(g, X(195), X(300), T + 95, QStringLiteral("Versäumnisse (2.Hj)"));
    } else {
        size(g, S + 2);
        CntrPrinting1(g, X(195), X(300), T + 95, QStringLiteral("Versäumnisse"));
    }
    QString group = QStringLiteral("P u n k t e");
    if (k.stufeVorstufe())
        group = k.sem % 2 != 0 ? QStringLiteral("N o t e n")
                               : QStringLiteral("J a h r e s n o t e n");
    CntrPrinting1(g, X(300), X(472), T + 95, group);
    size(g, S - 3);
    absenceHeadings(g);
    // The right edges carry the same multiples of c as the rules in upperGrid, from 322 - c up to
    // 436 - 5 * c.
    lines(g, X(300 - c), X(322 - c), { { "1.", 132 } });
    lines(g, X(322 - 2 * c), X(344 - 2 * c), { { "2.", 132 } });
    lines(g, X(344 - 3 * c), X(366 - 3 * c), { { "3.", 132 } });
    lines(g, X(366 - 4 * c), X(400 - 4 * c), { { "gesamt", 132 } });
    lines(g, X(400 - 5 * c), X(436 - 5 * c),
        { { "laufen-", 116 }, { "de Kurs-", 124 }, { "arbeit", 132 } });
    // In the second semester of the Vorstufe, c is 3: this heading then stands between 439 and
    // 457, the year's grade follows up to 479, and the remarks begin there instead of at 472.
    if (k.stufenName() != QLatin1String("Vorstufe"))
        lines(g, X(436), X(472), { { "End-", 116 }, { "punkt-", 124 }, { "zahl", 132 } });
    else if (k.sem == 1)
        lines(g, X(436), X(472), { { "Halb-", 116 }, { "jahres", 124 }, { "note", 132 } });
    else
        lines(g, X(454 - 5 * c), X(472 - 5 * c), { { "1.", 116 }, { "Hj", 124 } });
    if (c == 3)
        lines(g, X(472 - 5 * c), X(494 - 5 * c), { { "Jahr.-", 116 }, { "note", 124 } });
    size(g, S);
    CntrPrinting1(g, X(300), X(400), T + 116, QStringLiteral("Klausuren"));
    if (c == 3)
        CntrPrinting1(g, X(494 - 5 * c), X(550), T + 116, QStringLiteral(" Bemerkungen"));
    else
        CntrPrinting1(g, X(472), X(550), T + 116, QStringLiteral(" Bemerkungen"));
    drawline1(g, X(45), T + 135, X(550), T + 135);
}

void upperGrid(PageSurface& g, const Kurs& k, int B)
{
    const int T = RaOb, c = shift(k);
    QVector<std::pair<int, int>> rules = {
        { X(195), T + 75 },
        { X(230), T + 102 },
        { X(265), T + 102 },
        { X(300), T + 75 },
        { X(322 - c), T + 120 },
        { X(344 - 2 * c), T + 120 },
        { X(366 - 3 * c), T + 120 },
        { X(400 - 4 * c), T + 102 },
        { X(436 - 5 * c), T + 102 },
    };
    // Unshifted, a single rule at 472 closes the points. Shifted, three rules at 439, 457 and 479
    // take its place, since the earlier grade and the year's grade have a column each.
    if (c == 0)
        rules << std::pair { X(472), T + 75 };
    else
        rules << std::pair { X(454 - 5 * c), T + 125 } << std::pair { X(472 - 5 * c), T + 102 }
              << std::pair { X(494 - 5 * c), T + 75 };
    for (const auto& [x, top] : rules)
        drawline1(g, x, top, x, B);
}

// One participant list: head, rows, grid per page; the end text under the last grid.
void teilnehmerListe(
    PageSurface& g, const Kurs& k, bool seki, const QString& schuljahr, int pageHeight)
{
    const int T = RaOb, S = FontSize;
    // The scale must be set before the first X() call, because it is shared and may still hold the
    // value of another printout.
    s_scale = narrowing(Drucken::pageWidth(), 550, 15); // the rules end at the right margin
    const int pitch = seki ? (ZA != 0 ? ZA : S + 5) : S + 5;
    const auto all = pages(listenSchueler(k), teilnehmerProSeite(pageHeight, T, pitch));
    int number = 0;
    int B = T + 160;
    for (int pg = 0; pg < all.size(); ++pg) {
        // The surface already stands on its first page, so a new one is begun only between pages.
        // number runs on across pages, while row starts again on each.
        if (pg > 0)
            neueSeite(g);
        if (seki)
            sekiHead(g, k, schuljahr);
        else
            upperHead(g, k);
        int row = 0;
        for (int i : all[pg]) {
            ++row;
            ++number;
            // row is already 1 for the first student, so its baseline lies one pitch below the
            // head's closing line.
            const int y = T + 135 + pitch * row;
            // Set anew for each student, because the marks below leave a smaller size behind.
            size(g, S - 2);
            RightPrinting1(g, X(60), y, QString::number(number) + QStringLiteral("."));
            const QString name = zelle(k, i, 1);
            if (seki) {
                drawstring1(g, abroad(k, i) ? name + QStringLiteral(" (Ausl.)") : name, X(62), y);
                RightPrinting1(g, X(191), y, globalsModule::HoleKlasse(zelle(k, i, 2)));
                size(g, 4);
                // The mark is read from column 13 in the first half-year and 23 otherwise; only an
                // exact "1" prints the star, raised by 3 units beside the class.
                if (zelle(k, i, k.Hj == 1 ? 13 : 23) == QLatin1String("1")) {
                    size(g, 5);
                    RightPrinting1(g, X(193), y - 3, QStringLiteral("*"));
                }
            } else {
                SpacePrinting1(g, X(62), y, 120, name);
                size(g, S - 1);
                RightPrinting1(g, X(191), y, globalsModule::HoleTutor(zelle(k, i, 2)));
                const QString mark = zelle(k, i, 3);
                if (!mark.isEmpty()) {
                    size(g, 5);
                    RightPrinting1(g, X(193), y - 3, mark);
                    size(g, S);
                }
            }
            drawline1(g, X(45), y + 2, X(550), y + 2);
        }
        // The vertical rules are drawn after the rows because their end depends on the row count.
        // They end 25 units below the last baseline: 20 rows at pitch 15 give T + 460, which is
        // the height teilnehmerProSeite reckons with.
        B = T + 160 + pitch * row;
        if (seki)
            sekiGrid(g, k, B);
        else
            upperGrid(g, k, B);
    }
    size(g, S);
    if (!Zusatztext.isEmpty())
        druckeZusatz(g, Zusatztext, B);
}

// ---- attendance list --------------------------------------------------------------------------

void anwesenheitHead(PageSurface& g, const Kurs& k, int rechts)
{
    const int T = RaOb, S = FontSize;
    size(g, S + 4);
    // The lower limit of 0 matters only with a negative left margin, where the line would
    // otherwise start left of the sheet.
    drawline1(g, std::max(0, X(20)), T + 20, rechts, T + 20);
    drawstring1(g, QStringLiteral("Anwesenheitsliste"), X(40), T + 45);
    CntrPrinting1(g, X(550), X(235), T + 45, QStringLiteral("Noten"));
    size(g, S - 2);
    CntrPrinting1(g, X(238), X(202), T + 64, QStringLiteral("Tutor/"));
    CntrPrinting1(g, X(238), X(202), T + 75, QStringLiteral("Klasse"));
    size(g, S);
    if (k.stufeSEKI()) {
        CntrPrinting1(g, X(235), X(347), T + 64, QStringLiteral("schriftliche"));
        CntrPrinting1(g, X(235), X(347), T + 75, QStringLiteral("Arbeiten"));
    } else {
        CntrPrinting1(g, X(235), X(347), T + 75, QStringLiteral("Klausuren"));
    }
    CntrPrinting1(g, X(347), X(600), T + 75, QStringLiteral("laufende Kursarbeit"));
    g.Bold = false;
    drawline1(g, std::max(0, X(15)), T + 83, rechts, T + 83);
}

QString anwesenheitKlasse(const Kurs& k, const QString& field)
{
    const int p = int(field.indexOf(u'(')) + 1;
    if (p == 0)
        return field;
    if (k.stufeSEKI())
        return field.left(p - 1);
    const QString t = field.mid(p).trimmed();
    return t.left(t.size() - 1);
}

} // namespace

QVector<int> listenSchueler(const Kurs& k)
{
    QVector<int> out;
    // KGroesse is not trusted beyond the rows really present. Rows with a blank name are left out,
    // so the printed numbers have no gaps.
    const int last = std::min<int>(k.KGroesse, int(k.SchDat.size()) - 1);
    for (int i = 1; i <= last; ++i)
        if (!zelle(k, i, 1).trimmed().isEmpty())
            out << i;
    if (out.isEmpty())
        out << -1; // one empty row
    return out;
}

int teilnehmerProSeite(int pageHeight, int raOb, int pitch)
{
    // A pitch of 0 would divide by zero. For a page height of 842, raOb 0 and pitch 15, 672 / 15
    // gives 44 rows, whose grid ends at 820, above the limit of 832.
    if (pitch <= 0)
        return 1;
    // the grid ends pitch x rows below raOb + 160
    return std::max(1, (pageHeight - kBottom - raOb - 160) / pitch);
}

int anwesenheitProSeite(int pageHeight, int raOb)
{
    // row rule (raOb + 85 + 24 (m - 1)) and grid end (160 + 24 (m - 1)) on the page
    const int lowest = std::max(raOb + 85, 160);
    // The first row needs no step of 24, hence the + 1. With height 842 and raOb 0, 672 / 24 + 1
    // gives 29 rows, and the grid ends exactly at 832. The result is at least 1, so pages()
    // advances even on a tiny sheet.
    return std::max(1, (pageHeight - kBottom - lowest) / 24 + 1);
}

void Teilnehmer(PageSurface& g, const Kurs& k, const QString& schuljahr, int pageHeight)
{
    Texteigenschaft(g);
    teilnehmerListe(g, k, true, schuljahr, pageHeight);
}

void Teilnehmer2(PageSurface& g, const Kurs& k, int pageHeight)
{
    Texteigenschaft(g);
    // The school year stays empty because upperHead prints none.
    teilnehmerListe(g, k, false, QString(), pageHeight);
}

void Anwesenheit(PageSurface& g, const Kurs& k, int pageWidth, int pageHeight)
{
    Texteigenschaft(g);
    const int T = RaOb;
    // 567 is the last vertical rule, 347 + 20 * 11; more columns would need a larger value here.
    s_scale = narrowing(pageWidth, 567, 15); // the columns end at the margin
    const int rechts = std::min(X(600), rechterRand(pageWidth)); // so do the rules
    const auto all = pages(listenSchueler(k), anwesenheitProSeite(pageHeight, T));
    int number = 0;
    for (int pg = 0; pg < all.size(); ++pg) {
        if (pg > 0)
            neueSeite(g);
        anwesenheitHead(g, k, rechts);
        size(g, FontSize);
        int row = 0;
        for (int i : all[pg]) {
            ++number;
            const int y = T + 83 + 24 * row;
            RightPrinting1(g, 35, y, QString::number(number) + QStringLiteral("."));
            const QString name = zelle(k, i, 1);
            drawstring1(g, abroad(k, i) ? name + QStringLiteral(" (Ausl.)") : name, X(40), y);
            CntrPrinting1(g, X(235), X(205), y, anwesenheitKlasse(k, zelle(k, i, 2)));
            const QString c = zelle(k, i, k.stufeSEKI() ? (k.Hj == 1 ? 13 : 23) : 3);
            if (!c.isEmpty() && c != QLatin1String("0")) {
                if (!k.stufeSEKI())
                    RightPrinting1(g, X(200), y, c);
                else if (c == QLatin1String("1"))
                    RightPrinting1(g, X(200), y, QStringLiteral("*"));
            }
            drawline1(g, std::max(0, X(15)), y + 2, rechts, y + 2);
            ++row;
        }
        const int B = 160 + 24 * (row - 1);
        drawline1(g, X(205), T + 20, X(205), B);
        drawline1(g, X(235), T + 20, X(235), B);
        // The pen width stays on the surface, so it goes back to 0 after this one heavier rule.
        g.PenWidth = 1;
        drawline1(g, X(347), T + 60, X(347), B);
        g.PenWidth = 0;
        // Four columns of 28 units fill the space from 235 to 347; the fourth rule falls on the
        // heavier one.
        for (int j = 1; j <= 4; ++j)
            drawline1(g, X(235 + 28 * j), T + 83, X(235 + 28 * j), B);
        for (int j = 1; j <= 11; ++j)
            drawline1(g, X(347 + 20 * j), T + 83, X(347 + 20 * j), B);
    }
}

} // namespace ListenDruck
