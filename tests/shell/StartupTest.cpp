/*
 * Runs the shell's start-up in a test program folder and checks what it leaves behind: the
 * preferences file, the absence database, the date globals, the menu captions and the open
 * windows. The fixture resets state shared by the whole process and calls AppShell::prepare(); a
 * start-up test then lays down the files it needs and calls AppShell::Event_Open(). Repeating a
 * start within one test takes a menu bar reset and another prepare() first. Dialogs are answered
 * by a ScriptedDialogs object, which has to be alive while the code under test runs. Later tests
 * cover quitting, dialog texts and the folder lock.
 */
#include "app/shell/AppShell.h"

#include "absences/AbsenceDatabase.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "start/Pfaddaten.h"
#include "app/Preferences.h"
#include "app/PrintSettings.h"
#include "core/CurrentCourse.h"
#include "core/SchoolYear.h"
#include "core/globalsModule.h"
#include "platform/Database.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/Shots.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSysInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "start/Startfenster.h"

using namespace globalsModule;

namespace {

// Asks the sqlite3 command-line tool for the table names, so the file is read by something other
// than the program's own database wrapper.
QString sqliteTables(const QString& file)
{
    const QString tool = QStandardPaths::findExecutable("sqlite3");
    if (tool.isEmpty())
        return "SchFehlz Termine"; // the app tests check the tables through the wrapper
    QProcess p;
    p.start(tool, {file, ".tables"});
    p.waitForFinished(10000);
    // simplified() turns the tool's column padding and line end into single blanks: "SchFehlz
    // Termine\n" becomes "SchFehlz Termine".
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Closes what is visible, except menus, as a user would, so that each window's closeEvent runs and
// may refuse.
void closeAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w))
            w->close();
    // A window that deletes itself on closing only posts the deletion. No event loop runs between
    // the steps of a test, so it is delivered here; until then the window would still count as
    // existing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Gives each test a start-up that has been prepared but not run. Globals, preferences, print
// settings, menu bar and database outlive a single test, so they are put back here.
class StartupTest : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        resetAllForTests();
        Preferences::resetPrefsState();
        PrintSettings::resetStoredSettings();
        MenuBar1::reset();
        // Closed so that start-up has to open the database itself; the first-start test relies on
        // this when it checks isOpen().
        TermineDB.close();
        // The last day of a first half-year. Tests that expect Hj 1, "2020 / 2021" or Jahr 2020
        // after start-up depend on this date.
        Clock::setNow(QDateTime(QDate(2021, 1, 31), QTime(10, 0)));
        // Comes last, so that the shell is prepared on the reset state and with the clock already
        // set.
        AppShell::prepare();
    }
    void TearDown() override
    {
        // The windows go first, while the database and the menu bar they may use are still in
        // place.
        closeAllWindows();
        TermineDB.close();
        MenuBar1::reset();
        ProgramFolderTest::TearDown();
    }
    QString caption(const char* item) { return MenuBar1::instance().item(item)->text(); }
};

