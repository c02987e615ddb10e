#pragma once
// Normalising typed grades, points and numbers. No messages here: callers show their own.
#include <QString>

#include "core/CourseMode.h"

namespace ZensurenDat {

// ---- Typed grades ----
void NoteKorrekt(QString& text, bool& valid);
// levelled: take a level letter whatever the course; else the mode's course decides.
QString korrekteZensurSEKI1(const QString& text, bool levelled, const CourseMode& mode);
QString korrekteZensurVJ(const QString& text);

// ---- Typed points and numbers ----
QString korrektePunkte(const QString& text);
// Tidies text in place; returns whether the result is a valid points text.
bool PunkteKorrekt(QString& text);
QString korrekteZahl(const QString& text);
bool korrekteZahlBoolean(QString& text);

} // namespace ZensurenDat
