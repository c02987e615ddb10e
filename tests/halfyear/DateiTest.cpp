// The half-year list file of the window (save, load, refusals, write faults) and the class-test
// import.
#include "HalbjahrTestEnv.h"

#include "classtests/NoteArbeit.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/TestList.h"
#include "support/WriteFaults.h"

#include <QToolButton>
#include <QPushButton>

namespace {

// The fixture covers the awkward parts of the format: a "(s)" mark on some headings, a blank line
// between two students, a student line shorter than the others, and a last line of separators
// only. The tests below count on each of them, so a change here shifts their expected rows and
// numbers.
const char* kList = "Gy;082;K;Mathematik 8a;Herr Xy;N\n"
                    "KA 1(s);KA 2;mdl;HA(s);Test(s);;;;;;;;;\n"
                    "30;30;40;;;;;;;;;;;\n"
                    "Beispiel, Jana;2;3-;1-;;;;;;;;;;;\n"
                    "\n"
                    "Meier, Tom;E3;G2;;;;;;;;;\n"
                    ";;;;;;;;;;;;;;\n";

} // namespace

class DateiTest : public HalbjahrTest {};

TEST_F(DateiTest, LoadFillsWindowCourseAndStudentTable)
{
    // A course of five is loaded first so that anything the list load fails to clear would still
    // be visible in the shared student table.
    gm::LeseDaten("UTF-8", courseFile(students(5)));
    ASSERT_EQ(gm::KGroesse, 5);
    const QString file = listFile("H-Liste.txt", kList);
    NotenHalbjahr* w = openList(file);
    EXPECT_EQ(table(w, 4), QStringList({"Beispiel, Jana;2;3-;1-", "Meier, Tom;E3;G2;", ";;;"}));
    // The blank line takes student number 2 but gets no grid row. Grid row 1, Meier, is therefore
    // student 3, and code that goes from grid to student table must map through studentRow instead
    // of adding one.
    EXPECT_EQ(w->studentRow(1), 3);
    // Meier's line ends before this column; missing fields read as empty cells.
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 14), "");
    EXPECT_EQ(w->ui.S[0]->text(), "KA 1");
    EXPECT_EQ(w->ui.S[3]->text(), "HA");
    // The fifth heading keeps "(s)" as plain text, while the first and fourth lose it to their
    // check boxes.
    EXPECT_EQ(w->ui.S[4]->text(), "Test(s)");
    EXPECT_TRUE(w->ui.ImEx[0]->isChecked());
    EXPECT_FALSE(w->ui.ImEx[1]->isChecked());
    EXPECT_TRUE(w->ui.ImEx[3]->isChecked());
    // The total is summed from the percentage line: 30 + 30 + 40 = 100.
    EXPECT_EQ(w->ui.Gesamt->text(), "100");
    EXPECT_EQ(w->ui.stufe1->text(), "082");
    EXPECT_EQ(w->ui.Kursname->text(), "Mathematik 8a");
    EXPECT_FALSE(w->ui.Rectangle3->isVisible());
    EXPECT_TRUE(w->sicher());
    // The level "082" is taken apart on load: "08" becomes the short level and the last digit the
    // half-year, 2.
    EXPECT_EQ(gm::sem, 2);
    EXPECT_EQ(gm::Hj, 2);
    EXPECT_EQ(gm::StufeKurz, "08");
    EXPECT_EQ(gm::stufe, "082");
    // Four lines follow the percentages: Beispiel, the blank one, Meier and the separators. Lines
    // without a name count too, which keeps each student's number tied to the position in the
    // file.
    EXPECT_EQ(gm::KGroesse, 4);
    // The student table is the list's: no student of the course before stays behind.
    EXPECT_EQ(gm::SchDat[1][1], "Beispiel, Jana");
    // Student 2 is the blank line. Number 5 lies beyond the new size of 4 and held the fifth
    // student of the earlier course, so it shows that the load clears past its own end.
    EXPECT_EQ(gm::SchDat[2][1], "");
    EXPECT_EQ(gm::SchDat[5][1], "");
    EXPECT_EQ(gm::SchDat[5][2], "");
    EXPECT_TRUE(CurrentCourse::datei().isEmpty());
    // Folder and name are remembered together; with both known, the next save goes back to this
    // file without a dialog.
    EXPECT_EQ(gm::PfadHj, QDir::toNativeSeparators(path("Halbjahr")));
    EXPECT_EQ(gm::HjDateiname, "H-Liste.txt");
}

