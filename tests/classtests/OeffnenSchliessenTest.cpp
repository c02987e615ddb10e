// Opening the class-test window (the question, the search of the class-test folder), closing it
// with and without unsaved data, the exit button, and the print palette beside it.
#include "ArbeitTestEnv.h"

#include "app/App.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "app/shell/MenuHandlers.h"
#include "controls/AutoButton.h"
#include "platform/WindowRegistry.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

namespace
{

const char* kHeader = "StS;081;K;Mathematik 1;Herr Xy;2;P\nT1;T2\n10;5;;;;;;;;\n;;;;;;\n";

} // namespace

TEST_F(ArbeitTest, FirstOpeningAsksAndLoadsTheChosenList)
{
    // A course is loaded and the folder is set, but nothing was remembered yet: the question.
    ASSERT_EQ(loadCourse(students(3)), 3);
    gm::PfadKlausur = QDir::toNativeSeparators(path("Arbeiten"));
    const QString other = writeFile(
        "Anderswo/X1-Liste.txt", QString(kHeader + QString("Adam, Eva;4;2;;;;;;;;;;\n")).toUtf8());
    FolderDialogs d;
    d.message(kAsk, "Laden");
    d.openFile(other, "Wählen Sie eine Liste mit einer Arbeit");
    d.message("Die Liste scheint nicht für eine Arbeit vorgesehen zu sein.");
    NoteArbeit* w = open();
    EXPECT_EQ(d.folders, QStringList({ path("Arbeiten") }));
    EXPECT_EQ(table(w), QStringList({ "Adam, Eva;4;2;;;;;;;;;;" }));
    EXPECT_EQ(gm::PfadKlausur, QDir::toNativeSeparators(path("Anderswo")));
    EXPECT_EQ(NoteArbeit::gemerkt().liste, "X1-Liste.txt");
    EXPECT_TRUE(w->sicher());
    EXPECT_TRUE(w->ui.RadioPunkte->isChecked());
    EXPECT_TRUE(w->ui.Rectangle1->isVisible());
    EXPECT_EQ(w->size(), QSize(NoteArbeit::DesignWidth, w->form()->y() + NoteArbeit::DesignHeight));
    EXPECT_EQ(w->windowTitle(), "Notenberechnung für Arbeiten, Test");
}

TEST_F(ArbeitTest, OpeningWithoutAListShowsTheEmptyForm)
{
    const struct {
        const char* answer;
        bool openDialog;
    } cases[] = { { "Laden", true }, { "Neue Liste", false } };
    for (const auto& c : cases) {
        FolderDialogs d;
        d.message(kAsk, c.answer);
        d.openFile("");
        NoteArbeit* w = open();
        if (c.openDialog) {
            EXPECT_EQ(d.folders, QStringList({ dir() }))
                << "the program folder without a class-test folder";
        }
        EXPECT_EQ(w->ui.ListBox1->RowCount(), 0);
        EXPECT_TRUE(w->sicher());
        EXPECT_TRUE(w->ui.RadioPunkte->isChecked());
        EXPECT_FALSE(w->ui.RadioProzent->isChecked());
        EXPECT_TRUE(Druckeinstellung::exists() && Druckeinstellung::instance()->isVisible());
        EXPECT_TRUE(d.transcript.join('|').contains(
            c.openDialog ? "Wählen Sie eine Liste mit einer Arbeit" : "Wählen Sie eine Kursliste"))
            << d.transcript.join('|').toStdString();
        delete w;
    }
}

