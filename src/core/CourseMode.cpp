// The course mode of a window's course.
#include "core/CourseMode.h"

#include "core/Kurs.h"

#include "platform/TextFuncs.h"

CourseMode CourseMode::fromGlobals()
{
    return of(Kurs::fromGlobals());
}

bool CourseMode::levelled() const
{
    return stadtteilschule() && tk::Val(StufeKurz.left(2)) > 6;
}

bool CourseMode::stadtteilschule(const QString& schulform)
{
    return tk::SameText(schulform, QStringLiteral("StS"));
}

CourseMode CourseMode::of(const Kurs& kurs)
{
    CourseMode m;
    m.SEKI = kurs.SEKI;
    m.VoJa = kurs.VoJa;
    m.Schulform = kurs.Schulform;
    m.StufeKurz = kurs.StufeKurz;
    m.Hj = kurs.Hj;
    m.hjversetzt = kurs.hjversetzt;
    m.pruefung = kurs.pruefung;
    return m;
}
