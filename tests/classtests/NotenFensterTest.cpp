// Grading in the class-test window: points typed and graded, the thresholds bound to the sum of
// maxima, grade mode, the scale of the course, the corner-value box and its file.
#include "ArbeitTestEnv.h"


#include "classtests/NotenSkala.h"
#include "core/CourseLoad.h"
#include "support/Shots.h"
#include "support/WriteFaults.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <functional>

namespace
{

// kGy9 opens on the plain scale of 16 steps, kSts8 as an E course with CheckBox1 ticked and the
// E/G scale of 19 steps. A test picks its scale by the header it passes.
const char* kGy9 = "Gy;2;Klasse 9;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;";
const char* kSts8 = "StS;1;Klasse 8;K;1;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;";

// Collects the grade names in step order, so first() is the best step shown and last() the lowest.
// A step counts only if both its threshold box N and its grade box Z are visible. isVisible() is
// also false while a parent is hidden, so the window itself must be showing.
QStringList visibleSteps(const NoteArbeit* w)
{
    QStringList s;
    for (int j = 0; j < NoteArbeitUi::Steps; ++j)
        if (w->ui.N[j]->isVisible() && w->ui.Z[j]->isVisible())
            s << w->ui.Z[j]->text();
    return s;
}

// Returns six entries at all times, blanks included, so comparing with a full list also checks
// which boxes are empty.
QStringList texts(const std::array<QLineEdit*, 6>& e)
{
    QStringList s;
    for (const QLineEdit* f : e)
        s << f->text();
    return s;
}

} // namespace

// Shared fixture of the tests below. openCourse starts a new test on a generated course, openList
// starts from a saved list, and graded reads the result back from the table. Both open helpers
// hand out the window as a raw pointer, and tests that open several windows delete each one before
// opening the next.
class NotenFensterTest : public ArbeitTest
{
protected:
    // Builds a course of the first `students` names, each in class 9a whatever the header says.
    // The array holds five names, so the count must stay between 0 and 5; a larger one would read
    // past its end.
    NoteArbeit* openCourse(const char* header, const char* file, int students)
    {
        QStringList names;
        const char* first[] = { "Adam, Eva", "Berg, Jan", "Celik, Ece", "Dorn, Ida", "Ernst, Ole" };
        for (int i = 0; i < students; ++i)
            names << QString(first[i]) + ";9a";
        return openNew(courseFile(names, file, header));
    }
    // The window opened on the test list at path, as the teacher loads it at the opening.
    NoteArbeit* openList(const QString& path)
    {
        NoteArbeit::vergessen();
        // The script has to be alive while open() runs, because the question and the file dialog
        // come up during it. It ends with this function, so a caller that expects dialogs later
        // sets up its own.
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message(kAsk, "Laden");
        d.openFile(path, "Wählen Sie eine Liste mit einer Arbeit");
        return open();
    }
    // Reads one column from top to bottom. Column 0 holds the name, the tasks start at column 1,
    // column 11 is the total in points and column 12 the grade.
    static QStringList graded(const NoteArbeit* w, int col)
    {
        QStringList s;
        for (int r = 0; r < w->ui.ListBox1->RowCount(); ++r)
            s << w->ui.ListBox1->Cell(r, col);
        return s;
    }
};

