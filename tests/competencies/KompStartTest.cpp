// The competency window through the real start-up: its button and menu item, and a picture.
#include "../e2e/E2EEnv.h"

#include "competencies/KompLibo.h"
#include "competencies/Kompetenzen.h"
#include "controls/SelectCellLB.h"
#include "controls/splitters/imSplitter.h"

#include <QFile>

namespace
{

// Each test takes the path of its course list from the field `course`, which stays empty until
// gridAndCourse() has run.
class KompStart : public E2ETest
{
protected:
    // Both callers run this before startProgram(), so the two grid files and the course list are
    // already on disk when the program starts.
    void gridAndCourse()
    {
        for (const char* g : { "KompetenzenFueb.txt", "KompetenzIVK.txt" })
            copyFixture(
                QString("competencies/Kompetenzraster/") + g, QString("Kompetenzraster/") + g);
        course
            = copyFixture("competencies/071-WP2 Deu 01 (Xy).txt", "Listen/071-WP2 Deu 01 (Xy).txt");
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT can leave its window open; it has to go before the
        // base class takes down the program around it.
        delete Kompetenzen::existing();
        E2ETest::TearDown();
    }
    // The program started, then the window opened on the course list.
    Kompetenzen* openOnCourse()
    {
        gridAndCourse();
        startProgram();
        // The scripted answers live only until this method returns, so the caller gets a window
        // whose course is loaded and works without scripted dialogs.
        ScriptedDialogs d;
        d.openFile(course, "Kursliste");
        Kompetenzen* w = Kompetenzen::instance();
        w->show();
        QApplication::processEvents();
        return w;
    }
    QString course;
};

} // namespace

TEST_F(KompStart, ButtonAndMenuItemOpenTheWindow)
{
    gridAndCourse();
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->ui.DruKompetnz11->isEnabled());
    QAction* item = MenuBar1::instance().item("kompet");
    ASSERT_TRUE(item && item->isEnabled());

    {
        // The block ends the first script before the menu part sets up its own.
        ScriptedDialogs d;
        d.openFile(course, "Kursliste");
        click(s->ui.DruKompetnz11);
        QApplication::processEvents();
    }
    Kompetenzen* w = Kompetenzen::existing();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->ui.SchuelerList->RowCount(), 4);
    w->close();
    // Once exists() is false, w points to a window that is gone, which is why it is fetched again
    // after the menu item is triggered.
    QApplication::processEvents();
    ASSERT_FALSE(Kompetenzen::exists());

    // The menu item checks the competency folder first; the window then takes the course.
    {
        // No file answer is queued here: the window has to come up with the course already loaded
        // and without any message.
        ScriptedDialogs d;
        item->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(Kompetenzen::exists());
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    w = Kompetenzen::existing();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ui.SchuelerList->RowCount(), 4);

    // The four panes with a student chosen and levels marked, for looking at.
    w->ui.SchuelerList->selectRow(1);
    // These call the click handler directly, with no mouse event, and mark a level in box 1 and
    // one in box 2 for the picture.
    w->Libo_CellClick(1, 1, 4);
    w->Libo_CellClick(2, 2, 2);
    QApplication::processEvents();
    shot(w, "kompetenzen");
}

TEST_F(KompStart, SplitterBarsResizeOnlyTheBoxBefore)
{
    Kompetenzen* w = openOnCourse();
    const int l2 = w->ui.Libo[2]->x(), l4 = w->ui.Libo[4]->x(), r1 = w->ui.Rectangle1->x();
    // The bar stands after box 1. Moving it by 50 widens that box alone, and what lies to its
    // right shifts by the same 50, while the student list on the left stays at 17.
    w->ui.imSplitter1->MoveSplitter(50, 0);
    EXPECT_EQ(w->ui.Libo[1]->width(), 333);
    EXPECT_EQ(w->ui.Libo[2]->x(), l2 + 50);
    EXPECT_EQ(w->ui.Libo[4]->x(), l4 + 50);
    EXPECT_EQ(w->ui.Rectangle1->x(), r1 + 50);
    EXPECT_EQ(w->ui.SchuelerList->x(), 17);
}

TEST_F(KompStart, EveryLetterOfTheLocatorShows)
{
    Kompetenzen* w = openOnCourse();
    // The letters fill two rows of 13, with M at (0, 12) and N at (1, 0), so (1, 12) is Z. If this
    // bottom right cell fits, the others do too.
    const QRect last = w->ui.Alpha->visualRect(w->ui.Alpha->model()->index(1, 12));
    EXPECT_LE(last.right(), w->ui.Alpha->viewport()->width()) << last.right();
    EXPECT_LE(last.bottom(), w->ui.Alpha->viewport()->height()) << last.bottom();
}

TEST_F(KompStart, ALargerWindowMovesTheBottomRightControls)
{
    Kompetenzen* w = openOnCourse();
    // Positions are copied before the resize, since the checks below compare against them.
    const QPoint exit = w->ui.Ausgang11->pos();
    const QRect list = w->ui.SchuelerList->geometry(), titel = w->ui.titel->geometry();
    const QRect box = w->ui.Libo[2]->geometry();
    w->resize(w->width() + 100, w->height() + 40);
    QApplication::processEvents();
    EXPECT_EQ(w->ui.Ausgang11->pos(), exit + QPoint(100, 40));
    EXPECT_EQ(w->ui.SchuelerList->height(), list.height() + 40);
    EXPECT_EQ(w->ui.titel->width(), titel.width() + 100);
    EXPECT_EQ(w->ui.Libo[2]->geometry(), box);
}
