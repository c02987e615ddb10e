/*
 * Draws one student's competency sheet from top to bottom on a page surface. Schuelerkomp prints
 * the header, runs the four categories and then the remarks; y0, n and y1 are handed on by
 * reference, so each step starts where the one before it ended, at baseline y0 + n * h. A category
 * draws its head, an optional summary row and its items, and closes the vertical lines of its
 * frame last, when its height is known. Each step that may overflow closes the frame first, then
 * turns the page through neueSeite, which repeats the header, and sets the positions anew.
 */
#include "competencies/KompBogen.h"

#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/PageSurface.h"
#include "platform/TextFuncs.h"
#include "printing/Drucken.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <algorithm>

namespace
{
// The sheet spans 540 units right of the left margin; on a sheet too narrow for the margin
// the margin is what the sheet holds, the sheet ending 15 units from the sheet's edge.
int RaLi()
{
    // A sheet 595 units wide holds a margin of at most 595 - 15 - 540 = 40.
    return std::min(PrintSettings::RaLi, Drucken::pageWidth() - 15 - 540);
}

// A depth laid out for a sheet 842 units high, on the sheet in use (a lower sheet breaks its
// pages earlier).
int tief(int y)
{
    // On a sheet 792 units high tief(750) is 700; a sheet higher than 842 changes nothing.
    return y + std::min(0, Drucken::pageHeight() - 842);
}
int RaOb()
{
    return PrintSettings::RaOb;
}

// An item text split into at most five lines, each trimmed; a trailing empty line dropped.
QStringList itemLines(const QString& t)
{
    QString s = t;
    // The pair must go first: replacing "\n" alone beforehand would turn "\r\n" into two breaks
    // and put an empty line between the parts.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    s.replace(u'\n', u'\r');
    QStringList parts = s.split(u'\r');
    for (QString& p : parts)
        p = p.trimmed();
    // Just one empty line is dropped, and before the cut to five. Empty lines inside the text keep
    // their place and count towards the five.
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    while (parts.size() > 5)
        parts.removeLast();
    return parts;
}

// The text of an item's first line after its marker ("1.1"), the blanks after it and a dash
// standing between them and the text ("1.1 - kann ...").
QString afterMarker(const QString& line)
{
    const QString t = line.trimmed();
    int i = 0;
    // The first word counts as the marker whatever it is; a line without a blank therefore gives
    // an empty text.
    while (i < t.size() && !t.at(i).isSpace())
        ++i;
    QString rest = t.mid(i).trimmed();
    if (rest.startsWith(u'-') || rest.startsWith(QChar(0x2013)))
        rest = rest.mid(1).trimmed();
    return rest;
}

QString replaceFirst(QString s, const QString& what, const QString& with)
{
    const int p = s.indexOf(what, 0, Qt::CaseInsensitive);
    if (p >= 0)
        s.replace(p, what.size(), with);
    return s;
}

// A further line of an item with the forms of the student's address.
QString forAddress(QString line, bool female)
{
    line = replaceFirst(line, QStringLiteral("er / sie"),
        female ? QStringLiteral("sie") : QStringLiteral("er"));
    line = replaceFirst(line, QStringLiteral("seine / ihre"),
        female ? QStringLiteral("ihre") : QStringLiteral("seine"));
    return replaceFirst(line, QStringLiteral("guten Schüler / gute Schülerin"),
        female ? QStringLiteral("gute Schülerin") : QStringLiteral("guten Schüler"));
}
} // namespace

void KompBogen::size(PageSurface& g, double points)
{
    g.TextSize = points * Drucken::factor;
}

int KompBogen::xL(int c, int skalaAnz)
{
    if (skalaAnz <= 0)
        return 388;
    // The levels share 150 units from 388 to 538. With five levels column 1 runs from 388 to 418,
    // and xR(c) equals xL(c + 1), so neighbouring columns meet without a gap.
    const double colw = 150.0 / skalaAnz;
    return int(370 + (c - 1) * colw + 18);
}

