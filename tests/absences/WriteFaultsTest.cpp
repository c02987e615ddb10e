// The holiday file and the export of the other school-free days under every write fault.
#include "AbsTestEnv.h"
#include "support/WriteFaults.h"

#include "platform/ChoiceButton.h"

#include <QLineEdit>
#include <QToolButton>

class CalendarWriteFaults : public AbsencesTest, public WriteFaultParam {};

TEST_P(CalendarWriteFaults, HolidayFileKeepsItsOldContentAndSaysSo)
{
    // The holiday file lies in the program folder: one of its own here.
    ProgramFolder::setPath(path("Programm"));
    expectWriteFault(
        path("Programm/Ferien.txt"),
        [&](ScriptedDialogs&) {
            DatenKalender* w = open();
            w->ui.NamFerien->setText("Herbstferien");
            w->ui.FerienVon->setText("20.10.2025");
            w->ui.FerienBIs->setText("31.10.2025");
            w->FerienSpeichern1_Action();
        },
        QStringList{"Die Datei Ferien.txt konnte nicht gespeichert werden.",
                    "wird daher nicht verändert"}, // a folder where the file should be
        {"2024;Herbstferien;14.10.2024;25.10.2024\n", {}});
}

TEST_P(CalendarWriteFaults, ExportKeepsTheOldFileAndSaysSo)
{
    addRows({"1|1|A|Studientag|05.11.2025|~"});
    const QString target = path("Export/Termine 2025.txt");
    expectWriteFault(
        target,
        [&](ScriptedDialogs& d) {
            DatenKalender* w = open();
            d.message("Sollen Texte und Daten gesichert werden?", "Texte+Daten");
            d.folder(path("Export"));
            QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
        },
        "Die Datei \"Termine 2025.txt\" konnte nicht gespeichert werden.");
}
ZEL_WRITE_FAULTS(CalendarWriteFaults);
