// Reading typed weightings.
#include "core/Gewichtung.h"

#include <QStringList>

namespace ZensurenDat
{

// Reading stops at the first character that is no digit: " 25%" gives 25, "abc" and "" give 0. A
// fourth digit, leading zeros included, gives 1000, which also keeps value from overflowing.
int leseGewichtszahl(const QString& part)
{
    qsizetype i = 0;
    while (i < part.size() && (part[i] == u' ' || part[i] == u'\t'))
        ++i;
    int value = 0, digits = 0;
    for (; i < part.size() && part[i] >= u'0' && part[i] <= u'9'; ++i) {
        if (++digits > 3)
            return 1000;
        value = value * 10 + (part[i].unicode() - u'0');
    }
    return value;
}

Gewichtung leseGewichtung(const QString& text)
{
    const qsizetype p = text.indexOf(u':');
    if (p < 0)
        return { leseGewichtszahl(text), 0 };
    // A second colon ends the second number: "60:40:10" gives 60 and 40.
    return { leseGewichtszahl(text.left(p)), leseGewichtszahl(text.mid(p + 1)) };
}

Teilgewichte leseTeilgewichte(const QString& text)
{
    Teilgewichte t;
    if (text.trimmed().isEmpty())
        return t;
    const QStringList parts = text.split(u':');
    t.leer = false;
    t.teile = int(parts.size());
    // teile counts all parts, but only the first four are stored.
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        t.w[size_t(i)] = leseGewichtszahl(parts[i]);
    // one weight that is a share of 100 stands for each of that many columns: "50" is 50:50
    if (t.teile == 1 && t.w[0] >= 25 && t.w[0] < 100 && 100 % t.w[0] == 0) {
        // The lower bound of 25 keeps teile at 4 or less: 25 fills four weights, 33 leaves a
        // remainder and stays single.
        t.teile = 100 / t.w[0];
        for (int i = 1; i < t.teile; ++i)
            t.w[size_t(i)] = t.w[0];
    }
    return t;
}

} // namespace ZensurenDat
