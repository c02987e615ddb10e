// Replacing the program-wide course, counted.
#include "core/CurrentCourse.h"

#include "core/ShownCourse.h"
#include "core/globalsModule.h"

#include <QDir>

namespace gm = globalsModule;

namespace
{
FileStamp s_gelesen;
}

namespace CurrentCourse
{

void ersetzen(const Kurs& k)
{
    k.toGlobals();
    ShownCourse::neuerStand();
}

void ersetzen(const Kurs& k, const QString& datei, bool ausZwischenablage, const FileStamp& gelesen)
{
    k.toGlobals();
    gm::clipIn = ausZwischenablage;
    if (!ausZwischenablage)
        gm::pfad = QDir::toNativeSeparators(datei);
    s_gelesen = ausZwischenablage ? FileStamp() : gelesen;
    ShownCourse::neuerStand();
}

void leeren()
{
    gm::KGroesse = 0;
    ShownCourse::neuerStand();
}

FileStamp gelesen() { return s_gelesen; }

void gesichert(const FileStamp& s) { s_gelesen = s; }

} // namespace CurrentCourse
