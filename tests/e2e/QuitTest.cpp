// "Neu", the three ways to quit with unsaved data in the course editor, help and calendar.
#include "E2EEnv.h"

#include "controls/InfoWindow.h"
#include "controls/RemarkEditor.h"
#include "core/CourseLoad.h"
#include "dates/Calendar.h"
#include "platform/Grid.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// One course line followed by two student lines. Loading it therefore gives gm::KGroesse 2, and
// after an import nam[0] belongs to Meier and nam[1] to Berg.
const char* kCourse = "Gy;1;Klasse 7;WP2;0;Mathematik 2;Frau Xy;3;Mo 1/2,Do 1;0;;;;;;;;;ABC\n"
                      "Meier, Anna;7a;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n"
                      "Berg, Jan;7b;;;;;;;;;;;;;;;;;;;;;;;;;;;;\n";

enum class Way { Menu, EndButton, LastWindow };

// Text for failure messages only. The switch has no default, so a compiler can warn when a new Way
// is not handled; the return after it covers values outside the enum.
const char* wayName(Way w)
{
    switch (w) {
    case Way::Menu:
        return "menu";
    case Way::EndButton:
        return "Ende";
    case Way::LastWindow:
        return "last window";
    }
    return "";
}

} // namespace

// Fills each place that "Neu" must clear (search field, result list, loaded course, clipboard) and
// checks that it is filled, so the empty values after the click prove a change.
TEST_F(E2ETest, NewClearsTheCourseAndTheProgramsClipboardText)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    // The file has to be on disk before Return is pressed in L_Name1: the search for "Xy" is
    // expected to give exactly one row.
    const QString file = writeFile("071-WP2 Mat 2 (Xy).txt", kCourse);
    typeText(s->ui.L_Name1, "Xy");
    {
        ScriptedDialogs d;
        QTest::keyClick(s->ui.L_Name1, Qt::Key_Return);
    }
    ASSERT_EQ(s->ui.Listbox1->RowCount(), 1);
    ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
    ASSERT_EQ(gm::KGroesse, 2);
    // Puts the name on the clipboard as the program's own copy. The setText() call near the end
    // bypasses this, and that difference decides whether "Neu" empties the clipboard.
    programCopies("Meier, Anna");

    click(s->ui.PushButton1);
    EXPECT_EQ(gm::KGroesse, 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "");
    EXPECT_EQ(s->ui.Listbox1->RowCount(), 0);
    EXPECT_EQ(s->ui.L_Name1->text(), "");
    EXPECT_TRUE(s->isVisible());

    // The course editor opened now starts empty.
    click(s->ui.Bearbeiten);
    KursDaten* w = KursDaten::existing();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ui.nam[0]->text(), "");
    EXPECT_EQ(w->ui.LKuerzel->text(), "");

    // Text the teacher copied elsewhere stays.
    QApplication::clipboard()->setText("von woanders");
    click(s->ui.PushButton1);
    EXPECT_EQ(QApplication::clipboard()->text(), "von woanders");
}

