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
    return std::min(PrintSettings::RaLi, Drucken::pageWidth() - 15 - 540);
}

// A depth laid out for a sheet 842 units high, on the sheet in use (a lower sheet breaks its
// pages earlier).
int tief(int y)
{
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
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    s.replace(u'\n', u'\r');
    QStringList parts = s.split(u'\r');
    for (QString& p : parts)
        p = p.trimmed();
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
} // namespace

void KompBogen::size(PageSurface& g, double points)
{
    g.TextSize = points * Drucken::factor;
}

int KompBogen::xL(int c, int skalaAnz)
{
    if (skalaAnz <= 0)
        return 388;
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

void KompBogen::neueSeite(PageSurface& g)
{
    Drucken::neueSeite(g);
    KompTitel(g);
}

void KompBogen::Schuelerkomp(PageSurface& g)
{
    // The printed forms of address hold for this sheet only.
    struct Restore {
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
    if (y0 + n * h > tief(750)) {
        neueSeite(g);
        y0 = RaOb() + 77;
        n = 2;
    } else {
        ++n;
    }
    Drucken::drawstring1(g, QStringLiteral("Anmerkungen:"), RaLi() + 30, y0 + n * h);
    y0 += (n + 1) * h;

    // The remarks; what does not fit goes on under the header of a further page.
    Drucken::WraptextWeiter(g, zusatztext, RaLi() + 47, y0, 490, tief(Unterkante) + 3, [&](int) {
        neueSeite(g);
        return RaOb() + 110;
    });
}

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
    if (!FileIO::isSafeFileName(fileName) || bildOrdner.isEmpty())
        return;
    const QString path = QDir(bildOrdner).filePath(fileName);
    if (!QFileInfo(path).isFile())
        return;
    QImage img;
    if (!img.load(path) || img.isNull() || img.width() <= 0)
        return; // not a picture: nothing drawn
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
        if (s.contains(u'.')) {
            const int e = c == 1 ? -3 : (c == anz ? 2 : 0);
            const int x = int(RaLi() + 371 + (c - 1) * colw + 18 + e);
            Logo(g, y0 + 17, x, s, colw);
        } else if (s.contains(u' ')) {
            const int p = s.indexOf(u' ');
            Drucken::CntrPrinting1(g, l, r, y0 + 10, s.left(p));
            Drucken::CntrPrinting1(g, l, r, y0 + 17, s.mid(p + 1));
        } else {
            Drucken::CntrPrinting1(g, l, r, y0 + 17, s);
        }
    }
}

void KompBogen::closeFrame(PageSurface& g, int y0, int n, int h, int y1, int sepStart)
{
    const int bottom = y0 + (n - 1) * h + 2;
    for (int x : { 30, 385, 540 })
        Drucken::drawline1(g, RaLi() + x, y1, RaLi() + x, bottom);
    for (int c = 1; c < raster.SkalaAnz; ++c)
        Drucken::drawline1(
            g, RaLi() + xR(c, raster.SkalaAnz), sepStart, RaLi() + xR(c, raster.SkalaAnz), bottom);
}

