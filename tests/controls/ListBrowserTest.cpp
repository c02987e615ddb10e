/*
 * Tests the window in which a course list is picked by double click and handed to the report
 * window that fits its file name. Each test runs on a program folder filled with fixture files,
 * while fake report windows in WindowRegistry log how they were opened. ScriptedDialogs is given
 * the expected messages before the click that raises them. Many tests load a course first, so that
 * they can prove the browser leaves the loaded course alone. A successful hand-over and a failed
 * folder check close the browser, while the other refusals leave it open.
 */
#include "controls/DirViewList.h"
#include "controls/ListBrowser.h"
#include "core/CourseLoad.h"
#include "core/ShownCourse.h"
#include "core/globalsModule.h"
#include "platform/WindowRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenuBar>
#include <QLabel>
#include <QPushButton>

namespace {

// Stand-in report windows registered by name, as the report-grade libraries do: each records
// how it was opened (on a path, or without one) and the course size then.
struct FakeReportWindows {
    // One entry per opening, such as "NotenSEKI KGroesse=12 on <path>"; the path part is missing
    // when the window was opened without one.
    QStringList opened;
    QStringList names = {"NotenSEKI", "NotenStudienst", "NotenVorstufe"};
    // QPointer turns null when its widget is deleted, so the is-open callback below stays right
    // however the window goes away.
    std::map<QString, QPointer<QWidget>> windows;
    FakeReportWindows()
    {
        for (const QString& n : names) {
            // The name is captured by value because the callback outlives this loop pass; the
            // captured this obliges the destructor to unregister.
            auto open = [this, n](const QString& how) -> QWidget* {
                opened << n + " KGroesse=" + QString::number(globalsModule::KGroesse) + how;
                if (!windows[n])
                    windows[n] = new QWidget;
                return windows[n];
            };
            // The path is turned to forward slashes before logging, so that it can be compared
            // with what path() returns.
            WindowRegistry::add(n, {[open] { return open(QString()); }, [this, n] { return !windows[n].isNull(); },
                                       [open](const QString& path) { open(" on " + QDir::fromNativeSeparators(path)); }});
        }
    }
    ~FakeReportWindows()
    {
        // The callbacks refer to this object, so they must leave the registry before it dies.
        // Deleting a window that was never opened is a harmless delete of null.
        for (const QString& n : names) {
            WindowRegistry::remove(n);
            delete windows[n].data();
        }
    }
};

class BrowserTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The reset comes before the folder paths are set further down, so it cannot undo them.
        globalsModule::resetAllForTests();
        // These five files are what the folder row later reports as "5 items". Three are course
        // lists, while "Notizen.txt" and the "A1-" file are there to be refused.
        for (auto f : {"091-E Deu (Abc).txt", "S1-P1 Mat (Xyz).txt", "VS1-G Bio (Qrs).txt",
                       "Notizen.txt", "A1-091-E Deu (Abc).txt"})
            copyFixture(QString("controls/") + f, QString("Listen/Alle/") + f);
        QDir().mkpath(path("Listen/SEKI"));
        QDir().mkpath(path("Listen/SEKII"));
        globalsModule::PfadNoten = path("Listen/SEKI");
        globalsModule::PfadNotenSEKII = path("Listen/SEKII");
    }
    // The browser as the start window opens it, on the list folder.
    QString alle() { return QDir::toNativeSeparators(path("Listen/Alle")); }
    void TearDown() override
    {
        // The browser goes first, while the globals and the folder it was opened on are still in
        // place.
        if (ListBrowser::exists())
            delete ListBrowser::instance();
        globalsModule::resetAllForTests();
        ProgramFolderTest::TearDown();
    }
    // A course loaded as its list's load makes it; its size.
    int loadACourse()
    {
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot be
        // used in a function returning int.
        EXPECT_TRUE(globalsModule::LeseDaten("UTF-8", path("Listen/Alle/S1-P1 Mat (Xyz).txt")));
        EXPECT_GT(globalsModule::KGroesse, 0);
        return globalsModule::KGroesse;
    }
    ListBrowser* openBrowser()
    {
        ListBrowser* w = ListBrowser::instanceWith(alle());
        w->Show();
        // The folder starts as one closed row; the file rows that doubleClick() searches for exist
        // once it is expanded.
        w->ui.DirView1->setExpanded(0, true);
        return w;
    }
    void doubleClick(ListBrowser* w, const QString& name)
    {
        DirViewList* l = w->ui.DirView1;
        for (int r = 0; r < l->RowCount(); ++r)
            if (l->Cell(r, 0) == name) {
                // The row is made current before the handler is called directly, as a real double
                // click would do. The loop then returns at once, because the handler may have
                // changed the rows or begun closing the window.
                l->setListIndex(r);
                l->DoubleClick(r, 0);
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace

TEST_F(BrowserTest, FormAndFolderShownAsOneClosedRow)
{
    ListBrowser* w = ListBrowser::instanceWith(alle());
    w->Show();
    EXPECT_EQ(w->windowTitle(), "Listenwahl");
    EXPECT_EQ(w->ui.form->size(), QSize(425, 548));
    // the program's menu bar stands above the form
    QMenuBar* bar = w->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, w->menuBar());
    EXPECT_FALSE(bar->actions().isEmpty());
    const int h = bar->sizeHint().height();
    EXPECT_EQ(w->ui.form->y(), h);
    EXPECT_EQ(w->size(), QSize(425, 548 + h));
    EXPECT_EQ(w->ui.PushButton1->text(), "Schließen");
    EXPECT_EQ(w->ui.PushButton1->geometry(), QRect(286, 517, 95, 20));
    EXPECT_EQ(w->ui.Label1->text(), "Auswahl durch Doppelklick");
    EXPECT_EQ(w->ui.DirView1->geometry(), QRect(10, 1, 405, 503));
    EXPECT_TRUE(w->ui.DirView1->displayFinderIcons);
    ASSERT_EQ(w->ui.DirView1->RowCount(), 1);
    EXPECT_EQ(w->ui.DirView1->Cell(0, 0), "Alle");
    EXPECT_EQ(w->ui.DirView1->Cell(0, 1), "5 items");

    // The form grows by 75 in width and 52 in height: the list becomes 405 + 75 by 503 + 52, and
    // the button moves from y = 517 to 569 while keeping its x and size.
    w->resize(500, 600 + h); // list follows all four edges, button and label the bottom
    EXPECT_EQ(w->ui.DirView1->geometry(), QRect(10, 1, 480, 555));
    EXPECT_EQ(w->ui.PushButton1->geometry(), QRect(286, 569, 95, 20));
}

TEST_F(BrowserTest, CourseListGoesToTheWindowThatFitsIt)
{
    struct Case {
        QString file, window;
    };
    const QVector<Case> cases = {{"091-E Deu (Abc).txt", "NotenSEKI"},
                                 {"S1-P1 Mat (Xyz).txt", "NotenStudienst"},
                                 {"VS1-G Bio (Qrs).txt", "NotenVorstufe"}};
    for (const Case& c : cases) {
        // Made anew for each case, so the log holds the one opening of that case.
        FakeReportWindows fake;
        ScriptedDialogs d;
        const int loaded = loadACourse(); // an upper-school course
        ListBrowser* w = openBrowser();
        // Compared after the click to show that the browser did not signal a change of the shown
        // course.
        const quint64 before = ShownCourse::stand();
        doubleClick(w, c.file);
        // the window is opened on the list's full path and reads it itself: the course loaded
        // stays until it does
        EXPECT_EQ(fake.opened,
            QStringList({c.window + " KGroesse=" + QString::number(loaded) + " on " + path("Listen/Alle/" + c.file)}))
            << c.file.toStdString();
        EXPECT_EQ(ShownCourse::stand(), before);
        // Holds for the "NotenSEKI" case too: choosing that window does not switch the flag.
        EXPECT_FALSE(globalsModule::SEKI);
        flush();
        EXPECT_FALSE(ListBrowser::exists()); // the browser closed
    }
}

TEST_F(BrowserTest, FolderAndNonCourseListAreRefused)
{
    FakeReportWindows fake;
    ScriptedDialogs d;
    const int loaded = loadACourse();
    ListBrowser* w = openBrowser();
    d.message("keine Kursliste");
    doubleClick(w, "Notizen.txt");
    d.message("keine Kursliste");
    // The rest of this name is a valid course list; the "A1-" in front is enough to have it
    // refused.
    doubleClick(w, "A1-091-E Deu (Abc).txt");
    d.message("Bitte eine Kursliste wählen.");
    doubleClick(w, "Alle"); // the list closes the folder row first
    EXPECT_TRUE(fake.opened.isEmpty());
    EXPECT_EQ(globalsModule::KGroesse, loaded);
    flush();
    // Asked after the flush, so a close that was merely scheduled would show up here.
    EXPECT_TRUE(ListBrowser::exists());
}

TEST_F(BrowserTest, OpenTargetWindowMustBeClosedFirst)
{
    FakeReportWindows fake;
    // Makes the registry report the target as open before the click; the fake's destructor deletes
    // this widget.
    fake.windows["NotenSEKI"] = new QWidget;
    ScriptedDialogs d;
    const int loaded = loadACourse(); // an upper-school course
    ListBrowser* w = openBrowser();
    d.message("Bitte schließen Sie es zuerst");
    doubleClick(w, "091-E Deu (Abc).txt");
    EXPECT_TRUE(fake.opened.isEmpty());
    EXPECT_EQ(globalsModule::KGroesse, loaded);
    EXPECT_FALSE(globalsModule::SEKI);
    flush();
    EXPECT_TRUE(ListBrowser::exists());
}

TEST_F(BrowserTest, NoRouteWithoutTheWindow)
{
    ScriptedDialogs d; // no report window registered
    const int loaded = loadACourse();
    ListBrowser* w = openBrowser();
    d.message("gibt es in diesem Programm noch nicht");
    doubleClick(w, "S1-P1 Mat (Xyz).txt");
    EXPECT_EQ(globalsModule::KGroesse, loaded);
}

TEST_F(BrowserTest, FailedFolderCheckOpensNothingKeepsTheCourseAndCloses)
{
    FakeReportWindows fake;
    ScriptedDialogs d;
    const int loaded = loadACourse();
    // The "S1-P1" list belongs to the upper school, whose folder path is now empty, so the check
    // fails before any window is opened.
    globalsModule::PfadNotenSEKII.clear();
    ListBrowser* w = openBrowser();
    const quint64 before = ShownCourse::stand();
    d.message("Der Pfad zu den Listen ist dem Programm nicht bekannt.");
    doubleClick(w, "S1-P1 Mat (Xyz).txt");
    EXPECT_TRUE(fake.opened.isEmpty());
    // nothing was opened: the course loaded stays, and no window lost it
    EXPECT_EQ(globalsModule::KGroesse, loaded);
    EXPECT_EQ(ShownCourse::stand(), before);
    flush();
    EXPECT_FALSE(ListBrowser::exists());
}

TEST_F(BrowserTest, CloseButtonAndFreshTreeOnReopen)
{
    ListBrowser* w = openBrowser();
    EXPECT_GT(w->ui.DirView1->RowCount(), 1);
    // While a browser exists, the folder passed here is ignored: the same window comes back with
    // its tree still expanded.
    ListBrowser* again = ListBrowser::instanceWith(path("Listen"));
    EXPECT_EQ(again, w); // one window; not rebuilt on another folder
    EXPECT_GT(again->ui.DirView1->RowCount(), 1);
    w->ui.PushButton1->click();
    flush();
    EXPECT_FALSE(ListBrowser::exists());
    registerWindow_WindowOrdner();
    // The old window has to be gone by now, or this would return it with its expanded tree. The
    // new one starts with the folder closed, hence the single row.
    ASSERT_TRUE(WindowRegistry::openFile("WindowOrdner", alle()));
    ListBrowser* fresh = ListBrowser::existing();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->ui.DirView1->RowCount(), 1);
    EXPECT_EQ(fresh->ui.DirView1->Cell(0, 0), "Alle");
}

TEST_F(BrowserTest, MissingFolderLeavesListEmpty)
{
    ScriptedDialogs d; // nothing may be asked
    ListBrowser* w = ListBrowser::instanceWith(path("gibt es nicht"));
    EXPECT_EQ(w->ui.DirView1->RowCount(), 0);
    // Row 0 does not exist in the empty list; the double click must pass without a message and
    // without closing the browser.
    w->ui.DirView1->DoubleClick(0, 0);
    EXPECT_TRUE(ListBrowser::exists());
}
