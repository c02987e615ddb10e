// A new test list from a course list, typed with the keyboard, saved, closed and opened again;
// refused files; a list of a full student table.
#include "ArbeitTestEnv.h"

#include "controls/AutoButton.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "support/WriteFaults.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace
{

// The list name expected for test 1 of the course file these tests use by default: the test's
// number in front, then the course. It is compared with the remembered list and with the names the
// save dialogs propose.
const char* kList = "A1-081-K Mat 1 (Xy).txt";

} // namespace

TEST_F(ArbeitTest, NewListTypedSavedAndOpenedAgain)
{
    // The second entry has a blank name but still takes number 2. The table therefore gets three
    // rows, whose tags 1, 3 and 4 point back to the places in the course list.
    const QString course = courseFile({ "Adam, Eva;8a", " ;8b", "Berg, Jan;8a", "Celik, Ece;8b" });
    NoteArbeit* w = openNew(course);
    EXPECT_EQ(table(w),
        QStringList(
            { "Adam, Eva;;;;;;;;;;;;", "Berg, Jan;;;;;;;;;;;;", "Celik, Ece;;;;;;;;;;;;" }));
    EXPECT_EQ(tags(w), QList<int>({ 1, 3, 4 })) << "the blank student is skipped, not shifted";
    EXPECT_EQ(NoteArbeit::gemerkt().liste, kList);
    EXPECT_EQ(w->ui.Kursname->text(), "Mathematik 1");
    EXPECT_EQ(w->ui.lehrername->text(), "Herr Xy");
    EXPECT_TRUE(w->ui.CheckBox2->isChecked()) << "a G course";
    EXPECT_FALSE(w->ui.CheckBox1->isChecked());
    EXPECT_TRUE(w->sicher());

    // Maxima go into tasks 1, 2 and 4 only. The gap at task 3 is what the Tab steps below have to
    // jump over, and 10 + 5 + 8 gives the 23 checked after reopening.
    QTest::keyClicks(w->ui.S[0], "Algebra");
    QTest::keyClicks(w->ui.pz[0], "10");
    QTest::keyClicks(w->ui.pz[1], "5");
    QTest::keyClicks(w->ui.pz[3], "8"); // task 3 not in use
    EXPECT_FALSE(w->sicher());

    clickCell(w, 0, 1);
    typeInCell(w, "7");
    key(w, Qt::Key_Tab);
    // editCell gives the column as x and the row as y, whereas clickCell takes the row first: (2,
    // 0) is task 2 of the first pupil.
    EXPECT_EQ(editCell(w), QPoint(2, 0));
    typeInCell(w, "4");
    key(w, Qt::Key_Tab);
    EXPECT_EQ(editCell(w), QPoint(4, 0)) << "Tab skips the task without a maximum";
    typeInCell(w, "6");
    key(w, Qt::Key_Tab);
    EXPECT_EQ(editCell(w), QPoint(1, 1)) << "past the last task to task 1 of the next row";
    typeInCell(w, "9");
    key(w, Qt::Key_Right);
    typeInCell(w, "5");
    // From task 2 of the second row a step backwards would reach task 1. The step goes forward
    // instead, over the unused task 3 to task 4.
    key(w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editCell(w), QPoint(4, 1)) << "Shift+Tab counts as Tab";
    typeInCell(w, "8");
    key(w, Qt::Key_Down);
    EXPECT_EQ(editCell(w), QPoint(4, 2));
    typeInCell(w, "1");
    key(w, Qt::Key_Tab);
    EXPECT_EQ(editCell(w), QPoint(1, 2)) << "in the last row Tab stays in that row";
    typeInCell(w, "3");
    key(w, Qt::Key_Down);
    EXPECT_EQ(editCell(w), QPoint(1, 0)) << "Down in the last row goes to the top";
    key(w, Qt::Key_Up);
    EXPECT_EQ(editCell(w), QPoint(1, 2)) << "Up in the top row goes to the bottom";
    // Return ends the entry, so the last value typed, Celik's 3, is in the table before it is
    // compared.
    key(w, Qt::Key_Return);
    EXPECT_EQ(table(w),
        QStringList({ "Adam, Eva;7;4;;6;;;;;;;;", "Berg, Jan;9;5;;8;;;;;;;;",
            "Celik, Ece;3;;;1;;;;;;;;" }));

    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    // The target lies in another folder than the course list. The dialog must start in "Kurse",
    // and the test folder must then follow the file to "Arbeiten".
    const QString target = path(QString("Arbeiten/") + kList);
    {
        FolderDialogs d;
        d.saveFile(target, "Sichern Sie die Datei. (Dateiname= A..-...)");
        QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
        EXPECT_TRUE(d.transcript.join('|').contains(QString("[") + kList + "]"))
            << d.transcript.join('|').toStdString();
        EXPECT_EQ(d.folders, QStringList({ path("Kurse") })) << "beside the course list";
    }
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(gm::PfadKlausur, QDir::toNativeSeparators(path("Arbeiten")));
    EXPECT_EQ(gm::KursNiveau, 2);
    EXPECT_EQ(QString::fromUtf8(readFile(QString("Arbeiten/") + kList)),
        "StS;081;K;Mathematik 1;Herr Xy;2;P\n"
        "Algebra;;;;;;;;;\n"
        "10;5;;8;;;;;;\n"
        "81.3;62.5;43.8;25;6.3;0;\n" // completed for the G scale of a G course
        "Adam, Eva;7;4;;6;;;;;;;;\n" // the rows one after another
        "Berg, Jan;9;5;;8;;;;;;;;\n"
        "Celik, Ece;3;;;1;;;;;;;;\n");
    EXPECT_EQ(gm::pfad, course) << "a test list is no course list: the course's file stays";
    {
        FolderDialogs d; // the corner-value save proposes a name after the saved list
        // An empty name stands for a cancelled dialog: only the proposed name and the starting
        // folder matter here, and no corner-value file is wanted.
        d.saveFile("");
        w->BewSpeichern_Action();
        EXPECT_TRUE(d.transcript.join('|').contains(QString("[Bew-") + kList + "]"))
            << d.transcript.join('|').toStdString();
        EXPECT_EQ(d.folders, QStringList({ path("Arbeiten") }));
    }

    {
        ScriptedDialogs d; // saved: closing asks nothing
        EXPECT_TRUE(w->close());
    }
    // The closed window is deleted through a deferred delete event. No event loop runs in the
    // test, so the event is delivered by hand; otherwise the old window would still exist and
    // open() would not start afresh.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(NoteArbeit::exists());

    // Opened again: the remembered list of the course comes back without a question.
    gm::LehrerNam = "someone else"; // another window's course
    w = open();
    EXPECT_EQ(table(w),
        QStringList({ "Adam, Eva;7;4;;6;;;;;;;;", "Berg, Jan;9;5;;8;;;;;;;;",
            "Celik, Ece;3;;;1;;;;;;;;" }));
    // The blank student was never written to the list, so the numbers now run without a gap: Berg,
    // tagged 3 before the save, is number 2.
    EXPECT_EQ(tags(w), QList<int>({ 1, 2, 3 }));
    EXPECT_EQ(gm::KGroesse, 3);
    EXPECT_EQ(gm::SchDat[2][1], "Berg, Jan");
    EXPECT_EQ(w->ui.S[0]->text(), "Algebra");
    EXPECT_EQ(w->ui.pz[3]->text(), "8");
    // The total is worked out again from the maxima read, 10 + 5 + 8; the file holds no total of
    // them.
    EXPECT_EQ(w->ui.Gesamt->text(), "23");
    // The number of the test is not in the file's text but comes from its name, A1.
    EXPECT_EQ(w->ui.ArbeitNr->text(), "1");
    EXPECT_TRUE(w->ui.RadioPunkte->isChecked());
    EXPECT_TRUE(w->ui.CheckBox2->isChecked());
    EXPECT_EQ(w->ui.lehrername->text(), "Herr Xy");
    EXPECT_TRUE(w->sicher());
    // The list names no course list file any more.
    EXPECT_TRUE(CurrentCourse::datei().isEmpty());
    EXPECT_TRUE(gm::HjDateiname.isEmpty());
    EXPECT_TRUE(gm::KlausurDateiname.value(1).isEmpty());
    EXPECT_EQ(gm::pfad, course) << "loading leaves the course's file as it was";
}

