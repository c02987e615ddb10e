// The one check of a report-grade cell.
#include "reportgrades/GradeKinds.h"

#include "core/GradeInput.h"
#include "core/ValueKinds.h"
#include "platform/TextFuncs.h"

namespace GradeKinds
{


std::optional<QString> zelle(const QString& text, const CourseMode& mode)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    // Nothing of a cell may carry a ";" or a line end into the file.
    if (t.size() > MaxLength || t.contains(u';') || t.contains(u'\n') || t.contains(u'\r'))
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
    if (mode.VoJa && !mode.SEKI) {
        const QString g = ZensurenDat::korrekteZensurVJ(t);
        // The tidying never drops a part of the text.
        if (g.isEmpty() || ValueKinds::gradeKey(g) != ValueKinds::gradeKey(t))
            return std::nullopt;
        return g;
    }
    return ValueKinds::note(t, mode);
}

std::optional<QString> pruefung(const QString& text, const CourseMode& mode)
{
    const std::optional<QString> g = zelle(text, mode);
    if (g && !g->startsWith(u'*') && (g->endsWith(u'+') || g->endsWith(u'-')))
        return std::nullopt;
    return g;
}

} // namespace GradeKinds