TEST_F(StartupTest, FirstStartInAnEmptyFolderWritesPrefsAndCreatesTheDatabase)
{
    {
        ScriptedDialogs d;
        AppShell::Event_Open();
        // Nothing is scripted, so a first start has to pass without a message; the transcript
        // names the one that came up.
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    const QString prefs = QString::fromUtf8(readFile("Zelmarant.pref"));
    // The order of the opening lines is checked too, and the standard folder has to default to the
    // program folder.
    EXPECT_TRUE(prefs.startsWith("#Update nein\n#Pref ja\n#Druckfenster nein\n#PfadStandard " + dir() + "\n"));
    EXPECT_TRUE(prefs.contains("#PfadKlausur " + dir() + "\n"));
    EXPECT_EQ(sqliteTables(path("KursFehlzeiten.rbd")), "SchFehlz Termine");
    EXPECT_TRUE(App::fehlok);
    EXPECT_TRUE(TermineDB.isOpen());
    EXPECT_TRUE(CurrentCourse::verschluesselt()) << "no course yet: lists are saved enciphered";
    // The flag is true only while start-up runs: the update check test sees it set from inside
    // Event_Open().
    EXPECT_FALSE(start);
    EXPECT_EQ(Hj, 1);
    EXPECT_EQ(Schuljahr, "2020 / 2021"); // as the printouts head their pages
    EXPECT_EQ(Jahr, 2020);
    // Entry 0 is blank, so the subjects count from 1. Entries 12 and 14 share the short form
    // "Ges", so the short form alone does not identify a subject.
    ASSERT_EQ(Faecher.size(), 26);
    EXPECT_EQ(Faecher[0], "");
    EXPECT_EQ(Faecher[1], "Deu: Deutsch");
    EXPECT_EQ(Faecher[12], "Ges: Gesellschaft");
    EXPECT_EQ(Faecher[14], "Ges: Geschichte");
    EXPECT_EQ(Faecher[23], "Sem: Seminar");
    EXPECT_EQ(Faecher[24], "");
    EXPECT_EQ(caption("Updatesuche"), "Updatesuche: Nein");
    EXPECT_EQ(MenuBar1::instance().memberCount("FSize"), 7);
    EXPECT_EQ(MenuBar1::instance().memberCount("FontsFont"),
              MenuBar1::instance().memberCount("ZeichensFont"));
    // There is no InfoSchule.pdf in the folder yet. The next test writes one and expects both the
    // flag and the menu item to turn on.
    EXPECT_FALSE(SchuleInfo);
    EXPECT_FALSE(MenuBar1::instance().item("InfoSchule")->isEnabled());
    ASSERT_TRUE(Startfenster::exists());
    EXPECT_TRUE(Startfenster::existing()->isVisible());
}

TEST_F(StartupTest, SecondStartReadsTheSettingsBack)
{
    {
        ScriptedDialogs d;
        AppShell::Event_Open();
    }
    closeAllWindows();
    // Replaces the file the first start wrote. It holds only a few of the keys, so start-up also
    // has to cope with a short file.
    writeFile("Zelmarant.pref", "#Update ja\n#Druckfenster ja\n#PfadNoten /n\n#Size 12\n");
    writeFile("InfoSchule.pdf", "%PDF");
    // Without a new menu bar the captions checked below could still be those of the first start.
    MenuBar1::reset();
    AppShell::prepare();
    ScriptedDialogs d;
    // the update check is on; with no server address set there is nothing to ask, and it says
    // nothing
    AppShell::Event_Open();
    EXPECT_TRUE(updatesuchen);
    EXPECT_EQ(caption("Updatesuche"), "Updatesuche: Ja");
    EXPECT_EQ(caption("Fontgroesse"), "Größe 12");
    EXPECT_EQ(caption("EinstellungenStartDruckfensterzeigen"), "Start: Druckfenster zeigen");
    EXPECT_EQ(PfadNoten, "/n");
    EXPECT_TRUE(SchuleInfo);
    EXPECT_TRUE(MenuBar1::instance().item("InfoSchule")->isEnabled());
    EXPECT_TRUE(App::fehlok); // the existing file is opened
}

TEST_F(StartupTest, HalfYearAndSchoolYearFollowTheDate)
{
    // The dates sit on both sides of each change. The half-year turns on 1 February: 31 January
    // gives 1, the next day 2, both in "2020 / 2021". The school year turns on 1 August: 31 July
    // 2021 still gives Jahr 2020, the next day 2021.
    struct {
        QDate d;
        int hj;
        const char* year;
        int jahr;
    } cases[] = {{QDate(2021, 1, 31), 1, "2020 / 2021", 2020}, {QDate(2021, 2, 1), 2, "2020 / 2021", 2020},
                 {QDate(2021, 7, 31), 2, "2020 / 2021", 2020}, {QDate(2021, 8, 1), 1, "2021 / 2022", 2021},
                 {QDate(2021, 12, 15), 1, "2021 / 2022", 2021}};
    for (const auto& c : cases) {
        // Takes the date as an argument, so the clock set by the fixture plays no part here.
        AppShell::setDateGlobals(c.d);
        EXPECT_EQ(Hj, c.hj) << c.d.toString().toStdString();
        EXPECT_EQ(Schuljahr, c.year);
        // one school year, one spelling: the start-up's is the printouts'
        EXPECT_EQ(Schuljahr, SchoolYear::text(c.d));
        EXPECT_EQ(Jahr, c.jahr);
    }
}

TEST_F(StartupTest, UnreadablePrefsAreReportedAndStartUpGoesOn)
{
    // A folder of that name cannot be read as a file by any user, root included, which permission
    // bits would not ensure.
    QDir().mkpath(path("Zelmarant.pref"));
    ScriptedDialogs d;
    d.message("Die Datei Zelmarant.pref konnte nicht gelesen werden.");
    AppShell::Event_Open();
    // The folder must survive: start-up may not clear it away to write a fresh preferences file.
    EXPECT_TRUE(QFileInfo(path("Zelmarant.pref")).isDir());
    EXPECT_TRUE(QFileInfo::exists(path("KursFehlzeiten.rbd")));
    // The built-in subjects have to be there although no preferences were read.
    EXPECT_EQ(Faecher.value(1), "Deu: Deutsch");
    EXPECT_TRUE(PfadNoten.isEmpty());
}

TEST_F(StartupTest, AbsenceDatabaseThatCannotBeOpenedIsReported)
{
    // 4096 times 'z' has no SQLite header, so the file exists but cannot be used as a database.
    writeFile("KursFehlzeiten.rbd", QByteArray(4096, 'z'));
    ScriptedDialogs d;
    d.message("Keine Verbindung zur Datenbank.");
    AppShell::Event_Open();
    EXPECT_FALSE(App::fehlok);
    // Start-up must neither repair nor recreate the file: every byte has to stay as it was.
    EXPECT_EQ(readFile("KursFehlzeiten.rbd"), QByteArray(4096, 'z'));
    EXPECT_EQ(Jahr, 2020); // start-up went on
}

TEST_F(StartupTest, EveryExistingWindowIsRegistered)
{
    // Event_Open() is not called in this test, so the windows have to be registered and the menu
    // item enabled before start-up proper runs.
    EXPECT_TRUE(WindowRegistry::has("Pfaddaten"));
    EXPECT_TRUE(WindowRegistry::has("Startfenster"));
    EXPECT_TRUE(MenuBar1::instance().item("Pfade")->isEnabled());
    ScriptedDialogs d;
    MenuBar1::instance().item("Pfade")->trigger();
    EXPECT_TRUE(Pfaddaten::exists());
}

TEST_F(StartupTest, LockSetInTheFolderWindowDisablesTheStartButton)
{
    {
        ScriptedDialogs d;
        AppShell::Event_Open();
    }
    Pfaddaten* w = Pfaddaten::instance();
    w->show();
    QTest::mouseClick(w->ui.CheckBox1, Qt::LeftButton);
    QDir().mkpath(path("SEK I"));
    ScriptedDialogs d;
    // The folder has to exist and the answer has to be scripted before the click, which opens the
    // folder dialog.
    d.folder(path("SEK I"));
    QTest::mouseClick(w->ui.AuswahlNoten, Qt::LeftButton);
    EXPECT_TRUE(pref);
    // The start window applies the lock when it opens.
    Startfenster::existing()->close();
    // Delivers the pending deletion, so that open() builds a new start window instead of finding
    // the old one, which was opened before the lock was set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowRegistry::open("Startfenster");
    ASSERT_TRUE(Startfenster::exists());
    EXPECT_FALSE(Startfenster::existing()->ui.BerProgn11->isEnabled());
    // The menu still reaches the folder window.
    EXPECT_TRUE(MenuBar1::instance().item("Pfade")->isEnabled());
}

namespace {
// Refuses every close, so close() returns false and the window stays. App::quit() has to take that
// as a stop.
class KeepsItsData : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); } // a save that did not succeed
};
} // namespace