TEST_F(DateiTest, SaveAndLoadAgainGiveTheSameList)
{
    const QString file = listFile("H-Liste.txt", kList);
    NotenHalbjahr* w = openList(file);
    // Checking the box is what adds "(s)" to the second heading in the file; the heading text
    // itself stays "KA 2".
    w->ui.ImEx[1]->setChecked(true);
    w->ui.S[1]->setText("KA 2");
    w->ui.ListBox1->setCell(1, 12, "4");
    // The result column is filled only to show that the save leaves it out: Beispiel's line must
    // come back exactly as it was.
    w->ui.ListBox1->setCell(0, NotenHalbjahr::Result, "2 ");
    {
        ScriptedDialogs d; // the folder and the name are known: no dialog
        QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
    }
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(QString::fromUtf8(readFile("Halbjahr/H-Liste.txt")),
              "Gy;082;K;Mathematik 8a;Herr Xy;N\n"
              "KA 1(s);KA 2(s);mdl;HA(s);Test(s);;;;;;;;;\n"
              "30;30;40;;;;;;;;;;;\n"
              "Beispiel, Jana;2;3-;1-;;;;;;;;;;;\n"
              "\n"
              // an edited line changes only its changed fields: a short line is not padded
              "Meier, Tom;E3;G2;;;;;;;;;;4\n"
              ";;;;;;;;;;;;;;\n");
    // The window is deleted so that the second load starts from the file alone and not from cells
    // still in the grid.
    delete w;
    w = openList(file);
    EXPECT_EQ(table(w).value(1), "Meier, Tom;E3;G2;;;;;;;;;;4;;;");
    EXPECT_TRUE(w->ui.ImEx[1]->isChecked());
    EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "") << "the result is not stored";
}

TEST_F(DateiTest, FirstSaveAsksForTheFileAndRemembersIt)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    ASSERT_TRUE(QDir().mkpath(path("Anderswo")));
    {
        // FolderDialogs also records the folder each dialog starts in, which is checked below.
        FolderDialogs d;
        d.saveFile(path("Anderswo/meine.txt"), "Sichern Sie die Datei (Dateiname= H-...)");
        ASSERT_TRUE(w->Sichern());
        EXPECT_EQ(d.folders, QStringList({path("Kurse")})) << "beside the course list";
    }
    EXPECT_EQ(gm::PfadHj, QDir::toNativeSeparators(path("Anderswo")));
    EXPECT_EQ(gm::HjDateiname, "meine.txt");
    // Nothing is scripted here, since the second save has to find its file from the folder and
    // name remembered by the first.
    ScriptedDialogs none;
    w->ui.S[0]->setText("x");
    ASSERT_TRUE(w->Sichern());
    // The line break before "x;" ties the match to the start of the heading line, so it proves
    // that the second save reached the same file.
    EXPECT_TRUE(QString::fromUtf8(readFile("Anderswo/meine.txt")).contains("\nx;"));
}

// Another list in the window: no student is shown until one is chosen, and the photo still in
// the well is not stored as the new first student's.
TEST_F(DateiTest, ALoadedListShowsNoStudentUntilOneIsChosen)
{
    const QString other = courseFile({"Meier, Tom;8a"}, "082-K Mat 2 (Xy).txt");
    const QString list = listFile("H-Liste.txt", kList);
    const QString png = path("foto.png");
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(png));
    // Each case names a way to replace the list and the photo file its new first student would
    // have, built from the surname and the first three letters of the first name: "Beispiel, Jana"
    // gives BeispielJan.jpg. That file would appear if the old picture were stored for the wrong
    // student.
    const Load loads[] = {
        {"a new list of a course",
         [&](NotenHalbjahr* w, ScriptedDialogs& d) {
             d.openFile(other, "Wählen Sie eine Kursliste");
             w->BevelButton1_Action();
         },
         "Bilder/MeierTom.jpg"},
        {"a half-year list",
         [&](NotenHalbjahr* w, ScriptedDialogs& d) {
             d.openFile(list, "Wählen Sie eine Datei");
             w->Import_Action();
         },
         "Bilder/BeispielJan.jpg"},
    };
    for (const Load& c : loads) {
        // Each case starts from a new window on Adam's course, so the second does not inherit the
        // list loaded by the first.
        NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
        expectNoStudentAfter(w, png, c);
        delete w;
    }
}

