/*
 * Drives the note editor as a user would: open it, load a student's note, type, click save or
 * close, then compare the files, the window and the program-wide flags. The editor keeps the kind,
 * student and course it was opened with, and a save goes there whatever the title or the globals
 * say later. The tick for enciphering is carried from one window to the next by
 * globalsModule::verschluesseltAnm. There is one editor at a time and closing only schedules its
 * deletion, so posted deletes are sent before a fresh one is opened.
 */
#include "RemarkTestEnv.h"
#include "controls/AutoButton.h"
#include "controls/RemarkEditor.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

namespace {

// Adds the editor's lifetime to the note fixture. open() hands out the one instance, so a second
// call without closing and flushing in between returns the same window with its text and size.
class EditorTest : public NoteTest {
protected:
    void TearDown() override
    {
        // The editor has to go before NoteTest::TearDown, which resets the globals the editor
        // works with.
        if (RemarkEditor::exists())
            delete RemarkEditor::instance();
        NoteTest::TearDown();
    }
    RemarkEditor* open()
    {
        RemarkEditor* p = RemarkEditor::instance();
        p->Show();
        return p;
    }
    // Without a position mouseClick would hit the centre of the button; here the click lands near
    // the top left corner.
    static void click(AutoButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5)); }
    static void closeAndFlush(RemarkEditor* p)
    {
        // close() alone leaves the object alive. Sending the deferred delete makes exists() false
        // and lets the next open() build a new window; p must not be used afterwards.
        p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(EditorTest, OpensCentredAtSize14AndMarksOpen)
{
    RemarkEditor* p = open();
    EXPECT_EQ(p->textSize(), 14);
    EXPECT_TRUE(globalsModule::windowisopen);
    EXPECT_EQ(p->windowTitle(), "Textfeld");
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Integer division has to match the window's own: 1000 pixels available and a width of 601
    // give 199.
    EXPECT_EQ(p->x(), (avail.width() - p->width()) / 2);
    closeAndFlush(p);
    EXPECT_FALSE(globalsModule::windowisopen);
    EXPECT_FALSE(RemarkEditor::exists());
}

TEST_F(EditorTest, PlusAndMinusStepByTwoWithoutBounds)
{
    struct Case {
        int plus, minus;
        double size;
    };
    // From 14, two plus and one minus give 14 + 4 - 2 = 16, seven minus give 0 and twenty plus
    // give 54. The last two show that neither end is clamped.
    for (const Case& c : QVector<Case>{{2, 1, 16}, {0, 7, 0}, {20, 0, 54}}) {
        RemarkEditor* p = open();
        for (int i = 0; i < c.plus; ++i)
            click(p->ui.AutoButton1);
        for (int i = 0; i < c.minus; ++i)
            click(p->ui.AutoButton2);
        EXPECT_EQ(p->textSize(), c.size);
        // Closing and flushing in each round is what resets the size; otherwise the next case
        // would start from the last result.
        closeAndFlush(p);
    }
    EXPECT_EQ(open()->textSize(), 14); // a new window starts at 14 again
}

TEST_F(EditorTest, WritesAndReadsRemarkPlainAndEnciphered)
{
    ScriptedDialogs d;
    RemarkEditor* p = open();
    // Nothing is stored for this student yet, so the text starts empty and no message appears.
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", course });
    EXPECT_EQ(p->windowTitle(), "Anmerkung: Berg, Anna M.");
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "");
    p->ui.TextArea1->setPlainText("Arbeitet gut mit.\nZweite Zeile");
    QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
    // The file ends with a line end that the editor's text does not have; reading takes it off
    // again, so repeated saving does not make the note grow.
    EXPECT_EQ(bytes(remark("txt")), QByteArray("Arbeitet gut mit.\nZweite Zeile\n"));
    EXPECT_TRUE(p->isVisible()); // the window stays open with its text
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "Arbeitet gut mit.\nZweite Zeile");

    // tick "verschlüsselt": the next save writes the enciphered form, the plain one goes
    QTest::mouseClick(p->ui.CheckBox1, Qt::LeftButton);
    EXPECT_TRUE(p->verschluesselt());
    // The plain file from the first save is still there, so the enciphered save asks about it. The
    // answer is scripted before the click because the dialog runs inside it.
    d.message("Soll die Textdatei", "Löschen");
    QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(exists(remark("bin")));
    EXPECT_FALSE(exists(remark("txt")));

    closeAndFlush(p);
    p = open();
    EXPECT_TRUE(p->ui.CheckBox1->isChecked()); // a new editor starts with the last one's tick
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", course });
    // The plain file is gone by now, so this text can only come from the enciphered one.
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "Arbeitet gut mit.\nZweite Zeile");
}