int KompBogen::xR(int c, int skalaAnz)
{
    if (skalaAnz <= 0)
        return 538;
    const double colw = 150.0 / skalaAnz;
    return int(370 + c * colw + 18);
}

// KompTitel leaves the surface at FontSize and not bold, so a caller that needs another size or
// bold text has to set it again after the page turn.
void KompBogen::neueSeite(PageSurface& g)
{
    Drucken::neueSeite(g);
    KompTitel(g);
}

void KompBogen::Schuelerkomp(PageSurface& g)
{
    // The printed forms of address hold for this sheet only.
    struct Restore {
        // target refers to the member and kept is a copy taken before the loop below changes it.
        // The destructor puts the copy back on every way out, including the early return for a
        // sheet without remarks; otherwise each further drawing would append another " ...".
        std::array<QString, 6>& target;
        std::array<QString, 6> kept;
        ~Restore() { target = kept; }
    } restore { raster.KompetenzAnrede, raster.KompetenzAnrede };
    for (int k = 1; k <= 4; ++k) {
        QString& a = raster.KompetenzAnrede[std::size_t(k)];
        a = a.isEmpty() ? QStringLiteral("Die Schülerin/Der Schüler ...")
                        : a + QStringLiteral(" ...");
    }
    Drucken::Texteigenschaft(g);
    size(g, FontSize);
    g.Bold = false;
    KompTitel(g);

    const int h = Zeilenhoehe;
    // y1 is the height of the rule under the header. KompTitel computes the same 63 or 73, as do
    // the page turns further down; all of them have to change together.
    int y1 = ausgabe.isEmpty() ? RaOb() + 63 : RaOb() + 73;
    int y0 = y1 + 10;
    int n = 0;
    for (int k = 1; k <= 4; ++k)
        KompKategorie(g, k, h, y0, n, y1);

    if (zusatztext.isEmpty())
        return;
    size(g, FontSize);
    g.Bold = false;
    if (!ausgabe.isEmpty()) {
        ++n;
        Drucken::drawstring1(g,
            QStringLiteral("Anmerkungen zu den Kompetenzen auf der nächsten Seite."), RaLi() + 30,
            y0 + n * h);
    }
    // The heading "Anmerkungen:" moves to a further page when its line would stand below 750.
    // There n = 2 puts it two lines below the new y0.
    if (y0 + n * h > tief(750)) {
        neueSeite(g);
        y0 = RaOb() + 77;
        n = 2;
    } else {
        ++n;
    }
    Drucken::drawstring1(g, QStringLiteral("Anmerkungen:"), RaLi() + 30, y0 + n * h);
    // From here y0 is the baseline of the first remark line, one line below the heading.
    y0 += (n + 1) * h;

    // The remarks; what does not fit goes on under the header of a further page.
    Drucken::WraptextWeiter(g, zusatztext, RaLi() + 47, y0, 490, tief(Unterkante) + 3, [&](int) {
        neueSeite(g);
        return RaOb() + 110;
    });
}