TEST_F(DateiTest, RefusedFilesChangeNothing)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    w->ui.ListBox1->setCell(0, 1, "2");
    // The three head lines are followed by students S0 to S71, which makes 72 and is one more than
    // the limit of 71.
    QByteArray many = "Gy;092;K;M;X;N\nA\n100\n";
    for (int i = 0; i < 72; ++i)
        many += "S" + QByteArray::number(i) + ", V;1\n";
    // Each case pairs a file with the message that refuses it. H-kurz.txt stops before its
    // percentage line. H-x.rtf.txt holds the valid kList, so its name alone is the reason for the
    // refusal.
    const struct {
        const char* name;
        QByteArray data;
        const char* message;
    } cases[] = {
        {"H-leer.txt", "", "Liste kann nicht gelesen werden. Falsches Format."},
        {"H-kurz.txt", "Gy;082;K;M;X;N\nA\n", "Liste kann nicht gelesen werden. Falsches Format."},
        {"H-lang.txt", many,
         "Die Halbjahresliste hat mehr als 71 Schülerzeilen und kann nicht geladen werden."},
        {"H-x.rtf.txt", kList, "Falsches Format. Es muss eine reine Textdatei sein."},
        // A course list is no half-year list: its save would write grades into its lines.
        {"Kursliste.txt",
         "StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2;3;25:25:50;30:70;40:60;50:50;;F;4;2;HH1\n"
         "M\xC3\xBCller, Anna;10a;;2;;;2+;;;;2;2-;2;;;;;;;;;;;;;;;;;\n"
         "Berg, Ben;10b;;;;;3;;;;3;;;;;;;;;;;;;;;;;;;\n",
         "Liste kann nicht gelesen werden. Falsches Format."},
        {"schrAbi-Bio.txt",
         "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n1234:Berg, Ben(m);;;;;\n"
         "12:Muster, Anna(w);11;12;+1;;12;4;5;6;\n",
         "Liste kann nicht gelesen werden. Falsches Format."},
        {"Pr-101-Krs Mat 2 (Yi).txt",
         "Gy;10;Krs;Mathematik 2;Herr Yilmaz;Pr;MSAGy\nEbert, Emil;;;;;;3;;2;;MSAGy;30;20\n"
         "Fuchs, Fee;;;E2;;;E1;;1-;;MSAGy\n",
         "Liste kann nicht gelesen werden. Falsches Format."},
        // A test list is none either: its corner line would read as a student, and the next
        // save would write a half-year row over its task cells.
        {"A1-082-K Mat 1 (Xy).txt",
         "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n85;70;55;40;25;10;\n"
         "Adam, Eva;9;9;;;;;;;;;18;E1 \n",
         "Liste kann nicht gelesen werden. Falsches Format."},
    };
    for (const auto& c : cases) {
        // The folder is emptied before each case; otherwise a folder left by an earlier step would
        // hide whether the refused load had set one.
        gm::PfadHj.clear();
        const QString file = writeFile("Halbjahr/" + QString(c.name), c.data);
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Datei");
        d.message(c.message);
        QTest::mouseClick(w->ui.Import, Qt::LeftButton);
        EXPECT_EQ(table(w, 2), QStringList({"Adam, Eva;2"})) << c.name;
        EXPECT_EQ(w->ui.stufe1->text(), "082") << c.name;
        EXPECT_TRUE(gm::PfadHj.isEmpty()) << c.name << ": the folder is not remembered";
        // The save name still comes from the course file with "H-" in front, so a later save
        // cannot land in the refused file.
        EXPECT_EQ(w->listFile(), "H-082-K Mat 1 (Xy).txt") << c.name;
        EXPECT_EQ(readFile("Halbjahr/" + QString(c.name)), c.data) << c.name;
    }
}

TEST_F(DateiTest, LoadingOverUnsavedGradesAsksFirst)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    w->ui.ListBox1->setCell(0, 1, "2");
    // The grade is typed through the cell editor because setCell alone does not mark the list as
    // unsaved, and without unsaved work there would be no question.
    clickCell(w, 0, 2);
    typeInCell(w, "3");
    key(w, Qt::Key_Return);
    ASSERT_FALSE(w->sicher());
    const QString file = listFile("H-Liste.txt", kList);
    ScriptedDialogs d;
    d.openFile(file);
    d.message("nicht gesichert", "Abbrechen");
    QTest::mouseClick(w->ui.Import, Qt::LeftButton);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "2");
}

class HalfYearSaveFaults : public HalbjahrTest, public WriteFaultParam {};