// With a course loaded the window opens the test list it held last for that course, or, when
// that file is gone, the newest test list named after the course's file; the list remembered
// for another course is never opened over the one loaded since.
TEST_F(ArbeitTest, OpeningSearchesTheClassTestFolder)
{
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    listFile("A2-081-K Mat 1 (Xy).txt", kHeader + QString("Zwei, Test;1;;;;;;;;;;;\n"));
    listFile("A4-081-K Mat 1 (Xy).txt", kHeader + QString("Vier, Test;1;;;;;;;;;;;\n"));
    const QString remembered = listFile("A9-gemerkt.txt", kHeader + QString("Gemerkt, Test;1;;;;;;;;;;;\n"));
    gm::PfadKlausur = QDir::toNativeSeparators(path("Arbeiten"));
    auto reopen = [this] {
        delete NoteArbeit::existing();
        ScriptedDialogs d; // no question, no message
        return open();
    };

    // The list loaded in the window is the current course: opened again as it was.
    {
        ScriptedDialogs d;
        d.message(kAsk, "Laden");
        d.openFile(remembered, "Wählen Sie eine Liste mit einer Arbeit");
        open();
    }
    NoteArbeit* w = reopen();
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 0), "Gemerkt, Test");
    EXPECT_EQ(NoteArbeit::gemerkt().liste, "A9-gemerkt.txt");

    // A course list loaded since: not the list of the other course, the newest of this one.
    const QString course = courseFile({ "Adam, Eva;8a" });
    ASSERT_TRUE(gm::LeseDaten("UTF-8", course));
    w = reopen();
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 0), "Vier, Test");
    EXPECT_EQ(NoteArbeit::gemerkt().liste, "A4-081-K Mat 1 (Xy).txt");

    // Another course without test lists of its name: empty, without a message; it stays the
    // current course.
    const QString other = courseFile({ "Zorn, Ina;9b" }, "092-K Deu 1 (Ab).txt",
        "Gy;2;Klasse 9;K;1;Deutsch 1;Frau Ab;4;;0;;;;;;;;;");
    ASSERT_TRUE(gm::LeseDaten("UTF-8", other));
    w = reopen();
    EXPECT_EQ(w->ui.ListBox1->RowCount(), 0) << w->ui.ListBox1->Cell(0, 0).toStdString();
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(CurrentCourse::datei(), QDir::fromNativeSeparators(other)) << "the course stays";
    EXPECT_EQ(gm::KursNam, "Deutsch 1");
    EXPECT_EQ(gm::SchDat[1][1], "Zorn, Ina");

    // A clipboard list keeps the names of the list file read before it: none of them is one
    // of its own test lists.
    ASSERT_TRUE(gm::LeseDaten("UTF-8", course));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(readFile("Kurse/092-K Deu 1 (Ab).txt")));
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDatenClip());
    }
    ASSERT_EQ(gm::KlausurDateiname.value(4), "A4-081-K Mat 1 (Xy).txt");
    w = reopen();
    EXPECT_EQ(w->ui.ListBox1->RowCount(), 0) << w->ui.ListBox1->Cell(0, 0).toStdString();
    EXPECT_EQ(gm::SchDat[1][1], "Zorn, Ina") << "the clipboard course stays";

    // The folder gone meanwhile: empty, without a message.
    gm::PfadKlausur = QDir::toNativeSeparators(path("Weg"));
    w = reopen();
    EXPECT_EQ(w->ui.ListBox1->RowCount(), 0);
    EXPECT_TRUE(w->sicher());
}

TEST_F(ArbeitTest, ClosingWithUnsavedData)
{
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    const QString target = path("Arbeiten/A1-081-K Mat 1 (Xy).txt");
    const QString course = courseFile({ "Adam, Eva;8a" });
    const struct {
        const char* what;
        const char* answer;
        QString saveTo; // "" cancels the save dialog
        bool failAfterBytes;
        bool closes;
        bool written;
        const char* message;
    } cases[] = {
        { "drop", "Schließen", {}, false, true, false, nullptr },
        { "save", "Daten sichern", target, false, true, true, nullptr },
        { "cancelled save", "Daten sichern", {}, false, false, false, nullptr },
        // a folder at the target: no file was made
        { "target is a folder", "Daten sichern", path("Arbeiten"), false, false, false,
            "Die Liste konnte nicht gesichert werden. Es wurde keine Datei angelegt." },
        { "write fails", "Daten sichern", target, true, false, false,
            "Die Liste konnte nicht gesichert werden. Die bisherige Datei ist unverändert." },
    };
    for (const auto& c : cases) {
        QFile::remove(target);
        gm::PfadKlausur.clear();
        NoteArbeit::vergessen();
        if (c.failAfterBytes)
            writeFile("Arbeiten/A1-081-K Mat 1 (Xy).txt", "alt");
        NoteArbeit* w = openNew(course);
        QTest::keyClicks(w->ui.S[0], "T1");
        ASSERT_FALSE(w->sicher());
        {
            ScriptedDialogs d;
            d.message("Wollen Sie das Fenster wirklich schließen?", c.answer);
            if (QString(c.answer) == "Daten sichern")
                d.saveFile(c.saveTo);
            const bool foreign = !c.saveTo.isEmpty() && QFileInfo::exists(c.saveTo);
            if (foreign) // not this window's file
                d.message("gibt es schon", "Ersetzen");
            if (c.message)
                d.message(c.message);
            if (c.failAfterBytes)
                FileIO::setFailAfterBytes(5);
            EXPECT_EQ(w->close(), c.closes) << c.what;
            FileIO::setFailAfterBytes(-1);
            EXPECT_EQ(d.messages().size(), 1 + (c.message ? 1 : 0) + (foreign ? 1 : 0))
                << c.what << ": asked once";
        }
        if (c.failAfterBytes) {
            EXPECT_EQ(readFile("Arbeiten/A1-081-K Mat 1 (Xy).txt"), "alt") << "the old file stays";
        } else {
            EXPECT_EQ(QFileInfo::exists(target), c.written) << c.what;
        }
        if (c.written) {
            EXPECT_TRUE(
                QString::fromUtf8(readFile("Arbeiten/A1-081-K Mat 1 (Xy).txt")).contains("T1;"));
        }
        if (!c.closes) {
            EXPECT_TRUE(w->isVisible()) << c.what;
            EXPECT_FALSE(w->sicher()) << c.what;
            EXPECT_EQ(w->ui.S[0]->text(), "T1");
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete NoteArbeit::existing();
    }
}

TEST_F(ArbeitTest, QuitWithACancelledSaveKeepsTheWindow)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    QTest::keyClicks(w->ui.pz[0], "5");
    ScriptedDialogs d;
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    d.saveFile("");
    EXPECT_FALSE(App::quit());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ui.pz[0]->text(), "5");
    EXPECT_EQ(d.messages().size(), 1);
}