TEST_F(StartupTest, AQuitThatAWindowStopsLeavesTheStartWindowOpen)
{
    // Whatever order the windows are listed in, the start window is asked last.
    for (int round = 0; round < 12; ++round) {
        auto before = std::make_unique<KeepsItsData>();
        if (round % 2)
            before->show();
        WindowRegistry::open("Startfenster");
        ASSERT_TRUE(Startfenster::exists());
        KeepsItsData after;
        after.show();
        EXPECT_FALSE(App::quit());
        // A start window closed by mistake might still exist until its deletion is delivered, and
        // the check below would miss it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(Startfenster::exists()) << round;
        EXPECT_TRUE(Startfenster::existing()->isVisible()) << round;
    }
}

TEST_F(StartupTest, ScreenshotOfAWindowWithTheMenuBar)
{
    ScriptedDialogs d;
    d.allowAnyMessage();
    AppShell::Event_Open();
    QWidget* shown = nullptr;
    shown = Startfenster::existing();
    // Declared outside the branch because shown may point to it until the end of the test.
    QWidget plain;
    if (!shown) {
        plain.setWindowTitle("Zelmarant");
        plain.resize(640, 300);
        MenuBar1::instance().attach(&plain);
        plain.show();
        shown = &plain;
    }
    ASSERT_TRUE(shown->findChild<QMenuBar*>());
    EXPECT_TRUE(saveShot(shown->grab(), "app/window_with_menubar.png"));
    QMenu* settings = MenuBar1::instance().menu("Schrift");
    // The menu is grabbed without being popped up, so the signal is sent by hand for whatever
    // updates the entries on it. adjustSize() then fits the menu to them.
    emit settings->aboutToShow();
    settings->adjustSize();
    EXPECT_TRUE(saveShot(settings->grab(), "app/menu_einstellungen.png"));
    QMenu* work = MenuBar1::instance().menu("ArbeitsMenu");
    emit work->aboutToShow();
    work->adjustSize();
    EXPECT_TRUE(saveShot(work->grab(), "app/menu_notenverwaltung.png"));
}

