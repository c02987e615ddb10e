// Every grade window keeps to the course it shows: it opens on course A, another window then
// loads course B into the program-wide table, and what the window computes, prints, imports
// and saves is still A's; B stays the program-wide course and its file is untouched.
#include "support/OtherCourse.h"

#include "absences/FehlzeitenDrucken.h"
#include "controls/AutoButton.h"
#include "absences/FehlzeitenEingabe.h"
#include "classtests/Bewertung.h"
#include "classtests/NoteArbeit.h"
#include "courses/KursDaten.h"
#include "core/CurrentCourse.h"
#include "core/ShownCourse.h"
#include "competencies/KompLibo.h"
#include "competencies/Kompetenzen.h"
#include "core/CourseLoad.h"
#include "dates/KalenderDat.h"
#include "exams/ExamGrid.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "lists/Liste.h"
#include "lists/Telefonkette.h"
#include "platform/ChoiceButton.h"
#include "platform/PageSetupText.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <map>

namespace gm = globalsModule;

// Row's functions take a OneCourse&, while the class itself takes Row as part of its test
// parameter, so one of the two has to be declared before it is defined.
class OneCourse;

namespace {

// One window and what it does: opened on course A, B loaded (the upper-school course unless
// `other` names another list), then `act`, then `check` on what the window did.
struct Row {
    // Also the first half of the case name, and the text sameWindow and isExamWindow match by its
    // beginning. Renaming a row can therefore change which loads it runs with; names have to stay
    // unique and limited to letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::function<void(OneCourse&)> openOnA;
    std::function<void(OneCourse&)> act;
    std::function<void(OneCourse&)> check;
    // Writes the other list into the test's folder and returns its name there. loadOtherFor calls
    // it just for loads that take a course list; left empty, the load gets an empty name and
    // brings the default course B.
    std::function<QString(OneCourse&)> other = {};
    // The row is about that other course list: a load that brings its own list is no case of it.
    bool onlyWithOther = false;
};

// GoogleTest finds this overload by argument lookup and prints the row's name for a parameter.
// Without it a failing case would show Row as raw bytes, since its function members have no
// printed form.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// A Stadtteilschule class 8 course with E/G levels, first half-year.
const char* kStsName = "Kurse/081-K Mat 1 (Ab).txt";
// The checks read these values back in several forms: "Jahrgang 08 / 1. Halbjahr", "Klasse 8, 1.
// Halbjahr", "081", "Herr Abel". A change here has to be carried into the rows' expected texts.
const char* kStsHeader = "StS;1;Klasse 8;K;1;Mathematik 1;Herr Abel;4;Di 1-4;0;;;;;;;;;";
const QStringList kStsStudents { "Adam, Eva;8a (Ab)", "Berg, Jan;8a" };

const char* kClassTestAsk = "Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?";
const char* kHalfYearAsk = "Soll eine Halbjahresliste geladen oder eine neu erstellt werden?";

// A student line of n fields: name, class, then field k from the list (1-based, from 3 on).
QString line(const QString& name, const QString& klass, const std::map<int, QString>& fields, int n)
{
    // n has to reach the highest key used: key 13 is written to index 12, so n must be at least
    // 13. Fields not named stay empty but keep their semicolons; n = 28 gives 27 of them.
    QStringList f(n);
    f[0] = name;
    f[1] = klass;
    for (const auto& [k, v] : fields)
        f[k - 1] = v;
    return f.join(u';');
}

// The line of the file that starts with the student's name.
QString lineOf(const QString& text, const QString& name)
{
    // The semicolon is part of the match, so a longer name that merely begins the same way is not
    // taken for the student. The first matching line wins.
    for (const QString& l : text.split(u'\n'))
        if (l.startsWith(name + ";"))
            return l;
    // A student who is not found gives an empty line. split(';').value(12) on it is an empty
    // string, so the caller's comparison fails normally instead of reading past the end.
    return {};
}

// A load that brings a course list of its own (a file, the clipboard, the editor's import)
// takes the row's other list; the test, half-year and exam lists bring theirs.
bool takesACourseList(OtherLoad way)
{
    // EditorTyped is not in the list either: a row's own other course is ignored there, and a row
    // marked onlyWithOther gets no case for it.
    return way == OtherLoad::File || way == OtherLoad::Clipboard || way == OtherLoad::EditorImport;
}

using othercourse::openWith;
using othercourse::shown;
using othercourse::typeAndLeave;

} // namespace

// The rows' steps are functions in a table and hold no state. What one step leaves for the next
// goes through this fixture's members or through the open window, fetched again with existing().
// GoogleTest builds a new fixture for each case, so the members start empty.
class OneCourse : public OtherCourseTest,
                  public ::testing::WithParamInterface<std::tuple<Row, OtherLoad>>
{
public:
    QString fileA; // the list the window opened
    // Filled during the act step, while the print dialog is being answered, and compared in the
    // check step.
    QString pdfFolder; // where the printer dialog proposed the PDF file

    // Course A loaded as the current course, as the start window leaves it.
    void loadStsCourse()
    {
        fileA = writeList(kStsName, kStsHeader, kStsStudents);
        ScriptedDialogs d;
        // A failed ASSERT leaves just this function; the step that called it runs on. inTurn
        // notices the failure when that step returns.
        ASSERT_TRUE(gm::LeseDaten("UTF-8", fileA));
    }
    // The class-test window with a new list of A's students.
    NoteArbeit* openClassTest(const QStringList& students = kStsStudents)
    {
        // fileA is set before the window opens because the scripted file dialog answers with it.
        // The function returns a window, so it cannot use ASSERT macros, which need a void
        // function.
        fileA = writeList(kStsName, kStsHeader, students);
        ScriptedDialogs d;
        d.message(kClassTestAsk, "Neue Liste");
        d.openFile(fileA, "Wählen Sie eine Kursliste");
        return shown<NoteArbeit>();
    }
    QString texte() { return path("Texte"); }
    // An assessment text whose first task has these points.
    void assessment(const QString& file, const QString& points)
    {
        QStringList lines(20);
        // Index 1 is the second line of the file. The row AssessmentTextsSaveForTheStudentShown
        // reads the same place after a save, so the two have to agree on it.
        lines[1] = points;
        writeFile("Texte/" + file, (lines.join('\n') + "\n").toUtf8());
    }

    // B loaded in the given way; the row's other course list where the way loads one.
    void loadOtherFor(const Row& r, OtherLoad way)
    {
        // other() is called only when its result is used, because the call also writes the list
        // file. In the other cases that file does not exist at all.
        loadOtherBy(way, r.other && takesACourseList(way) ? r.other(*this) : QString());
    }
    // The steps in turn; false when one of them failed.
    bool inTurn(std::initializer_list<std::function<void()>> steps)
    {
        // An ASSERT inside a step returns from that step alone, so the failure has to be asked for
        // after each one. Failed EXPECTs do not stop the sequence; the caller has to return by
        // itself on false.
        for (const std::function<void()>& step : steps) {
            step();
            if (HasFatalFailure())
                return false;
        }
        return true;
    }
};

