/*
 * Runs AutoUpdate against a web server on the loopback address and compares what the user would
 * see with what the server was asked. A test sets the reply, points Preferences::UpdateServer at
 * the server with serve(), scripts the expected dialog and its answer in ScriptedDialogs, and then
 * starts a check. The global flag start picks the form: true is the start-up check, which stays
 * silent when the program is current, and false is the menu check, which reports that too.
 * Afterwards the tests look at the messages, the connection count, the flag and which window is
 * left open. In these tests 31.03.2020 counts as current and 01.04.2020 as newer.
 */
#include "UpdateTestEnv.h"

#include <QElapsedTimer>

using globalsModule::start;

TEST(ParseKeyTest, TagLookup)
{
    // The rows fix that tags match in any case, that the text between them comes back untouched,
    // and that a missing or misplaced tag gives an empty string. With A and B both under name13,
    // the first closing tag ends the value, so the result is A and not a span reaching to the last
    // tag.
    struct Case {
        const char* name;
        QString key, text, value;
    } cases[] = {
        {"plain", "version13", "x<version13>01.04.2020</version13>y", "01.04.2020"},
        {"tags in capitals", "version13", "<VERSION13>31.03.2020</Version13>", "31.03.2020"},
        {"lines and blanks kept", "description13", "<description13> eins\nzwei \n</description13>",
         " eins\nzwei \n"},
        {"first opening to first closing", "name13", "<name13>A</name13><name13>B</name13>", "A"},
        {"empty text", "version13", "", ""},
        {"no closing tag", "version13", "<version13>31.03.2020", ""},
        {"no opening tag", "version13", "31.03.2020</version13>", ""},
        {"closing before opening", "name13", "</name13>x<name13>y", ""},
        {"other key only", "version13", "<version14>01.01.2030</version14>", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoUpdate::ParseKey(c.key, c.text), c.value) << c.name;
}

TEST(ReplyTextTest, Utf8WhenValidElseWindows1252)
{
    // The literal is split before the e because a hex escape takes in each hex digit that follows,
    // and e is one.
    EXPECT_EQ(AutoUpdate::replyText("Gr\xc3\xbc\xc3\x9f" "e"), QString::fromUtf8("Grüße"));
    // The byte fc cannot occur in valid UTF-8, so the whole text is read as Windows-1252, where 80
    // is the euro sign.
    EXPECT_EQ(AutoUpdate::replyText("Gr\xfc\xdf" "e \x80"), QString::fromUtf8("Grüße €"));
}

TEST_F(UpdateTest, AddressOnlyFromAnHttpSetting)
{
    // An empty address means there is nothing to ask. A setting with or without a closing slash
    // gives the same path with a single slash, while another scheme or a bare host name is
    // refused.
    struct Case {
        const char* setting;
        const char* address;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"http://updates.example.org", "http://updates.example.org/autoupdate/index.txt"},
        {"https://updates.example.org/", "https://updates.example.org/autoupdate/index.txt"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/autoupdate/index.txt"},
        {"file:///etc", ""},
        {"ftp://updates.example.org", ""},
        {"updates.example.org", ""},
    };
    for (const auto& c : cases) {
        Preferences::UpdateServer = c.setting;
        EXPECT_EQ(AutoUpdate::address(AutoUpdate::IndexPath), c.address) << c.setting;
    }
}

// One check in the menu form against each kind of answer.
TEST_F(UpdateTest, MenuCheckReportsEveryOutcome)
{
    // The valid, newer version stands at the front, so a reader that merely cut the reply at the
    // limit would still find it and offer an update. The expected message shows that an oversized
    // reply is dropped whole.
    QByteArray big = index("01.04.2020") + QByteArray(AutoUpdate::MaxIndexBytes + 10, 'x');
    // The two error replies carry a newer version in their body, so they would bring the update
    // question if the status were ignored.
    struct Case {
        const char* name;
        QByteArray reply;
        const char* message;
    } cases[] = {
        {"error status", LoopbackServer::ok(index("01.04.2020"), 404),
         "Kein Zugriff auf Information über Updates."},
        {"server error", LoopbackServer::ok(index("01.04.2020"), 500),
         "Kein Zugriff auf Information über Updates."},
        {"oversized reply", LoopbackServer::ok(big), "Kein Zugriff auf Information über Updates."},
        {"no version13", LoopbackServer::ok("<name13>Neu</name13>"),
         "Kein Zugriff auf Information über Updates."},
        {"version13 no date", LoopbackServer::ok(index("bald")),
         "Kein Zugriff auf Information über Updates."},
        {"empty reply", LoopbackServer::ok(""), "Kein Zugriff auf Information über Updates."},
        {"same date", LoopbackServer::ok(index("31.03.2020")), "Sie benutzen die aktuelle Version."},
        {"earlier date", LoopbackServer::ok(index("31.12.2019")), "Sie benutzen die aktuelle Version."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(c.reply);
        serve(server);
        // The counter is static and runs on across the rows, so it starts again here for the exact
        // count below.
        StartStandIn::shown = 0;
        AboutWindow::accessor(); // an open about box is closed by every one of these outcomes
        {
            ScriptedDialogs d;
            d.message(c.message);
            AutoUpdate checker;
            checker.CheckVersion();
            // The script names a message by a part of its text; comparing the full list also pins
            // the exact wording and that nothing else was shown.
            EXPECT_EQ(d.messages(), QStringList{c.message});
        }
        EXPECT_EQ(server.connections(), 1);
        EXPECT_TRUE(server.request().startsWith("GET /autoupdate/index.txt "));
        // No event loop runs here, so a window due for deletion would still exist without this
        // call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(AboutWindow::exists());
        EXPECT_EQ(StartStandIn::shown, 1);
        EXPECT_TRUE(StartStandIn::existing()->isVisible());
        EXPECT_FALSE(start);
    }
}

TEST_F(UpdateTest, NoReplyWithinTheTimeOut)
{
    LoopbackServer silent;
    serve(silent);
    ScriptedDialogs d;
    d.message("Kein Zugriff auf Information über Updates.");
    QElapsedTimer t;
    t.start();
    AutoUpdate().CheckVersion();
    // The lower bound shows that the check really waited for the silent server instead of giving
    // up at once; the upper one keeps the wait bounded.
    EXPECT_GE(t.elapsed(), 4500);
    EXPECT_LT(t.elapsed(), 9000);
    EXPECT_EQ(StartStandIn::shown, 1);
    EXPECT_FALSE(aboutOpen());
}

// Without a server there is nothing to check: the start-up check says nothing, the menu item
// says that no server is set.
TEST_F(UpdateTest, NoAddressNoRequest)
{
    // This server would offer a newer version, but the setting never names it, and the count at
    // the end must stay zero.
    LoopbackServer server(LoopbackServer::ok(index("01.04.2020")));
    Preferences::UpdateServer.clear();
    {
        ScriptedDialogs d;
        d.message("Es ist kein Server für die Updatesuche eingestellt.");
        AutoUpdate().CheckVersion();
    }
    EXPECT_EQ(StartStandIn::shown, 1);
    // Both settings give an empty address, so a refused scheme has to behave like no setting at
    // all.
    for (const char* setting : { "", "ftp://updates.example.org" }) {
        SCOPED_TRACE(setting);
        Preferences::UpdateServer = setting;
        start = true;
        StartStandIn::shown = 0;
        ScriptedDialogs d; // no message
        AutoUpdate::SucheUpdate();
        EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join(" / ").toStdString();
        EXPECT_GE(StartStandIn::shown, 1);
        EXPECT_TRUE(StartStandIn::existing()->isVisible());
        // With nothing to check the start-up flag is used up, unlike after a failed request, which
        // keeps it.
        EXPECT_FALSE(start);
    }
    EXPECT_EQ(server.connections(), 0);
}

// A redirect is not followed, to another server or to the same: only the configured one is
// asked, and the answer counts as none.
TEST_F(UpdateTest, ARedirectIsNotFollowed)
{
    LoopbackServer other(LoopbackServer::ok(index("01.04.2020")));
    for (const QString& target : { other.address() + "/autoupdate/index.txt",
             QString("https://127.0.0.1:1/autoupdate/index.txt"), QString("/anderswo.txt") }) {
        SCOPED_TRACE(target.toStdString());
        LoopbackServer server("HTTP/1.1 302 Found\r\nLocation: " + target.toUtf8()
            + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        serve(server);
        {
            // The two checks word the same failure differently, so each gets its own script.
            ScriptedDialogs d;
            d.message("Kein Zugriff auf Information über Updates.");
            AutoUpdate().CheckVersion();
        }
        {
            ScriptedDialogs d;
            d.message("Kein Zugriff auf das Internet");
            AutoUpdate().CheckVersion1();
        }
        // One connection for each of the two checks. Following the redirect to /anderswo.txt would
        // come back to this server and raise the count.
        EXPECT_EQ(server.connections(), 2);
    }
    EXPECT_EQ(other.connections(), 0);
}

TEST_F(UpdateTest, NewerVersionDialogAndAbbruch)
{
    // The index offers two download addresses; the check must take url13, the exe, and leave url14
    // alone.
    LoopbackServer server(LoopbackServer::ok(
        index("15.06.2020", "<name13>Zelmarant 2020</name13><description13>Neue Listen\nSchnellere Suche</description13>"
                            "<url13>https://example.org/x.exe</url13><url14>https://example.org/x.dmg</url14>")));
    serve(server);
    AboutWindow::accessor();
    ScriptedDialogs d;
    d.message("Zelmarant 2020", "Abbruch");
    // The checker is a named object because its fields are read after the check.
    AutoUpdate checker;
    checker.CheckVersion();
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.messages()[0], "Zelmarant 2020\nNeue Version vom 15.06.2020:\n\nNeue Listen\nSchnellere Suche");
    EXPECT_EQ(checker.UpdateVersion, "15.06.2020");
    EXPECT_EQ(checker.UpdateName, "Zelmarant 2020");
    EXPECT_EQ(checker.UpdateURL, "https://example.org/x.exe");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(AboutWindow::exists());
    EXPECT_EQ(StartStandIn::shown, 1);
}

// The date stands trimmed in the question, however the index spaces it.
TEST_F(UpdateTest, TheNewVersionDateIsShownTrimmed)
{
    // ParseKey keeps blanks and line ends, so the trimming has to happen after it.
    LoopbackServer server(LoopbackServer::ok(index(" 01.04.2099 \n", "<name13>Zelmarant 2099</name13>")));
    serve(server);
    ScriptedDialogs d;
    d.message("Zelmarant 2099", "Abbruch");
    AutoUpdate().CheckVersion();
    ASSERT_EQ(d.messages().size(), 1);
    // Without a description13 the text ends after the blank line.
    EXPECT_EQ(d.messages()[0], "Zelmarant 2099\nNeue Version vom 01.04.2099:\n\n");
}

TEST_F(UpdateTest, LadenOpensTheAboutBoxWithThePointer)
{
    LoopbackServer server(LoopbackServer::ok(index("01.04.2020", "<name13>Neu</name13>")));
    serve(server);
    for (bool startup : {false, true}) {
        SCOPED_TRACE(startup ? "start-up form" : "menu form");
        start = startup;
        StartStandIn::shown = 0;
        {
            ScriptedDialogs d;
            d.message("Neue Version vom 01.04.2020:", "Laden");
            AutoUpdate().CheckVersion();
        }
        ASSERT_TRUE(aboutOpen());
        EXPECT_TRUE(AboutWindow::existing()->ui.Canvas1->isVisible());
        // While the about box is open the start window stays away; it comes once the box has been
        // closed and deleted, which the count of 1 at the end of the loop shows.
        EXPECT_EQ(StartStandIn::shown, 0);
        EXPECT_FALSE(start);
        // the about box that is open keeps its state when the check comes again
        {
            ScriptedDialogs d;
            d.message("Neue Version", "Laden");
            // The first check has cleared start, so this second one runs in the menu form in both
            // rounds. The same pointer afterwards means the open box was reused, not replaced.
            AboutWindow* before = AboutWindow::existing();
            AutoUpdate().CheckVersion();
            EXPECT_EQ(AboutWindow::existing(), before);
        }
        AboutWindow::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(StartStandIn::shown, 1);
    }
}

TEST_F(UpdateTest, StartupFormTellsNothingWhenCurrentAndKeepsTheFlagOtherwise)
{
    struct Case {
        const char* name;
        QByteArray reply;
        const char* message; // "" = none
        const char* answer;
        // The flag is cleared when the program proves current. A failed request or Abbruch leaves
        // it set, so the next check runs in the start-up form again.
        bool flagAfter;
    } cases[] = {
        {"current", LoopbackServer::ok(index("31.03.2020")), "", "", false},
        {"no index", LoopbackServer::ok("", 404), "Kein Zugriff auf Information über Updates.", "OK", true},
        {"newer, Abbruch", LoopbackServer::ok(index("01.04.2020")), "Neue Version vom 01.04.2020", "Abbruch", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(c.reply);
        serve(server);
        start = true;
        StartStandIn::shown = 0;
        {
            ScriptedDialogs d;
            // An empty message scripts no dialog, and the count below then expects none.
            if (*c.message)
                d.message(c.message, c.answer);
            AutoUpdate::SucheUpdate();
            EXPECT_EQ(d.messages().size(), *c.message ? 1 : 0) << d.transcript.join(" / ").toStdString();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(start, c.flagAfter);
        // The start window may be brought up more than once on this path, so the count is only a
        // lower bound.
        EXPECT_GE(StartStandIn::shown, 1);
        EXPECT_TRUE(StartStandIn::existing()->isVisible());
        EXPECT_FALSE(AboutWindow::exists());
    }
}

TEST_F(UpdateTest, AfterAStartupAbbruchTheNextMenuCheckTakesTheStartupForm)
{
    LoopbackServer server(LoopbackServer::ok(index("01.04.2020")));
    serve(server);
    start = true;
    {
        ScriptedDialogs d;
        d.message("Neue Version", "Abbruch");
        AutoUpdate::SucheUpdate();
    }
    // The start-up form is still in force after Abbruch, so a current version now passes without a
    // message and clears the flag. The third check, with the same reply, is then a menu check and
    // does report it.
    server.setReply(LoopbackServer::ok(index("31.03.2020")));
    {
        ScriptedDialogs d; // no message
        AutoUpdate().CheckVersion();
    }
    EXPECT_FALSE(start);
    ScriptedDialogs d;
    d.message("Sie benutzen die aktuelle Version.");
    AutoUpdate().CheckVersion();
}

TEST_F(UpdateTest, DatesAreReadDayMonthYearWhateverTheRegionalFormat)
{
    Clock::setShortDateFormat("MM/dd/yyyy");
    // Read month first, 01.04.2020 would be 4 January, earlier than 31.03.2020, and the check
    // would call the program current.
    LoopbackServer server(LoopbackServer::ok(index("01.04.2020")));
    serve(server);
    ScriptedDialogs d;
    d.message("Neue Version vom 01.04.2020:", "Abbruch"); // April 1st, not January 4th
    AutoUpdate().CheckVersion();
    // This date fits the regional format set above but not day.month.year, so it counts as no
    // usable index.
    server.setReply(LoopbackServer::ok(index("04/01/2020")));
    d.message("Kein Zugriff auf Information über Updates.");
    AutoUpdate().CheckVersion();
}

TEST_F(UpdateTest, AnUnexpectedFailureInTheStartupCheckStillBringsTheStartWindow)
{
    LoopbackServer server(LoopbackServer::ok(index("31.03.2020")));
    serve(server);
    start = true;
    // the start window's first opening fails; the check's end brings it all the same
    int calls = 0;
    // Takes the place of the opener from SetUp. The first call throws before a window is made, so
    // a window found at the end can only come from a later call.
    WindowRegistry::add("Startfenster", {[&calls]() -> QWidget* {
                                              if (++calls == 1)
                                                  throw std::runtime_error("kaputt");
                                              StartStandIn* w = StartStandIn::instance();
                                              w->show();
                                              return w;
                                          },
                                          [] { return StartStandIn::exists(); },
                                          {}});
    ScriptedDialogs d;
    // The test leaves open whether and how the failure is reported; it checks the start window
    // alone.
    d.allowAnyMessage();
    AutoUpdate::SucheUpdate();
    // Two calls: the one that failed and the one made as the check ends.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(StartStandIn::existing() && StartStandIn::existing()->isVisible());
}
