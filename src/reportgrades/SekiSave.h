#pragma once
// Saving a SEK I course list with its grades: the text (the header line of the window's
// course and one line of 28 fields per table row, written with the student line the row was
// filled from) and the clipboard text; the window saves them through ReportSave. No ";" or
// line end of a cell reaches the file.
#include "core/Kurs.h"
#include "core/CourseList.h"
#include "reportgrades/GradeTable.h"

#include <QVector>

#include <optional>

namespace SekiSave
{

// The header line: field 2 the half-year, field 3 the class level code followed by it
// ("09" in half-year 2 gives "092"), field 6 Kurs::kursnameFeld(); the
// other fields as the course holds them (fields 10 and 15 as read, so no other window's
// setting is lost).
QString kopfzeile(const Kurs& kurs, bool wieGelesen = true); // false: the 19 fields alone

// One line per table row: the row's name cell, then columns 2 to 28 of the student line
// rows[row] (the row tags of the fill). Rows without a tag are left out.
// wieGelesen false: 28 fields each (the clipboard), else with what a line held after them.
QStringList schuelerzeilen(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    bool wieGelesen = true);

// The whole text: plain lines end with lineEnd; the enciphered form ends every line with a
// carriage return.
QString text(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows, bool enciphered,
    const QString& lineEnd = QStringLiteral("\n"));

// The clipboard text: the header line with the semester in fields 2 and 3, then one line per
// tagged row, each as the file save writes it (ReportSave::kopfzeile over basis, the lines as
// read where they hold what was read); lines separated by lineEnd, none after the last.
QString clipboardText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    const QString& lineEnd, const QString& basis);

} // namespace SekiSave