namespace {

// The half-year list of a Stadtteilschule class 8 course with levels.
void openHalfYear(OneCourse& t)
{
    QDir().mkpath(t.path("Halbjahr"));
    gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
    // Three head lines come first, then one line per student with three grades. The grades mix E
    // and G levels, so a proposal worked out by the rules of a course without levels would differ
    // from the results expected in halfYearGradesOfA.
    t.fileA = t.writeFile("Halbjahr/H-082-K Mat 1 (Xy).txt",
        "StS;082;K;Mathematik 1;Herr Xy;N\n"
        "A;B;C;;;;;;;;;;;\n"
        "30;30;40;;;;;;;;;;;\n"
        "Beispiel, Jana;G2;G3-;G1-;;;;;;;;;;;\n"
        "Levelled, Lea;E3;G2;E2;;;;;;;;;;;\n");
    ScriptedDialogs d;
    d.message(kHalfYearAsk, "Laden");
    d.openFile(t.fileA, "Wählen Sie eine Datei");
    NotenHalbjahr* w = shown<NotenHalbjahr>();
    // Two student lines must give two rows. If the list did not load, the case ends here, before
    // the other course is brought in.
    ASSERT_EQ(w->ui.ListBox1->RowCount(), 2);
}
void proposeAndSaveHalfYear(OneCourse&)
{
    NotenHalbjahr* w = NotenHalbjahr::existing();
    // No answer is scripted for either click: the window knows the file it opened, so saving the
    // proposal should need no file dialog.
    ScriptedDialogs d;
    QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
}
void halfYearGradesOfA(OneCourse& t)
{
    NotenHalbjahr* w = NotenHalbjahr::existing();
    // Results are three characters wide, with a blank where a minus may stand: "G2 " beside "E3-".
    // The comparison includes that blank.
    EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "G2 ");
    EXPECT_EQ(w->ui.ListBox1->Cell(1, NotenHalbjahr::Result), "E3-");
    EXPECT_TRUE(w->sicher());
    const RecordingSurface g = OneCourse::drawn([w](PageSurface& s) { w->zensuren(s); });
    EXPECT_TRUE(g.find("E3-")) << g.texts().join('|').toStdString();
    // This tells the courses apart when B is the upper-school course. When B is Mathematik 2, the
    // grades above and the file list below carry the check.
    EXPECT_FALSE(OneCourse::drew(g, "Biologie"));
    // saved into its own list, no list named after the other course
    EXPECT_EQ(QDir(t.path("Halbjahr")).entryList(QDir::Files), QStringList { "H-082-K Mat 1 (Xy).txt" });
    // Just the head line is compared: it shows that the file still belongs to A. The grades
    // themselves were compared in the grid.
    EXPECT_TRUE(t.text("Halbjahr/H-082-K Mat 1 (Xy).txt").startsWith("StS;082;K;Mathematik 1;Herr Xy;N\n"));
}

