#pragma once
// Grade notation, grade values, weighted means and the normalising of typed grades and points.
#include <QString>
#include <QStringList>

#include "core/CourseMode.h"

// Every conversion that depends on the course takes the mode of the course the window shows.
// The forms without a mode read the program-wide current course; they are for the start-up
// path and for callers that have no course of their own.
namespace ZensurenDat {

// Level of the last grade converted by the mode-less WertSEKI: true for a levelled (E/G) grade.
extern bool ab;

// A grade's value on the 25-point scale and whether it carried a level (E/G).
struct Wert {
    int value = 0;
    bool levelled = false;
};

// ---- Grade notation and values ----
QString ZahlNote(const QString& text, bool toValue, const CourseMode& mode);
Wert WertSEKI(const QString& grade, const CourseMode& mode);
int WertSEKII(const QString& text, const CourseMode& mode);
QString ZahlNote(const QString& text, bool toValue);
int WertSEKI(const QString& grade);
int PunkteNach25(int value);
QString codNoteAus25(int value25, bool levelled);
int WertSEKII(const QString& text);
bool IstNote(const QString& cell);

// ---- Weighted means and weighting checks ----
QString BerechneNotenSumme(const QString& grade1, const QString& grade2, int weight1, int weight2,
                           bool useWeights, const CourseMode& mode);
QString BerechneNotenSumme4(const QString& g1, const QString& g2, const QString& g3,
                            const QString& g4, int w1, int w2, int w3, int w4,
                            const CourseMode& mode);
QString BerechneNotenSummealle(const QStringList& grades, const QStringList& weights,
                               const CourseMode& mode);
QString BerechneNotenSumme(const QString& grade1, const QString& grade2, int weight1, int weight2,
                           bool useWeights);
QString BerechneNotenSumme4(const QString& g1, const QString& g2, const QString& g3,
                            const QString& g4, int w1, int w2, int w3, int w4);
QString BerechneNotenSummealle(const QStringList& grades, const QStringList& weights);
bool pruefegewichtung(int written, int oral, bool strict);
bool pruefegewichtung4(int w1, int w2, int w3, int w4);

// ---- Normalising typed grades ----
void NoteKorrekt(QString& text, bool& valid);
// levelled: take a level letter whatever the course; else the mode's course decides.
QString korrekteZensurSEKI1(const QString& text, bool levelled, const CourseMode& mode);
QString korrekteZensurSEKI1(const QString& text, bool levelled);
QString korrekteZensurVJ(const QString& text);

// ---- Normalising typed points and numbers ----
QString korrektePunkte(const QString& text);
// Tidies text in place; returns whether the result is a valid points text.
bool PunkteKorrekt(QString& text);
QString korrekteZahl(const QString& text);
bool korrekteZahlBoolean(QString& text);

} // namespace ZensurenDat
