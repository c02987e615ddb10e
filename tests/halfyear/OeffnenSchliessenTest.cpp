// Opening the half-year window (the question, a new list from a course list), closing it with
// and without unsaved grades, and the palette beside it.
#include "HalbjahrTestEnv.h"

#include "app/App.h"
#include "app/shell/MenuHandlers.h"
#include "controls/AutoButton.h"
#include "core/CourseLoad.h"
#include "platform/WindowRegistry.h"
#include "support/GridInput.h"
#include "support/Shots.h"

#include <QTextEdit>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

TEST_F(HalbjahrTest, NewListFromACourseList)
{
    const QString course = courseFile({"Beispiel, Jana;8a", ";", "Meier, Tom;8b"});
    NotenHalbjahr* w = openNew(course);
    EXPECT_EQ(w->windowTitle(), "Noten des Halbjahres");
    // The form does not start at the top edge of the window, so its offset has to be added to the
    // design height. The width needs no such correction.
    EXPECT_EQ(w->size(), QSize(NotenHalbjahr::DesignWidth, w->form()->y() + NotenHalbjahr::DesignHeight));
    // A blank name gives no row; each row keeps the line of its student.
    EXPECT_EQ(table(w, 1), QStringList({"Beispiel, Jana", "Meier, Tom"}));
    EXPECT_EQ(w->studentRow(0), 1);
    EXPECT_EQ(w->studentRow(1), 3);
    // Grade columns take typing, while the result column is filled by the calculation and must
    // stay closed to it.
    EXPECT_EQ(w->ui.ListBox1->cellType(0, 3), Grid::TypeEditable);
    EXPECT_NE(w->ui.ListBox1->cellType(0, NotenHalbjahr::Result), Grid::TypeEditable);
    EXPECT_EQ(w->ui.stufe1->text(), "082");
    EXPECT_EQ(w->ui.schulform1->text(), "Gy");
    EXPECT_EQ(w->ui.Kursart->text(), "K");
    EXPECT_EQ(w->ui.Kursname->text(), "Mathematik 1");
    EXPECT_EQ(w->ui.lehrername->text(), "Herr Xy");
    EXPECT_FALSE(w->ui.Rectangle3->isVisible()) << "a SEK I list needs no hint";
    EXPECT_TRUE(gm::SEKI);
    EXPECT_TRUE(w->sicher()) << "a list of names only counts as saved";
    // The name of the list is the file name of the course list with "H-" in front. Later tests
    // rely on the same rule to find the saved file.
    EXPECT_EQ(w->listFile(), "H-082-K Mat 1 (Xy).txt");
    EXPECT_TRUE(Druckeinstellung::exists() && Druckeinstellung::instance()->isVisible());
}

TEST_F(HalbjahrTest, ModeAndHintFollowTheClassLevel)
{
    // Both stages lie outside SEK I, so gm::SEKI is false twice. It is gm::VoJa that separates
    // them: the preparatory year asks for grades (Noten), the upper school for points (Punkte).
    const struct {
        const char* header;
        const char* stufe1;
        bool hint;
        const char* hintText;
        bool seki, voJa;
    } cases[] = {
        {"Gy;1;Vorbereitungsjahr;K;0;Deutsch VJ;;4;;0;;;;;;;;;", "VJ1", true, "Bitte Noten eingeben.", false, true},
        {"Gy;3;Studienstufe;GK;0;Bio S3;Frau Ab;4;;0;;;;;;;;;", "S3", true, "Bitte Punkte eingeben.", false, false},
    };
    for (const auto& c : cases) {
        // The file name begins with the stage, for example "VJ1-K X 1 (Ab).txt", so here name and
        // header agree. The next test covers names that give no stage.
        const QString name = QString(c.stufe1) + "-K X 1 (Ab).txt";
        NotenHalbjahr* w = openNew(courseFile({"A, B;8a"}, name, c.header));
        EXPECT_EQ(w->ui.stufe1->text(), c.stufe1);
        EXPECT_EQ(w->ui.Rectangle3->isVisible(), c.hint) << c.stufe1;
        EXPECT_EQ(w->ui.StaticText113->text(), c.hintText) << c.stufe1;
        EXPECT_EQ(gm::SEKI, c.seki) << c.stufe1;
        EXPECT_EQ(gm::VoJa, c.voJa) << c.stufe1;
        // The window goes before the next round, so that no case starts with the stage, hint or
        // mode of the one before.
        delete w;
    }
}

