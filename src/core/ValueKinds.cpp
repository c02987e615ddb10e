// The checks of the kinds of value.
#include "core/ValueKinds.h"

#include "core/GradeInput.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace ValueKinds
{

namespace
{
// QChar::isDigit would also take digits of other scripts; these checks accept 0 to 9 alone.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number of ASCII digits from position i on.
qsizetype digitsFrom(QStringView t, qsizetype i)
{
    qsizetype n = 0;
    while (i + n < t.size() && isAsciiDigit(t[i + n]))
        ++n;
    return n;
}

// An optional sign and the digits with at most one decimal separator ("." or ","), a digit
// before or after it; integral: digits alone.
bool numberForm(QStringView t, bool integral)
{
    // For "7,5": one digit before, the comma at index 1, one digit after, and 1 + 1 + 1 is the
    // length. ",5" and "5." have the form too; a lone "," or sign does not.
    qsizetype i = t.startsWith(u'+') || t.startsWith(u'-') ? 1 : 0;
    const qsizetype before = digitsFrom(t, i);
    i += before;
    if (i == t.size())
        return before > 0;
    if (integral || (t[i] != u'.' && t[i] != u','))
        return false;
    const qsizetype after = digitsFrom(t, i + 1);
    return i + 1 + after == t.size() && before + after > 0;
}
} // namespace

std::optional<double> zahl(const QString& text)
{
    QString t = text.trimmed();
    if (!numberForm(t, false))
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // A long enough run of digits has the right form but overflows double.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> ganzeZahl(const QString& text)
{
    const QString t = text.trimmed();
    if (!numberForm(t, true))
        return std::nullopt;
    bool ok = false;
    const long long v = t.toLongLong(&ok);
    // Held to the int range although the type is wider, so callers can cast the result without
    // loss.
    if (!ok || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return std::nullopt;
    return v;
}

namespace
{
// Both bounds are included; an empty text already fails in ganzeZahl(), so it does not turn into
// 0.
std::optional<int> ganzIn(const QString& text, int lo, int hi)
{
    const auto v = ganzeZahl(text);
    if (!v || *v < lo || *v > hi)
        return std::nullopt;
    return int(*v);
}
} // namespace

std::optional<int> punkte(const QString& text) { return ganzIn(text, 0, 15); }
std::optional<int> prozent(const QString& text) { return ganzIn(text, 0, 100); }
std::optional<int> semester(const QString& text) { return ganzIn(text, 1, 4); }
std::optional<int> stunden(const QString& text) { return ganzIn(text, 0, 99); }
std::optional<int> fehlzeiten(const QString& text) { return ganzIn(text, 0, 9999); }

std::optional<double> aufgabenpunkte(const QString& text, double maximum)
{
    const auto v = zahl(text);
    if (!v || *v < 0 || *v > maximum)
        return std::nullopt;
    return v;
}

std::optional<double> hoechstpunkte(const QString& maximum)
{
    const std::optional<double> v = zahl(maximum.trimmed());
    // A maximum of 0 is a value here, not a missing one.
    if (!v || *v < 0 || *v > 999)
        return std::nullopt;
    return v;
}

std::optional<int> ganzeAufgabenpunkte(const QString& text, double maximum)
{
    const auto v = ganzeZahl(text);
    // Compared as double so that a fractional maximum works: 7.5 allows 7 but not 8.
    if (!v || *v < 0 || double(*v) > maximum)
        return std::nullopt;
    return int(*v);
}

QString gradeKey(QString t)
{
    // " g 2. " becomes "G2"; tabs and other white space stay.
    t.remove(u' ');
    t.remove(u'.');
    return t.toUpper();
}

std::optional<QString> note(const QString& text, const CourseMode& mode)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > MaxGradeLength)
        return std::nullopt;
    const QString g = ZensurenDat::korrekteZensurSEKI1(t, false, mode);
    if (g.isEmpty())
        return std::nullopt;
    // The tidying may rename a level (E5 is G2, E6 is G3) but never drops or repairs a part of
    // the text: "-3", "1e300" or "22" are no grades.
    QString typed = gradeKey(t);
    // With levels, "e5+" is compared as "G2+": the first two characters are swapped and a tendency
    // stays behind them.
    if (mode.levelled()) {
        if (typed.startsWith(QLatin1String("E5")))
            typed.replace(0, 2, QStringLiteral("G2"));
        else if (typed.startsWith(QLatin1String("E6")))
            typed.replace(0, 2, QStringLiteral("G3"));
    }
    // Once both keys agree, the caller gets g, the tidied form, not the text as typed.
    if (typed != gradeKey(g))
        return std::nullopt;
    return g;
}

std::optional<QString> datum(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int y = m.captured(3).toInt();
    // The length of the text decides, not the number: "25" becomes 2025, while "0025" stays year
    // 25.
    if (m.captured(3).size() == 2)
        y += 2000;
    const QDate d(y, m.captured(2).toInt(), m.captured(1).toInt());
    // The pattern lets 31.2.2025 through; QDate finds that it is no real day.
    if (!d.isValid())
        return std::nullopt;
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace ValueKinds
