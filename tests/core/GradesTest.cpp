#include "CoreTestEnv.h"
#include "core/Grades.h"
#include "core/Means.h"

#include <climits>
#include <limits>

using namespace ZensurenDat;

namespace {
// The course settings the conversions read.
CourseMode course(bool seki, bool voja, const QString& schulform, const QString& stufe)
{
    CourseMode m;
    m.SEKI = seki;
    m.VoJa = voja;
    m.Schulform = schulform;
    m.StufeKurz = stufe;
    return m;
}
} // namespace

// The table of grade texts and values: grade, value, G value, E value, 25 as G, 25 as E.
TEST(GradeValues, CompleteTable)
{
    struct Row {
        QString grade, back; // back: the text the way back writes
        int value, g, e, g25, e25;
    } table[] = {
        {"1+", "1+", 15, 115, -15, 15, 24}, {"1", "1 ", 14, 114, -14, 14, 23},
        {"1-", "1-", 13, 113, -13, 13, 22}, {"2+", "2+", 12, 112, -12, 12, 21},
        {"2", "2 ", 11, 111, -11, 11, 20},  {"2-", "2-", 10, 110, -10, 10, 19},
        {"3+", "3+", 9, 109, -9, 9, 18},    {"3", "3 ", 8, 108, -8, 8, 17},
        {"3-", "3-", 7, 107, -7, 7, 16},    {"4+", "4+", 6, 106, -6, 6, 15},
        {"4", "4 ", 5, 105, -5, 5, 14},     {"4-", "4-", 4, 104, -4, 4, 13},
        {"5+", "5+", 3, 103, -3, 3, 12},    {"5", "5 ", 2, 102, -2, 2, 11},
        {"5-", "5-", 1, 101, -1, 1, 10},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.grade.toStdString());
        CourseMode m = course(true, false, "StS", "08");
        EXPECT_EQ(ZahlNote(r.grade, true, m), QString::number(r.value));
        EXPECT_EQ(ZahlNote("G" + r.grade, true, m), QString::number(r.g));
        EXPECT_EQ(ZahlNote("E" + r.grade, true, m), QString::number(r.e));
        EXPECT_EQ(ZahlNote(QString::number(r.value), false, m), r.back);
        EXPECT_EQ(ZahlNote(QString::number(r.g), false, m), "G" + r.back);
        EXPECT_EQ(ZahlNote(QString::number(r.e), false, m), "E" + r.back);
        const Wert g = WertSEKI("G" + r.grade, m);
        EXPECT_EQ(g.value, r.g25);
        EXPECT_TRUE(g.levelled);
        const Wert e = WertSEKI("E" + r.grade, m);
        EXPECT_EQ(e.value, r.e25);
        EXPECT_TRUE(e.levelled);
        const Wert plain = WertSEKI(r.grade, m);
        EXPECT_EQ(plain.value, r.value);
        EXPECT_FALSE(plain.levelled);
        EXPECT_EQ(PunkteNach25(r.g), r.g25);
        EXPECT_EQ(PunkteNach25(r.e), r.e25);
        EXPECT_EQ(PunkteNach25(r.value), r.value);
        // Way back from the 25-point scale: up to 12 a G grade, above an E grade.
        const QString fromG = ZahlNote(codNoteAus25(r.g25, true), false, m);
        const QString fromE = ZahlNote(codNoteAus25(r.e25, true), false, m);
        if (r.g25 <= 12) {
            EXPECT_EQ(fromG, "G" + r.back);
        }
        if (r.e25 > 12) {
            EXPECT_EQ(fromE, "E" + r.back);
        }
    }
}

