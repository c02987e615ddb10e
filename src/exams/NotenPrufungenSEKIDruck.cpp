// The results printout of the SEK I examinations window ("Prüfungsergebnisse").
#include "exams/NotenPrufungenSEKI.h"

#include "exams/ExamGrid.h"

#include "core/SchoolYear.h"
#include "platform/Clock.h"
#include "printing/Drucken.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace
{

using namespace Drucken;
using namespace PrintSettings;

// Sizes in this printout are given unscaled; the factor goes on here, so a size set past this
// function would not scale with the rest.
void textSize(PageSurface& g, int s)
{
    g.TextSize = s * factor;
}

// The layout spans x 45 to 550 of a sheet 595 wide; on a sheet that cannot hold it beside the
// left margin its columns narrow, so that it still ends at the right margin.
constexpr int kLeft = 45, kRight = 550, kRightMargin = 20;
// Shared by all x positions of the sheet: fitToSheet sets it, X() reads it. It has to be worked
// out anew for each printout, since print offset and sheet width can differ from the last one.
double s_scale = 1;

void fitToSheet()
{
    // Example: on a sheet 595 wide with RaLi 50 the room is 480, the scale 480 / 505 = 0.95, and
    // X(550) lands on 575, the right margin. With RaLi 0 the room is 530, so the scale stays 1.
    // The lower bound keeps it positive when the offset uses up the sheet.
    const double room = pageWidth() - kRightMargin - RaLi - kLeft;
    s_scale = std::clamp(room / (kRight - kLeft), 0.1, 1.0);
}

// x and y of the form are counted from the print offsets
int X(int x)
{
    // Only the distance from kLeft shrinks, so the left edge stays at RaLi + 45 at any scale.
    return RaLi + kLeft + int(std::lround((x - kLeft) * s_scale));
}
int Y(int y)
{
    // Heights are not scaled; a table too long for the sheet is broken into pages by Teilnehmer
    // instead.
    return RaOb + y;
}

// The head of a page: title line, course line, table head.
void head(PageSurface& g, const QString& year, const QString& level, const QString& course,
    const QString& teacher, bool sts)
{
    // The same lower bound as in Teilnehmer, so that head and rows are sized from one value.
    const int F = std::max(4, FontSize);
    textSize(g, F);
    g.Bold = false;
    drawstring1(g, QStringLiteral("Prüfungsergebnisse"), X(50), Y(25));
    CntrPrinting1(g, X(50), X(550), Y(25), QStringLiteral("Schuljahr ") + year);
    RightPrinting1(g, X(550), Y(25), QStringLiteral("Jahrgang ") + level.left(2));

    g.Bold = true;
    textSize(g, F + 4);
    drawstring1(g, QStringLiteral("Kurs: ") + QLatin1Char(' ') + course, X(50), Y(50));
    CntrPrinting1(g, X(50), X(550), Y(50), teacher);
    g.Bold = false;

    textSize(g, F - 1);
    drawline1(g, X(45), Y(75), X(550), Y(75));
    CntrPrinting1(g, X(195), X(335), Y(95), QStringLiteral("schriftliche Prüfung"));
    CntrPrinting1(g, X(335), X(475), Y(95), QStringLiteral("mündliche Prüfung"));
    // The baselines of the two narrow captions whose word is broken over four lines, 8 apart.
    const int four[] = { 106, 114, 122, 130 };
    const char* exam[] = { "Prü-", "fungs-", "gesamt", "note" };
    const char* year4[] = { "vor-", "läuf.", "Jahres-", "note" };
    for (int i = 0; i < 4; ++i) {
        CntrPrinting1(g, X(475), X(515), Y(four[i]), QString::fromUtf8(exam[i]));
        if (!sts)
            CntrPrinting1(g, X(520), X(550), Y(four[i]), QString::fromUtf8(year4[i]));
    }
    textSize(g, F - 3);
    struct Two {
        int a, b;
        const char* l1;
        const char* l2;
    };
    // Left and right edge of each caption, matching the lines in verticals(): moving a column
    // means changing both tables. A null second line makes a caption of one line.
    const Two two[] = { { 195, 225, "Erst-", "note" }, { 225, 255, "Zweit-", "note" },
        { 255, 270, "Diff", nullptr }, { 270, 300, "Prüf.", "leit." },
        { 302, 332, "schrftl.", "Note" }, { 335, 365, "Erst-", "note" },
        { 365, 395, "Zweit-", "note" }, { 395, 410, "Diff", nullptr },
        { 410, 440, "Prüf.", "leit." }, { 442, 472, "mündl.", "Note" } };
    for (const Two& t : two) {
        CntrPrinting1(g, X(t.a), X(t.b), Y(108), QString::fromUtf8(t.l1));
        if (t.l2)
            CntrPrinting1(g, X(t.a), X(t.b), Y(116), QString::fromUtf8(t.l2));
    }
    drawline1(g, X(45), Y(135), X(550), Y(135));
}

// Draws the column lines of one page, once its number of rows is known. Lines from 75 also part
// the group captions; those from 102 start below them. Pairs such as 300 and 302 give a double
// line beside a result column.
void verticals(PageSurface& g, int bottom)
{
    const int lines[][2] = { { 195, 75 }, { 225, 102 }, { 255, 102 }, { 270, 102 }, { 300, 102 },
        { 302, 102 }, { 332, 75 }, { 334, 75 }, { 365, 102 }, { 395, 102 }, { 410, 102 },
        { 440, 102 }, { 442, 102 }, { 472, 75 }, { 474, 75 } };
    for (const auto& l : lines)
        drawline1(g, X(l[0]), Y(l[1]), X(l[0]), Y(bottom));
}

} // namespace

