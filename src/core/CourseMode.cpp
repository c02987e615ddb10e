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
    // the stage the course has: its file name's, else the one its header names
    m.SEKI = kurs.stufeSEKI();
    m.VoJa = kurs.stufeVoJa();
    m.Schulform = kurs.Schulform;
    m.StufeKurz = kurs.stufenCode();
    m.Hj = kurs.Hj;
    m.hjversetzt = kurs.hjversetzt;
    m.pruefung = kurs.pruefung;
    return m;
}
