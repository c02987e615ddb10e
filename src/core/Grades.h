#pragma once
// Grade notation and grade values: grade texts, value texts and the levelled 25-point scale.
// Every conversion that depends on the course takes the mode of the course the window shows.
#include <QString>

#include "core/CourseMode.h"

namespace ZensurenDat {

// A grade's value on the 25-point scale and whether it carried a level (E/G).
struct Wert {
    int value = 0;
    bool levelled = false;
};

QString ZahlNote(const QString& text, bool toValue, const CourseMode& mode);
Wert WertSEKI(const QString& grade, const CourseMode& mode);
int WertSEKII(const QString& text, const CourseMode& mode);
int PunkteNach25(int value);
QString codNoteAus25(int value25, bool levelled);
bool IstNote(const QString& cell);
// An entry that counts but lacks the level letter every grade of a course with levels carries
// (empty cells, marks beginning with "*" and "kB" need none; "nb" is no levelled grade).
bool OhneNiveau(const QString& cell);
// A grade written without its level letter: on no scale beside a levelled one ("nb", "kB" and
// "*"-marks count 0 and need none).
bool NoteOhneNiveau(const QString& cell);

} // namespace ZensurenDat