// The appendix form, chosen by a filled ausgabe, has one more line on top with school and "Anlage
// zum Zeugnis". hh moves the following lines down by 10 units to make room for it.
void KompBogen::KompTitel(PageSurface& g)
{
    const int hh = ausgabe.isEmpty() ? 10 : 20;
    size(g, FontSize + 2);
    if (!ausgabe.isEmpty()) {
        g.Bold = false;
        Drucken::drawstring1(g, schule, RaLi() + 30, RaOb() + 20);
        Drucken::RightPrinting1(g, RaLi() + 540, RaOb() + 20, QStringLiteral("Anlage zum Zeugnis"));
    }
    g.Bold = true;
    QString heading = titel;
    if (heading.isEmpty()) {
        // The lowered initial lets the name follow "für": "Überfachliche Kompetenzen" becomes
        // "überfachliche Kompetenzen". The change is kept in raster, and doing it again on a
        // further page leaves the same text.
        const QString t = raster.Kompetenzname.trimmed();
        if (tk::SameText(t.left(4), QStringLiteral("Über")))
            raster.Kompetenzname = QStringLiteral("ü") + t.mid(1);
        heading = QStringLiteral("Einschätzungsbogen für ") + raster.Kompetenzname;
    }
    Drucken::drawstring1(g, heading, RaLi() + 30, RaOb() + 20 + hh);
    g.Bold = false;
    size(g, FontSize);
    const QString datum = ausgabe.isEmpty()
        ? QStringLiteral("Stand: ") + Clock::dateText(Clock::today())
        : QStringLiteral("Datum: ") + ausgabe;
    Drucken::RightPrinting1(g, RaLi() + 540, RaOb() + 20 + hh, datum);
    size(g, FontSize + 2);
    g.Bold = true;
    Drucken::drawstring1(g, QStringLiteral("für ") + name, RaLi() + 30, RaOb() + 40 + hh);
    g.Bold = false;
    size(g, FontSize);
    Drucken::RightPrinting1(g, RaLi() + 540, RaOb() + 40 + hh, QStringLiteral("Klasse: ") + klass);
    g.PenWidth = 0;
    const int rule = ausgabe.isEmpty() ? RaOb() + 63 : RaOb() + 73;
    Drucken::drawline1(g, RaLi() + 30, rule, RaLi() + 540, rule);
}

void KompBogen::Logo(PageSurface& g, int baseY, int x, const QString& fileName, double width)
{
    // The picture name comes from the grid's text, so it is checked before it is joined to the
    // folder.
    if (!FileIO::isSafeFileName(fileName) || bildOrdner.isEmpty())
        return;
    const QString path = QDir(bildOrdner).filePath(fileName);
    if (!QFileInfo(path).isFile())
        return;
    QImage img;
    if (!img.load(path) || img.isNull() || img.width() <= 0)
        return; // not a picture: nothing drawn
    // The scale makes the picture as wide as asked: 300 pixels in a column of 30 units give 0.1.
    // The height follows in proportion and is not limited.
    const double s = width / img.width();
    Drucken::drawpicture1(g, img, s * Drucken::factor, x, baseY - 17);
}

void KompBogen::levelHeadings(PageSurface& g, int y0, bool atStart)
{
    Q_UNUSED(atStart);
    const int anz = raster.SkalaAnz;
    if (anz <= 0)
        return;
    const double colw = 150.0 / anz;
    size(g, 7);
    for (int c = 1; c <= anz; ++c) {
        const QString s = raster.KompetenzSkala[std::size_t(c)];
        const int l = RaLi() + xL(c, anz), r = RaLi() + xR(c, anz);
        // A level heading with a dot in it is taken as the file name of a picture, so a text
        // heading must not contain one.
        if (s.contains(u'.')) {
            const int e = c == 1 ? -3 : (c == anz ? 2 : 0);
            const int x = int(RaLi() + 371 + (c - 1) * colw + 18 + e);
            // Logo subtracts 17 from the baseline it gets, so the picture is placed at y0 itself.
            Logo(g, y0 + 17, x, s, colw);
        } else {
            headingInColumn(g, s, l, r, y0);
        }
    }
}

