// The holiday file and the export of the other school-free days under every write fault.
#include "AbsTestEnv.h"
#include "support/WriteFaults.h"

#include "absences/FehlzeitenEingabe.h"
#include "controls/AutoButton.h"
#include "platform/ChoiceButton.h"

#include <QFileInfo>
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
            // A file of that name the window did not write is replaced when the teacher says so.
            if (QFileInfo::exists(target))
                d.message("gibt es schon", "Ersetzen");
            QTest::mouseClick(w->ui.AnderesSpeichern, Qt::LeftButton);
        },
        "Die Datei \"Termine 2025.txt\" konnte nicht gespeichert werden.");
}
ZEL_WRITE_FAULTS(CalendarWriteFaults);

class AbsenceExportWriteFaults : public AbsencesTest, public WriteFaultParam {};

TEST_P(AbsenceExportWriteFaults, KeepTheOldFileAndSaySo)
{
    gm::KursNam = "Deutsch 7a";
    gm::StufeKurz = "07";
    gm::sem = gm::Hj = 1;
    gm::SchDat[1][1] = "Berg, Anna";
    gm::KGroesse = 1;
    const QString target = path("Export/Fehlz-7a.txt");
    const QString before = gm::pfad;
    expectWriteFault(
        target,
        [&](ScriptedDialogs& d) {
            auto* w = FehlzeitenEingabe::instance();
            d.saveFile(target);
            // A file of that name the window did not write is replaced when the teacher says so.
            if (QFileInfo(target).isFile())
                d.message("gibt es schon", "Ersetzen");
            w->ui.exportButton->Action();
        },
        "Die Datei \"Fehlz-7a.txt\" konnte nicht gespeichert werden.");
    EXPECT_EQ(gm::pfad, before);
    delete FehlzeitenEingabe::existing();
}
ZEL_WRITE_FAULTS(AbsenceExportWriteFaults);