TEST_F(ArbeitTest, FullStudentTableIsWrittenAndReadBack)
{
    // The largest table allowed. RefusedListChangesNothing has the counterpart with one student
    // more, which the reader must turn down.
    NoteArbeit* w = openNew(courseFile(students(gm::MaxStudents)));
    ASSERT_EQ(w->ui.ListBox1->RowCount(), gm::MaxStudents);
    // Rows count from 0 and students from 1, so row 70 is student 71. A value this far down shows
    // that lines near the end are neither lost nor shifted.
    w->ui.ListBox1->setCell(70, 1, "5");
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    {
        ScriptedDialogs d;
        d.saveFile(path("Arbeiten/A2-voll.txt"));
        ASSERT_TRUE(w->Sichern());
    }
    const QStringList lines = QString::fromUtf8(readFile("Arbeiten/A2-voll.txt")).split('\n');
    // Four head lines come before the students, and split() returns one more, empty piece after
    // the final line end.
    EXPECT_EQ(lines.size(), gm::MaxStudents + 4 + 1); // the last line end starts no line
    CurrentCourse::leeren();
    ASSERT_TRUE(w->Datenlesen(path("Arbeiten/A2-voll.txt")));
    EXPECT_EQ(w->ui.ListBox1->RowCount(), gm::MaxStudents);
    EXPECT_EQ(gm::KGroesse, gm::MaxStudents);
    EXPECT_EQ(w->studentRow(70), 71);
    EXPECT_EQ(w->ui.ListBox1->Cell(70, 1), "5");
    EXPECT_EQ(gm::SchDat[71][1], "Schüler71, Vorname71");
    EXPECT_EQ(w->ui.ArbeitNr->text(), "2");
}

