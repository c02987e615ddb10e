// The update check through the real start-up, and the help menu's update items.
#include "E2EEnv.h"

#include "update/AboutWindow.h"
#include "update/LoopbackServer.h"
#include "update/ChangeLogWindow.h"

namespace {
// Reply holding the version index that the update check reads. The tests vary only the date:
// 31.03.2020 brings no message at start-up, while 01.04.2020, one day later, is announced as a new
// version.
QByteArray index(const char* date)
{
    return LoopbackServer::ok(QByteArray("<version13>") + date + "</version13><name13>Neu</name13>");
}
} // namespace

TEST_F(E2ETest, StartupRunsTheUpdateCheckOnceWhenTheSettingIsOn)
{
    LoopbackServer server(index("31.03.2020"));
    // The server must exist first, as its address goes into the preferences, and these must be
    // written before the program starts and reads them.
    writeFile("Zelmarant.pref", ("#Update ja\n#UpdateServer " + server.address() + "\n").toUtf8());
    Startfenster* s = startProgram(); // a current version: no message
    ASSERT_TRUE(s);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(gm::start);
    for (const char* item : {"HilfenachUpdatesuchen", "Neues", "AppleAboutVelko"})
        EXPECT_TRUE(MenuBar1::instance().item(item)->isEnabled()) << item;
    EXPECT_EQ(MenuBar1::instance().item("Updatesuche")->text(), "Updatesuche: Ja");
}

TEST_F(E2ETest, StartupWithTheSettingOffMakesNoRequest)
{
    // This date counts as new, so a check made despite the setting would also raise a message that
    // nothing here answers.
    LoopbackServer server(index("01.04.2020"));
    writeFile("Zelmarant.pref", ("#Update nein\n#UpdateServer " + server.address() + "\n").toUtf8());
    startProgram();
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(E2ETest, NewVersionAtStartupLeadsToTheInstallerButton)
{
    LoopbackServer server(index("01.04.2020"));
    writeFile("Zelmarant.pref", ("#Update ja\n#UpdateServer " + server.address() + "\n").toUtf8());
    {
        ScriptedDialogs d;
        // Queued before Event_Open because the message appears while that call runs; "Laden" leads
        // to the about window.
        d.message("Neue Version vom 01.04.2020:", "Laden");
        AppShell::Event_Open();
    }
    ASSERT_TRUE(AboutWindow::existing());
    EXPECT_TRUE(AboutWindow::existing()->ui.Canvas1->isVisible());
    EXPECT_TRUE(Startfenster::existing() && Startfenster::existing()->isVisible()); // behind it
    shot(AboutWindow::existing(), "about-after-laden");
    {
        // on this platform the installer button says there is none and starts nothing
        RecordingShell shell;
        ScriptedDialogs d;
        d.message("Für dieses System gibt es kein Installationsprogramm");
        click(AboutWindow::existing()->ui.BevelButton2);
        EXPECT_TRUE(shell.calls.isEmpty());
    }
    // the help menu's check of the same index, and the change log from the same server
    {
        ScriptedDialogs d;
        d.message("Neue Version vom 01.04.2020:", "Abbruch");
        App::dispatch("HilfenachUpdatesuchen");
    }
    // Swapped only now, since the menu's check above still needs the index from this same server.
    server.setReply(LoopbackServer::ok("{\\rtf1 {\\b Neu:} bessere Listen}"));
    {
        ScriptedDialogs d;
        App::dispatch("Neues");
    }
    ASSERT_TRUE(ChangeLogWindow::existing());
    EXPECT_TRUE(ChangeLogWindow::existing()->isVisible());
    // The bold markup is gone, but the blank after its closing brace is text and stays between
    // "Neu:" and "bessere".
    EXPECT_EQ(ChangeLogWindow::existing()->ui.TestDisplay->toPlainText(), "Neu: bessere Listen");
    shot(ChangeLogWindow::existing(), "changelog");
    delete ChangeLogWindow::existing();
}