// Walks through points mode as a teacher would: maxima typed, sum taken, points typed, graded.
// Then it changes a maximum and shows that grading is refused until the sum is taken again, with
// the old results left standing.
TEST_F(NotenFensterTest, PointsTypedAndGraded)
{
    NoteArbeit* w = openCourse(kGy9, "092-K Mat 1 (Xy).txt", 5);
    QTest::keyClicks(w->ui.pz[0], "20");
    QTest::keyClicks(w->ui.pz[1], "20");
    QTest::keyClicks(w->ui.pz[2], "10");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton); // "Summe?"
    EXPECT_EQ(w->ui.Gesamt->text(), "50");
    EXPECT_EQ(visibleSteps(w), NotenSkala::stufenNamen(NotenSkala::Skala::Plain, w->mode()));
    EXPECT_EQ(w->ui.N[0]->text(), "47");
    EXPECT_EQ(w->ui.N[15]->text(), "<3");
    // The first five boxes are 13, 10, 7, 4 and 1 sixteenths of 100, rounded to one decimal: 13/16
    // is 81.25, shown as 81.3. The sixth box is left out of this comparison.
    EXPECT_EQ(texts(w->ui.E).mid(0, 5), QStringList({ "81.3", "62.5", "43.8", "25", "6.3" }));

    const char* points[5][3] = { { "20", "20", "7" }, { "18", "17", "8" }, { "10", "10", "5" },
        { "1", "1", "0" }, { "15", "10", "5" } };
    // Only the first cell is clicked. Three Tabs per row have to carry the cursor on to the first
    // task of the next student, otherwise the totals below would come out wrong.
    clickCell(w, 0, 1);
    for (int r = 0; r < 5; ++r)
        for (int t = 0; t < 3; ++t) {
            typeInCell(w, points[r][t]);
            key(w, Qt::Key_Tab);
        }
    key(w, Qt::Key_Return);
    {
        ScriptedDialogs d; // nothing to say
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    // The totals are the row sums, for example 20 + 20 + 7 = 47, which just reaches the threshold
    // 47 in N[0] and so earns the 1+ below.
    EXPECT_EQ(graded(w, 11), QStringList({ "47", "43", "25", "2", "30" }));
    // A grade without plus or minus is padded with a blank where the sign would stand, as in "3 ".
    // The lowest step, "6", has no such variants and no blank. Comparisons must keep that blank.
    EXPECT_EQ(graded(w, 12), QStringList({ "1+", "1-", "3 ", "6", "3+" }));
    EXPECT_FALSE(w->sicher());

    // A changed maximum without "Summe?": nobody is graded.
    w->ui.pz[2]->setText("20");
    // Gives the fourth student 1 + 1 + 10 = 12 points. Until a run is accepted, the old total 2
    // stays in the table, which tells a refused run from a finished one.
    w->ui.ListBox1->setCell(3, 3, "10");
    {
        ScriptedDialogs d;
        d.message("Bitte zuerst 'Summe?' anklicken.");
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    // The refused run still brings the displayed sum up to 20 + 20 + 20 = 60. The thresholds stay
    // those of 50 points, so sum and thresholds disagree until "Summe?" is clicked.
    EXPECT_EQ(w->ui.Gesamt->text(), "60");
    EXPECT_EQ(graded(w, 11), QStringList({ "47", "43", "25", "2", "30" }));
    EXPECT_EQ(w->ui.N[0]->text(), "47") << "the thresholds are not worked out by the button";

    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    // Now the run goes through: the fourth row shows 12, and the top threshold has moved from 47
    // of 50 to 56 of 60.
    EXPECT_EQ(graded(w, 11), QStringList({ "47", "43", "25", "12", "30" }));
    EXPECT_EQ(w->ui.N[0]->text(), "56");
}

// In grade mode the task boxes hold percentage weights and the cells hold grades. Corner values
// and steps are hidden, a row with a gap is graded from the weights it has, and weights that do
// not add up to 100 stop the run.
TEST_F(NotenFensterTest, GradeModeGradesByWeights)
{
    NoteArbeit* w = openCourse(kGy9, "092-K Mat 1 (Xy).txt", 2);
    w->ui.RadioProzent->setChecked(true);
    EXPECT_EQ(visibleSteps(w), QStringList());
    EXPECT_FALSE(w->ui.E[0]->isVisible());
    EXPECT_FALSE(w->ui.Rectangle1->isVisible());
    EXPECT_EQ(w->ui.st[0]->text(), "%");
    EXPECT_EQ(w->ui.Prozent->text(), "% ?");
    for (int i = 0; i < 3; ++i)
        w->ui.pz[i]->setText(QStringList({ "50", "30", "20" })[i]);
    Grid* t = w->ui.ListBox1;
    for (int c = 1; c <= 3; ++c) {
        t->setCell(0, c, QStringList({ "2", "3+", "1-" })[c - 1]);
        // The second student has no grade for the task weighted 30, so the 2+ expected below rests
        // on 50 + 20 = 70 of the 100 weights. That is what the bold type marks.
        t->setCell(1, c, QStringList({ "2", "", "1-" })[c - 1]);
    }
    {
        ScriptedDialogs d;
        w->Berechne_Action();
    }
    EXPECT_EQ(graded(w, 12), QStringList({ "2 ", "2+" }));
    // The mark stands on the grade itself: the total column is empty in this mode.
    EXPECT_FALSE(t->item(0, 12)->font().bold());
    EXPECT_TRUE(t->item(1, 12)->font().bold()) << "graded from part of the weights";
    EXPECT_FALSE(t->item(1, 11)->font().bold());

    // 50 + 30 + 10 = 90, so the run is refused with a message. The sum is shown nevertheless, and
    // the grades of the earlier run remain.
    w->ui.pz[2]->setText("10");
    {
        ScriptedDialogs d;
        d.message("Summe der Prozentzahlen <> 100");
        w->Berechne_Action();
    }
    EXPECT_EQ(w->ui.Gesamt->text(), "90");
    EXPECT_EQ(graded(w, 12), QStringList({ "2 ", "2+" }));

    // back to points mode: the box and the steps come back
    QTest::mouseClick(w->ui.Label1, Qt::LeftButton);
    EXPECT_TRUE(w->ui.RadioPunkte->isChecked());
    EXPECT_TRUE(w->ui.E[0]->isVisible());
    EXPECT_EQ(w->ui.st[0]->text(), "P.");
}

// A points run that stops at a comma leaves the rows after it as they were, their marks
// from the grade mode included; a row it grades loses its mark.
TEST_F(NotenFensterTest, APointsRunStoppedEarlyKeepsTheMarksOfTheRowsItLeaves)
{
    // Three students, so that one row lies before the faulty entry, one holds it and one follows
    // it.
    NoteArbeit* w = openCourse(kGy9, "092-K Mat 1 (Xy).txt", 3);
    w->ui.RadioProzent->setChecked(true);
    for (int i = 0; i < 2; ++i)
        w->ui.pz[i]->setText(QStringList({ "50", "50" })[i]);
    Grid* t = w->ui.ListBox1;
    // Only the first of two tasks weighted 50 gets a grade, so each row is graded from half the
    // weights and starts out bold.
    t->setCell(0, 1, "2");
    t->setCell(1, 1, "3");
    t->setCell(2, 1, "4");
    {
        ScriptedDialogs d;
        w->Berechne_Action();
    }
    ASSERT_EQ(graded(w, 12), QStringList({ "2 ", "3 ", "4 " }));
    for (int r = 0; r < 3; ++r)
        ASSERT_TRUE(t->item(r, 12)->font().bold()) << "graded from part of the weights";

    // The same cells are now read as points, with maxima 10 and 10. The sum is taken first, since
    // a points run asks for it after the maxima have changed.
    w->ui.RadioPunkte->setChecked(true);
    w->ui.pz[0]->setText("10");
    w->ui.pz[1]->setText("10");
    {
        ScriptedDialogs d;
        w->Prozent_Action();
    }
    t->setCell(0, 1, "5");
    // The comma stands in the second row. The first row is graded before the run gets there; the
    // third holds a valid 4 but is not reached, so its total stays empty and its old grade and
    // mark remain.
    t->setCell(1, 1, "2,5");
    {
        ScriptedDialogs d;
        d.message("Bitte nur ganze Bewertungspunkte verwenden: Berg, Jan - ungültige Eingaben.");
        w->Berechne_Action();
    }
    EXPECT_EQ(graded(w, 11), QStringList({ "5", "", "" }));
    EXPECT_FALSE(t->item(0, 12)->font().bold()) << "a total is no mean of part of the weights";
    EXPECT_TRUE(t->item(1, 12)->font().bold());
    EXPECT_TRUE(t->item(2, 12)->font().bold());
    EXPECT_EQ(graded(w, 12).mid(1), QStringList({ "3 ", "4 " }));
}

// Switches one window from the E course to the G course and checks that the steps, the lowest
// threshold, the sixth corner box and AB1 change together.
TEST_F(NotenFensterTest, ScaleFollowsTheCourseLevel)
{
    NoteArbeit* w = openCourse(kSts8, "081-K Mat 1 (Xy).txt", 1);
    ASSERT_TRUE(w->ui.CheckBox1->isChecked()) << "an E course";
    for (int i = 0; i < 4; ++i)
        w->ui.pz[i]->setText("25");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    const QStringList eg = visibleSteps(w);
    // The E/G scale runs from the E grades into the G grades: index 15 is already G3 and index 18
    // is G6. Its lowest step is therefore N[18], while the scales of 16 steps end at N[15].
    ASSERT_EQ(eg.size(), 19);
    EXPECT_EQ(eg.first(), "E1+");
    EXPECT_EQ(eg[15], "G3");
    EXPECT_EQ(eg.last(), "G6");
    EXPECT_TRUE(w->ui.E[5]->isVisible());
    EXPECT_EQ(w->ui.st[20]->text(), "G5- =");
    EXPECT_TRUE(w->ui.N[18]->text().startsWith("< ")) << w->ui.N[18]->text().toStdString();
    EXPECT_TRUE(w->AB1);

    // The boxes are changed one after the other, so for a moment neither is ticked. That state
    // also means the E/G scale; only the second line brings in the G scale.
    w->ui.CheckBox1->setChecked(false);
    w->ui.CheckBox2->setChecked(true); // G course
    const QStringList g = visibleSteps(w);
    ASSERT_EQ(g.size(), 16);
    EXPECT_EQ(g.first(), "G1+");
    EXPECT_EQ(g.last(), "G6");
    // The sixth corner box belongs to the E/G scale alone. The lowest step, marked by "<", moves
    // up from N[18] to N[15].
    EXPECT_FALSE(w->ui.E[5]->isVisible());
    EXPECT_EQ(w->ui.N[15]->text().left(1), "<");
    EXPECT_FALSE(w->AB1);
}

// The shape the window grades with, and the steps it shows at a total of 60 points.
TEST_F(NotenFensterTest, ScaleShapeAndVisibleStepsAtATotalOtherThan100)
{
    const char* kSts6 = "StS;1;Klasse 6;K;1;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;";
    // Each row gives a course, the two ticks set by hand, and the shape expected. With Sts8 only
    // "II" alone leads to the 16 G steps; the last two courses have the plain 16 steps with no
    // tick at all.
    const struct {
        const char* header;
        const char* file;
        bool kursI, kursII;
        bool eg;
        int steps;
    } cases[] = {
        { kSts8, "081-K Mat 1 (Xy).txt", true, false, true, 19 },
        { kSts8, "081-K Mat 1 (Xy).txt", true, true, true, 19 },
        // neither ticked: the E/G scale, thresholds alike
        { kSts8, "081-K Mat 1 (Xy).txt", false, false, true, 19 },
        { kSts8, "081-K Mat 1 (Xy).txt", false, true, false, 16 },
        { kGy9, "092-K Mat 1 (Xy).txt", false, false, false, 16 },
        { kSts6, "061-K Mat 1 (Xy).txt", false, false, false, 16 },
    };
    for (const auto& c : cases) {
        NoteArbeit* w = openCourse(c.header, c.file, 1);
        w->ui.pz[0]->setText("40");
        w->ui.pz[1]->setText("20");
        // The sum is taken while the boxes still stand as the course set them. The ticks change
        // only afterwards, so the thresholds checked below must follow the boxes without another
        // click.
        QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
        w->ui.CheckBox1->setChecked(c.kursI);
        w->ui.CheckBox2->setChecked(c.kursII);
        const std::string label = std::string(c.file).substr(0, 3) + (c.kursI ? " I" : "")
            + (c.kursII ? " II" : "");
        EXPECT_EQ(w->egSkala(), c.eg) << label;
        EXPECT_EQ(w->AB1, c.eg) << label << ": thresholds and completion take the same shape";
        const QStringList shown = visibleSteps(w);
        EXPECT_EQ(shown.size(), c.steps) << label;
        // value(0) returns an empty string for an empty list, so a window without steps fails this
        // comparison instead of stopping the program.
        EXPECT_EQ(shown.value(0), c.eg ? "E1+" : c.kursII ? "G1+" : "1+") << label;
        // Every step shown has its threshold, the lowest one the "<" step.
        for (int j = 0; j < c.steps; ++j)
            EXPECT_FALSE(w->ui.N[j]->text().isEmpty()) << label << " step " << j;
        EXPECT_TRUE(w->ui.N[c.steps - 1]->text().startsWith("<")) << label;
        delete NoteArbeit::existing();
        gm::resetAllForTests(); // the next window asks for its course again
    }
}

// Checks which corner values are defaults and which are the teacher's. Defaults change with the
// scale, a typed value outlives the change, and cleared boxes are filled again when the sum is
// taken. Then it grades at the bottom of the E/G scale.
TEST_F(NotenFensterTest, AnECourseOpensWithTheEgDefaultsAndGradesOnItsLowestSteps)
{
    NoteArbeit* w = openCourse(kSts8, "081-K Mat 1 (Xy).txt", 2);
    ASSERT_TRUE(w->ui.CheckBox1->isChecked());
    // These are 16, 13, 10, 7, 4 and 1 nineteenths of 100: 16/19 gives 84.2 and 1/19 gives 5.3.
    // The G scale divides by sixteenths instead.
    const QStringList egDefaults = { "84.2", "68.4", "52.6", "36.8", "21.1", "5.3" };
    EXPECT_EQ(texts(w->ui.E), egDefaults);
    // The G scale brings its own defaults; values typed stay whatever the scale.
    w->ui.CheckBox1->setChecked(false);
    w->ui.CheckBox2->setChecked(true);
    EXPECT_EQ(texts(w->ui.E), QStringList({ "81.3", "62.5", "43.8", "25", "6.3", "0" }));
    w->ui.CheckBox2->setChecked(false);
    w->ui.CheckBox1->setChecked(true);
    EXPECT_EQ(texts(w->ui.E), egDefaults);
    // One typed value is enough to test the rule: 90 must survive the change to the G scale, where
    // untouched boxes would show 81.3.
    w->ui.E[0]->setText("90");
    w->ui.CheckBox1->setChecked(false);
    w->ui.CheckBox2->setChecked(true);
    EXPECT_EQ(w->ui.E[0]->text(), "90");
    w->ui.CheckBox2->setChecked(false);
    w->ui.CheckBox1->setChecked(true);
    w->ui.E[0]->setText("");
    // Empties the corner boxes, so the defaults expected after the next sum come from completing
    // empty boxes and not from values left over.
    w->PushButton1_Action();

    // 60 points: a student on the three lowest steps is graded on steps the window shows.
    w->ui.pz[0]->setText("60");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    EXPECT_EQ(texts(w->ui.E), egDefaults);
    ASSERT_EQ(visibleSteps(w).size(), 19);
    // With 60 points the last corner value, 5.3 percent, is 3.18 and shows as 3 in N[17]. N[18]
    // takes whatever lies below that.
    EXPECT_EQ(w->ui.N[16]->text(), "6");
    EXPECT_EQ(w->ui.N[17]->text(), "3");
    EXPECT_EQ(w->ui.N[18]->text(), "< 3");
    w->ui.ListBox1->setCell(0, 1, "4");
    w->ui.ListBox1->setCell(1, 1, "59");
    ScriptedDialogs d;
    QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    // A total of 4 reaches the 3 of N[17] but not the 6 of N[16], so the grade must be the name
    // shown at index 17. The total 59 is in the top step.
    EXPECT_EQ(graded(w, 12), QStringList({ w->ui.Z[17]->text(), "E1+" }));
    EXPECT_TRUE(w->ui.Z[17]->isVisible());
}

// A points run grades on the steps of the scale chosen alone: after the E/G scale gave way to
// the G scale, a total below the lowest threshold the teacher typed gets no grade, not one of
// the E/G scale's hidden steps, and the overview keeps the step table the run graded by.
TEST_F(NotenFensterTest, APointsRunUsesNoHiddenStepOfTheOtherScale)
{
    NoteArbeit* w = openCourse(kSts8, "081-K Mat 1 (Xy).txt", 2);
    ASSERT_TRUE(w->ui.CheckBox1->isChecked());
    w->ui.pz[0]->setText("60");
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    // Makes sure the E/G scale really left a lowest step at index 18. It is hidden after the
    // change of scale, and a total of 1 would fit it if the run still looked there.
    ASSERT_EQ(w->ui.N[18]->text(), "< 3");
    w->ui.CheckBox1->setChecked(false);
    w->ui.CheckBox2->setChecked(true);
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    ASSERT_EQ(visibleSteps(w).size(), 16);
    // Replaces the "<" entry of the lowest G step by a plain 3, so no step shown catches totals
    // below 3. It is typed after the last "Summe?", directly before grading.
    w->ui.N[15]->setText("3");
    w->ui.ListBox1->setCell(0, 1, "1");
    w->ui.ListBox1->setCell(1, 1, "59");
    ScriptedDialogs d;
    QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    EXPECT_EQ(graded(w, 11), QStringList({ "1", "59" }));
    // The total 1 is written but gets no grade, while 59 is graded as usual. The empty cell is
    // thus due to the threshold and not to a run that stopped.
    EXPECT_EQ(graded(w, 12).value(0), "");
    EXPECT_NE(graded(w, 12).value(1), "");
}

// Grade mode grades on the test's course levels after a Gymnasium course was loaded elsewhere.
TEST_F(NotenFensterTest, GradeModeKeepsTheLevelsOfTheTestShown)
{
    NoteArbeit* w = openCourse(kSts8, "081-K Mat 1 (Xy).txt", 1);
    // Loads another course behind the open window. The window still shows the Sts8 test, so the
    // levels must come from the test and not from the course loaded last.
    ASSERT_TRUE(gm::LeseDaten("UTF-8", writeCourse({ "Zorn, Ina;9a" }, "092-K Mat 1 (Xy).txt", kGy9)));
    w->ui.RadioProzent->setChecked(true);
    w->ui.pz[0]->setText("50");
    w->ui.pz[1]->setText("50");
    w->ui.ListBox1->setCell(0, 1, "e2");
    w->ui.ListBox1->setCell(0, 2, "g3");
    ScriptedDialogs d;
    QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    // Without levels, 2 and 3 at equal weights would average 2.5. The result E4 shows that G3 was
    // converted to the E scale before averaging.
    EXPECT_EQ(graded(w, 12), QStringList({ "E4 " }));
    // The entry typed in lower case is rewritten in the table with a capital level letter.
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "E2");
}