TEST_F(ArbeitTest, RefusedListChangesNothing)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" }));
    QTest::keyClicks(w->ui.S[1], "Geometrie");
    // The window holds test 3 and the files refused below are named A4, so a number taken over
    // from a refused file would show.
    w->ui.ArbeitNr->setText("3");
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    {
        ScriptedDialogs d;
        d.saveFile(path("Arbeiten/A3-gut.txt"));
        // Saving first gives a window with nothing unsaved and A3-gut.txt as the remembered list,
        // the state each refusal has to leave as it is.
        ASSERT_TRUE(w->Sichern());
    }
    // A copy of the table and of the program-wide course values. They are compared after each
    // case, so a reader that fills some of them before it refuses is caught.
    const QStringList before = table(w);
    const QString kursNam = gm::KursNam, datei = CurrentCourse::datei(), pfad = gm::pfad;
    const int k = gm::KGroesse;

    QString many = "Gy;S3;P1;Bio;X;1;P\n;\n;\n;\n";
    // One student line more than gm::MaxStudents after four valid head lines, so that the length
    // alone is the reason for refusing.
    for (int i = 0; i < gm::MaxStudents + 1; ++i)
        many += QString("N%1, V;1;;;;;;;;;;;\n").arg(i);
    const struct {
        const char* name;
        QString text;
        const char* message;
    } cases[] = {
        { "A4-kurz.txt", "Gy;S3;P1;Bio;X;1;P\n;\n;\n",
            "Die Liste ist keine für Arbeiten/Klausuren." },
        { "A4-lang.txt", many, "Die Liste ist keine für Arbeiten/Klausuren." },
        { "A4-ohneKopf.txt", "  \nA;B\n1;2\n;;\nN, V;1\n",
            "Liste kann nicht gelesen werden. Falsches Format." },
        // a course list: a save would write points into its student lines
        { "A4-Kursliste.txt",
            "Gy;1;Klasse 8;K;1;Mathematik 1;Herr Xyz;4;Mo 1/2;;;;;;;;;;\nAdam, Eva;8a;2\n"
            "Berg, Ben;8a;3\nCem, Ali;8b;;\nDahl, Ida;8b;1\n",
            "Die Liste ist keine für Arbeiten/Klausuren." },
        { "A4-Pruefung.txt",
            "Gy;10;Krs;Mathematik 2;Herr Yilmaz;Pr;MSAGy\nEbert, Emil;;;;;;3;;2\n"
            "Fuchs, Fee;;;E2;;;E1;;1-\nGans, Gil;;;;;;2\nHahn, Hal;;;;;;4\n",
            "Die Liste ist keine für Arbeiten/Klausuren." },
        // a half-year list: its first student would be the corner line, its grades task points
        { "A4-Halbjahr.txt",
            "Gy;082;K;Mathematik 8a;Herr Xy;N\nKA 1(s);KA 2;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
            "Beispiel, Jana;2;3-;;;;;;;;;;;;;\nMeier, Tom;4;2;;;;;;;;;;;;;\n",
            "Die Liste ist keine für Arbeiten/Klausuren." },
        { "A4-leer.txt", "", "Die Liste ist keine für Arbeiten/Klausuren." },
    };
    for (const auto& c : cases) {
        const QString file = listFile(c.name, c.text);
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie die Datei mit der Arbeit");
        d.message(c.message);
        // The refusal must be the single message: a second one would be counted by the next line
        // even if its text matched.
        w->Import_Action();
        EXPECT_EQ(d.messages().size(), 1) << c.name;
        EXPECT_EQ(table(w), before) << c.name;
        EXPECT_EQ(w->ui.S[1]->text(), "Geometrie") << c.name;
        EXPECT_EQ(w->ui.ArbeitNr->text(), "3") << c.name;
        EXPECT_EQ(gm::KursNam, kursNam) << c.name;
        EXPECT_EQ(CurrentCourse::datei(), datei) << c.name;
        EXPECT_EQ(gm::pfad, pfad) << c.name;
        EXPECT_EQ(gm::KGroesse, k) << c.name;
        EXPECT_TRUE(w->sicher()) << c.name;
        // The refused file must be untouched too, since it may be another kind of list that the
        // teacher still needs.
        EXPECT_EQ(QString::fromUtf8(readFile("Arbeiten/" + QString(c.name))), c.text) << c.name;
        // a refused list is not remembered: a later save proposes the list read last
        EXPECT_EQ(NoteArbeit::gemerkt().liste, "A3-gut.txt") << c.name;
    }

    // A document is not read at all.
    const QString rtf = listFile("A1-Liste.rtf.txt", "Gy;S3;P1;Bio;X;1;P\n;\n;\n;\nN, V;1\n");
    // The text of this file has a head line and a student like a readable list. It is the ".rtf"
    // within the name, in spite of the ending .txt, that gets it refused.
    ScriptedDialogs d;
    d.openFile(rtf);
    d.message("Falsches Format. Es muss eine reine Textdatei sein.");
    w->Import_Action();
    EXPECT_EQ(table(w), before);
    EXPECT_EQ(NoteArbeit::gemerkt().liste, "A3-gut.txt");
}

