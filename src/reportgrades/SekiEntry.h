#pragma once
// The entry checks of the SEK I grade table, without widgets: what happens to a cell when the
// teacher edits it and when its cell editor closes.
#include "core/CourseMode.h"
#include "reportgrades/GradeEntry.h"
#include "reportgrades/GradeTable.h"

namespace SekiEntry
{

// Typing into a cell removes the marks a check run left on it.
using GradeEntry::cellEdited;

// The cell editor of (row, col) closed: absences become whole numbers (the unexcused hours may
// not exceed the hours absent), grades are normalised to the course's notation or refused,
// the exam grade must be one as typed (GradeKinds::pruefung: a tendency is refused, as the import refuses it),
// a total needs a year and an exam grade, and the level cells keep only "1" or "2" at a
// Stadtteilschule. examColumns: the table shows the exam and the total cell.
// A grade refused is told and the cell gets back `before`, what it held when the editor
// opened. Changes only that cell; messages through Dialogs. Returns whether the cell took what
// was typed (normalised, or with a warning beside it), false where it was refused.
bool cellLeft(GradeTable& table, int row, int col, const CourseMode& mode, bool examColumns,
    const QString& before = {});

} // namespace SekiEntry
