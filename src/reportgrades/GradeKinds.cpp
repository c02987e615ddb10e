// The one check of a report-grade cell.
#include "reportgrades/GradeKinds.h"

#include "core/GradeInput.h"
#include "core/ValueKinds.h"
#include "platform/TextFuncs.h"

namespace GradeKinds
{

namespace
{
// A grade text compared letter case, blanks and dots aside.
QString key(QString t)
{
    t.remove(u' ');
    t.remove(u'.');
    return t.toUpper();
}
} // namespace

std::optional<QString> zelle(const QString& text, const CourseMode& mode)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    if (t.size() > MaxLength)
        return std::nullopt;
    if (tk::SameText(t, QStringLiteral("nb")) || (!mode.grades() && tk::SameText(t, QStringLiteral("n"))))
        return QStringLiteral("nb");
    if (!mode.grades()) {
        if (t.startsWith(u'*'))
            return t;
        if (const std::optional<int> p = ValueKinds::punkte(t))
            return QString::number(*p);
        return std::nullopt;
    }
    if (tk::SameText(t, QStringLiteral("kB")))
        return QStringLiteral("kB");
    const QString g = mode.VoJa && !mode.SEKI ? ZensurenDat::korrekteZensurVJ(t)
                                              : ValueKinds::note(t, mode).value_or(QString());
    if (g.isEmpty())
        return std::nullopt;
    // The tidying may rename a level (E5 is G2) but never drops a part of the text.
    QString typed = key(t);
    if (mode.levelled()) {
        if (typed.startsWith(QLatin1String("E5")))
            typed.replace(0, 2, QStringLiteral("G2"));
        else if (typed.startsWith(QLatin1String("E6")))
            typed.replace(0, 2, QStringLiteral("G3"));
    }
    if (typed != key(g))
        return std::nullopt;
    return g;
}

} // namespace GradeKinds