TEST_F(ArbeitTest, LoadedListSetsTheCourse)
{
    // Each stage is followed by what the globals must hold after loading. The last character gives
    // the semester where it is a digit from 1 on: "S4" gives 4 and "vj2" gives 2, while "110" and
    // "VSx" fall back to 1 and leave the half-year at 0.
    const struct {
        const char* stage;
        const char* stufeKurz;
        const char* stufe;
        bool seki, voJa;
        int sem, hj;
    } cases[] = {
        { "071", "07", "Klasse 7", true, false, 1, 1 },
        { "S4", "S", "Studienstufe", false, false, 4, 2 },
        { "vj2", "vj", "Vorbereitungsjahr", false, true, 2, 2 },
        { "110", "11", "", false, false, 1, 0 },
        { "VSx", "VS", "Vorstufe", false, false, 1, 0 },
    };
    NoteArbeit* w = nullptr;
    {
        // Choosing to load and then cancelling the file dialog leaves an open window without a
        // list, so nothing shown later comes from a course list.
        ScriptedDialogs d;
        d.message(kAsk, "Laden");
        d.openFile("");
        w = open();
    }
    for (const auto& c : cases) {
        // The same file is written anew for each stage, which replaces both %1 marks: "S4" gives
        // the head "StS;S4;P2;Kurs S4;…".
        const QString file = listFile("A3-x.txt",
            QString("StS;%1;P2;Kurs %1;Frau Y;2;p\n"
                    "T1;T2\n2.5;2.5;1\n30;;10;;;;\n"
                    "Adam, Eva;1;2;;;;;;;;;3;2+\n\n"
                    "Berg, Jan;0\n")
                .arg(c.stage));
        // Reset each time, or a half-year left by the case before could pass for one set by this
        // load.
        gm::Hj = 0;
        ASSERT_TRUE(w->Datenlesen(file)) << c.stage;
        EXPECT_EQ(gm::StufeKurz, c.stufeKurz) << c.stage;
        EXPECT_EQ(gm::stufe, c.stufe) << c.stage;
        EXPECT_EQ(gm::SEKI, c.seki) << c.stage;
        EXPECT_EQ(gm::VoJa, c.voJa) << c.stage;
        EXPECT_EQ(gm::sem, c.sem) << c.stage;
        EXPECT_EQ(gm::Hj, c.hj) << c.stage;
        EXPECT_EQ(w->ui.stufe1->text(), c.stufe) << c.stage;
    }
    EXPECT_EQ(gm::Schulform, "StS");
    EXPECT_EQ(gm::KuA, "P2");
    EXPECT_EQ(gm::KursNam, "Kurs VSx");
    EXPECT_EQ(gm::LehrerNam, "Frau Y");
    EXPECT_EQ(gm::KursNiveau, 2);
    EXPECT_EQ(gm::KGroesse, 3) << "lines less four, the empty line counted";
    // The empty line keeps its number although it gets no row. Berg is student 3 but stands in the
    // table's second row, hence the tags 1 and 3.
    EXPECT_EQ(gm::SchDat[3][1], "Berg, Jan");
    EXPECT_TRUE(w->ui.RadioPunkte->isChecked()) << "a lower-case p is points mode";
    // With the maxima 2.5, 2.5 and 1 the running total goes 2, then 4.5 cut to 4, then 5. A plain
    // sum would be 6.
    EXPECT_EQ(w->ui.Gesamt->text(), "5") << "each addition is cut to a whole number";
    EXPECT_EQ(w->ui.E[0]->text(), "30");
    EXPECT_EQ(w->ui.E[2]->text(), "10");
    EXPECT_EQ(w->ui.st[0]->text(), "P.");
    EXPECT_EQ(w->ui.ArbeitNr->text(), "3");
    EXPECT_EQ(table(w), QStringList({ "Adam, Eva;1;2;;;;;;;;;3;2+", "Berg, Jan;0;;;;;;;;;;;" }));
    EXPECT_EQ(tags(w), QList<int>({ 1, 3 }));
    EXPECT_EQ(w->ui.ListBox1->cellType(1, 12), Grid::TypeEditable) << "a loaded grade is editable";

    // Two maxima: the corner values are not read; a mode other than P is grade mode.
    const QString two = listFile("AB-zwei.txt", "Gy;S3;P1;Bio;X;1;%\nT1\n4;4\n55;;;;;;\nN, V;1\n");
    // This list is read into the same window, so what it does not supply stays from the one
    // before: the corner value 30 rather than its own 55, and test number 3.
    ASSERT_TRUE(w->Datenlesen(two));
    EXPECT_EQ(w->ui.E[0]->text(), "30");
    EXPECT_TRUE(w->ui.RadioProzent->isChecked());
    EXPECT_EQ(w->ui.st[0]->text(), "%");
    EXPECT_EQ(w->ui.ArbeitNr->text(), "3") << "no digit after the A";
    EXPECT_FALSE(w->ui.CheckBox1->isVisible()) << "no level at a Gymnasium";
}

