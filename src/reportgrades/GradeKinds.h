#pragma once
// The one check of a report-grade cell, typed or imported: points 0-15 in the upper school and
// the Vorstufe, a grade of the course's mode in SEK I and the Vorbereitungsjahr, and the marks
// the column allows. A text is taken only when it is such a value as written (letter case,
// blanks and dots aside): nothing is cut or repaired into another value ("-3", "1e300", "16",
// "7,5" and overlong texts are refused, not read as 3, 1, 1 or 7).
#include "core/CourseMode.h"
#include "core/ValueKinds.h"

#include <QString>

#include <optional>

namespace GradeKinds
{

// What a grade cell holds at most.
inline constexpr int MaxLength = ValueKinds::MaxGradeLength;

// The cell's value in its written form: "" for an empty text, "nb" ("n" for short in points),
// "kB" (grades only) and the "*" marks, the points without leading zeros, the grade as the mode writes it; nothing for a
// text of another kind.
std::optional<QString> zelle(const QString& text, const CourseMode& mode);
// An exam grade: a cell value as zelle takes it, but a grade without tendency (no "+" or "-"
// after it); nothing for a grade with one.
std::optional<QString> pruefung(const QString& text, const CourseMode& mode);

} // namespace GradeKinds