TEST_F(EditorTest, TheNoteOpenedDecidesKindAndName)
{
    ScriptedDialogs d;
    RemarkEditor* p = open();
    // One window serves both kinds in turn. Each openNote replaces kind and student together, and
    // the next save follows the latest call.
    p->openNote({ RemarkFiles::Kind::Topic, "Berg, Anna Lena", course });
    // The topic title has its blank before the colon and the remark title has it after; both are
    // compared literally.
    EXPECT_EQ(p->windowTitle(), "PoP-Thema :Berg, Anna Lena");
    p->ui.TextArea1->setPlainText("Klimawandel");
    QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(exists(path("Listen/PoP-Themen/PoP BergAnnaLena.txt")));
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna Lena", course });
    p->ui.TextArea1->setPlainText("Bemerkung");
    QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
    EXPECT_TRUE(exists(remarkDir() + "/AnmDeu BergAnnaLena.txt"));
}

TEST_F(EditorTest, SaveGoesToTheCourseTheNoteCameWith)
{
    ScriptedDialogs d;
    RemarkEditor* p = open();
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", course });
    // another window loads another course meanwhile
    globalsModule::StufeKurz = "S1";
    globalsModule::Hj = 2;
    globalsModule::Fachkurz = "Mat";
    globalsModule::Lehrerkurz = "Xyz";
    // Typing and saving happen after the globals have moved on, so a save that looked at them now
    // would miss the course the note was opened with.
    p->ui.TextArea1->setPlainText("bleibt im Deutschkurs");
    QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
    EXPECT_EQ(bytes(remark("txt")), QByteArray("bleibt im Deutschkurs\n"));
    // This is the folder a save by the changed globals would have created.
    EXPECT_FALSE(exists(path("Listen/Anm-S12 Mat (Xyz)")));
}

TEST_F(EditorTest, RefusesWithoutCourseAndKeepsText)
{
    ScriptedDialogs d;
    globalsModule::StufeKurz.clear(); // no course loaded
    globalsModule::Fachkurz.clear();
    globalsModule::Lehrerkurz.clear();
    RemarkEditor* p = open();
    // Place::current() takes the course from the globals, which were cleared above, so the note is
    // opened without stage, subject and teacher.
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", RemarkFiles::Place::current() });
    p->ui.TextArea1->setPlainText("ohne Kurs");
    d.message("Stufe, Fach oder Lehrerkürzel");
    QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
    EXPECT_FALSE(exists(remarkDir()));
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "ohne Kurs");

    // Second reason to refuse: the course is complete, but its list folder does not exist. The
    // message differs, and the typed text stays as before.
    RemarkFiles::Place noFolder = course;
    noFolder.pfadNoten = path("weg");
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", noFolder });
    p->ui.TextArea1->setPlainText("kein Ordner");
    d.message("existiert nicht");
    QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "kein Ordner");
}

TEST_F(EditorTest, AbbruchKeepsPlainAndTextInEditor)
{
    ScriptedDialogs d;
    RemarkEditor* p = open();
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", course });
    p->ui.TextArea1->setPlainText("offen");
    // This save leaves a plain file behind, so that the enciphered save after the tick has
    // something to ask about.
    QTest::mouseClick(p->ui.PushButton1, Qt::LeftButton);
    QTest::mouseClick(p->ui.CheckBox1, Qt::LeftButton);
    p->ui.TextArea1->setPlainText("geheim");
    // Two dialogs follow in this order: the question about the plain file, then the notice that
    // nothing was saved.
    d.message("Soll die Textdatei", "Abbruch");
    d.message("nicht gespeichert");
    // The action is called directly because its result is wanted; a click would discard it.
    EXPECT_EQ(p->PushButton1_Action(), RemarkFiles::StoreResult::Cancelled);
    EXPECT_FALSE(exists(remark("bin")));
    EXPECT_EQ(bytes(remark("txt")), QByteArray("offen\n"));
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "geheim");
    EXPECT_TRUE(p->isVisible());
}

