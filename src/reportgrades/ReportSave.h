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

// What a report window's save writes, built once from its controls and table (the window's
// zuSichern()): the course as saved, its header line as the window derives it (before it is
// merged with what was read) and its student lines. Its saved flag compares text().
struct Inhalt {
    Kurs kurs;
    QString kopf;
    QStringList zeilen;
    QString text() const { return kopf + u'\n' + zeilen.join(u'\n'); }
};

// The header line a save writes: each of the 19 fields as the list held it when read
// (`gelesen`, untrimmed) where what the window derives for it now (`jetzt`) is what it derived
// for it right after the load (`basis`); the other fields, and those after the 19th, as in
// jetzt; then kept as read where it holds what was read (wieGelesen). An empty gelesen gives
// jetzt, an empty basis jetzt kept as read: an untouched save writes what it read.
QString kopfzeile(const QString& jetzt, const QString& basis, const QString& gelesen);

// A line of the list as the save writes it: the line as read (roh) where each of its fields,
// trimmed, is what `zeile` holds there; else the read line with the fields that differ taken
// from zeile (a field the read line lacks is added). So an unchanged line keeps its line as
// read (trailing fields, padding), a changed one every field it did not change. zeile itself
// when nothing was read.
QString wieGelesen(const QString& zeile, const QString& roh);
// The same for student line s of the course, from the line the course read for it.
QString wieGelesen(const QString& zeile, const Kurs& kurs, int s);

// Saves what the window's save writes (inhalt: its header line as derived now, merged with what
// was read after `basis`, and its student lines) with the request of the shown course
// (CourseSave::sicherung), the plain list in the line end it was read with (CourseSave::sichern:
// after a successful save the shown course is inhalt's, without the nameless lines, with the
// file and the header written). Returns the file written; nullopt when refused, cancelled or
// failed, with the course unchanged. *zusammen: the teacher kept both sides' changes, and the
// shown course is the file as written (CourseSave::sichern): the window shows it anew.
std::optional<QString> sichern(ShownCourse& shown, const Inhalt& inhalt, bool verschluesselt,
    const QString& basis, bool* zusammen = nullptr);

} // namespace ReportSave
