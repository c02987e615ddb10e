// The weighting fields and source boxes of the report windows.
#include "reportgrades/WeightingFields.h"

#include "core/Gewichtung.h"
#include "core/Means.h"

namespace WeightingFields
{

// A blank text is replaced as a whole; any other text goes back untouched, even when it is no
// valid pair, as the check waits until the field is left.
GewichtState gewichtChanged(const QString& text)
{
    if (text.trimmed().isEmpty())
        return { QString::fromLatin1(GewichtStandard), false };
    return { text, text == QLatin1String("50:50") };
}

void gewichtLeft(const QString& text)
{
    const ZensurenDat::Gewichtung g = ZensurenDat::leseGewichtung(text);
    ZensurenDat::pruefegewichtung(g.schriftlich, g.muendlich, true);
}

void GewichtVerlassen::verlassen(const QString& text, bool zuAnderemFenster)
{
    // After a check getippt is null, so leaving the field again does nothing until the teacher
    // types.
    if (zuAnderemFenster || getippt.isNull() || text != getippt || text == geprueft)
        return;
    // Both fields are set before the check because its messages can take the focus, and a second
    // call from there must return at once.
    geprueft = text;
    getippt = QString();
    gewichtLeft(text);
}

TeilgewichtState gewichtSChanged(const QString& text)
{
    TeilgewichtState s;
    if (text.trimmed().isEmpty()) {
        s.hint = QStringLiteral("gleiche Gew.");
        return s;
    }
    s.text = text;
    // the columns the weights stand for (a single share of 100 weighs that many)
    s.count = ZensurenDat::leseTeilgewichte(text).teile;
    // A count other than 2, 3 or 4 leaves the hint unset, so the heading over the columns stays as
    // it was.
    switch (s.count) {
    case 2:
        s.hint = QStringLiteral("s1 : s2");
        break;
    case 3:
        s.hint = QStringLiteral("s1:s2:s3");
        break;
    case 4:
        s.hint = QStringLiteral("s1:s2:s3:s4");
        break;
    default:
        break;
    }
    return s;
}

QString info50Text()
{
    return QStringLiteral("\nIm Zweifelsfall gibt die mündliche Note den Ausschlag.\n");
}

bool& SourceBoxes::operator[](Box b)
{
    switch (b) {
    case Box::ausTeilnoten:
        return ausTeilnoten;
    case Box::gleichHj2:
        return gleichHj2;
    case Box::ausHj:
        return ausHj;
    case Box::ausHj12:
        return ausHj12;
    case Box::ausallem:
        return ausallem;
    case Box::ausallem1:
        return ausallem1;
    }
    return ausTeilnoten;
}

bool SourceBoxes::operator[](Box b) const
{
    return const_cast<SourceBoxes&>(*this)[b];
}

void SourceBoxes::changed(Box b, bool on)
{
    (*this)[b] = on;
    if (!on)
        return;
    // ausTeilnoten excludes only ausHj. It is missing from the loop below, so ticking a year box
    // leaves ausTeilnoten as it is.
    if (b == Box::ausTeilnoten) {
        ausHj = false;
        return;
    }
    for (Box other : { Box::gleichHj2, Box::ausHj, Box::ausHj12, Box::ausallem, Box::ausallem1 })
        if (other != b)
            (*this)[other] = false;
    Gewauf2Visible = b == Box::ausHj || b == Box::ausHj12 || b == Box::ausallem;
}

} // namespace WeightingFields
