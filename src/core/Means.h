#pragma once
// Weighted means of grade texts and the checks of typed weightings.
#include <QString>
#include <QStringList>

#include "core/CourseMode.h"

namespace ZensurenDat {

// zaehler / nenner rounded to a whole number, a quotient exactly on a half away from zero; every
// mean of grades or points is rounded by it from its whole-number sums (nenner != 0).
long long gerundet(long long zaehler, long long nenner);

QString BerechneNotenSumme(const QString& grade1, const QString& grade2, int weight1, int weight2,
                           bool useWeights, const CourseMode& mode);
QString BerechneNotenSumme4(const QString& g1, const QString& g2, const QString& g3,
                            const QString& g4, int w1, int w2, int w3, int w4,
                            const CourseMode& mode);
QString BerechneNotenSummealle(const QStringList& grades, const QStringList& weights,
                               const CourseMode& mode);
bool pruefegewichtung(int written, int oral, bool strict);
bool pruefegewichtung4(int w1, int w2, int w3, int w4);

} // namespace ZensurenDat
