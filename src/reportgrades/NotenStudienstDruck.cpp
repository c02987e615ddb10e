// The participant list of the semester ("Kursteilnehmerliste"): the driver and the page.
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/SekiTeilnehmer.h"

#include "core/CourseFile.h"
#include "core/SchoolYear.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "printing/Drucken.h"

#include <QLineEdit>

namespace gm = globalsModule;

// Ends an open edit first, because TeilnehmerMS takes the names and grades from the table and
// would miss text still in the editor. The semester is copied into the callback. The surface is
// handed in when the page is drawn, and the course decides the folder for a PDF.
void NotenStudienst::Druck(bool preview)
{
    ui.Listb->commitEdit();
    const int semester = kurs().sem;
    Drucken::Druck(preview, [this, semester](PageSurface& g) { TeilnehmerMS(g, semester); }, 2.0,
                   Drucken::Lage::Eingestellt, Drucken::pdfOrdner(m_shown));
}

namespace
{

// Drawing helper for one print run. Positions are given relative to the margins, and each method
// adds x0 and y0 before drawing. It holds the surface by reference, so the same Page stays in use
// after a page change.
struct Page {
    PageSurface& g;
    int x0;
    int y0;
    // Sizes are scaled by the print factor here, while positions are passed on unscaled. Set text
    // sizes through this method, or they will not match the rest of the page.
    void size(int s) { g.TextSize = s * Drucken::factor; }
    void text(const QString& t, int x, int y) { SekiTeilnehmer::links(g, t, x0 + x, y0 + y); }
    void right(const QString& t, int x, int y) { SekiTeilnehmer::rechts(g, t, x0 + x, y0 + y); }
    void centre(const QString& t, int a, int b, int y) { SekiTeilnehmer::mitte(g, t, x0 + a, x0 + b, y0 + y); }
    void line(int x1, int y1, int x2, int y2)
    {
        Drucken::drawline1(g, x0 + x1, y0 + y1, x0 + x2, y0 + y2);
    }
};

// Draws everything above the student rows and is called again for each further page. It ends with
// plain type in size fs and the line at 135, from which TeilnehmerMS counts its rows.
void headings(Page& p, const Kurs& k, int semester, const QString& schuljahr, const QString& thema,
    const QString& wostu)
{
    const int fs = PrintSettings::FontSize;
    p.g.Bold = false;
    p.size(fs);
    p.text(QStringLiteral("Kursteilnehmerliste"), 50, 25);
    p.centre(QStringLiteral("Schuljahr ") + schuljahr, 50, 550, 25);
    p.right(k.stufenName() + QStringLiteral(" / ") + QString::number(semester)
            + QStringLiteral(". Semester"),
        550, 25);
    p.g.Bold = true;
    p.size(fs + 4);
    p.text(QStringLiteral("Kurs: ") + k.KuA + u' ' + k.KursNam, 50, 50);
    p.right(k.LehrerNam, 550, 50);
    p.g.Bold = false;
    p.size(fs);
    p.text(QStringLiteral("Thema: ") + thema, 50, 65);
    p.line(45, 75, 550, 75);
    p.text(QStringLiteral("Gesamtstundenzahl"), 50, 95);
    p.text(QStringLiteral("im Semester: ") + wostu, 50, 105);
    p.size(fs + 1);
    p.centre(QString::fromUtf8("Versäumnisse"), 195, 270, 95);
    p.size(fs + 2);
    p.centre(QStringLiteral("P u n k t e"), 270, 445, 95);
    p.size(fs - 3);
    // Stacks the lines of a narrow caption, 8 units apart. Four lines from 108 land at 108, 116,
    // 124 and 132, just above the closing line at 135, so a fifth would cross it.
    const auto column = [&](int a, int b, std::initializer_list<const char*> texts, int y) {
        for (const char* t : texts) {
            p.centre(QString::fromUtf8(t), a, b, y);
            y += 8;
        }
    };
    column(195, 220, { "Stunden", "insge-", "samt " }, 108);
    column(220, 245, { "davon", "unent-", "schul-", "digt" }, 108);
    column(245, 270, { "Anzahl", "der", "Verspä-", "tungen" }, 108);
    column(295, 320, { "s1" }, 130);
    column(320, 345, { "s2" }, 130);
    column(345, 370, { "s3" }, 130);
    column(370, 395, { "s4" }, 130);
    column(395, 420, { "schrift-", "lich" }, 122);
    column(420, 445, { "münd-", "lich" }, 122);
    column(445, 470, { "Punkte" }, 122);
    p.size(fs);
    p.centre(QStringLiteral("Bemerkungen"), 470, 550, 116);
    p.line(45, 135, 550, 135);
}

// Draws the vertical lines from the heading down to bottom. It runs after the rows of a page,
// because only then is it known how far down they reach.
void columnLines(Page& p, int bottom)
{
    // Each pair is an x position and the y where the line begins: 75 for the outer groups, 102
    // below the group captions, 120 for the divisions within a group.
    static const int lines[12][2] = { { 194, 75 }, { 220, 102 }, { 245, 102 }, { 270, 75 },
        { 295, 102 }, { 320, 120 }, { 345, 120 }, { 370, 120 }, { 395, 102 }, { 420, 120 },
        { 445, 102 }, { 470, 75 } };
    for (const auto& l : lines)
        p.line(l[0], l[1], l[0], bottom);
}

} // namespace