// Each TEST_P of this fixture runs once per Way. The usual order is startProgram(),
// unsavedEditor(), scripting the expected dialogs, then quit(), because the dialogs appear while
// quit() is running.
class QuitWay : public E2ETest, public ::testing::WithParamInterface<Way> {
protected:
    // The start window and the course editor with one unsaved student.
    KursDaten* unsavedEditor(Startfenster* s)
    {
        click(s->ui.Bearbeiten);
        KursDaten* w = KursDaten::existing();
        EXPECT_TRUE(w && w->isVisible());
        if (!w)
            return nullptr;
        w->ui.KlassStuf->choose(3);
        w->ui.schulf->choose(1);
        w->ui.Hj->choose(1);
        w->ui.Fach1->choose(2);
        typeText(w->ui.LKuerzel, "Xy");
        typeText(w->ui.nam[0], "Meier");
        typeText(w->ui.vornam[0], "Anna");
        // Confirms the precondition of the tests: with sicher() already true, quitting would have
        // nothing to ask about.
        EXPECT_FALSE(w->sicher());
        return w;
    }
    // Quits the chosen way inside the program's event loop; for the last window the start
    // window is closed first, then the editor by its title bar. Returns the loop's exit code:
    // 0 when the program ended, -1 when it still runs a moment later.
    int quit(Startfenster* s, KursDaten* w)
    {
        // Queued before exec() so that it runs inside the loop; a quit requested before the loop
        // starts would have no effect. GetParam() is static, so the lambda needs no captured this.
        QTimer::singleShot(0, [s, w] {
            switch (GetParam()) {
            case Way::Menu:
                MenuBar1::instance().item("FileQuit")->trigger();
                break;
            case Way::EndButton:
                click(s->ui.PushButton2);
                break;
            case Way::LastWindow:
                s->close();
                // Lets the closing of the start window finish first, so that the editor really is
                // the last window when it is closed.
                QApplication::processEvents();
                w->close();
                break;
            }
        });
        QTimer guard;
        guard.setSingleShot(true);
        // Ends the loop if the program does not. A quit that takes longer than 1500 ms would also
        // be reported as -1. When the loop ends earlier, the guard is destroyed on return and
        // never fires.
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        guard.start(1500);
        return QApplication::exec();
    }
};

// The question is answered with "Daten sichern", which leads to the file dialog, and the loop may
// end only after that. The saved file is then read back.
TEST_P(QuitWay, DatenSichernSavesAndTheProgramEnds)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    KursDaten* w = unsavedEditor(s);
    ASSERT_TRUE(w);
    programCopies("Meier, Anna");
    const QString target = path("Meier.txt");
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        d.saveFile(target, "Sichern Sie die Datei");
        EXPECT_EQ(quit(s, w), 0) << "the program ended";
    }
    // Last and first name were typed into separate fields and are joined in the file as "Meier,
    // Anna". The leading line break shows that the student does not stand on the first line.
    EXPECT_TRUE(QString::fromUtf8(readFile("Meier.txt")).contains("\nMeier, Anna;")) << wayName(GetParam());
    EXPECT_EQ(visibleWindows(), QStringList{}) << wayName(GetParam());
    EXPECT_EQ(QApplication::clipboard()->text(), "") << "the quit path empties the clipboard";
    EXPECT_FALSE(gm::clip);
}

// Expects three dialogs in a row: the question, the file dialog and the failure message. The quit
// must then be dropped as a whole, so the editor, its unsaved state and the clipboard all stay as
// they were.
TEST_P(QuitWay, AFailedSaveKeepsTheEditorAndTheProgram)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    KursDaten* w = unsavedEditor(s);
    ASSERT_TRUE(w);
    programCopies("Meier, Anna");
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        d.saveFile(path("fehlt/Meier.txt")); // a folder that is not there
        d.message("nicht gesichert");
        // Here -1 is the expected result, so each run of this test waits for the guard's full 1500
        // ms.
        EXPECT_EQ(quit(s, w), -1) << "the program still runs";
    }
    // Asserted before w is used again, because w could dangle if the editor had closed after all.
    ASSERT_TRUE(KursDaten::existing()) << wayName(GetParam());
    EXPECT_TRUE(w->isVisible()) << wayName(GetParam());
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(w->ui.nam[0]->text(), "Meier");
    EXPECT_EQ(QApplication::clipboard()->text(), "Meier, Anna") << "the program did not end";
    EXPECT_TRUE(gm::clip);
}

// No file dialog is scripted, since discarding must not lead to one. The test writes no course
// file itself, so an empty list of *.txt files proves that nothing was saved.
TEST_P(QuitWay, SchliessenDiscardsAndTheProgramEnds)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    KursDaten* w = unsavedEditor(s);
    ASSERT_TRUE(w);
    programCopies("Meier, Anna");
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", QString::fromUtf8("Schließen"));
        EXPECT_EQ(quit(s, w), 0) << "the program ended";
    }
    EXPECT_EQ(visibleWindows(), QStringList{}) << wayName(GetParam());
    EXPECT_EQ(QDir(dir()).entryList({"*.txt"}, QDir::Files), QStringList{});
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