void KompBogen::headingInColumn(PageSurface& g, const QString& s, int l, int r, int y0)
{
    // One line, or two split at the first blank; at a smaller size from 7 points down until
    // each line fits between the column lines, a word too long even then broken over the two
    // lines, and a line still too long squeezed into the column.
    QStringList lines;
    const int p = s.indexOf(u' ');
    if (p >= 0)
        lines << s.left(p) << s.mid(p + 1);
    else
        lines << s;
    // One unit stays free on either side of the text; with five levels that leaves 30 - 2 = 28
    // units.
    const double room = std::max(1, r - l - 2);
    const auto widest = [&] {
        double w = 0;
        for (const QString& t : lines)
            w = std::max(w, g.StringWidth(t) / Drucken::factor);
        return w;
    };
    constexpr double smallest = 4.5;
    double points = 7;
    // The size falls in half points from 7 to 4.5 at the lowest. widest measures at the size set
    // on g, so size must be called in each round.
    while (widest() > room && points > smallest) {
        points -= 0.5;
        size(g, points);
    }
    // Only a heading of a single word is broken here. Seven letters give four with a hyphen and
    // then three; a heading already split at a blank keeps its two lines.
    if (lines.size() == 1 && widest() > room && s.size() > 1) {
        const qsizetype half = (s.size() + 1) / 2;
        lines = QStringList { s.left(half) + u'-', s.mid(half) };
    }
    const auto draw = [&](const QString& t, int y) {
        if (g.StringWidth(t) / Drucken::factor > room)
            Drucken::drawstring2(g, t, l + 1, y, int(room), true);
        else
            Drucken::CntrPrinting1(g, l, r, y, t);
    };
    if (lines.size() == 2)
        draw(lines[0], y0 + 10);
    // The last line stands at y0 + 17 in both cases, so headings of one and of two lines end at
    // the same height just above the rule.
    draw(lines.last(), y0 + 17);
    size(g, 7);
}

// Draws vertical lines only; the horizontal rules come from the callers. y0 and n must be those of
// the line after the last one printed, since the bottom is reckoned back from them.
void KompBogen::closeFrame(PageSurface& g, int y0, int n, int h, int y1, int sepStart)
{
    const int bottom = y0 + (n - 1) * h + 2;
    for (int x : { 30, 385, 540 })
        Drucken::drawline1(g, RaLi() + x, y1, RaLi() + x, bottom);
    // The last level gets no separator, because the frame line at 540 already closes it. The
    // others begin at sepStart to leave the text above the level headings uncrossed.
    for (int c = 1; c < raster.SkalaAnz; ++c)
        Drucken::drawline1(
            g, RaLi() + xR(c, raster.SkalaAnz), sepStart, RaLi() + xR(c, raster.SkalaAnz), bottom);
}

int KompBogen::levelOf(int k, int i) const
{
    // Each character of the string is one item's level: "302" means level 3 for item 1, none for
    // item 2 and level 2 for item 3.
    const int v = tk::IVal(stufen[std::size_t(k)].mid(i - 1, 1));
    return v > 0 && v <= raster.SkalaAnz ? v : 0; // a level beyond the grid is not assessed
}

void KompBogen::cross(PageSurface& g, int level, int y)
{
    const int anz = raster.SkalaAnz;
    Drucken::CntrPrinting1(
        g, RaLi() + xL(level, anz), RaLi() + xR(level, anz), y, QStringLiteral("X"));
}

void KompBogen::categoryStart(PageSurface& g, Stand& s)
{
    // The limit of 650 is stricter than those for items, so that a category's head does not end up
    // at the foot of a page without items below it.
    if (s.y0 + s.n * s.h > tief(650)) {
        closeFrame(g, s.y0, s.n, s.h, s.y1, s.y1 + 22);
        neueSeite(g);
        if (!ausgabe.isEmpty()) {
            s.y1 = RaOb() + 73;
            s.y0 = RaOb() + 81;
        } else {
            s.y1 = RaOb() + 63;
            s.y0 = RaOb() + 71;
        }
        s.h = FontSize + 2;
    } else {
        // The new frame starts at the foot of the one before. For the first category n is 0, y0 is
        // the header rule + 10 and h is 11, so y1 falls exactly on the header rule.
        s.y1 = s.y0 + (s.n - 1) * s.h + 1;
        s.y0 = s.y0 + s.n * s.h;
    }
}