// A new list names the course's stage as its other lists do: a course list whose name gives no
// stage takes the stage its header names, in the short or the long form, and the grade mode
// follows it as when the list is read back; the stage of the name goes before any other.
TEST_F(HalbjahrTest, ANewListTakesTheStageTheCourseHas)
{
    ASSERT_TRUE(QDir().mkpath(path("Halbjahr")));
    // With the half-year folder set, Sichern() knows where to write and opens no file dialog.
    gm::PfadHj = QDir::toNativeSeparators(path("Halbjahr"));
    // "Klasse 8" in half-year 1 becomes "081", while "082" is already the short form and is taken
    // as it is. "Studienstufe" with 3 gives "S3". "Mathe" names no stage, so just the half-year
    // "1" is left and the hint shows. In the last case "091" from the file name wins over "Klasse
    // 8" from the header.
    const struct {
        const char* name;
        const char* feld3;
        const char* sem;
        const char* stufe1;
        bool hint;
    } cases[] = {
        { "Mat 8b (Xy).txt", "Klasse 8", "1", "081", false },
        { "Mat 8b (Xy).txt", "082", "2", "082", false },
        { "Mat S (Xy).txt", "Studienstufe", "3", "S3", true },
        { "Mat VJ (Xy).txt", "Vorbereitungsjahr", "1", "VJ1", true },
        { "Mat 8b (Xy).txt", "Mathe", "1", "1", true },
        { "091-K Mat 1 (Xy).txt", "Klasse 8", "1", "091", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.feld3);
        // The half-year goes into the second header field and the stage text into the third, the
        // two fields from which the stage is put together.
        const QString header = QString("Gy;%1;%2;K;0;Mathematik 1;Herr Xy;4;;0;;;;;;;;;").arg(c.sem, c.feld3);
        NotenHalbjahr* w = openNew(courseFile({ "Adam, Eva;8a" }, c.name, header));
        EXPECT_EQ(w->ui.stufe1->text(), QString(c.stufe1));
        EXPECT_EQ(w->ui.Rectangle3->isVisible(), c.hint);
        {
            // No answer is scripted, because this save is expected to finish without a question.
            ScriptedDialogs d;
            ASSERT_TRUE(w->Sichern());
        }
        // The path is built while the window still exists, since listFile() is asked of it and the
        // window is deleted before the list is read back.
        const QString list = path("Halbjahr/" + w->listFile());
        const QString saved = QString::fromUtf8(readFile("Halbjahr/" + w->listFile()));
        // The first line of a saved list begins with school type and stage, so the first case
        // expects "Gy;081".
        EXPECT_EQ(saved.section('\n', 0, 0).section(';', 0, 1), QString("Gy;") + c.stufe1);
        // The list read back shows the same stage and mode.
        delete w;
        w = openList(list);
        EXPECT_EQ(w->ui.stufe1->text(), QString(c.stufe1));
        EXPECT_EQ(w->ui.Rectangle3->isVisible(), c.hint);
        delete w;
        // Several cases share a course list name. A list left behind under the name of a later one
        // would make that save ask about an existing file.
        QFile::remove(list);
    }
}