TEST(GradeValues, EdgeCases)
{
    CourseMode m = course(true, false, "StS", "08");
    struct C {
        QString in;
        bool toValue;
        QString out;
    } sts[] = {
        {"5", true, "2"},     {"6+", true, "0"},   {"6-", true, "0"},   {"6", true, "0"},
        {"10", true, "13"},   {"E6", true, "0"},   {"G6", true, "100"}, {"g3+", true, "109"},
        {" nb ", true, "nb"}, {"*3", true, "*3"},  {"KB", true, "KB"},  {"", true, ""},
        {"14", false, "1 "},  {"0", false, "6"},   {"100", false, "G6"}, {"16", false, "0-"},
        {"17", false, ""},    {"18", false, ""},   {" nb ", false, "nb"}, {"", false, ""},
        {"111", false, "G2 "},
        // Values past the lowest grade have no grade text.
        {"19", false, ""},    {"22", false, ""},   {"119", false, ""},  {"-19", false, ""},
        {"1e30", false, ""},  {"16.5", false, "0-"},
    };
    for (const C& c : sts)
        EXPECT_EQ(ZahlNote(c.in, c.toValue, m), c.out) << c.in.toStdString() << " " << c.toValue;

    m = course(true, false, "Gy", "08");
    EXPECT_EQ(ZahlNote("G2", true, m), "16");
    EXPECT_FALSE(WertSEKI("G2", m).levelled) << "a Gymnasium has no levels";
    EXPECT_EQ(ZahlNote("100", false, m), "G6+");
    m = course(true, false, "StS", "06");
    EXPECT_EQ(ZahlNote("G2", true, m), "16");
    m = course(false, true, "StS", "VJ");
    EXPECT_EQ(ZahlNote("G2", true, m), "16");
    EXPECT_EQ(ZahlNote("2-", true, m), "10");

    // Outside SEK I and the Vorbereitungsjahr nothing is converted.
    m = course(false, false, "Gy", "S");
    EXPECT_EQ(ZahlNote(" 2+ ", true, m), " 2+ ");
    EXPECT_EQ(ZahlNote(" 11 ", false, m), " 11 ");
    EXPECT_EQ(WertSEKI("11", m).value, 11);
    EXPECT_EQ(WertSEKII("12", m), 12);
    // A negative number of any size stays inside the integer range on the 25-point scale.
    EXPECT_EQ(WertSEKI("-3", m).value, 12);
    EXPECT_EQ(WertSEKI("-99999999999", m).value, INT_MAX);
    EXPECT_EQ(PunkteNach25(INT_MIN), INT_MAX);
    EXPECT_EQ(PunkteNach25(-INT_MAX + 9), INT_MAX);
    m = course(false, true, "Gy", "VJ");
    EXPECT_EQ(WertSEKII("2-", m), 10);
}

TEST(GradeValues, LevelFlag)
{
    CourseMode m = course(true, false, "StS", "08");
    struct C {
        QString grade;
        int value;
        bool levelled;
    } table[] = {
        {"E6", 0, false}, // E6 loses its level
        {"E5-", 10, true},
        {"kB", 0, false},
        {"G1+", 15, true},
        {"nb", 0, false},
        {"G3", 8, true},
        {"3", 8, false},
    };
    for (const C& c : table) {
        const Wert w = WertSEKI(c.grade, m);
        EXPECT_EQ(w.value, c.value) << c.grade.toStdString();
        EXPECT_EQ(w.levelled, c.levelled) << c.grade.toStdString();
    }

    EXPECT_EQ(ZahlNote(codNoteAus25(12, true), false, m), "G2+");
    EXPECT_EQ(ZahlNote(codNoteAus25(13, true), false, m), "E4-");
    EXPECT_EQ(ZahlNote(codNoteAus25(0, true), false, m), "G6");
    EXPECT_EQ(ZahlNote(codNoteAus25(7, false), false, m), "3-");
}

TEST(GradeValues, IstNote)
{
    struct C {
        QString t;
        bool note;
    } table[] = {{"Att", true}, {" 2", true}, {"2", true}, {"KB", false}, {"kB", false},
                 {"*3", false}, {"nb", false}, {"NB", false}, {"", false}, {" nb", true}};
    for (const C& c : table)
        EXPECT_EQ(IstNote(c.t), c.note) << c.t.toStdString();
}

// A grade written without its level letter; the marks "nb", "kB" and "*…" need none, in any
// letter case and with blanks around them.
TEST(GradeValues, NoteOhneNiveau)
{
    struct C {
        QString t;
        bool without;
    } table[] = {{"3", true}, {" 2+ ", true}, {"6", true}, {"E3", false}, {"g2-", false}, {"nb", false},
                 {"NB", false}, {" nb ", false}, {"*", false}, {"*3", false}, {" *3", false}, {"kB", false},
                 {"KB ", false}, {"", false}, {"  ", false}};
    for (const C& c : table)
        EXPECT_EQ(NoteOhneNiveau(c.t), c.without) << '"' << c.t.toStdString() << '"';
}