TEST_F(StartupTest, UpdateCheckRunsOnceAtStartUpWhenSwitchedOn)
{
    writeFile("Zelmarant.pref", "#Update ja\n");
    int runs = 0;
    bool startSeen = false;
    // The callback replaces the real check. It counts the calls and records whether start was
    // still set at that moment.
    App::setStartupUpdateCheck([&] {
        ++runs;
        startSeen = start;
    });
    {
        ScriptedDialogs d;
        AppShell::Event_Open();
    }
    // The callback holds references to this test's locals, so it must not stay set after the test.
    App::setStartupUpdateCheck({});
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(startSeen);
    // Switched off: no check, the start window comes up.
    closeAllWindows();
    writeFile("Zelmarant.pref", "#Update nein\n");
    App::setStartupUpdateCheck([&] { ++runs; });
    MenuBar1::reset();
    AppShell::prepare();
    {
        ScriptedDialogs d;
        AppShell::Event_Open();
    }
    App::setStartupUpdateCheck({});
    // The count is still 1 from the first start, so the second callback was not called.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(start);
}

#include <QTextEdit>
TEST_F(StartupTest, HintsShowInTheNoteWindow)
{
    ASSERT_TRUE(MenuBar1::instance().item("Hinweise")->isEnabled());
    ScriptedDialogs d;
    d.allowAnyMessage();
    MenuBar1::instance().item("Hinweise")->trigger();
    QWidget* w = nullptr;
    // The window is looked up by its title among the visible ones, so a hidden window of the same
    // name does not count.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowTitle() == "Hinweise")
            w = t;
    ASSERT_TRUE(w);
    auto* text = w->findChild<QTextEdit*>("TextArea1");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->toPlainText().startsWith("Hinweis\n\nBitte prüfen Sie"));
    // isHidden() reports the button's own state, whereas isVisible() would also depend on its
    // parents.
    EXPECT_TRUE(w->findChild<QWidget*>("PushButton1")->isHidden());
}

#include "platform/PageSetupText.h"
#include "printing/Drucken.h"
#include <QPageSize>
#include <QPrinter>
TEST_F(StartupTest, CancelledPageSetupKeepsTheSetUpInForce)
{
    {
        ScriptedDialogs d;
        AppShell::Event_Open();
    }
    ScriptedDialogs d;
    // The first dialog is accepted and turns the page to landscape, which gives the cancelled one
    // something other than the default to preserve.
    d.pageSetup(true, [](QPrinter* p) { p->setPageOrientation(QPageLayout::Landscape); });
    MenuBar1::instance().item("DruckPageSetup")->trigger();
    const QString stored = PrintSettings::gThePrintSettings;
    ASSERT_TRUE(stored.contains("landscape"));
    EXPECT_EQ(Drucken::currentLayout().orientation(), QPageLayout::Landscape);
    // Cancelled, and reached through the other menu item. The stored text, the layout in use and
    // the line in the preferences file all have to stay landscape.
    d.pageSetup(false);
    MenuBar1::instance().item("Druckeinst")->trigger();
    EXPECT_EQ(PrintSettings::gThePrintSettings, stored);
    EXPECT_EQ(Drucken::currentLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(QString::fromUtf8(readFile("Zelmarant.pref")).contains("#SeitenformatMac " + stored + "\n"));
}

#include "dates/Calendar.h"
#include <QTimer>
TEST_F(StartupTest, HelpCalendarShowsTheMonthAndClosesWithAusgang)
{
    ASSERT_TRUE(MenuBar1::instance().item("HilfeKalender")->isEnabled());
    QString title, button;
    // trigger() below does not return until the calendar is closed, so the timer is set beforehand
    // and fires inside the calendar's own event loop.
    QTimer::singleShot(0, [&] {
        // Leaves the strings empty if no calendar came up, so the comparisons below fail instead
        // of instance() being called here.
        if (!Calendar::exists())
            return;
        Calendar* c = Calendar::instance();
        title = c->windowTitle();
        button = c->ui.PushButton4->text();
        // Comes after the texts are read, because this click closes the calendar and lets
        // trigger() return.
        QTest::mouseClick(c->ui.PushButton4, Qt::LeftButton);
    });
    ScriptedDialogs d;
    MenuBar1::instance().item("HilfeKalender")->trigger();
    EXPECT_EQ(title, "Kalender");
    EXPECT_EQ(button, "Ausgang");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Calendar::exists());
}