// An edit still open in a cell is committed first, because Teilnehmer reads the table's cells and
// would otherwise print the old text.
void NotenPrufungenSEKI::Druck(bool preview)
{
    ui.Listb->commitEdit();
    Drucken::Druck(
        preview, [this](PageSurface& g) { Teilnehmer(g); }, 2.0, Drucken::Lage::Eingestellt,
        Drucken::pdfOrdner(m_shown));
}

void NotenPrufungenSEKI::Teilnehmer(PageSurface& g)
{
    // Taken once, so the school year in the heads and the date at the end agree even if midnight
    // passes during the printout.
    const QDate today = Clock::today();
    const QString year = SchoolYear::text(today);

    // Must come before the first head, as each X() depends on the scale.
    fitToSheet();
    const int F = std::max(4, FontSize); // the smallest text the head draws is F - 3
    // Example: F 10 gives rows 15 high; on a sheet 842 high with RaOb 0, (842 - 170) / 15 gives 44
    // rows, and the column lines end at 160 + 44 * 15 = 820.
    const int L = std::max(1, F + 5); // a row is at least one point high
    // rows a page holds: the last row's lines and the date stay on the sheet
    const int perPage = std::max(1, (pageHeight() - RaOb - 170) / L);
    const ExamGrid* t = ui.Listb;
    const int n = t->RowCount();
    const bool sts = isSts();
    auto pageHead
        = [&] { head(g, year, m_shown.kurs.StufeKurz, ui.Kursname->text(), ui.lehrername->text(), sts); };
    // Drawn before the loop, so an empty table still gives a page with head, column lines and
    // date.
    pageHead();
    int onPage = 0;
    for (int r = 1; r <= n; ++r) {
        // Tested before a row is drawn, not after, so a table that exactly fills a page starts no
        // empty one. The column lines must be drawn before neueSeite, while the full page is still
        // the current one.
        if (onPage == perPage) {
            verticals(g, 160 + onPage * L);
            neueSeite(g);
            pageHead();
            onPage = 0;
        }
        ++onPage;
        const int by = 135 + onPage * L;
        textSize(g, F - 2);
        RightPrinting1(g, X(60), Y(by), QString::number(r) + QLatin1Char('.'));
        const QString name = t->Cell(r - 1, ColName);
        // A name is split at its first bracket: "Name (ab) cd" gives "Name ", "ab" and "cd". If
        // the bracket is never closed, as in "Name (ab", the rest counts as the text after it.
        QString before = name, inside, after;
        const qsizetype open = name.indexOf(QLatin1Char('('));
        if (open >= 0) {
            before = name.left(open);
            const qsizetype close = name.indexOf(QLatin1Char(')'), open + 1);
            if (close >= 0) {
                inside = name.mid(open + 1, close - open - 1);
                after = name.mid(close + 1).trimmed();
            } else {
                after = name.mid(open + 1).trimmed();
            }
        }
        drawstring1(g, before, X(62), Y(by));
        if (!inside.isEmpty())
            RightPrinting1(g, X(191), Y(by), inside);
        if (!after.isEmpty()) {
            // The text after the bracket is set small and raised by 3, at a size that does not
            // follow FontSize; the size is put back to F for the grades below.
            textSize(g, 4);
            RightPrinting1(g, X(193), Y(by - 3), after);
        }
        textSize(g, F);
        drawline1(g, X(45), Y(by + 2), X(550), Y(by + 2));
        // Only these three table columns are printed; the Erst-, Zweitnote, Diff and Prüf.leit.
        // columns of the sheet stay blank.
        const struct {
            int col, a, b;
        } cells[] = { { ColWritten, 302, 332 }, { ColOral, 442, 472 }, { ColExam, 475, 520 } };
        for (const auto& c : cells) {
            const QString text = t->Cell(r - 1, c.col);
            if (!text.isEmpty())
                CntrPrinting1(g, X(c.a), X(c.b), Y(by), text);
        }
    }
    // The last page is closed here, since the loop closes a page only when another row follows.
    const int bottom = 160 + onPage * L;
    verticals(g, bottom);
    // the German short form whatever the system's locale
    RightPrinting1(g, X(550), Y(bottom), Clock::dateText(today));
}