// Grade mode in a course with levels: the row with grades without their level is named and left
// without a grade, before or after a levelled row.
TEST_F(NotenFensterTest, GradeModeNamesTheRowWithoutLevelsWhereverItStands)
{
    const QStringList plain { "3", "3" }, levelled { "E2", "E3" };
    // Runs both orders, because a levelled row may come before or after the row without levels.
    // The messages and the levelled student's grade must be the same either way.
    for (const bool plainFirst : { true, false }) {
        NoteArbeit* w = openCourse(kSts8, "081-K Mat 1 (Xy).txt", 2);
        w->ui.RadioProzent->setChecked(true);
        w->ui.pz[0]->setText("50");
        w->ui.pz[1]->setText("50");
        for (int c = 1; c <= 2; ++c) {
            w->ui.ListBox1->setCell(plainFirst ? 0 : 1, c, plain[c - 1]);
            w->ui.ListBox1->setCell(plainFirst ? 1 : 0, c, levelled[c - 1]);
        }
        const QString who = w->ui.ListBox1->Cell(plainFirst ? 0 : 1, 0);
        ScriptedDialogs d;
        // Any message is let through here, since the exact list is compared afterwards: first the
        // one naming the student, then the general one, and nothing more.
        d.allowAnyMessage();
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
        EXPECT_EQ(d.messages(),
            QStringList({ "Bitte die Noten bei " + who + " kontrollieren - Note ohne Anforderungsniveau.",
                "Noten mit Anforderungsniveau: Bitte die Eingaben prüfen." }))
            << plainFirst;
        // E2 and E3 at equal weights average 2.5, which is graded E2- and not E3+. The row without
        // levels stays empty in both orders.
        EXPECT_EQ(graded(w, 12), plainFirst ? QStringList({ "", "E2-" }) : QStringList({ "E2-", "" }))
            << plainFirst;
        delete w;
    }
}

