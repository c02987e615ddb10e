// The two participant lists of the SEK I window.
#include "reportgrades/SekiTeilnehmer.h"

#include "printing/Drucken.h"

#include <algorithm>

namespace SekiTeilnehmer
{

// The mark goes on the text of the name cell alone, so the list shows it without the student line
// being changed.
QString name(const QString& nameCell, const QStringList& student)
{
    // value(7) gives an empty text for a line with fewer than eight fields, so a short line simply
    // gets no mark.
    if (student.value(7).contains(u'A', Qt::CaseInsensitive))
        return nameCell + QStringLiteral(" (Ausl.)");
    return nameCell;
}

// The page width less rechts is the widest margin that still keeps the rules on the sheet. With a
// width of 600 and rechts 580 a setting of 30 becomes 20, while a setting of 10 stays. A page
// narrower than the list gives 0, never a negative margin.
int linkerRand(int rechts)
{
    return std::min(PrintSettings::RaLi, std::max(0, Drucken::pageWidth() - rechts));
}

namespace
{
// Makes the text size smaller (not below 7 points) until text is at most room page units wide;
// returns the size before, for the caller to set again.
double passeEin(PageSurface& g, const QString& text, double room)
{
    // The size is changed on the surface itself, so each caller has to put this value back after
    // drawing, or the next text would inherit the smaller size.
    const double before = g.TextSize;
    // A factor of zero or less counts as 1, which keeps the divisions below defined.
    const double f = Drucken::factor > 0 ? Drucken::factor : 1.0;
    // The measured width is divided by the factor to compare it with room in page units. Each pass
    // takes off one point and stops exactly at the floor: with factor 2 a size of 19 goes to 17,
    // 15 and 14. A text still too wide at 7 points is drawn as it is, and a size already below the
    // floor is left alone.
    while (g.TextSize > 7 * f && g.StringWidth(text) / f > room)
        g.TextSize = std::max(7 * f, g.TextSize - f);
    return before;
}
} // namespace

// The text grows to the right from x, so the room is what lies between x and the right edge of the
// sheet.
void links(PageSurface& g, const QString& text, double x, double y)
{
    const double size = passeEin(g, text, Drucken::pageWidth() - x);
    Drucken::drawstring1(g, text, int(x), int(y));
    g.TextSize = size;
}

// The text ends at x and grows to the left, so x itself is the room up to the left edge.
void rechts(PageSurface& g, const QString& text, double x, double y)
{
    const double size = passeEin(g, text, x);
    Drucken::RightPrinting1(g, int(x), int(y), text);
    g.TextSize = size;
}

void mitte(PageSurface& g, const QString& text, double a, double b, double y)
{
    // Dividing by 2.0 keeps the half unit that an integer division would drop.
    const double centre = (a + b + 1) / 2.0;
    // A centred text spreads equally both ways, so the nearer edge limits it. Between 550 and 580
    // on a sheet 600 wide the centre is 565.5, the right edge is 34.5 away and the room is 69. The
    // cell's own width is no limit: a text may run past a and b.
    const double size = passeEin(g, text, 2 * std::min(centre, Drucken::pageWidth() - centre));
    Drucken::CntrPrinting1(g, int(a), int(b), int(y), text);
    g.TextSize = size;
}

QString klasse(const QStringList& student)
{
    const QString f = student.value(2).trimmed();
    // A text such as "7a (xy)" gives "7a". Without a parenthesis indexOf returns -1 and the whole
    // trimmed field is used.
    const int p = f.indexOf(u'(');
    return (p >= 0 ? f.left(p) : f).trimmed();
}

namespace
{

// Positions from the margins; sizes relative to the print size, times the factor.
struct Page {
    // The lists build this with the surface and the left margin in braces, so g and x0 must stay
    // the first two members; y0 then takes the print setting.
    PageSurface& g;
    int x0 = PrintSettings::RaLi;
    int y0 = PrintSettings::RaOb;
    void size(double points) { g.TextSize = points * Drucken::factor; }
    // These wrappers only add the margins. Text, right and centre shrink a text that would leave
    // the sheet; fitted and line go straight to Drucken.
    void text(const QString& t, int x, int y) { links(g, t, x0 + x, y0 + y); }
    void right(const QString& t, int x, int y) { rechts(g, t, x0 + x, y0 + y); }
    void centre(const QString& t, int a, int b, int y) { mitte(g, t, x0 + a, x0 + b, y0 + y); }
    void fitted(const QString& t, int x, int y, int w) { Drucken::SpacePrinting1(g, x0 + x, y0 + y, w, t); }
    void line(int x1, int y1, int x2, int y2) { Drucken::drawline1(g, x0 + x1, y0 + y1, x0 + x2, y0 + y2); }
};

// At least one point, whatever the settings hold: the pages are counted by it.
int rowHeight() { return std::max(1, Drucken::ZA != 0 ? Drucken::ZA : PrintSettings::FontSize + 5); }

constexpr int kFoot = 10; // units kept free at the foot of a page

// Rows on each page: the first page and every further one hold as many as fit above the
// page's lower edge (at least one). With an end text, which stands a row and 20 units below
// the last row, a last page too full for it hands its last row on to a page of its own.
std::vector<int> pages(int rows, bool endText)
{
    const int h = rowHeight();
    // 160 is where the column lines would end with no rows, and 40 units stay free at the bottom.
    // Taking at least 160 + h leaves room for one row even on a very low page.
    const int bottom = std::max(160 + h, Drucken::pageHeight() - PrintSettings::RaOb - 40);
    const int perPage = std::max(1, (bottom - 160) / h);
    std::vector<int> out;
    // The body runs once even for no rows, giving one page with 0 rows, so an empty list still
    // prints its headings and end.
    do {
        out.push_back(std::min(rows, perPage));
        rows -= out.back();
    } while (rows > 0);
    // The most rows that leave space for the end text. With a page height of 840, a top margin of
    // 30 and rows of 30, perPage is 20 but endFits is 19, so 40 rows split into 20, 19 and 1.
    const int endFits = (Drucken::pageHeight() - kFoot - 20 - PrintSettings::RaOb - 160) / h - 1;
    // The lower limit of 1 keeps a page with a single row whole; otherwise it would be left with 0
    // rows. The counts still add up to all rows, which the drawing loops rely on when they index
    // the list.
    if (endText && out.back() > std::max(1, endFits)) {
        --out.back();
        out.push_back(1);
    }
    return out;
}

// Leaves the surface at the plain font size and not bold, which the headings that follow build on.
void title(Page& p, const Liste& l, const QString& left, const QString& right)
{
    const int fs = PrintSettings::FontSize;
    p.g.Bold = false;
    p.size(fs);
    p.text(left, 50, 25);
    p.centre(QStringLiteral("Schuljahr ") + l.schuljahr, 50, 550, 25);
    p.right(right, 550, 25);
    p.g.Bold = true;
    p.size(fs + 4);
    p.text(QStringLiteral("Kurs: ") + l.kuA + u' ' + l.kursNam, 50, 50);
    p.right(l.lehrer, 550, 50);
    p.size(fs);
    p.g.Bold = false;
}

// head and headY run in parallel: the headings are drawn by indexing headY with the line number of
// head, so both need the same length.
struct Column {
    int a, b; // the cell is centred between a and b
    int cell; // grid cell, -1 for none
    QStringList head;
    QVector<int> headY;
};

// ---- half-year list ----

std::vector<Column> halfYearColumns(int hj)
{
    const bool two = hj == 2;
    // The second half-year's cells lie 11 after the first's: s1 is cell 5 in the first and cell 16
    // in the second. A value of hj other than 2 gives the first half-year.
    const int o = two ? 11 : 0;
    // The column from 270 to 295 changes its role: in the second half-year it shows cell 11, the
    // first half-year's grade, and in the first it has cell -1 and stays blank under its heading.
    return {
        { 195, 220, 2 + o, { "Stunden", "insge-", "samt " }, { 108, 116, 124 } },
        { 220, 245, 3 + o, { "davon", "unent-", "schul-", "digt" }, { 108, 116, 124, 132 } },
        { 245, 270, 4 + o, { "Anzahl", "der", "Verspä-", "tungen" }, { 108, 116, 124, 132 } },
        { 270, 295, two ? 11 : -1, two ? QStringList { "Note", "1.", "Halbj." } : QStringList { "Vor-", "Note" },
            two ? QVector<int> { 114, 122, 130 } : QVector<int> { 122, 130 } },
        { 295, 320, 5 + o, { "s1" }, { 130 } },
        { 320, 345, 6 + o, { "s2" }, { 130 } },
        { 345, 370, 7 + o, { "s3" }, { 130 } },
        { 370, 395, 8 + o, { "s4" }, { 130 } },
        { 395, 420, 9 + o, { "schrift-", "lich" }, { 122, 130 } },
        { 420, 445, 10 + o, { "münd-", "lich" }, { 122, 130 } },
        { 445, 470, 11 + o, two ? QStringList { "Note", "2.", "Halbj." } : QStringList { "Halb-", "jahres", "note" },
            { 114, 122, 130 } },
    };
}

void halfYearHead(Page& p, const Liste& l, int hj, const std::vector<Column>& cols)
{
    const int fs = PrintSettings::FontSize;
    title(p, l, QStringLiteral("Kursteilnehmerliste"),
        QStringLiteral("Jahrgang ") + l.stufeKurz.left(2) + QStringLiteral(" / ") + QString::number(hj)
            + QStringLiteral(". Halbjahr"));
    p.line(45, 75, 550, 75);
    p.size(fs + 1);
    p.centre(QStringLiteral("Versäumnisse"), 195, 270, 95);
    p.size(fs + 2);
    p.centre(hj == 2 ? QStringLiteral("N o t e n (2. Hj)") : QStringLiteral("N o t e n"), 270, 445, 95);
    p.size(fs - 3);
    for (const Column& c : cols)
        for (int i = 0; i < c.head.size(); ++i)
            p.centre(c.head[i], c.a, c.b, c.headY[i]);
    // The remarks have no entry in cols because no cell is printed there; only the heading is
    // drawn and the space stays blank.
    p.size(fs);
    p.centre(QStringLiteral("Bemerkungen"), 470, 550, 116);
    p.line(45, 135, 550, 135);
}

void halfYearLines(Page& p, int bottom)
{
    // Pairs of x and upper end. 75 starts at the top rule, 102 below the group headings and 120
    // further down, so that no line cuts through a heading spanning several columns.
    static const int lines[12][2] = { { 194, 75 }, { 220, 102 }, { 245, 102 }, { 270, 75 }, { 295, 102 },
        { 320, 120 }, { 345, 120 }, { 370, 120 }, { 395, 102 }, { 420, 120 }, { 445, 102 }, { 470, 75 } };
    for (const auto& v : lines)
        p.line(v[0], v[1], v[0], bottom);
}

// ---- year list ----

std::vector<Column> yearColumns(bool exams)
{
    // Both halves use the same layout, each 185 wide, so the second starts at 340 where the first
    // ends. For s3 of the second half k is 2, which gives 425 to 445 and cell 18.
    std::vector<Column> c;
    for (int half = 0; half < 2; ++half) {
        const int x = half == 0 ? 155 : 340;
        const int o = half == 0 ? 0 : 11;
        c.push_back({ x, x + 15, 2 + o, { "Vs" }, { 132 } });
        c.push_back({ x + 15, x + 30, 3 + o, { "ue" }, { 132 } });
        c.push_back({ x + 30, x + 45, 4 + o, { "Vsp" }, { 132 } });
        for (int k = 0; k < 4; ++k)
            c.push_back({ x + 45 + 20 * k, x + 65 + 20 * k, 5 + k + o, { QStringLiteral("s%1").arg(k + 1) }, { 132 } });
        c.push_back({ x + 125, x + 145, 9 + o, { "schr." }, { 132 } });
        c.push_back({ x + 145, x + 165, 10 + o, { half == 0 ? "mndl" : "mndl." }, { 132 } });
        c.push_back({ x + 165, x + 185, 11 + o, { half == 0 ? "1." : "2.", "Hj" }, { 120, 130 } });
    }
    c.push_back({ 525, 545, 23, { "Jahr.", "note" }, { 120, 130 } });
    if (exams) {
        c.push_back({ 545, 565, 24, { "Prüf." }, { 120 } });
        c.push_back({ 565, 580, 25, { "Ges." }, { 120 } });
    }
    return c;
}

// Three points below the print size, but at most 9, since the year list's columns are only 15 to
// 20 units wide.
double headSize() { return std::min(PrintSettings::FontSize - 3, 9); }

void yearHead(Page& p, const Liste& l, const std::vector<Column>& cols)
{
    const int fs = PrintSettings::FontSize;
    title(p, l, QStringLiteral("Kursteilnehmerliste "), QStringLiteral("Jahrgang ") + l.stufeKurz.left(2));
    p.line(25, 75, 580, 75);
    p.size(fs);
    p.centre(QStringLiteral("1. Halbjahr"), 155, 340, 95);
    p.centre(QStringLiteral("2. Halbjahr"), 340, 525, 95);
    p.size(fs - 3);
    // Fitted into 40 units because the three absence columns below it are together only 45 wide.
    p.fitted(QStringLiteral("Versäumnisse"), 157, 115, 40);
    p.fitted(QStringLiteral("Versäumnisse"), 342, 115, 40);
    p.size(headSize());
    for (const Column& c : cols)
        for (int i = 0; i < c.head.size(); ++i)
            p.centre(c.head[i], c.a, c.b, c.headY[i]);
    p.line(25, 135, 580, 135);
}

void yearLines(Page& p, int bottom, bool exams)
{
    // The lines at 340 and 342 form a double rule between the two half-years.
    static const int lines[][2] = { { 155, 75 }, { 170, 120 }, { 185, 120 }, { 200, 102 }, { 220, 120 },
        { 240, 120 }, { 260, 120 }, { 280, 102 }, { 300, 120 }, { 320, 102 }, { 340, 75 }, { 342, 75 },
        { 355, 120 }, { 370, 120 }, { 385, 102 }, { 405, 120 }, { 425, 120 }, { 445, 120 }, { 465, 102 },
        { 485, 120 }, { 505, 102 }, { 525, 75 }, { 545, 75 } };
    for (const auto& v : lines)
        p.line(v[0], v[1], v[0], bottom);
    if (exams)
        p.line(564, 102, 564, bottom);
}

// Size of a year-list cell: the absences smaller than the grades.
double yearCellSize(int cell)
{
    const int fs = PrintSettings::FontSize;
    // Cells 2 to 4 and 13 to 15 are the same three absences, 11 cells apart.
    return (cell >= 2 && cell <= 4) || (cell >= 13 && cell <= 15) ? fs - 3 : fs - 1;
}

void end(Page& p, const Liste& l, int rowsOnPage, int dateX, int dateDown)
{
    const int h = rowHeight();
    const int y = 160 + rowsOnPage * h;
    // The date is drawn before the size is set, so it takes the size the caller left: one point
    // below the print size after rows.
    p.right(l.datum, dateX, y + dateDown);
    p.size(PrintSettings::FontSize);
    if (!l.zusatz.isEmpty())
        Drucken::druckeZusatz(p.g, l.zusatz, p.y0 + 160 + (rowsOnPage + 1) * h);
}

} // namespace

void halbjahr(PageSurface& g, const Liste& l, int hj)
{
    Page p { g, linkerRand(HalbjahrRechts) };
    const int fs = PrintSettings::FontSize;
    const int h = rowHeight();
    const std::vector<Column> cols = halfYearColumns(hj);
    const std::vector<int> split = pages(int(l.zeilen.size()), !l.zusatz.isEmpty());
    // i runs on over all pages and numbers the students, while c starts anew on each page and sets
    // the row's height on it.
    int i = 0;
    for (std::size_t page = 0; page < split.size(); ++page) {
        // The first page is already open, so only later ones are started here.
        if (page > 0)
            Drucken::neueSeite(g);
        halfYearHead(p, l, hj, cols);
        int c = 0;
        for (int k = 0; k < split[page]; ++k, ++i) {
            const Zeile& z = l.zeilen[std::size_t(i)];
            ++c;
            const int y = 135 + c * h;
            p.size(fs - 2);
            p.right(QString::number(i + 1) + u'.', 60, y);
            p.text(z.name, 62, y);
            p.right(z.klasse, 191, y);
            p.line(45, y + 2, 550, y + 2);
            p.size(fs - 1);
            for (const Column& col : cols) {
                // A column without a cell and a row with too few cells both give an empty text,
                // and nothing is drawn.
                const QString t = col.cell >= 0 ? z.zellen.value(col.cell) : QString();
                if (!t.isEmpty())
                    p.centre(t, col.a, col.b, y);
            }
        }
        // Drawn after the rows because their length depends on c; they end 25 units below the last
        // row's text.
        halfYearLines(p, 160 + c * h);
        if (page + 1 == split.size())
            end(p, l, c, 550, 0);
    }
}

void jahr(PageSurface& g, const Liste& l)
{
    Page p { g, linkerRand(JahrRechts) };
    const int fs = PrintSettings::FontSize;
    const int h = rowHeight();
    const std::vector<Column> cols = yearColumns(l.pruefung);
    const std::vector<int> split = pages(int(l.zeilen.size()), !l.zusatz.isEmpty());
    int i = 0;
    for (std::size_t page = 0; page < split.size(); ++page) {
        if (page > 0)
            Drucken::neueSeite(g);
        yearHead(p, l, cols);
        int c = 0;
        for (int k = 0; k < split[page]; ++k, ++i) {
            const Zeile& z = l.zeilen[std::size_t(i)];
            ++c;
            const int y = 135 + c * h;
            p.size(fs - 2);
            p.right(QString::number(i + 1) + u'.', 40, y);
            // The name is fitted into 100 units, up to 142, because the class is set right-aligned
            // at 155 beside it.
            p.fitted(z.name, 42, y, 100);
            p.size(fs - 3);
            p.right(z.klasse, 155, y);
            p.line(25, y + 2, 580, y + 2);
            for (const Column& col : cols) {
                // Set for each column, since absences and grades alternate within one row.
                p.size(yearCellSize(col.cell));
                const QString t = z.zellen.value(col.cell);
                if (!t.isEmpty())
                    p.centre(t, col.a, col.b, y);
            }
        }
        yearLines(p, 160 + c * h, l.pruefung);
        if (c == 0)
            p.size(headSize());
        if (page + 1 == split.size())
            end(p, l, c, 530, 10); // below the column lines it would cross
    }
}

} // namespace SekiTeilnehmer
