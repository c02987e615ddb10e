#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(Dialogs, ScriptedMessageAnsweredWithCustomCaption)
{
    ScriptedDialogs d;
    d.message("wirklich schließen", "Daten sichern");
    QString got = Dialogs::ask("Wollen Sie das Fenster wirklich schließen?", {},
                               {"Schließen", "Daten sichern"}, 0, -1);
    EXPECT_EQ(got, "Daten sichern");
    EXPECT_EQ(d.pending(), 0);
    ASSERT_EQ(d.transcript.size(), 1);
    EXPECT_TRUE(d.shown("wirklich"));
}

TEST(Dialogs, UnexpectedMessageFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            Dialogs::msgBox("Überraschung");
        },
        "unexpected message: Überraschung");
}

TEST(Dialogs, ExpectationNeverUsedFails)
{
    EXPECT_NONFATAL_FAILURE({ ScriptedDialogs d; d.message("nie"); }, "never shown");
}

TEST(Dialogs, FileDialogsAnswerPathsOrCancel)
{
    ScriptedDialogs d;
    d.openFile("/tmp/a.txt").saveFile("").folder("/tmp");
    EXPECT_EQ(Dialogs::openFile("Kursliste"), "/tmp/a.txt");
    EXPECT_EQ(Dialogs::saveFile("Sichern", "x.txt"), "");
    EXPECT_EQ(Dialogs::selectFolder("Ordner"), "/tmp");
}

TEST(Dialogs, WrongButtonCaptionIsReported)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d.message("Frage", "Vielleicht");
            Dialogs::ask("Frage", {}, {"Ja", "Nein"}, 0, 1);
        },
        "has no button");
}