TEST_F(ArbeitTest, NewCourseListWithoutStudentsChangesNothing)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    QTest::keyClicks(w->ui.S[0], "T1");
    const QString empty = courseFile({}, "091-K Deu 2 (Xy).txt");
    ScriptedDialogs d;
    // The question about unsaved results comes before the file dialog. Agreeing to replace them
    // must still cost nothing when the list chosen turns out to have no students.
    d.message("nicht gesichert", "Ersetzen");
    d.openFile(empty, "Wählen Sie eine Kursliste");
    w->Import1_Action();
    EXPECT_EQ(w->ui.S[0]->text(), "T1");
    EXPECT_EQ(table(w), QStringList({ "Adam, Eva;;;;;;;;;;;;" }));
}

// "Neue Liste" opens its course-list dialog in the folder of the lists of the window's course
// (SEK I here), also after another window read an upper-school list.
TEST_F(ArbeitTest, TheNewListDialogStartsInTheFolderOfTheWindowsCourseKind)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    const QString upper = writeCourseList("Oberstufe/S1-GK Bio 2 (X).txt",
        "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH", { "Kahn, Tom;S1" });
    // Reading the upper-school list switches the program-wide gm::SEKI to false. Were the dialog's
    // folder taken from that flag, it would open for the wrong kind of course.
    ASSERT_TRUE(anotherWindowReads(upper));
    ASSERT_FALSE(gm::SEKI);
    FolderDialogs d;
    d.openFile("", "Wählen Sie eine Kursliste");
    w->Import1_Action();
    EXPECT_EQ(d.folders, QStringList { QDir::toNativeSeparators(path("Kurse")) });
    EXPECT_EQ(table(w), QStringList({ "Adam, Eva;;;;;;;;;;;;" }));
}

TEST_F(ArbeitTest, NewListOverUnsavedResultsAsksFirst)
{
    // One window goes through all three blocks. The first two have to leave its results unsaved,
    // or the question the next block expects would not come.
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    QTest::keyClicks(w->ui.S[0], "T1");
    const QString other = courseFile({ "Berg, Jan;9a" }, "091-K Deu 2 (Xy).txt");
    {
        ScriptedDialogs d;
        // No file dialog is scripted here, because "Abbrechen" ends the action before a course
        // list is chosen.
        d.message("nicht gesichert", "Abbrechen");
        w->Import1_Action();
        EXPECT_EQ(table(w), QStringList({ "Adam, Eva;;;;;;;;;;;;" }));
    }
    {
        // "Daten sichern" with a cancelled save keeps the results.
        ScriptedDialogs d;
        d.message("nicht gesichert", "Daten sichern");
        d.saveFile("");
        w->Import1_Action();
        EXPECT_EQ(table(w), QStringList({ "Adam, Eva;;;;;;;;;;;;" }));
        EXPECT_FALSE(w->sicher());
    }
    {
        ScriptedDialogs d;
        d.message("nicht gesichert", "Daten sichern");
        // A save that succeeds lets the action go on to the choice of the new list. The heading is
        // then cleared with the old table, and the results remain in the saved file.
        d.saveFile(path("A1-erst.txt"));
        d.openFile(other);
        w->Import1_Action();
        EXPECT_EQ(table(w), QStringList({ "Berg, Jan;;;;;;;;;;;;" }));
        EXPECT_TRUE(w->ui.S[0]->text().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(path("A1-erst.txt")));
    }
}

