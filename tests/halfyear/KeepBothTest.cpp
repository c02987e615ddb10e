// The half-year list, its window untouched or edited, over a file another program changed since
// the window read it: the save's default keeps both sides' changes (support/KeepBoth.h).
#include "HalbjahrTestEnv.h"

#include "core/CurrentCourse.h"
#include "support/GridInput.h"
#include "support/KeepBoth.h"

#include <QToolButton>

using keepboth::Case;
using keepboth::Writer;

namespace
{
// Field 0 of a student line is the name and fields 1 to 14 are the grades, so the "X2" of Berg's
// line is field 15, past the columns the window shows. "Extra" likewise follows the six header
// fields the other lists use.
const char* kList = "Gy;082;K;Mathematik 1;Herr Xy;N;Extra\n"
                    "KA 1(s);mdl;;;;;;;;;;;;\n"
                    "50;50;;;;;;;;;;;;\n"
                    "Adam, Eva;2;3;;;;;;;;;;;;\n"
                    "Berg, Jan;1;2;;;;;;;;;;;;;X2\n";

// Looks the window up at each call, because the functions in writers() capture nothing. Return
// commits the edit, and the posted events run before the caller reads the grid or saves.
void typed(int row, int col, const QString& v)
{
    Grid* g = NotenHalbjahr::existing()->ui.ListBox1;
    typeInto(g, row, col, v);
    keyIntoGrid(g, Qt::Key_Return);
    QApplication::processEvents();
}
} // namespace

class KeepBothTest : public HalbjahrTest, public ::testing::WithParamInterface<Case>
{
public:
    // The parameters are built before a fixture object exists, so the functions in writers() reach
    // the running test through this pointer. They may be called only while a test runs.
    static KeepBothTest* self;
    void SetUp() override
    {
        HalbjahrTest::SetUp();
        self = this;
    }
    QString opened()
    {
        const QString f = listFile("H-Liste.txt", kList);
        gm::PfadHj = QDir::toNativeSeparators(path("Halbjahr"));
        // EXPECT and not ASSERT: an ASSERT macro of googletest needs a function returning void,
        // and this one returns the path.
        EXPECT_EQ(openList(f)->ui.ListBox1->RowCount(), 2);
        return f;
    }
};
KeepBothTest* KeepBothTest::self = nullptr;

namespace
{
std::vector<Writer> writers()
{
    Writer half;
    half.name = "HalfYearList";
    half.open = [] { return KeepBothTest::self->opened(); };
    half.own = "Adam, Eva";
    half.other = "Berg, Jan";
    half.field = 1;
    half.fieldName = "Berg, Jan, Spalte 1 \"KA 1\"";
    // The three values of Berg's grade differ (1 as read, 5 from the other program, 4 typed here),
    // so the result shows whose value was kept.
    half.old = "1";
    half.changed = "5";
    half.mine = "4";
    half.hiddenField = 15;
    half.hiddenOld = "X2";
    half.editOwn = [] { typed(0, 1, "1"); };
    half.editOther = [](const QString& v) { typed(1, 1, v); };
    half.dialogs = [](ScriptedDialogs&, const QString&) {};
    half.save = [] { QTest::mouseClick(NotenHalbjahr::existing()->ui.exportButton, Qt::LeftButton); };
    // The own edit turns Adam's 2 into 1; the 3 beside it must survive the save.
    half.holdsEdit = [](const QString& text) { return keepboth::lineIn(text, "Adam, Eva").startsWith("Adam, Eva;1;3"); };
    half.shows = [] {
        QStringList rows;
        const Grid* g = NotenHalbjahr::existing()->ui.ListBox1;
        for (int r = 0; r < g->RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 15; ++c)
                cells << g->Cell(r, c);
            rows << cells.join(';');
        }
        return rows;
    };
    half.window = [] { return static_cast<QWidget*>(NotenHalbjahr::existing()); };
    half.sicher = [] { return NotenHalbjahr::existing()->sicher(); };
    half.ownUnsaved = "Spalte 1 \"KA 1\": Adam, Eva";
    half.sameUnsaved = "Spalte 1 \"KA 1\": Adam, Eva; Berg, Jan";
    return { half };
}
} // namespace

TEST_P(KeepBothTest, TheDefaultKeepsTheTeachersAndTheOtherSidesChanges) { keepboth::run(GetParam()); }

INSTANTIATE_TEST_SUITE_P(HalfYear, KeepBothTest, ::testing::ValuesIn(keepboth::cases(writers())), keepboth::caseName);

// A list the window made from a course list, changed elsewhere and saved again keeping both:
// the program-wide course stays the course list the window took, as after any other save.
TEST_F(KeepBothTest, AMergeLeavesTheCourseListTheWindowTook)
{
    // A TEST_F on the parameterised fixture has no parameter, so GetParam() must not be called
    // here, nor keepboth::run() with it.
    const QString course = courseFile({ "Adam, Eva;8a", "Berg, Jan;8a" });
    NotenHalbjahr* w = openNew(course);
    const QString f = path("Halbjahr/meine.txt");
    ASSERT_TRUE(QDir().mkpath(path("Halbjahr")));
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(f);
        ASSERT_TRUE(w->Sichern());
    }
    ASSERT_EQ(CurrentCourse::datei(), course);
    QByteArray b = readFile("Halbjahr/meine.txt");
    // The new list has no grades yet, so "Berg, Jan;;" becomes "Berg, Jan;5;": the 5 lands in
    // field 1 and the number of fields stays the same.
    b.replace("Berg, Jan;", "Berg, Jan;5");
    writeFile("Halbjahr/meine.txt", b);
    typed(0, 1, "2");
    {
        ScriptedDialogs d;
        d.message(Said::changed(f), ScriptedDialogs::Return);
        ASSERT_TRUE(w->Sichern()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_TRUE(QString::fromUtf8(readFile("Halbjahr/meine.txt")).contains("\nAdam, Eva;2;"));
    EXPECT_TRUE(QString::fromUtf8(readFile("Halbjahr/meine.txt")).contains("\nBerg, Jan;5;"));
    EXPECT_EQ(CurrentCourse::datei(), course);
    EXPECT_EQ(CurrentCourse::herkunft(), CurrentCourse::Herkunft::Datei);
}
