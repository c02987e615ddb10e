// The class-test window's two writers, the test list and the corner-value file, untouched or
// edited, over a file another program changed since the window read it: the save's default
// keeps both sides' changes (support/KeepBoth.h).
#include "ArbeitTestEnv.h"

#include "core/CurrentCourse.h"
#include "support/GridInput.h"
#include "support/KeepBoth.h"

#include <QLineEdit>

using keepboth::Case;
using keepboth::Writer;

namespace
{
// The state both sides start from: head line, headings, maxima and corner values, then one line
// per pupil. In a pupil's line field 0 is the name, field 11 the total and field 12 the grade, so
// Berg's 5 and 4 give the 9 in field 11. "Extra" in the head line and "X2" in Berg's field 13 have
// no place in the table, yet a save has to carry them along.
const char* kList = "StS;081;K;Mathematik 1;Herr Xy;1;P;Extra\n"
                    "A1;A2;;;;;;;;\n"
                    "10;10;;;;;;;;\n"
                    "85;70;55;40;25;10;\n"
                    "Adam, Eva;9;9;;;;;;;;;18;E1 \n"
                    "Berg, Jan;5;4;;;;;;;;;9;E4-;X2\n";
// A value typed into a cell of the table, ended by Return.
void typed(int row, int col, const QString& v)
{
    // The window is looked up anew on each call, so it must be open by then. Rows and columns
    // count from 0 and column 0 is the name: typed(1, 2, v) sets Berg's second task.
    Grid* g = NoteArbeit::existing()->ui.ListBox1;
    typeInto(g, row, col, v);
    keyIntoGrid(g, Qt::Key_Return);
    QApplication::processEvents();
}
} // namespace

class KeepBothTest : public ArbeitTest, public ::testing::WithParamInterface<Case>
{
public:
    // The writers' lambdas are made outside any test and have no fixture to capture, so they reach
    // the helpers of the running one through this pointer.
    static KeepBothTest* self;
    void SetUp() override
    {
        ArbeitTest::SetUp();
        // Has to be set before the test body runs, because the writers' open steps call openList
        // and cornerFile through it.
        self = this;
    }
    QString openList(const QString& text)
    {
        const QString f = listFile("A1-Liste.txt", text);
        // A list still remembered could come back without the question scripted below, and the
        // window would not read this file.
        NoteArbeit::vergessen();
        ScriptedDialogs d;
        d.message(kAsk, "Laden");
        d.openFile(f, "Wählen Sie eine Liste mit einer Arbeit");
        EXPECT_EQ(open()->ui.ListBox1->RowCount(), 2);
        return f;
    }
    QString cornerFile(const QByteArray& text)
    {
        EXPECT_TRUE(QDir().mkpath(path("Eck")));
        return writeFile("Eck/Bew-A.txt", text);
    }
};
KeepBothTest* KeepBothTest::self = nullptr;

namespace
{
std::vector<Writer> writers()
{
    // Adam's line takes the edit that only the window makes. Berg's second task is the field where
    // the two sides meet: 4 at the start, 3 from the other program, 2 typed in the window.
    Writer list;
    list.name = "TestList";
    list.open = [] { return KeepBothTest::self->openList(kList); };
    list.own = "Adam, Eva";
    list.other = "Berg, Jan";
    list.field = 2;
    list.fieldName = "Berg, Jan, Aufgabe 2";
    list.old = "4";
    list.changed = "3";
    list.mine = "2";
    // Column 12 is the last one shows() reads, so only the file itself can tell whether field 13
    // survived a save.
    list.hiddenField = 13;
    list.hiddenOld = "X2";
    list.editOwn = [] { typed(0, 1, "8"); };
    list.editOther = [](const QString& v) { typed(1, 2, v); };
    list.dialogs = [](ScriptedDialogs& d, const QString& f) { d.saveFile(f); };
    list.save = [] { NoteArbeit::existing()->Sichern(); };
    // Adam's first 9 has become 8, while the second 9, which nobody touched, must still follow it.
    list.holdsEdit = [](const QString& text) { return keepboth::lineIn(text, "Adam, Eva").startsWith("Adam, Eva;8;9"); };
    list.shows = [] {
        QStringList rows;
        const Grid* g = NoteArbeit::existing()->ui.ListBox1;
        for (int r = 0; r < g->RowCount(); ++r) {
            QStringList cells;
            // Thirteen cells: the name, ten tasks, the total and the grade.
            for (int c = 0; c < 13; ++c)
                cells << g->Cell(r, c);
            rows << cells.join(';');
        }
        return rows;
    };
    list.window = [] { return static_cast<QWidget*>(NoteArbeit::existing()); };
    list.sicher = [] { return NoteArbeit::existing()->sicher(); };
    list.ownUnsaved = "Aufgabe 1: Adam, Eva";
    // Typing into a row drops its total and grade, so the sum and grade of both pupils count as
    // unsaved besides the two tasks typed.
    list.sameUnsaved = "Aufgabe 1: Adam, Eva\nSumme: Adam, Eva; Berg, Jan\nNote: Adam, Eva; Berg, Jan\nAufgabe 2: Berg, Jan";

    Writer corners;
    corners.name = "CornerValues";
    corners.open = [] {
        // Corner values are loaded into an open class-test window, so a list comes first. The
        // dialog script inside openList has ended before the next one starts.
        KeepBothTest::self->openList(kList);
        const QString f = KeepBothTest::self->cornerFile("Bewertungseckpunkte Herr Xy;85;70;55;40;25;10;Extra\n");
        ScriptedDialogs d;
        d.openFile(f);
        NoteArbeit::existing()->BewLaden_Action();
        return f;
    };
    // Field 0 of the corner-value file is its title, so field 2 is the second value, 70, which the
    // window holds in E[1].
    corners.field = 2;
    corners.fieldName = "Eckwerte, Wert 2";
    corners.old = "70";
    corners.changed = "65";
    corners.mine = "60";
    corners.hiddenField = 7;
    corners.hiddenOld = "Extra";
    // The file is a single line without pupils, so no own or other line is named for this writer.
    corners.lines = false;
    corners.editOwn = [] { NoteArbeit::existing()->ui.E[0]->setText("80"); };
    corners.editOther = [](const QString& v) { NoteArbeit::existing()->ui.E[1]->setText(v); };
    corners.dialogs = [](ScriptedDialogs& d, const QString& f) { d.saveFile(f); };
    corners.save = [] { NoteArbeit::existing()->BewSpeichern_Action(); };
    corners.shows = [] {
        // The empty entry stands in for the title and keeps the positions equal to the file's:
        // E[1] lands in field 2.
        QStringList fields { "" };
        for (const QLineEdit* e : NoteArbeit::existing()->ui.E)
            fields << e->text();
        return QStringList { fields.join(';') };
    };
    corners.holdsEdit = [](const QString& text) { return text.section(';', 1, 1) == "80"; };
    return { list, corners };
}
} // namespace

