// The official and the detailed correction protocol of the written Abitur.
#include "exams/ProtokollSeiten.h"

#include <algorithm>

namespace
{

using namespace Drucken;
using namespace PrintSettings;

// Layout coordinates count from the margins, and X and Y turn them into sheet positions exactly
// once per value. A height that is to be compared with unten() must stay in layout units and not
// pass through Y first.
int X(int x)
{
    return RaLi + x;
}
int Y(int y)
{
    return RaOb + y;
}
// The size is multiplied by factor, so a width measured with StringWidth is scaled as well;
// kopfDetail divides it by factor before comparing it with layout positions.
void size(PageSurface& g, int s)
{
    g.TextSize = s * factor;
}
QString num(int v)
{
    return QString::number(v);
}
bool gleich(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
// The lowest baseline a sheet takes, measured from the top margin.
int unten()
{
    // RaOb is taken off here, so the result compares directly with yk() and with the Y0 of the
    // detailed page; 20 units stay free at the foot of the sheet.
    return pageHeight() - 20 - RaOb;
}

void titel(PageSurface& g, const AbiturProtokoll& d, int x)
{
    Texteigenschaft(g);
    g.Bold = true;
    drawstring1(g, QStringLiteral("Ergebnisse der Korrektur"), X(x), Y(43));
    // Only the last two characters of the school year are used: one ending in 24 prints "Abitur
    // 2024".
    drawstring1(g, QStringLiteral("Abitur 20") + d.schuljahr.right(2), X(445), Y(43));
    g.Bold = false;
}

// ---- official page -------------------------------------------------------------------------

int yk(int k)
{
    // Baseline of row k, counted from 1, below the double rule at 199: row 1 stands at 215, row 2
    // at 231. The closing rows use the same grid, so k may run past the pupils.
    return 199 + 16 * k;
}

// Every official sheet gets this same head. It ends with the double rule at 199, the height yk()
// counts from and AbiProtokRef uses for its row counts, so moving that rule means changing all
// three.
void kopfOffiziell(PageSurface& g, const AbiturProtokoll& d)
{
    titel(g, d, 80);
    for (int y : { 50, 95, 109, 129 })
        drawline1(g, X(80), Y(y), X(517), Y(y));
    size(g, 12);
    drawstring1(g, d.kurstext(), X(86), Y(127));
    drawstring1(g, d.schulname, X(86), Y(78));
    size(g, 10);
    drawstring1(g, QStringLiteral("Fach (Ergänzung)"), X(86), Y(106));
    CntrPrinting1(g, X(280), X(320), Y(106), QStringLiteral("Niveau"));
    CntrPrinting1(g, X(320), X(417), Y(106), QStringLiteral("Kursbezeichnung"));
    CntrPrinting1(g, X(417), X(517), Y(106), QStringLiteral("Ort Zweitdurchsicht"));
    size(g, 12);
    CntrPrinting1(g, X(280), X(320), Y(127), d.niveau);
    CntrPrinting1(g, X(320), X(417), Y(127), d.kuA + d.fachKurz + d.nr);
    for (int x : { 80, 517 })
        drawline1(g, X(x), Y(50), X(x), Y(129));
    for (int x : { 280, 320, 417 })
        drawline1(g, X(x), Y(95), X(x), Y(129));

    drawline1(g, X(80), Y(163), X(517), Y(163));
    size(g, 10);
    CntrPrinting1(g, X(80), X(104), Y(194), QStringLiteral("Nr."));
    drawstring1(g, QStringLiteral("Name, Vorname"), X(140), Y(184));
    size(g, 8);
    struct Kopf {
        int a, b;
        const char* t[4];
        int first; // y of the first line
    };
    // The column edges a and b are repeated in zeileOffiziell and rahmenOffiziell and must agree
    // with them. Four-line headings run from 174 to 195, two-line ones from 181 to 188, so both
    // are centred on the same height. A null pointer ends a shorter heading.
    const Kopf koepfe[] = {
        { 329, 369, { "Noten-", "punkte", "Erst-", "korrektur" }, 174 },
        { 369, 409, { "Noten-", "punkte", "Zweit-", "durchs." }, 174 },
        { 409, 431, { "Diffe", "renz", nullptr, nullptr }, 181 },
        { 431, 471, { "Noten-", "punkte", "Dritt-", "durchs." }, 174 },
        { 471, 517, { "Endgültige", "Punktzahl", nullptr, nullptr }, 181 },
    };
    for (const Kopf& k : koepfe)
        for (int i = 0; i < 4 && k.t[i]; ++i)
            CntrPrinting1(g, X(k.a), X(k.b), Y(k.first + 7 * i), QString::fromUtf8(k.t[i]));
    drawline1(g, X(80), Y(197), X(517), Y(197));
    drawline1(g, X(80), Y(199), X(517), Y(199));
}

// nr is the pupil's number through the whole list, k the row's place on this sheet; they differ
// from the second sheet on. A row with too few columns prints blanks, since value() yields an
// empty string there.
void zeileOffiziell(PageSurface& g, const QStringList& z, int nr, int k)
{
    size(g, 11);
    const int y = Y(yk(k));
    CntrPrinting1(g, X(80), X(104), y, num(nr));
    drawstring1(g, z.value(0), X(120), y);
    const struct {
        int col, a, b;
    } zellen[] = { { 2, 329, 369 }, { 3, 369, 409 }, { 4, 409, 431 }, { 5, 431, 471 },
        { 6, 471, 517 } };
    for (const auto& c : zellen)
        CntrPrinting1(g, X(c.a), X(c.b), y, z.value(c.col));
    drawline1(g, X(80), Y(yk(k) + 2), X(517), Y(yk(k) + 2));
}

void rahmenOffiziell(PageSurface& g, int bottom, int bottom431)
{
    for (int x : { 80, 100, 114, 329, 369, 409, 471, 517 })
        drawline1(g, X(x), Y(163), X(x), Y(bottom));
    // This line may end higher than the others: on the last sheet the label "Anz.: " starts at
    // 413, just left of it, and the line must stop above that row.
    drawline1(g, X(431), Y(163), X(431), Y(bottom431));
    drawline1(g, X(80), Y(bottom), X(517), Y(bottom));
}

// ---- detailed page -------------------------------------------------------------------------

struct Geo {
    int w = 25;
    // The three counts can differ: nKopf pairs get column heads and lines, nZeile pairs get values
    // in the rows.
    int nKopf = 0, nZeile = 0, nUeber = 0, dx = 0; // nUeber: headings printed
    int xNr = 0, xName = 0, xGesamt = 0, xTeil = 0, xRechts = 0;
    int yOben = 153;
    QString aufgabe;
    QStringList aufgaben; // distinct tasks of column 23, first appearance
    bool mehrere() const { return aufgaben.size() >= 2; }
    // Left and right edge of the k-th EKo/ZKo pair, k from 1. With xTeil 230 and w 25, pair 1
    // spans 230 to 280 and pair 2 spans 280 to 330, so R(k) equals L(k + 1).
    int L(int k) const { return xTeil + (2 * k - 2) * w; }
    int R(int k) const { return xTeil + 2 * k * w; }
};

// alle: every row of the list, whose tasks the legend names
Geo geometrie(const AbiturProtokoll& d, const QVector<QStringList>& alle)
{
    Geo o;
    o.aufgabe = d.aufgabeText;
    const QString t = d.aufgabeText.trimmed();
    // An empty aufgabe makes kopfDetail leave out the weighting caption, so a text that merely
    // names the subject is not printed as a task.
    if (gleich(t, "Deutsch") || gleich(t, "Mathematik"))
        o.aufgabe.clear();
    // Taken from the whole list and not from d.zeilen, so a task keeps the same legend number in
    // each part that AbiProtokRef1 prints. Spellings that differ only in case count as one task;
    // rows without a task are passed over.
    for (const QStringList& z : alle) {
        const QString a = z.value(23);
        if (a.isEmpty())
            continue;
        const bool schon = std::any_of(o.aufgaben.begin(), o.aufgaben.end(),
            [&](const QString& b) { return b.compare(a, Qt::CaseInsensitive) == 0; });
        if (!schon)
            o.aufgaben << a;
    }
    const int spalten = d.aufgabeNr > 0 ? d.aufgabe.spalten : 0;
    o.nKopf = o.nZeile = o.nUeber = spalten;
    // Mat and Deu have a fixed number of headed pairs whatever the task. A Mat task with 4 columns
    // gives 4 headings, 5 pairs of values and 6 headed pairs.
    if (gleich(d.fachKurz, "Mat")) {
        o.nKopf = 6;
        o.nZeile = spalten + 1; // the rows also print the units totals after the last pair
    }
    else if (gleich(d.fachKurz, "Deu"))
        o.nKopf = 4;
    // Tables of three to five pairs are moved right by dx, which every x below includes.
    o.dx = (o.nKopf == 3 || o.nKopf == 4) ? 50 : o.nKopf == 5 ? 25 : 0;
    o.xNr = 20 + o.dx;
    o.xName = 35 + o.dx;
    o.xGesamt = 180 + o.dx;
    // Six pairs without a shift put xTeil at 230; the right edge is then 230 + 300 + 16.67 plus
    // the margin, cut to a whole number.
    o.xTeil = o.xGesamt + 2 * o.w;
    // the left margin enters the right edge twice
    o.xRechts = int(o.xTeil + 2 * o.nKopf * o.w + 2.0 * o.w / 3 + RaLi);
    return o;
}

int ziffer(const QString& s, int i) // the digit at 1-based position i, 0 when none
{
    // A position outside the scheme, or one without a digit, counts as 0, so a run over that many
    // sub-tasks prints nothing.
    if (i < 1 || i > s.size() || !s.at(i - 1).isDigit())
        return 0;
    return s.at(i - 1).digitValue();
}

// The weighting rows under the headings; returns the y they leave.
int gewichtung(PageSurface& g, const AbiturProtokoll& d, const Geo& o, int y)
{
    // G is indexed by part, sub-part and sub-task; an index of 0 stands for the whole group. G(1,
    // 2, 3) is the third sub-task of sub-part 2 in part 1, G(1, 2, 0) that sub-part's weight, G(1,
    // 0, 0) the weight of part 1.
    const AbiturRules::Gewichte& G = d.gew;
    size(g, o.nUeber > 0 ? 8 : 7);
    // Centres v over the pairs k to m, from the left edge of the first to the right edge of the
    // last.
    auto ueber = [&](int k, int m, int v, int yy) {
        CntrPrinting1(g, X(o.L(k)), X(o.R(m)), Y(yy), num(v));
    };
    // The line that joins the pairs k to m above a group's weight. Callers pass y - 10 to put it
    // between the weight at y and the row above; the inset keeps neighbouring groups' lines apart.
    auto klammer = [&](int k, int m, int inset, int yy) {
        drawline1(g, X(o.L(k) + inset), Y(yy), X(o.R(m) - inset), Y(yy));
    };
    // one run over the sub-task weights of (p, s); returns the last pair reached
    auto lauf = [&](int p, int s, int count, int start) {
        // A weight of 0 ends the run, while 100 is counted but not printed. With start 2 and the
        // weights 40, 100, 0 only 40 appears, over pair 3, and the result is 4. If the first
        // weight is 0, start comes back unchanged.
        int last = start;
        for (int j = 1; j <= count && j <= 11; ++j) {
            const int v = G(p, s, j);
            if (v == 0)
                break;
            if (v != 100)
                ueber(start + j, start + j, v, y);
            last = start + j;
        }
        return last;
    };
    auto teil3 = [&] {
        if (G(3, 0, 0) > 0)
            CntrPrinting1(g, X(o.xRechts - 75), X(o.xRechts), Y(y), num(G(3, 0, 0)));
    };
    const QString s = d.aufgabe.schema;
    // The shape of the scheme decides how many rows follow. A single digit such as "3" needs one
    // row, with a weight over each heading.
    if (s.size() == 1) {
        y += 12;
        for (int j = 1; j <= std::min(o.nUeber, 11); ++j)
            ueber(j, j, G(1, 1, j), y);
    } else if (s.size() == 3 && s.at(1) == QLatin1Char('+')) {
        // Scheme "a+b", for example "3+2": the sub-task weights take pairs 1 to 3 and 4 to 5, and
        // the row below gives each part's weight over its span.
        const int a = ziffer(s, 1), b = ziffer(s, 3);
        y += 12;
        lauf(1, 1, a, 0);
        int e = lauf(2, 1, b, a);
        if (e <= a) // the second run reached nothing: its span is the scheme's
            e = a + b;
        y += 12;
        ueber(1, a, G(1, 0, 0), y);
        klammer(1, a, 6, y - 10);
        ueber(a + 1, e, G(2, 0, 0), y);
        klammer(a + 1, e, 6, y - 10);
    } else if (s.startsWith(QLatin1Char('(')) && !s.endsWith(QLatin1Char(')'))) {
        // Scheme "(a+b)+c": in "(2+3)+1" the digits stand at positions 2, 4 and 7. Three rows
        // follow: sub-tasks, the two sub-parts, then part 1 as a whole beside part 2.
        const int a = ziffer(s, 2), b = ziffer(s, 4), c = ziffer(s, 7);
        y += 12;
        // The inner call runs first, and its result is where the second sub-part starts.
        lauf(1, 2, b, lauf(1, 1, a, 0));
        y += 12;
        ueber(1, a, G(1, 1, 0), y);
        if (a != 1)
            klammer(1, a, 6, y - 10);
        ueber(a + 1, a + b, G(1, 2, 0), y);
        if (b != 1)
            klammer(a + 1, a + b, 6, y - 10);
        y += 12;
        ueber(1, a + b, G(1, 0, 0), y);
        klammer(1, a + b, 10, y - 10);
        // A second part of one sub-task shows the part's own weight; a longer one shows a weight
        // for each sub-task, in the same row.
        if (c == 1)
            ueber(a + b + 1, a + b + 1, G(2, 0, 0), y);
        else
            for (int j = 1; j <= c; ++j)
                ueber(a + b + j, a + b + j, G(2, 1, j), y);
        teil3();
    } else if (s.startsWith(QLatin1Char('('))) {
        // Scheme "(a+b)+(c+d)": in "(2+1)+(2+2)" the digits stand at positions 2, 4, 8 and 10.
        // Each run starts where the one before it ended.
        const int a = ziffer(s, 2), b = ziffer(s, 4), c = ziffer(s, 8), dd = ziffer(s, 10);
        y += 12;
        int last = lauf(1, 1, a, 0);
        last = lauf(1, 2, b, last);
        last = lauf(2, 1, c, last);
        lauf(2, 2, dd, last);
        y += 12;
        // The pair ranges come from the scheme's digits and not from where the runs ended:
        // "(2+1)+(2+2)" gives 1 to 2, 3 to 3, 4 to 5 and 6 to 7.
        const struct {
            int p, s, from, to;
        } teile[] = { { 1, 1, 1, a }, { 1, 2, a + 1, a + b }, { 2, 1, a + b + 1, a + b + c },
            { 2, 2, a + b + c + 1, a + b + c + dd } };
        for (const auto& t : teile) {
            const int v = G(t.p, t.s, 0);
            if (v == 0 || v == 100)
                continue;
            ueber(t.from, t.to, v, y);
            if (t.to - t.from >= 1)
                klammer(t.from, t.to, 6, y - 10);
        }
        y += 12;
        if (G(1, 0, 0) != 0) {
            ueber(1, a + b, G(1, 0, 0), y);
            klammer(1, a + b, 6, y - 10);
        }
        if (G(2, 0, 0) != 0) {
            ueber(a + b + 1, a + b + c + dd, G(2, 0, 0), y);
            klammer(a + b + 1, a + b + c + dd, 6, y - 10);
        }
        teil3();
    } else {
        // Scheme "a+(b+c)": in "2+(3+1)" the digits stand at positions 1, 4 and 6. Here the second
        // part is the one divided into sub-parts.
        const int a = ziffer(s, 1), b = ziffer(s, 4), c = ziffer(s, 6);
        y += 12;
        int last = lauf(1, 1, a, 0);
        last = lauf(2, 1, b, last);
        lauf(2, 2, c, last);
        y += 12;
        // A weight of 0 or 100 is not printed for the undivided first part. Its line then drops to
        // y + 2, the height of the line above the next row, instead of standing over an empty
        // place.
        const int g11 = G(1, 1, 0);
        if (g11 != 0 && g11 != 100) {
            ueber(1, a, g11, y);
            klammer(1, a, 6, y - 10);
        } else {
            klammer(1, a, 6, y + 2);
        }
        ueber(a + 1, a + b, G(2, 1, 0), y);
        klammer(a + 1, a + b, 6, y - 10);
        ueber(a + b + 1, a + b + c, G(2, 2, 0), y);
        y += 12;
        ueber(1, a, G(1, 0, 0), y);
        klammer(1, a, 10, y - 10);
        ueber(a + 1, a + b + c, G(2, 0, 0), y);
        klammer(a + 1, a + b + c, 10, y - 10);
        teil3();
        y += 12;
    }
    return y;
}

// Page head, course block, headings, weighting rows and table head; returns Y0.
int kopfDetail(PageSurface& g, const AbiturProtokoll& d, const Geo& o)
{
    titel(g, d, 44);
    if (o.mehrere()) {
        Texteigenschaft(g);
        // four lines a column; up to eight tasks in two columns at 50 and 280, more in as many
        // columns as they need, spread to the sheet's right edge; a line is cut at its column's
        // end, so no line runs off the sheet
        const int n = int(o.aufgaben.size());
        // Rounded up to full columns of four: 8 tasks need 2 columns, 9 need 3.
        const int spalten = (n + 3) / 4;
        const int rechts = std::max(X(60), pageWidth() - 20);
        const int breite = spalten <= 2 ? 230 : std::max(10, (rechts - X(50)) / spalten);
        for (int i = 1; i <= n; ++i) {
            const int spalte = (i - 1) / 4;
            const int x = X(50 + breite * spalte);
            const int bis = std::min(rechts, x + breite - 5);
            QString text = num(i) + QStringLiteral(" = ") + o.aufgaben.at(i - 1);
            // The width is measured again after each character cut, since characters differ in
            // width. The check for an empty text ends the loop where even one character would not
            // fit.
            while (!text.isEmpty() && x + g.StringWidth(text) / factor > bis)
                text.chop(1);
            // Entries fill a column downwards at 63, 73, 83 and 93, which keeps them between the
            // rules at 50 and 95. Entry 6 is the second line of the second column.
            drawstring1(g, text, x, Y(63 + 10 * ((i - 1) % 4)));
        }
    }
    for (int y : { 50, 95, 109, 129 })
        drawline1(g, X(44), Y(y), X(517), Y(y));
    size(g, 12);
    drawstring1(g, d.kurstext(), X(86), Y(127));
    size(g, 10);
    drawstring1(g, QStringLiteral("Fach"), X(86), Y(106));
    CntrPrinting1(g, X(280), X(320), Y(106), QStringLiteral("Niveau"));
    CntrPrinting1(g, X(320), X(417), Y(106), QStringLiteral("Kursbezeichnung"));
    CntrPrinting1(g, X(417), X(517), Y(106), QStringLiteral("Referent"));
    size(g, 12);
    CntrPrinting1(g, X(280), X(320), Y(127), d.niveau);
    CntrPrinting1(g, X(417), X(517), Y(127), d.lehrernam);
    CntrPrinting1(g, X(320), X(417), Y(127), d.kuA + d.fachKurz + d.nr);
    drawline1(g, X(280), Y(95), X(280), Y(129));
    drawline1(g, X(320), Y(95), X(320), Y(129));
    drawline1(g, X(44), Y(50), X(44), Y(129));
    drawline1(g, X(417), Y(95), X(417), Y(129));
    drawline1(g, X(517), Y(50), X(517), Y(129));

    drawline1(g, X(o.xNr), Y(o.yOben), X(o.xRechts), Y(o.yOben));
    size(g, 7);
    // From here y runs down with the content. The weighting rows depend on the scheme, so the
    // table head and everything below it have no fixed height.
    int y = 163;
    const bool matDeu = gleich(d.fachKurz, "Mat") || gleich(d.fachKurz, "Deu");
    if (d.aufgabeNr > 0) {
        for (int j = 1; j <= o.nUeber; ++j) {
            size(g, 8);
            const QString h = d.aufgabe.ueberschriften.value(j - 1);
            QString text = h;
            // A heading that closes a bracket gets a plus sign centred on the border to the next
            // pair; the last heading has no next pair and gets none.
            if (h.endsWith(QLatin1Char(')'))) {
                text = h + QLatin1Char(' ');
                if (j < o.nUeber)
                    CntrPrinting1(g, X(o.R(j) - 5), X(o.R(j) + 5), Y(y), QStringLiteral("+"));
            } else if (matDeu) {
                // For Mat and Deu only what follows the first blank is printed, so "Teil A" would
                // become "A"; a heading without a blank stays whole.
                const qsizetype blank = h.indexOf(QLatin1Char(' '));
                if (blank >= 0)
                    text = h.mid(blank + 1);
            }
            CntrPrinting1(g, X(o.L(j)), X(o.R(j)), Y(y), text);
        }
        if (!matDeu)
            y = gewichtung(g, d, o, y);
    }
    y += 12;

    // table head
    const int Yh = y;
    // The size is set anew because gewichtung may have left another one behind.
    size(g, 10);
    CntrPrinting1(g, X(o.xNr), X(o.xName), Y(Yh + 4), QStringLiteral("Nr."));
    if (!o.aufgabe.isEmpty() && !gleich(d.fachKurz, "Deu")) {
        size(g, 8);
        drawstring1(g, QStringLiteral("Gewichtung für Aufgabe:"), X(o.xName + 4), Y(o.yOben + 10));
        drawstring1(g, o.aufgabe, X(o.xName + 4), Y(o.yOben + 18));
        size(g, 10);
    }
    drawstring1(g, QStringLiteral("Name, Vorname"), X(o.xName + 4), Y(Yh));
    size(g, 8);
    const int w = o.w;
    CntrPrinting1(g, X(o.xGesamt), X(o.xGesamt + 2 * w), Y(Yh - 10), QStringLiteral("gesamt"));
    // Pair 0 is the "gesamt" pair, so nKopf + 1 pairs get their EKo and ZKo heads.
    for (int p = 0; p <= o.nKopf; ++p) {
        CntrPrinting1(g, X(o.xGesamt + 2 * p * w), X(o.xGesamt + (2 * p + 1) * w), Y(Yh + 4),
            QStringLiteral("EKo"));
        CntrPrinting1(g, X(o.xGesamt + (2 * p + 1) * w), X(o.xGesamt + (2 * p + 2) * w),
            Y(Yh + 4), QStringLiteral("ZKo"));
    }
    drawline1(g, X(o.xNr), Y(Yh + 9), X(o.xRechts), Y(Yh + 9));
    drawline1(g, X(o.xNr), Y(Yh + 11), X(o.xRechts), Y(Yh + 11));
    // The lower line of the double rule, from which detailTeil counts its rows. Without a chosen
    // task Yh is 175 and the result 186; a scheme "a+b" adds two weighting rows and gives 210,
    // except for Mat and Deu, which have none.
    return Yh + 11;
}

void zeileDetail(PageSurface& g, const Geo& o, const QStringList& z, int nr, int yr)
{
    size(g, 8);
    const int w = o.w;
    CntrPrinting1(g, X(o.xNr), X(o.xName), Y(yr), num(nr));
    drawstring1(g, z.value(0), X(o.xName + 4), Y(yr));
    if (o.mehrere()) {
        // The number printed just left of the totals refers to the legend in the head, so the
        // comparison ignores case as geometrie does. A pupil without a task gets no number.
        for (int k = 1; k <= o.aufgaben.size(); ++k)
            if (o.aufgaben.at(k - 1).compare(z.value(23), Qt::CaseInsensitive) == 0)
                drawstring1(g, num(k), X(o.xGesamt - 10), Y(yr));
    }
    CntrPrinting1(g, X(o.xGesamt), X(o.xGesamt + w), Y(yr), z.value(2));
    CntrPrinting1(g, X(o.xGesamt + w), X(o.xGesamt + 2 * w), Y(yr), z.value(3));
    // Pair k is read from columns 5 + 2k and 6 + 2k: pair 1 from 7 and 8, pair 2 from 9 and 10.
    // The totals above come from columns 2 and 3.
    for (int k = 1; k <= o.nZeile; ++k) {
        CntrPrinting1(g, X(o.L(k)), X(o.L(k) + w), Y(yr), z.value(5 + 2 * k));
        CntrPrinting1(g, X(o.L(k) + w), X(o.R(k)), Y(yr), z.value(6 + 2 * k));
    }
    drawline1(g, X(o.xNr), Y(yr + 2), X(o.xRechts), Y(yr + 2));
}

void rahmenDetail(PageSurface& g, const Geo& o, int yKopf, int yEnde)
{
    for (int x : { o.xNr, o.xName, o.xGesamt, o.xTeil })
        drawline1(g, X(x), Y(o.yOben), X(x), Y(yEnde));
    // Starts at 3 because j = 2 is xTeil, already drawn above over the full height. These inner
    // lines begin only at yKopf, which leaves the headings and weights above undivided.
    for (int j = 3; j <= 2 * o.nKopf + 1; ++j)
        drawline1(g, X(o.xGesamt + j * o.w), Y(yKopf), X(o.xGesamt + j * o.w), Y(yEnde));
    drawline1(g, X(o.xRechts), Y(o.yOben), X(o.xRechts), Y(yEnde));
    drawline1(g, X(o.xNr), Y(yEnde), X(o.xRechts), Y(yEnde));
}

} // namespace

QString AbiturProtokoll::kurstext() const
{
    // An addition of blanks alone counts as none; otherwise it is printed untrimmed in brackets
    // after the subject.
    if (ergaenzung.trimmed().isEmpty())
        return fachname;
    return fachname + QStringLiteral("  (") + ergaenzung + QLatin1Char(')');
}

namespace Protokoll
{

// Splits n rows over sheets: voll rows fit on a full sheet, letzte on the last, which also carries
// the closing part. The counts add up to n and there is at least one sheet, so n = 0 gives a
// single sheet of 0 rows.
QVector<int> aufteilen(int n, int voll, int letzte)
{
    voll = std::max(voll, 1);
    letzte = std::max(letzte, 0);
    QVector<int> seiten;
    int rest = n;
    while (rest > letzte) {
        // One row is held back so that the closing part does not stand alone: 30 rows with voll 40
        // and letzte 25 become 29 and 1. With letzte 0 nothing can be held back, and the last
        // sheet gets 0 rows. take is at least 1 in either case, so the loop ends.
        const int take = std::min(voll, letzte > 0 ? rest - 1 : rest);
        seiten << take;
        rest -= take;
    }
    seiten << rest;
    return seiten;
}

void AbiProtokRef(PageSurface& g, const AbiturProtokoll& d)
{
    const int n = int(d.zeilen.size());
    const int grenze = unten();
    // the closing rows and the signatures end 60 below the share row
    const bool eineSeite = yk(std::max(n + 1, 26) + 1) + 60 <= grenze;
    // A full sheet needs room down to 4 below its last row. The last one also holds two closing
    // rows and the 60 units of signatures, hence the - 2. With grenze 700 that is 31 and 25 rows:
    // 25 pupils fit on one sheet, 26 are split into 25 and 1.
    QVector<int> seiten;
    if (eineSeite)
        seiten << n;
    else
        seiten = aufteilen(n, (grenze - 4 - 199) / 16, (grenze - 60 - 199) / 16 - 2);

    int nr = 0;
    for (int s = 0; s < seiten.size(); ++s) {
        if (s > 0)
            neueSeite(g);
        kopfOffiziell(g, d);
        for (int k = 1; k <= seiten[s]; ++k) {
            zeileOffiziell(g, d.zeilen[nr], nr + 1, k);
            ++nr;
        }
        // Sheets before the last have no closing rows, so all column lines run down to the same
        // height.
        if (s + 1 < int(seiten.size())) {
            rahmenOffiziell(g, yk(seiten[s]) + 4, yk(seiten[s]) + 4);
            continue;
        }
        // R is the first closing row. A single sheet is filled with empty ruled rows up to row 25,
        // so short lists get a table of constant height; on several sheets the closing rows follow
        // the last pupil directly.
        const int R = eineSeite ? std::max(n + 1, 26) : seiten[s] + 1;
        for (int k = seiten[s] + 1; k < R; ++k)
            drawline1(g, X(80), Y(yk(k) + 2), X(517), Y(yk(k) + 2));
        g.Bold = true;
        size(g, 9);
        drawstring1(g, QStringLiteral("Anzahl der Schüler:  ") + num(n), X(120), Y(yk(R)));
        RightPrinting1(g, X(327), Y(yk(R)), QStringLiteral("Durchschnitte:"));
        size(g, 11);
        drawstring1(g, QStringLiteral("Anz.: "), X(413), Y(yk(R)));
        size(g, 9);
        RightPrinting1(g, X(327), Y(yk(R + 1) + 2), QStringLiteral("Punktzahl < 5 in Prozent: "));
        // yk(R) - 14 is the rule below row R - 1, so the line at 431 ends where the closing rows
        // begin.
        rahmenOffiziell(g, yk(R + 1) + 4, yk(R) - 14);

        const int yb = yk(R + 1);
        size(g, 8);
        drawstring1(g, QStringLiteral("Datum, Unterschriften:  "), X(80), Y(yb + 20));
        g.Bold = false;
        drawline1(g, X(80), Y(yb + 52), X(222), Y(yb + 52));
        drawline1(g, X(228), Y(yb + 52), X(367), Y(yb + 52));
        drawline1(g, X(373), Y(yb + 52), X(517), Y(yb + 52));
        CntrPrinting1(g, X(80), X(225), Y(yb + 60), QStringLiteral("Referent"));
        CntrPrinting1(g, X(225), X(370), Y(yb + 60), QStringLiteral("Zweitdurchsicht"));
        CntrPrinting1(g, X(370), X(517), Y(yb + 60), QStringLiteral("Vorsitz Prüfungsausschuss"));
    }
}

namespace
{

// One task's part of the detailed protocol: d's rows with their numbers in the list.
void detailTeil(PageSurface& g, const AbiturProtokoll& d, const QVector<int>& nummern,
    const QVector<QStringList>& alle)
{
    const Geo o = geometrie(d, alle);
    const int n = int(d.zeilen.size());
    const int grenze = unten();

    int nr = 0;
    int s = 0;
    QVector<int> seiten;
    bool eineSeite = true;
    for (;;) {
        if (s > 0)
            neueSeite(g);
        // Has to be drawn before the sheets are divided up, since only its result tells where the
        // rows begin.
        const int Y0 = kopfDetail(g, d, o);
        const int yKopf = Y0 - 11 - 7;
        if (s == 0) {
            // the head is the same on every sheet, so the first one tells the room
            eineSeite = Y0 + 16 * std::max(n, 26) + 60 <= grenze;
            // With Y0 210 and grenze 700 a single sheet holds up to 26 rows; 27 rows are split
            // into 26 and 1.
            if (eineSeite)
                seiten << n;
            else
                seiten = aufteilen(n, (grenze - 4 - Y0) / 16, (grenze - 60 - Y0) / 16);
        }
        int r = 0;
        for (int i = 0; i < seiten[s]; ++i) {
            ++r;
            // nummern holds positions in the whole list, so a pupil keeps the same number when the
            // list is printed in parts. If it has no entry, the row's own position is used.
            zeileDetail(g, o, d.zeilen[nr], nummern.value(nr, nr) + 1, Y0 + 16 * r);
            ++nr;
        }
        const bool letzte = s + 1 == int(seiten.size());
        // Only a single sheet is filled up to 26 rows; r then also sets where the frame and the
        // signatures go.
        if (letzte && eineSeite)
            while (r < 26) {
                ++r;
                drawline1(g, X(o.xNr), Y(Y0 + 16 * r + 2), X(o.xRechts), Y(Y0 + 16 * r + 2));
            }
        rahmenDetail(g, o, yKopf, Y0 + 16 * r + 4);
        if (letzte) {
            const int yb = Y0 + 16 * r;
            size(g, 8);
            drawstring1(g, QStringLiteral("Datum, Unterschriften:  "), X(o.xNr), Y(yb + 20));
            CntrPrinting1(g, X(o.xNr), X(o.xNr + 145), Y(yb + 60), QStringLiteral("Referent"));
            CntrPrinting1(g, X(o.xNr + 145), X(o.xNr + 290), Y(yb + 60),
                QStringLiteral("Zweitdurchsicht"));
            drawline1(g, X(o.xNr), Y(yb + 52), X(o.xNr + 142), Y(yb + 52));
            drawline1(g, X(o.xNr + 148), Y(yb + 52), X(o.xNr + 287), Y(yb + 52));
            drawline1(g, X(o.xNr + 293), Y(yb + 52), X(o.xRechts), Y(yb + 52));
            break;
        }
        ++s;
    }
}

} // namespace

void AbiProtokRef1(PageSurface& g, const AbiturProtokoll& d)
{
    // the rows by the task their sub-task cells belong to, the tasks in the order of the list
    QVector<int> keys;
    // keys, teile and nummern grow together, so one index k finds a task's key, its part and its
    // row numbers.
    QVector<AbiturProtokoll> teile;
    QVector<QVector<int>> nummern;
    for (int i = 0; i < d.zeilen.size(); ++i) {
        // zeilenAufgaben runs parallel to zeilen but may be shorter; a row without an entry
        // belongs to the list's chosen task.
        const bool eigene = i < d.zeilenAufgaben.size();
        const int key = eigene ? d.zeilenAufgaben[i].nr : d.aufgabeNr;
        qsizetype k = keys.indexOf(key);
        if (k < 0) {
            // A part starts as a copy of the whole protocol, so the head data are the same in
            // each; only the rows, and for another task its number, scheme, weights and text, are
            // replaced. Tasks 3, 5, 3 in rows 1 to 3 give one part with the numbers 1 and 3 and
            // another with the number 2.
            AbiturProtokoll teil = d;
            teil.zeilen.clear();
            teil.zeilenAufgaben.clear();
            if (eigene && key != d.aufgabeNr) {
                const ZeilenAufgabe& a = d.zeilenAufgaben[i];
                teil.aufgabeNr = a.nr;
                teil.aufgabe = a.aufgabe;
                teil.gew = a.gew;
                teil.aufgabeText = a.aufgabe.name;
            }
            keys << key;
            teile << teil;
            nummern << QVector<int>();
            k = keys.size() - 1;
        }
        teile[k].zeilen << d.zeilen[i];
        nummern[k] << i;
    }
    // A list without pupils still prints one sheet with head, empty rows and signatures.
    if (teile.isEmpty()) {
        detailTeil(g, d, {}, d.zeilen);
        return;
    }
    for (qsizetype k = 0; k < teile.size(); ++k) {
        if (k > 0)
            neueSeite(g);
        detailTeil(g, teile[k], nummern[k], d.zeilen);
    }
}

void Druck(bool preview, const AbiturProtokoll& d, const std::function<bool()>& teilaufgaben,
           const QString& pdfFolder)
{
    // Qualified because a bare Druck would find this function itself. The lambda holds copies of d
    // and teilaufgaben, so it does not depend on the caller's objects.
    Drucken::Druck(
        preview,
        [d, teilaufgaben](PageSurface& g) {
            // Asked when the pages are drawn, not when the print is started. An empty function
            // means the official page.
            if (teilaufgaben && teilaufgaben())
                AbiProtokRef1(g, d);
            else
                AbiProtokRef(g, d);
        },
        2.0, Drucken::Lage::Eingestellt, pdfFolder);
}

} // namespace Protokoll