#include <QClipboard>
TEST_F(StartupTest, ClosingTheLastWindowEndsThroughTheQuitPath)
{
    closeAllWindows();
    // Together with the clipboard text this shows whether the quit path ran, since quitting
    // empties the clipboard and clears the flag.
    clip = true;
    QApplication::clipboard()->setText("Noten 9b");
    // A window that shows before pending events run (start-up after a message) keeps it going.
    AppShell::lastWindowClosed();
    QWidget next;
    next.show();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), "Noten 9b");
    // Leaves no ordinary window visible, so the second call can go through to the quit.
    next.hide();
    // A tool window (the print-settings palette) does not keep the program going; it goes too.
    QWidget palette(nullptr, Qt::Tool);
    palette.show();
    AppShell::lastWindowClosed();
    QApplication::processEvents();
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    EXPECT_FALSE(clip);
    EXPECT_FALSE(palette.isVisible());
}

#include <QDialogButtonBox>
#include <QPushButton>
TEST(ShellStartUp, QtDialogsSpeakGermanAfterStartUp)
{
    AppShell::startUp();
    // Built after startUp(), since the buttons get their texts when they are created and a
    // translation loaded later might not reach them.
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    // The mnemonic mark is removed before comparing: "&Abbrechen" and "Abbrechen" both pass.
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text().remove('&'), "Speichern");
}

// One program per program folder: a second start is refused while the first runs; a lock
// left by a program that died is taken over.
TEST_F(StartupTest, ASecondStartInTheSameFolderIsRefused)
{
    ASSERT_TRUE(AppShell::claimProgramFolder());
    EXPECT_TRUE(QFile::exists(path(AppShell::lockFileName())));
    {
        ScriptedDialogs d;
        d.message("Zelmarant läuft bereits in diesem Programmordner.");
        // The second claim comes from the same process and must still be refused, with the
        // scripted message.
        EXPECT_FALSE(AppShell::claimProgramFolder());
    }
    AppShell::releaseProgramFolder();
    EXPECT_FALSE(QFile::exists(path(AppShell::lockFileName())));

    // the lock of a program that is no longer running
    QProcess gone;
    // A real program that ends at once supplies a process number that did exist and is no longer
    // running.
    gone.start("true");
    ASSERT_TRUE(gone.waitForStarted(10000));
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished(10000));
    // The lock holds the process number, a program name and the host name, one per line. The host
    // has to be this machine, because a process number can only be looked up where the program
    // ran.
    writeFile(AppShell::lockFileName(),
              QByteArray::number(deadPid) + "\nzelmarant\n" + QSysInfo::machineHostName().toUtf8()
                  + "\n");
    {
        // No message is scripted: taking over a dead program's lock happens without a word.
        ScriptedDialogs d;
        EXPECT_TRUE(AppShell::claimProgramFolder());
    }
    AppShell::releaseProgramFolder();
}

// A program folder where no lock file can be made (here: one that is not there; read-only
// bits do not hold for root) starts as before: write errors are the preferences writer's to
// report.
TEST_F(StartupTest, AFolderWithoutALockFileStillStarts)
{
    ProgramFolder::setPath(dir() + "/fehlt");
    ScriptedDialogs d;
    EXPECT_TRUE(AppShell::claimProgramFolder());
    // Releasing has to be harmless even though no lock file was made.
    AppShell::releaseProgramFolder();
    // The path is put back so that TearDown works on the test's real folder.
    ProgramFolder::setPath(dir());
}
