#pragma once
// The Studienstufe grade list without widgets: which student line each row shows, filling
// and copying back, the saved and clipboard texts, the class-test import as a plain
// computation on the rows' names, and where the half-year import puts its cells.
#include "core/CourseMode.h"
#include "core/Grades.h"
#include "core/HalfYearList.h"
#include "core/Kurs.h"
#include "core/Namesakes.h"
#include "core/TestList.h"
#include "reportgrades/GradeEntry.h"
#include "reportgrades/GradeKinds.h"
#include "reportgrades/GradeTable.h"
#include "reportgrades/HalfYearImport.h"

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
inline constexpr int LevelCell = Cells.mark; // the cell whose raisedLevel mark is the level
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
// mark as the raisedLevel of cell 1.
void fill(const Kurs& kurs, const QVector<int>& rows, GradeTable& table);
// Columns 4-14 of each tagged student line from its row; rows with an empty name cell and
// untagged rows write nothing.
void copyBack(const GradeTable& table, Kurs& kurs, const QVector<int>& tags);

// Saved header line (19 fields, then those after the 19th as read): field 2 the semester, field 3 the stage and the semester,
// field 6 Kurs::kursnameFeld(); fields 10, 12, 14, 15 empty.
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

// What a grade cell holds at most.
inline constexpr int ImportTextLength = GradeKinds::MaxLength;
// A cell of an imported list in the course's mode, checked as a typed cell is
// (GradeKinds::zelle): "" for an empty cell, the value in its written form, nothing for a text
// of another kind.
std::optional<QString> importWert(const QString& text, const CourseMode& mode);

// ---- class-test import ----
// Name of a test-list line: a last "," removed, then cut before the first "(" and trimmed.
QString testListKey(const QString& field1);
// Name of a grade-list row: cut before the first "(" and trimmed.
QString rowKey(const QString& nameCell);
using Eintrag = GradeEntry::Eintrag;
// The cells a test list's student lines give: the grade (field 13), checked as importWert
// checks it, into column col of the row whose key matches (Namensgleich: a key two rows or two
// lines with a grade share goes nowhere and is given in `namensgleich`); a line without a grade
// gives nothing, the names of the rows whose grade is refused go into `refused`.
QVector<Eintrag> testImport(const TestList::Content& list, const QStringList& rowNames, int col,
    const CourseMode& mode, QStringList* refused = nullptr, Namensgleich::Zuordnung* namensgleich = nullptr);

// ---- half-year list import ----
// Where the half-year import puts the cells of a list in this table: the upper school's
// columns read, the written tests into "schr 1" on, the means into S and M, the list's total
// column into "Ges.", each grade counted by its points: the Studienstufe has no levels.
HalfYearImport::Ziel halbjahrZiel();

} // namespace StudienstDaten
