#pragma once
// The SEK I grade table against the student table: which student column each cell belongs to,
// which students become rows, the E/G level marks, the exam columns and the stored
// calculation mode. No widgets: the window applies this to its grid and controls.
#include "core/Kurs.h"
#include "reportgrades/GradeEntry.h"
#include "reportgrades/GradeTable.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/WeightingFields.h"

#include <QColor>
#include <QStringList>
#include <QVector>

#include <optional>
#include <utility>
#include <vector>

namespace SekiTable
{

constexpr int Cells = 26; // cells of every row, shown or not
constexpr int LevelCell1 = GradeEntry::block(1).mark; // level mark of half-year 1 (raisedLevel = E)
constexpr int LevelCell2 = GradeEntry::block(2).mark; // level mark of half-year 2
constexpr int ExamCell = 24; // the exam grade, in courses with exams
constexpr int TotalCell = 25; // the total of year and exam grade

// Student-table column of a cell: 0 -> 1 (name), 1 -> 14, 2..11 -> 4..13, 12 -> 25,
// 13..22 -> 15..24, 23..25 -> 26..28; -1 for any other cell.
int studentColumn(int cell);

// The student rows shown as table rows, in order: rows 1 to kGroesse whose name (column 1,
// trimmed) is not empty. Table row k shows student row shownRows[k]: saves go through it.
QVector<int> shownRows(const QVector<QStringList>& schDat, int kGroesse);

// Fills table row `row` from a student line. Levels are carried only at a Stadtteilschule;
// KursNiveau 1 puts the whole course on the raised level.
void fillRow(GradeTable& table, int row, const QStringList& student, bool sts, int kursNiveau);
// Writes table row `row` into columns 4 to 28 of the student line, which grows to hold them;
// the name and every other column stay, and so do the levels outside a Stadtteilschule.
void copyRowBack(const GradeTable& table, int row, QStringList& student, bool sts, int kursNiveau);
// Each table row back into the student line its tag names (tags[k] for row k); untagged rows
// and tags outside the student table write nothing.
void copyBack(const GradeTable& table, Kurs& kurs, const QVector<int>& tags);

// The exam columns 24 and 25 are shown: German, English or mathematics from class 9 on, at a
// Gymnasium from class 10 on.
bool examColumns(const QString& schulform, const QString& stufeKurz, const QString& fachkurz);

// The calculation mode code stored with the course: 11/12 half-year 1 (12 with S and M only),
// 21/22 half-year 2, 30 to 33 the year by its source box (33 also for ausallem1 and none).
// No target selected: nullopt, the stored code stays.
std::optional<int> artBerechn(Target target, const WeightingFields::SourceBoxes& boxes);

// What a stored code selects when the table is filled: the target (after the one of the
// current half-year was selected) and the box changes, in order. A negative code selects
// nothing further.
struct StoredMode {
    std::optional<Target> target;
    std::vector<std::pair<WeightingFields::Box, bool>> boxes;
};
StoredMode fromArtBerechn(int code, int hj);
// The target of the current half-year (half-year 1 or 2; a semester 3 or 4 as its half).
Target halfYearTarget(int hj);

// The 26 captions of the columns, in column order.
QStringList captions();

// The fill colour of a cell's column group; nullopt for the name column, which alternates
// (229, 252, 255) in even rows and white in odd rows unless the row is selected.
std::optional<QColor> columnColour(int col);
std::optional<QColor> backgroundOf(int row, int col, bool selected);

// The cell the editor moves to on a key in the edited cell (Tab moves as Right): a block of
// columns is run through and continues in the next row (after the last row in row 0); Up
// stays in row 0. nullopt where the key does nothing.
using Move = GradeEntry::Move;
std::optional<std::pair<int, int>> editorMove(int row, int col, Move move, int rowCount);

} // namespace SekiTable
