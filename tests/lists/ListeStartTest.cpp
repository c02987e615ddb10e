// The course-list window through the real start-up: the start-window button and the menu item.
#include "e2e/E2EEnv.h"

#include "lists/Liste.h"
#include "lists/Telefonkette.h"
#include "lists/Notenrechner.h"

#include "core/CourseLoad.h"
#include "platform/WindowRegistry.h"
#include "printing/Druckeinstellung.h"

#include <QLabel>
#include <QToolButton>

// Starts the whole program in each test, reaches the windows through start-window buttons and menu
// items, and checks that a repeated request finds the window already open. Identity is checked by
// comparing the pointer from the static existing() before and after the second request. Since
// these windows are held statically and not by the test, TearDown deletes them before the base
// fixture takes the program down.
class ListeStart : public E2ETest
{
protected:
    void TearDown() override
    {
        // A test opens only some of these windows; deleting a null pointer does nothing, so no
        // check is needed for the others.
        delete Liste::existing();
        delete Notenrechner::existing();
        delete Telefonkette::existing();
        E2ETest::TearDown();
    }
};

TEST_F(ListeStart, ButtonAndMenuItemOpenTheOneWindow)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    EXPECT_TRUE(WindowRegistry::has("Liste"));
    ASSERT_TRUE(s->ui.DruPrognose1->isEnabled());
    QAction* item = MenuBar1::instance().item("Auswahllisten");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Drucken: Schülerlisten, Telefonkette");
    EXPECT_TRUE(item->isEnabled());

    click(s->ui.DruPrognose1);
    ASSERT_TRUE(Liste::exists());
    Liste* w = Liste::existing();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ui.KuNam->text(), "Kurs:");
    EXPECT_TRUE(Druckeinstellung::instance()->isVisible());
    // Compared with the registry and not with true, so the check holds whether or not a phone
    // chain is registered.
    EXPECT_EQ(w->ui.ListeDruck1->isEnabled(), WindowRegistry::has("Telefonkette"));
    shot(w, "liste");

    // the menu item while it is open: the same window, as it was
    w->ui.Spaltebr[0]->setText("99");
    item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Liste::existing(), w);
    // 99 differs from the starting value 133, so a window built anew would show up here.
    EXPECT_EQ(w->ui.Spaltebr[0]->text(), "99");

    // closed and opened again from the menu: a fresh window
    w->close();
    QApplication::processEvents();
    // processEvents does not reliably deliver deferred deletions, so they are sent explicitly;
    // until then exists() could still find the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Liste::exists());
    item->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Liste::exists());
    EXPECT_EQ(Liste::existing()->ui.Spaltebr[0]->text(), "133");
}

TEST_F(ListeStart, HelpMenuOpensTheGradeCalculator)
{
    ASSERT_TRUE(startProgram());
    QAction* item = MenuBar1::instance().item("Notenrechn");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(), "Notenrechner");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Notenrechner::exists());
    Notenrechner* w = Notenrechner::existing();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Notenrechner");
    shot(w, "notenrechner");
    item->trigger();
    EXPECT_EQ(Notenrechner::existing(), w);
}

TEST_F(ListeStart, PhoneChainFromTheStartWindowOnceACourseIsReadAndFromTheCourseLists)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    EXPECT_TRUE(WindowRegistry::has("Telefonkette"));
    EXPECT_FALSE(s->ui.Mitteilng->isEnabled()) << "no course read yet";
    ASSERT_TRUE(gm::LeseDaten("UTF-8", copyFixture("lists/082-K Deu 1 (Ab).txt", "Kurs.txt")));
    // The button has to follow the loading of a course while the start window stays open.
    ASSERT_TRUE(s->ui.Mitteilng->isEnabled());
    click(s->ui.Mitteilng);
    ASSERT_TRUE(Telefonkette::exists());
    Telefonkette* chain = Telefonkette::existing();
    EXPECT_TRUE(chain->isVisible());
    // Four rows for three names: the blank line of this list keeps its row here, whereas the name
    // import of the course list drops it.
    EXPECT_EQ(chain->ui.Listbox1->RowCount(), 4);
    shot(chain, "telefonkette");

    click(s->ui.DruPrognose1);
    ASSERT_TRUE(Liste::exists());
    Liste* lists = Liste::existing();
    ASSERT_TRUE(lists->ui.ListeDruck1->isEnabled());
    click(lists->ui.ListeDruck1);
    EXPECT_EQ(Telefonkette::existing(), chain) << "the same window";
}