TEST_F(ArbeitTest, SavingKeepsTheWindowsOwnCourseAndTheCourseLevel)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    // CheckBox2 is already set for a G course. With both set the list is written with level 1,
    // while gm::KursNiveau has to stay 2.
    w->ui.CheckBox1->setChecked(true); // both boxes: level 1
    // Another window loads another course meanwhile.
    gm::Schulform = "Gy";
    gm::StufeKurz = "S";
    gm::sem = 3;
    gm::KuA = "P1";
    ScriptedDialogs d;
    d.saveFile(path("A1-x.txt"));
    ASSERT_TRUE(w->Sichern());
    // The head line must come from what the window took when it opened, StS, 081 and K, and not
    // from the Gy, S3 and P1 now in the globals.
    EXPECT_TRUE(
        QString::fromUtf8(readFile("A1-x.txt")).startsWith("StS;081;K;Mathematik 1;Herr Xy;1;P\n"));
    EXPECT_EQ(gm::KursNiveau, 2) << "the course keeps its level";
    // The course is still the course list's, not the test list saved.
    EXPECT_EQ(QFileInfo(CurrentCourse::datei()).absolutePath(), dir() + "/Kurse");
}

// The list names the course's stage as its other lists do: a course list whose name gives no
// stage takes the stage its header names, in the short or the long form; the stage of the name
// goes before any other.
TEST_F(ArbeitTest, TheListHeaderNamesTheStageTheCourseHas)
{
    // How the stage written is found: "Klasse 8" with semester 1 gives 081, "Studienstufe" with 3
    // gives S3, and "082" is taken as it stands. "Mathe" names no stage, so only the semester 1 is
    // left. In the last case 091 from the file name wins over "Klasse 8".
    const struct {
        const char* name;
        const char* feld3;
        const char* sem;
        const char* stufe;
    } cases[] = {
        { "Mat 8b (Xy).txt", "Klasse 8", "1", "081" },
        { "Mat 8b (Xy).txt", "082", "2", "082" },
        { "Mat S (Xy).txt", "Studienstufe", "3", "S3" },
        { "Mat 8b (Xy).txt", "Mathe", "1", "1" },
        { "091-K Mat 1 (Xy).txt", "Klasse 8", "1", "091" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.feld3);
        CurrentCourse::leeren(); // the window asks again
        const QString header = QString("Gy;%1;%2;K;0;Mathematik 1;Herr Xy;4;;0;;;;;;;;;").arg(c.sem, c.feld3);
        NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }, c.name, header));
        ScriptedDialogs d;
        d.saveFile(path("A1-x.txt"));
        ASSERT_TRUE(w->Sichern());
        const QString saved = QString::fromUtf8(readFile("A1-x.txt"));
        EXPECT_EQ(saved.section('\n', 0, 0).section(';', 0, 1), QString("Gy;") + c.stufe) << saved.toStdString();
        // Each case needs a window of its own that reads the new course file, so the old one has
        // to go first.
        delete w;
        // Each case saves to the same path. With the file gone, the next window meets no existing
        // list and is not asked whether to replace it.
        QFile::remove(path("A1-x.txt"));
    }
}

// A load the teacher cancels leaves the course the course list's.
TEST_F(ArbeitTest, ACancelledLoadLeavesTheCoursesFolder)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    const QString datei = CurrentCourse::datei();
    ASSERT_EQ(QFileInfo(datei).absolutePath(), dir() + "/Kurse");
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    // The test folder is set apart from the course's folder, so a cancelled load that moved the
    // course there would change datei().
    gm::PfadKlausur = QDir::toNativeSeparators(path("Arbeiten"));
    ScriptedDialogs d;
    d.openFile("", "Wählen Sie die Datei mit der Arbeit");
    w->Import_Action();
    EXPECT_EQ(CurrentCourse::datei(), datei);
}