// A quit asks once per window with unsaved data and names the window it asks about; the
// last window closed by the teacher asks as before.
TEST_P(QuitWay, TheQuitQuestionNamesItsWindow)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    KursDaten* w = unsavedEditor(s);
    ASSERT_TRUE(w);
    // Built before quitting, while w is certain to exist. The text contains German quotation marks
    // and an umlaut, hence fromUtf8().
    const QString named = QString::fromUtf8("„%1“: Nicht gesicherte Daten gehen verloren.")
                              .arg(w->windowTitle());
    // Not put in a block of its own as in the other tests, because the transcript is read after
    // quit() has returned.
    ScriptedDialogs d;
    d.message("Wollen Sie das Fenster wirklich schließen?", QString::fromUtf8("Schließen"));
    EXPECT_EQ(quit(s, w), 0) << "the program ended";
    const QString said = d.transcript.join('\n');
    EXPECT_EQ(said.count("wirklich schließen"), 1) << said.toStdString();
    // Compares two truth values: the window title must appear for Menu and EndButton and must be
    // absent for LastWindow.
    EXPECT_EQ(said.contains(named), GetParam() != Way::LastWindow)
        << wayName(GetParam()) << ": " << said.toStdString();
}

// The counterpart to the tests above: the editor holds a course just imported from disk, so
// sicher() is true and all three ways must end without a dialog and without touching the file.
TEST_P(QuitWay, NothingUnsavedEndsWithoutAQuestion)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    const QString file = writeFile("071-WP2 Mat 2 (Xy).txt", kCourse);
    // Kept as raw bytes, so that even a rewrite with slightly different content would be noticed
    // after the quit.
    const QByteArray before = readFile("071-WP2 Mat 2 (Xy).txt");
    click(s->ui.Bearbeiten);
    KursDaten* w = KursDaten::existing();
    ASSERT_TRUE(w && w->isVisible());
    {
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Kursliste");
        click(w->ui.Import1);
    }
    ASSERT_EQ(w->ui.nam[1]->text(), "Berg");
    ASSERT_TRUE(w->sicher());
    // The hints in the note editor: text typed there is never asked about.
    MenuBar1::instance().item("Hinweise")->trigger();
    ASSERT_TRUE(RemarkEditor::exists() && RemarkEditor::instance()->isVisible());
    typeText(RemarkEditor::instance()->ui.TextArea1, "Notiz");
    // quit() closes only the start window and the editor. A note editor left open would then be
    // the last window, and the loop would run on until the guard returns -1.
    if (GetParam() == Way::LastWindow)
        RemarkEditor::instance()->close();
    programCopies("Meier, Anna");
    {
        ScriptedDialogs d; // no dialog at all
        EXPECT_EQ(quit(s, w), 0) << "the program ended";
        EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(visibleWindows(), QStringList{}) << wayName(GetParam());
    EXPECT_EQ(readFile("071-WP2 Mat 2 (Xy).txt"), before);
    // The course file written above is the only one allowed; a *.bin file or a second *.txt would
    // mean that quitting had stored something, such as the typed note.
    EXPECT_EQ(QDir(dir()).entryList({"*.txt", "*.bin"}, QDir::Files),
              QStringList{"071-WP2 Mat 2 (Xy).txt"});
    EXPECT_EQ(QApplication::clipboard()->text(), "");
}

// gtest allows only letters, digits and underscores in these names, so wayName() cannot be used:
// "last window" contains a space. The results read like
// E2E/QuitWay.TheQuitQuestionNamesItsWindow/Menu.
INSTANTIATE_TEST_SUITE_P(E2E, QuitWay,
                         ::testing::Values(Way::Menu, Way::EndButton, Way::LastWindow),
                         [](const auto& info) {
                             switch (info.param) {
                             case Way::Menu:
                                 return std::string("Menu");
                             case Way::EndButton:
                                 return std::string("EndButton");
                             default:
                                 return std::string("LastWindow");
                             }
                         });