void KompBogen::KompKategorie(PageSurface& g, int k, int h, int& y0, int& n, int& y1)
{
    const QString& titelK = raster.KompetenzTitel[std::size_t(k)];
    const QString& anredeK = raster.KompetenzAnrede[std::size_t(k)];
    if ((titelK.isEmpty() && anredeK.isEmpty()) || raster.komp(k, 1).trimmed().isEmpty())
        return;
    const int fs = FontSize;
    const int anz = raster.SkalaAnz;
    const QString& levels = stufen[std::size_t(k)];
    auto levelOf = [&](int i) {
        const int v = tk::IVal(levels.mid(i - 1, 1));
        return v > 0 && v <= anz ? v : 0; // a level beyond the grid is not assessed
    };
    auto cross = [&](int v, int y) {
        Drucken::CntrPrinting1(g, RaLi() + xL(v, anz), RaLi() + xR(v, anz), y, QStringLiteral("X"));
    };

    // Block start.
    if (y0 + n * h > tief(650)) {
        closeFrame(g, y0, n, h, y1, y1 + 22);
        neueSeite(g);
        if (!ausgabe.isEmpty()) {
            y1 = RaOb() + 73;
            y0 = RaOb() + 81;
        } else {
            y1 = RaOb() + 63;
            y0 = RaOb() + 71;
        }
        h = fs + 2;
    } else {
        y1 = y0 + (n - 1) * h + 1;
        y0 = y0 + n * h;
    }

    // Header.
    if (titelK.isEmpty() && k != 1) {
        y0 -= 30;
    } else {
        if (k == 1) {
            size(g, 7);
            g.Bold = false;
            Drucken::CntrPrinting1(g, RaLi() + 400, RaLi() + 520, y0 + 2, raster.Kompueberschrift);
        }
        y0 += 4;
        size(g, fs + 2);
        if (!titelK.isEmpty()) {
            g.Bold = true;
            if (raster.Nummer)
                Drucken::drawstring1(g, QString::number(k) + u'.', RaLi() + 33, y0 + 2);
            Drucken::drawstring1(g, titelK, RaLi() + (raster.Nummer ? 58 : 35), y0 + 2);
            g.Bold = false;
            size(g, fs);
            Drucken::drawstring1(g, anredeK, RaLi() + 50, y0 + 17);
        }
        levelHeadings(g, y0, true);
        Drucken::drawline1(g, RaLi() + 30, y0 + 19, RaLi() + 540, y0 + 19);
    }
    // Summary row of the cross-subject grid.
    if (tk::SameText(raster.KompArt, QStringLiteral("Fueb"))) {
        g.Bold = false;
        size(g, fs);
        Drucken::RightPrinting1(
            g, RaLi() + 381, y0 + 31, QStringLiteral("Zusammenfassende Einschätzung:"));
        if (!titelK.isEmpty()) {
            const int v = levelOf(9);
            if (v > 0)
                cross(v, y0 + 33);
            Drucken::drawline1(g, RaLi() + 30, y0 + 35, RaLi() + 540, y0 + 35);
        }
    } else {
        y0 -= h;
    }

    // An item's text, wrapped; an item too long for the page closes the frame at the foot
    // and goes on in a frame under the head of a further page.
    auto itemText = [&](const QString& text) {
        Drucken::WraptextWeiter(g, text, RaLi() + 62, y0, 312 - RaLi(), tief(Unterkante),
            [&](int next) {
                const int bottom = next - h + 2;
                closeFrame(g, next, 0, h, y1, y1 + 28 - h);
                Drucken::drawline1(g, RaLi() + 30, bottom, RaLi() + 540, bottom);
                neueSeite(g);
                y1 = ausgabe.isEmpty() ? RaOb() + 63 : RaOb() + 73;
                return y1 + h + 4;
            });
    };

    // Items.
    n = 4;
    size(g, fs);
    const bool female = anrede.right(2).compare(QStringLiteral("in"), Qt::CaseInsensitive) == 0;
    for (int i = 1; i <= 8; ++i) {
        const QString t = raster.komp(k, i);
        if (t.trimmed().isEmpty())
            continue;
        if ((!kurz && y0 + n * h > tief(750)) || (kurz && y0 + n * h > tief(800))) {
            closeFrame(g, y0, n, h, y1, y1 + 28 - h);
            neueSeite(g);
            y1 = ausgabe.isEmpty() ? RaOb() + 63 : RaOb() + 73;
            y0 = y1 + 12;
            n = 3;
            size(g, 7);
            g.Bold = false;
            Drucken::CntrPrinting1(g, RaLi() + 400, RaLi() + 520, y0 - 3, raster.Kompueberschrift);
            levelHeadings(g, y0, false);
            size(g, fs);
            g.Bold = fett;
            Drucken::drawstring1(g, anredeK, RaLi() + 50, y0 + 17);
            g.Bold = false;
            Drucken::drawline1(g, RaLi() + 30, y0 + 21, RaLi() + 540, y0 + 21);
            size(g, fs);
        }
        QStringList lines = itemLines(t);
        const int m = int(lines.size());
        const int d = kurz ? 3 : 0;
        if (raster.Nummer && !raster.KompetenzTitel[1].isEmpty()) {
            g.Bold = false;
            Drucken::drawstring1(g, lines.value(0).left(3), RaLi() + 33, y0 + n * h + d);
        }
        g.Bold = fett;
        const int v = levelOf(i);
        if (v > 0)
            cross(v, y0 + n * h + 1 + d);
        y0 = y0 + n * h + d;
        if (!anredeK.trimmed().isEmpty())
            Drucken::drawstring1(g, QStringLiteral("..."), RaLi() + 50, y0);
        n = 0;
        itemText(afterMarker(lines.value(0)));
        g.Bold = false;
        if (kurz) {
            y0 += 6;
        } else if (m <= 1) {
            n = 1;
            y0 += 6;
        } else {
            for (int j = 1; j < m; ++j) {
                QString line = lines[j];
                line = replaceFirst(line, QStringLiteral("er / sie"),
                    female ? QStringLiteral("sie") : QStringLiteral("er"));
                line = replaceFirst(line, QStringLiteral("seine / ihre"),
                    female ? QStringLiteral("ihre") : QStringLiteral("seine"));
                line = replaceFirst(line, QStringLiteral("guten Schüler / gute Schülerin"),
                    female ? QStringLiteral("gute Schülerin") : QStringLiteral("guten Schüler"));
                lines[j] = line;
                y0 = y0 + n * h + 3;
                itemText(line);
                n = 0;
            }
            y0 += 6;
        }
        Drucken::drawline1(
            g, RaLi() + 30, y0 + (n - 1) * h + 2, RaLi() + 540, y0 + (n - 1) * h + 2);
    }
    closeFrame(g, y0, n, h, y1, y1 + 20);
}
