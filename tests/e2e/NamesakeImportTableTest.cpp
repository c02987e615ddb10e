// Every import that finds its pupils by name: two pupils of one name, in the course or in the
// list, cannot be told apart by it. Their grades go to neither; they are named and left to the
// teacher, and every other pupil gets his grade.
#include "support/OtherCourse.h"

#include "halfyear/NotenHalbjahr.h"
#include "reportgrades/NotenSEKI.h"
#include "reportgrades/NotenStudienst.h"
#include "reportgrades/NotenVorstufe.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

namespace gm = globalsModule;

// Declared ahead because the types form a circle: the fixture takes a Row as its parameter, a Row
// holds an Import, and an Import's function takes the fixture by reference.
class NamesakeImport;

namespace {

using othercourse::shown;

// Where the namesakes stand: twice in the course (the list names each once, with the grades
// 4 and 2), or once in the course and twice in the list.
enum class Twice { InCourse, InList };

// One way of importing, held as data, so that a single test body serves windows of different
// classes. What differs between them (opening, ticking, starting the import) is hidden in the
// function; the test itself sees only a grid and a column.
struct Import {
    const char* name;
    // Opens the window on Adam and the pupils named, runs the import of the list lines (name and
    // grade each) and gives the window's grid.
    std::function<Grid*(NamesakeImport&, ScriptedDialogs&, const QStringList& pupils,
        const QVector<std::pair<QString, QString>>& lines)>
        run;
    // Counted from 0. The namesakes' rows are checked in this same column, so a wrong number here
    // would let their check pass on a cell no import fills.
    int col; // the cell the grade goes to
    QString adam; // Adam's grade, as the cell then shows it
};

// Holds its Import by value: the vector that imports() returns is gone by the time the tests run.
struct Row {
    Import i;
    Twice twice;
    std::string name;
};
// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Each header goes with one kind of window and one width of pupil row: 28 cells with this one, 30
// with the two below.
const char* kSeki10Header = "Gy;2;Klasse 10;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;40:60;0;;;;-1;HH";
const char* kStudHeader = "Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;0;;;40:60;;;Zellen;60;-1;HH";
const char* kVsHeader = "Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH";

} // namespace

class NamesakeImport : public OtherCourseTest, public ::testing::WithParamInterface<Row>
{
public:
    // A report window on a course list of the pupils.
    template <class W> W* report(const char* file, const char* header, int fields, const QStringList& pupils)
    {
        QDir().mkpath(path("Kurse"));
        // These settings are globals that outlive a test, so each is set anew and none keeps the
        // folder of an earlier one.
        gm::PfadNoten = path("Kurse");
        gm::PfadNotenSEKII = path("Kurse");
        gm::PfadHj = path("Kurse");
        gm::PfadKlausur = path("Kurse");
        gm::PfadPruefnoten = path("Kurse");
        QString text = QString(header) + "\n";
        for (const QString& p : pupils) {
            // All cells start empty and only the first two are filled, so fields must be at least
            // 2. With 28 fields a row is "Adam, Eva;10a" and 26 more semicolons, and any grade
            // seen later comes from the import.
            QStringList f(fields);
            f[0] = p;
            f[1] = "10a";
            text += f.join(';') + "\n";
        }
        return othercourse::openWith<W>(writeFile(QString("Kurse/") + file, text.toUtf8()), true);
    }
    // A graded class-test list of the lines.
    QString testList(const QVector<std::pair<QString, QString>>& lines)
    {
        QString t = "Gy;101;K;Liste;Frau X;0;N\nA1;;;;;;;;;\n10;;;;;;;;;\n1;2;3;4;5;6;\n";
        for (const auto& [name, grade] : lines) {
            // 13 cells with the grade in the last: Adam's line reads "Adam, Eva;5;;;;;;;;;;5;3".
            // The comma inside a name does no harm, as the cells are split at semicolons.
            QStringList cells(13);
            cells[0] = name;
            cells[1] = "5";
            cells[11] = "5";
            cells[12] = grade;
            t += cells.join(';') + "\n";
        }
        return writeFile("Kurse/A1-Liste.txt", t.toUtf8());
    }
    // A half-year list of one written column at 100 %.
    QString halfYearList(const QVector<std::pair<QString, QString>>& lines)
    {
        QString t = "Gy;101;K;Liste;Frau X;0\nA (s)\n100\n";
        for (const auto& [name, grade] : lines)
            t += name + ";" + grade + "\n";
        return writeFile("Kurse/H-Liste.txt", t.toUtf8());
    }
};