TEST(Means, TwoGrades)
{
    CourseMode m = course(true, false, "Gy", "08");
    struct C {
        QString g1, g2;
        int w1, w2;
        bool use;
        QString out;
    } seki[] = {
        {"2", "3", 50, 50, true, "2-"},   {"2", "2-", 50, 50, true, "2 "},
        {"2", "3", 50, 50, false, "2-"},  {"nb", "2", 50, 50, true, "nb"},
        {"2", "nb", 50, 50, true, "2"},   {"", "3", 50, 50, true, "3"},
        {"", "", 50, 50, true, ""},       {" 2+ ", "", 50, 50, true, "2+"},
    };
    for (const C& c : seki)
        EXPECT_EQ(BerechneNotenSumme(c.g1, c.g2, c.w1, c.w2, c.use, m), c.out)
            << c.g1.toStdString() << "|" << c.g2.toStdString();

    m = course(true, false, "StS", "08");
    EXPECT_EQ(BerechneNotenSumme("E3", "G2", 50, 50, true, m), "E4 ");
    EXPECT_EQ(BerechneNotenSumme("G2", "E3", 50, 50, true, m), "E4 ");
    // A grade without its level in a course with levels gives no result, in either place, in
    // every mean.
    for (const auto& [a, b] : {std::pair {"E1+", "1"}, {"1", "E1+"}, {"3", "3"}}) {
        EXPECT_EQ(BerechneNotenSumme(a, b, 50, 50, true, m), "") << a << "|" << b;
        EXPECT_EQ(BerechneNotenSumme4(a, b, "", "", 50, 50, 0, 0, m), "") << a << "|" << b;
        EXPECT_EQ(BerechneNotenSummealle({"", a, b}, {"", "1", "1"}, m), "") << a << "|" << b;
    }

    m = course(false, false, "Gy", "S");
    EXPECT_EQ(BerechneNotenSumme("11", "12", 50, 50, true, m), "12");
    EXPECT_EQ(BerechneNotenSumme("11", "12", 40, 60, true, m), "12");
    EXPECT_EQ(BerechneNotenSumme("10", "13", 60, 40, true, m), "11");
}

TEST(Means, FourGrades)
{
    CourseMode m = course(true, false, "Gy", "08");
    EXPECT_EQ(BerechneNotenSumme4("1", "2", "", "", 1, 1, 1, 1, m), "1-");
    // Only the weights of counting grades divide: (40*14 + 30*11) / 70 = 12.71 -> 13.
    EXPECT_EQ(BerechneNotenSumme4("1", "2", "", "", 40, 30, 20, 10, m), "1-");
    EXPECT_EQ(BerechneNotenSumme4("", "nb", "3", "", 25, 25, 25, 25, m), "nb");
    EXPECT_EQ(BerechneNotenSumme4("", "", "", "", 25, 25, 25, 25, m), "");
    // Grades that all weigh 0 give no mean (not the value 0, a 6).
    EXPECT_EQ(BerechneNotenSumme4("2", "3", "", "", 0, 0, 0, 0, m), "");
    EXPECT_EQ(BerechneNotenSumme4("", "", "2", "3", 50, 50, 0, 0, m), "");
    EXPECT_EQ(BerechneNotenSumme4("2", "", "2", "3", 50, 50, 0, 0, m), "2 ");
    // A weight of 1 among given weights counts as given: (49*11 + 50*10 + 1*6) / 100 = 10.45
    // gives 2-; leaving the 1 out of the divisor would give 1045 / 99 = 10.56, so 2.
    EXPECT_EQ(BerechneNotenSumme4("2", "2-", "4+", "", 49, 50, 1, 0, m), "2-");

    m = course(false, false, "Gy", "S");
    EXPECT_EQ(BerechneNotenSumme4("10", "13", "", "", 1, 1, 1, 1, m), "12");
    EXPECT_EQ(BerechneNotenSumme4("10", "", "", "", 1, 1, 1, 1, m), "10");
}

TEST(Means, AllGrades)
{
    CourseMode m = course(true, false, "Gy", "08");
    QStringList grades(10), weights(10);
    grades[3] = "3+";
    weights[3] = "25";
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "3+");
    // A grade that alone weighs 1 % is a mean of its own.
    weights[3] = "1";
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "3+");
    weights[3] = "0";
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "");
    grades[3].clear();
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "");
    grades[0] = "1";
    weights[0] = "100";
    grades[9] = "1";
    weights[9] = "100";
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "") << "indexes 0 and 9 are not read";
    grades = QStringList{"", "1", "2", "3", "4", "1", "2", "3", "4", ""};
    weights = QStringList{"", "25", "25", "25", "25", "25", "25", "25", "25", ""};
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "2-"); // 1900 / 200 = 9.5 -> 10

    // Weights too large for whole-number sums still give the weighted mean.
    const QString huge = "1" + QString(40, '0');
    grades = QStringList{"", "2", "4", "", "", "", "", "", "", ""};
    weights = QStringList{"", huge, "1", "", "", "", "", "", "", ""};
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "2 ");
    weights = QStringList{"", "1e30", "-1e30", "", "", "", "", "", "", ""};
    weights[3] = "1";
    grades[3] = "1";
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "") << "opposite weights: no grade";
    m = course(false, false, "Gy", "S");
    grades = QStringList{"", "11", "5", "", "", "", "", "", "", ""};
    weights = QStringList{"", huge, "25", "", "", "", "", "", "", ""};
    EXPECT_EQ(BerechneNotenSummealle(grades, weights, m), "11");
}

