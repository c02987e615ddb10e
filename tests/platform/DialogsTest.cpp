/*
 * Checks the scripts that answer dialogs in place of a user. A test queues its answers in a
 * ScriptedDialogs, calls to Dialogs use them up, and the destructor reports any message left over.
 * Scripts nest, and the innermost living one answers. Many tests expect a failure, so they wrap
 * the call in EXPECT_NONFATAL_FAILURE, which passes only if exactly that failure is raised.
 */
#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(Dialogs, ScriptedMessageAnsweredWithCustomCaption)
{
    ScriptedDialogs d;
    // A part of the text is enough to match the question.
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

// Outside every script (and after an inner scope ended) a dialog fails the test with its text
// at once, answered as cancelled: no real box waits for an answer nobody gives.
TEST(Dialogs, ADialogNoScriptAnswersFailsTheTestWithItsText)
{
    EXPECT_NONFATAL_FAILURE(Dialogs::msgBox("Fehlerhafte Note", "bei Berg"),
                            "message no script answers: Fehlerhafte Note | bei Berg");
    // Starts with a value no dialog gives, so the check on "Nein", button 1 and the cancel answer,
    // proves that ask() returned it.
    QString answer = QStringLiteral("x");
    EXPECT_NONFATAL_FAILURE(
        answer = Dialogs::ask("Sichern?", {}, {"Ja", "Nein"}, 0, 1), "Sichern?");
    EXPECT_EQ(answer, "Nein");
    EXPECT_NONFATAL_FAILURE(answer = Dialogs::openFile("Kursliste laden"),
                            "open dialog no script answers: Kursliste laden");
    EXPECT_TRUE(answer.isEmpty());
    EXPECT_NONFATAL_FAILURE(Dialogs::saveFile("Sichern", "Kurs.txt"), "Kurs.txt");
    EXPECT_NONFATAL_FAILURE(Dialogs::selectFolder("Ordner"), "folder dialog");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(Dialogs::printDialog(nullptr)), "printer dialog");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(Dialogs::pageSetup(nullptr)), "page set-up dialog");
}

TEST(Dialogs, AnInnerScriptHandsBackToTheOuterOne)
{
    ScriptedDialogs outer;
    outer.message("nach innen");
    {
        // While this one lives it takes the messages, so the outer transcript stays without
        // "innen".
        ScriptedDialogs inner;
        inner.message("innen");
        Dialogs::msgBox("innen");
    }
    Dialogs::msgBox("nach innen");
    EXPECT_EQ(outer.transcript, QStringList {"nach innen"});
}

TEST(Dialogs, ExpectationNeverUsedFails)
{
    // The block ends inside the macro because the failure comes from the destructor.
    EXPECT_NONFATAL_FAILURE({ ScriptedDialogs d; d.message("nie"); }, "never shown");
}

TEST(Dialogs, FileDialogsAnswerPathsOrCancel)
{
    ScriptedDialogs d;
    // An empty path plays the cancelled dialog.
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
