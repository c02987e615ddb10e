#pragma once
// The grade scales of a class test, the completion of the corner values and the point
// thresholds of the grade steps: plain functions, without widgets.
//
// Step j of a scale is slot j of the step row (0 the best). Grade band b (1 to 5, or 6 on the
// E/G scale) is the steps 3(b-1) to 3(b-1)+2; corner value c(b-1), in percent of the total
// points, is the lower bound of its lowest step. The E/G scale has 19 steps and six corner
// values, the G and plain scales 16 steps and five.
#include "core/CourseMode.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace NotenSkala
{

enum class Skala { EG, G, Plain };

using Ecken = std::array<double, 7>; // corner values 0..5 (6 unused); > 0 given

// x to one decimal, halves away from zero.
double round1(double x);
// round1, then to a whole number, halves away from zero.
double round11(double x);
// A number as its shortest decimal text ("85", "84.2").
QString zahlText(double x);

// Completes the missing corner values at equal intervals between 100 %, the given ones and
// 0 %, and writes the step width of every band (as a fraction of the total) into s[1..6]
// (s[1..5] in the 16-step shape, where c[5] is left alone).
void vervollstaendigen(Ecken& c, QVector<double>& s, bool neunzehn);

// Step labels written for a scale: 16 texts (slots 16 to 18 keep the form's captions), in the
// notation of the course's mode (grades in SEK I and the Vorbereitungsjahr, else points on the
// plain scale).
QStringList stufenNamen(Skala skala, const CourseMode& mode);
// Captions of the corner fields: six on the E/G scale, five on the others.
QStringList eckNamen(Skala skala, bool seki);

// Threshold texts of steps 0 to 15 (16-step shape) or 0 to 18 (19-step shape) for the
// completed corner values c, the step widths s and the total points.
QStringList schwellen(const Ecken& c, const QVector<double>& s, int punkte, bool neunzehn);

// A step width of the shape came out negative (corner values that do not fall).
bool negativeBreite(const QVector<double>& s, bool neunzehn);

} // namespace NotenSkala