// A new list already shows the steps of its course, although there are no maxima to work out
// thresholds from. Grading then gives one request for the maxima and writes no grade.
TEST_F(NotenFensterTest, GradingWithoutMaximaAsksForTheMaxima)
{
    NoteArbeit* w = openCourse(kGy9, "092-K Mat 1 (Xy).txt", 1);
    EXPECT_EQ(w->ui.Z[0]->text(), "1+") << "a new list shows the grade steps of its course";
    EXPECT_EQ(w->ui.Z[15]->text(), "6");
    w->ui.ListBox1->setCell(0, 1, "5");
    ScriptedDialogs d;
    d.message("Bitte zuerst die Höchstpunkte der Aufgaben eingeben.");
    QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    EXPECT_EQ(d.messages().size(), 1);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 12), "");
}

// Saves six corner values, clears them, loads them back, and then tries files that are empty,
// short, unreadable or in another encoding. A refused file must leave the boxes as they were, so
// each refusal is followed by a look at the values.
TEST_F(NotenFensterTest, CornerValueFileRoundTrip)
{
    NoteArbeit* w = openCourse(kSts8, "081-K Mat 1 (Xy).txt", 1);
    const QStringList six = { "85", "70", "55", "40", "25", "10" };
    for (int k = 0; k < 6; ++k)
        w->ui.E[k]->setText(six[k]);
    ASSERT_TRUE(QDir().mkpath(path("Eck")));
    const QString file = path("Eck/Bew-Mathe.txt");
    // Remembered because saving corner values must not redirect the path of the course list.
    const QString courseFile = gm::pfad;
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei (Bew-...)");
        QTest::mouseClick(w->ui.BewSpeichern, Qt::LeftButton);
        // The dialog proposes "Bew-" followed by the name of the course file. After a save it
        // builds on the name last saved, which gives the doubled prefix checked further down.
        EXPECT_TRUE(d.transcript.join('|').contains("[Bew-081-K Mat 1 (Xy).txt]"))
            << d.transcript.join('|').toStdString();
    }
    EXPECT_EQ(QString::fromUtf8(readFile("Eck/Bew-Mathe.txt")),
        "Bewertungseckpunkte Herr Xy;85;70;55;40;25;10\n");
    EXPECT_EQ(gm::pfad, courseFile) << "a corner-value file is no course list";

    QTest::mouseClick(w->ui.PushButton1, Qt::LeftButton); // "-"
    // QStringList(6) is six default strings, and Qt treats a null string as equal to an empty one,
    // so this means all six boxes are blank.
    EXPECT_EQ(texts(w->ui.E), QStringList(6));
    // Leaves points mode on purpose, so that the check after loading shows the file switching the
    // window back.
    w->ui.RadioProzent->setChecked(true);
    {
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie eine Datei");
        QTest::mouseClick(w->ui.BewLaden, Qt::LeftButton);
    }
    EXPECT_EQ(texts(w->ui.E), six);
    EXPECT_TRUE(w->ui.RadioPunkte->isChecked()) << "loading switches to points mode";
    EXPECT_FALSE(w->sicher());
    {
        ScriptedDialogs d; // the next save proposes a name after the file just saved
        d.saveFile("");
        w->BewSpeichern_Action();
        EXPECT_TRUE(d.transcript.join('|').contains("[Bew-Bew-Mathe.txt]"));
    }

    // Refused files change nothing.
    for (const auto& [name, data, message] :
        { std::tuple { "leer.txt", QByteArray(" \n85;70"),
              "Liste kann nicht gelesen werden. Falsches Format." },
            std::tuple { "nichts.txt", QByteArray(),
                "Liste kann nicht gelesen werden. Falsches Format." } }) {
        // In leer.txt the values stand in the second line below a blank one. It is refused like
        // the empty file, so only the first line counts.
        const QString f = writeFile(QString("Eck/") + name, data);
        ScriptedDialogs d;
        d.openFile(f);
        d.message(message);
        w->BewLaden_Action();
        EXPECT_EQ(texts(w->ui.E), six) << name;
    }
    ScriptedDialogs d;
    // A folder stands in for a file that cannot be opened. It gets a message of its own, different
    // from the one for a wrong format.
    d.openFile(path("Eck"));
    d.message("Die Datei kann nicht gelesen werden.");
    w->BewLaden_Action();
    EXPECT_EQ(texts(w->ui.E), six);

    // Three fields: two values, the rest empty.
    const QString three = writeFile("Eck/drei.txt",
        "\xEF\xBB\xBF"
        "Bewertungseckpunkte X; 90 ;80\r\nzweite");
    ASSERT_TRUE(w->eckwerteLaden(three));
    EXPECT_EQ(texts(w->ui.E), QStringList({ "90", "80", "", "", "", "" }));

    // Not UTF-8: read as Windows Latin 1 and said so; UTF-16 refused with its message.
    {
        // The single byte FC is not valid UTF-8. It is ü in Windows Latin 1 and a cedilla in Mac
        // Roman, which is why the message below offers both readings of the name.
        const QString latin = writeFile("Eck/latin.txt", "Bewertungseckpunkte Frau M\xFCller;88;77\n");
        ScriptedDialogs d;
        d.message(" ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 1 gelesen");
        ASSERT_TRUE(w->eckwerteLaden(latin));
        EXPECT_EQ(texts(w->ui.E), QStringList({ "88", "77", "", "", "", "" }));
        ASSERT_EQ(d.messages().size(), 1);
        EXPECT_EQ(d.messages().first(),
            QString::fromUtf8("Die Datei \"latin.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als "
                              "Windows Latin 1 gelesen; beim nächsten Sichern wird sie in UTF-8 "
                              "geschrieben. Betroffen: Zeile 1. Die erste so gelesene Zeile der "
                              "Eckwerte ist Zeile 1: \"Bewertungseckpunkte Frau Müller;88;77\"; "
                              "bitte prüfen Sie vor dem Sichern, ob sie stimmt. Als Mac Roman gelesen "
                              "hieße Zeile 1 \"Bewertungseckpunkte Frau M¸ller;88;77\" statt "
                              "\"Bewertungseckpunkte Frau Müller;88;77\"."));
    }
    {
        // The length is given because the text contains zero bytes, at which a plain C string
        // would end. The literals are split so that "B" does not extend the hex escape and the
        // digits 1 and 2 do not join the \0 before them into another octal escape.
        const QByteArray utf16("\xFF\xFE" "B\0e\0;\0" "1\0" "2\0\n\0", 14);
        const QString wide = writeFile("Eck/utf16.txt", utf16);
        ScriptedDialogs d;
        d.message(" ist in UTF-16 oder als Binärdatei geschrieben und kann nicht gelesen werden.");
        EXPECT_FALSE(w->eckwerteLaden(wide));
        EXPECT_EQ(texts(w->ui.E), QStringList({ "88", "77", "", "", "", "" }));
    }
}

