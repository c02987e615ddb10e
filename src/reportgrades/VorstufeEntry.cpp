// The Vorstufe grade table's entry rules.
#include "reportgrades/VorstufeEntry.h"

#include "core/ZensurenDat.h"
#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

namespace VorstufeEntry
{

namespace
{

const QString kInvalid = QStringLiteral("Ungültige Eingabe");

void set(GradeTable& table, int row, int col, const QString& text)
{
    if (table.text(row, col) == text)
        return;
    table.setText(row, col, text);
    table.markUnsaved();
}

void absencesChecked(const GradeTable& table, int row, int absent, int unexcused)
{
    if (tk::Val(table.text(row, unexcused)) > tk::Val(table.text(row, absent)))
        Dialogs::msgBox(QStringLiteral("Die unentschuldigten Fehlzeiten dürfen die "
                                       "Gesamtfehlzeiten nicht überschreiten! Zeile ")
            + QString::number(row + 1));
}

} // namespace

void cellEdited(GradeTable& table, int row, int col)
{
    table.setBold(row, col, false);
    table.setItalic(row, col, false);
}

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
    // Lateness counts get the digit check too: they go into the list file as they stand.
    if ((col >= 2 && col <= 4) || (col >= 13 && col <= 15)) {
        QString digits = text;
        if (!ZensurenDat::korrekteZahlBoolean(digits))
            Dialogs::msgBox(kInvalid);
        set(table, row, col, digits);
        if (col == 2 || col == 3)
            absencesChecked(table, row, 2, 3);
        else if (col == 13 || col == 14)
            absencesChecked(table, row, 13, 14);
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
    if (rowCount <= 0)
        return std::nullopt;
    const int next = row + 1 >= rowCount ? 0 : row + 1;
    switch (move) {
    case Move::Down:
        return std::pair { next, col };
    case Move::Up:
        return std::pair { row > 0 ? row - 1 : 0, col };
    case Move::Left:
        if (col == 2 || col == 5 || col == 13 || col == 16)
            return std::pair { next, col };
        if ((col >= 3 && col <= 4) || (col >= 6 && col <= 11) || (col >= 14 && col <= 15)
            || (col >= 17 && col <= 22))
            return std::pair { row, col - 1 };
        return std::nullopt;
    case Move::Right:
        switch (col) {
        case 4: return std::pair { next, 2 };
        case 11: return std::pair { next, 5 };
        case 15: return std::pair { next, 13 };
        case 22: return std::pair { next, 16 };
        default: break;
        }
        if ((col >= 2 && col <= 3) || (col >= 5 && col <= 10) || (col >= 13 && col <= 14)
            || (col >= 16 && col <= 21))
            return std::pair { row, col + 1 };
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace VorstufeEntry
