#pragma once
// The entry checks the report-grade tables share, without widgets: a cell set and marked
// unsaved, the marks typing removes, the count cells, and the editor's moves through the blocks.
#include "core/CourseMode.h"
#include "reportgrades/GradeTable.h"

#include <QColor>
#include <QString>

#include <optional>
#include <utility>

namespace GradeEntry
{

// Sets the cell's text; a change marks the table unsaved.
void set(GradeTable& table, int row, int col, const QString& text);

// Typing into a cell removes the marks a check run left on it.
void cellEdited(GradeTable& table, int row, int col);

// A grade cell left: its text as the grade kind of the course's mode takes it
// (GradeKinds::zelle), or, refused with "Ungültige Eingabe" (refusedText, column caption
// spalte), the text it held when the editor opened (`before`) where that is a value of the
// kind, else nothing: nothing typed wipes a value. Returns whether the cell took what was typed.
bool gradeLeft(GradeTable& table, int row, int col, const CourseMode& mode, const QString& before,
    const QString& spalte = {});

// What a refused entry is told below "Ungültige Eingabe": the student (the row's name), the
// column, what was typed and what the column takes.
QString refusedText(const QString& name, const QString& spalte, const QString& typed, const QString& nimmt);
// What a grade cell of the mode takes, an exam grade cell (GradeKinds::pruefung), and a count
// cell.
QString gradeKind(const CourseMode& mode);
QString examKind(const CourseMode& mode);
// What an import says of the grades it did not take: the students, the column and what it takes.
QString refusedImportText(const QStringList& names, const QString& spalte, const CourseMode& mode);
QString refusedImportText(const QStringList& names, const QString& spalte, const QString& nimmt);
QString countKind();

inline constexpr int NameCell = 0; // the student's name, in every row

// A cell an import writes: row, column and text.
struct Eintrag {
    int row = 0;
    int col = 0;
    QString text;
};

// The cells of a half-year block: its mark (the level at a Stadtteilschule, else shown
// empty), hours absent, unexcused hours, lateness, the written tests 1 to 4, S, M and the
// half-year grade. The Studienstufe's row is block 1; the SEK I and Vorstufe rows hold block 1,
// block 2 after it and then the year grade.
struct Block {
    int mark;
    int absent;
    int unexcused;
    int late;
    int schr1; // written test n is schr1 + n - 1
    int S;
    int M;
    int grade;
    constexpr bool counts(int col) const { return col >= absent && col <= late; }
    constexpr bool grades(int col) const { return col >= schr1 && col <= grade; }
};
inline constexpr Block block(int hj)
{
    const int o = hj == 2 ? 11 : 0;
    return { 1 + o, 2 + o, 3 + o, 4 + o, 5 + o, 9 + o, 10 + o, 11 + o };
}
inline constexpr int YearCell = 23; // after block 2

// The count cells of both half-years: hours absent, unexcused hours, lateness.
bool countCell(int col);
// The grade cells of both half-years and the year grade.
bool gradeCell(int col);
// The marks of both blocks.
bool markCell(int col);
// A count cell left: digits stay; another text is refused ("Ungültige Eingabe", refusedText)
// and the cell gets back before, what it held when the editor opened, where that is a count
// (else nothing); the unexcused hours may not exceed the hours absent (a count taken over
// that warning is still taken). Returns whether the cell took what was typed.
bool countLeft(GradeTable& table, int row, int col, const QString& before = {}, const QString& spalte = {});
// An absence or lateness count: digits alone (empty or "0" for none), at most 9999
// (ValueKinds::fehlzeiten).
bool isCount(const QString& text);

// The fill colour of the column groups 1 to 23, the count cells in countColour; nullopt for
// the name column and any other.
std::optional<QColor> columnColour(int col, const QColor& countColour);
// The fill of a cell whose column has that colour; the name cell (no colour) alternates
// (229, 252, 255) in even rows and white in odd rows, and is not filled in the selected row.
std::optional<QColor> backgroundOf(const std::optional<QColor>& column, int row, bool selected);

// The cell the editor moves to on a key in the edited cell (Tab moves as Right): a block of
// columns is run through and continues in the next row (after the last row in row 0); Up
// stays in row 0. yearMovesDown: Right in the year cell 23 moves to the next row's. nullopt
// where the key does nothing.
enum class Move { Down, Up, Left, Right };
std::optional<std::pair<int, int>> editorMove(
    int row, int col, Move move, int rowCount, bool yearMovesDown);

} // namespace GradeEntry
