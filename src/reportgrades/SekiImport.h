#pragma once
// What the SEK I window's exchange gives its grade table, without widgets: the stage a
// clipboard list names, and the cells the half-year list, exam list and test list
// imports write, found by the names in column 0 of the table.
#include "core/HalfYearList.h"
#include "core/Namesakes.h"
#include "core/Kurs.h"
#include "core/TestList.h"
#include "core/CourseMode.h"
#include "reportgrades/GradeTable.h"
#include "reportgrades/HalfYearImport.h"
#include "reportgrades/SekiTable.h"
#include "reportgrades/StudienstDaten.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace SekiImport
{

// Whether the clipboard list is a SEK I list, after its header field 3 (the stage code and
// the semester digit): nullopt when the field holds no known stage code.
std::optional<bool> clipSeki(const QString& clipText);

using Eintrag = StudienstDaten::Eintrag;

// ---- test list ----
// The grid column of a ticked box of the import bar (0-3: s1-s4 of half-year 1, 4-7 of
// half-year 2); the highest ticked wins. nullopt when none is ticked.
std::optional<int> testColumn(const bool (&ticked)[8]);
// The grade of every pupil line into column col of every row whose name matches: the
// Studienstufe's import.
using StudienstDaten::testImport;

// ---- half-year list ----
using Halbjahr = HalfYearImport::Halbjahr;
// The cells of half-year hj (1 or 2): the written columns one by one into s1 to s4, their
// weighted mean into S, the mean of the other columns into M (HalfYearImport::halbjahrImport
// on the SEK I table's cells of the half-year).
HalfYearImport::Ziel halbjahrZiel(int hj);
Halbjahr halbjahrImport(
    const HalfYearList::Content& list, const QStringList& rowNames, int hj, const CourseMode& mode);
QString refusalText(Halbjahr::Refusal r);
QString refusalText(const Halbjahr& h); // naming the percentages that are none

// ---- exam list ----
constexpr int ExamColumn = SekiTable::ExamCell;
// The exam grade (field 8) of each pupil line (after the header) into column 24 of the row of
// its name (Namensgleich: a name two rows or two lines with a grade share goes nowhere and is
// given in `namensgleich`), as the exam grade kind takes it (GradeKinds::pruefung): a grade with
// a tendency is refused (an exam grade has none). Lines without a grade give nothing, the names
// of rows whose grade is refused go into `refused`.
QVector<Eintrag> examImport(const QStringList& lines, const QStringList& rowNames,
    const CourseMode& mode, QStringList* refused = nullptr, Namensgleich::Zuordnung* namensgleich = nullptr);

} // namespace SekiImport
