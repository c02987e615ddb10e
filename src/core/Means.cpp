// Weighted means of grade texts and the checks of typed weightings.
#include "core/Means.h"

#include "core/Grades.h"

#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

#include <cmath>
#include <limits>

namespace ZensurenDat {

long long gerundet(long long zaehler, long long nenner)
{
    // Worked on magnitudes in unsigned arithmetic: no operand at the ends of the range overflows.
    const bool negative = (zaehler < 0) != (nenner < 0);
    const unsigned long long n = zaehler < 0 ? 0ULL - static_cast<unsigned long long>(zaehler)
                                             : static_cast<unsigned long long>(zaehler);
    const unsigned long long d = nenner < 0 ? 0ULL - static_cast<unsigned long long>(nenner)
                                            : static_cast<unsigned long long>(nenner);
    if (d == 0)
        return 0;
    unsigned long long q = n / d;
    if (n % d >= d - n % d)
        ++q;
    if (negative)
        return q > 9223372036854775808ULL ? std::numeric_limits<long long>::min()
                                          : static_cast<long long>(0ULL - q);
    return q > 9223372036854775807ULL ? std::numeric_limits<long long>::max() : static_cast<long long>(q);
}

namespace {
// Counts grades of one mean. The grades of a course with levels, or beside a levelled grade,
// are levelled: the result carries a level, and a grade without its level letter gives no
// result, whatever its place.
struct Counter {
    const CourseMode& mode;
    bool levelled = false;
    bool withoutLevel = false;

    int value(const QString& t)
    {
        if (!mode.grades())
            return tk::IVal(t);
        const Wert w = WertSEKI(t, mode);
        levelled = levelled || w.levelled || mode.levelled();
        withoutLevel = withoutLevel || OhneNiveau(t);
        return w.value;
    }

    QString resultText(long long x) const
    {
        if (mode.grades() && levelled && withoutLevel)
            return {};
        if (mode.grades())
            return ZahlNote(codNoteAus25(int(x), levelled), false, mode);
        return QString::number(x);
    }

    // The rounded mean as a grade text; a mean that is no finite number in the range of
    // values (from huge or opposite weights) has none.
    QString meanText(double x) const
    {
        if (!std::isfinite(x) || std::abs(x) >= 1e9)
            return {};
        return resultText(tk::RoundHalfAway(x));
    }
    // The mean of a sum of weighted values: rounded on the whole numbers while the sum is
    // exact in them, else as a floating-point quotient (far outside every grade anyway).
    QString meanText(double sum, double weights) const
    {
        if (std::abs(sum) >= 9e15 || std::abs(weights) >= 9e15)
            return meanText(sum / weights);
        const long long x = gerundet((long long)sum, (long long)weights);
        if (x <= -1000000000LL || x >= 1000000000LL)
            return {};
        return resultText(x);
    }
};
} // namespace

QString BerechneNotenSumme(const QString& grade1, const QString& grade2, int weight1, int weight2,
                           bool useWeights, const CourseMode& mode)
{
    Counter c {mode};
    const QString t1 = grade1.trimmed(), t2 = grade2.trimmed();
    int c1 = 0, c2 = 0;
    const bool n1 = IstNote(t1);
    if (n1)
        c1 = c.value(t1);
    const bool n2 = IstNote(t2);
    if (n2)
        c2 = c.value(t2);
    if (!n1 || !n2)
        return t1.isEmpty() ? t2 : t1;
    const double s = useWeights ? double(weight1) * c1 + double(weight2) * c2 : 52.0 * c1 + 48.0 * c2;
    return c.meanText(s, 100.0);
}

QString BerechneNotenSumme4(const QString& g1, const QString& g2, const QString& g3,
                            const QString& g4, int w1, int w2, int w3, int w4,
                            const CourseMode& mode)
{
    Counter c {mode};
    const QString t[4] = {g1.trimmed(), g2.trimmed(), g3.trimmed(), g4.trimmed()};
    const int w[4] = {w1, w2, w3, w4};
    // Weights 1, 1, 1, 1 mean equal weighting; otherwise every weight counts as given.
    const bool equal = w1 == 1 && w2 == 1 && w3 == 1 && w4 == 1;
    double s = 0, sw = 0;
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        if (!IstNote(t[i]))
            continue;
        s += double(w[i]) * c.value(t[i]);
        if (!equal)
            sw += w[i];
        ++n;
    }
    if (n < 2) {
        for (const QString& x : t)
            if (!x.isEmpty())
                return x;
        return {};
    }
    // Under a weighting that gives every counting grade the weight 0 nothing counts.
    if (!equal && sw == 0)
        return {};
    return c.meanText(s, sw > 0 ? sw : n);
}

QString BerechneNotenSummealle(const QStringList& grades, const QStringList& weights,
                               const CourseMode& mode)
{
    Counter c {mode};
    // Both sums are cut to whole numbers after every addition; kept in double so that a
    // weight of any size cannot overflow them.
    double total = 0, sw = 0;
    for (int i = 1; i <= 8; ++i) {
        const QString g = grades.value(i);
        if (!IstNote(g))
            continue;
        const int v = c.value(g);
        const double p = tk::Val(weights.value(i));
        total = std::trunc(total + p * v);
        sw = std::trunc(sw + p);
    }
    if (!(sw >= 1))
        return {};
    return c.meanText(total, sw);
}

bool pruefegewichtung(int written, int oral, bool strict)
{
    // Summed in 64 bits: weights held at the ends of the int range must not overflow.
    if (qint64(written) + oral != 100) {
        Dialogs::msgBox(strict ? QStringLiteral("Fehler! Gewichtung mündl. bzw. schriftl. <> 100%.")
                               : QStringLiteral("Fehler! Gewichtung mündl.+schriftl. <> 100%."));
        return false;
    }
    if (strict && oral < written)
        Dialogs::msgBox(QStringLiteral("Fehler? Soll die schriftliche Leistung überwiegen?"));
    return true;
}

bool pruefegewichtung4(int w1, int w2, int w3, int w4)
{
    if (qint64(w1) + w2 + w3 + w4 != 100) {
        Dialogs::msgBox(QStringLiteral("Fehler! Gewichtung schriftl. <> 100%."));
        return false;
    }
    return true;
}

} // namespace ZensurenDat