TEST_P(KeepBothTest, TheDefaultKeepsTheTeachersAndTheOtherSidesChanges) { keepboth::run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(ClassTest, KeepBothTest, ::testing::ValuesIn(keepboth::cases(writers())), keepboth::caseName);

// Where both sides changed one field, "Wie in der Datei" takes the file's value there and the
// window's everywhere else; the window then shows the file.
TEST_F(KeepBothTest, AsInTheFileTakesTheOtherSidesValueWhereBothChangedIt)
{
    // This test shares the parametrised fixture but has no parameter itself, so GetParam() must
    // not be called here.
    const QString f = openList(kList);
    QByteArray b = readFile("Arbeiten/A1-Liste.txt");
    // The other program's change, made after the window read the file: Berg's second task goes
    // from 4 to 3. The window then types 2 into the same field, while Adam's 8 is a change of the
    // window alone.
    b.replace("Berg, Jan;5;4;", "Berg, Jan;5;3;");
    writeFile("Arbeiten/A1-Liste.txt", b);
    typed(0, 1, "8");
    typed(1, 2, "2");
    {
        ScriptedDialogs d;
        d.saveFile(f);
        d.message(Said::changed(f), "Wie in der Datei");
        NoteArbeit::existing()->Sichern();
        // Nothing left pending means that both the file dialog and the question about the changed
        // file came up.
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    const QString now = QString::fromUtf8(readFile("Arbeiten/A1-Liste.txt"));
    EXPECT_TRUE(keepboth::lineIn(now, "Adam, Eva").startsWith("Adam, Eva;8;9")) << now.toStdString();
    EXPECT_TRUE(keepboth::lineIn(now, "Berg, Jan").startsWith("Berg, Jan;5;3;")) << now.toStdString();
    EXPECT_EQ(NoteArbeit::existing()->ui.ListBox1->Cell(1, 2), "3");
    EXPECT_TRUE(NoteArbeit::existing()->sicher());
}

// "Einzeln wählen" asks each field both sides changed in turn: Adam's first task is taken from
// the window, Berg's second from the file.
TEST_F(KeepBothTest, EachFieldBothChangedIsTakenFromTheSideChosen)
{
    const QString f = openList(kList);
    QByteArray b = readFile("Arbeiten/A1-Liste.txt");
    // Both pupils now have a field changed on both sides: Adam's first task was 9 and is 7 in the
    // file and 8 in the window, Berg's second was 4 and is 3 and 2. Hence the two questions,
    // counted "von 2".
    b.replace("Adam, Eva;9;9;", "Adam, Eva;7;9;");
    b.replace("Berg, Jan;5;4;", "Berg, Jan;5;3;");
    writeFile("Arbeiten/A1-Liste.txt", b);
    typed(0, 1, "8");
    typed(1, 2, "2");
    {
        ScriptedDialogs d;
        d.saveFile(f);
        d.message(Said::changed(f), "Einzeln wählen");
        d.message("(1 von 2). Was soll in der Datei stehen? | Adam, Eva, Aufgabe 1: in der Datei \"7\", in diesem "
                  "Fenster \"8\"\n",
            "Wie in diesem Fenster");
        d.message("(2 von 2). Was soll in der Datei stehen? | Berg, Jan, Aufgabe 2: in der Datei \"3\", in diesem "
                  "Fenster \"2\"\n",
            "Wie in der Datei");
        NoteArbeit::existing()->Sichern();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    // the rows typed in lose their total and grade, as the window's save writes them
    EXPECT_EQ(readFile("Arbeiten/A1-Liste.txt"),
        "StS;081;K;Mathematik 1;Herr Xy;1;P;Extra\n"
        "A1;A2;;;;;;;;\n"
        "10;10;;;;;;;;\n"
        "85;70;55;40;25;10;\n"
        "Adam, Eva;8;9;;;;;;;;;;\n"
        "Berg, Jan;5;3;;;;;;;;;;;X2\n");
    // The window has to show the mixed result as well: its own 8, but the file's 3 in place of the
    // 2 typed.
    EXPECT_EQ(NoteArbeit::existing()->ui.ListBox1->Cell(0, 1), "8");
    EXPECT_EQ(NoteArbeit::existing()->ui.ListBox1->Cell(1, 2), "3");
    EXPECT_TRUE(NoteArbeit::existing()->sicher());
}

// A list the window made from a course list, changed elsewhere and saved again keeping both:
// the program-wide course stays the course list the window took, as after any other save.
TEST_F(KeepBothTest, AMergeLeavesTheCourseListTheWindowTook)
{
    const QString course = courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" });
    NoteArbeit* w = openNew(course);
    w->ui.pz[0]->setText("10");
    const QString f = path("Arbeiten/A1-meine.txt");
    ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(f);
        ASSERT_TRUE(w->Sichern());
    }
    ASSERT_EQ(CurrentCourse::datei(), course);
    QByteArray b = readFile("Arbeiten/A1-meine.txt");
    // In the saved line more semicolons follow the name, so "Berg, Jan;;;" becomes "Berg,
    // Jan;5;;": the 5 fills the empty first task and no later field shifts.
    b.replace("Berg, Jan;", "Berg, Jan;5");
    writeFile("Arbeiten/A1-meine.txt", b);
    typed(0, 1, "2");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(f);
        // Return takes the default button, so this also pins down that keeping both is the
        // default.
        d.message(Said::changed(f), ScriptedDialogs::Return);
        w->Sichern();
        EXPECT_TRUE(d.shown("Mit \"Beides behalten\"")) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_TRUE(QString::fromUtf8(readFile("Arbeiten/A1-meine.txt")).contains("\nAdam, Eva;2;"));
    EXPECT_TRUE(QString::fromUtf8(readFile("Arbeiten/A1-meine.txt")).contains("\nBerg, Jan;5;"));
    EXPECT_EQ(CurrentCourse::datei(), course);
    EXPECT_EQ(CurrentCourse::herkunft(), CurrentCourse::Herkunft::Datei);
}
