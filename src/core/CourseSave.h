#pragma once
// The two steps around CourseList::sichern that every window saving its shown course takes:
// the save request built from the shown course, and what follows a successful save.
#include "core/CourseList.h"
#include "core/ShownCourse.h"

#include <QString>

namespace CourseSave
{

// The save request of a window's shown course: its file, the "(??)" name for a course without
// a file (a clipboard list, or names only from a test, half-year or exam list), the start
// folder for a list without a file (the program's folder when ordner is ""), the form the
// window's box shows, whether it looked cut off, the line end, and what the window read of its
// file; header and student lines are the window's to add.
CourseList::Sicherung sicherung(const ShownCourse& shown, bool verschluesselt, const QString& ordner = {});

// The course the window shows is of the Studienstufe (its student fields for the question).
bool studienstufe(const Kurs& k);

// The shown course's file changed since the window read or wrote it, and what the window's save
// would write (header kopf, student lines zeilen) undoes some of what changed
// (CourseList::fremdeAenderungen names it), or the file is gone: the window holds what its file
// does not, so it counts as unsaved. A change of form alone, or one the save writes too, does not.
bool dateiAnders(const ShownCourse& shown, const QString& kopf, const QStringList& zeilen);

// After a window saved its course into datei with header line kopfzeile: the course keeps its
// file and header, no longer looks cut off, and replaces the program-wide course while that is
// still this window's (CurrentCourse::gesichert), so the window opened next shows what was
// saved; another course loaded since stays. The written file is what the window read from then
// on.
void gesichert(ShownCourse& shown, const QString& datei, const QString& kopfzeile);

} // namespace CourseSave
