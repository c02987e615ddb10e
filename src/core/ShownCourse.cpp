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
    // Another window or program changed the course's file since it was read or saved: the
    // program-wide course becomes the file as it is now, so the window shows what its file holds.
    const QString datei = CurrentCourse::datei();
    const FileStamp gelesen = CurrentCourse::gelesen();
    if (CurrentCourse::herkunft() == CurrentCourse::Herkunft::Datei && !datei.isEmpty()
        && gelesen.isFile(datei) && !gelesen.unchanged()) {
        const CourseList::Datei d = CourseList::leseDatei(datei, CurrentCourse::codierung(), Kurs::fromGlobals());
        if (d.gelesen && !d.kurs.zuVieleSchueler())
            CurrentCourse::ausDatei(d.kurs, datei, d.stamp, CurrentCourse::codierung());
    }
    ShownCourse c;
    c.kurs = Kurs::fromGlobals();
    c.ausZwischenablage = CurrentCourse::herkunft() == CurrentCourse::Herkunft::Zwischenablage;
    c.datei = CurrentCourse::datei();
    c.gelesen = CurrentCourse::gelesen();
    c.inDatei = c.kurs.ZeilenGelesen;
    c.codierung = CurrentCourse::codierung();
    c.liste = CurrentCourse::liste();
    c.hatKurs = true;
    c.m_stand = stand();
    return c;
}

bool ShownCourse::istAktuell() const { return m_stand != 0 && m_stand == stand(); }

bool ShownCourse::gesichert(const QString& file, const QByteArray& written)
{
    datei = file;
    ausZwischenablage = false;
    codierung = QStringLiteral("UTF-8");
    // The program-wide course becomes what the written bytes read back; this window keeps its
    // own course.
    const CourseList::Zurueck back = CourseList::zurueckGelesen(file, written, kurs);
    gelesen = back.stamp;
    inDatei = back.kurs.ZeilenGelesen;
    if (hatKurs && !istAktuell())
        return false;
    CurrentCourse::gesichert(back.kurs, datei, gelesen);
    hatKurs = true;
    m_stand = stand();
    return true;
}