// Joins the window fixture with the parameter a TEST_P needs, so the helpers above work while
// writing is made to fail.
class CornerFileSaveFaults : public NotenFensterTest, public WriteFaultParam
{
};

// Tries to save one corner value under each write fault handed in. The outcome expected is the
// message that the file was not saved and that the previous one is unchanged.
TEST_P(CornerFileSaveFaults, KeepTheOldFileAndSaySo)
{
    NoteArbeit* w = openCourse(kGy9, "092-K Mat 1 (Xy).txt", 1);
    w->ui.E[0]->setText("85");
    const QString target = path("Eck/Bew-x.txt");
    expectWriteFault(
        target,
        [&](ScriptedDialogs& d) {
            d.saveFile(target);
            // The question about replacing comes up only when there is a file to replace, so it is
            // scripted only then.
            if (QFileInfo::exists(target)) // a file this window did not read
                d.message("gibt es schon", "Ersetzen");
            QTest::mouseClick(w->ui.BewSpeichern, Qt::LeftButton);
        },
        "Die Datei konnte nicht gesichert werden. Die bisherige Datei ist unverändert.");
}
ZEL_WRITE_FAULTS(CornerFileSaveFaults);

// A second corner value above the first would give a step of negative width. The window warns once
// but keeps both values as typed and still works out the thresholds.
TEST_F(NotenFensterTest, RisingCornerValuesAreUsedWithAWarning)
{
    NoteArbeit* w = openCourse(kGy9, "092-K Mat 1 (Xy).txt", 1);
    w->ui.pz[0]->setText("50");
    w->ui.E[0]->setText("50");
    w->ui.E[1]->setText("60");
    {
        ScriptedDialogs d;
        d.message("negative Breite");
        QTest::mouseClick(w->ui.Prozent, Qt::LeftButton); // worked out twice, told once
    }
    EXPECT_EQ(w->ui.E[0]->text(), "50");
    EXPECT_EQ(w->ui.E[1]->text(), "60");
    // The third step takes the first corner value: 50 percent of 50 points is 25.
    EXPECT_EQ(w->ui.N[2]->text(), "25");
}

