// The course a window shows, and the count of loads that tells whether it is still current.
#include "core/ShownCourse.h"

#include "core/CoreEvents.h"
#include "core/CurrentCourse.h"
#include "core/globalsModule.h"

#include <QDir>

namespace gm = globalsModule;

namespace
{
quint64 s_stand = 1;

void verbinden()
{
    static const bool verbunden = [] {
        QObject::connect(&CoreEvents::instance(), &CoreEvents::courseLoaded,
                         [] { ShownCourse::neuerStand(); });
        return true;
    }();
    (void)verbunden;
}
} // namespace

void ShownCourse::neuerStand() { ++s_stand; }

quint64 ShownCourse::stand()
{
    verbinden();
    return s_stand;
}

ShownCourse ShownCourse::nimmAktuellen()
{
    ShownCourse c;
    c.kurs = Kurs::fromGlobals();
    c.ausZwischenablage = gm::clipIn;
    c.datei = gm::clipIn ? QString() : gm::pfad;
    c.hatKurs = true;
    const FileStamp loaded = CurrentCourse::gelesen();
    if (!c.datei.isEmpty())
        c.gelesen = loaded.isFile(c.datei) ? loaded : FileStamp::of(c.datei);
    c.m_stand = stand();
    return c;
}

bool ShownCourse::istAktuell() const { return m_stand != 0 && m_stand == stand(); }

bool ShownCourse::zurueckgeben()
{
    if (!istAktuell())
        return false;
    kurs.toGlobals();
    if (!datei.isEmpty()) {
        gm::pfad = QDir::toNativeSeparators(datei);
        gm::clipIn = false;
    }
    return true;
}

bool ShownCourse::gesichert(const QString& file)
{
    datei = file;
    ausZwischenablage = false;
    gelesen = FileStamp::of(file);
    const bool back = zurueckgeben();
    if (back)
        CurrentCourse::gesichert(gelesen);
    return back;
}