void NotenStudienst::TeilnehmerMS(PageSurface& g, int semester)
{
    Drucken::Texteigenschaft(g);
    const int fs = PrintSettings::FontSize;
    // A row is one point high at least, whatever the settings hold.
    const int Z = std::max(1, Drucken::ZA != 0 ? Drucken::ZA : fs + 5);
    // The school year follows from today's date and is not read from the course.
    const QString schuljahr = SchoolYear::text(Clock::today());
    Page p { g, SekiTeilnehmer::linkerRand(SekiTeilnehmer::HalbjahrRechts), PrintSettings::RaOb };
    const QString thema = ui.Thema1->text();
    const QString wostu = ui.Wostu1->text();
    headings(p, kurs(), semester, schuljahr, thema, wostu);

    // Left and right bounds for table columns 2 to 11, found with c - 2. They repeat the bounds in
    // headings, so a column has to be moved in both places and in columnLines.
    static const int cellBounds[10][2] = { { 195, 220 }, { 220, 245 }, { 245, 270 }, { 295, 320 },
        { 320, 345 }, { 345, 370 }, { 370, 395 }, { 395, 420 }, { 420, 445 }, { 445, 470 } };
    // Rows that do not fit go on a further page with the headings again; so does the last
    // row when the weighting note a row below it (and the end text 20 units lower) would
    // run past the page's foot.
    const int bottom = std::max(160 + Z, Drucken::pageHeight() - PrintSettings::RaOb - 40);
    const int endBelow = Drucken::Zusatztext.isEmpty() ? 0 : 20;
    // Tells whether the date, the weighting note and the end text still fit below that many rows.
    // With a margin of 40, Z of 15, 30 rows and no end text, the note is at 40 + 160 + 31 * 15 =
    // 665, so the page must be at least 675 high.
    const auto endFits = [&](int rowsOnPage) {
        return PrintSettings::RaOb + 160 + (rowsOnPage + 1) * Z + endBelow
            <= Drucken::pageHeight() - 10;
    };
    const int rows = ui.Listb->rowCount();
    int n = 0; // rows on this page
    for (int i = 0; i < rows; ++i) {
        // The test n > 0 puts at least one row on each page, so a very small page cannot cause
        // endless page changes. With Z of 15 and bottom at 700, row 36 ends at exactly 700 and row
        // 37 moves on.
        if (n > 0 && (160 + (n + 1) * Z > bottom || (i == rows - 1 && !endFits(n + 1)))) {
            columnLines(p, 160 + n * Z);
            Drucken::neueSeite(g);
            headings(p, kurs(), semester, schuljahr, thema, wostu);
            n = 0;
        }
        ++n;
        const int y = 135 + n * Z;
        // The table row leads back to the student's entry in the course. An index outside the
        // entries leaves class and mark empty, and the row still prints with its name and grades.
        const int s = ui.Listb->studentRow(i);
        const QString klassenfeld = (s >= 1 && s < kurs().SchDat.size())
            ? kurs().SchDat[s].value(2)
            : QString();
        const QString abroad = (s >= 1 && s < kurs().SchDat.size())
            ? kurs().SchDat[s].value(7)
            : QString();
        p.g.Bold = false;
        p.size(fs - 2);
        // Numbered by i and not n, so the count runs on across pages.
        p.right(QString::number(i + 1) + u'.', 60, y);
        QString klasse = gm::HoleKlasse(klassenfeld);
        if (klasse.isEmpty())
            klasse = gm::HoleTutor(klassenfeld);
        QString name = ui.Listb->text(i, 0);
        if (abroad.contains(u'A'))
            name += QStringLiteral(" (Ausl.)");
        p.text(name, 62, y);
        p.right(klasse, 191, y);
        p.line(45, y + 2, 550, y + 2);
        p.size(fs - 1);
        for (int c = 2; c <= 11; ++c) {
            const QString t = ui.Listb->text(i, c);
            if (!t.isEmpty())
                p.centre(t, cellBounds[c - 2][0], cellBounds[c - 2][1], y);
        }
    }
    columnLines(p, 160 + n * Z);
    if (rows == 0)
        p.size(fs);
    p.right(Clock::dateText(Clock::today()), 550, 160 + n * Z); // German whatever the system's language
    p.size(9);
    // The note shows what the fields hold now, saved or not. With 20:40:40 and 40:60 it reads
    // "(20:40:40;  s:m = 40:60)", and without test weights "(s:m = 40:60)".
    const QString gs = ui.gewichtS->text();
    const QString note = gs.isEmpty()
        ? QStringLiteral("(s:m = ") + ui.gewicht->text() + u')'
        : u'(' + gs + QStringLiteral(";  s:m = ") + ui.gewicht->text() + u')';
    p.right(note, 550, 160 + (n + 1) * Z);
    p.size(fs);
    // This call gets the surface and not the Page, so the top margin has to be added by hand.
    if (!Drucken::Zusatztext.isEmpty())
        Drucken::druckeZusatz(g, Drucken::Zusatztext, PrintSettings::RaOb + 160 + (n + 1) * Z);
}