// A quotient exactly on a half goes away from zero; the rest to the nearer whole number, also
// at the ends of the range.
TEST(Means, RoundedQuotients)
{
    const struct {
        long long n, d, q;
    } cases[] = {
        {1450, 100, 15}, {1449, 100, 14}, {-1450, 100, -15}, {1450, -100, -15}, {-1450, -100, 15},
        {87, 6, 15}, {29, 2, 15}, {0, 7, 0}, {5, 0, 0},
        {std::numeric_limits<long long>::max(), 1, std::numeric_limits<long long>::max()},
        {std::numeric_limits<long long>::min(), 1, std::numeric_limits<long long>::min()},
        {std::numeric_limits<long long>::min(), -1, std::numeric_limits<long long>::max()},
        {std::numeric_limits<long long>::max(), 2, std::numeric_limits<long long>::max() / 2 + 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gerundet(c.n, c.d), c.q) << c.n << "/" << c.d;
}

// Every weighting of two values in points, w : 100 - w for w = 0 to 100, and every pair of
// points: a mean exactly on a half is rounded up, as the whole-number sums say.
TEST(Means, ExactHalvesOverEveryWeighting)
{
    const CourseMode points = course(false, false, "Gy", "S");
    int halves = 0;
    for (int w = 0; w <= 100; ++w) {
        for (int a = 0; a <= 15; ++a) {
            for (int b = 0; b <= 15; ++b) {
                const int sum = w * a + (100 - w) * b;
                halves += sum % 100 == 50;
                const QString want = QString::number((sum + 50) / 100);
                ASSERT_EQ(BerechneNotenSumme(QString::number(a), QString::number(b), w, 100 - w, true,
                              points), want) << w << ": " << a << ", " << b;
                ASSERT_EQ(BerechneNotenSumme4(QString::number(a), QString::number(b), "", "", w,
                              100 - w, 0, 0, points), want) << w << ": " << a << ", " << b;
            }
        }
    }
    EXPECT_GT(halves, 0);
    // The proposal's written mean of up to eight grades, weights 1 and 1: 14.5 gives 15.
    EXPECT_EQ(BerechneNotenSummealle({"", "15", "14"}, {"", "1", "1"}, points), "15");
    // Grades: "2" (11) and "2-" (10) at 50 : 50, and the default 52 : 48 of "1" and "1-".
    const CourseMode grades = course(true, false, "Gy", "08");
    EXPECT_EQ(BerechneNotenSumme("2", "2-", 50, 50, true, grades), "2 ");
    EXPECT_EQ(BerechneNotenSumme4("2", "2-", "2", "2-", 1, 1, 1, 1, grades), "2 ");
}

TEST(WeightingChecks, Messages)
{
    struct C {
        int a, b;
        bool strict;
        bool result;
        QString message; // "" = silent
    } table[] = {
        {60, 40, true, true, "Fehler? Soll die schriftliche Leistung überwiegen?"},
        {40, 60, true, true, ""},
        {50, 40, true, false, "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%."},
        {50, 40, false, false, "Fehler! Gewichtung mündl.+schriftl. <> 100%."},
        {60, 40, false, true, ""},
        {0, 100, true, true, ""},
    };
    for (const C& c : table) {
        ScriptedDialogs d;
        if (!c.message.isEmpty())
            d.message(c.message);
        EXPECT_EQ(pruefegewichtung(c.a, c.b, c.strict), c.result) << c.a << ":" << c.b;
    }
    {
        ScriptedDialogs d;
        d.message("Fehler! Gewichtung schriftl. <> 100%.");
        EXPECT_FALSE(pruefegewichtung4(40, 30, 20, 0));
    }
    ScriptedDialogs d;
    EXPECT_TRUE(pruefegewichtung4(40, 60, 0, 0));
}