// Grades five students across the E/G scale and takes a picture of the finished window. Maxima of
// 30, 30 and 40 add up to 100, so each total can be read as a percentage.
TEST_F(NotenFensterTest, WindowAfterGrading)
{
    NoteArbeit* w = openCourse(kSts8, "081-K Mat 1 (Xy).txt", 5);
    const char* maxima[] = { "30", "30", "40" };
    for (int i = 0; i < 3; ++i) {
        w->ui.S[i]->setText(QString("Teil %1").arg(i + 1));
        w->ui.pz[i]->setText(maxima[i]);
    }
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    const char* points[5][3] = { { "28", "27", "38" }, { "20", "22", "30" }, { "15", "14", "20" },
        { "8", "10", "12" }, { "3", "2", "4" } };
    for (int r = 0; r < 5; ++r)
        for (int t = 0; t < 3; ++t)
            w->ui.ListBox1->setCell(r, t + 1, points[r][t]);
    {
        ScriptedDialogs d;
        w->Berechne_Action();
    }
    EXPECT_EQ(graded(w, 11), QStringList({ "93", "72", "49", "30", "9" }));
    EXPECT_EQ(graded(w, 12).first(), "E1 ");
    EXPECT_EQ(visibleSteps(w).size(), 19);
    // Lets pending layout and paint events run before the window is grabbed, so the picture shows
    // the state after grading.
    QApplication::processEvents();
    EXPECT_TRUE(saveShot(w->grab(), "classtests/NoteArbeit-benotet.png"));
}