TEST_F(HalbjahrTest, TeacherWithoutANameShowsTheShortName)
{
    // The seventh header field, the teacher's name, is empty in this course list, so the window
    // has to fall back on the short name.
    gm::Lehrerkurz = "Ab";
    NotenHalbjahr* w = openNew(courseFile({"A, B;8a"}, "082-K Mat 1 (Ab).txt",
                                          "Gy;2;Klasse 8;K;0;Mathematik 1;;4;;0;;;;;;;;;"));
    EXPECT_EQ(w->ui.lehrername->text(), gm::Lehrerkurz);
    // The comparison above would also pass with two empty texts. This line makes sure that a name
    // is really shown.
    EXPECT_FALSE(gm::Lehrerkurz.isEmpty());
}

TEST_F(HalbjahrTest, OpeningWithoutAListLeavesAnEmptySavedWindow)
{
    // Both answers lead on to a file dialog, and the empty file name stands for cancelling it.
    // Either way the window must still open, with no rows.
    for (const char* answer : {"Laden", "Neue Liste"}) {
        FolderDialogs d;
        d.message(kAsk, answer);
        d.openFile("");
        NotenHalbjahr* w = open();
        if (QString(answer) == "Laden") {
            EXPECT_EQ(d.folders, QStringList({dir()})) << "no half-year folder: the program folder";
        }
        EXPECT_EQ(w->ui.ListBox1->RowCount(), 0);
        EXPECT_TRUE(w->sicher());
        EXPECT_TRUE(w->ui.Rectangle3->isVisible());
        EXPECT_EQ(w->ui.Gesamt->text(), "0");
        {
            ScriptedDialogs none;
            EXPECT_TRUE(w->close()) << "closing asks nothing";
        }
        // After close() the pointer w may no longer be valid, so the window is fetched again
        // through existing(). Deleting a null pointer does nothing.
        delete NotenHalbjahr::existing();
    }
}

// A click or an edit that leaves the text as it was changes nothing; closing asks only once a
// cell's text changed.
TEST_F(HalbjahrTest, OnlyAChangedCellMakesClosingAsk)
{
    NotenHalbjahr* w = openNew(courseFile({"A, B;8a"}));
    // A cell set from code does not count as an edit: sicher() is still expected to be true
    // further down. This gives the test a filled cell to open and leave unchanged.
    w->ui.ListBox1->setCell(0, 2, "3");
    clickCell(w, 0, 0);
    clickCell(w, 0, 1);
    key(w, Qt::Key_Return);
    EXPECT_TRUE(w->sicher()) << "a click is no edit";
    clickCell(w, 0, 2);
    // Return ends the editing of a cell that still holds "3". Old and new text are equal, so the
    // list stays saved.
    key(w, Qt::Key_Return);
    EXPECT_TRUE(w->sicher()) << "the same text again";
    {
        ScriptedDialogs none;
        EXPECT_TRUE(w->close());
    }
    delete NotenHalbjahr::existing();
    // The second half starts with a fresh window, so the typed "2" is the one change that can make
    // closing ask.
    w = openNew(courseFile({"A, B;8a"}));
    clickCell(w, 0, 1);
    typeInCell(w, "2");
    key(w, Qt::Key_Return);
    EXPECT_FALSE(w->sicher());
    ScriptedDialogs d;
    d.message(kClose, "Schließen");
    EXPECT_TRUE(w->close());
}