void KompBogen::categoryHead(PageSurface& g, int k, Stand& s)
{
    const QString& titelK = raster.KompetenzTitel[std::size_t(k)];
    // A category without a title gives back 30 units of height and gets no heading. The first one
    // is the exception: its level headings are needed even without a title.
    if (titelK.isEmpty() && k != 1) {
        s.y0 -= 30;
        return;
    }
    if (k == 1) {
        size(g, 7);
        g.Bold = false;
        Drucken::CntrPrinting1(g, RaLi() + 400, RaLi() + 520, s.y0 + 2, raster.Kompueberschrift);
    }
    s.y0 += 4;
    size(g, FontSize + 2);
    if (!titelK.isEmpty()) {
        g.Bold = true;
        if (raster.Nummer)
            Drucken::drawstring1(g, QString::number(k) + u'.', RaLi() + 33, s.y0 + 2);
        Drucken::drawstring1(g, titelK, RaLi() + (raster.Nummer ? 58 : 35), s.y0 + 2);
        g.Bold = false;
        size(g, FontSize);
        Drucken::drawstring1(
            g, raster.KompetenzAnrede[std::size_t(k)], RaLi() + 50, s.y0 + 17);
    }
    levelHeadings(g, s.y0, true);
    Drucken::drawline1(g, RaLi() + 30, s.y0 + 19, RaLi() + 540, s.y0 + 19);
}

void KompBogen::summaryRow(PageSurface& g, int k, Stand& s)
{
    // Only a grid of the kind "Fueb" has a summary row. The others move y0 up by one line, so that
    // the items, which start at n = 4, close the gap.
    if (!tk::SameText(raster.KompArt, QStringLiteral("Fueb"))) {
        s.y0 -= s.h;
        return;
    }
    g.Bold = false;
    size(g, FontSize);
    Drucken::RightPrinting1(
        g, RaLi() + 381, s.y0 + 31, QStringLiteral("Zusammenfassende Einschätzung:"));
    if (!raster.KompetenzTitel[std::size_t(k)].isEmpty()) {
        const int v = levelOf(k, 9);
        if (v > 0)
            cross(g, v, s.y0 + 33);
        Drucken::drawline1(g, RaLi() + 30, s.y0 + 35, RaLi() + 540, s.y0 + 35);
    }
}

void KompBogen::itemsGoOn(PageSurface& g, int k, Stand& s)
{
    // The frame has to be closed before the page turn, while y0, n and y1 still describe the old
    // page.
    closeFrame(g, s.y0, s.n, s.h, s.y1, s.y1 + 28 - s.h);
    neueSeite(g);
    s.y1 = ausgabe.isEmpty() ? RaOb() + 63 : RaOb() + 73;
    s.y0 = s.y1 + 12;
    // With y0 12 units below the header rule, n = 3 puts the next item at y0 + 33, below the rule
    // drawn at y0 + 21.
    s.n = 3;
    size(g, 7);
    g.Bold = false;
    Drucken::CntrPrinting1(g, RaLi() + 400, RaLi() + 520, s.y0 - 3, raster.Kompueberschrift);
    levelHeadings(g, s.y0, false);
    size(g, FontSize);
    g.Bold = fett;
    Drucken::drawstring1(g, raster.KompetenzAnrede[std::size_t(k)], RaLi() + 50, s.y0 + 17);
    g.Bold = false;
    Drucken::drawline1(g, RaLi() + 30, s.y0 + 21, RaLi() + 540, s.y0 + 21);
    size(g, FontSize);
}

void KompBogen::itemText(PageSurface& g, const QString& text, Stand& s)
{
    Drucken::WraptextWeiter(
        g, text, RaLi() + 62, s.y0, 312 - RaLi(), tief(Unterkante), [&](int next) {
            // next is the baseline the text would have used next. The foot rule lies where
            // closeFrame with n = 0 ends the vertical lines, next - h + 2, so the corners of the
            // frame meet.
            const int bottom = next - s.h + 2;
            closeFrame(g, next, 0, s.h, s.y1, s.y1 + 28 - s.h);
            Drucken::drawline1(g, RaLi() + 30, bottom, RaLi() + 540, bottom);
            neueSeite(g);
            s.y1 = ausgabe.isEmpty() ? RaOb() + 63 : RaOb() + 73;
            return s.y1 + s.h + 4;
        });
}

