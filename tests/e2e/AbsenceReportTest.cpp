// The absence report window reached through the real start-up.
#include "E2EEnv.h"

#include "absences/FehlzeitenDrucken.h"
#include "platform/Grid.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

TEST_F(E2ETest, AbsenceReportsFromTheStartWindowAndTheMenu)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->ui.DruSpiegel1->isEnabled());
    QAction* item = MenuBar1::instance().item("Reportdrucken");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Report drucken");
    EXPECT_TRUE(item->isEnabled());

    // No course loaded: the window asks for a course list; cancelled, it opens empty.
    {
        // The scripted answers are scoped to this one click; the empty file name stands for a
        // cancelled dialog.
        ScriptedDialogs d;
        d.openFile("");
        click(s->ui.DruSpiegel1);
        QApplication::processEvents();
    }
    ASSERT_TRUE(FehlzeitenDrucken::exists());
    FehlzeitenDrucken* w = FehlzeitenDrucken::existing();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Drucken");
    EXPECT_EQ(w->ui.SchList->RowCount(), 0);
    shot(w, "absence-reports");
    w->close();
    // The closed window is destroyed by a deferred delete. Sending that event explicitly gets it
    // done before exists() is asked and before the menu opens a new window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(FehlzeitenDrucken::exists());
    // The database is shared by the program, so closing this window must leave it open for the
    // others.
    EXPECT_TRUE(gm::TermineDB.isOpen());
    {
        ScriptedDialogs d;
        d.openFile("");
        item->trigger();
        QApplication::processEvents();
    }
    // The menu item has to build a second window, since the first was destroyed above.
    EXPECT_TRUE(FehlzeitenDrucken::exists());
}