// Marks and the total sum are no part of the list: a grading leaves a saved list saved unless
// it changed a cell the save writes, and closing then asks nothing.
TEST_F(NotenFensterTest, AGradingLeavesASavedListSavedUnlessItChangedACellTheSaveWrites)
{
    // Each row is a whole saved list. A second run that yields the stored total and grade changes
    // nothing; a grade not yet stored does; and weights of 50 + 40 = 90 are refused before a cell
    // is touched.
    const struct {
        const char* what;
        const char* list;
        bool unsaved;
    } cases[] = {
        {"grades by weights as they stand", "Gy;092;K;M;X;1;%\nA1;A2\n50;50\n;;;;;;\nAdam, Eva;2;2;;;;;;;;;;2 \n", false},
        {"a grade by weights not yet given", "Gy;092;K;M;X;1;%\nA1;A2\n50;50\n;;;;;;\nAdam, Eva;2;2;;;;;;;;;;\n", true},
        {"weights not adding up", "Gy;092;K;M;X;1;%\nA1;A2\n50;40\n;;;;;;\nAdam, Eva;2;2;;;;;;;;;;\n", false},
        {"points, total and grade as they stand", "Gy;092;K;M;X;1;P\nA1;A2\n10;10\n;;;;;;\nAdam, Eva;10;10;;;;;;;;;20;1+\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString list = listFile("A1-Note.txt", c.list);
        NoteArbeit* w = openList(list);
        // The list must count as saved right after loading, otherwise the check after grading
        // would say nothing about the grading.
        ASSERT_TRUE(w->sicher());
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            w->Berechne_Action();
        }
        EXPECT_EQ(!w->sicher(), c.unsaved) << graded(w, 11).join('|').toStdString() << " / "
                                           << graded(w, 12).join('|').toStdString();
        if (!c.unsaved) {
            // An empty script is set up for the closing, so a question about saving would be
            // unexpected here.
            ScriptedDialogs none;
            EXPECT_TRUE(w->close()) << "closing asks nothing";
        }
        // close() leaves the object alive, so it is deleted here before the next case opens its
        // own window.
        delete w;
    }
}

