// One rule for a key typed into a cell of every grade grid, as spreadsheets have it: a click
// puts a cell under the keys without editing it, and what is typed then replaces its text; F2,
// a double click or Return edits it, and what is typed then goes after its text.
#include "support/OtherCourse.h"

#include "classtests/NoteArbeit.h"
#include "exams/NotenPrufungenSEKI.h"
#include "exams/NotenschrAbitur.h"
#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"
#include "support/GridInput.h"

#include <QTest>

namespace gm = globalsModule;

// Declared ahead because the types refer to each other: Window::open takes a GridTyping&, while
// GridTyping is parameterised with Row, which contains a Window.
class GridTyping;

namespace {

using othercourse::shown;

// A grade grid in a window, opened on a list with its cell (row, col) holding `held`.
struct Window {
    // Becomes the first part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in the table.
    const char* name;
    // Called inside the test, not when the table is built, so it can write files through the
    // fixture. Dialogs that the window asks on opening are queued on the given object, which
    // outlives the call.
    std::function<Grid*(GridTyping&, ScriptedDialogs&)> open;
    int row, col;
    // Has to be the text of the grid's cell and of the editor opened on it; the test compares it
    // with both.
    QString held;
    QString over; // typed over the held text: the cell then holds it
    // May contain "\b" for Backspace. In the SekiExam row "E3" with "\b2" typed after it loses the
    // 3 and gains a 2, giving "E2".
    QString after; // typed after the held text while the cell is edited
    QString edited; // what the cell then holds
};

enum class Way { Click, F2, Return, DoubleClick };

// Holds its Window by value, as the vector that windows() returns is gone by the time the tests
// run.
struct Row {
    Window w;
    Way way;
    std::string name;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Row. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

const char* wayName(Way w)
{
    switch (w) {
    case Way::Click: return "ClickReplaces";
    case Way::F2: return "F2Edits";
    case Way::Return: return "ReturnEdits";
    case Way::DoubleClick: return "DoubleClickEdits";
    }
    return "";
}

} // namespace

// Stands outside the unnamed namespace so that it is the same class as the one declared at the
// top, which Window::open refers to.
class GridTyping : public OtherCourseTest, public ::testing::WithParamInterface<Row>
{
public:
    // A report window on a course list of two students, Adam's cells given by field number.
    template <class W> W* report(const char* file, const char* header, int fields, const std::map<int, QString>& adam)
    {
        QDir().mkpath(path("Kurse"));
        gm::PfadNoten = path("Kurse");
        gm::PfadNotenSEKII = path("Kurse");
        gm::PfadHj = path("Kurse");
        // Both lists start with the given number of empty fields. The map counts fields from 1 and
        // the list from 0, hence k - 1: { 7, "2" } sets a[6], which the table then looks for in
        // grid column 5. Keys must lie between 1 and the number of fields.
        QStringList a(fields), b(fields);
        a[0] = "Adam, Eva";
        a[1] = "9a";
        b[0] = "Berg, Ann";
        b[1] = "9a";
        for (const auto& [k, v] : adam)
            a[k - 1] = v;
        const QString f = writeFile(QString("Kurse/") + file,
            (QString(header) + "\n" + a.join(';') + "\n" + b.join(';') + "\n").toUtf8());
        return othercourse::openWith<W>(f, true);
    }
};

namespace {

std::vector<Window> windows()
{
    // Runs while the tests are being registered, before a fixture exists. The entries may
    // therefore only describe what to do; writing files and setting paths belongs inside the
    // functions.
    return {
        { "ClassTest",
            [](GridTyping& t, ScriptedDialogs& d) -> Grid* {
                const QString f = t.writeFile("Arbeiten/A1-Wert.txt",
                    "StS;081;K;M;X;1;P\nA1;A2\n10;10\n85;70;55;40;25;10;\nAdam, Eva;1;9;;;;;;;;;10;E5\n");
                NoteArbeit::vergessen();
                // Both answers are queued before the window is shown, in the order in which they
                // are asked: first load or create, then which file.
                d.message("Soll eine  Liste mit einer Arbeit geladen oder eine neu erstellt werden?", "Laden");
                d.openFile(f, "Wählen Sie eine Liste mit einer Arbeit");
                return shown<NoteArbeit>()->ui.ListBox1;
            },
            0, 1, "1", "5", "0", "10" },
        { "HalfYear",
            [](GridTyping& t, ScriptedDialogs& d) -> Grid* {
                const QString f = t.writeFile("Halbjahr/H-Liste.txt",
                    "Gy;092;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
                    "Adam, Eva;2;3;;;;;;;;;;;;\nBerg, Jan;1;2;;;;;;;;;;;;\n");
                gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
                d.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
                d.openFile(f, "Wählen Sie eine Datei");
                return shown<NotenHalbjahr>()->ui.ListBox1;
            },
            0, 1, "2", "3", "+", "2+" },
        { "Seki",
            [](GridTyping& t, ScriptedDialogs&) -> Grid* {
                // Field 7 holds "2" and appears in column 5. Typing "3" over it gives "3", typing
                // "+" after it gives "2+", so the two rules cannot be confused.
                return t.report<NotenSEKI>("091-K Deu 1 (Xy).txt",
                            "Gy;1;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH", 28, { { 7, "2" } })
                    ->ui.Listb;
            },
            0, 5, "2", "3", "+", "2+" },
        { "Vorstufe",
            [](GridTyping& t, ScriptedDialogs&) -> Grid* {
                return t.report<NotenVorstufe>("VS1-G Mat 1 (Abc).txt",
                            "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH", 30,
                            { { 7, "1" } })
                    ->ui.Listb;
            },
            0, 5, "1", "5", "1", "11" },
        { "Studienstufe",
            [](GridTyping& t, ScriptedDialogs&) -> Grid* {
                return t.report<NotenStudienst>("S1-K Bio 2 (Xy).txt",
                            "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH", 30,
                            { { 7, "1" } })
                    ->ui.Listb;
            },
            0, 5, "1", "5", "1", "11" },
        { "SekiExam",
            [](GridTyping& t, ScriptedDialogs&) -> Grid* {
                QDir().mkpath(t.path("PoP-Themen"));
                gm::PfadPruefnoten = t.path("Pruefungen");
                gm::PfadPoP = t.path("PoP-Themen");
                gm::PfadNoten = t.dir();
                CurrentCourse::leeren(true);
                ExamGrid* g = othercourse::shownOn<NotenPrufungenSEKI>(
                    t.copyFixture("exams/Pr-101-WP1 Deu 1 (Xy).txt", "Pruefungen/Pr-101-WP1 Deu 1 (Xy).txt"))
                                  ->ui.Listb;
                // The cell is set after the fixture has been loaded, so the row's held text does
                // not depend on what the file contains there.
                g->setCell(0, NotenPrufungenSEKI::ColWritten, "E3");
                return g;
            },
            0, NotenPrufungenSEKI::ColWritten, "E3", "G2", "\b2", "E2" },
        { "WrittenAbitur",
            [](GridTyping& t, ScriptedDialogs&) -> Grid* {
                // Set before the window opens; the day lies in the year of the task file copied
                // below.
                Clock::setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
                gm::PfadAbitur = t.path("Abitur");
                gm::start = false;
                t.copyFixture("exams/Abituraufgaben 2025.txt", "Abitur/Abituraufgaben 2025.txt");
                CurrentCourse::leeren(false);
                AbiturGrid* g = othercourse::shownOn<NotenschrAbitur>(
                    t.copyFixture("exams/schrAbi-Bio.txt", "Abitur/schrAbi-Bio.txt"))
                                    ->ui.Listb;
                g->setCell(0, NotenschrAbitur::ColRef, "1");
                return g;
            },
            0, NotenschrAbitur::ColRef, "1", "5", "1", "11" },
    };
}

// Crosses seven windows with four ways, 28 tests in all, named for instance "Seki_F2Edits".
// GoogleTest requires these names to be unique.
std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const Window& w : windows())
        for (Way way : { Way::Click, Way::F2, Way::Return, Way::DoubleClick })
            r.push_back({ w, way, std::string(w.name) + "_" + wayName(way) });
    return r;
}

// Keys into the open cell editor, "\b" as Backspace.
void keys(Grid* g, const QString& text)
{
    // Sent one character at a time, because the rule under test is about the first key: it may
    // replace the text, and those after it must add to it.
    for (QChar c : text) {
        if (c == u'\b')
            keyIntoGrid(g, Qt::Key_Backspace);
        else
            typeIntoGrid(g, QString(c));
    }
}

} // namespace

TEST_P(GridTyping, AKeyReplacesTheTextOfACellNotBeingEditedAndEditsOneBeingEdited)
{
    const Row& r = GetParam();
    const Window& w = r.w;
    ScriptedDialogs d;
    Grid* g = w.open(*this, d);
    ASSERT_TRUE(g);
    ASSERT_EQ(g->Cell(w.row, w.col), w.held);
    // Some windows ask for their list while opening. Remembering the length here keeps those
    // dialogs out of the last check.
    const qsizetype opened = d.transcript.size();

    clickGridCell(g, w.row, w.col);
    // An editor is there after a mere click too, so its presence does not tell whether the cell is
    // being edited. Only what typing does to the text shows that.
    ASSERT_TRUE(g->ActiveEditor()) << "a click puts the cell under the keys";
    switch (r.way) {
    case Way::Click:
        break;
    case Way::F2:
        keyIntoGrid(g, Qt::Key_F2);
        break;
    case Way::Return:
        keyIntoGrid(g, Qt::Key_Return);
        break;
    case Way::DoubleClick:
        // The second press of a double click lands on the editor the first one opened.
        QTest::mouseDClick(g->ActiveEditor(), Qt::LeftButton, {}, g->ActiveEditor()->rect().center());
        break;
    }
    ASSERT_TRUE(g->ActiveEditor()) << "the cell is still under the keys";
    // Neither the click nor the key that starts editing may have altered the text, or the results
    // below would rest on a different start.
    ASSERT_EQ(g->ActiveEditor()->text(), w.held);
    keys(g, r.way == Way::Click ? w.over : w.after);
    // Tab leaves the cell and thereby takes over what was typed. commitEdit() then ends an edit
    // that may still be open, so that the grid is read in a settled state.
    keyIntoGrid(g, Qt::Key_Tab);
    QApplication::processEvents();
    g->commitEdit();
    QApplication::processEvents();

    // For the ClassTest row, which holds "1", a click followed by "5" must give "5", while the
    // three editing ways followed by "0" must give "10".
    EXPECT_EQ(g->Cell(w.row, w.col), r.way == Way::Click ? w.over : w.edited);
    // Looks only at dialogs that came after opening. An entry here would mean that the grid
    // objected to the typed value, and its text then appears in the failure.
    EXPECT_EQ(d.transcript.mid(opened).join(" / ").toStdString(), "") << "nothing refused";
}

// The function at the end takes the test's name from the row; without it the tests would merely be
// numbered.
INSTANTIATE_TEST_SUITE_P(GradeGrids, GridTyping, ::testing::ValuesIn(rows()),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });
