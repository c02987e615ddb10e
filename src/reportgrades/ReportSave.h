#pragma once
// The save step the report-grade windows share: the header line as read where the window
// changed nothing of it, the save of the window's shown course through the one course-list
// save procedure, and what the course holds after the save.
#include "core/CourseList.h"
#include "core/Kurs.h"
#include "core/ShownCourse.h"

#include <QString>

#include <optional>

namespace ReportSave
{

// The header line a save writes: each of the 19 fields as the list held it when read
// (`gelesen`, untrimmed) where what the window derives for it now (`jetzt`) is what it derived
// for it right after the load (`basis`); the other fields, and those after the 19th, as in
// jetzt. A field the read line did not hold is written empty. An empty basis or gelesen gives
// jetzt: an untouched save writes what it read.
QString kopfzeile(const QString& jetzt, const QString& basis, const QString& gelesen);

// The student lines that hold data but no name, which the save did not write, go from the
// course (they are emptied, so the rows keep their student lines): the course is what was
// written, and the next save does not name them again.
void ohneNamenlose(Kurs& kurs);

// Saves the shown course with the request's header line (as derived now, merged with what was
// read after `basis`) and student lines; after a successful save the nameless lines go and the
// course takes the file and the header written (KursDatei::gesichert). Returns the file
// written; nullopt when refused, cancelled or failed, with the course unchanged.
std::optional<QString> sichern(ShownCourse& shown, CourseList::Sicherung request, const QString& basis);

} // namespace ReportSave
