// Grade notation and grade values: grade texts, value texts and the levelled 25-point scale.
#include "core/Grades.h"

#include "platform/TextFuncs.h"

#include <algorithm>
#include <climits>

namespace ZensurenDat {

namespace {
bool isMark(const QString& t)
{
    return t.startsWith(u'*') || tk::SameText(t, QStringLiteral("nb"))
        || tk::SameText(t, QStringLiteral("kB"));
}

// Each grade spans three points: 16 - 3 * digit, plus 0 for minus, 1 for plain and 2 for plus. "2"
// is 10 + 1 = 11. The level is coded into the number: "G2" is 111 and "E2" is -11.
QString toValue(QString t, const CourseMode& mode)
{
    if (t.isEmpty())
        return {};
    if (isMark(t))
        return t;
    int level = 0; // 1 = G, -1 = E
    if (mode.levelled()) {
        if (t.startsWith(u'G', Qt::CaseInsensitive))
            level = 1;
        else if (t.startsWith(u'E', Qt::CaseInsensitive))
            level = -1;
        if (level != 0)
            t.remove(0, 1);
    }
    // The added blank stands for "no tendency"; without it the digit itself would be the last
    // character and the plain grade would lose its point.
    if (t.size() == 1)
        t += u' ';
    const int d = tk::IVal(t.left(1));
    int k = 0;
    // A 6 is worth 0 with any tendency.
    if (d != 6 && !t.isEmpty()) {
        const QChar last = t.back();
        if (last == u' ')
            k = 1;
        else if (last == u'+')
            k = 2;
    }
    const int v = std::max(16 - 3 * d, 0) + k;
    return QString::number(level == 1 ? v + 100 : level == -1 ? -v : v);
}

// The way back from toValue(). A plain grade comes out with a blank behind the digit, "2 ", where
// a tendency would stand.
QString toText(const QString& t, const CourseMode& mode)
{
    if (isMark(t))
        return t;
    // The formula below would turn 0 into "6+", so the lowest grade is caught first, as is "100"
    // after it.
    if (t == QLatin1String("0"))
        return QStringLiteral("6");
    if (t == QLatin1String("100") && mode.stadtteilschule())
        return QStringLiteral("G6");
    if (t.isEmpty())
        return {};
    double n = tk::Val(t);
    QString prefix;
    if (n > 99) {
        prefix = QStringLiteral("G");
        n -= 100;
    } else if (n < 0) {
        prefix = QStringLiteral("E");
        n = -n;
    }
    // Values beyond the lowest grade give no grade text (not "-1-", "G-2-" ...).
    if (!(16 - n > -1.0))
        return {};
    // The remainder gives the tendency: 12 leaves 4, remainder 1, "2+"; 11 leaves 5, remainder 2,
    // "2 "; 10 leaves 6, remainder 0, "2-".
    const long long m = static_cast<long long>(16 - n);
    const long long r = m % 3;
    if (r < 0)
        return {};
    if (r == 0)
        return prefix + QString::number(m / 3) + u'-';
    if (r == 1)
        return prefix + QString::number((m + 2) / 3) + u'+';
    return prefix + QString::number((m + 1) / 3) + u' ';
}
} // namespace

QString ZahlNote(const QString& text, bool toValueDirection, const CourseMode& mode)
{
    if (!mode.grades())
        return text;
    const QString t = text.trimmed();
    return toValueDirection ? toValue(t, mode) : toText(t, mode);
}

// Undoes the level coding: "E2" is -11 and counts 20, "G2" is 111 and counts 11, "2" counts 11
// without a level.
Wert WertSEKI(const QString& grade, const CourseMode& mode)
{
    if (tk::SameText(grade, QStringLiteral("kB")))
        return {0, false};
    const int v = tk::IVal(ZahlNote(grade, true, mode));
    if (v < 0)
        return {PunkteNach25(v), true};
    if (v >= 100)
        return {v - 100, true};
    return {v, false};
}

// E values lie 9 above their points, so -15 ("E1+") is 24, and G values lose their 100.
int PunkteNach25(int value)
{
    // Points read from any text may be as low as the integer range goes.
    if (value < 0)
        return int(std::min<long long>(9 - static_cast<long long>(value), INT_MAX));
    if (value >= 100)
        return value - 100;
    return value;
}

// Levelled values from 13 up become E codes, lower ones G codes: 20 gives "-11" and 11 gives
// "111". The scales overlap from 13 to 15, so "G1+" (115, value 15) comes back as "-6", an "E4+".
QString codNoteAus25(int value25, bool levelled)
{
    if (levelled && value25 > 12)
        return QStringLiteral("-") + QString::number(value25 - 9);
    if (levelled)
        return QString::number(value25 + 100);
    return QString::number(value25);
}

int WertSEKII(const QString& text, const CourseMode& mode)
{
    if (mode.VoJa)
        return tk::IVal(ZahlNote(text, true, mode));
    return tk::IVal(text);
}

// The cell is not trimmed here; NoteOhneNiveau() trims before it asks.
bool IstNote(const QString& cell)
{
    return !cell.isEmpty() && !cell.startsWith(u'*') && !tk::SameText(cell, QStringLiteral("nb"))
        && !tk::SameText(cell, QStringLiteral("kB"));
}

// "2+" is true and "G2" false. "nb" is true as well, which is why NoteOhneNiveau() also asks
// IstNote().
bool OhneNiveau(const QString& cell)
{
    const QString t = cell.trimmed();
    return !t.isEmpty() && !t.startsWith(u'*') && !tk::SameText(t, QStringLiteral("kB"))
        && !t.startsWith(u'E', Qt::CaseInsensitive) && !t.startsWith(u'G', Qt::CaseInsensitive);
}

bool NoteOhneNiveau(const QString& cell)
{
    return IstNote(cell.trimmed()) && OhneNiveau(cell);
}

} // namespace ZensurenDat
