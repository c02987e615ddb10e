// The school calendar window reached through the real start-up.
#include "E2EEnv.h"

#include "absences/DatenKalender.h"
#include "absences/FehlzeitenEingabe.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

TEST_F(E2ETest, SchoolCalendarFromTheStartWindowAndTheMenu)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->ui.EingabVers1->isEnabled());
    QAction* item = MenuBar1::instance().item("FehlzeitenDaten");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Eingabe Ferienzeiten u.a.");
    EXPECT_TRUE(item->isEnabled());

    click(s->ui.EingabVers1);
    QApplication::processEvents();
    ASSERT_TRUE(DatenKalender::exists());
    DatenKalender* w = DatenKalender::existing();
    EXPECT_TRUE(w->isVisible());
    // Start-up set the half-year from the date (31 January: the first half-year).
    EXPECT_EQ(w->ui.Halbj->caption(), "1");
    // A date in January still belongs to the school year that began in the previous calendar year.
    EXPECT_EQ(w->ui.Schuljahr2->text(), "2020 / 2021");
    {
        ScriptedDialogs d;
        click(w->ui.FeierEintrag);
    }
    // The button enters three events in one go, and the first must carry its date in column 3.
    EXPECT_EQ(w->ui.ListBox1->rowCount(), 3);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 3), "03.10.2020");
    shot(w, "school-calendar");
    w->close();
    // Carries out the pending deletion, so that the window opened from the menu below is a new
    // object and not the old one shown again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(DatenKalender::exists());
    EXPECT_TRUE(gm::TermineDB.isOpen());

    item->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(DatenKalender::exists());
    // The new window shows the three events without the button being pressed again, so they were
    // stored outside the first window.
    EXPECT_EQ(DatenKalender::existing()->ui.ListBox1->rowCount(), 3);
}

TEST_F(E2ETest, AbsenceEntryFromTheStartWindowAndTheMenu)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->ui.EingabVers->isEnabled());
    QAction* item = MenuBar1::instance().item("Fehlzeiteneingabe1");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Fehlzeitenerfassung");
    EXPECT_TRUE(item->isEnabled());

    // No course loaded: the window asks for a course list; cancelled, it opens empty.
    {
        ScriptedDialogs d;
        // The empty name cancels the request for a course list, and the window must open all the
        // same.
        d.openFile("");
        click(s->ui.EingabVers);
        QApplication::processEvents();
    }
    ASSERT_TRUE(FehlzeitenEingabe::exists());
    FehlzeitenEingabe* w = FehlzeitenEingabe::existing();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
    shot(w, "absence-entry");
    w->close();
    // Without the old window gone, the check after the menu call would pass even if the menu did
    // nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(FehlzeitenEingabe::exists());
    // Closing the entry window must not close the shared database.
    EXPECT_TRUE(gm::TermineDB.isOpen());
    {
        ScriptedDialogs d;
        d.openFile("");
        item->trigger();
        QApplication::processEvents();
    }
    EXPECT_TRUE(FehlzeitenEingabe::exists());
}