TEST_F(HalbjahrTest, ClosingWithUnsavedGrades)
{
    ASSERT_TRUE(QDir().mkpath(path("Halbjahr")));
    const QString target = path("Halbjahr/H-082-K Mat 1 (Xy).txt");
    const QString course = courseFile({"Adam, Eva;8a"});
    // The list of that name exists and is not the one the window loaded: the save asks first.
    const struct {
        const char* what;
        const char* answer;
        const char* replace; // the answer to "gibt es schon", nullptr: not asked
        bool failAfterBytes;
        bool closes;
        const char* message;
    } cases[] = {
        {"drop", "Schließen", nullptr, false, true, nullptr},
        {"save", "Daten sichern", "Ersetzen", false, true, nullptr},
        {"keep the other list", "Daten sichern", "Abbrechen", false, false, nullptr},
        {"write fails", "Daten sichern", "Ersetzen", true, false,
         "Die Halbjahresliste konnte nicht gesichert werden. Die bisherige Datei ist unverändert."},
    };
    for (const auto& c : cases) {
        // The file is written anew in each round because the "save" case replaces it. The text
        // "alt" then shows whether a case touched it.
        writeFile("Halbjahr/H-082-K Mat 1 (Xy).txt", "alt");
        gm::PfadHj = QDir::toNativeSeparators(path("Halbjahr"));
        NotenHalbjahr* w = openNew(course);
        // A typed column heading is enough to make the list unsaved, even with no grade entered.
        QTest::keyClicks(w->ui.S[0], "KA1");
        ASSERT_FALSE(w->sicher());
        {
            ScriptedDialogs d;
            d.message(kClose, c.answer);
            if (c.replace)
                d.message("gibt es schon, und sie ist nicht die Liste", c.replace);
            if (c.message)
                d.message(c.message);
            // The write breaks off after five bytes, when part of the list is already out. A save
            // that wrote straight into the old file would destroy "alt" and be caught below.
            if (c.failAfterBytes)
                FileIO::setFailAfterBytes(5);
            EXPECT_EQ(w->close(), c.closes) << c.what;
            // The failure setting is static and outlives this case, so it is switched off right
            // after close(), before other files are written.
            FileIO::setFailAfterBytes(-1);
            // "drop" expects one message, "save" two (the closing question and the one about
            // replacing), and "write fails" three, as the error is added. A repeated question
            // would raise the count.
            EXPECT_EQ(d.messages().size(), 1 + (c.replace ? 1 : 0) + (c.message ? 1 : 0))
                << c.what << ": asked once";
        }
        const QString written = QString::fromUtf8(readFile("Halbjahr/H-082-K Mat 1 (Xy).txt"));
        // Headings form the second line of a saved list, so the typed heading has to follow a line
        // break and end with the separator.
        if (QString(c.what) == "save")
            EXPECT_TRUE(written.contains("\nKA1;")) << written.toStdString();
        else
            EXPECT_EQ(written, "alt") << c.what << ": the old file stays";
        // A window that refused to close must also still count as unsaved, or the next attempt to
        // close would lose the heading without asking.
        if (!c.closes) {
            EXPECT_TRUE(w->isVisible()) << c.what;
            EXPECT_FALSE(w->sicher()) << c.what;
        }
        // Qt does not run deferred deletes in a plain processEvents() call, so they are sent by
        // hand. A window that stayed open is then deleted through existing(), and the next case
        // starts without one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete NotenHalbjahr::existing();
    }
}

TEST_F(HalbjahrTest, ACancelledSaveAsksAgainAndKeepsTheWindowAlsoAtQuit)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    QTest::keyClicks(w->ui.S[0], "KA1");
    {
        // No half-year folder: the save asks for a file; cancelled, the window stays.
        ScriptedDialogs d;
        d.message(kClose, "Daten sichern");
        d.saveFile("", "Sichern Sie die Datei (Dateiname= H-...)");
        // Pressing and releasing at the same point makes a click on the button, which takes the
        // same closing question as close() does.
        w->ui.Ausgang1->MouseDownAt(3, 3);
        w->ui.Ausgang1->MouseUpAt(3, 3);
        EXPECT_TRUE(w->isVisible());
    }
    {
        // A cancelled save must not mark the list as saved. The quit therefore asks the same
        // question again, and the second cancelled file dialog makes App::quit() return false.
        ScriptedDialogs d;
        d.message(kClose, "Daten sichern");
        d.saveFile("");
        EXPECT_FALSE(App::quit());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->ui.S[0]->text(), "KA1");
    }
    ScriptedDialogs d;
    d.message(kClose, "Schließen");
    EXPECT_TRUE(w->close());
}

