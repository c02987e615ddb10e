// The Vorstufe grade table's entry rules.
#include "reportgrades/VorstufeEntry.h"

#include "reportgrades/GradeEntry.h"

#include "core/ZensurenDat.h"
#include "platform/Dialogs.h"

namespace VorstufeEntry
{

namespace
{

const QString kInvalid = QStringLiteral("Ungültige Eingabe");

using GradeEntry::set;

} // namespace

void cellLeft(GradeTable& table, int row, int col, const CourseMode& mode)
{
    const QString text = table.text(row, col);
    if (text.isEmpty())
        return;
    if ((col >= 5 && col <= 11) || (col >= 16 && col <= 23)) {
        ModeScope scope(mode);
        const QString g = mode.VoJa ? ZensurenDat::korrekteZensurVJ(text) : ZensurenDat::korrektePunkte(text);
        set(table, row, col, g);
        if (g.isEmpty())
            Dialogs::msgBox(kInvalid);
        return;
    }
    if (GradeEntry::countCell(col)) {
        GradeEntry::countLeft(table, row, col);
        return;
    }
    if (col == 1 || col == 12)
        set(table, row, col, QString());
}

std::optional<QColor> backgroundOf(int row, int col, bool selected)
{
    if (col == 1 || col == 12)
        return QColor(255, 255, 255);
    if ((col >= 2 && col <= 4) || (col >= 13 && col <= 15))
        return QColor(229, 252, 255);
    if ((col >= 5 && col <= 8) || (col >= 16 && col <= 19))
        return QColor(255, 250, 234);
    if (col == 9 || col == 20)
        return QColor(255, 255, 220);
    if (col == 10 || col == 21)
        return QColor(190, 252, 229);
    if (col == 11 || col == 22)
        return QColor(255, 229, 226);
    if (col == 23)
        return QColor(255, 179, 167);
    if (selected)
        return std::nullopt;
    return row % 2 == 0 ? QColor(229, 252, 255) : QColor(255, 255, 255);
}

std::optional<std::pair<int, int>> editorMove(int row, int col, Move move, int rowCount)
{
    return GradeEntry::editorMove(row, col, move, rowCount, false);
}

} // namespace VorstufeEntry
