// The course a window shows, and the count of loads that tells whether it is still current.
#include "core/ShownCourse.h"

#include "core/CourseListFile.h"
#include "core/CurrentCourse.h"
#include "core/globalsModule.h"

#include <QDir>

namespace gm = globalsModule;

namespace
{
quint64 s_stand = 1;
} // namespace

void ShownCourse::neuerStand() { ++s_stand; }

quint64 ShownCourse::stand() { return s_stand; }

ShownCourse ShownCourse::nimmAktuellen()
{
    ShownCourse c;
    c.kurs = Kurs::fromGlobals();
    c.ausZwischenablage = CurrentCourse::herkunft() == CurrentCourse::Herkunft::Zwischenablage;
    c.datei = CurrentCourse::datei();
    c.gelesen = CurrentCourse::gelesen();
    c.hatKurs = true;
    c.m_stand = stand();
    return c;
}

bool ShownCourse::istAktuell() const { return m_stand != 0 && m_stand == stand(); }

bool ShownCourse::gesichert(const QString& file)
{
    datei = file;
    ausZwischenablage = false;
    // The program-wide course becomes what the written file reads back (without the lines the
    // save left out, each field as the next load reads it); this window keeps its own course.
    CourseList::Datei back = CourseList::leseDatei(file, QStringLiteral("UTF-8"), kurs);
    gelesen = back.gelesen ? back.stamp : FileStamp::of(file);
    if (!istAktuell())
        return false;
    if (back.gelesen) {
        back.kurs.ListeUnvollstaendig = kurs.ListeUnvollstaendig; // the program wrote it whole
        back.kurs.KlausAnz = kurs.KlausAnz; // the window's count, which no load reads
    }
    CurrentCourse::gesichert(back.gelesen ? back.kurs : kurs, datei, gelesen);
    m_stand = stand();
    return true;
}
