/*
 * Drives the about box and checks what its links and buttons set off, with shell calls recorded
 * and dialogs scripted. The tests get the window from AboutWindow::accessor(), then compare the
 * recorded calls and look at whether the box is still open. A recorder or script has to exist
 * before the press it watches. InstallerTest adds a program folder and an installer row of its
 * own, and its press() turns one use of the installer button into a list of shell calls that the
 * tests compare.
 */
#include "UpdateTestEnv.h"

#include "app/App.h"
#include "support/Shots.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>

TEST_F(UpdateTest, AboutBoxIsCentredAndShowsTheVersionDate)
{
    AboutWindow* a = AboutWindow::accessor();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->size(), QSize(442, 558));
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // The cast drops a half pixel: an available area of 1920 x 1041 gives (739, 241), since 483 /
    // 2.0 is 241.5.
    EXPECT_EQ(a->pos(), QPoint(int((avail.width() - 442) / 2.0), int((avail.height() - 558) / 2.0)));
    EXPECT_EQ(a->ui.StaticText4->text(), "Version vom ");
    EXPECT_EQ(a->ui.StaticText5->text(), AutoUpdate::VersionDatum);
    // Hidden does not mean empty: the picture is already loaded while the canvas is still out of
    // sight.
    EXPECT_FALSE(a->ui.Canvas1->isVisible());
    EXPECT_FALSE(a->ui.Canvas1->pixmap().isNull());
    EXPECT_FALSE(a->ui.Canvas2->pixmap().isNull());
    saveShot(a->grab(), "update/about.png");
}

TEST_F(UpdateTest, LinksOpenAtThePress)
{
    RecordingShell shell;
    AboutWindow* a = AboutWindow::accessor();
    // A press without a release: a link that waited for the full click would record nothing here.
    QTest::mousePress(a->ui.StaticText8, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shell.calls, QStringList{"url:https://" + AboutWindow::HomeHost});
    QTest::mousePress(a->ui.StaticText10, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(shell.calls.last(), "url:mailto:" + AboutWindow::Mail);
}

TEST_F(UpdateTest, MenuItemBringsTheSameBoxAndANewBoxHidesThePointer)
{
    AboutWindow* a = AboutWindow::accessor();
    // The canvas starts hidden, so showing it by hand marks this box. If opening by name made a
    // new one, the mark would be gone.
    a->ui.Canvas1->show();
    WindowRegistry::open("AboutWindow");
    EXPECT_EQ(AboutWindow::existing(), a);
    EXPECT_TRUE(a->ui.Canvas1->isVisible());
    a->close();
    // The closed window is deleted by a posted event. No event loop runs here, so the event is
    // delivered by hand before exists() is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(AboutWindow::exists());
    EXPECT_EQ(StartStandIn::shown, 1); // closing brings up the start window
    AboutWindow* b = AboutWindow::accessor();
    EXPECT_FALSE(b->ui.Canvas1->isVisible());
}

TEST_F(UpdateTest, ChangeLogButtonWithoutNetworkKeepsTheBoxOpen)
{
    AboutWindow* a = AboutWindow::accessor();
    {
        ScriptedDialogs d;
        d.message("Es ist kein Server für die Updatesuche eingestellt.");
        QTest::mouseClick(a->ui.BevelButton3, Qt::LeftButton);
    }
    EXPECT_TRUE(aboutOpen());
    EXPECT_FALSE(ChangeLogWindow::exists());
    // Now an address is set and the server answers with status 500, so the failure comes from the
    // reply and not from the missing setting.
    LoopbackServer server(LoopbackServer::ok("", 500));
    serve(server);
    ScriptedDialogs d;
    d.message("Kein Zugriff auf das Internet");
    QTest::mouseClick(a->ui.BevelButton3, Qt::LeftButton);
    EXPECT_TRUE(aboutOpen());
    EXPECT_FALSE(ChangeLogWindow::exists());
}

TEST_F(UpdateTest, NoInstallerForThisSystem)
{
    RecordingShell shell;
    AboutWindow* a = AboutWindow::accessor();
    // the installers that exist are for other systems; they lie beside the program all the same
    QDir(dir()).mkpath("Programm");
    ProgramFolder::setPath(path("Programm"));
    // A file for each row of the table lies next to the program folder, so the message cannot be
    // put down to a missing file.
    for (const Installer::Row& r : Installer::table())
        writeFile(r.name, "kein Programm");
    ScriptedDialogs d;
    d.message("Für dieses System gibt es kein Installationsprogramm");
    QTest::mouseClick(a->ui.BevelButton2, Qt::LeftButton);
    EXPECT_TRUE(shell.calls.isEmpty());
    EXPECT_TRUE(aboutOpen());
}

// The program sits in Lehrer/Programm, so an installer counts as found next to that folder in
// Lehrer, or one level down in Lehrer/Zelmarant-Test.
class InstallerTest : public UpdateTest {
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        QDir(dir()).mkpath("Lehrer/Programm");
        ProgramFolder::setPath(path("Lehrer/Programm"));
        Installer::setRowForTests(Installer::Row{"Test", "Zelmarant-Test.App", "Zelmarant-Test"});
    }
    // Presses the installer button with the answer to the question; returns the shell calls.
    QStringList press(const QString& expectedPath, const QString& answer = "Starten")
    {
        RecordingShell shell;
        AboutWindow* a = AboutWindow::accessor();
        {
            ScriptedDialogs d;
            if (expectedPath.isEmpty()) {
                d.message("Das Installationsprogramm konnte nicht gefunden werden.\n'Der Ordner mit dem "
                          "Installationsprogramm und der Ordner mit dem Programm 'Zelmarant' müssen in der "
                          "selben Ebene liegen.");
            } else {
                d.message(QDir::toNativeSeparators(expectedPath), answer);
            }
            a->BevelButton2_Action();
        }
        // The action may have asked the application to quit. The request is dropped so that it
        // does not reach a later press.
        forgetQuitRequest();
        return shell.calls;
    }
};

