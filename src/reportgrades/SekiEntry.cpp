// The entry checks of the SEK I grade table.
#include "reportgrades/SekiEntry.h"

#include "reportgrades/GradeEntry.h"
#include "reportgrades/GradeKinds.h"
#include "reportgrades/ReportRules.h"
#include "reportgrades/SekiTable.h"

#include "platform/Dialogs.h"

namespace SekiEntry
{

namespace
{
using GradeEntry::set;

// The exam cell left: what was typed is taken as the exam grade kind takes it, as the exam
// list import takes it, or refused naming what was typed (a grade with a tendency, which an
// exam grade has not, included: it is never cut); the cell then gets back `before` where that
// is an exam grade, else nothing.
bool examLeft(GradeTable& table, int row, int col, const CourseMode& mode, const QString& before)
{
    const QString typed = table.text(row, col);
    const std::optional<QString> g = GradeKinds::pruefung(typed.trimmed(), mode);
    set(table, row, col, g ? *g : GradeKinds::pruefung(before, mode) ? before : QString());
    if (!g)
        Dialogs::msgBox(QStringLiteral("Ungültige Eingabe"),
            GradeEntry::refusedText(table.text(row, GradeEntry::NameCell), SekiTable::captions().value(col),
                typed, GradeEntry::examKind(mode)));
    return g.has_value();
}

bool checked(GradeTable& table, int row, int col, const CourseMode& mode, bool examColumns,
    const QString& before);

} // namespace

bool cellLeft(GradeTable& table, int row, int col, const CourseMode& mode, bool examColumns,
    const QString& before)
{
    return checked(table, row, col, mode, examColumns, before);
}

namespace
{

bool checked(GradeTable& table, int row, int col, const CourseMode& mode, bool examColumns,
    const QString& before)
{
    using SekiTable::ExamCell;
    using SekiTable::TotalCell;
    const QString text = table.text(row, col);
    if (text.isEmpty())
        return true;
    if (examColumns && col == ExamCell)
        return examLeft(table, row, col, mode, before);
    if (examColumns && col == TotalCell) {
        if (table.text(row, ExamCell).isEmpty() || table.text(row, GradeEntry::YearCell).isEmpty()) {
            set(table, row, col, QString());
            Dialogs::msgBox(
                QStringLiteral("Eine Gesamtnote kann nur als vorläufiger Wert berechnet werden, "
                               "dazu müssen Unterrichts- und Prüfungsnote vorhanden sein.\n"
                               "Wenn die Note einer Überprüfung nicht separat erfasst werden "
                               "soll, geben Sie bitte nur eine zusammengefasste "
                               "Jahresunterrichtsnote ein und keine separate Prüfungsnote und "
                               "Gesamtnote."));
            return false;
        }
    }
    const bool grade = GradeEntry::gradeCell(col) || (examColumns && col == TotalCell);
    if (grade)
        return GradeEntry::gradeLeft(table, row, col, mode, before, SekiTable::captions().value(col));
    if (GradeEntry::countCell(col))
        return GradeEntry::countLeft(table, row, col, before, SekiTable::captions().value(col));
    // a level cell takes only "1" or "2", and drops anything else without a word
    if (GradeEntry::markCell(col)) {
        const bool keep = mode.stadtteilschule() && (text == QLatin1String("1") || text == QLatin1String("2"));
        if (!keep)
            set(table, row, col, QString());
    }
    return true;
}

} // namespace

} // namespace SekiEntry