// An empty act means that the work to be tested, usually a printout, is done in check, which also
// runs after B is loaded. Steps fetch their window with existing(), so they use the one opened on
// A and do not open another.
const std::vector<Row> kRows {
    { "ClassTestOverviewPrintout",
        [](OneCourse& t) {
            // The third student makes A's count differ from B's two, so the printed number of
            // students shows which course was counted.
            NoteArbeit* w = t.openClassTest(kStsStudents + QStringList { "Celik, Cem;8b" });
            w->ui.S[0]->setText("A1");
            w->ui.S[1]->setText("A2");
            w->ui.pz[0]->setText("10");
            w->ui.pz[1]->setText("10");
            w->Prozent_Action(); // "Summe?"
            w->ui.ListBox1->setCell(0, 1, "10");
            w->ui.ListBox1->setCell(0, 2, "8");
            ScriptedDialogs d;
            w->Berechne_Action();
            // 10 + 8 points give 18 in column 11. The sum has to be there before B loads, because
            // the printout in check is made from it.
            ASSERT_EQ(w->ui.ListBox1->Cell(0, 11), "18");
        },
        [](OneCourse&) {},
        [](OneCourse&) {
            // The print settings are program-wide and may hold values from an earlier case. Font
            // size, margins and page are therefore set again before drawing.
            Drucken::resetState();
            PrintSettings::FontSize = 10;
            PrintSettings::RaOb = 0;
            PrintSettings::RaLi = 0;
            Drucken::ThePrinter = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
            NoteArbeit* w = NoteArbeit::existing();
            const RecordingSurface g = OneCourse::drawn([w](PageSurface& s) { w->ZensArbeit(s); });
            EXPECT_TRUE(OneCourse::drew(g, "Jahrgang 08 / 1. Halbjahr")) << g.texts().join('|').toStdString();
            EXPECT_FALSE(OneCourse::drew(g, "Jahrgang S"));
            QString statistics;
            // The line is found by its constant words, so the count and the grade before and after
            // them can be compared. Without such a line the text stays empty and the comparison
            // below fails.
            for (const QString& s : g.texts())
                if (s.contains("Schüler, Durchschnitt"))
                    statistics = s;
            // the test's three students (B has two), its mean as a level grade: 18 of 20 points
            // graded on the test's E/G scale
            EXPECT_TRUE(statistics.startsWith("3 Schüler, Durchschnittsnote: E1 ")) << g.texts().join('|').toStdString();
        } },
    { "ClassTestImportOfAssessmentTexts",
        [](OneCourse& t) {
            NoteArbeit* w = t.openClassTest();
            w->ui.S[0]->setText("A1");
            w->ui.pz[0]->setText("10");
            // The two students get different points, 1 and 9, so that a swap between them shows.
            // The file name is the student's name with an underscore for the comma and blank.
            t.assessment("Adam_Eva", "1");
            t.assessment("Berg_Jan", "9");
        },
        [](OneCourse& t) {
            ScriptedDialogs d;
            d.folder(t.texte(), "Wählen Sie den Ordner für die Bewertungstexte");
            NoteArbeit::existing()->PushButton2_Action();
        },
        [](OneCourse&) {
            NoteArbeit* w = NoteArbeit::existing();
            EXPECT_EQ(w->ui.ListBox1->Cell(0, 0).left(4), "Adam");
            // The grid still lists Adam first. An import that walked B's list, where Berg comes
            // first, would put 9 here and 1 in the next row.
            EXPECT_EQ(w->ui.ListBox1->Cell(0, 1).trimmed(), "1");
            EXPECT_EQ(w->ui.ListBox1->Cell(1, 1).trimmed(), "9");
        },
        // another course of the same class, its students in the other order
        [](OneCourse& t) {
            // The same two students in reverse order make the mix-up visible by points alone. The
            // row depends on this list, so it is limited to the loads that can bring it.
            t.writeList("Kurse/081-K Deu 1 (Ab).txt", "StS;1;Klasse 8;K;1;Deutsch 1;Herr Abel;4;Mo 1/2;0;;;;;;;;;",
                { "Berg, Jan;8a", "Adam, Eva;8a (Ab)" });
            return QString("Kurse/081-K Deu 1 (Ab).txt");
        },
        true },
    { "AssessmentTextsSaveForTheStudentShown",
        [](OneCourse& t) {
            NoteArbeit* w = t.openClassTest();
            w->ui.S[0]->setText("A1");
            w->ui.pz[0]->setText("10");
            // Row 1 is chosen so that the text window opens on Berg, Jan and still has a student
            // before him to move back to in the act step.
            w->ui.ListBox1->selectionModel()->select(w->ui.ListBox1->model()->index(1, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QDir().mkpath(t.texte());
            ScriptedDialogs d;
            d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
            d.folder(t.texte(), "Wählen Sie den Ordner für die Bewertungstexte bzw. richten Sie ihn ein");
            QTest::mouseClick(w->ui.BewertTexte, Qt::LeftButton);
            // Pending events are handled before the window is looked for, and its existence is
            // asserted before existing() is used.
            QApplication::processEvents();
            ASSERT_TRUE(Bewertung::exists());
            ASSERT_EQ(Bewertung::existing()->ui.SchNam->text(), "Berg, Jan");
        },
        [](OneCourse&) {
            Bewertung* b = Bewertung::existing();
            QTest::keyClicks(b->ui.Note[0], "5");
            ScriptedDialogs d;
            // The step back from Berg, Jan to Adam, Eva is what saves: no save button is pressed,
            // yet check expects the 5 in Berg's text.
            QTest::mouseClick(b->ui.links1, Qt::LeftButton, {}, b->ui.links1->rect().center());
            QApplication::processEvents();
        },
        [](OneCourse& t) {
            Bewertung* b = Bewertung::existing();
            EXPECT_EQ(b->ui.SchNam->text(), "Adam, Eva");
            EXPECT_EQ(t.text("Texte/Berg_Jan").split('\n').value(1), "5");
            // Files under these names would mean that the text was saved for students of course B.
            EXPECT_FALSE(QFileInfo::exists(t.texte() + "/Berg_Bo"));
            EXPECT_FALSE(QFileInfo::exists(t.texte() + "/Adam_Ada"));
        } },
    { "HalfYearProposalAfterAnUpperSchoolCourse", openHalfYear, proposeAndSaveHalfYear, halfYearGradesOfA },
    { "HalfYearProposalAfterAGymnasiumClass8Course", openHalfYear, proposeAndSaveHalfYear, halfYearGradesOfA,
        [](OneCourse& t) {
            // This course shares 082, K and Herr Xy with the half-year list. What differs is the
            // school type, Gy instead of StS, and the course name, so the level grades show
            // whether A's own school type was used.
            t.writeList("Kurse/082-K Mat 2 (Xy).txt", "Gy;2;Klasse 8;K;0;Mathematik 2;Herr Xy;4;Mo 1/2;0;;;;;;;;;",
                { "Zorn, Ina;8b" });
            return QString("Kurse/082-K Mat 2 (Xy).txt");
        },
        true },
    { "SekIProposalCheckAndSave",
        [](OneCourse& t) {
            QDir().mkpath(t.path("SEK I"));
            gm::PfadNoten = t.path("SEK I");
            // Each student has the same grade in fields 11 and 12, so the proposal must be that
            // grade in whatever ratio the two are combined: E3 with E3 gives E3, G2 with G2 gives
            // G2.
            t.fileA = t.writeList("SEK I/081-K Mat 1 (Ab).txt",
                "StS;1;081;K;0;Mathematik 1;Herr Abel;4;Mo 1/2;0;;;40:60;;;;;12;ABC",
                { line("Adam, Eva", "8a (Ab)", { { 11, "E3" }, { 12, "E3" } }, 28),
                    line("Berg, Jan", "8a", { { 11, "G2" }, { 12, "G2" } }, 28) });
            openWith<NotenSEKI>(t.fileA);
        },
        [](OneCourse& t) {
            NotenSEKI* w = NotenSEKI::existing();
            w->ui.ausTeilnoten->setChecked(true);
            {
                // Each click has its own scripted dialogs, which end with the block before the
                // next ones are set up.
                ScriptedDialogs d;
                w->ui.Vorschlag->click();
            }
            EXPECT_EQ(w->ui.Listb->text(0, 11).trimmed(), "E3");
            EXPECT_EQ(w->ui.Listb->text(1, 11).trimmed(), "G2");
            {
                ScriptedDialogs d; // a level grade is no fault at a Stadtteilschule
                w->ui.Kontrolle->click();
            }
            EXPECT_FALSE(w->ui.Listb->computedLower(0, 11));
            ScriptedDialogs d;
            d.saveFile(t.fileA, "Sichern Sie die Datei");
            ASSERT_TRUE(w->Sichern());
        },
        [](OneCourse& t) {
            const QString saved = t.text("SEK I/081-K Mat 1 (Ab).txt");
            // The file has one more field before the grades than the grid: grid column 11 is saved
            // at index 12. The same shift applies in the Studienstufe row, where column 9 is saved
            // at index 10.
            EXPECT_EQ(lineOf(saved, "Adam, Eva").split(';').value(12).trimmed(), "E3") << saved.toStdString();
            EXPECT_EQ(lineOf(saved, "Berg, Jan").split(';').value(12).trimmed(), "G2");
            EXPECT_EQ(NotenSEKI::existing()->kurs().KursNam, "Mathematik 1");
        } },
    // The saved grade is what the window shows when it opens again.
    { "StudienstufeSaveReopenAndSaveAgain",
        [](OneCourse& t) {
            QDir().mkpath(t.path("Kurse"));
            gm::PfadNotenSEKII = QDir::toNativeSeparators(t.path("Kurse"));
            // The line of empty fields between the students takes no grid row: Berg, Ann is row 1
            // in the steps below. Her field at index 10 is 9 here and becomes 14.
            t.fileA = t.writeList("Kurse/S1-K Bio 2 (Xy).txt",
                "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH",
                { "Adam, Eva;S1 (Ab);x3;10;2;1;12;11;;;12;13;12;1;f15", ";;;;;;;;;;;;;;",
                    "Berg, Ann;S1 (Cd);y3;4;0;;9;;;;9;10;10;2;g15" });
            NotenStudienst* w = openWith<NotenStudienst>(t.fileA);
            typeAndLeave(w->ui.Listb, 1, 9, "14");
            {
                ScriptedDialogs d;
                d.saveFile(t.fileA, "Sichern Sie die Datei");
                ASSERT_TRUE(w->Sichern());
            }
            ASSERT_EQ(lineOf(t.text("Kurse/S1-K Bio 2 (Xy).txt"), "Berg, Ann").split(';').value(10), "14");
            w->close();
            // Lets the closing finish before the window is asked for again, so that the next lines
            // look at a newly opened one.
            QApplication::processEvents();
            // opened again from the menu: the current course, no list named
            w = shown<NotenStudienst>();
            EXPECT_EQ(w->ui.Listb->text(1, 9), "14");
            EXPECT_TRUE(w->sicher());
        },
        [](OneCourse& t) {
            NotenStudienst* w = NotenStudienst::existing();
            // With B loaded, Adam's value goes from 12 to 7. Check expects this 7 together with
            // the 14 saved earlier, so the second save must not bring back Berg's old 9.
            typeAndLeave(w->ui.Listb, 0, 9, "7");
            ScriptedDialogs d;
            d.saveFile(t.fileA, "Sichern Sie die Datei");
            ASSERT_TRUE(w->Sichern());
            // The scripted dialog returns A's file whatever the window proposes. The transcript is
            // therefore searched for A's list name, to see that the window itself still named it.
            EXPECT_TRUE(d.transcript.join('|').contains("S1-K Bio 2")) << d.transcript.join('|').toStdString();
        },
        [](OneCourse& t) {
            const QString saved = t.text("Kurse/S1-K Bio 2 (Xy).txt");
            EXPECT_EQ(lineOf(saved, "Adam, Eva").split(';').value(10), "7") << saved.toStdString();
            EXPECT_EQ(lineOf(saved, "Berg, Ann").split(';').value(10), "14");
        } },
    { "VorstufeEntryAndSave",
        [](OneCourse& t) {
            QDir().mkpath(t.path("SEK II"));
            gm::PfadNotenSEKII = t.path("SEK II");
            t.fileA = t.writeList("SEK II/VS1-G Mat 1 (Abc).txt",
                "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH",
                { line("Adler, Ben", "VS (Tut)", { { 4, "2" }, { 7, "10" }, { 11, "10" }, { 12, "12" }, { 13, "11" } }, 30),
                    line("Celik, Ece", "VS (Tut)", { { 7, "8" }, { 11, "8" }, { 12, "9" } }, 30) });
            openWith<NotenVorstufe>(t.fileA);
        },
        [](OneCourse& t) {
            NotenVorstufe* w = NotenVorstufe::existing();
            {
                ScriptedDialogs d; // points are no fault in the Vorstufe
                typeAndLeave(w->ui.Listb, 1, 23, "13");
            }
            ScriptedDialogs d;
            d.saveFile(t.fileA, "Sichern Sie die Datei");
            ASSERT_TRUE(w->Sichern());
        },
        [](OneCourse& t) {
            EXPECT_EQ(NotenVorstufe::existing()->ui.Listb->text(1, 23), "13");
            // Celik's line was written with 8, 8 and 9 and no 13, so ";13;" can come only from the
            // value typed into column 23.
            EXPECT_TRUE(lineOf(t.text("SEK II/VS1-G Mat 1 (Abc).txt"), "Celik, Ece").contains(";13;"));
        },
        // a Stadtteilschule class 8 course with levels
        [](OneCourse& t) {
            // A check that took its rules from the program-wide course would now judge the 13
            // points as a class 8 grade.
            t.writeList(kStsName, kStsHeader, kStsStudents);
            return QString(kStsName);
        } },
    { "SekIExamsLevelledGrades",
        [](OneCourse& t) {
            QDir().mkpath(t.path("Pruefungen"));
            QDir().mkpath(t.path("PoP-Themen"));
            gm::PfadPruefnoten = t.path("Pruefungen");
            gm::PfadPoP = t.path("PoP-Themen");
            gm::PfadNoten = t.dir();
            t.fileA = t.copyFixture("exams/Pr-101-WP1 Deu 1 (Xy).txt", "Pruefungen/Pr-101-WP1 Deu 1 (Xy).txt");
            ScriptedDialogs d;
            openWith<NotenPrufungenSEKI>(t.fileA);
        },
        [](OneCourse& t) {
            NotenPrufungenSEKI* w = NotenPrufungenSEKI::existing();
            ScriptedDialogs d;
            // E2 and G1 are entered for Celik, Cem in row 2 and have to give E3 in column 5. The
            // sum needs A's level scale, which an upper-school course B does not supply.
            w->ui.Listb->setCell(2, 3, "E2");
            w->ui.Listb->setCell(2, 4, "G1");
            w->ui.BerechneG->click();
            d.saveFile(t.fileA, "Sichern Sie die Noten");
            // The save also reports the missing goal of this student, so the message has to be
            // scripted along with the file name.
            d.message("Das Abschlussziel fehlt bei Celik, Cem.");
            ASSERT_TRUE(w->Sichern());
        },
        [](OneCourse& t) {
            NotenPrufungenSEKI* w = NotenPrufungenSEKI::existing();
            ExamGrid* g = w->ui.Listb;
            EXPECT_EQ(g->Cell(0, 5), "E4 ");
            EXPECT_EQ(g->Cell(2, 5), "E3 ");
            const QString saved = t.text("Pruefungen/Pr-101-WP1 Deu 1 (Xy).txt");
            EXPECT_TRUE(saved.startsWith("StS;Klasse 10;WP1;Deutsch 1;Frau Xylander;Pr")) << saved.toStdString();
            // The result is saved with its trailing blank, as it stands in the grid, so the
            // expected text has "E3 ;".
            EXPECT_TRUE(lineOf(saved, "Celik, Cem").contains(";E2;;;G1;E3 ;")) << saved.toStdString();
            const RecordingSurface p = OneCourse::drawn([w](PageSurface& s) { w->Teilnehmer(s); });
            EXPECT_TRUE(OneCourse::drew(p, "Deutsch 1")) << p.texts().join('|').toStdString();
            EXPECT_FALSE(OneCourse::drew(p, "Biologie"));
        } },
    { "WrittenAbiturMarkingsAndSave",
        [](OneCourse& t) {
            // A fixed date keeps the case independent of the day it runs on. Its year is the one
            // in the name of the task file copied below.
            Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
            QDir().mkpath(t.path("Abitur"));
            gm::PfadAbitur = t.path("Abitur");
            gm::start = false;
            CurrentCourse::leeren(false); // as a found upper-school list does first
            t.copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
            t.fileA = t.copyFixture("exams/schrAbi-Bio.txt", "Abitur/schrAbi-Bio.txt");
            ScriptedDialogs d;
            openWith<NotenschrAbitur>(t.fileA);
        },
        [](OneCourse& t) {
            NotenschrAbitur* w = NotenschrAbitur::existing();
            AbiturGrid* g = w->ui.Listb;
            // Columns 7 and 9 get 10 and 13, columns 8 and 10 get 9 and 9. After the calculation
            // check expects 12 in column 2 and 9 in column 3.
            g->setCell(0, 7, "10");
            g->setCell(0, 9, "13");
            g->setCell(0, 8, "9");
            g->setCell(0, 10, "9");
            {
                ScriptedDialogs d;
                w->ui.Berechne->click();
            }
            ScriptedDialogs d;
            d.saveFile(t.fileA, "Sichern Sie die Prüfungsnoten");
            ASSERT_TRUE(w->Sichern());
        },
        [](OneCourse& t) {
            AbiturGrid* g = NotenschrAbitur::existing()->ui.Listb;
            EXPECT_EQ(g->Cell(0, 2), "12");
            EXPECT_EQ(g->Cell(0, 3), "9");
            // Row 1 is not edited in this case: its 11 comes from what the fixture holds.
            EXPECT_EQ(g->Cell(1, 2), "11");
            const QStringList lines = t.text("Abitur/schrAbi-Bio.txt").split('\n');
            EXPECT_EQ(lines.value(1).split(';').value(1), "12") << lines.value(1).toStdString();
        },
        [](OneCourse& t) {
            t.writeList(kStsName, kStsHeader, kStsStudents);
            return QString(kStsName);
        } },
    { "CompetenciesSaveIntoTheCoursesFolder",
        [](OneCourse& t) {
            for (const char* g : { "KompetenzenFueb.txt", "KompetenzIVK.txt", "KompetenzDeutsch.txt" })
                t.copyFixture(QString("competencies/Kompetenzraster/") + g, QString("Kompetenzraster/") + g);
            QDir().mkpath(t.path("Listen/SEKI"));
            // The competency folder is expected under Listen, beside this SEKI folder and not
            // inside it. The check step names the full path.
            gm::PfadNoten = t.path("Listen/SEKI");
            t.fileA = t.copyFixture("competencies/071-WP2 Deu 01 (Xy).txt", "Listen/SEKI/071-WP2 Deu 01 (Xy).txt");
            ScriptedDialogs d;
            d.openFile(t.fileA, "Kursliste");
            Kompetenzen* w = shown<Kompetenzen>();
            ASSERT_EQ(w->ui.SchuelerList->Cell(1, 1), "Anna M.");
        },
        [](OneCourse&) {
            Kompetenzen* w = Kompetenzen::existing();
            // Clearing first makes selectRow(1) a real change of selection, even if row 1 was
            // selected before.
            w->ui.SchuelerList->clearSelection();
            w->ui.SchuelerList->selectRow(1);
            KompLibo* lb = w->ui.Libo[1];
            // Item views receive mouse events on their viewport, and visualRect gives its
            // coordinates there, so the click has to be sent to the viewport and not to the list.
            QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, lb->visualRect(lb->model()->index(1, 1)).center());
            ScriptedDialogs d;
            w->SchSpeichern_Action();
        },
        [](OneCourse& t) {
            Kompetenzen* w = Kompetenzen::existing();
            EXPECT_TRUE(w->sicher());
            EXPECT_TRUE(QFileInfo::exists(t.path("Listen/Komp-071 Deu (Xy)/KompFueb Deu/KompFueb vanBeispielAnnaM.txt")));
            // A folder with B's subject would mean that the path was built from the program-wide
            // course.
            EXPECT_FALSE(QDir(t.path("Listen/Komp-071 Deu (Xy)/KompFueb Bio")).exists());
            EXPECT_EQ(w->ui.Kurs->text(), "Deutsch 01");
            EXPECT_EQ(w->ui.Lehrername->text(), "Frau Xylander");
        } },
    { "AbsenceEntryStoresForTheCourseShown",
        [](OneCourse& t) {
            t.loadStsCourse();
            shown<FehlzeitenEingabe>();
        },
        [](OneCourse&) {
            FehlzeitenEingabe* w = FehlzeitenEingabe::existing();
            Grid* g = w->ui.Listb;
            // Column 2 + 3 * 2 is 8. In check this cell is the absence of 12.08.2025, a Tuesday
            // like the "Di 1-4" in A's head line, stored with 4 hours for the periods 1 to 4.
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 2 + 3 * 2)).center());
            QTest::mouseClick(w->ui.Speichern, Qt::LeftButton);
        },
        [](OneCourse&) {
            FehlzeitenEingabe* w = FehlzeitenEingabe::existing();
            QStringList stored;
            for (const auto& r : gm::TermineDB.query("SELECT SchName, Stufe, KursName, Semester, FehlzDatum, "
                                                     "FehlzStdn, FehlzArt FROM SchFehlz ORDER BY rowid")) {
                QStringList f;
                for (const QVariant& v : r)
                    f << v.toString();
                stored << f.join('|');
            }
            // The whole table is compared, so a second record, or one stored under B's name or
            // class, fails as well.
            EXPECT_EQ(stored, QStringList { "Adam, Eva|081|Mathematik 1|1|12.08.2025|4|F" });
            EXPECT_EQ(w->ui.Semester->text(), "081");
            EXPECT_EQ(w->kurs().KursNam, "Mathematik 1");
        } },
    { "AbsenceReportsLettersAndForm",
        [](OneCourse& t) {
            t.loadStsCourse();
            // The record carries A's class and course name, and its date lies within the period
            // printed in check, 01.08. to 06.10.2025. If either changes, the letter no longer has
            // this absence to show.
            ASSERT_TRUE(gm::TermineDB.exec("INSERT INTO SchFehlz VALUES ('Adam, Eva', '081', 'Mathematik 1', 1, "
                                           "'02.10.2025', 2, 'F')"));
            Drucken::resetState();
            PrintSettings::FontSize = 10;
            PrintSettings::RaLi = 0;
            PrintSettings::RaOb = 0;
            Drucken::Zusatztext.clear();
            gm::frueher = 0;
            shown<FehlzeitenDrucken>();
        },
        [](OneCourse&) {
            FehlzeitenDrucken::existing()->ui.BevelButton1->click();
        },
        [](OneCourse&) {
            FehlzeitenDrucken* w = FehlzeitenDrucken::existing();
            const RecordingSurface g = OneCourse::drawn(
                [w](PageSurface& s) { w->Mitteilungen(s, "01.08.2025", "06.10.2025"); });
            EXPECT_TRUE(g.texts().contains("K Mathematik 1")) << g.texts().join('|').toStdString();
            EXPECT_TRUE(g.texts().contains("Herr Abel"));
            EXPECT_TRUE(g.texts().contains("Klasse 8, 1. Halbjahr"));
            EXPECT_TRUE(g.texts().contains("02.10.2025"));
            // 842 by 595 is an A4 page in points, lying on its side: the form is drawn in
            // landscape.
            const RecordingSurface f = OneCourse::drawn(
                [w](PageSurface& s) { w->Formular(s, "01.08.2025", "06.10.2025"); }, 842, 595);
            EXPECT_TRUE(OneCourse::drew(f, "Adam, Eva"));
            EXPECT_FALSE(OneCourse::drew(f, "Adam, Ada"));
            EXPECT_FALSE(OneCourse::drew(f, "Biologie"));
        } },
    { "CourseListsPrintouts",
        [](OneCourse& t) {
            PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
            t.loadStsCourse();
            shown<Liste>();
        },
        [](OneCourse&) {},
        [](OneCourse&) {
            Liste* w = Liste::existing();
            // printout(1) and printout(2) are asked for here, after B's load, so both the choice
            // of course and the drawing take place while B is the program-wide course.
            const RecordingSurface labels = OneCourse::drawn(w->printout(1));
            EXPECT_TRUE(labels.texts().contains("Mathematik 1")) << labels.texts().join('|').toStdString();
            EXPECT_FALSE(OneCourse::drew(labels, "Biologie"));
            const RecordingSurface list = OneCourse::drawn(w->printout(2));
            EXPECT_TRUE(list.texts().contains("Kursteilnehmerliste")) << list.texts().join('|').toStdString();
            EXPECT_TRUE(OneCourse::drew(list, "Adam, Eva"));
            EXPECT_FALSE(OneCourse::drew(list, "Adam, Ada"));
        } },
    { "CourseEditorSave",
        [](OneCourse& t) {
            t.loadStsCourse();
            KursDaten* w = shown<KursDaten>();
            ASSERT_EQ(w->ui.nam[0]->text(), "Adam");
        },
        [](OneCourse& t) {
            KursDaten* w = KursDaten::existing();
            w->ui.nam[2]->setText("Neumann");
            w->ui.vornam[2]->setText("Ida");
            ScriptedDialogs d;
            // The questions the editor may ask are not what this row tests, so any message is
            // accepted.
            d.allowAnyMessage();
            d.saveFile(t.fileA);
            QTest::mouseClick(w->ui.export_, Qt::LeftButton);
        },
        [](OneCourse& t) {
            const QString a = t.text(kStsName);
            EXPECT_TRUE(a.contains("Neumann, Ida")) << a.toStdString();
            EXPECT_TRUE(a.contains("Adam, Eva")) << a.toStdString();
            EXPECT_FALSE(a.contains("Biologie")) << a.toStdString();
        } },
    { "CourseListsPhoneChain",
        [](OneCourse& t) {
            // Makes the phone chain window known to the program, since the button pressed in the
            // act step has to open it by itself.
            registerWindow_Telefonkette();
            t.loadStsCourse();
            shown<Liste>();
        },
        [](OneCourse&) {
            QTest::mouseClick(Liste::existing()->ui.ListeDruck1, Qt::LeftButton);
        },
        [](OneCourse&) {
            ASSERT_TRUE(Telefonkette::exists());
            Telefonkette* k = Telefonkette::existing();
            QStringList offered;
            for (int r = 0; r < k->ui.Listbox1->RowCount(); ++r)
                offered << k->ui.Listbox1->Cell(r, 0);
            // The phone chain shows first name before surname, so "Adam, Eva" of the list is
            // looked for as "Eva Adam".
            EXPECT_TRUE(offered.contains("Eva Adam")) << offered.join('|').toStdString();
            EXPECT_EQ(k->kurs().KursNam, "Mathematik 1");
        } },
    { "PhoneChainPage",
        [](OneCourse& t) {
            t.loadStsCourse();
            shown<Telefonkette>()->PushButton1_Action();
        },
        [](OneCourse&) {},
        [](OneCourse&) {
            Telefonkette* w = Telefonkette::existing();
            // The page is drawn directly from the window's own course and texts, with 595 points,
            // the width of an A4 page.
            const RecordingSurface g = OneCourse::drawn(
                [w](PageSurface& s) { KettenDruck::Telefk(s, 595, w->kurs(), w->pageTexts(), "x"); });
            EXPECT_TRUE(g.find("Kurs K Mathematik")) << g.texts().join('|').toStdString();
            EXPECT_TRUE(g.find("Herr Abel"));
            EXPECT_TRUE(g.find("Eva Adam"));
            EXPECT_FALSE(OneCourse::drew(g, "Biologie"));
            EXPECT_FALSE(OneCourse::drew(g, "Ada Adam"));
        } },
    { "PhoneChainPdfBesideItsList",
        [](OneCourse& t) {
            t.loadStsCourse();
            shown<Telefonkette>()->PushButton1_Action();
        },
        [](OneCourse& t) {
            PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
            ScriptedDialogs d;
            // The folder is read inside the callback, while the print dialog is being answered,
            // and kept in the fixture for check.
            d.printDialog(false, [&t](QPrinter*) { t.pdfFolder = Dialogs::printFileFolder(); });
            QTest::mouseClick(Telefonkette::existing()->ui.AutoButton2, Qt::LeftButton);
        },
        [](OneCourse& t) {
            // Both sides are turned into absolute paths, so a different spelling of the same
            // folder does not fail the case.
            EXPECT_EQ(QDir(t.pdfFolder).absolutePath(), QFileInfo(t.fileA).absolutePath());
        } },
};

