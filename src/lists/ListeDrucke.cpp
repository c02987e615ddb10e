// The student list and the course labels.
#include "lists/ListeDrucke.h"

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

constexpr double kMm = 2.857; // page units per millimetre
constexpr int kFoot = 10;     // units kept free at the foot of a page

QString zelle(const Kurs& k, int row, int col)
{
    if (row < 0 || row >= k.SchDat.size())
        return {};
    return k.SchDat[row].value(col);
}

} // namespace

NamensSpalten namensSpalten(int fontSize)
{
    const double p = std::pow(1.055, fontSize - 7);
    NamensSpalten s;
    s.abstand = int(10 * p);
    s.name = int(120 * p);
    s.klasse = int(27 * p);
    return s;
}

int freieBreite(const NamensSpalten& s, int raLi)
{
    return int(tk::RoundHalfAway((530.0 - s.abstand - s.name - raLi) / kMm));
}

int zeilenProSeite(int pageHeight, int raOb, int pitch)
{
    if (pitch <= 0)
        return 1;
    // at least one row on every page, whatever the margins and the line spacing; the column
    // rules, which run a row below the last one (raOb + 76 + pitch x (rows + 1) under a
    // heading), end above the page's foot
    const int ruled = (pageHeight - kFoot - raOb - 76 - pitch) / pitch;
    return std::max(1, std::min((pageHeight - raOb - 110) / pitch, ruled));
}

int rechterRand(int pageWidth)
{
    return std::max(0, pageWidth - 15);
}

QVector<int> spaltenKanten(const Schuelerliste& s, int raLi, int pageWidth)
{
    const double right = rechterRand(pageWidth);
    auto onPage = [right](double x) { return tk::ToInt(std::clamp(x, 0.0, right)); };
    QVector<int> edges;
    edges << onPage(double(raLi) + 20 + s.spalten.abstand + s.spalten.name);
    if (s.extra != Extra::Keine)
        edges << onPage(double(edges.last()) + s.spalten.klasse);
    // a width below zero is a column of no width, never a rule left of the one before
    for (int j = 0; j < s.anzahl && j < 8; ++j)
        edges << onPage(edges.last() + std::max(0.0, tk::Val(s.breiten.value(j))) * kMm);
    return edges;
}

KlasseTutor klasseTutorListe(const QString& field)
{
    const int p = field.indexOf(u'(');
    if (p < 0)
        return { field.trimmed(), field };
    const int close = field.indexOf(u')', p + 1);
    return { field.left(p).trimmed(),
        close < 0 ? field.mid(p + 1) : field.mid(p + 1, close - p - 1) };
}

namespace
{

// The title block of one page; returns its bottom.
int listeTitel(PageSurface& g, const Schuelerliste& s, const QVector<int>& edges, int W)
{
    const int L = RaLi;
    const int rechts = std::min(W - 15 + L, rechterRand(W));
    int b = RaOb + 30;
    RightPrinting1(g, std::min(L + 550, rechts), b, QStringLiteral("Stand: ") + s.stand);
    if (!s.ueberschrift.trimmed().isEmpty()) {
        g.Bold = true;
        g.TextSize = float((FontSize + 2) * factor);
        drawstring1(g, s.ueberschrift, L + 20, b + 24);
        g.TextSize = float(FontSize * factor);
        g.Bold = false;
        b += 10;
    } else {
        drawstring1(g, QStringLiteral("Schülerliste"), L + 20, b + 20);
    }
    drawstring1(g, QStringLiteral("Name"), L + 30, b + 36);
    int first = 0; // edge index where the user columns start
    if (s.extra != Extra::Keine) {
        CntrPrinting1(g, edges[0], edges[1], b + 36,
            s.extra == Extra::Klasse ? QStringLiteral("Klasse") : QStringLiteral("Tutor"));
        first = 1;
    }
    // only the columns in use have edges; a heading beyond them is not printed
    for (int j = 0; j < s.anzahl && first + j + 1 < edges.size(); ++j)
        CntrPrinting1(g, edges[first + j], edges[first + j + 1], b + 36, s.titel.value(j));
    drawline1(g, std::max(0, L + 15), b + 38, rechts, b + 38);
    return b;
}

} // namespace