namespace {

// W has to be named in the call, since it cannot be deduced from a lambda passed as std::function.
template <class W> Import testImport(const char* name, const char* list, const char* header, int fields,
    std::function<void(W*)> tick, std::function<void(W*)> import, int col, const char* adam)
{
    // The lambda captures by value because it runs long after this function has returned. The
    // texts are captured as bare pointers, so they must be literals or other strings that live as
    // long as the program.
    return { name,
        [=](NamesakeImport& t, ScriptedDialogs& d, const QStringList& pupils, const QVector<std::pair<QString, QString>>& lines) -> Grid* {
            W* w = t.report<W>(list, header, fields, pupils);
            // The answer is queued before the import starts, because the file dialog comes up
            // inside that call and is answered from the script.
            d.openFile(t.testList(lines), "Wählen Sie die Klausurdatei mit den Noten");
            tick(w);
            import(w);
            return w->ui.Listb;
        },
        col, adam };
}

// Like testImport, but without a box to tick: the window's impor1_Action is called directly.
template <class W> Import halfYearImport(const char* name, const char* list, const char* header, int fields, int col, const char* adam)
{
    return { name,
        [=](NamesakeImport& t, ScriptedDialogs& d, const QStringList& pupils, const QVector<std::pair<QString, QString>>& lines) -> Grid* {
            W* w = t.report<W>(list, header, fields, pupils);
            d.openFile(t.halfYearList(lines), "Wählen Sie die Datei mit den Halbjahresnoten");
            w->impor1_Action();
            return w->ui.Listb;
        },
        col, adam };
}

std::vector<Import> imports()
{
    return {
        { "SekiExamList",
            [](NamesakeImport& t, ScriptedDialogs& d, const QStringList& pupils, const QVector<std::pair<QString, QString>>& lines) -> Grid* {
                NotenSEKI* w = t.report<NotenSEKI>("102-K Deu 1 (Xy).txt", kSeki10Header, 28, pupils);
                QString text = "Gy;10;K;Deutsch 1;Frau X;Pr\n";
                // The grade is the eighth cell: seven semicolons follow the name, as in "Adam,
                // Eva;;;;;;;3;".
                for (const auto& [name, grade] : lines)
                    text += name + ";;;;;;;" + grade + ";\n";
                d.openFile(t.writeFile("Kurse/Pr-102-K Deu 1 (Xy).txt", text.toUtf8()), "Wählen Sie die Datei mit den Prüfungsnoten");
                w->impor2_Action();
                return w->ui.Listb;
            },
            24, "3" },
        testImport<NotenSEKI>("SekiTestList", "102-K Deu 1 (Xy).txt", kSeki10Header, 28,
            [](NotenSEKI* w) { w->ui.Check[0]->setChecked(true); }, [](NotenSEKI* w) { w->BevelButton1_Action(); }, 5, "3"),
        halfYearImport<NotenSEKI>("SekiHalfYearList", "102-K Deu 1 (Xy).txt", kSeki10Header, 28, 16, "3"), // half-year 2
        testImport<NotenStudienst>("StudienstufeTestList", "S1-K Bio 2 (Xy).txt", kStudHeader, 30,
            [](NotenStudienst* w) { w->ui.Check[0]->setChecked(true); }, [](NotenStudienst* w) { w->BevelButton1_Action(); }, 5,
            "3"),
        halfYearImport<NotenStudienst>("StudienstufeHalfYearList", "S1-K Bio 2 (Xy).txt", kStudHeader, 30, 5, "3"),
        testImport<NotenVorstufe>("VorstufeTestList", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30,
            [](NotenVorstufe* w) { w->ui.Check[0]->setChecked(true); }, [](NotenVorstufe* w) { w->BevelButton1_Action(); }, 5,
            "3"),
        halfYearImport<NotenVorstufe>("VorstufeHalfYearList", "VS1-G Mat 1 (Abc).txt", kVsHeader, 30, 5, "3"),
        { "HalfYearWindowTestList",
            [](NamesakeImport& t, ScriptedDialogs& d, const QStringList& pupils, const QVector<std::pair<QString, QString>>& lines) -> Grid* {
                // This window reads a half-year list of its own instead of a course list, so
                // report() is not used. The pupils' cells are empty, and column 1 can only be
                // filled by the import.
                QString text = "Gy;102;K;Deutsch 1;Herr Xy;N\nKA 1(s);mdl;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n";
                for (const QString& p : pupils)
                    text += p + ";;;;;;;;;;;;;\n";
                const QString f = t.writeFile("Halbjahr/H-Liste.txt", text.toUtf8());
                gm::PfadHj = QDir::toNativeSeparators(t.path("Halbjahr"));
                {
                    // A script of its own for opening the window; it ends with the block, which
                    // leaves the import's dialogs to d.
                    ScriptedDialogs open;
                    open.allowAnyMessage();
                    open.message("Soll eine Halbjahresliste geladen oder eine neu erstellt werden?", "Laden");
                    open.openFile(f, "Wählen Sie eine Datei");
                    shown<NotenHalbjahr>();
                }
                NotenHalbjahr* w = NotenHalbjahr::existing();
                // All boxes are cleared first, so that exactly one is ticked whatever the window
                // started with.
                for (QCheckBox* c : w->ui.ImEx)
                    c->setChecked(false);
                w->ui.ImEx[0]->setChecked(true);
                d.openFile(t.testList(lines), "Wählen Sie die Datei mit den Noten der Arbeit");
                QTest::mouseClick(w->ui.impor, Qt::LeftButton);
                return w->ui.ListBox1;
            },
            1, "3" },
    };
}

// Runs when GoogleTest registers the tests, before any of them starts, so it may only build data;
// windows are opened later, in run. Eight imports give sixteen rows.
std::vector<Row> rows()
{
    std::vector<Row> r;
    for (const Import& i : imports()) {
        r.push_back({ i, Twice::InCourse, std::string(i.name) + "_TwoInTheCourse" });
        r.push_back({ i, Twice::InList, std::string(i.name) + "_TwoInTheList" });
    }
    return r;
}

} // namespace