// The window of the way is the window of the row: no case.
bool sameWindow(const Row& r, OtherLoad way)
{
    // Loading B in the window that shows A would replace the list under test. The rows are
    // recognised by the start of their names; "Assessment" counts as a class-test row because it
    // opens from that window.
    const QString n = r.name;
    return (way == OtherLoad::TestList && (n.startsWith("ClassTest") || n.startsWith("Assessment")))
        || (way == OtherLoad::HalfYearList && n.startsWith("HalfYear"))
        || ((way == OtherLoad::EditorImport || way == OtherLoad::EditorTyped) && n.startsWith("CourseEditor"))
        || (way == OtherLoad::ExamList && n.startsWith("SekIExams"));
}

std::vector<std::tuple<Row, OtherLoad>> cases(std::initializer_list<OtherLoad> ways,
    const std::function<bool(const Row&)>& rowWanted = {})
{
    std::vector<std::tuple<Row, OtherLoad>> all;
    // For the six loads of the first suite, ClassTestOverviewPrintout gives five cases, without
    // TestList, and ClassTestImportOfAssessmentTexts three: File, Clipboard and EditorImport. An
    // empty rowWanted lets every row through.
    for (const Row& r : kRows)
        for (OtherLoad way : ways)
            if ((!rowWanted || rowWanted(r)) && !sameWindow(r, way) && (!r.onlyWithOther || takesACourseList(way)))
                all.emplace_back(r, way);
    return all;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Row, OtherLoad>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
}

