// The screen picture, the screen print into a file and the preferences file, under every
// write fault.
#include "AppTestSupport.h"
#include "support/WriteFaults.h"

#include <QPrinter>
#include <QWidget>

class ScreenWriteFaults : public AppTest, public WriteFaultParam {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        win.setWindowTitle("Noten 9b");
        win.resize(120, 80);
        win.show();
        win.activateWindow();
    }
    QWidget win;
};

TEST_P(ScreenWriteFaults, PictureKeepsTheOldFileAndSaysSo)
{
    const QString jpg = path("Bilder/fenster.jpg");
    expectWriteFault(jpg, [&](ScriptedDialogs& d) {
        d.saveFile(jpg);
        MenuBar1::instance().item("BildschSpeichern")->trigger();
    }, "Das Bild konnte nicht gespeichert werden.");
}

TEST_P(ScreenWriteFaults, PrintIntoAFileKeepsTheOldFileAndSaysSo)
{
    const QString pdf = path("Ausdrucke/fenster.pdf");
    expectWriteFault(pdf, [&](ScriptedDialogs& d) {
        d.pageSetup(true);
        d.printDialog(true, [pdf](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
        });
        MenuBar1::instance().item("BildschDruck")->trigger();
    }, "Die Druckdatei konnte nicht geschrieben werden.", {"%PDF-1.4 ein älterer Ausdruck\n", {}});
}
ZEL_WRITE_FAULTS(ScreenWriteFaults);

// The preferences file, in a program folder of its own.
class PrefsWriteFaults : public AppTest, public WriteFaultParam {};

TEST_P(PrefsWriteFaults, KeepTheOldFileAndSaySo)
{
    ProgramFolder::setPath(path("Programm"));
    const QString target = path("Programm/Zelmarant.pref");
    globalsModule::PfadNoten = "/neu";
    expectWriteFault(target, [&](ScriptedDialogs&) { globalsModule::prefspeichern(false); },
                     "schreibgeschützt", {"#PfadNoten /alt\n", {}});
}
ZEL_WRITE_FAULTS(PrefsWriteFaults);