TEST_P(NamesakeImport, TwoPupilsOfOneNameAreNamedAndLeftToTheTeacher)
{
    const Row& r = GetParam();
    ScriptedDialogs d;
    d.allowAnyMessage();
    const bool inCourse = r.twice == Twice::InCourse;
    const QStringList pupils = inCourse ? QStringList { "Adam, Eva", "Meier, Lukas", "Meier, Lukas" }
                                        : QStringList { "Adam, Eva", "Meier, Lukas" };
    // The same three lines serve both cases. With two Meiers in the course, matching by order
    // would give them 4 and 2; with one, the first or the last line would win. Either would fill a
    // cell that has to stay empty.
    Grid* g = r.i.run(*this, d, pupils, { { "Adam, Eva", "3" }, { "Meier, Lukas", "4" }, { "Meier, Lukas", "2" } });
    ASSERT_TRUE(g);
    // Stops here if the grid has other rows than the pupils, since the checks below rely on Adam
    // in row 0 and the Meiers after him.
    ASSERT_EQ(g->RowCount(), pupils.size());
    // Adam is the control: without his grade, an import that did nothing at all would also leave
    // the Meiers' cells empty.
    EXPECT_EQ(g->Cell(0, r.i.col).trimmed(), r.i.adam) << "the others get their grades";
    for (int row = 1; row < pupils.size(); ++row)
        EXPECT_EQ(g->Cell(row, r.i.col), "") << "Meier in row " << row << ": no grade of another pupil";
    // In the course case the list names Meier twice as well, yet the message expected is the one
    // about the course.
    const QString told = d.transcript.join(" / ");
    EXPECT_TRUE(told.contains(QString(inCourse ? "Im Kurs" : "In der Liste")
        + " stehen mehrere Schüler mit demselben Namen: Meier, Lukas"))
        << told.toStdString();
}

// The names have to be unique and made of letters, digits and underscores, as in
// "SekiExamList_TwoInTheCourse"; GoogleTest rejects others.
INSTANTIATE_TEST_SUITE_P(ImportsByName, NamesakeImport, ::testing::ValuesIn(rows()),
    [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });
