// What the two participant lists of the Vorstufe window print.
#include "reportgrades/VorstufeTeilnehmer.h"

#include "core/Kurs.h"

#include <algorithm>
#include <cmath>

namespace VorstufeTeilnehmer
{

QString name(const QString& nameCell, const QStringList& student)
{
    // An "A" in either case anywhere in column 7 adds the note; a line too short to have that
    // column gets the bare name.
    if (student.value(7).contains(u'A', Qt::CaseInsensitive))
        return nameCell + QStringLiteral(" (Ausl.)");
    return nameCell;
}

QString klasse(const QStringList& student) { return teileKlassenfeld(student.value(2)).klasse.trimmed(); }

QString gewichtungHalbjahr(int hj, const QString& gewicht, const QString& gewichtS, const QString& gewichtS2)
{
    // Only the weighting of the chosen half-year counts. With "1:1" and "40:60" the result is
    // "(1:1;  s:m = 40:60)" for half-year 1 and "( 2.Hj 1:1;  s:m = 40:60)" for half-year 2.
    const QString& s = hj == 2 ? gewichtS2 : gewichtS;
    if (s.isEmpty())
        return QStringLiteral("(s:m = ") + gewicht + u')';
    return (hj == 2 ? QStringLiteral("( 2.Hj ") : QStringLiteral("(")) + s + QStringLiteral(";  s:m = ")
        + gewicht + u')';
}

QString gewichtungJahr(const QString& gewicht, const QString& gewichtS, const QString& gewichtS2)
{
    if (gewichtS.isEmpty() && gewichtS2.isEmpty())
        return QStringLiteral("(s:m = ") + gewicht + u')';
    // The plus binds tighter than the conditional, so gewichtS is joined to the second text only.
    // "1:1" and "1:2" with "40:60" give "( 1. Hj s 1:1, 2.Hj s 1:2;  s:m = 40:60)".
    QString t = gewichtS.isEmpty() ? QStringLiteral("( ") : QStringLiteral("( 1. Hj s ") + gewichtS;
    if (!gewichtS2.isEmpty())
        t += QStringLiteral(", 2.Hj s ") + gewichtS2;
    return t + QStringLiteral(";  s:m = ") + gewicht + u')';
}

std::vector<Spalte> spaltenHalbjahr(int hj)
{
    const bool zwei = hj == 2;
    const int o = zwei ? 11 : 0; // half-year 2 cells lie 11 further right
    // Each entry holds left and right edge, the x and top of its vertical rule, the cell, a size
    // offset, and the heading lines with their heights. A cell of -1 prints no value but keeps its
    // rule: the remarks column, and in half-year 1 the place where half-year 2 shows the first
    // half's grade (cell 11). halbjahrSeite does not use the size offset.
    std::vector<Spalte> s {
        { 195, 220, 194, 75, 2 + o, -1, { "Stunden", "insge-", "samt " }, { 108, 116, 124 } },
        { 220, 245, 220, 102, 3 + o, -1, { "davon", "unent-", "schul-", "digt" }, { 108, 116, 124, 132 } },
        { 245, 270, 245, 102, 4 + o, -1, { "Anzahl", "der", "Verspä-", "tungen" }, { 108, 116, 124, 132 } },
        { 270, 295, 270, 75, zwei ? 11 : -1, -1,
            zwei ? QStringList { "Note", "1.", "Halbj." } : QStringList {},
            zwei ? QVector<double> { 114, 122, 130 } : QVector<double> {} },
        { 295, 320, 295, 102, 5 + o, -1, { "s1" }, { 130 } },
        { 320, 345, 320, 120, 6 + o, -1, { "s2" }, { 130 } },
        { 345, 370, 345, 120, 7 + o, -1, { "s3" }, { 130 } },
        { 370, 395, 370, 120, 8 + o, -1, { "s4" }, { 130 } },
        { 395, 420, 395, 102, 9 + o, -1, { "schrift-", "lich" }, { 122, 130 } },
        { 420, 445, 420, 120, 10 + o, -1, { "münd-", "lich" }, { 122, 130 } },
        { 445, 470, 445, 102, 11 + o, -1,
            zwei ? QStringList { "Note", "2.", "Halbj." } : QStringList { "Halb-", "jahres", "note" },
            { 114, 122, 130 } },
        { 470, 550, 470, 75, -1, 0, {}, {} },
    };
    return s;
}

std::vector<Spalte> spaltenJahr()
{
    std::vector<Spalte> s;
    // The rule fields get -1 and 0 because the year page does not read them; its vertical rules
    // come from jahrLinien. Edges moved here must be moved there as well.
    auto add = [&](double von, double bis, int zelle, int groesse, QStringList kopf, QVector<double> y) {
        s.push_back({ von, bis, -1, 0, zelle, groesse, std::move(kopf), std::move(y) });
    };
    for (int half = 0; half < 2; ++half) {
        // A half is 185 wide, so the first ends at 360 where the second begins, and the second
        // ends at 545 where the year grade begins. The cells move on by 11.
        const double x = half == 0 ? 175 : 360;
        const int c = half == 0 ? 2 : 13;
        add(x, x + 15, c, -3, { "Vs" }, { 132 });
        add(x + 15, x + 30, c + 1, -3, { "ue" }, { 132 });
        add(x + 30, x + 45, c + 2, -3, { "Vsp" }, { 132 });
        // For t = 2 in the first half this gives 260 to 280 and cell 7, headed "s3".
        for (int t = 0; t < 4; ++t)
            add(x + 45 + 20 * t, x + 65 + 20 * t, c + 3 + t, -1, { QString("s%1").arg(t + 1) }, { 132 });
        add(x + 125, x + 145, c + 7, -1, { "schr." }, { 132 });
        add(x + 145, x + 165, c + 8, -1, { half == 0 ? "mndl" : "mndl." }, { 132 });
        add(x + 165, x + 185, c + 9, -1, { half == 0 ? "1." : "2.", "Hj" }, { 120, 130 });
    }
    add(545, 565, 23, -1, { "Jahr.", "note" }, { 120, 130 });
    return s;
}

std::vector<Linie> jahrLinien()
{
    std::vector<Linie> l;
    // The tops step down with the heading: 75 for the borders of the halves, 102 below the
    // half-year titles, 120 below the group headings. 360 and 362 together make a double rule
    // between the halves.
    for (double x : { 175, 360, 362, 545, 565 })
        l.push_back({ x, 75 });
    for (double x : { 220, 300, 340, 405, 485, 525 })
        l.push_back({ x, 102 });
    for (double x : { 190, 205, 240, 260, 280, 320, 375, 390, 425, 445, 465, 505 })
        l.push_back({ x, 120 });
    return l;
}

std::vector<Seite> seiten(int rowCount, double h, double top, double pageHeight, bool zusatz)
{
    // Keeps the division below from dividing by zero.
    if (h <= 0)
        h = 1;
    // Rows that fit above the foot: the date one row after the last rule, the note a row
    // lower, the extra text 20 below the note (with about one line of it).
    const double foot = top + 160 + h + (zusatz ? 20 + h : 0);
    // With a page height of 842, top 0 and h 15 the foot takes 175, and 667 / 15 leaves 44 rows.
    // With extra text the foot takes 210 and 42 rows fit. The foot is reserved on every page,
    // although only the last one prints it.
    int perPage = int(std::floor((pageHeight - foot) / h));
    // On a page too low for a single row the quotient is 0 or negative; `first` would then not
    // advance and the loop below would not end.
    perPage = std::max(perPage, 1);
    std::vector<Seite> pages;
    int first = 0;
    // The body runs at least once, so a list without students still gets one page with heading and
    // foot. 100 rows at 44 per page give 44, 44 and 12.
    do {
        const int n = std::min(perPage, rowCount - first);
        pages.push_back({ first, std::max(n, 0) });
        first += n;
    } while (first < rowCount);
    return pages;
}

namespace
{

void halbjahrSeite(Zeichner& z, const Liste& l, const Seite& seite, bool letzte, int vorher)
{
    const double L = l.links, T = l.oben, fs = l.fs;
    // Must be the same row height that zeichne passes to seiten, or the rows drawn no longer match
    // the number counted for the page.
    const double h = l.za != 0 ? l.za : fs + 5;
    z.groesse(fs);
    z.fett(false);
    z.links(QStringLiteral("Kursteilnehmerliste"), L + 50, T + 25);
    z.mitte(QStringLiteral("Schuljahr ") + l.schuljahr, L + 50, L + 550, T + 25);
    z.rechts(l.stufe + QStringLiteral(" / ") + QString::number(l.hj) + QStringLiteral(". Halbjahr"),
        L + 550, T + 25);
    z.fett(true);
    z.groesse(fs + 4);
    z.links(QStringLiteral("Kurs: ") + l.kuA + u' ' + l.kursNam, L + 50, T + 50);
    z.rechts(l.lehrer, L + 550, T + 50);
    z.fett(false);
    z.groesse(fs);
    z.links(QStringLiteral("Thema: ") + l.thema, L + 50, T + 65);
    z.linie(L + 45, T + 75, L + 550, T + 75);
    z.linie(L + 45, T + 135, L + 550, T + 135);
    z.links(QStringLiteral("Gesamtstundenzahl"), L + 50, T + 95);
    z.links((l.hj == 2 ? QStringLiteral("im 2.Halbjahr: ") : QStringLiteral("im 1.Halbjahr: ")) + l.wostu,
        L + 50, T + 105);
    z.groesse(fs + 1);
    z.mitte(QStringLiteral("Versäumnisse"), L + 195, L + 270, T + 95);
    z.groesse(fs + 2);
    z.mitte(l.hj == 2 ? QStringLiteral("N o t e n (2. Hj)") : QStringLiteral("N o t e n"), L + 270, L + 445,
        T + 95);
    // The same columns drive headings, cell texts and vertical rules below, so these stay aligned
    // when an edge changes.
    const std::vector<Spalte> spalten = spaltenHalbjahr(l.hj);
    z.groesse(fs - 3);
    for (const Spalte& s : spalten)
        for (int i = 0; i < s.kopf.size(); ++i)
            z.mitte(s.kopf[i], L + s.von, L + s.bis, T + s.kopfY.value(i));
    z.groesse(fs);
    z.mitte(QStringLiteral("Bemerkungen"), L + 470, L + 550, T + 116);

    // k counts from 1 because y is one row height below the heading rule at 135. With fs 10 and za
    // 0, h is 15: row 1 is written at T + 150 and its rule drawn at T + 152.
    for (int k = 1; k <= seite.zeilen; ++k) {
        const Zeile& r = l.zeilen[std::size_t(seite.ersteZeile + k - 1)];
        const double y = T + 135 + k * h;
        z.groesse(fs - 2);
        // The numbering runs on across pages: after 44 rows the next page begins with "45.".
        z.rechts(QString::number(vorher + k) + u'.', L + 60, y);
        z.links(r.name, L + 62, y);
        z.rechts(r.klasse, L + 191, y);
        z.linie(L + 45, T + 137 + k * h, L + 550, T + 137 + k * h);
        z.groesse(fs - 1);
        // Columns without a cell are passed over and stay blank for handwriting or as an empty
        // place.
        for (const Spalte& s : spalten)
            if (s.zelle >= 0)
                z.mitte(r.zellen.value(s.zelle), L + s.von, L + s.bis, y);
    }
    // 25 below the last row's text. seiten reckons with the same 160, so a change here needs the
    // same change there.
    const double ende = T + 160 + seite.zeilen * h;
    for (const Spalte& s : spalten)
        z.linie(L + s.linie, T + s.linieOben, L + s.linie, ende);
    // Date, weighting and extra text stand on the last page only; earlier pages end with their
    // rules.
    if (!letzte)
        return;
    if (seite.zeilen == 0)
        z.groesse(fs);
    z.rechts(l.datum, L + 550, ende);
    z.groesse(9);
    z.rechts(gewichtungHalbjahr(l.hj, l.gewicht, l.gewichtS, l.gewichtS2), L + 550, ende + h);
    z.groesse(fs);
    if (!l.zusatz.isEmpty())
        z.zusatz(l.zusatz, L + 40, ende + h + 20);
}

void jahrSeite(Zeichner& z, const Liste& l, const Seite& seite, bool letzte, int vorher)
{
    const double L = l.links, T = l.oben, fs = l.fs;
    // The table starts 20 further left than the heading texts, which use L, because it runs on to
    // XT + 600.
    const double XT = L - 20;
    const double h = l.za != 0 ? l.za : fs + 5;
    // The headings shrink with the font but are capped at 9, since the columns are just 15 or 20
    // wide: fs 10 gives 7, fs 14 gives 9 instead of 11.
    const double kopfGroesse = std::min(fs - 3, 9.0);
    z.groesse(fs);
    z.fett(false);
    z.links(QStringLiteral("Kursteilnehmerliste "), L + 50, T + 25);
    z.mitte(QStringLiteral("Schuljahr ") + l.schuljahr, L + 50, L + 550, T + 25);
    z.rechts(QStringLiteral("Jahrgang ") + l.stufeKurz.left(2), L + 550, T + 25);
    z.fett(true);
    z.groesse(fs + 4);
    z.links(QStringLiteral("Kurs: ") + l.kuA + u' ' + l.kursNam, L + 50, T + 50);
    z.rechts(l.lehrer, L + 550, T + 50);
    z.fett(false);
    z.groesse(fs);
    z.links(QStringLiteral("Thema: ") + l.thema, L + 50, T + 65);
    z.links(QStringLiteral("Gesamtstundenzahl"), L + 50, T + 95);
    z.links(QStringLiteral("im Semester: ") + l.wostu, L + 50, T + 105);
    z.linie(XT + 45, T + 75, XT + 600, T + 75);
    z.linie(XT + 45, T + 135, XT + 600, T + 135);
    z.mitte(QStringLiteral("1. Halbjahr"), XT + 175, XT + 360, T + 95);
    z.mitte(QStringLiteral("2. Halbjahr"), XT + 360, XT + 545, T + 95);
    z.groesse(fs - 3);
    z.eingepasst(QStringLiteral("Versäumnisse"), XT + 177, T + 115, 40);
    z.groesse(fs);
    z.eingepasst(QStringLiteral("Versäumnisse"), XT + 362, T + 115, 40);
    const std::vector<Spalte> spalten = spaltenJahr();
    z.groesse(kopfGroesse);
    for (const Spalte& s : spalten)
        for (int i = 0; i < s.kopf.size(); ++i)
            z.mitte(s.kopf[i], XT + s.von, XT + s.bis, T + s.kopfY.value(i));

    for (int k = 1; k <= seite.zeilen; ++k) {
        const Zeile& r = l.zeilen[std::size_t(seite.ersteZeile + k - 1)];
        const double y = T + 135 + k * h;
        z.groesse(fs - 2);
        z.rechts(QString::number(vorher + k) + u'.', XT + 60, y);
        // The name gets a width of 100 because the class is set right-aligned against 175 in the
        // same stretch.
        z.eingepasst(r.name, XT + 62, y, 100);
        z.groesse(fs - 3);
        z.rechts(r.klasse, XT + 175, y);
        z.linie(XT + 45, y + 2, XT + 600, y + 2);
        for (const Spalte& s : spalten) {
            // Set anew for each cell, as absences and grades differ: with fs 10 they are printed
            // in 7 and 9. Every column of spaltenJahr names a cell, so no test for -1 is needed
            // here.
            z.groesse(fs + s.groesse);
            z.mitte(r.zellen.value(s.zelle), XT + s.von, XT + s.bis, y);
        }
    }
    const double ende = T + 160 + seite.zeilen * h;
    for (const Linie& v : jahrLinien())
        z.linie(XT + v.x, T + v.oben, XT + v.x, ende);
    if (!letzte)
        return;
    z.rechts(l.datum, XT + 550, ende);
    z.groesse(9);
    z.rechts(gewichtungJahr(l.gewicht, l.gewichtS, l.gewichtS2), L + 550, ende + h);
    z.groesse(fs);
    if (!l.zusatz.isEmpty())
        z.zusatz(l.zusatz, L + 40, ende + h + 20);
}

} // namespace

void zeichne(Zeichner& z, const Liste& l)
{
    // Worked out before paging, because the number of rows per page depends on it; both page
    // functions repeat the same formula.
    const double h = l.za != 0 ? l.za : l.fs + 5;
    const std::vector<Seite> pages = seiten(int(l.zeilen.size()), h, l.oben, l.seitenhoehe, !l.zusatz.isEmpty());
    int vorher = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The first page is drawn on as it stands; a new one is asked for only between two pages,
        // so no blank page follows the last.
        if (p > 0)
            z.neueSeite();
        const bool letzte = p + 1 == pages.size();
        // 0 selects the year list. Any other value goes to the half-year page, which treats
        // everything but 2 as half-year 1.
        if (l.hj == 0)
            jahrSeite(z, l, pages[p], letzte, vorher);
        else
            halbjahrSeite(z, l, pages[p], letzte, vorher);
        // Added after drawing, so a page sees the count of the rows before it and not its own.
        vorher += pages[p].zeilen;
    }
}

} // namespace VorstufeTeilnehmer
