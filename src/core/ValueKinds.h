#pragma once
// One check per kind of value that enters a column, whether typed, imported from another list
// or read from a field. Each returns the value when the text is of its kind and nothing when it
// is not; no check repairs a text into another value. Callers name what failed (student,
// column) with the column's own message.
#include "core/CourseMode.h"

#include <QString>

#include <optional>

namespace ValueKinds
{

// A decimal number: digits with at most one decimal point or comma ("7,5" is 7.5), an
// optional sign; no exponent, no hex, no "nan"/"inf", nothing after the number.
std::optional<double> zahl(const QString& text);
// A whole number of that form (no decimals), within the int range.
std::optional<long long> ganzeZahl(const QString& text);

// Points of the upper school, the Vorstufe and the Abitur: a whole number 0 to 15.
std::optional<int> punkte(const QString& text);
// Task points of a class test or SEK I exam: a number from 0 up to the task's maximum.
std::optional<double> aufgabenpunkte(const QString& text, double maximum);
// A task's maximum as its field holds it: a number from 0 to 999 (zahl); nothing for an empty
// field or another text.
std::optional<double> hoechstpunkte(const QString& maximum);
// Task points of a class test: whole points from 0 up to the task's maximum.
std::optional<int> ganzeAufgabenpunkte(const QString& text, double maximum);
// A percentage or weighting: a whole number 0 to 100.
std::optional<int> prozent(const QString& text);
// A semester of the upper school: 1 to 4.
std::optional<int> semester(const QString& text);
// Lesson hours of an absence entry: whole hours 0 to 99.
std::optional<int> stunden(const QString& text);
// A half-year's count of hours absent, unexcused hours or lateness: whole 0 to 9999, more than
// any school year has lessons.
std::optional<int> fehlzeiten(const QString& text);

// A grade in the course's mode (SEK I 1-6 with tendency; E/G levels where the course has them;
// "nb", "kB" and "*" as korrekteZensurSEKI1 takes them): the grade in its written form. Taken
// only when the text is that grade as written (letter case, blanks and dots aside; E5 and E6
// are written G2 and G3), at most MaxGradeLength characters.
inline constexpr int MaxGradeLength = 12;
// A grade text as grades are compared: letter case, blanks and dots aside.
QString gradeKey(QString text);
std::optional<QString> note(const QString& text, const CourseMode& mode);

// A date typed or imported: d.m.yy or d.m.yyyy (a real day; yy is 20yy) as dd.mm.yyyy.
std::optional<QString> datum(const QString& text);

} // namespace ValueKinds