TEST_P(HalfYearSaveFaults, KeepTheOldListAndSaySo)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    // Typing a heading gives the window something unsaved, so the check after the failed save has
    // a state to keep.
    QTest::keyClicks(w->ui.S[0], "KA1");
    // This is the name the window proposes for the default course: "H-" and the course file's
    // name.
    const QString target = path("Halbjahr/H-082-K Mat 1 (Xy).txt");
    expectWriteFault(target,
                     [&](ScriptedDialogs& d) {
                         gm::PfadHj.clear(); // the dialog names the target, whatever the fault
                         d.saveFile(target);
                         QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
                     },
                     QStringList{"Die Halbjahresliste konnte nicht gesichert werden. Die bisherige "
                                 "Datei ist unverändert.",
                                 "Datei oder Ordner ist schreibgeschützt!"});
    EXPECT_FALSE(w->sicher()) << "a failed save leaves the window unsaved";
}
// The macro supplies the faults as parameters; without it the test body above would not run for
// any of them.
ZEL_WRITE_FAULTS(HalfYearSaveFaults);

// ---- class-test import --------------------------------------------------------------------

class ImportTest : public HalbjahrTest {
protected:
    // A test list as the class-test window writes it, for the course file.
    QString writtenTestList(const QString& course, const QStringList& grades)
    {
        {
            // These dialogs belong to opening the class-test window only. The block ends before
            // the save, which scripts its own file dialog.
            ScriptedDialogs d;
            d.message("Soll eine  Liste mit einer Arbeit geladen", "Neue Liste");
            d.openFile(course, "Wählen Sie eine Kursliste");
            NoteArbeit* a = NoteArbeit::instance();
            for (int r = 0; r < grades.size(); ++r)
                a->ui.ListBox1->setCell(r, 12, grades[r]);
        }
        const QString file = path("Arbeiten/A1-Liste.txt");
        QDir().mkpath(path("Arbeiten"));
        ScriptedDialogs d;
        d.saveFile(file);
        EXPECT_TRUE(NoteArbeit::existing()->Sichern());
        // The window is a single shared instance. Deleting it makes the import depend on the
        // written file, and lets a later call start with a new window.
        delete NoteArbeit::existing();
        return file;
    }
    void TearDown() override
    {
        // A test that stops halfway may leave the shared class-test window open. It goes before
        // the base fixture is taken down, so that it does not reach into the next test.
        delete NoteArbeit::existing();
        HalbjahrTest::TearDown();
    }
    static QStringList importFile(NotenHalbjahr* w, const QString& file)
    {
        ScriptedDialogs d;
        // Messages are collected instead of scripted, so that callers can compare the complete
        // list, including its order and the absence of further ones.
        d.allowAnyMessage();
        d.openFile(file, "Wählen Sie die Datei mit den Noten der Arbeit");
        QTest::mouseClick(w->ui.impor, Qt::LeftButton);
        return d.messages();
    }
};

TEST_F(ImportTest, GradesOfATestListGoIntoTheRightmostMarkedColumn)
{
    const QString course = courseFile({"Adam, Eva;8a", "Berg, Jan;8a", "Cem, Ali;8a"});
    const QString test = writtenTestList(course, {"2-", "", "E3"});
    NotenHalbjahr* w = openNew(course);
    // Berg has no grade in the test list, so "alt" shows that a missing grade does not clear the
    // target cell.
    w->ui.ListBox1->setCell(1, 3, "alt");
    w->ui.ListBox1->AddRow(QStringList{"ADAM, EVA"}); // the same name in other case
    {
        // With no column marked there is no target: the window asks for one and stops before any
        // file dialog.
        ScriptedDialogs d;
        d.message("Bitte die Spalte für die Zensuren kennzeichnen.");
        QTest::mouseClick(w->ui.impor, Qt::LeftButton);
    }
    EXPECT_TRUE(w->sicher());
    w->ui.ImEx[0]->setChecked(true);
    // Boxes 0 and 2 stand for grid columns 1 and 3. The rightmost marked one wins, so the grades
    // go to column 3 and column 1 stays as it is.
    w->ui.ImEx[2]->setChecked(true);
    // A level grade is no grade of a Gymnasium course: named, not taken. Two rows of one name
    // (letter case aside) cannot be told apart: named, neither gets the grade.
    EXPECT_EQ(importFile(w, test),
        QStringList({"Im Kurs stehen mehrere Schüler mit demselben Namen: Adam, Eva | Ihre Noten werden nicht "
                     "übernommen, da die Liste sie nicht unterscheidet. Bitte tragen Sie sie selbst ein.",
                     "Fehlerhafte Note bei Cem, Ali: „E3“ | Die Note wurde nicht übernommen."}));
    EXPECT_EQ(table(w, 4), QStringList({"Adam, Eva;;;", "Berg, Jan;;;alt", "Cem, Ali;;;", "ADAM, EVA;;;"}));
    // Without the second row of that name Adam is unique again, and the same file now delivers his
    // "2-". Cem's grade is still refused.
    w->ui.ListBox1->RemoveRow(3);
    EXPECT_EQ(importFile(w, test), QStringList({"Fehlerhafte Note bei Cem, Ali: „E3“ | Die Note wurde nicht übernommen."}));
    EXPECT_EQ(table(w, 4), QStringList({"Adam, Eva;;;2-", "Berg, Jan;;;alt", "Cem, Ali;;;"}));
    EXPECT_FALSE(w->sicher());
}

