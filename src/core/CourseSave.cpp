// The save request of a shown course and the step after its save.
#include "core/CourseSave.h"

#include "core/ListFile.h"

#include "platform/ProgramFolder.h"

namespace CourseSave
{

CourseList::Sicherung sicherung(const ShownCourse& shown, bool verschluesselt, const QString& ordner)
{
    CourseList::Sicherung s;
    s.datei = shown.datei;
    // A course without a file is saved as a clipboard list is: its name is to be completed.
    s.ausZwischenablage = shown.ausZwischenablage || shown.datei.isEmpty();
    s.zwischenablageName = CourseList::zwischenablageName(shown.kurs);
    s.ordner = ordner.isEmpty() ? ProgramFolder::path() : ordner;
    s.verschluesselt = verschluesselt;
    s.unvollstaendig = shown.kurs.ListeUnvollstaendig;
    s.lineEnd = ListFile::lineEnd();
    s.gelesen = shown.gelesen;
    s.ohneNamen = CourseList::namenloseZeilen(shown.kurs);
    return s;
}

void gesichert(ShownCourse& shown, const QString& datei, const QString& kopfzeile)
{
    shown.kurs.KopfzeileGelesen = kopfzeile;
    shown.kurs.ListeUnvollstaendig = false;
    // The written file is what the window read now, so the next save asks nothing.
    shown.gesichert(datei);
}

} // namespace CourseSave
