#pragma once
// The class-test import of the Vorstufe window without widgets: the grades of a test list go
// by name into one written-test column of the grade table.
#include "reportgrades/GradeTable.h"

#include <QByteArray>

#include <array>

namespace VorstufeImport
{

// The written-test column of the ticked boxes s1..s4 of half-year 1 and of half-year 2 (the
// highest ticked index wins): 5..8 and 16..19; -1 when none is ticked.
int klausurSpalte(const std::array<bool, 8>& ticks);

// The name a test list line and a table row are compared by: one trailing "," dropped (list
// side only), the text before a "(" trimmed.
QString vergleichsname(const QString& name, bool listSide);

// Reads the test list and writes each student's grade (field 13, when not empty) into the
// column of every row of that name (letter case ignored; a later line wins). A list the reader
// refuses shows the reader's message and changes nothing. Returns whether it was read; a read
// list marks the table unsaved.
bool klausur(GradeTable& table, const QByteArray& data, int spalte);

} // namespace VorstufeImport
