#pragma once
// The Vorstufe grade table's entry rules, without widgets: what a cell does when the teacher
// edits or leaves it, its colour and where the cell editor moves on a key.
#include "core/CourseMode.h"
#include "reportgrades/GradeEntry.h"
#include "reportgrades/GradeTable.h"

#include <QColor>

#include <optional>
#include <utility>

namespace VorstufeEntry
{

// Typing into a cell removes the marks a check run left on it.
using GradeEntry::cellEdited;

// The cell editor of (row, col) closed: grades are normalised to the course's notation
// (grade texts in the Vorbereitungsjahr, else points) or refused; absences, unexcused hours
// and lateness are digits or refused (the unexcused hours may not exceed the hours absent); the
// two block marks stay empty. A refused grade or count gives back `before`, what the cell held
// when the editor opened. Changes only that cell; messages through Dialogs.
// Returns whether the cell took what was typed.
bool cellLeft(GradeTable& table, int row, int col, const CourseMode& mode, const QString& before = {});

// The fill colour of a cell; nullopt where nothing is filled (the name cell of the selected
// row). The name cell alternates (229, 252, 255) in even rows and white in odd rows.
std::optional<QColor> backgroundOf(int row, int col, bool selected);

// The cell the editor moves to on a key in the edited cell (Tab moves as Right); nullopt where
// the key moves nothing.
using Move = GradeEntry::Move;
std::optional<std::pair<int, int>> editorMove(int row, int col, Move move, int rowCount);

} // namespace VorstufeEntry