TEST_F(E2ETest, HelpButtonsShowTheInformationWindow)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    // Pairs each box with the text its window must show. The table can only be built once the
    // start window exists, since it holds pointers to that window's widgets.
    const struct {
        QWidget* box;
        QString text;
    } boxes[] = {{s->ui.InfoKomp121, Startfenster::textListSearch()},
                 {s->ui.InfoKomp11, Startfenster::textSekIExams()},
                 {s->ui.InfoKomp1, Startfenster::textAbitur()},
                 {s->ui.InfoKomp1211, Startfenster::textListSearchShort()}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        ASSERT_TRUE(b.box->isVisible());
        QTest::mouseClick(b.box, Qt::LeftButton, {}, b.box->rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(InfoWindow::exists());
        InfoWindow* m = InfoWindow::instance();
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(m->ui.message->text(), b.text);
        if (b.box == s->ui.InfoKomp121)
            shot(m, "information-window");
        click(m->ui.PushClose);
        QApplication::processEvents();
        // Carries out a pending deletion now, so that the next round does not meet the window of
        // the previous one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Passes whether the window was deleted or merely hidden; exists() comes first so that
        // instance() is only called when there is one.
        EXPECT_FALSE(InfoWindow::exists() && InfoWindow::instance()->isVisible());
        EXPECT_TRUE(s->isVisible());
    }
    // No school information beside the program: its box is hidden, the menu item disabled.
    EXPECT_FALSE(s->ui.InfoKomp->isVisible());
    EXPECT_FALSE(MenuBar1::instance().item("InfoSchule")->isEnabled());
}

// The file is written before the program starts, and the box and menu item are then expected to be
// available. RecordingShell notes the open calls, so the two equal entries stand for the box first
// and the menu second.
TEST_F(E2ETest, SchoolInformationBesideTheProgramOpensFromBoxAndMenu)
{
    writeFile("InfoSchule.pdf", "%PDF-1.4\n");
    RecordingShell shell;
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->ui.InfoKomp->isVisible());
    QTest::mouseClick(s->ui.InfoKomp, Qt::LeftButton, {}, s->ui.InfoKomp->rect().center());
    QAction* item = MenuBar1::instance().item("InfoSchule");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    const QString open = "open:" + path("InfoSchule.pdf");
    EXPECT_EQ(shell.calls, (QStringList{open, open}));
}

TEST_F(E2ETest, CalendarFromTheMenu)
{
    Startfenster* s = startProgram();
    ASSERT_TRUE(s);
    QAction* item = MenuBar1::instance().item("HilfeKalender");
    ASSERT_TRUE(item && item->isEnabled());
    bool seen = false;
    QString title, button;
    // Queued before trigger() because the calendar has to be examined while that call is still
    // running; once it returns, no Calendar may exist. Title and caption are copied out for the
    // same reason.
    QTimer::singleShot(0, [&] {
        seen = Calendar::exists();
        if (!seen)
            return;
        Calendar* c = Calendar::instance();
        title = c->windowTitle();
        button = c->ui.PushButton4->text();
        // Up to here seen only meant that the calendar exists; now it also requires it to be
        // visible. It is read before the click on "Ausgang" closes the window.
        seen = c->isVisible();
        shot(c, "calendar");
        QTest::mouseClick(c->ui.PushButton4, Qt::LeftButton, {}, c->ui.PushButton4->rect().center());
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (Calendar::exists())
            Calendar::instance()->close();
    });
    // Closes a calendar that is still open after five seconds, so that trigger() can return and
    // the test run does not hang.
    guard.start(5000);
    {
        ScriptedDialogs d;
        item->trigger();
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, "Kalender");
    EXPECT_EQ(button, "Ausgang");
    EXPECT_FALSE(Calendar::exists());
    EXPECT_TRUE(s->isVisible());
}
