/*
 * Completes the corner percentages of a grade scale and turns them, with a point total, into the
 * labels and point thresholds of its steps. The order matters: vervollstaendigen fills c and s,
 * then negativeBreite can reject the widths and schwellen reads both as complete. Nothing is kept
 * between calls; the caller owns c and s and must pass the same neunzehn to all three.
 */
#include "classtests/NotenSkala.h"

#include "core/Grades.h"
#include "platform/TextFuncs.h"

#include <cmath>

namespace NotenSkala
{

double round1(double x)
{
    return double(tk::RoundHalfAway(x * 10.0)) / 10.0;
}

double round11(double x)
{
    // The two roundings in a row are not the same as one: 84.46 becomes 84.5 and then 85, while a
    // single rounding would give 84.
    return double(tk::RoundHalfAway(round1(x)));
}

QString zahlText(double x)
{
    // Negative zero also compares equal to 0.0, so it gives "0" and not "-0".
    if (x == 0.0)
        return QStringLiteral("0");
    return QString::number(x, 'g', 15);
}

void vervollstaendigen(Ecken& c, QVector<double>& s, bool neunzehn)
{
    if (s.size() < 10)
        s.resize(10);
    // With 16 steps below(0) is 13 and below(4) is 1; with 19 steps below(5) is 1. The last corner
    // thus stands one step above 0 %.
    const int n = neunzehn ? 19 : 16; // grade steps
    const int m = neunzehn ? 6 : 5; // corner values of the shape
    auto below = [n](int j) { return n - 3 * (j + 1); }; // steps from corner j down to 0 %

    QVector<int> given;
    for (int j = 0; j < m; ++j)
        if (c[j] > 0)
            given << j;

    // With no corner given, all steps are equally wide: for 16 steps w is 6.25, so c[0] is 13 *
    // 6.25 = 81.25, rounded to 81.3. The widths in s stay unrounded.
    if (given.isEmpty()) {
        const double w = 100.0 / n;
        for (int k = 0; k < m; ++k)
            c[k] = round1(below(k) * w);
        for (int b = 1; b <= m; ++b)
            s[b] = w;
    } else {
        // top segment: from 100 % down to the first given corner
        const int j0 = given.first();
        // Corner j0 lies 3 * (j0 + 1) steps below 100 %. With only c[1] = 70 given above, top is
        // 30 / 6 = 5 and c[0] becomes 70 + 3 * 5 = 85.
        const double top = (100.0 - c[j0]) / (3.0 * (j0 + 1));
        for (int k = 0; k < j0; ++k)
            c[k] = round1(c[j0] + 3.0 * (j0 - k) * top);
        for (int b = 1; b <= j0 + 1; ++b)
            s[b] = top;
        // inner segments between neighbouring given corners
        for (int g = 0; g + 1 < given.size(); ++g) {
            const int i = given[g], j = given[g + 1];
            const double w = (c[i] - c[j]) / (3.0 * (j - i));
            for (int k = i + 1; k < j; ++k)
                c[k] = round1(c[j] + 3.0 * (j - k) * w);
            // Corner i closes band i + 1, so this segment owns bands i + 2 to j + 1. Together with
            // the top and bottom segments each band up to m gets its width once.
            for (int b = i + 2; b <= j + 1; ++b)
                s[b] = w;
        }
        // bottom segment: from the last given corner down to 0 %
        const int jl = given.last();
        if (jl < m - 1) {
            const double w = c[jl] / below(jl);
            for (int k = jl + 1; k < m; ++k)
                c[k] = round1(below(k) * w);
            for (int b = jl + 2; b <= m; ++b)
                s[b] = w;
        }
    }
    // Up to here s holds percent; schwellen expects fractions of the total.
    for (int b = 1; b <= m; ++b)
        s[b] /= 100.0;
}

QStringList stufenNamen(Skala skala, const CourseMode& mode)
{
    const bool seki = mode.grades();
    QStringList z;
    switch (skala) {
    case Skala::G:
        // Fifteen labels come from the codes 115 down to 101, and the fixed "G6" makes the
        // sixteenth.
        for (int j = 0; j <= 14; ++j)
            z << ZensurenDat::ZahlNote(QString::number(115 - j), false, mode);
        z << QStringLiteral("G6");
        break;
    case Skala::EG:
        for (int j = 0; j <= 11; ++j)
            z << ZensurenDat::ZahlNote(QString::number(j - 15), false, mode);
        z << QStringLiteral("G2+") << QStringLiteral("G2") << QStringLiteral("G2-")
          << QStringLiteral("G3");
        break;
    case Skala::Plain:
        for (int j = 0; j <= 15; ++j)
            z << (seki ? ZensurenDat::ZahlNote(QString::number(15 - j), false, mode)
                       : QString::number(15 - j));
        break;
    }
    return z;
}

QStringList eckNamen(Skala skala, bool seki)
{
    QStringList e;
    switch (skala) {
    case Skala::G:
        for (int k = 15; k <= 19; ++k)
            e << QStringLiteral("G%1- =").arg(k - 14);
        break;
    case Skala::EG:
        for (int k = 15; k <= 18; ++k)
            e << QStringLiteral("E%1- =").arg(k - 14);
        e << QStringLiteral("G2- =") << QStringLiteral("G5- =");
        break;
    case Skala::Plain:
        for (int k = 15; k <= 19; ++k)
            e << (seki ? QStringLiteral("%1- =").arg(k - 14)
                       : QStringLiteral("%1 =").arg(58 - 3 * k));
        break;
    }
    return e;
}

QStringList schwellen(const Ecken& c, const QVector<double>& s, int punkte, bool neunzehn)
{
    const double p = punkte;
    auto text = [](double x) { return zahlText(round11(x)); };
    QStringList n;
    for (int b = 0; b <= 4; ++b) {
        // The best step of a band lies two widths above its corner. With c[0] = 85, s[1] = 0.05
        // and 60 points the three texts are 57, 54 and 51.
        n << text((2.0 * s.value(b + 1) + c[b] / 100.0) * p);
        n << text((s.value(b + 1) + c[b] / 100.0) * p);
        n << text(c[b] * p / 100.0);
    }
    if (!neunzehn) {
        n << QStringLiteral("<") + text(c[4] * p / 100.0);
    } else {
        n << text((2.0 * s.value(6) + c[5] / 100.0) * p);
        n << text((s.value(6) + c[5] / 100.0) * p);
        n << text(c[5] * p / 100.0);
        n << QStringLiteral("< ") + text(c[5] * p / 100.0);
    }
    return n;
}

bool negativeBreite(const QVector<double>& s, bool neunzehn)
{
    // A corner higher than the one before it, or a first corner above 100, gives a negative width.
    // Equal corners give 0 and pass.
    for (int b = 1; b <= (neunzehn ? 6 : 5); ++b)
        if (s.value(b) < 0)
            return true;
    return false;
}

} // namespace NotenSkala
