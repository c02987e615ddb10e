// The entry checks of the SEK I grade table.
#include "reportgrades/SekiEntry.h"

#include "reportgrades/GradeEntry.h"
#include "reportgrades/SekiTable.h"


#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

namespace SekiEntry
{

namespace
{
using GradeEntry::set;

bool isStS(const CourseMode& mode)
{
    return tk::SameText(mode.Schulform, QStringLiteral("StS"));
}

} // namespace

void cellLeft(GradeTable& table, int row, int col, const CourseMode& mode, bool examColumns,
    const QString& before)
{
    using SekiTable::ExamCell;
    using SekiTable::TotalCell;
    QString text = table.text(row, col);
    if (text.isEmpty())
        return;
    if (examColumns && col == ExamCell && text.size() > 1 && (text.endsWith(u'+') || text.endsWith(u'-'))) {
        text.chop(1);
        set(table, row, col, text);
    }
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
            return;
        }
    }
    const bool grade = GradeEntry::gradeCell(col) || (examColumns && (col == ExamCell || col == TotalCell));
    if (grade) {
        GradeEntry::gradeLeft(table, row, col, mode, before, SekiTable::captions().value(col));
        return;
    }
    if (GradeEntry::countCell(col)) {
        GradeEntry::countLeft(table, row, col, before, SekiTable::captions().value(col));
        return;
    }
    if (GradeEntry::markCell(col)) {
        const bool keep = isStS(mode) && (text == QLatin1String("1") || text == QLatin1String("2"));
        if (!keep)
            set(table, row, col, QString());
    }
}

} // namespace SekiEntry