// A list the reader refuses, loaded by the load button or at the opening, moves neither the
// test folder (kept in the preferences) nor the remembered test list.
TEST_F(ArbeitTest, ARefusedLoadMovesNeitherTheTestFolderNorTheRememberedList)
{
    // UTF-16 text with a byte order mark. The length 10 is given because the text holds zero
    // bytes, at which a plain C string would end. The literal is split so that "A" is not read as
    // part of the hex escape, nor "1" as part of the octal one.
    const QString bad = writeFile("Anderswo/A2-breit.txt", QByteArray("\xFF\xFE" "A\0;\0" "1\0\n\0", 10));
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    const QString folder = QDir::toNativeSeparators(path("Arbeiten"));
    // Both ways into the reader are tried, each with a window of its own. The refused file lies in
    // "Anderswo", so a folder that followed it would differ from "Arbeiten".
    for (const bool atOpening : { false, true }) {
        SCOPED_TRACE(atOpening ? "at the opening" : "by the load button");
        NoteArbeit* w = nullptr;
        if (atOpening) {
            CurrentCourse::leeren();
            gm::PfadKlausur = folder;
            NoteArbeit::merken(QFileInfo(QDir::fromNativeSeparators(folder) + "/A1-gemerkt.txt"));
            ScriptedDialogs d;
            d.allowAnyMessage();
            d.message(kAsk, "Laden");
            d.openFile(bad, "Wählen Sie eine Liste mit einer Arbeit");
            w = open();
        } else {
            w = openNew(courseFile({ "Adam, Eva;8a" }));
            gm::PfadKlausur = folder;
            // Set only after openNew, because opening a new list makes the window remember a list
            // name of its own.
            NoteArbeit::merken(QFileInfo(QDir::fromNativeSeparators(folder) + "/A1-gemerkt.txt"));
            ScriptedDialogs d;
            // What the refusal says does not matter here, only that folder and remembered list
            // stay, so any message is let through.
            d.allowAnyMessage();
            d.openFile(bad, "Wählen Sie die Datei mit der Arbeit");
            w->Import_Action();
        }
        EXPECT_EQ(gm::PfadKlausur, folder);
        EXPECT_EQ(NoteArbeit::gemerkt().liste, "A1-gemerkt.txt");
        // Has to stand before the delete, so that a message shown while the window goes away is
        // answered as well.
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        delete w;
    }
}

class TestListSaveFaults : public ArbeitTest, public WriteFaultParam
{
};

TEST_P(TestListSaveFaults, KeepTheOldListAndSaySo)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    QTest::keyClicks(w->ui.S[0], "T1");
    const QString target = path("Arbeiten/A1-081-K Mat 1 (Xy).txt");
    // nor do the class-test folder and the remembered list move
    const QString folder = QDir::toNativeSeparators(path("Anderswo"));
    // Folder and remembered list both point away from the target in "Arbeiten", so a failed save
    // that moved either one would show.
    gm::PfadKlausur = folder;
    NoteArbeit::merken(QFileInfo(QDir::fromNativeSeparators(folder) + "/A1-gemerkt.txt"));
    expectWriteFault(
        target,
        [&](ScriptedDialogs& d) {
            d.saveFile(target);
            // Whether the old list exists depends on the fault being tried, so it is looked up
            // when the save runs. Only an existing file brings the question whether to replace it.
            if (QFileInfo::exists(target)) // a file this window did not read
                d.message("gibt es schon", "Ersetzen");
            QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
        },
        "Die Liste konnte nicht gesichert werden. Die bisherige Datei ist unverändert.");
    EXPECT_FALSE(w->sicher()) << "a failed save leaves the window unsaved";
    EXPECT_EQ(gm::PfadKlausur, folder);
    EXPECT_EQ(NoteArbeit::gemerkt().liste, "A1-gemerkt.txt");
}
ZEL_WRITE_FAULTS(TestListSaveFaults);

// A window without students saves nothing and says so: the list remembered stays whole.
TEST_F(ArbeitTest, AnEmptyWindowSavesNothingAndSaysSo)
{
    const QString good = listFile(kList, "StS;081;K;Mathematik 1;Herr Xy;1;P\n"
                                         "A1;;;;;;;;;\n10;;;;;;;;;\n;;;;;;\n"
                                         "Adam, Eva;7;;;;;;;;;;7;G3\n");
    // The bytes are kept from before the window opens, so the comparison at the end covers the
    // opening as well as both attempts to save.
    const QByteArray before = readFile(QString("Arbeiten/") + kList);
    CurrentCourse::leeren(); // after the exit button
    NoteArbeit::merken(QFileInfo(good));
    gm::PfadKlausur = QDir::toNativeSeparators(QFileInfo(good).absolutePath());
    NoteArbeit* w = nullptr;
    {
        ScriptedDialogs d;
        d.message(kAsk, "Laden");
        // Cancelling the choice gives a window without rows, while the good list on disk is still
        // the one remembered.
        d.openFile("");
        w = open();
    }
    ASSERT_EQ(w->ui.ListBox1->RowCount(), 0);
    {
        ScriptedDialogs d; // no save dialog: nothing is offered for saving
        // The message is scripted twice because saving is tried twice, once by the button and once
        // by calling Sichern(), which must also return false.
        d.message("Die Liste enthält keine Schüler.");
        d.message("Die Liste enthält keine Schüler.");
        QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
        EXPECT_FALSE(w->Sichern());
    }
    EXPECT_EQ(readFile(QString("Arbeiten/") + kList), before);
}