bool isExamWindow(const Row& r)
{
    const QString n = r.name;
    return n.startsWith("SekIExams") || n.startsWith("WrittenAbitur");
}

} // namespace

TEST_P(OneCourse, ActsOnTheCourseItShows)
{
    const Row& r = std::get<0>(GetParam());
    const OtherLoad way = std::get<1>(GetParam());
    // The order is the point of the test: the window opens on A, B is loaded, and only then does
    // the window act. After a fatal failure the window may not be there, so check is left out.
    if (!inTurn({ [&] { r.openOnA(*this); }, [&] { loadOtherFor(r, way); }, [&] { r.act(*this); } }))
        return;
    r.check(*this);
    expectOtherUntouched();
}

INSTANTIATE_TEST_SUITE_P(Windows, OneCourse,
    ::testing::ValuesIn(cases({ OtherLoad::File, OtherLoad::Clipboard, OtherLoad::TestList,
        OtherLoad::HalfYearList, OtherLoad::EditorImport, OtherLoad::EditorTyped })),
    caseName);

// An exam window opened after another window's load keeps to the exam list it opens on: what
// it computes and saves is that list's, and the other course's file stays as it was. (Opening a
// list is a load of its own, so the program-wide course is the exam list's afterwards.)
class OneCourseOpenedAfter : public OneCourse
{
};