// Grades typed before the import: an empty grade of the test list brings nothing, a refused
// one and a student the half-year list does not have are named; every typed grade they meet
// stays.
TEST_F(ImportTest, TypedGradesStayWhereTheTestListBringsNone)
{
    const QString test = writtenTestList(
        courseFile({"Adam, Eva;8a", "Berg, Jan;8a", "Cem, Ali;8a", "Dorn, Ida;8a"}, "Test.txt"),
        {"", "7", "2", "1"});
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a", "Berg, Jan;8a", "Cem, Ali;8a"}));
    // The rows start with 3, 4 and 5, all different from what the test list brings, so every
    // overwritten cell can be told from a kept one.
    for (int r = 0; r < 3; ++r)
        w->ui.ListBox1->setCell(r, 1, QString::number(r + 3));
    w->ui.ImEx[0]->setChecked(true);
    EXPECT_EQ(importFile(w, test),
              QStringList({"Fehlerhafte Note bei Berg, Jan: „7“ | Die Note wurde nicht übernommen.",
                           "Nicht übernommen: Dorn, Ida | Diese Schüler stehen nicht in der "
                           "Halbjahresliste."}));
    // Adam keeps 3 because his grade is empty, Berg keeps 4 because "7" is refused, and Cem's 5
    // becomes 2. Dorn has no row here and none is added.
    EXPECT_EQ(table(w, 2), QStringList({"Adam, Eva;3", "Berg, Jan;4", "Cem, Ali;2"}));
}

TEST_F(ImportTest, RefusedTestListChangesNothing)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a"}));
    gm::PfadHj = QDir::toNativeSeparators(dir());
    w->ui.ImEx[0]->setChecked(true);
    // The save puts the window into the saved state, so that the check after the refused import
    // can tell whether the import touched it.
    ASSERT_TRUE(w->Sichern());
    const QString bad = writeFile("Arbeiten/A1-leer.txt", "\nT1\n1\n;\nAdam, Eva;;;;;;;;;;;;2\n");
    const QStringList shown = importFile(w, bad);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Liste kann nicht gelesen werden. Falsches Format."));
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "");
    EXPECT_TRUE(w->sicher());
    // A second import overwrites only what the second list grades.
    const QString a = writeFile("Arbeiten/A1-a.txt",
                                "StS;082;K;M;X;1;P\nT1\n1\n;;;;;;\nAdam, Eva;;;;;;;;;;;;3+\n");
    importFile(w, a);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "3+");
    const QString b = writeFile("Arbeiten/A1-b.txt",
                                "StS;082;K;M;X;1;P\nT1\n1\n;;;;;;\nAdam, Eva;;;;;;;;;;;\n");
    importFile(w, b);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "3+") << "a line with only 12 fields gives no grade";
}

// "Import Arbeiten" picks a test list: its dialog starts in the test-list folder; without
// one, beside the course list.
TEST_F(ImportTest, TheImportDialogStartsInTheTestListFolder)
{
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    const QString course = courseFile({"Adam, Eva;8a"});
    NotenHalbjahr* w = openNew(course);
    w->ui.ImEx[0]->setChecked(true);
    // The second pass clears the test-list folder, which makes the dialog fall back to the folder
    // of the course file.
    for (const QString& folder : {path("Arbeiten"), QString()}) {
        gm::PfadKlausur = QDir::toNativeSeparators(folder);
        FolderDialogs d;
        d.openFile("", "Wählen Sie die Datei mit den Noten der Arbeit");
        QTest::mouseClick(w->ui.impor, Qt::LeftButton);
        EXPECT_EQ(d.folders, QStringList{folder.isEmpty() ? QFileInfo(course).absolutePath() : folder});
    }
}