// A list chosen that cannot be read is named, the window keeps its list.
TEST_F(ArbeitTest, AChosenListThatIsNoFileIsNamed)
{
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    ScriptedDialogs d;
    // The path is returned by the dialog although no such file was ever written, so the failure
    // comes up in reading and not in choosing.
    d.openFile(path("Arbeiten/A1-fehlt.txt"), "Wählen Sie die Datei mit der Arbeit");
    d.message("Liste kann nicht gelesen werden.");
    QTest::mouseClick(w->ui.Import, Qt::LeftButton);
    EXPECT_EQ(d.pending(), 0) << "the teacher is told";
    EXPECT_EQ(table(w), QStringList({ "Adam, Eva;;;;;;;;;;;;" }));
}

// The second test of a course: the name proposed is the test's own (A2-…), and a save over the
// first test's list names it as that test with its pupils who hold points.
TEST_F(ArbeitTest, TheSecondTestIsSavedUnderItsOwnName)
{
    const QString course = courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" });
    NoteArbeit* w = openNew(course);
    QTest::keyClicks(w->ui.pz[0], "10");
    clickCell(w, 0, 1);
    typeInCell(w, "7");
    // Down moves to the next pupil in the same task, so both pupils hold points, 7 and 5. That is
    // the count of 2 in the later question.
    key(w, Qt::Key_Down);
    typeInCell(w, "5");
    key(w, Qt::Key_Return);
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    const QString a1 = path(QString("Arbeiten/") + kList);
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(a1, "(Dateiname= A..-...)");
        ASSERT_TRUE(w->Sichern());
    }
    // The bytes of test 1 as saved, compared again after the cancelled replacement and after test
    // 2 has been saved.
    const QByteArray test1 = readFile(QString("Arbeiten/") + kList);

    // "Erster Namensimport aus Kursliste" for test 2
    w->ui.ArbeitNr->setText("2");
    {
        ScriptedDialogs d;
        d.openFile(course, "Wählen Sie eine Kursliste");
        w->Import1_Action();
        // Only the file dialog was scripted: test 1 is already saved, so taking the course list
        // again does not ask about unsaved results.
        EXPECT_EQ(d.pending(), 0);
    }
    QTest::keyClicks(w->ui.pz[0], "10");
    clickCell(w, 0, 1);
    typeInCell(w, "9");
    key(w, Qt::Key_Return);
    {
        ScriptedDialogs d;
        // The dialog is cancelled here, so this block only looks at the name proposed. It must
        // carry the window's number 2 and not the A1 of the list saved before.
        d.saveFile("", "(Dateiname= A2-...)");
        EXPECT_FALSE(w->Sichern());
        EXPECT_TRUE(d.transcript.join('|').contains("[A2-081-K Mat 1 (Xy).txt]"))
            << d.transcript.join('|').toStdString();
    }
    {
        // over test 1's list
        ScriptedDialogs d;
        d.saveFile(a1, "(Dateiname= A2-...)");
        // The question names the test found in the file and the number of pupils with points in
        // it, beside the window's own test 2. "Abbrechen" makes Sichern() return false and leaves
        // the file of test 1 as it was.
        d.message(QString::fromUtf8("Die Datei \"A1-081-K Mat 1 (Xy).txt\" ist die Liste der Arbeit 1 mit "
                                    "den Punkten von 2 Schülern. Wollen Sie sie durch die Liste der "
                                    "Arbeit 2 ersetzen?"),
            "Abbrechen");
        EXPECT_FALSE(w->Sichern());
        EXPECT_EQ(d.pending(), 0);
    }
    EXPECT_EQ(readFile(QString("Arbeiten/") + kList), test1);
    {
        ScriptedDialogs d; // its own name asks nothing
        d.saveFile(path("Arbeiten/A2-081-K Mat 1 (Xy).txt"), "(Dateiname= A2-...)");
        EXPECT_TRUE(w->Sichern());
    }
    // Adam's 9 was typed for test 2, and the 7 of test 1 must still stand in its own file, which
    // the next line compares byte for byte.
    EXPECT_TRUE(QString::fromUtf8(readFile("Arbeiten/A2-081-K Mat 1 (Xy).txt")).contains("Adam, Eva;9"));
    EXPECT_EQ(readFile(QString("Arbeiten/") + kList), test1);
}
