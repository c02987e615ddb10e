#pragma once
// The two steps around CourseList::sichern that every window saving its shown course takes:
// the save request built from the shown course, and what follows a successful save.
#include "core/CourseList.h"
#include "core/ShownCourse.h"

#include <QString>

#include <optional>

namespace CourseSave
{

// The save request of a window's shown course: its file, the "(??)" name for a course without
// a file (a clipboard list, or names only from a test, half-year or exam list), the start
// folder for a list without a file (ordner; when "", the list folder of the course's kind, SEK I
// or upper school, else the program's folder), the form the
// window's box shows, whether it looked cut off, the line end, and what the window read of its
// file; header and student lines are the window's to add.
CourseList::Sicherung sicherung(const ShownCourse& shown, bool verschluesselt, const QString& ordner = {});

// The name a window proposes that edits the fields a list is named after (the course editor):
// the name its fields give, the "(??)" name they give a clipboard list, and whether the dialog
// starts in `ordner` also beside the file (the list changed its kind, SEK I or upper school).
struct EigenerName {
    QString vorschlag;
    QString zwischenablageName;
    bool ordnerStattDatei = false;
};
// The save request of such a window for `kurs`, the course its fields give (rows included):
// sicherung's with the window's name, the "(??)" name for a clipboard list only (a course
// without a file is named by the fields), and what kurs holds of lines without a name and of a
// list that looked cut off.
CourseList::Sicherung sicherung(const ShownCourse& shown, const Kurs& kurs, const EigenerName& name,
    bool verschluesselt, const QString& ordner);

// The course the window shows is of the Studienstufe (its student fields for the question).
bool studienstufe(const Kurs& k);

// The shown course's file changed since the window read or wrote it (or is gone): the close and
// load questions of a window with changes of its own say so.
bool dateiGeaendert(const ShownCourse& shown);

// What a course window holds that its file does not, for its close and load questions: its own
// changes from stand (the text its save wrote or read last, header line first; "" when not
// known) to jetzt (the text its save would write now), by field meaning and student
// (ListDiff::eigeneAenderungen); a list not yet in a file says so; a file changed elsewhere since
// says so too.
QStringList ungesichert(const ShownCourse& shown, const QString& stand, const QString& jetzt);

// After a window saved its course into datei (the bytes written) with header line kopfzeile:
// the course keeps its file and header, no longer looks cut off, and replaces the program-wide
// course while that is still this window's (CurrentCourse::gesichert), so the window opened
// next shows what was saved; another course loaded since stays. The bytes written are what the
// window read from then on.
// A course typed in (no course taken) becomes the program-wide course with its save, as a load
// makes one.
void gesichert(ShownCourse& shown, const CourseList::Geschrieben& datei, const QString& kopfzeile);

// The student lines that hold data but no name, which the save did not write, go from the
// course (they are emptied, so the rows keep their student lines): the course is what was
// written, and the next save does not name them again.
void ohneNamenlose(Kurs& kurs);

// The save of a window's course: the request (CourseList::sichern) for `kurs`, the course the
// window shows as its save writes it; after a successful save the shown course is kurs, without
// the nameless lines the save left out (ohneNamenlose), and takes the step of gesichert.
// Returns the file written; nullopt when refused, cancelled or failed, with the shown course
// unchanged. When the teacher kept both sides' changes over a file changed since (*zusammen true)
// the shown course is the file as written, which holds the other side's changes too: the window
// shows it anew.
std::optional<QString> sichern(ShownCourse& shown, const Kurs& kurs, const CourseList::Sicherung& request,
    bool* zusammen = nullptr);

} // namespace CourseSave
