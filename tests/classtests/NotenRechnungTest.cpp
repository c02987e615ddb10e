// The grade scales, the completion of the corner values, the point thresholds and the two ways
// of grading, from the worked examples of the rules.
#include "classtests/NotenRechnung.h"
#include "classtests/NotenSkala.h"

#include "core/globalsModule.h"

#include <gtest/gtest.h>
#include <tuple>

namespace gm = globalsModule;
using NotenSkala::Ecken;
using NotenSkala::Skala;

namespace
{

// The expected numbers go through the same zahlText as the computed ones, so corner values are
// compared as displayed text and not as raw doubles.
QStringList texts(std::initializer_list<double> v)
{
    QStringList s;
    for (double x : v)
        s << NotenSkala::zahlText(x);
    return s;
}

// Only the first m corner values are turned into text: 6 for the 19-step scale, 5 for the 16-step
// one, whose sixth slot is checked separately.
QStringList corners(const Ecken& c, int m)
{
    QStringList s;
    for (int i = 0; i < m; ++i)
        s << NotenSkala::zahlText(c[i]);
    return s;
}

// Builds a course mode as a value and leaves the globals untouched, unlike NotenTest::sekI. Tests
// can therefore pass one course and have the globals hold another.
CourseMode sekIMode(const char* schulform, const char* stufe)
{
    CourseMode m;
    m.Schulform = schulform;
    m.StufeKurz = stufe;
    m.SEKI = true;
    return m;
}

// The course globals outlive a single test, so they are reset both before and after each one.
// Without this, a Schulform or SEKI set in one test would still hold in the next.
class NotenTest : public ::testing::Test
{
protected:
    void SetUp() override { gm::resetAllForTests(); }
    void TearDown() override { gm::resetAllForTests(); }
    static void sekI(const char* schulform, const char* stufe)
    {
        gm::Schulform = schulform;
        gm::StufeKurz = stufe;
        gm::SEKI = true;
    }
};

} // namespace

// Each band between two corners is three steps wide. Missing corners are spread evenly between the
// known ones, starting from 100 and ending at 0, where the last stretch has one step more. With
// c(1) = 73 and c(4) = 30 the steps are 27 / 6 = 4.5, then 43 / 9 = 4.78, then 30 / 4 = 7.5, which
// puts c(5) at 30 - 22.5 = 7.5.
TEST(Completion, WorkedExamples)
{
    const struct {
        const char* what;
        bool neunzehn;
        // Percent values. A corner that is 0 or left out of the braces counts as missing, so { 0,
        // 0, 59 } gives c(2) alone.
        Ecken given;
        QStringList corners;
        // Width of a single step in each band, as a fraction of 1 while the corners are in
        // percent: 0.045 stands for 4.5 percent. A rising pair of corners gives a negative width,
        // such as (50 - 60) / 300.
        std::vector<double> widths; // s(1) ...
    } cases[] = {
        { "19 steps, none", true, {}, texts({ 84.2, 68.4, 52.6, 36.8, 21.1, 5.3 }),
            std::vector<double>(6, 1.0 / 19) },
        { "19 steps, c1 and c4", true, { 0, 73, 0, 0, 30, 0 },
            texts({ 86.5, 73, 58.7, 44.3, 30, 7.5 }),
            { 0.045, 0.045, 43.0 / 900, 43.0 / 900, 43.0 / 900, 0.075 } },
        { "16 steps, none", false, {}, texts({ 81.3, 62.5, 43.8, 25, 6.3 }),
            std::vector<double>(5, 0.0625) },
        { "16 steps, c0 and c2", false, { 90, 0, 60 }, texts({ 90, 75, 60, 34.3, 8.6 }),
            { 1.0 / 30, 0.05, 0.05, 6.0 / 70, 6.0 / 70 } },
        { "19 steps, all six", true, { 87, 73, 59, 45, 30, 15 }, texts({ 87, 73, 59, 45, 30, 15 }),
            { 13.0 / 300, 14.0 / 300, 14.0 / 300, 14.0 / 300, 0.05, 0.05 } },
        { "19 steps, only c2", true, { 0, 0, 59 }, texts({ 86.3, 72.7, 59, 41.3, 23.6, 5.9 }),
            { 41.0 / 900, 41.0 / 900, 41.0 / 900, 0.059, 0.059, 0.059 } },
        { "19 steps, only c3", true, { 0, 0, 0, 40 }, texts({ 85, 70, 55, 40, 22.9, 5.7 }),
            { 0.05, 0.05, 0.05, 0.05, 0.4 / 7, 0.4 / 7 } },
        { "16 steps, only c3", false, { 0, 0, 0, 40 }, texts({ 85, 70, 55, 40, 10 }),
            { 0.05, 0.05, 0.05, 0.05, 0.1 } },
        { "19 steps, c0 c1 c5", true, { 87, 73, 0, 0, 0, 15 },
            texts({ 87, 73, 58.5, 44, 29.5, 15 }),
            { 13.0 / 300, 14.0 / 300, 29.0 / 600, 29.0 / 600, 29.0 / 600, 29.0 / 600 } },
        { "negative counts as missing", false, { 0, -5, 60 }, texts({ 86.7, 73.3, 60, 34.3, 8.6 }),
            { 4.0 / 90, 4.0 / 90, 4.0 / 90, 6.0 / 70, 6.0 / 70 } },
        { "above 100", true, { 120 }, texts({ 120, 97.5, 75, 52.5, 30, 7.5 }),
            { -20.0 / 300, 0.075, 0.075, 0.075, 0.075, 0.075 } },
        { "rising", true, { 50, 60 }, texts({ 50, 60, 46.2, 32.3, 18.5, 4.6 }),
            { 50.0 / 300, -10.0 / 300, 0.6 / 13, 0.6 / 13, 0.6 / 13, 0.6 / 13 } },
        { "equal", false, { 60, 0, 60 }, texts({ 60, 60, 60, 34.3, 8.6 }),
            { 40.0 / 300, 0, 0, 6.0 / 70, 6.0 / 70 } },
    };
    for (const auto& c : cases) {
        // vervollstaendigen fills in the corners and widths in place, so it works on a copy of the
        // constant case.
        Ecken e = c.given;
        e[5] = c.neunzehn ? e[5] : 7.5; // the 16-step shape leaves c(5) alone
        QVector<double> s(10, 0.0);
        NotenSkala::vervollstaendigen(e, s, c.neunzehn);
        EXPECT_EQ(corners(e, c.neunzehn ? 6 : 5), c.corners) << c.what;
        if (!c.neunzehn) {
            EXPECT_EQ(e[5], 7.5) << c.what;
        }
        // The widths in s start at index 1, the expected list at 0, hence the shift by one.
        for (size_t b = 0; b < c.widths.size(); ++b)
            EXPECT_NEAR(s[int(b) + 1], c.widths[b], 1e-7) << c.what << " band " << b + 1;
        // The slots on either side of the six bands must stay at their initial 0.
        EXPECT_EQ(s[0], 0.0);
        EXPECT_EQ(s[7], 0.0);
        // The expected result hangs on the text of the case name. Only the corner above 100 and
        // the rising pair produce a negative width; equal corners give a width of 0, which does
        // not count as negative. Renaming one of these two cases changes what is expected here.
        EXPECT_EQ(NotenSkala::negativeBreite(s, c.neunzehn),
            QString(c.what) == "above 100" || QString(c.what) == "rising")
            << c.what;
    }
}