TEST_F(EditorTest, ExitButtonClosesWithoutQuestion)
{
    ScriptedDialogs d; // any question would fail the test
    RemarkEditor* p = open();
    // The text was typed without an openNote, so it belongs to no student and closing has nothing
    // to ask about.
    p->ui.TextArea1->setPlainText("ungesichert");
    QTest::mouseClick(p->ui.Ausgang11, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(RemarkEditor::exists());
    EXPECT_FALSE(globalsModule::windowisopen);
}

TEST_F(EditorTest, ReachableByName)
{
    registerWindow_Preview1();
    // Registering only makes the name known; the window comes into being with open().
    EXPECT_FALSE(WindowRegistry::isOpen("Preview1"));
    QWidget* w = WindowRegistry::open("Preview1");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, RemarkEditor::instance());
    // The children are found by object name, so renaming them in the window breaks this lookup
    // even where the code still compiles.
    EXPECT_TRUE(w->findChild<QTextEdit*>("TextArea1"));
    EXPECT_TRUE(w->findChild<QPushButton*>("PushButton1"));
}

// The note opened stays the note saved: a title set from outside and another course loaded
// since switch it neither to another student nor to the program-wide course.
TEST_F(EditorTest, ATitleSetFromOutsideLeavesTheNoteOpened)
{
    ScriptedDialogs d;
    RemarkEditor* p = open();
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", course });
    globalsModule::StufeKurz = "S1";
    globalsModule::Fachkurz = "Mat";
    globalsModule::Lehrerkurz = "Xyz";
    // The title is only display. A save that took the student from it would create the KahnOle
    // file ruled out below.
    p->setWindowTitle("Anmerkung: Kahn, Ole");
    p->ui.TextArea1->setPlainText("vom Deutschkurs");
    EXPECT_EQ(p->PushButton1_Action(), RemarkFiles::StoreResult::Stored);
    EXPECT_EQ(bytes(remark("txt")), QByteArray("vom Deutschkurs\n"));
    // The folder would be S11 and not S12 here, because this test leaves the fixture's Hj of 1 as
    // it is.
    EXPECT_FALSE(exists(path("Listen/Anm-S11 Mat (Xyz)")));
    EXPECT_FALSE(exists(remarkDir() + "/AnmDeu KahnOle.txt"));
}

// A free text put in with its own title is no student's note: "sichern" stores nothing.
TEST_F(EditorTest, AFreeTextIsStoredAsNoNote)
{
    ScriptedDialogs d; // any message would fail the test
    RemarkEditor* p = open();
    // The title looks exactly like that of a real remark, which shows that the way the text came
    // in decides and not the wording.
    p->putNote("Anmerkung: Berg, Anna M.", "frei");
    // The refusal is silent and leaves no folder behind.
    EXPECT_EQ(p->PushButton1_Action(), RemarkFiles::StoreResult::Refused);
    EXPECT_FALSE(exists(remarkDir()));
}

