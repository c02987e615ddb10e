// The entry checks of the SEK I grade table.
#include "reportgrades/SekiEntry.h"

#include "core/ZensurenDat.h"

#include "platform/Dialogs.h"
#include "platform/TextFuncs.h"

namespace SekiEntry
{

namespace
{
const QString kInvalid = QStringLiteral("Ungültige Eingabe");

bool isStS(const CourseMode& mode)
{
    return tk::SameText(mode.Schulform, QStringLiteral("StS"));
}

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

void cellLeft(GradeTable& table, int row, int col, const CourseMode& mode, bool examColumns)
{
    ModeScope scope(mode);
    QString text = table.text(row, col);
    if (text.isEmpty())
        return;
    if (examColumns && col == 24 && (text.endsWith(u'+') || text.endsWith(u'-'))) {
        text.chop(1);
        set(table, row, col, text);
    }
    if (examColumns && col == 25) {
        if (table.text(row, 24).isEmpty() || table.text(row, 23).isEmpty()) {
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
        set(table, row, col, ZensurenDat::korrekteZensurSEKI1(text, false));
        return;
    }
    const bool grade
        = (col >= 5 && col <= 11) || (col >= 16 && col <= 23) || (examColumns && col == 24);
    if (grade) {
        const QString g = ZensurenDat::korrekteZensurSEKI1(text, false);
        set(table, row, col, g);
        if (g.isEmpty())
            Dialogs::msgBox(kInvalid);
        return;
    }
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
    if (col == 1 || col == 12) {
        const bool keep = isStS(mode) && (text == QLatin1String("1") || text == QLatin1String("2"));
        if (!keep)
            set(table, row, col, QString());
    }
}

} // namespace SekiEntry