void Liste1(PageSurface& g, const Kurs& k, const Schuelerliste& s, int W, int P)
{
    Texteigenschaft(g);
    const int L = RaLi;
    const int T = RaOb;
    const int H = ZA > 0 ? ZA : FontSize + 2;
    const int R = zeilenProSeite(P, T, H);
    const QVector<int> edges = spaltenKanten(s, L, W);
    const int rechts = std::min(W - 15 + L, rechterRand(W)); // the rules end at the margin

    const int b = listeTitel(g, s, edges, W);
    const int h = b > T + 30 ? 10 : 0;
    auto y = [&](int r) { return T + 66 + h + (r + 1) * H; };
    auto closePage = [&](int m) {
        for (int e : edges)
            drawline1(g, e, T + 55 + h, e, T + 66 + h + (m + 1) * H);
        return T + 66 + h + (m + 1) * H;
    };

    // The end text stands 20 units under the rules: a last page too full for it hands its
    // last row on to a page of its own.
    const int n = int(s.zeilen.size());
    const int lastRows = n - R * ((n - 1) / std::max(1, R));
    const int endFits = (P - kFoot - 20 - T - 66 - h) / H - 1;
    const bool lastAlone = !Zusatztext.isEmpty() && n > 1 && lastRows > std::max(1, endFits);

    int count = 0; // students drawn
    int r = 0; // row on the page
    for (const Zeile& z : s.zeilen) {
        const KlasseTutor kt = klasseTutorListe(zelle(k, z.schueler, 2));
        if (count >= 1 && (count % R == 0 || (lastAlone && count == n - 1))) {
            closePage(r);
            neueSeite(g);
            listeTitel(g, s, edges, W);
            r = 0;
        }
        if (s.extra == Extra::Klasse)
            CntrPrinting1(g, edges[0], edges[1], y(r), kt.klasse);
        else if (s.extra == Extra::Tutor)
            CntrPrinting1(g, edges[0], edges[1], y(r), kt.tutor);
        ++count;
        RightPrinting1(g, L + 28, y(r), QString::number(count) + QStringLiteral(". "));
        SpacePrinting1(g, L + 30, y(r), s.spalten.name + L - 5, z.name);
        if (DruckLinie)
            drawline1(g, std::max(0, L + 15), y(r) + 2, rechts, y(r) + 2);
        ++r;
    }
    const int bottom = closePage(r);
    if (!Zusatztext.isEmpty())
        druckeZusatz(g, Zusatztext, bottom);
}

// ---- course labels ---------------------------------------------------------------------------

QString aufkleberSchuljahr(const QDate& today, int sem)
{
    const int year = today.year();
    const int first = ((sem == 1 || sem == 3) && today.month() > 7) ? year : year - 1;
    return QStringLiteral("%1/%2").arg(first).arg((first + 1) % 100, 2, 10, QLatin1Char('0'));
}

void Aufkleber(PageSurface& g, const Kurs& k, const QDate& today)
{
    const QString stufe = k.stufenName();
    const QString stage = stufe + QStringLiteral(", ") + QString::number(k.sem)
        + (stufe.left(3) == QLatin1String("Stu") ? QStringLiteral(". Sem.")
                                                   : QStringLiteral(". Hj"));
    const QString year = aufkleberSchuljahr(today, k.sem);
    const QString teacher = k.LehrerNam.isEmpty() ? k.Lehrerkurz : k.LehrerNam;

    Texteigenschaft(g);
    int y = RaOb + 40;
    for (int row = 0; row < 2; ++row) {
        const int cs[2] = { RaLi, RaLi + 250 };
        for (int c : cs)
            DrawRoundRect1(g, c + 30, y - 20, 220, 95, 8, 8);
        for (int c : cs)
            drawstring1(g, stage, c + 40, y);
        for (int c : cs)
            RightPrinting1(g, c + 240, y, year);
        g.TextSize = float(18 * factor);
        for (int c : cs)
            CntrPrinting1(g, c + 40, c + 240, y + 30, k.KursNam);
        for (int c : cs)
            CntrPrinting1(g, c + 40, c + 240, y + 60, teacher);
        g.TextSize = float(11 * factor);
        y += 110;
    }
}

} // namespace ListenDruck
