#pragma once
// The class-test import of the Vorstufe window without widgets: the grades of a test list go
// by name into one written-test column of the grade table.
#include "core/Kurs.h"
#include "core/CourseMode.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"
#include "reportgrades/GradeTable.h"
#include "reportgrades/HalfYearImport.h"

#include <QByteArray>
#include <QVector>

#include <array>
#include <optional>

namespace VorstufeImport
{

// The written-test column of the ticked boxes s1..s4 of half-year 1 and of half-year 2 (the
// highest ticked index wins): 5..8 and 16..19; -1 when none is ticked.
int klausurSpalte(const std::array<bool, 8>& ticks);

// Writes each student's grade of a test list (field 13, when not empty) into the column of
// the row of that name (StudienstDaten::testImport: letter case and what follows a "("
// ignored; namesakes are named and left to the teacher), checked as a grade of the course's
// mode; refused grades are named ("Ungültige Eingabe") and not taken. Marks the table unsaved.
void klausur(GradeTable& table, const TestList::Content& list, int spalte, const CourseMode& mode);
// The same on the bytes of a list; a list the reader refuses shows the reader's message and
// changes nothing. Returns whether it was read.
bool klausur(GradeTable& table, const QByteArray& data, int spalte, const CourseMode& mode);

// Where the half-year import puts the cells of a list of half-year hj (1 or 2): the upper
// school's columns read, the written tests into "schr 1" on, the means into S and M, each grade
// counted by its points.
HalfYearImport::Ziel halbjahrZiel(int hj);
// Why the window refuses a half-year list, and what it says below.
QString refusalText(const HalfYearImport::Halbjahr& h);
QString nichtGeladenText();

// The half-year list import: asks first, then puts the grades of the written columns (1 to
// the last of the first four headings marked written) into "schr 1".. of the half-year (cells
// and student lines by row tag), and the weighted written and oral means into S and M of hj.
// Returns the new written:oral weighting ("40:60"); nullopt when refused (the reader's message,
// or written percentages over 100) or cancelled, with nothing changed. Hj1/Hj2 are not filled.
// Cells that are not of their kind in the course's mode are neither written nor counted; their
// students are named ("Fehlerhafte Note bei …").
std::optional<QString> halbjahr(GradeTable& table, Kurs& kurs, const QVector<int>& rows,
    const HalfYearList::Content& list, int hj, const CourseMode& mode);
// The same on the bytes of a list: a list the reader refuses shows the reader's message.
std::optional<QString> halbjahr(GradeTable& table, Kurs& kurs, const QVector<int>& rows,
    const QByteArray& data, int hj, const CourseMode& mode);

} // namespace VorstufeImport
