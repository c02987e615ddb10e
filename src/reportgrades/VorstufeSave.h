#pragma once
// Saving a Vorstufe course list with its grades: the text (the header line of the window's
// course, one line of 30 fields per table row from the student line the row was filled
// from) and the save itself (dialog, file name, write, the plain twin of an enciphered list).
// No ";" or line end of a cell or field reaches the file.
#include "core/Kurs.h"
#include "core/CourseList.h"
#include "reportgrades/GradeTable.h"

#include <QVector>

#include <optional>

namespace VorstufeSave
{

// The header line: field 2 the semester, field 3 the class level code followed by it, field 6
// Kurs::kursnameFeld(), field 17 the weekly-lesson sums; the other
// fields as the course holds them.
QString kopfzeile(const Kurs& kurs);

// One line per tagged table row: the row's name cell, then columns 2 to 30 of its student line.
QStringList schuelerzeilen(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows);

// Plain lines end with lineEnd; the enciphered form ends every line with a carriage return.
QString text(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, bool enciphered,
    const QString& lineEnd = QStringLiteral("\n"));

// The course as a clipboard list: the header line of 18 fields (field 18 "-1" when the course
// holds no calculation mode, no school short), then one line per tagged row with a name, lines
// separated by lineEnd, no line end after the last student.
QString clipboardText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    const QString& lineEnd = QStringLiteral("\n"));

// The name proposed for a list that came from the clipboard (the teacher's short is unknown).
QString clipboardName(const Kurs& kurs);

// Saves the list through the one course-list save procedure: the request (from the window's
// shown course, CourseSave::sicherung) takes this list's header and student lines. Returns the
// file written; nullopt when cancelled, refused or failed.
std::optional<QString> sichern(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    CourseList::Sicherung request);

} // namespace VorstufeSave