TEST_P(OneCourseOpenedAfter, ActsOnTheListItOpens)
{
    const Row& r = std::get<0>(GetParam());
    const OtherLoad way = std::get<1>(GetParam());
    // The first two steps change places compared with the test above: B is loaded before the
    // window opens.
    if (!inTurn({ [&] { loadOtherFor(r, way); }, [&] { r.openOnA(*this); }, [&] { r.act(*this); } }))
        return;
    r.check(*this);
    // Only the bytes of B's file are compared. expectOtherUntouched does not fit here, since
    // opening the exam list has replaced B as the program-wide course.
    EXPECT_EQ(readFile(m_other), m_otherBytes) << m_other.toStdString();
}

// The two exam rows and six loads give eleven cases: SekIExamsLevelledGrades drops ExamList
// through sameWindow, WrittenAbiturMarkingsAndSave keeps all six.
INSTANTIATE_TEST_SUITE_P(ExamWindows, OneCourseOpenedAfter,
    ::testing::ValuesIn(cases({ OtherLoad::Clipboard, OtherLoad::TestList, OtherLoad::HalfYearList,
                                  OtherLoad::ExamList, OtherLoad::EditorImport, OtherLoad::EditorTyped },
        isExamWindow)),
    caseName);

// A report window that opens after another window's load takes that load's course with what the
// load named of it: a names-only or clipboard course names no course list, so a save the teacher
// points at course list A asks before A is replaced (here answered with the default,
// "Abbrechen"), and A stays whole.
class OpensAfterLoad : public OtherCourseTest,
                       public ::testing::WithParamInterface<std::tuple<int, OtherLoad>>
{
};

