// The screen picture and the screen print into a file, under every write fault.
#include "MenuTestSupport.h"
#include "support/WriteFaults.h"

#include <QPrinter>
#include <QWidget>

// The window under test is a member, so it stays open and active for the whole test body,
// whichever fault is set.
class ScreenWriteFaults : public MenuTest, public WriteFaultParam {
protected:
    void SetUp() override
    {
        // This comes first because it binds the handlers that the triggered menu items run.
        MenuTest::SetUp();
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
        // The answer is scripted before trigger(), because the handler runs inside that call and
        // asks for the file there.
        d.saveFile(jpg);
        MenuBar1::instance().item("BildschSpeichern")->trigger();
    }, "Das Bild konnte nicht gespeichert werden.");
}

TEST_P(ScreenWriteFaults, PrintIntoAFileKeepsTheOldFileAndSaysSo)
{
    const QString pdf = path("Ausdrucke/fenster.pdf");
    expectWriteFault(pdf, [&](ScriptedDialogs& d) {
        d.pageSetup(true);
        // The callback plays the user's choices in the print dialog, turning the job into a PDF
        // file so that the fault has a file to hit.
        d.printDialog(true, [pdf](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
        });
        MenuBar1::instance().item("BildschDruck")->trigger();
    }, "Die Druckdatei konnte nicht geschrieben werden.", {"%PDF-1.4 ein älterer Ausdruck\n", {}});
}
ZEL_WRITE_FAULTS(ScreenWriteFaults);