// Thresholds are the lowest points for each step, worked out from the completed corners, the step
// widths and the total, then rounded to whole points.
TEST(Thresholds, FromCornerValuesAndTotal)
{
    // The values show rounding in two stages, first to one decimal and then to a whole number:
    // 12.45 becomes 12.5 and then 13, while 12.44 becomes 12.4 and then 12. Rounding once would
    // turn 12.45 into 12.
    EXPECT_EQ(NotenSkala::round11(34.375), 34);
    EXPECT_EQ(NotenSkala::round11(12.45), 13);
    EXPECT_EQ(NotenSkala::round11(12.44), 12);
    EXPECT_EQ(NotenSkala::round11(46.9), 47);
    EXPECT_EQ(NotenSkala::round1(81.25), 81.3);

    const struct {
        const char* what;
        bool neunzehn;
        Ecken given;
        int total;
        // One entry per step, 16 or 19. The last is the previous threshold with a less-than sign
        // in front, written with a space on the 19-step scale and without one on the 16-step
        // scale. The texts are compared exactly, so that space matters.
        QStringList thresholds;
    } cases[] = {
        { "plain, none, 50", false, {}, 50,
            { "47", "44", "41", "38", "34", "31", "28", "25", "22", "19", "16", "13", "9", "6", "3",
                "<3" } },
        { "E/G, none, 60", true, {}, 60,
            { "57", "54", "51", "47", "44", "41", "38", "35", "32", "28", "25", "22", "19", "16",
                "13", "10", "6", "3", "< 3" } },
        { "E/G, all given, 60", true, { 85, 70, 55, 40, 25, 10 }, 60,
            { "57", "54", "51", "48", "45", "42", "39", "36", "33", "30", "27", "24", "21", "18",
                "15", "12", "9", "6", "< 6" } },
        { "no total", false, {}, 0,
            { "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "<0" } },
    };
    // For 50 points on 16 even steps, a step is worth 3.125 points: the first threshold is 46.875,
    // rounded to 47, and the fifth 34.375, rounded to 34. With given corners each third entry is a
    // corner itself, so 85 percent of 60 appears as 51 in third place.
    for (const auto& c : cases) {
        Ecken e = c.given;
        QVector<double> s(10, 0.0);
        NotenSkala::vervollstaendigen(e, s, c.neunzehn);
        EXPECT_EQ(NotenSkala::schwellen(e, s, c.total, c.neunzehn), c.thresholds) << c.what;
    }
}

TEST_F(NotenTest, StepLabelsOfTheThreeScales)
{
    // The globals hold another course each time: the labels come from the mode passed alone.
    sekI("Gy", "09");
    // The globals describe a Gy course in year 09 while the mode passed is StS in year 08; labels
    // read from the globals could differ from the expected ones.
    const QStringList g = NotenSkala::stufenNamen(Skala::G, sekIMode("StS", "08"));
    // A plain grade is padded with a blank to the width of the signed ones, as in "G1 ", but the
    // last label is not. Grades are compared as these exact texts elsewhere, so the padding is
    // part of the result.
    EXPECT_EQ(g,
        QStringList({ "G1+", "G1 ", "G1-", "G2+", "G2 ", "G2-", "G3+", "G3 ", "G3-", "G4+", "G4 ",
            "G4-", "G5+", "G5 ", "G5-", "G6" }));
    // The E/G list has only 16 labels although its scale has 19 steps, and its "G2" is not padded.
    // Callers append the three lowest labels themselves, as the grading test by points does.
    EXPECT_EQ(NotenSkala::stufenNamen(Skala::EG, sekIMode("StS", "08")),
        QStringList({ "E1+", "E1 ", "E1-", "E2+", "E2 ", "E2-", "E3+", "E3 ", "E3-", "E4+", "E4 ",
            "E4-", "G2+", "G2", "G2-", "G3" }));
    EXPECT_EQ(NotenSkala::eckNamen(Skala::EG, true),
        QStringList({ "E1- =", "E2- =", "E3- =", "E4- =", "G2- =", "G5- =" }));
    EXPECT_EQ(NotenSkala::eckNamen(Skala::G, true),
        QStringList({ "G1- =", "G2- =", "G3- =", "G4- =", "G5- =" }));

    gm::SEKI = false;
    gm::Schulform = "Gy";
    gm::StufeKurz = "S";
    EXPECT_EQ(NotenSkala::stufenNamen(Skala::Plain, sekIMode("Gy", "09")),
        QStringList({ "1+", "1 ", "1-", "2+", "2 ", "2-", "3+", "3 ", "3-", "4+", "4 ", "4-", "5+",
            "5 ", "5-", "6" }));
    EXPECT_EQ(NotenSkala::eckNamen(Skala::Plain, true),
        QStringList({ "1- =", "2- =", "3- =", "4- =", "5- =" }));
    sekI("StS", "08");
    EXPECT_EQ(NotenSkala::stufenNamen(Skala::Plain, CourseMode()).first(), "15");
    EXPECT_EQ(NotenSkala::stufenNamen(Skala::Plain, CourseMode()).last(), "0");
    EXPECT_EQ(NotenSkala::eckNamen(Skala::Plain, false),
        QStringList({ "13 =", "10 =", "7 =", "4 =", "1 =" }));
}

namespace
{

// Pads the tasks to the ten cells of a row, so a test lists only the cells it needs.
NotenRechnung::Zeile row(const QString& name, const QStringList& tasks)
{
    NotenRechnung::Zeile z;
    z.name = name;
    z.tasks = tasks;
    while (z.tasks.size() < 10)
        z.tasks << QString();
    // Total and grade start with a leftover text. A test can then tell a result that was cleared
    // (empty) from a row that was never touched (still "alt").
    z.total = "alt";
    z.grade = "alt";
    return z;
}

} // namespace

// punkteNoten adds up the task points, finds the first threshold the total reaches and takes the
// label at the same index. It writes total and grade into the rows and returns the messages.
TEST_F(NotenTest, GradingByPoints)
{
    sekI("Gy", "09");
    const QStringList maxima = { "10", "10", "10", "10", "10" };
    QStringList thresholds = { "47", "44", "41", "38", "34", "31", "28", "25", "22", "19", "16",
        "13", "9", "6", "3", "<3" };
    // Three empty thresholds and, below, three more labels fill both lists up to 19 entries, so
    // that index for index they still belong together. A total of 0 must stop at "<3" and give
    // "6", never one of the added labels.
    thresholds << ""
               << ""
               << "";
    QStringList labels = NotenSkala::stufenNamen(Skala::Plain, sekIMode("Gy", "09"));
    labels << "G4-"
           << "G5-"
           << "G6";

    // A total of 43 misses 44 but reaches 41, the third threshold, so the third label "1-"
    // applies. A cell holding only a blank counts as an entry and gives total 0 and a "6"; a row
    // with no entry at all gets neither total nor grade.
    const struct {
        QStringList tasks;
        const char* total;
        const char* grade;
        const char* message; // "" for none
    } cases[] = {
        { { "9", "8", "10", "7", "9" }, "43", "1-", "" },
        { { "9", "9", "9", "9", "9" }, "45", "1 ", "" },
        { { "10", "10", "10", "10", "7" }, "47", "1+", "" },
        { { "0", "0", "0", "0", "0" }, "0", "6", "" },
        { { "2" }, "2", "6", "" },
        // Task points are whole: "3.5" is refused, not cut to 3.
        { { "3.5", "2.5" }, "", "",
            "Bitte die Bewertungspunkte bei N kontrollieren - ungültige Eingaben." },
        // Points below 0 are no points: the message, and no grade.
        { { "-2", "10" }, "", "",
            "Bitte die Bewertungspunkte bei N kontrollieren - ungültige Eingaben." },
        { { " " }, "0", "6", "" },
        // Points above a maximum: the message, and no grade until they are mended.
        { { "12", "10" }, "", "", "Punktzahl für Teilaufgabe bei N größer als die Vorgabe." },
        { { "5", "2+", "5" }, "", "",
            "Bitte die Bewertungspunkte bei N kontrollieren - ungültige Eingaben." },
        { { "g5" }, "", "",
            "Bitte die Bewertungspunkte bei N kontrollieren - ungültige Eingaben." },
        { {}, "", "", "" },
        // A text that is no number is refused as a grade mark is.
        { { "x", "nb" }, "", "",
            "Bitte die Bewertungspunkte bei N kontrollieren - ungültige Eingaben." },
        { { "5", "abc" }, "", "",
            "Bitte die Bewertungspunkte bei N kontrollieren - ungültige Eingaben." },
        { { "4", ".5", "3." }, "", "",
            "Bitte die Bewertungspunkte bei N kontrollieren - ungültige Eingaben." },
        { { "4", "3" }, "7", "5 ", "" },
    };
    for (const auto& c : cases) {
        QVector<NotenRechnung::Zeile> rows { row("N", c.tasks) };
        // Set beforehand to show that grading by points clears the mark left by weighted grading.
        rows[0].marked = true;
        const QStringList m = NotenRechnung::punkteNoten(rows, maxima, thresholds, labels);
        EXPECT_EQ(rows[0].total, c.total) << c.tasks.join('|').toStdString();
        EXPECT_EQ(rows[0].grade, c.grade) << c.tasks.join('|').toStdString();
        EXPECT_EQ(m, QString(c.message).isEmpty() ? QStringList() : QStringList { c.message })
            << c.tasks.join('|').toStdString();
        EXPECT_FALSE(rows[0].marked) << "a total is no mean over part of the weights";
    }

    // A comma ends the run: earlier rows are graded, this one and later ones keep their results.
    QVector<NotenRechnung::Zeile> rows { row("A", { "9", "9", "9", "9", "9" }), row("B", { "3,5" }),
        row("C", { "1" }) };
    const QStringList m = NotenRechnung::punkteNoten(rows, maxima, thresholds, labels);
    EXPECT_EQ(
        m, QStringList({ "Bitte nur ganze Bewertungspunkte verwenden: B - ungültige Eingaben." }));
    EXPECT_EQ(rows[0].grade, "1 ");
    EXPECT_EQ(rows[1].grade, "alt");
    EXPECT_EQ(rows[2].grade, "alt");

    // E/G thresholds of 60 points with all corners given.
    sekI("StS", "08");
    const QStringList eg = { "57", "54", "51", "48", "45", "42", "39", "36", "33", "30", "27", "24",
        "21", "18", "15", "12", "9", "6", "< 6" };
    QStringList egLabels = NotenSkala::stufenNamen(Skala::EG, sekIMode("StS", "08"));
    egLabels << "G4-"
             << "G5-"
             << "G6";
    // 30 is the tenth threshold and gives the tenth label "E4+"; 12 is the sixteenth and gives
    // "G3"; 5 falls below 6 and ends at the last of the appended labels, "G6".
    for (const auto& [points, grade] :
        { std::pair { "30", "E4+" }, { "12", "G3" }, { "5", "G6" }, { "57", "E1+" } }) {
        QVector<NotenRechnung::Zeile> r { row("N", { points }) };
        NotenRechnung::punkteNoten(r, { "60" }, eg, egLabels);
        EXPECT_EQ(r[0].grade, grade) << points;
    }

    // No thresholds worked out: every total gets step 0.
    QVector<NotenRechnung::Zeile> r { row("N", { "1" }) };
    NotenRechnung::punkteNoten(r, maxima, QStringList(19), labels);
    EXPECT_EQ(r[0].grade, "1+");
}

// Each task grade has a value from 15 for "1+" down to 0 for "6". The weighted mean is rounded to
// a whole value and turned back into a grade: "2", "3+", "1-" at 50, 30, 20 give (550 + 270 + 260)
// / 100 = 10.8, so 11, which is "2 ".
TEST_F(NotenTest, GradingByWeightedTaskGrades)
{
    sekI("Gy", "09");
    const QStringList w = { "50", "30", "20" };
    const struct {
        QStringList tasks;
        const char* grade;
        // Set when an empty cell or "*" leaves part of the weights out. The mean is then taken
        // over the rest: without the 30 percent task it is (550 + 260) / 70 = 11.57, so 12 and
        // "2+". A row of nothing but such cells is marked and has no grade.
        bool marked;
        bool message;
    } cases[] = {
        { { "2", "3+", "1-" }, "2 ", false, false }, { { "2", "", "1-" }, "2+", true, false },
        { { "2", "*", "1-" }, "2+", true, false }, { { "1+", "1+", "1+" }, "1+", false, false },
        { { "6", "6", "6" }, "6", false, false },
        // A cell that is no task grade: no grade (and no mark) until it is mended.
        { { "2", "nb", "1" }, "", false, true }, { { "2", "2,5", "1" }, "", false, true },
        { { "2", "-", "1" }, "", false, true },
        { { "kB" }, "", false, true }, { { "", "*", "" }, "", true, false },
        { { "0", "2", "2" }, "", false, true },
        { { "G4", "2", "2" }, "", false, true }, // a level mark where the course has none
    };
    for (const auto& c : cases) {
        QVector<NotenRechnung::Zeile> rows { row("N", c.tasks) };
        const QStringList m = NotenRechnung::gewichtet(rows, w, sekIMode("Gy", "09"));
        EXPECT_EQ(rows[0].grade, c.grade) << c.tasks.join('|').toStdString();
        EXPECT_EQ(rows[0].marked, c.marked) << c.tasks.join('|').toStdString();
        // Weighted grading has no points total, so the old text is cleared and not left beside the
        // new grade.
        EXPECT_TRUE(rows[0].total.isEmpty());
        EXPECT_EQ(m,
            c.message ? QStringList { "Bitte die Noten bei N kontrollieren - ungültige Eingaben." }
                      : QStringList())
            << c.tasks.join('|').toStdString();
    }

    // Weights not adding up to 100: only the message, nothing changes.
    for (const QStringList& bad : { QStringList { "50", "49" }, QStringList { "50", "51" } }) {
        QVector<NotenRechnung::Zeile> rows { row("N", { "2", "2" }) };
        EXPECT_EQ(NotenRechnung::gewichtet(rows, bad, sekIMode("Gy", "09")),
            QStringList({ "Summe der Prozentzahlen <> 100" }));
        EXPECT_EQ(rows[0].grade, "alt");
        EXPECT_EQ(rows[0].tasks[0], "2");
    }

    // A weight that is no percentage is named; nothing changes.
    for (const QStringList& bad : { QStringList { "50.5", "49.5" }, QStringList { "abc", "100" },
             QStringList { "150", "-50" } }) {
        // The first two numeric sets would pass a check of the sum alone, as 50.5 + 49.5 and 150 -
        // 50 both make 100. Each field is therefore judged by itself, and only the first bad one
        // is named.
        QVector<NotenRechnung::Zeile> rows { row("N", { "2", "2" }) };
        const QStringList m = NotenRechnung::gewichtet(rows, bad, sekIMode("Gy", "09"));
        // Stops the test here if there is no message, because the next check reads m[0].
        ASSERT_EQ(m.size(), 1) << bad.join('|').toStdString();
        EXPECT_TRUE(m[0].startsWith("Ungültige Prozentzahl bei Aufgabe 1 („" + bad[0] + "“)"))
            << m[0].toStdString();
        EXPECT_EQ(rows[0].grade, "alt");
    }

    // A weight field left empty takes no part; "0" counts with weight 0.
    QVector<NotenRechnung::Zeile> rows { row("N", { "1+", "6" }) };
    // The "6" in the second task has no weight and must neither pull the grade down nor set the
    // mark.
    NotenRechnung::gewichtet(rows, { "100", "" }, sekIMode("Gy", "09"));
    EXPECT_EQ(rows[0].grade, "1+");
    EXPECT_FALSE(rows[0].marked);

    // The mark of an earlier run goes when the weights now cover 100.
    rows = { row("N", { "2", "", "1-" }) };
    NotenRechnung::gewichtet(rows, w, sekIMode("Gy", "09"));
    ASSERT_TRUE(rows[0].marked);
    rows[0].tasks[1] = "3+";
    NotenRechnung::gewichtet(rows, w, sekIMode("Gy", "09"));
    EXPECT_FALSE(rows[0].marked);
}

// With levels the values run from 24 for "E1+" down to 0 for "G6". "E2" is 20 and "G3" is 8, so
// equal weights give 14, which is "E4 ".
TEST_F(NotenTest, WeightedGradesWithCourseLevels)
{
    sekI("StS", "08");
    const QStringList w = { "50", "50" };
    const struct {
        QStringList tasks;
        const char* grade;
    } cases[] = {
        { { "e2", "g3" }, "E4 " },
        { { "E1+", "E1+" }, "E1+" },
        { { "G6", "G6" }, "G6" },
        { { "G2+", "G2+" }, "G2+" },
        { { "E4-", "E4-" }, "E4-" },
    };
    for (const auto& c : cases) {
        QVector<NotenRechnung::Zeile> rows { row("N", c.tasks) };
        EXPECT_TRUE(NotenRechnung::gewichtet(rows, w, sekIMode("StS", "08")).isEmpty());
        EXPECT_EQ(rows[0].grade, c.grade) << c.tasks.join('|').toStdString();
    }
    QVector<NotenRechnung::Zeile> rows { row("A", { "e2", "g3" }) };
    NotenRechnung::gewichtet(rows, w, sekIMode("StS", "08"));
    // The task cells themselves are rewritten in the row, not just read differently. Only the
    // first two are compared because row() pads to ten.
    EXPECT_EQ(rows[0].tasks.mid(0, 2), QStringList({ "E2", "G3" })) << "level letters upper-cased";

}

// In a course with levels every task grade carries one: a row with a grade without its level is
// named and gets no grade, whatever its place among the rows and whether a levelled row exists.
TEST_F(NotenTest, AGradeWithoutItsLevelIsNamedWhereverItStands)
{
    const QStringList w = { "50", "50" };
    // Weights for the first and the tenth task only, so that the last cell is shown to take part
    // in the level check and in the mean: "E2" at 90 and "G6" at 10 give 18, which is "E3+".
    const QStringList tenth = { "90", "", "", "", "", "", "", "", "", "10" };
    const QString general = "Noten mit Anforderungsniveau: Bitte die Eingaben prüfen.";
    auto named = [](const char* who) {
        return QStringLiteral("Bitte die Noten bei %1 kontrollieren - Note ohne Anforderungsniveau.")
            .arg(who);
    };
    const struct {
        const char* what;
        QVector<NotenRechnung::Zeile> rows;
        QStringList weights, grades, messages;
    } cases[] = {
        { "plain row first", { row("P", { "3", "3" }), row("L", { "E2", "E3" }) }, w,
            { "", "E2-" }, { named("P"), general } },
        { "plain row last", { row("L", { "E2", "E3" }), row("P", { "3", "3" }) }, w,
            { "E2-", "" }, { named("P"), general } },
        { "one plain grade in a row", { row("L", { "E2", "E3" }), row("M", { "G3", "3" }) }, w,
            { "E2-", "" }, { named("M"), general } },
        { "no levelled row at all", { row("P", { "3", "3" }) }, w, { "" }, { named("P"), general } },
        { "a plain grade in the tenth task",
            { row("T", { "E2", "", "", "", "", "", "", "", "", "3" }) }, tenth, { "" },
            { named("T"), general } },
        { "levels in all ten tasks", { row("T", { "E2", "", "", "", "", "", "", "", "", "G6" }) },
            tenth, { "E3+" }, {} },
        { "marks need no level", { row("L", { "E2", "*" }) }, w, { "E2 " }, {} },
    };
    // Taken by value because gewichtet writes into the rows and the cases are constant.
    for (auto c : cases) {
        const QStringList m = NotenRechnung::gewichtet(c.rows, c.weights, sekIMode("StS", "08"));
        QStringList grades;
        for (const auto& r : c.rows)
            grades << r.grade;
        EXPECT_EQ(grades, c.grades) << c.what;
        // The order counts too: first the message naming the row, then the general hint. A row
        // with proper levels beside the named one still gets its grade.
        EXPECT_EQ(m, c.messages) << c.what;
    }
}

TEST_F(NotenTest, TaskPointsOutsideTheirKindGiveNoGrade)
{
    // Maxima 10 + 10; each bad value beside a good 9 leaves the row without total and grade.
    const QStringList maxima = { "10", "10" };
    QStringList thresholds = { "19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "8",
        "6", "4", "3", "2", "0", "", "", "" };
    // Only 16 labels here against 19 thresholds, which suffices because even a total of 0 reaches
    // the sixteenth threshold.
    const QStringList labels = NotenSkala::stufenNamen(Skala::Plain, sekIMode("Gy", "09"));
    const QString invalid = "Bitte die Bewertungspunkte bei N kontrollieren - ungültige Eingaben.";
    const QString above = "Punktzahl für Teilaufgabe bei N größer als die Vorgabe.";
    const QString comma = "Bitte nur ganze Bewertungspunkte verwenden: N - ungültige Eingaben.";
    // Besides fractions and negative values these are texts that a lenient number parser might
    // accept (exponent, hexadecimal, "NaN", "inf") and numbers too large for a 32-bit int. "10.5"
    // gets the message for invalid input although it is also above the maximum, so the kind is
    // judged before the size.
    const struct {
        QString value;
        QString message;
    } cases[] = {
        { "-9", invalid }, { "-0.5", invalid }, { "11", above }, { "10.5", invalid },
        { "3.5", invalid }, { "abc", invalid }, { "1e300", invalid }, { "99999999999", invalid },
        { "NaN", invalid },
        { "inf", invalid }, { "0x5", invalid }, { "7,5", comma }, { QString(5000, u'9'), invalid },
    };
    for (const auto& c : cases) {
        QVector<NotenRechnung::Zeile> rows { row("N", { "9", c.value }) };
        const QStringList m = NotenRechnung::punkteNoten(rows, maxima, thresholds, labels);
        // The failure text is cut to 20 characters because one of the values is 5000 digits long.
        EXPECT_EQ(m, QStringList { c.message }) << c.value.left(20).toStdString();
        if (c.message != comma) {
            EXPECT_EQ(rows[0].total, "") << c.value.left(20).toStdString();
            EXPECT_EQ(rows[0].grade, "") << c.value.left(20).toStdString();
        } else {
            EXPECT_EQ(rows[0].grade, "alt") << "the run ends at a comma";
        }
    }
    // The two bounds of the kind count; -9 and -9 give no "-18".
    for (const auto& [a, b, total] : { std::tuple { "0", "0", "0" }, { "10", "10", "20" },
             { "10", "0", "10" } }) {
        QVector<NotenRechnung::Zeile> rows { row("N", { a, b }) };
        EXPECT_TRUE(NotenRechnung::punkteNoten(rows, maxima, thresholds, labels).isEmpty());
        EXPECT_EQ(rows[0].total, total);
    }
    QVector<NotenRechnung::Zeile> rows { row("N", { "-9", "-9" }) };
    EXPECT_EQ(NotenRechnung::punkteNoten(rows, maxima, thresholds, labels), QStringList { invalid });
    EXPECT_EQ(rows[0].total, "");
    EXPECT_EQ(rows[0].grade, "");
}

// Every one of the ten tasks counts: in the points total, in the sum of the maxima or weights,
// and in the weighted grade.
TEST_F(NotenTest, AllTenTasksCount)
{
    const QStringList ten = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10" };
    const QStringList maxima(10, "10");
    EXPECT_EQ(NotenRechnung::prozente(ten), 55);
    QStringList thresholds(19, "");
    // Only the full sum 1 + 2 + ... + 10 = 55 reaches the first step; without the tenth task the
    // total would be 45.
    thresholds[0] = "55";
    thresholds[1] = "54";
    const QStringList labels = NotenSkala::stufenNamen(Skala::Plain, sekIMode("Gy", "09"));
    QVector<NotenRechnung::Zeile> rows { row("N", ten) };
    EXPECT_TRUE(NotenRechnung::punkteNoten(rows, maxima, thresholds, labels).isEmpty());
    EXPECT_EQ(rows[0].total, "55");
    EXPECT_EQ(rows[0].grade, "1+");
    // The tenth task above its maximum is named.
    rows = { row("N", ten) };
    rows[0].tasks[9] = "11";
    EXPECT_EQ(NotenRechnung::punkteNoten(rows, maxima, thresholds, labels),
        QStringList({ "Punktzahl für Teilaufgabe bei N größer als die Vorgabe." }));

    // Grade mode, ten weights of 10: nine "1+" (15) and a "6" (0) in the tenth give 13.5, so
    // "1 ", only when the tenth counts (else 15, "1+").
    QStringList grades(9, "1+");
    grades << "6";
    rows = { row("N", grades) };
    EXPECT_TRUE(NotenRechnung::gewichtet(rows, QStringList(10, "10"), sekIMode("Gy", "09")).isEmpty());
    EXPECT_EQ(rows[0].grade, "1 ");
    EXPECT_FALSE(rows[0].marked);
}

// Points go only into a task with a maximum: typed, imported or graded, one rule, and the
// missing maximum is named.
TEST_F(NotenTest, PointsInATaskWithoutAMaximumAreNamed)
{
    const CourseMode gy = sekIMode("Gy", "09");
    EXPECT_FALSE(NotenRechnung::aufgabenZelle("5", "", true, gy));
    // A "0" is refused like any other points, and a maximum of blanks counts as none. Clearing a
    // cell stays allowed, as the next check shows.
    EXPECT_FALSE(NotenRechnung::aufgabenZelle("0", " ", true, gy));
    EXPECT_TRUE(NotenRechnung::aufgabenZelle("", "", true, gy));
    EXPECT_TRUE(NotenRechnung::aufgabenZelle("5", "10", true, gy));
    EXPECT_TRUE(NotenRechnung::aufgabenZelle("2", "", false, gy)) << "grade mode has no maxima";
    EXPECT_EQ(NotenRechnung::aufgabenHinweis("N", 2, "5", "", true, gy),
        "Aufgabe 2 bei N: „5“ nicht übernommen, für Aufgabe 2 ist keine Höchstpunktzahl eingetragen.");

    const QStringList labels = NotenSkala::stufenNamen(Skala::Plain, sekIMode("Gy", "09"));
    QVector<NotenRechnung::Zeile> rows { row("N", { "5", "3", "", "1" }) };
    // All tasks concerned are gathered into one message, counted from 1. Task 3 lacks a maximum
    // too but is empty and so is not named, and the valid 5 in task 1 does not save the row from
    // losing its total and grade.
    EXPECT_EQ(NotenRechnung::punkteNoten(rows, { "10", "", "", "" }, QStringList(19, "0"), labels),
        QStringList({ "Punkte bei N in Aufgabe 2, 4 ohne Höchstpunktzahl: Bitte die Höchstpunkte "
                      "eintragen." }));
    EXPECT_EQ(rows[0].total, "");
    EXPECT_EQ(rows[0].grade, "");
}

TEST_F(NotenTest, WeightedMeanExactlyOnAHalfRoundsAwayFromZero)
{
    // "2" (value 11) and "2-" (10) at 50/50: 10.5 gives 11, "2 "; a levelled pair likewise.
    const struct {
        QStringList tasks;
        CourseMode mode;
        const char* grade;
    } cases[] = {
        { { "2", "2-" }, sekIMode("Gy", "09"), "2 " },
        { { "3+", "3" }, sekIMode("Gy", "09"), "3+" },
        { { "E2", "E2-" }, sekIMode("StS", "08"), "E2 " },
    };
    for (const auto& c : cases) {
        QVector<NotenRechnung::Zeile> rows { row("N", c.tasks) };
        EXPECT_TRUE(NotenRechnung::gewichtet(rows, { "50", "50" }, c.mode).isEmpty());
        EXPECT_EQ(rows[0].grade, c.grade) << c.tasks.join('|').toStdString();
    }
}

// verteilung counts the grades by value and ignores empty ones and those outside the scale, which
// also do not enter the mean.
TEST_F(NotenTest, DistributionOfTheOverview)
{
    CourseMode upper; // upper school: points
    const struct {
        const char* what;
        QStringList grades;
        CourseMode mode;
        int graded;
        // The spread is the standard deviation divided by the number of grades, not by one less:
        // 12, 12 and 9 have mean 11 and squared distances 1, 1 and 4, so the root of 6 / 3.
        double mean, spread;
        // Percentages are cut down to whole numbers, so two of three students show as 66 and one
        // as 33, and the sum may stay below 100.
        QList<std::pair<int, int>> percentAt; // value, percent
        // In these cases top is the largest percentage of any value and one is the share of a
        // single student, 100 / 3 = 33 for three grades; both are 0 when nothing is graded.
        int top, one;
    } cases[] = {
        { "grades 2 and 3 (11 and 8 points)", { "2 ", "3 ", "" }, sekIMode("Gy", "09"), 2, 9.5, 1.5,
            { { 11, 50 }, { 8, 50 } }, 50, 50 },
        { "points, three students", { "12", "12", "9" }, upper, 3, 11, std::sqrt(2.0),
            { { 12, 66 }, { 9, 33 } }, 66, 33 },
        { "points outside the scale are not counted", { "16", "-1", "15" }, upper, 1, 15, 0,
            { { 15, 100 } }, 100, 100 },
        { "levels: E1+ and G6 (24 and 0)", { "E1+", "G6" }, sekIMode("StS", "08"), 2, 12, 12,
            { { 24, 50 }, { 0, 50 } }, 50, 50 },
        { "nothing graded", { "", "" }, upper, 0, 0, 0, {}, 0, 0 },
    };
    for (const auto& c : cases) {
        const NotenRechnung::Verteilung d = NotenRechnung::verteilung(c.grades, c.mode);
        EXPECT_EQ(d.graded, c.graded) << c.what;
        EXPECT_NEAR(d.mean, c.mean, 1e-9) << c.what;
        EXPECT_NEAR(d.spread, c.spread, 1e-9) << c.what;
        EXPECT_EQ(d.top, c.top) << c.what;
        EXPECT_EQ(d.one, c.one) << c.what;
        // The list is indexed by grade value and has one slot more than the values 0 to 24 or 0 to
        // 15 need.
        EXPECT_EQ(d.percent.size(), c.mode.levelled() ? 26 : 17) << c.what;
        int sum = 0;
        for (const auto& [v, p] : c.percentAt) {
            EXPECT_EQ(d.percent.value(v), p) << c.what << " at " << v;
            sum += p;
        }
        int all = 0;
        for (int p : d.percent)
            all += p;
        // Comparing the sum over the whole list with that of the listed values catches a
        // percentage booked under a value the case does not mention.
        EXPECT_EQ(all, sum) << c.what << ": no other value counted";
    }
}
