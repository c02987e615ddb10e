// The Vorstufe grade table's entry rules.
#include "reportgrades/VorstufeEntry.h"

#include "reportgrades/GradeEntry.h"
#include "reportgrades/VorstufeTable.h"

#include "core/GradeInput.h"
#include "platform/Dialogs.h"

namespace VorstufeEntry
{

namespace
{

using GradeEntry::set;

} // namespace

bool cellLeft(GradeTable& table, int row, int col, const CourseMode& mode, const QString& before)
{
    const QString text = table.text(row, col);
    // An emptied cell is accepted in whatever column it lies, before the rules for grades, counts
    // and marks are asked, so `before` is not put back.
    if (text.isEmpty())
        return true;
    if (GradeEntry::gradeCell(col))
        return GradeEntry::gradeLeft(table, row, col, mode, before, VorstufeTable::captions().value(col));
    if (GradeEntry::countCell(col))
        return GradeEntry::countLeft(table, row, col, before, VorstufeTable::captions().value(col));
    // Text typed into a block mark is wiped without a message, and the result is still true: the
    // caller does not see this as a refusal, unlike a grade or count that is turned down.
    if (GradeEntry::markCell(col))
        set(table, row, col, QString());
    return true;
}

std::optional<QColor> backgroundOf(int row, int col, bool selected)
{
    return GradeEntry::backgroundOf(GradeEntry::columnColour(col, QColor(229, 252, 255)), row, selected);
}

std::optional<std::pair<int, int>> editorMove(int row, int col, Move move, int rowCount)
{
    return GradeEntry::editorMove(row, col, move, rowCount, false);
}

} // namespace VorstufeEntry