TEST_F(HalbjahrTest, NewListOverUnsavedGradesAsksFirst)
{
    const QString course = courseFile({"Adam, Eva;8a", "Berg, Jan;8a"});
    const QString other = courseFile({"Zorn, Ina;9a"}, "092-K Mat 2 (Xy).txt",
                                     "Gy;2;Klasse 9;K;0;Mathematik 2;Herr Xy;4;;0;;;;;;;;;");
    NotenHalbjahr* w = openNew(course);
    // The heading and the percentage make the list unsaved here. The cell set from code would not
    // do so by itself.
    w->ui.S[0]->setText("KA1");
    w->ui.p[0]->setText("100");
    w->ui.ListBox1->setCell(0, 1, "2");
    ASSERT_FALSE(w->sicher());
    {
        ScriptedDialogs d;
        // No file dialog is scripted for this round: the question about unsaved grades comes
        // first, and "Abbrechen" ends the action before a course list can be chosen.
        d.message("nicht gesichert", "Abbrechen");
        QTest::mouseClick(w->ui.BevelButton1, Qt::LeftButton);
    }
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "2");
    EXPECT_FALSE(w->sicher());
    {
        ScriptedDialogs d;
        d.message("nicht gesichert", "Ersetzen");
        d.openFile(other, "Wählen Sie eine Kursliste");
        QTest::mouseClick(w->ui.BevelButton1, Qt::LeftButton);
    }
    // table() joins the columns of a row with a semicolon. The empty part after the name shows
    // that the old "2" did not pass to the new student in the same row.
    EXPECT_EQ(table(w, 2), QStringList({"Zorn, Ina;"}));
    EXPECT_EQ(w->ui.S[0]->text(), "KA1") << "headings, percentages and marks stay";
    EXPECT_EQ(w->ui.p[0]->text(), "100");
    EXPECT_EQ(w->ui.stufe1->text(), "092");
    // The new list starts out as saved, with the heading and percentage it took over.
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(w->listFile(), "H-092-K Mat 2 (Xy).txt");
}

// "Neue Liste" opens its course-list dialog in the folder of the lists of the kind the window
// shows (SEK I here), also after another window read an upper-school list.
TEST_F(HalbjahrTest, TheNewListDialogStartsInTheFolderOfTheShownListsKind)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    const QString upper = writeCourseList("Oberstufe/S1-GK Bio 2 (X).txt",
        "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH", {"Kahn, Tom;S1"});
    ASSERT_TRUE(anotherWindowReads(upper));
    // Reading the upper-school list has switched the global mode. Without this precondition the
    // test could not tell whether the dialog goes by the window's own list or by gm::SEKI.
    ASSERT_FALSE(gm::SEKI);
    FolderDialogs d;
    d.openFile("", "Wählen Sie eine Kursliste");
    // The list holds names only and counts as saved, so the action goes straight to the file
    // dialog with no question before it.
    w->BevelButton1_Action();
    EXPECT_EQ(d.folders, QStringList{QDir::toNativeSeparators(path("Kurse"))});
    EXPECT_EQ(table(w, 1), QStringList({"Adam, Eva"}));
}

TEST_F(HalbjahrTest, ACourseListWithoutStudentsLeavesTheWindowAsItWas)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    w->ui.ListBox1->setCell(0, 1, "2");
    // The value set from code leaves the list saved, so a second grade is typed to bring up the
    // question about unsaved data.
    clickCell(w, 0, 2);
    typeInCell(w, "3");
    key(w, Qt::Key_Return);
    ASSERT_FALSE(w->sicher());
    // The empty course list belongs to another stage, so stage, hint and list name would each
    // change if any of its header were taken over.
    const QString empty = courseFile({}, "S3-GK Bio 1 (Ab).txt", "Gy;3;Studienstufe;GK;0;Bio;Ab;4;;0;;;;;;;;;");
    {
        ScriptedDialogs d;
        d.message("nicht gesichert", "Ersetzen");
        d.openFile(empty);
        // The wording of a message about the empty course list is left open. What counts is the
        // state of the window afterwards.
        d.allowAnyMessage();
        w->BevelButton1_Action();
    }
    EXPECT_EQ(table(w, 2), QStringList({"Adam, Eva;2"}));
    EXPECT_EQ(w->ui.stufe1->text(), "082");
    EXPECT_FALSE(w->ui.Rectangle3->isVisible());
    // "Ersetzen" was answered, but nothing was replaced, so the typed grade is still unsaved.
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(w->listFile(), "H-082-K Mat 1 (Xy).txt");
}

