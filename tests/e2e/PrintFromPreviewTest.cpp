// Printing from a preview that does not wait: the preview closes (and deletes itself) while
// the printer dialog runs.
#include "E2EEnv.h"

#include "absences/FehlzeitenDrucken.h"
#include "controls/ToggleSwitch.h"
#include "core/CourseLoad.h"
#include "platform/PageSetupText.h"
#include "printing/PrintPreview.h"

#include <QFile>
#include <QPrinter>

// The path runs from the start window to the form window and its preview, then to the printer
// dialog. The two students of the loaded course are only a precondition here, since the form
// printed is the blank one.
TEST_F(E2ETest, PrintingTheBlankFormFromItsPreview)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    // a current course, loaded from its list
    {
        ScriptedDialogs d;
        ASSERT_TRUE(gm::LeseDaten("UTF-8",
            writeFile("Kurse/091-GK Deu (Xy).txt", "Gy;1;Klasse 9;GK;0;Deutsch;Frau Xylander;4;Mo 1-2,Mi 3;0;;;;;;;;;ABC\n"
                                                   "Berg, Anna;9a\nKahn, Tom;9a\n")));
        ASSERT_EQ(gm::KGroesse, 2);
    }
    // Stored before the form window opens, because the caption check below expects "(Querformat)",
    // the landscape wording.
    QPageLayout landscape = Drucken::defaultLayout();
    landscape.setOrientation(QPageLayout::Landscape);
    PrintSettings::gThePrintSettings = PageSetupText::toText(landscape);

    click(s->ui.DruSpiegel1);
    QApplication::processEvents();
    ASSERT_TRUE(FehlzeitenDrucken::exists());
    FehlzeitenDrucken* w = FehlzeitenDrucken::existing();
    ASSERT_EQ(w->ui.dru[1]->caption(), "Leerformular (Querformat)");
    click(w->ui.dru[1]);
    click(w->ui.AutoButton3);
    QApplication::processEvents();
    PrintPreview* p = PrintPreview::current();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), "Voransicht");

    const QString pdf = path("formular.pdf");
    // The callback captures this by reference and sets it, so it tells whether the printer dialog
    // was reached at all.
    bool asked = false;
    {
        ScriptedDialogs d;
        d.printDialog(true, [&](QPrinter* printer) {
            asked = true;
            // the preview is gone by now, or goes while the dialog is open
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
        });
        click(p->ui.AutoButton3);
        // Gives a queued dialog up to five rounds of events and stops as soon as the callback has
        // run.
        for (int i = 0; i < 5 && !asked; ++i)
            QApplication::processEvents();
        // processEvents() does not reliably carry out deleteLater(), so pending deletions are
        // flushed by hand. From here on p may dangle, which is why the check below asks
        // PrintPreview::current() instead.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(asked);
    EXPECT_EQ(PrintPreview::current(), nullptr);
    EXPECT_TRUE(FehlzeitenDrucken::exists());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
}
