#pragma once
// What the SEK I window's exchange gives its grade table, without widgets: the stage a
// clipboard list names, and the cells the half-year list, exam list and test list
// imports write, found by the names in column 0 of the table.
#include "core/HalfYearList.h"
#include "core/Kurs.h"
#include "core/TestList.h"
#include "core/CourseMode.h"
#include "reportgrades/GradeTable.h"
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

struct Eintrag {
    int row = 0;
    int col = 0;
    QString text;
};

// ---- test list ----
// The grid column of a ticked box of the import bar (0-3: s1-s4 of half-year 1, 4-7 of
// half-year 2); the highest ticked wins. nullopt when none is ticked.
std::optional<int> testColumn(const bool (&ticked)[8]);
// The grade of every pupil line into column col of every row whose name matches, checked as a
// grade of the course's mode; the names of rows whose grade is refused go into `refused`.
QVector<Eintrag> testImport(const TestList::Content& list, const QStringList& rowNames, int col,
    const CourseMode& mode, QStringList* refused = nullptr);

// ---- half-year list ----
struct Halbjahr {
    using Refusal = StudienstDaten::Halbjahr::Refusal;
    Refusal refusal = Refusal::None;
    int written = 0; // written columns: 1 to the last of the first four marked
    QString gewicht; // "w:100-w"
    QVector<Eintrag> cells; // in order of writing
    QStringList fehler; // rows (by name, once each) with cells that are not grades of the mode
};
// The cells of half-year hj (1 or 2): the written columns one by one into s1 to s4, their
// weighted mean into S, the mean of the other columns into M. Each line goes to the first row
// of its name. Only grades of the course's mode are written and counted; the rows of the
// others are named in `fehler`. Refused when the written or the oral percentages add up to more than 100.
Halbjahr halbjahrImport(
    const HalfYearList::Content& list, const QStringList& rowNames, int hj, const CourseMode& mode);
QString refusalText(Halbjahr::Refusal r);

// ---- exam list ----
constexpr int ExamColumn = 24;
// The exam grade (field 8) of each pupil line (after the header) into column 24 of the first
// row whose name matches, checked as a typed exam grade is (the tendency goes); lines without
// a grade give nothing, the names of rows whose grade is refused go into `refused`.
QVector<Eintrag> examImport(const QStringList& lines, const QStringList& rowNames,
    const CourseMode& mode, QStringList* refused = nullptr);

} // namespace SekiImport
