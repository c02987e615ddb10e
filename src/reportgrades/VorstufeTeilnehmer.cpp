// What the two participant lists of the Vorstufe window print.
#include "reportgrades/VorstufeTeilnehmer.h"

#include "core/Kurs.h"

#include <algorithm>
#include <cmath>

namespace VorstufeTeilnehmer
{

QString schuljahr(const QDate& today)
{
    const int y = today.year();
    return today.month() >= 8 ? QString::number(y) + QStringLiteral(" / ") + QString::number(y + 1)
                              : QString::number(y - 1) + QStringLiteral(" / ") + QString::number(y);
}

QString name(const QString& nameCell, const QStringList& student)
{
    if (student.value(7).contains(u'A', Qt::CaseInsensitive))
        return nameCell + QStringLiteral(" (Ausl.)");
    return nameCell;
}

QString klasse(const QStringList& student) { return teileKlassenfeld(student.value(2)).klasse.trimmed(); }

QString gewichtungHalbjahr(int hj, const QString& gewicht, const QString& gewichtS, const QString& gewichtS2)
{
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
    QString t = gewichtS.isEmpty() ? QStringLiteral("( ") : QStringLiteral("( 1. Hj s ") + gewichtS;
    if (!gewichtS2.isEmpty())
        t += QStringLiteral(", 2.Hj s ") + gewichtS2;
    return t + QStringLiteral(";  s:m = ") + gewicht + u')';
}

std::vector<Spalte> spaltenHalbjahr(int hj)
{
    const bool zwei = hj == 2;
    const int o = zwei ? 11 : 0; // half-year 2 cells lie 11 further right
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
    auto add = [&](double von, double bis, int zelle, int groesse, QStringList kopf, QVector<double> y) {
        s.push_back({ von, bis, -1, 0, zelle, groesse, std::move(kopf), std::move(y) });
    };
    for (int half = 0; half < 2; ++half) {
        const double x = half == 0 ? 175 : 360;
        const int c = half == 0 ? 2 : 13;
        add(x, x + 15, c, -3, { "Vs" }, { 132 });
        add(x + 15, x + 30, c + 1, -3, { "ue" }, { 132 });
        add(x + 30, x + 45, c + 2, -3, { "Vsp" }, { 132 });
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
    if (h <= 0)
        h = 1;
    // Rows that fit above the foot: the date one row after the last rule, the note a row
    // lower, the extra text 20 below the note (with about one line of it).
    const double foot = top + 160 + h + (zusatz ? 20 + h : 0);
    int perPage = int(std::floor((pageHeight - foot) / h));
    perPage = std::max(perPage, 1);
    std::vector<Seite> pages;
    int first = 0;
    do {
        const int n = std::min(perPage, rowCount - first);
        pages.push_back({ first, std::max(n, 0) });
        first += n;
    } while (first < rowCount);
    return pages;
}

} // namespace VorstufeTeilnehmer