// The box is the editor's: a plain note read elsewhere since does not make the save plain.
TEST_F(EditorTest, TheSaveWritesTheFormTheBoxShows)
{
    ScriptedDialogs d;
    // Another student's plain note is stored first, so that the read further down finds a plain
    // file and clears the program-wide flag.
    ASSERT_EQ(RemarkFiles::storeNote(RemarkFiles::Kind::Remark, "Kahn", " Ole", "offen", course),
              RemarkFiles::StoreResult::Stored);
    RemarkEditor* p = open();
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", course });
    QTest::mouseClick(p->ui.CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(p->ui.CheckBox1->isChecked());
    // This read goes past the editor. It clears verschluesseltAnm, but the box stays ticked, and
    // the save below has to follow the box.
    ASSERT_TRUE(RemarkFiles::readNote(RemarkFiles::Kind::Remark, "Kahn, Ole", course)); // plain
    p->ui.TextArea1->setPlainText("geheim");
    EXPECT_EQ(p->PushButton1_Action(), RemarkFiles::StoreResult::Stored);
    EXPECT_TRUE(exists(remark("bin")));
    EXPECT_FALSE(exists(remark("txt")));
    EXPECT_TRUE(p->ui.CheckBox1->isChecked());
}

TEST_F(EditorTest, BoxFollowsFlagClearedByReadingPlainNote)
{
    ScriptedDialogs d;
    ASSERT_EQ(RemarkFiles::storeNote(RemarkFiles::Kind::Remark, "Berg", " Anna M.", "offen", course),
              RemarkFiles::StoreResult::Stored);
    // The flag is raised only after the store above, which would otherwise have written the
    // enciphered form.
    globalsModule::verschluesseltAnm = true;
    RemarkEditor* p = open();
    EXPECT_TRUE(p->ui.CheckBox1->isChecked());
    // Here the editor itself reads a plain note, so the cleared flag does reach its box, unlike a
    // read made elsewhere.
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", course });
    EXPECT_FALSE(p->verschluesselt());
    EXPECT_FALSE(p->ui.CheckBox1->isChecked());
}

TEST_F(EditorTest, NoteThatCannotBeReadCannotBeSavedOver)
{
    ScriptedDialogs d;
    QDir().mkpath(remarkDir());
    QFile f(remark("bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kaputt"); // no whole cipher block: damaged or another key
    f.close();
    RemarkEditor* p = open();
    // The message comes up during openNote, so it has to be scripted before that call.
    d.message("lässt sich nicht entschlüsseln");
    p->openNote({ RemarkFiles::Kind::Remark, "Berg, Anna M.", course });
    EXPECT_EQ(p->windowTitle(), "Anmerkung: Berg, Anna M.");
    EXPECT_EQ(p->ui.TextArea1->toPlainText(), "");
    // Title and kind are already set at this point, so a visible save button would aim the empty
    // text at the damaged file.
    EXPECT_TRUE(p->ui.PushButton1->isHidden()); // an empty note must not replace the file
    EXPECT_EQ(bytes(remark("bin")), QByteArray("kaputt"));

    // the next student's note can be saved again
    p->openNote({ RemarkFiles::Kind::Remark, "Kahn, Ole", course });
    EXPECT_FALSE(p->ui.PushButton1->isHidden());
}

// A note read from its file and typed into is not dropped unasked: the close names it,
// "Abbrechen" (Escape) keeps the window, "Daten sichern" stores the note and closes. A note left
// as read, or a text put in by a caller, closes without a word.
TEST_F(EditorTest, ClosingOverATypedNoteNamesItAndOffersToSaveIt)
{
    RemarkEditor* p = open();
    {
        ScriptedDialogs d;
        // No course is passed here; the globals still hold the fixture's course, which is why the
        // save below lands in the fixture's remark file.
        p->openNote(RemarkFiles::Kind::Remark, "Berg, Anna M.");
    }
    p->ui.TextArea1->setPlainText("Arbeitet gut mit.");
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", ScriptedDialogs::Escape);
        EXPECT_FALSE(p->close());
        // Nothing pending means the scripted question was really asked, not merely allowed.
        EXPECT_EQ(d.pending(), 0);
        EXPECT_EQ(d.transcript.value(0), "Wollen Sie das Fenster wirklich schließen? | Nicht gesicherte Daten gehen "
                                         "verloren.\nNicht gesichert:\nAnmerkung: Berg, Anna M.");
    }
    EXPECT_TRUE(p->isVisible());
    // A refused close must not lower the flag, since the window is still open.
    EXPECT_TRUE(globalsModule::windowisopen);
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        // Saving happens inside close(): the file is there when the call returns, before the
        // deferred delete is sent.
        EXPECT_TRUE(p->close());
        EXPECT_EQ(d.pending(), 0);
    }
    EXPECT_EQ(bytes(remark("txt")), QByteArray("Arbeitet gut mit.\n"));
    EXPECT_FALSE(globalsModule::windowisopen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    p = open();
    {
        ScriptedDialogs d;
        p->openNote(RemarkFiles::Kind::Remark, "Berg, Anna M.");
    }
    // No answer is scripted on this object, and it lives to the end of the test, so it watches
    // both remaining closes.
    ScriptedDialogs d;
    EXPECT_TRUE(p->close()) << d.transcript.join(" / ").toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p = open();
    p->putNote("Hinweis", "ein fester Text");
    // The text was changed after putNote, yet no question follows, because only a note opened for
    // a student can be saved.
    p->ui.TextArea1->setPlainText("geändert");
    EXPECT_TRUE(p->close()) << d.transcript.join(" / ").toStdString();
    EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join(" / ").toStdString();
}
