#pragma once
// The Studienstufe grade list without widgets: which student line each row shows, filling
// and copying back, the saved and clipboard texts, and the two imports (class test and
// half-year list) as plain computations on the rows' names.
#include "core/CourseMode.h"
#include "core/Grades.h"
#include "core/HalfYearList.h"
#include "core/Kurs.h"
#include "core/TestList.h"
#include "reportgrades/GradeEntry.h"
#include "reportgrades/GradeTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace StudienstDaten
{

inline constexpr int Columns = 12;
// The captions of the columns, in column order.
QStringList captions();
// The row is one half-year block (GradeEntry::block(1)); its mark is the level.
inline constexpr GradeEntry::Block Cells = GradeEntry::block(1);
inline constexpr int Niveau = Cells.mark; // the level mark: the bold flag of the cell
// The one map from a grade cell (2-11) to the index of its field in a student line (4-13),
// which fill, copyBack and the imports share.
inline constexpr int studentField(int cell) { return cell + 2; }
// The grid cell of written test n (1-4): "schr n".
inline constexpr int schrCell(int n) { return Cells.schr1 + n - 1; }

// The row tags: the student lines with a non-blank name, in order.
QVector<int> shownRows(const Kurs& kurs);

// Level mark after filling, and column 14 after copying back.
bool niveauMark(int kursNiveau, const QString& column14);
QString niveauText(int kursNiveau, bool mark);

// Fills an empty table: one row per tag, cell 0 the name, cells 2-11 columns 4-13, the level
// mark as the bold flag of cell 1.
void fill(const Kurs& kurs, const QVector<int>& rows, GradeTable& table);
// Columns 4-14 of each tagged student line from its row; rows with an empty name cell and
// untagged rows write nothing.
void copyBack(Kurs& kurs, const GradeTable& table, const QVector<int>& rows);

// Saved header line (19 fields, then those after the 19th as read): field 2 the semester, field 3 the stage and the semester,
// field 6 subject, blank, course number; fields 10, 12, 14, 15 empty.
// wieGelesen: the fields after the 19th the header held when read follow (the file; the
// clipboard text has the 19 fields alone).
QString kopfzeile(const Kurs& kurs, bool wieGelesen = true);
// One line of 30 fields per tagged row: the name cell, then columns 2-30 of its student line.
QStringList schuelerzeilen(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows);
// The file text: plain lines end with lineEnd, enciphered lines with a carriage return.
QString saveText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    bool enciphered, const QString& lineEnd);
// The clipboard text: the header and lineEnd, then one line of 14 fields per row with a
// name, the lines separated by lineEnd (none after the last).
QString clipText(const Kurs& kurs, const GradeTable& table, const QVector<int>& rows,
    const QString& lineEnd);

// The semester field of the header as read when it is no semester (1 to 4; an empty field and
// "0" are the first); a null text when it is one.
QString kopfSemesterFehler(const Kurs& kurs);

// ---- class-test import ----
// Name of a test-list line: a last "," removed, then cut before the first "(" and trimmed.
QString testListKey(const QString& field1);
// Name of a grade-list row: cut before the first "(" and trimmed.
QString rowKey(const QString& nameCell);
struct Eintrag {
    int row = 0;
    int col = 0;
    QString text;
};
// The cells a test list's student lines give: the grade (field 13), checked as importWert
// checks it, into column col of every row whose key matches; a line without a grade gives
// nothing, the names of the rows whose grade is refused go into `refused`.
QVector<Eintrag> testImport(const TestList::Content& list, const QStringList& rowNames, int col,
    const CourseMode& mode, QStringList* refused = nullptr);

// ---- half-year list import ----
struct Halbjahr {
    enum class Refusal { None, PercentOver100, OralOver100, PercentInvalid };
    Refusal refusal = Refusal::None;
    QStringList prozentFehler; // PercentInvalid: "Spalte 3 („12abc“)" for each column so refused
    int written = 0; // written columns s
    QString gewicht; // "w:100-w"
    QVector<Eintrag> cells; // grade-list cells in order of writing
    QStringList fehler; // rows (by name, once each) with cells that are not of their kind
    bool getroffen = false; // a line names a row of the table
};
// The percentage of each of the first `columns` columns of a half-year list, read as a
// percentage (ValueKinds::prozent); an empty field counts 0. A field that is no percentage
// counts 0 and is named in `refused` ("Spalte 3 („12abc“)").
QVector<int> halbjahrProzente(const HalfYearList::Content& list, int columns, QStringList* refused = nullptr);
// The written columns (1 to written) and the oral ones after them up to `columns` may each
// add up to 100 at most.
Halbjahr::Refusal halbjahrSummen(const QVector<int>& percent, int written, int columns);
// What a grade cell holds at most.
inline constexpr int ImportTextLength = 12;
// A cell of an imported list in the course's mode, checked as a typed cell is
// (GradeKinds::zelle): "" for an empty cell, the value in its written form, nothing for a text
// of another kind.
std::optional<QString> importWert(const QString& text, const CourseMode& mode);
// The cell as importWert takes it; "" (neither written nor counted) for one it refuses, whose
// row name goes into fehler once.
QString importZelle(const QString& cell, const CourseMode& mode, const QString& name, QStringList& fehler);
// The message for the students whose imported cells were not taken.
QString fehlerText(const QStringList& names);

// The value a grade counts with in the means of a half-year import.
using Wertung = ZensurenDat::Wert (*)(const QString& grade, const CourseMode& mode);
// Where a window's half-year import puts the cells of a list: the list columns read, the cell
// of written test 1 (the others follow it), the cells of the written (S) and oral (M) means,
// the cell column 11 goes to (-1: none), and the value of a grade in the means. The defaults
// are the Studienstufe's.
struct HalbjahrZiel {
    int columns = 10;
    int schr1 = schrCell(1);
    int S = Cells.S;
    int M = Cells.M;
    int ges = Cells.grade;
    Wertung wert = ZensurenDat::WertSEKI;
};

// What a half-year list read by core's reader gives a grade list: written columns 1 to the
// last marked of the first four, their cells into "schr n" and their mean into S, the mean of
// the columns after them into M, column 11 into "Ges." where the target has it; a cell that is
// not of its kind (importWert) is neither written nor counted, and its row is named in
// `fehler`. Each line goes to the first row of its name (letter case ignored). Refused when a percentage read is no percentage
// (PercentInvalid, the columns named) or the written or the oral ones add up to more than 100.
// The mode is the course's (the Studienstufe counts points, which a default mode is).
Halbjahr halbjahrImport(const HalfYearList::Content& list, const QStringList& rowNames,
    const CourseMode& mode = CourseMode(), const HalbjahrZiel& ziel = {});
// The weighted mean of counted fields (empty when none counted): sum of p*v/100, rescaled to
// 100 when the used percentages add up to less (and more than 0), in the course's notation.
QString halbjahrMittel(const QStringList& texts, const QVector<int>& percents, const CourseMode& mode,
    Wertung wert = ZensurenDat::WertSEKI);
QString refusalText(Halbjahr::Refusal r);
// The percentages that are none, named: "Ungültige Prozentzahl bei Spalte 3 („12abc“)."
QString prozentFehlerText(const Halbjahr& h);
// The message of a refused import, naming the percentages that are none.
QString refusalText(const Halbjahr& h);

} // namespace StudienstDaten