TEST_F(ArbeitTest, ExitButtonUnloadsTheCourseOnlyWhenTheWindowGoes)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" }));
    ASSERT_EQ(gm::KGroesse, 2);
    QTest::keyClicks(w->ui.S[0], "T1");
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        d.saveFile("");
        w->ui.Ausgang11->MouseDownAt(3, 3);
        w->ui.Ausgang11->MouseUpAt(3, 3);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gm::KGroesse, 2);
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
        w->Ausgang11_Action();
    }
    EXPECT_EQ(gm::KGroesse, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NoteArbeit::exists());
    EXPECT_FALSE(gm::KursNam.isEmpty()) << "the other course globals stay";

    // The close box leaves the course loaded.
    w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" }));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(gm::KGroesse, 2);
}

TEST_F(ArbeitTest, CentredWithThePaletteDockedBeside)
{
    ScriptedDialogs d;
    d.message(kAsk, "Laden");
    d.openFile("");
    NoteArbeit* w = open();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->x(), int((avail.width() - w->width() - 130) / 2.0));
    EXPECT_EQ(w->y(), int((avail.height() - w->height()) / 2.0));
    Druckeinstellung* p = Druckeinstellung::instance();
    EXPECT_TRUE(p->isVisible());
    w->move(100, 60);
    QApplication::processEvents();
    EXPECT_EQ(p->x(), 100 + NoteArbeit::DesignWidth + 4);
    EXPECT_EQ(p->y(), 60 + 35);
}

TEST_F(ArbeitTest, RegisteredWindowOpensFromTheMenuHandler)
{
    registerWindow_NoteArbeit();
    EXPECT_TRUE(WindowRegistry::has("NoteArbeit"));
    ScriptedDialogs d;
    d.message(kAsk, "Laden");
    d.openFile("");
    EXPECT_TRUE(MenuHandlers::NotenArbeit_Action());
    ASSERT_TRUE(NoteArbeit::exists());
    EXPECT_TRUE(NoteArbeit::existing()->isVisible());
    EXPECT_TRUE(WindowRegistry::isOpen("NoteArbeit"));
    // Asked again, the open window comes to the front: no second opening.
    EXPECT_TRUE(MenuHandlers::NotenArbeit_Action());
    EXPECT_EQ(d.messages().size(), 1);
    WindowRegistry::remove("NoteArbeit");
}

// The quit and the load of another list name the window by its list and what is unsaved in it,
// by field and student; "Abbrechen" keeps it as it is.
TEST_F(ArbeitTest, TheQuitAndTheLoadNameTheListAndWhatIsUnsaved)
{
    const QString f = listFile("A1-Liste.txt",
        "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n85;70;55;40;25;10;\n"
        "Adam, Eva;9;9;;;;;;;;;18;E1\nBerg, Jan;5;4;;;;;;;;;9;E4-\n");
    gm::GemerkteKlausurliste.clear();
    NoteArbeit* w = nullptr;
    {
        ScriptedDialogs d;
        d.message(kAsk, "Laden");
        d.openFile(f, "Wählen Sie eine Liste mit einer Arbeit");
        w = open();
    }
    w->ui.S[1]->setText("B2");
    w->ui.pz[0]->setText("12");
    w->ui.pz[1]->setText("8");
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Abbrechen");
        EXPECT_FALSE(App::quit());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(d.transcript.value(0),
            QString::fromUtf8("Wollen Sie das Fenster wirklich schließen? | „A1-Liste.txt“: Nicht gesicherte Daten "
                              "gehen verloren.\nNicht gesichert:\nKopf, Name der Aufgabe 2\nKopf, Punkte der "
                              "Aufgabe 1\nKopf, Punkte der Aufgabe 2"));
    }
    ScriptedDialogs d;
    d.message("Die Daten im Fenster sind nicht gesichert.", "Abbrechen");
    w->Import_Action();
    EXPECT_EQ(d.pending(), 0);
    EXPECT_TRUE(d.transcript.value(0).endsWith(
        "Nicht gesichert:\nKopf, Name der Aufgabe 2\nKopf, Punkte der Aufgabe 1\nKopf, Punkte der Aufgabe 2"))
        << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(w->ui.pz[0]->text(), "12");
}
