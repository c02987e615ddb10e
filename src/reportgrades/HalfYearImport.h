#pragma once
// The half-year list import of the report windows, worked out without widgets: the percentages
// of a list read by core's reader, the cells its lines give the rows of a grade table (found
// by their names) and the weighted means of the written and the oral columns.
#include "core/CourseMode.h"
#include "core/Grades.h"
#include "core/HalfYearList.h"
#include "core/Namesakes.h"
#include "reportgrades/GradeEntry.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace HalfYearImport
{

using Eintrag = GradeEntry::Eintrag;

struct Halbjahr {
    enum class Refusal { None, PercentOver100, OralOver100, PercentInvalid };
    Refusal refusal = Refusal::None;
    QStringList prozentFehler; // PercentInvalid: "Spalte 3 („12abc“)" for each column so refused
    int written = 0; // written columns s
    QString gewicht; // "w:100-w"
    QVector<Eintrag> cells; // grade-list cells in order of writing
    QStringList fehler; // rows (by name, once each) with cells that are not of their kind
    bool getroffen = false; // a line names a row of the table
    Namensgleich::Zuordnung namensgleich; // the lines of namesakes, which go to no row
    // Written cells of the table the list leaves empty, kept: those S counts, and those it
    // leaves out (no percentage of the list for their column, or no grade of their kind), each
    // "Name (schr n: text)".
    QStringList behalten, ausgelassen;
};
// The percentage of each of the first `columns` columns of a half-year list, read as a
// percentage (ValueKinds::prozent); an empty field counts 0. A field that is no percentage
// counts 0 and is named in `refused` ("Spalte 3 („12abc“)").
QVector<int> halbjahrProzente(const HalfYearList::Content& list, int columns, QStringList* refused = nullptr);
// The written columns (1 to written) and the oral ones after them up to `columns` may each
// add up to 100 at most.
Halbjahr::Refusal halbjahrSummen(const QVector<int>& percent, int written, int columns);
// The cell as the grade kind takes it (GradeKinds::zelle); "" (neither written nor counted)
// for one it refuses, whose row name goes into fehler once.
QString importZelle(const QString& cell, const CourseMode& mode, const QString& name, QStringList& fehler);
// The message for the students whose imported cells were not taken.
QString fehlerText(const QStringList& names);

// The value a grade counts with in the means of a half-year import.
using Wertung = ZensurenDat::Wert (*)(const QString& grade, const CourseMode& mode);
// The upper-school windows' value: the points (a Vorbereitungsjahr grade by its value), never
// levelled. SEK I counts with ZensurenDat::WertSEKI, whose E and G grades of a Stadtteilschule
// carry their level into the mean.
ZensurenDat::Wert punkte(const QString& grade, const CourseMode& mode);
// The grade columns the upper-school windows read, and the list column of the half-year grade
// the Studienstufe takes.
inline constexpr int UpperSchoolColumns = 10;
inline constexpr int TotalColumn = 11;
// Where a window's half-year import puts the cells of a list: the list columns read, the cell
// of written test 1 (the others follow it), the cells of the written (S) and oral (M) means,
// the cell list column TotalColumn goes to (-1: none), and the value of a grade in the means.
struct Ziel {
    int columns = 0;
    int schr1 = 0;
    int S = 0;
    int M = 0;
    int ges = -1;
    Wertung wert = ZensurenDat::WertSEKI;
};

// The text of a table cell before the import (row, column).
using Tabellenzelle = std::function<QString(int row, int col)>;
// What a half-year list read by core's reader gives a grade list: written columns 1 to the
// last marked of the first four, their cells into "schr n" and the mean of the written cells as
// they then stand into S (a cell the list leaves empty keeps the table's value, which counts
// by its column's percentage; one of a column without a percentage is left out, named), the mean of
// the columns after them into M, column TotalColumn into "Ges." where the target has it; a
// cell that is not of its kind (GradeKinds::zelle) is neither written nor counted, and its row
// is named in `fehler`. Each line goes to the row of its name (letter case ignored); a name two
// rows or two lines share goes nowhere (Namensgleich, in `namensgleich`).
// Refused when a percentage read is no percentage (PercentInvalid, the columns named) or the
// written or the oral ones add up to more than 100. The mode is the course's.
Halbjahr halbjahrImport(const HalfYearList::Content& list, const QStringList& rowNames,
    const CourseMode& mode, const Ziel& ziel, const Tabellenzelle& tabelle = {});
// The weighted mean of counted fields (empty when none counted): sum of p*v/100, rescaled to
// 100 when the used percentages add up to less (and more than 0), in the course's notation; a
// levelled mean takes the level of the last grade counted (only levelled SEK I grades have one).
QString halbjahrMittel(const QStringList& texts, const QVector<int>& percents, const CourseMode& mode,
    Wertung wert = ZensurenDat::WertSEKI);
QString refusalText(Halbjahr::Refusal r);
// The percentages that are none, named: "Ungültige Prozentzahl bei Spalte 3 („12abc“)."
QString prozentFehlerText(const Halbjahr& h);
// The message of a refused import, naming the percentages that are none.
QString refusalText(const Halbjahr& h);

} // namespace HalfYearImport