TEST_F(HalbjahrTest, ACourseLoadedElsewhereDoesNotMoveTheSave)
{
    ASSERT_TRUE(QDir().mkpath(path("Halbjahr")));
    gm::PfadHj = QDir::toNativeSeparators(path("Halbjahr"));
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    w->ui.ListBox1->setCell(0, 1, "2");
    w->ui.ListBox1->setCell(0, 2, "3-");
    w->ui.p[0]->setText("50");
    w->ui.p[1]->setText("50");
    // The window keeps its own copy of the course data, and istAktuell() tells whether that copy
    // still matches the global data. It has to be true here for the change below to mean anything.
    EXPECT_TRUE(w->shown().istAktuell());
    // Another window loads an upper-school course meanwhile.
    ASSERT_TRUE(gm::LeseDaten("UTF-8", courseFile({"Zorn, Ina;9a"}, "S3-GK Mat 2 (Xy).txt",
                                                  "Gy;3;Studienstufe;GK;0;Mathematik 2;Herr Xy;4;;0;;;;;;;;;")));
    // The window notices and keeps its own course.
    EXPECT_FALSE(w->shown().istAktuell());
    EXPECT_EQ(w->shown().kurs.KursNam, "Mathematik 1");
    EXPECT_EQ(w->shown().kurs.StufeKurz, "08");
    // These two checks prove that the global data now point to the other course. A calculation or
    // save that used them would give a wrong grade or the wrong file.
    ASSERT_EQ(gm::HjDateiname, "H-S3-GK Mat 2 (Xy).txt");
    ASSERT_FALSE(gm::SEKI);
    ScriptedDialogs d;
    // The proposal still counts the list's SEK I grades: 2 (11) and 3- (7) give 9, "3+".
    QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "3+");
    QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
    EXPECT_TRUE(w->sicher());
    EXPECT_FALSE(QFileInfo::exists(path("Halbjahr/H-S3-GK Mat 2 (Xy).txt")));
    const QString saved = QString::fromUtf8(readFile("Halbjahr/H-082-K Mat 1 (Xy).txt"));
    // The header line must come from the window's own course: stage "082" and "Mathematik 1", not
    // the "S3" and "Mathematik 2" now held globally.
    EXPECT_TRUE(saved.startsWith("Gy;082;K;Mathematik 1;Herr Xy;N\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("\nAdam, Eva;2;3-;")) << saved.toStdString();
}

TEST_F(HalbjahrTest, CentredWithThePaletteDockedBeside)
{
    ScriptedDialogs d;
    d.message(kAsk, "Laden");
    d.openFile("");
    NotenHalbjahr* w = open();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // The 130 pixels are kept free beside the window, which puts it 65 pixels left of the true
    // centre. With 1920 available and a window 800 wide, x is (1920 - 800 - 130) / 2 = 495. An odd
    // remainder loses its half pixel in the cast to int.
    EXPECT_EQ(w->x(), int((avail.width() - w->width() - 130) / 2.0));
    EXPECT_EQ(w->y(), int((avail.height() - w->height()) / 2.0));
    Druckeinstellung* p = Druckeinstellung::instance();
    w->move(100, 50);
    // The palette follows when the move event is handled, so pending events run before its
    // position is read. It is then expected 4 pixels right of the window and 35 below its top, at
    // y = 85.
    QApplication::processEvents();
    EXPECT_EQ(p->x(), 100 + NotenHalbjahr::DesignWidth + 4);
    EXPECT_EQ(p->y(), 50 + 35);
    // The palette button shows the palette again, and with it shown focuses its text.
    p->hide();
    w->ui.AutoButton4->MouseDownAt(3, 3);
    w->ui.AutoButton4->MouseUpAt(3, 3);
    EXPECT_TRUE(p->isVisible());
    // focusWidget() names the child that would get the focus once its window is active, so the
    // check also works when the palette is not the active window. The first click just shows the
    // palette, the second one moves the focus.
    EXPECT_NE(p->focusWidget(), static_cast<QWidget*>(p->ui.Zusatztext1));
    w->ui.AutoButton4->MouseDownAt(3, 3);
    w->ui.AutoButton4->MouseUpAt(3, 3);
    EXPECT_TRUE(p->isVisible()) << "the button never hides the palette";
    EXPECT_EQ(p->focusWidget(), static_cast<QWidget*>(p->ui.Zusatztext1));
}

TEST_F(HalbjahrTest, RegisteredWindowOpensFromTheMenuAfterTheFolderCheck)
{
    registerWindow_NotenHalbjahr();
    EXPECT_TRUE(WindowRegistry::has("NotenHalbjahr"));
    // The folder exists, so the check made by the menu action passes and the window opens.
    gm::PfadHj = QDir::toNativeSeparators(dir());
    ScriptedDialogs d;
    d.message(kAsk, "Laden");
    d.openFile("");
    MenuHandlers::Noten_2_Action();
    ASSERT_TRUE(NotenHalbjahr::exists());
    EXPECT_TRUE(NotenHalbjahr::existing()->isVisible());
    // One question and one file dialog are scripted, and the first call used them. A second window
    // would ask again and raise the message count to 2.
    MenuHandlers::Noten_2_Action();
    EXPECT_EQ(d.messages().size(), 1) << "the open window comes to the front";
    // The registry is shared by the whole program, so the entry is taken out again for the tests
    // that follow.
    WindowRegistry::remove("NotenHalbjahr");
}

TEST_F(HalbjahrTest, ShotWithTwentyFiveStudents)
{
    NotenHalbjahr* w = openNew(courseFile(students(25)));
    const QStringList heads = {"KA 1", "KA 2", "mdl.", "HA", "Test"};
    // The weights add up to 100: 25 + 25 + 30 + 10 + 10.
    const QStringList weights = {"25", "25", "30", "10", "10"};
    for (int i = 0; i < heads.size(); ++i)
        w->ui.S[i]->setText(heads[i]);
    setWeights(w, weights);
    w->ui.ImEx[0]->setChecked(true);
    w->ui.ImEx[1]->setChecked(true);
    const QStringList grades = {"2", "3-", "1-", "2+", "4", "E3", "3"};
    // The grades repeat every seven rows, shifted by two in the second column, and "E3" is swapped
    // for a plain grade in both. Every fifth row, beginning with row 0, has no third grade. Row 0
    // gets "2", "1-", blank, "1", "3+" and is incomplete, while row 1 gets "3-", "2+", "2", "1",
    // "3+" and is complete.
    for (int r = 0; r < 25; ++r)
        setRow(w, r, {grades[r % 7].startsWith('E') ? "2" : grades[r % 7], grades[(r + 2) % 7] == "E3" ? "3" : grades[(r + 2) % 7],
                      r % 5 == 0 ? QString() : QString("2"), "1", "3+"});
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w->Prozent_Action();
        w->Berechne_Action();
    }
    // Row 0 lacks the grade of a column weighted with 30, so its result is marked as incomplete.
    // Row 1 has all five grades.
    EXPECT_TRUE(w->resultMarked(0));
    EXPECT_FALSE(w->resultMarked(1));
    QApplication::processEvents();
    const QPixmap shot = w->grab();
    saveShot(shot, "halfyear/NotenHalbjahr-25.png");
    // The grab shows the incomplete result of row 1 in blue, the complete one of row 2 not.
    const QImage img = shot.toImage();
    Grid* g = w->ui.ListBox1;
    auto bluePixels = [&](int row) {
        // visualRect() counts from the viewport of the grid, but the picture covers the whole
        // window, so the corner is mapped to the window first. Using the result as image pixels
        // relies on a device pixel ratio of 1.
        const QRect cell = g->visualRect(g->model()->index(row, NotenHalbjahr::Result));
        const QRect r(g->viewport()->mapTo(w, cell.topLeft()), cell.size());
        int n = 0;
        // bottom() and right() of a QRect still belong to the rectangle, hence the <= in both
        // loops.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // The comparison adds 1 for a clearly blue pixel. White and grey fail on their
                // high red and green, black text on its low blue.
                n += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        return n;
    };
    // Both results must have text. An empty cell in row 1 would have no blue pixels either, and
    // the last check would prove nothing.
    ASSERT_FALSE(g->Cell(0, NotenHalbjahr::Result).isEmpty());
    ASSERT_FALSE(g->Cell(1, NotenHalbjahr::Result).isEmpty());
    EXPECT_GT(bluePixels(0), 0);
    EXPECT_EQ(bluePixels(1), 0);
}

