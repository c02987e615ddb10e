// The examination window through the real start-up: the start window's button and the menu
// item are enabled and open it; a picture of it for looking at.
#include "e2e/E2EEnv.h"

#include "exams/ExamGrid.h"
#include "exams/NotenPrufungenSEKI.h"

#include <QLabel>

TEST_F(E2ETest, ExamWindowFromTheStartWindowAndTheMenu)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_TRUE(QDir().mkpath(path("Pruefungen")));
    ASSERT_TRUE(QDir().mkpath(path("PoP-Themen")));
    gm::PfadPruefnoten = path("Pruefungen");
    gm::PfadPoP = path("PoP-Themen");
    const QString file
        = copyFixture("exams/Pr-101-WP1 Deu 1 (Xy).txt", "Pruefungen/Pr-101-WP1 Deu 1 (Xy).txt");
    ASSERT_TRUE(s->ui.DruKompetnz1311->isEnabled());
    // Set to true so that the check after the click means something: starting from false, it would
    // pass even if the button never touched the flag.
    gm::prneu = true;
    {
        // The answer has to be queued before the click, because the file dialog opens while the
        // click is still being handled.
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Prüfungsnotenliste");
        click(s->ui.DruKompetnz1311);
    }
    EXPECT_FALSE(gm::prneu); // the button clears the course-list mode first
    NotenPrufungenSEKI* w = NotenPrufungenSEKI::existing();
    ASSERT_TRUE(w && w->isVisible());
    // One row for each pupil line of the fixture: Abel, Berg, Celik and Dorn; the header line
    // gives no row.
    EXPECT_EQ(w->ui.Listb->RowCount(), 4);
    EXPECT_EQ(w->ui.Kursname->text(), "Deutsch 1");
    // The positions expected below hold for the window grown by 100 in both directions, once the
    // resize has been processed.
    w->resize(w->width() + 100, w->height() + 100);
    QApplication::processEvents();
    EXPECT_EQ(w->ui.Listb->width(), 1137);
    EXPECT_EQ(w->ui.Ausg->x(), 1155);
    EXPECT_EQ(w->ui.Kursname->x(), 97);
    w->resize(w->width() - 100, w->height() - 100);
    QApplication::processEvents();
    shot(w, "exam-window");
    w->close();
    QApplication::processEvents();
    // processEvents() leaves deferred deletions pending, so they are delivered here by hand; w
    // dangles from then on and must not be used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NotenPrufungenSEKI::exists());

    QAction* item = MenuBar1::instance().item("UeberPr");
    ASSERT_TRUE(item && item->isEnabled());
    {
        ScriptedDialogs d;
        // An empty file name stands for a cancelled dialog; the window must still open, just
        // without a list.
        d.openFile(QString(), "Wählen Sie eine Prüfungsnotenliste");
        item->trigger();
    }
    ASSERT_TRUE(NotenPrufungenSEKI::exists());
    EXPECT_TRUE(NotenPrufungenSEKI::existing()->isVisible());
    NotenPrufungenSEKI::existing()->close();
}

TEST_F(E2ETest, FoundExamListOpensTheWindowOnIt)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_TRUE(QDir().mkpath(path("Pruefungen")));
    ASSERT_TRUE(QDir().mkpath(path("PoP-Themen")));
    gm::PfadPruefnoten = path("Pruefungen");
    gm::PfadPoP = path("PoP-Themen");
    const QString file
        = copyFixture("exams/Pr-101-Krs Mat 2 (Yi).txt", "Pruefungen/Pr-101-Krs Mat 2 (Yi).txt");
    Grid* found = s->ui.Listbox2;
    found->DeleteAllRows();
    // The full path goes into column 0 and the bare file name into column 1. The row must be
    // selected before the handler runs, since the call passes no row.
    const int r = found->AddRow(file);
    found->setCell(r, 1, "Pr-101-Krs Mat 2 (Yi).txt");
    found->setListIndex(r);
    {
        ScriptedDialogs d; // no dialog: the found list is read
        s->Listbox2_DoubleClick();
    }
    NotenPrufungenSEKI* w = NotenPrufungenSEKI::existing();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->pfad(), file);
    EXPECT_EQ(w->ui.Kursname->text(), "Mathematik 2");
    EXPECT_TRUE(gm::SEKI);
    w->close();
}
