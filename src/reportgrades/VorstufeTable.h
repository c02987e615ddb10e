#pragma once
// The Vorstufe grade table (24 cells per row) against the course: which student column each
// cell shows, filling rows from the student lines and writing them back, and the header
// fields the window shows beside the table. No widgets: the window applies this to its
// controls and grid.
#include "core/Kurs.h"
#include "reportgrades/GradeEntry.h"
#include "reportgrades/GradeTable.h"

#include <QStringList>
#include <QVector>

#include <optional>

namespace VorstufeTable
{

constexpr int Cells = 24;
constexpr int Mark1 = GradeEntry::block(1).mark; // start of the half-year 1 block, shown empty
constexpr int Mark2 = GradeEntry::block(2).mark; // start of the half-year 2 block, shown empty
constexpr int YearCell = GradeEntry::YearCell;

// Student-table column of a cell: 0 -> 1 (name), 1 -> 14, 2..11 -> 4..13, 12 -> 25,
// 13..22 -> 15..24, 23 -> 26; -1 for any other cell.
int studentColumn(int cell);

// The student rows shown as table rows (the row tags): rows 1 to kGroesse with a name.
QVector<int> shownRows(const Kurs& kurs);

// Fills table row `row` from a student line: texts unchanged, the name untrimmed, the two
// block marks empty.
void fillRow(GradeTable& table, int row, const QStringList& student);
// Writes the grade cells of table row `row` into their columns of the student line, which
// grows to 30 columns; the name and columns 2, 3, 14, 25 (the levels of a SEK I list) and 27
// to 30 stay.
void copyRowBack(const GradeTable& table, int row, QStringList& student);

// Fills a table from the course by its row tags (the table must have rows.size() rows).
void fill(GradeTable& table, const Kurs& kurs, const QVector<int>& rows);
// Writes every tagged table row back into its student line.
void copyBack(const GradeTable& table, Kurs& kurs, const QVector<int>& rows);

// The 24 captions, in column order.
QStringList captions();
// Cells 2 to 11 (the half-year 1 block) are centred.
bool centred(int cell);

// The two weekly-lesson sums of "a/b" (each whole hours 0 to 99, an empty part 0); nullopt when
// the text holds no "/" or a part is no such number (wochenstundenFehlerhaft).
std::optional<std::pair<int, int>> wochenstunden(const QString& wostSum);
// The text holds a "/" and a part that is not empty and no whole number of hours 0 to 99.
bool wochenstundenFehlerhaft(const QString& wostSum);
// The hours of a weekly-lesson field: whole hours 0 to 99 (an empty field 0); nullopt for any
// other text.
std::optional<int> wochenstundenFeld(const QString& text);

// What the window shows beside the table, and takes back from there.
struct Kopf {
    QString kursart, kursname, lehrer;
    QString gewichtS, gewichtS2, gewicht;
    QString thema;
    int wostu1 = 0, wostu2 = 0;
    bool gewauf2 = false;
};

// The fields of a course. Weekly-lesson sums come only from this course: without "/" in its
// field both are 0 (the sums of another course are never shown for this one); a half that is
// no whole number of hours 0 to 99 shows 0, the other half its hours. The save writes the
// field as read until the teacher types into one of the two (ReportSave::kopfzeile). An empty
// written:oral weighting shows "40:60".
Kopf kopfVon(const Kurs& kurs);
// Takes the fields into the course: texts as typed, line ends of the topic as blanks, the
// half-year weighting "2" or "0"; the weekly-lesson sums are joined into its field as "a/b".
void uebernehmen(Kurs& kurs, const Kopf& kopf);

} // namespace VorstufeTable