// The quit and the load of another list name the window by its list and what is unsaved in it,
// by column and student; "Abbrechen" keeps it as it is.
TEST_F(HalbjahrTest, TheQuitAndTheLoadNameTheListAndWhatIsUnsaved)
{
    // The list has a header line, the headings, the percentages and then four students. The first
    // heading is stored as "KA 1(s)", but the messages below are expected to show it as "KA 1".
    NotenHalbjahr* w = openList(listFile("H-Liste.txt",
        "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
        "Adam, Eva;2;3;;;;;;;;;;;;\nBerg, Jan;1;2;;;;;;;;;;;;\nCem, Ali;4;4;;;;;;;;;;;;\n"
        "Dorn, Ida;3;3;;;;;;;;;;;;\n"));
    const auto typed = [w](int r, int c, const QString& v) {
        typeInto(w->ui.ListBox1, r, c, v);
        keyIntoGrid(w->ui.ListBox1, Qt::Key_Return);
        QApplication::processEvents();
    };
    // None of the four students has a "1" in the second column of the file, so each of these
    // entries is a real change.
    for (int r = 0; r < 4; ++r)
        typed(r, 2, "1");
    // One changed cell in the first column gives a single student, whom the message names. The
    // four in the second column are counted instead.
    typed(1, 1, "5");
    ASSERT_FALSE(w->sicher()) << table(w, 3).join(" / ").toStdString();
    {
        ScriptedDialogs d;
        d.message(kClose, "Abbrechen");
        EXPECT_FALSE(App::quit());
        EXPECT_TRUE(w->isVisible());
        // value(0) gives an empty text if no message came up, so the check fails instead of
        // reading past the end of the list.
        EXPECT_EQ(d.transcript.value(0),
            QString::fromUtf8("Wollen Sie das Fenster wirklich schließen? | „H-Liste.txt“: Nicht gesicherte Daten "
                              "gehen verloren.\nNicht gesichert:\nSpalte 2 \"mdl\": 4 Schüler\nSpalte 1 \"KA 1\": "
                              "Berg, Jan"));
    }
    ScriptedDialogs d;
    d.openFile(path("Halbjahr/H-Liste.txt"), "Wählen Sie eine Datei");
    d.message("Die Noten im Fenster sind nicht gesichert.", "Abbrechen");
    w->Import_Action();
    // Nothing left pending means that both the file dialog and the question were reached, so the
    // import was stopped by the answer and not earlier.
    EXPECT_EQ(d.pending(), 0);
    EXPECT_TRUE(d.transcript.join('\n').contains("Nicht gesichert:\nSpalte 2 \"mdl\": 4 Schüler\nSpalte 1 \"KA 1\": Berg, Jan"))
        << d.transcript.join(" / ").toStdString();
    // The file holds "1" for Berg, Jan in this column. The "5" shows that the list was not read
    // again after "Abbrechen".
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 1), "5");
}