TEST_F(InstallerTest, FoundAtEachPlaceAndStartedAfterTheQuit)
{
    struct Case {
        const char* name;
        QStringList files;
        const char* started;
    } cases[] = {
        {"first place", {"Lehrer/Zelmarant-Test.App"}, "Lehrer/Zelmarant-Test.App"},
        {"second place", {"Lehrer/Zelmarant-Test/Zelmarant-Test.App"}, "Lehrer/Zelmarant-Test/Zelmarant-Test.App"},
        {"both: the first", {"Lehrer/Zelmarant-Test.App", "Lehrer/Zelmarant-Test/Zelmarant-Test.App"},
         "Lehrer/Zelmarant-Test.App"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& f : c.files)
            writeFile(f, "installer");
        // canonicalFilePath() returns an empty string for a file that does not exist, so it is
        // taken after the files are written.
        const QString expected = QFileInfo(path(c.started)).canonicalFilePath();
        EXPECT_EQ(press(expected), QStringList{"open:" + expected});
        // exists() is asked first because the closed box may already be gone. If its deletion is
        // still pending, it must at least be hidden.
        EXPECT_FALSE(AboutWindow::exists() && AboutWindow::existing()->isVisible()); // quit closed it
        // A file left at the first place would win over the second place in the next case.
        for (const QString& f : c.files)
            QFile::remove(path(f));
    }
}

TEST_F(InstallerTest, ALinkIsFollowedToItsTarget)
{
    // The target has another name and lies in neither of the two places, so it can be reached
    // through the link alone.
    const QString target = writeFile("anderswo/Installer.App", "installer");
    ASSERT_TRUE(QFile::link(target, path("Lehrer/Zelmarant-Test.App")));
    const QString resolved = QFileInfo(target).canonicalFilePath();
    EXPECT_EQ(press(resolved), QStringList{"open:" + resolved});
}

TEST_F(InstallerTest, MissingDanglingOrInsideTheProgramFolderIsNotFound)
{
    writeFile("Lehrer/Programm/Zelmarant-Test.App", "im Programmordner");
    // The target is never written. The link itself can still be made, and it must count as no
    // installer.
    ASSERT_TRUE(QFile::link(path("weg/Installer.App"), path("Lehrer/Zelmarant-Test.App")));
    EXPECT_TRUE(press({}).isEmpty());
    EXPECT_TRUE(aboutOpen());
}

TEST_F(InstallerTest, CancelledOrRefusedQuitStartsNothing)
{
    const QString file = writeFile("Lehrer/Zelmarant-Test.App", "installer");
    const QString expected = QFileInfo(file).canonicalFilePath();
    EXPECT_TRUE(press(expected, "Abbruch").isEmpty());
    EXPECT_TRUE(aboutOpen());

    // a window with unsaved data that stays open
    struct Stubborn : QWidget {
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    } stubborn;
    stubborn.show();
    // The question is answered with "Starten" this time, so the ignored close event is what keeps
    // the installer from being opened.
    EXPECT_TRUE(press(expected).isEmpty());
    EXPECT_TRUE(stubborn.isVisible());
    // hide() sends no close event, so the window goes away although it ignores closing.
    stubborn.hide();
}