// Corner values loaded into a points list leave it unsaved only when they are others than
// the list's: closing then asks nothing.
TEST_F(NotenFensterTest, LoadedCornerValuesOfTheListLeaveItSaved)
{
    const QString list = listFile("A1-Ecken.txt",
        "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n85;70;55;40;25;10;\n"
        "Adam, Eva;9;9;;;;;;;;;18;E1 \n");
    for (const auto& [values, unsaved] :
         { std::pair{ "85;70;55;40;25;10", false }, std::pair{ "80;70;55;40;25;10", true } }) {
        SCOPED_TRACE(values);
        NoteArbeit* w = openList(list);
        ASSERT_TRUE(w->sicher());
        // The text begins as a QByteArray, so the plus signs join strings. With the bare literal
        // in front they would try to add two pointers.
        const QString file = writeFile("Eck/Bew-Mathe.txt",
            QByteArray("Bewertungseckpunkte Herr Xy;") + values + "\n");
        {
            ScriptedDialogs d;
            d.openFile(file, "Wählen Sie eine Datei");
            QTest::mouseClick(w->ui.BewLaden, Qt::LeftButton);
        }
        // Checks the first value, 85 or 80, before the saved state, to show that the file really
        // reached the boxes.
        EXPECT_EQ(w->ui.E[0]->text(), QString(values).section(';', 0, 0));
        EXPECT_EQ(!w->sicher(), unsaved);
        if (!unsaved) {
            ScriptedDialogs none;
            EXPECT_TRUE(w->close()) << "closing asks nothing";
        }
        delete w;
    }
}

// A command that changes nothing the save writes leaves a saved list saved, and closing then
// asks nothing: the level is written "2" only for "Kurs II" alone, "1" else; corner values a
// list did not hold are written empty, as completed or cleared.
TEST_F(NotenFensterTest, ACommandThatChangesNothingTheSaveWritesLeavesTheListSaved)
{
    const struct {
        const char* what;
        char level;
        std::function<void(NoteArbeit*)> command;
        bool unsaved;
        // Default corner line for cases that name none. Only the last case overrides it, with a
        // list that holds no corner values.
        const char* corners = "85;70;55;40;25;10;";
    } cases[] = {
        {"Kurs I taken off, neither box left", '1', [](NoteArbeit* w) { w->ui.CheckBox1->click(); }, false},
        {"Kurs II ticked beside Kurs I", '1', [](NoteArbeit* w) { w->ui.CheckBox2->click(); }, false},
        {"Kurs II taken off", '2', [](NoteArbeit* w) { w->ui.CheckBox2->click(); }, true},
        {"Kurs I ticked beside Kurs II", '2', [](NoteArbeit* w) { w->ui.CheckBox1->click(); }, true},
        {"the sum of the maxima", '1', [](NoteArbeit* w) { QTest::mouseClick(w->ui.Prozent, Qt::LeftButton); }, false},
        {"the caption of the mode shown", '1', [](NoteArbeit* w) { QTest::mouseClick(w->ui.Label1, Qt::LeftButton); }, false},
        {"the caption of the other mode", '1', [](NoteArbeit* w) { QTest::mouseClick(w->ui.Label2, Qt::LeftButton); }, true},
        {"corner values cleared", '1', [](NoteArbeit* w) { QTest::mouseClick(w->ui.PushButton1, Qt::LeftButton); }, true},
        {"completed corner values of a list without them cleared", '1',
            [](NoteArbeit* w) { QTest::mouseClick(w->ui.PushButton1, Qt::LeftButton); }, false, ";;;;;;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString list = listFile("A1-Niveau.txt",
            QStringLiteral("StS;081;K;Mathematik 1;Herr Xy;%1;P\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n"
                           "%2\nAdam, Eva;9;9;;;;;;;;;18;E1 \n")
                .arg(QChar(c.level), c.corners));
        NoteArbeit* w = openList(list);
        ASSERT_TRUE(w->sicher());
        // Confirms that the level in the file reached the boxes: "2" ticks Kurs II, "1" does not.
        // Without that the command would start from the wrong state.
        ASSERT_EQ(w->ui.CheckBox2->isChecked(), c.level == '2');
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            c.command(w);
        }
        EXPECT_EQ(!w->sicher(), c.unsaved);
        if (!c.unsaved) {
            ScriptedDialogs none;
            EXPECT_TRUE(w->close()) << "closing asks nothing";
        }
        delete w;
    }
}