void KompBogen::item(PageSurface& g, int k, int i, Stand& s)
{
    // The short form prints just the first line of an item and may start down to 800. The full
    // form can add up to four more lines and turns the page from 750 on.
    if ((!kurz && s.y0 + s.n * s.h > tief(750)) || (kurz && s.y0 + s.n * s.h > tief(800)))
        itemsGoOn(g, k, s);
    const QStringList lines = itemLines(raster.komp(k, i));
    const int d = kurz ? 3 : 0;
    if (raster.Nummer && !raster.KompetenzTitel[1].isEmpty()) {
        g.Bold = false;
        // The marker column takes the first three characters, enough for "1.1"; the text column
        // gets the line without its marker from afterMarker.
        Drucken::drawstring1(g, lines.value(0).left(3), RaLi() + 33, s.y0 + s.n * s.h + d);
    }
    g.Bold = fett;
    const int v = levelOf(k, i);
    if (v > 0)
        cross(g, v, s.y0 + s.n * s.h + 1 + d);
    // The marker and the cross are placed with the old y0 and n; only then does y0 move to the
    // item's own baseline. From here on positions count from y0 alone.
    s.y0 = s.y0 + s.n * s.h + d;
    if (!raster.KompetenzAnrede[std::size_t(k)].trimmed().isEmpty())
        Drucken::drawstring1(g, QStringLiteral("..."), RaLi() + 50, s.y0);
    s.n = 0;
    itemText(g, afterMarker(lines.value(0)), s);
    g.Bold = false;
    if (kurz) {
        s.y0 += 6;
    } else if (lines.size() <= 1) {
        s.n = 1;
        s.y0 += 6;
    } else {
        // An address ending in "in", such as "Die Schülerin", selects the female forms.
        const bool female
            = anrede.right(2).compare(QStringLiteral("in"), Qt::CaseInsensitive) == 0;
        for (int j = 1; j < lines.size(); ++j) {
            s.y0 = s.y0 + s.n * s.h + 3;
            itemText(g, forAddress(lines[j], female), s);
            s.n = 0;
        }
        s.y0 += 6;
    }
    // The same formula as the bottom in closeFrame. In the short form n is 0, so the rule stands
    // at y0 - 9 and the next item at y0 + 3, 12 units below it.
    const int rule = s.y0 + (s.n - 1) * s.h + 2;
    Drucken::drawline1(g, RaLi() + 30, rule, RaLi() + 540, rule);
}

void KompBogen::KompKategorie(PageSurface& g, int k, int h, int& y0, int& n, int& y1)
{
    const QString& titelK = raster.KompetenzTitel[std::size_t(k)];
    const QString& anredeK = raster.KompetenzAnrede[std::size_t(k)];
    // The first item decides: without a text there the whole category is left out, even if later
    // items have one. During Schuelerkomp the address is filled for each category, so it does not
    // cause a skip.
    if ((titelK.isEmpty() && anredeK.isEmpty()) || raster.komp(k, 1).trimmed().isEmpty())
        return;
    // Stand refers to the caller's y0, n and y1, so each step below moves the sheet's own
    // position; h is a copy for this category.
    Stand s { h, y0, n, y1 };
    categoryStart(g, s);
    categoryHead(g, k, s);
    summaryRow(g, k, s);
    s.n = 4;
    size(g, FontSize);
    for (int i = 1; i <= 8; ++i)
        if (!raster.komp(k, i).trimmed().isEmpty())
            item(g, k, i, s);
    closeFrame(g, s.y0, s.n, s.h, s.y1, s.y1 + 20);
}