TEST_P(OpensAfterLoad, TheWindowNeverSavesTheOtherCourseOverAUnasked)
{
    const auto [window, way] = GetParam();
    QDir().mkpath(path("Kurse"));
    gm::PfadNoten = path("Kurse");
    gm::PfadNotenSEKII = path("Kurse");
    const QString fileA = writeList(kStsName, kStsHeader,
        { line("Adam, Eva", "8a (Ab)", { { 3, "2" }, { 13, "3" } }, 30), line("Berg, Jan", "8a", { { 3, "4" } }, 30) });
    {
        ScriptedDialogs d;
        ASSERT_TRUE(gm::LeseDaten("UTF-8", fileA));
    }
    // Taken after A was read and before B is loaded, so the comparison at the end covers the other
    // load, the opening of the window and the save.
    const QByteArray bytesA = readFile(kStsName);
    loadOtherBy(way);
    if (HasFatalFailure())
        return;
    // Every question answered with its default; every save dialog points at A (a window with
    // nothing to save shows none).
    struct PointsAtA : ScriptedDialogs {
        QString a;
        // Returns A for any save dialog, whatever name the window proposes, and notes title and
        // proposal in the transcript for the failure message.
        QString saveFile(const Dialogs::FileRequest& r) override
        {
            transcript << "save: " + r.title + " [" + r.proposedName + "]";
            return a;
        }
    } d;
    d.a = fileA;
    d.allowAnyMessage();
    // Sichern's result is ignored, because a refused save and one with nothing to write are both
    // fine; what counts is A's file. ASSERT leaves just the lambda, so the comparison below still
    // runs.
    const auto save = [](auto* w) {
        ASSERT_TRUE(w);
        w->Sichern();
    };
    // The numbers 0, 1 and 2 have to match the names given in the instantiation below; any other
    // number would run and be named as Vorstufe.
    switch (window) {
    case 0: save(shown<NotenSEKI>()); break;
    case 1: save(shown<NotenStudienst>()); break;
    default: save(shown<NotenVorstufe>()); break;
    }
    EXPECT_EQ(readFile(kStsName), bytesA) << nameOf(way) << " / " << window << ": "
                                          << d.transcript.join(" / ").toStdString();
}

// Three windows and six loads give 18 cases. OtherLoad::File is not among them.
INSTANTIATE_TEST_SUITE_P(Windows, OpensAfterLoad,
    ::testing::Combine(::testing::Values(0, 1, 2),
        ::testing::Values(OtherLoad::Clipboard, OtherLoad::TestList, OtherLoad::HalfYearList,
            OtherLoad::EditorImport, OtherLoad::ExamList, OtherLoad::EditorTyped)),
    [](const ::testing::TestParamInfo<std::tuple<int, OtherLoad>>& info) {
        const int w = std::get<0>(info.param);
        return std::string(w == 0 ? "Seki" : w == 1 ? "Studienstufe" : "Vorstufe") + "_"
            + nameOf(std::get<1>(info.param));
    });
