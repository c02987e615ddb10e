// The written Abitur's computations on a plain state: the weighting notation, the cell value,
// the marks placed by the scheme, the weighted points, units to points, and the combining and
// transfer of the two markings.
#include "exams/AbiturRules.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace AbiturRules;

namespace
{

using Key = std::tuple<int, int, int>;

// The entries that are not 0.
std::map<Key, int> nonZero(const Gewichte& g)
{
    std::map<Key, int> m;
    for (int p = 0; p <= 3; ++p)
        for (int s = 0; s <= 2; ++s)
            for (int k = 0; k <= 9; ++k)
                if (g(p, s, k) != 0)
                    m[{ p, s, k }] = g(p, s, k);
    return m;
}

} // namespace

TEST(AbiturWeights, Expressions)
{
    const struct {
        const char *a, *b, *c;
        std::map<Key, int> want;
        const char* error;
    } cases[] = {
        { "60=40+60=20-30-50+100", "40=25-25-50", "0",
            { { { 1, 0, 0 }, 60 }, { { 1, 1, 0 }, 40 }, { { 1, 2, 0 }, 60 }, { { 1, 1, 1 }, 20 },
                { { 1, 1, 2 }, 30 }, { { 1, 1, 3 }, 50 }, { { 1, 2, 1 }, 100 }, { { 2, 0, 0 }, 40 },
                { { 2, 1, 0 }, 100 }, { { 2, 1, 1 }, 25 }, { { 2, 1, 2 }, 25 },
                { { 2, 1, 3 }, 50 } },
            "" },
        { "100=100", "beliebig=3", "",
            { { { 1, 0, 0 }, 100 }, { { 1, 1, 0 }, 100 }, { { 1, 1, 1 }, 100 } }, "" },
        { "70=12-18-20-25-25", "20=100", "10",
            { { { 1, 0, 0 }, 70 }, { { 1, 1, 0 }, 100 }, { { 1, 1, 1 }, 12 }, { { 1, 1, 2 }, 18 },
                { { 1, 1, 3 }, 20 }, { { 1, 1, 4 }, 25 }, { { 1, 1, 5 }, 25 }, { { 2, 0, 0 }, 20 },
                { { 2, 1, 0 }, 100 }, { { 2, 1, 1 }, 100 }, { { 3, 0, 0 }, 10 } },
            "" },
        { "50=30+30+40=5-5+10+20", "40=100", "0", { { { 1, 0, 0 }, 50 } },
            "Fehler: mehr als 2 Unterteile in Hauptteil 1" },
        // an error in main part 2 keeps main part 1; one in field 3 keeps the sub-part weights
        { "60=100", "40=50+50=1+2+3", "",
            { { { 1, 0, 0 }, 60 }, { { 1, 1, 0 }, 100 }, { { 1, 1, 1 }, 100 }, { { 2, 0, 0 }, 40 },
                { { 2, 1, 0 }, 50 }, { { 2, 2, 0 }, 50 } },
            "Fehler: mehr als 2 Unterteile in Hauptteil 2" },
        { "100.5=100", "40=100", "",
            { { { 1, 0, 0 }, 100 }, { { 1, 1, 0 }, 100 }, { { 1, 1, 1 }, 100 } }, "" },
        { " 60 = 12.5 - 1-2-3-4-5-6-7-8-9-10-11 ", "", "",
            { { { 1, 0, 0 }, 60 }, { { 1, 1, 0 }, 100 }, { { 1, 1, 1 }, 12 }, { { 1, 1, 2 }, 1 },
                { { 1, 1, 3 }, 2 }, { { 1, 1, 4 }, 3 }, { { 1, 1, 5 }, 4 }, { { 1, 1, 6 }, 5 },
                { { 1, 1, 7 }, 6 }, { { 1, 1, 8 }, 7 }, { { 1, 1, 9 }, 8 },
                { { 2, 1, 0 }, 100 } }, // an empty main part 2: one sub-part
            "" },
        // two "+"-parts with a trailing "+" are two
        { "80=50+50+=10+20+", "", "",
            { { { 1, 0, 0 }, 80 }, { { 1, 1, 0 }, 50 }, { { 1, 2, 0 }, 50 }, { { 1, 1, 1 }, 10 },
                { { 1, 2, 1 }, 20 }, { { 2, 1, 0 }, 100 } },
            "" },
        // a missing field 3 reads as empty, not as the field of an earlier split
        { "50=40+60", "50=30+70=9-9+8", "",
            { { { 1, 0, 0 }, 50 }, { { 1, 1, 0 }, 40 }, { { 1, 2, 0 }, 60 }, { { 2, 0, 0 }, 50 },
                { { 2, 1, 0 }, 30 }, { { 2, 2, 0 }, 70 }, { { 2, 1, 1 }, 9 }, { { 2, 1, 2 }, 9 },
                { { 2, 2, 1 }, 8 } },
            "" },
    };
    for (const auto& c : cases) {
        Gewichte g;
        g(2, 2, 9) = 77; // the parse starts from nothing
        EXPECT_EQ(LeseGewichte(c.a, c.b, c.c, g), QString::fromUtf8(c.error)) << c.a;
        EXPECT_EQ(nonZero(g), c.want) << c.a;
    }
}

TEST(AbiturWeights, UnitsToPoints)
{
    const struct {
        double x;
        int points;
    } cases[] = { { -0.5, 0 }, { 0.19, 0 }, { 0.2, 1 }, { 0.265, 1 }, { 0.266, 2 }, { 0.332, 2 },
        { 0.333, 3 }, { 0.4, 4 }, { 0.5, 6 }, { 0.9499, 14 }, { 0.95, 15 }, { 1.0, 15 },
        { 1.001, -1 }, { 24.0 / 120, 1 }, { 40.0 / 120, 3 }, { 121.0 / 120, -1 }, { 33.0 / 100, 2 },
        { 34.0 / 100, 3 }, { 33.3 / 100, 2 } };
    for (const auto& c : cases)
        EXPECT_EQ(HoleEndergMathe1(c.x), c.points) << c.x;
}

TEST(AbiturWeights, MarksPlacedByTheSchemeAndWeighted)
{
    {
        // (d+d)+(d+d) with 2, 2, 2, 1 and seven marks
        Noten n;
        Noteberechnen1("(2+2)+(2+1)", 7, { 0, 10, 12, 8, 9, 14, 13, 11 }, n);
        EXPECT_EQ(n(1, 1, 1), 10);
        EXPECT_EQ(n(1, 1, 2), 12);
        EXPECT_EQ(n(1, 2, 2), 9);
        EXPECT_EQ(n(2, 2, 1), 11);
        EXPECT_EQ(n(3, 1, 0), 11);
        Gewichte g;
        g(1, 0, 0) = 60, g(2, 0, 0) = 40, g(3, 0, 0) = 0;
        g(1, 1, 0) = 50, g(1, 2, 0) = 50, g(2, 1, 0) = 70, g(2, 2, 0) = 30;
        g(1, 1, 1) = 50, g(1, 1, 2) = 50, g(1, 2, 1) = 40, g(1, 2, 2) = 60;
        g(2, 1, 1) = 50, g(2, 1, 2) = 50, g(2, 2, 1) = 100;
        EXPECT_EQ(BerechneNote(n, g), 11); // 10.98
    }
    {
        // d with four marks: the fourth also counts as main part 3
        Noten n;
        Noteberechnen1("3", 4, { 0, 10, 11, 12, 9 }, n);
        EXPECT_EQ(n(1, 1, 4), 9);
        EXPECT_EQ(n(3, 1, 0), 9);
        Gewichte g;
        g(1, 0, 0) = 70, g(3, 0, 0) = 30, g(1, 1, 0) = 100;
        g(1, 1, 1) = 30, g(1, 1, 2) = 30, g(1, 1, 3) = 40;
        EXPECT_EQ(BerechneNote(n, g), 10); // 10.47
    }
    {
        // d+(d+d) with 3, 2, 3 and nine marks: the last group takes the rest
        Noten n;
        Noteberechnen1("3+(2+3)", 9, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }, n);
        EXPECT_EQ(n(1, 1, 3), 3);
        EXPECT_EQ(n(2, 1, 2), 5);
        EXPECT_EQ(n(2, 2, 1), 6);
        EXPECT_EQ(n(2, 2, 4), 9);
        // d with nine marks of which the last two are 0
        Noten m;
        Noteberechnen1("9", 9, { 0, 15, 15, 15, 15, 15, 15, 15, 0, 0 }, m);
        Gewichte g;
        g(1, 0, 0) = 100, g(1, 1, 0) = 100;
        for (int k = 1; k <= 9; ++k)
            g(1, 1, k) = 10;
        EXPECT_EQ(m(1, 1, 9), 0);
        EXPECT_EQ(BerechneNote(m, g), 11); // 7 x 15 x 10 / 100 = 10.5
    }
}

TEST(AbiturWeights, EverySubTaskWithAWeightCounts)
{
    // A group of eight sub-tasks, each with its weight: the last two weigh the most.
    Gewichte g;
    ASSERT_EQ(LeseGewichte("100=10-10-10-10-10-10-20-20", "0", "0", g), "");
    const struct {
        QVector<int> marks;
        int points;
    } cases[] = {
        { { 0, 0, 0, 0, 0, 0, 0, 0, 15 }, 3 },
        { { 0, 0, 0, 0, 0, 0, 0, 15, 15 }, 6 },
        { { 0, 10, 10, 10, 10, 10, 10, 10, 10 }, 10 },
    };
    for (const auto& c : cases) {
        Noten n;
        Noteberechnen1("8", 8, c.marks, n);
        EXPECT_EQ(BerechneNote(n, g), c.points) << c.marks.last();
    }
}

// A weighted mean exactly on a half goes up, wherever the sum of its weighted parts lands in
// floating point (these land at x.4999...).
TEST(AbiturWeights, ExactHalvesAreRoundedAwayFromZero)
{
    const struct {
        const char *a, *b, *c; // the task's three weighting expressions
        std::map<Key, int> marks;
        int points;
    } cases[] = {
        { "100=50-50", "0", "0", { { { 1, 1, 1 }, 15 }, { { 1, 1, 2 }, 14 } }, 15 }, // 14.5
        { "100=50-50", "0", "0", { { { 1, 1, 1 }, 1 } }, 1 }, // 0.5
        { "60=45-55", "30=100", "10",
            { { { 1, 1, 1 }, 11 }, { { 1, 1, 2 }, 11 }, { { 2, 1, 1 }, 11 }, { { 3, 1, 0 }, 6 } }, 11 }, // 10.5
        { "30=10-90", "70=50+50=80-20+100", "0",
            { { { 1, 1, 1 }, 5 }, { { 1, 1, 2 }, 4 }, { { 2, 1, 1 }, 8 }, { { 2, 1, 2 }, 14 }, { { 2, 2, 1 }, 3 } },
            6 }, // 5.5
        { "60=30+70=100+100", "30=40+60=100+100", "10",
            { { { 1, 1, 1 }, 4 }, { { 1, 2, 1 }, 5 }, { { 2, 1, 1 }, 12 }, { { 2, 2, 1 }, 8 }, { { 3, 1, 0 }, 8 } },
            7 }, // 6.5
        { "40=50+50=100+100", "50=50+50=10-90+100", "10",
            { { { 1, 1, 1 }, 4 }, { { 1, 2, 1 }, 8 }, { { 2, 1, 1 }, 3 }, { { 2, 1, 2 }, 1 }, { { 2, 2, 1 }, 8 },
                { { 3, 1, 0 }, 8 } },
            6 }, // 5.5
        { "100=50-50", "0", "0", { { { 1, 1, 1 }, 14 }, { { 1, 1, 2 }, 13 } }, 14 }, // 13.5
    };
    for (const auto& c : cases) {
        Gewichte g;
        ASSERT_EQ(LeseGewichte(c.a, c.b, c.c, g), "") << c.a;
        Noten n;
        for (const auto& [k, v] : c.marks)
            n(std::get<0>(k), std::get<1>(k), std::get<2>(k)) = v;
        EXPECT_EQ(BerechneNote(n, g), c.points) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(AbiturMarkings, Combining)
{
    const struct {
        const char *first, *second;
        const char *diff, *third, *final;
        const char* message;
    } cases[] = {
        { "10", "13", "+3", "", "12", "" }, { "10", "14", "+4", "ja", "alt", "" },
        { "14", "10", "-4", "ja", "alt", "" }, { "9", "9", "0", "", "9", "" },
        { "0", "1", "+1", "", "1", "" },
        // exactly on the threshold, both ways: 3 apart is no third marking
        { "13", "10", "-3", "", "12", "" }, { "15", "12", "-3", "", "14", "" },
        { "15", "11", "-4", "ja", "alt", "" },
        // a marking that is no points 0..15 is named and the row stays as it was
        { "16", "15", "", "", "alt", "Erstkorrektur: Note bei S falsch." },
        { "20", "-1", "", "", "alt", "Erstkorrektur: Note bei S falsch." },
        { "10", "-1", "", "", "alt", "Zweitkorrektur: Note bei S falsch." },
        { "abc", "12", "", "", "alt", "Erstkorrektur: Note bei S falsch." },
        { "10", "x", "", "", "alt", "Zweitkorrektur: Note bei S falsch." },
        { "12.7", "12", "", "", "alt", "Erstkorrektur: Note bei S falsch." },
        { "1O", "12", "", "", "alt", "Erstkorrektur: Note bei S falsch." },
        { " 12 ", "12", "0", "", "12", "" }, { "", "12", "", "", "alt", "" },
        { "10", "11", "+1", "", "11", "" },
    };
    for (const auto& c : cases) {
        Tabelle t;
        QStringList row(24);
        row[0] = "S", row[2] = c.first, row[3] = c.second, row[6] = "alt";
        t.addRow(row);
        const QStringList m = kombiniere(t);
        EXPECT_EQ(t.cell(0, 4), QString::fromLatin1(c.diff)) << c.first << "/" << c.second;
        EXPECT_EQ(t.cell(0, 5), QString::fromLatin1(c.third)) << c.first << "/" << c.second;
        EXPECT_EQ(t.cell(0, 6), QString::fromLatin1(c.final)) << c.first << "/" << c.second;
        EXPECT_EQ(m.join("|"), QString::fromLatin1(c.message)) << c.first << "/" << c.second;
    }
}

// A "ja" of an earlier pass goes when the markings now lie within 3 points: the row gets its
// final points and no longer asks for a third marking. Apart by more, it stays.
TEST(AbiturMarkings, ThirdMarkingFlagFollowsTheMarkings)
{
    const struct {
        const char *second, *thirdBefore, *third, *final;
    } cases[] = {
        { "12", "ja", "", "11" }, { "12", "JA", "", "11" }, { "14", "ja", "ja", "alt" },
        { "12", "", "", "11" },
    };
    for (const auto& c : cases) {
        Tabelle t;
        QStringList row(24);
        row[0] = "S", row[2] = "10", row[3] = c.second, row[5] = c.thirdBefore, row[6] = "alt";
        t.addRow(row);
        kombiniere(t);
        EXPECT_EQ(t.cell(0, 5), QString::fromLatin1(c.third)) << c.second << " " << c.thirdBefore;
        EXPECT_EQ(t.cell(0, 6), QString::fromLatin1(c.final)) << c.second << " " << c.thirdBefore;
    }
}

TEST(AbiturMarkings, Transfer)
{
    auto make = [](std::initializer_list<const char*> cells) {
        Tabelle t;
        QStringList row(24);
        int i = 0;
        for (const char* c : cells)
            row[i++] = QString::fromUtf8(c);
        t.addRow(row);
        return t;
    };
    // equal markings: first examiner's filled cells copied, an empty one leaves the second's
    Tabelle a = make({ "N", "", "11", "11", "", "", "", "3", "a", "", "b", "5", "c" });
    uebertrage(a, "Bio", 3);
    EXPECT_EQ(a.cells[0].mid(7, 6), QStringList({ "3", "3", "", "b", "5", "5" }));
    // unequal: nothing
    Tabelle b = make({ "N", "", "11", "12", "", "", "", "3", "a" });
    uebertrage(b, "Bio", 1);
    EXPECT_EQ(b.cell(0, 8), "a");
    // units: each examiner's sum is made anew from his units, an empty cell none (the first
    // examiner's 45 beside units of 10.5 goes too); a cell its column refuses leaves that sum as
    // it stands
    const struct {
        const char* korr2; // the second examiner's own second sub-task
        const char* sum;
    } sums[] = { { "", "10.5" }, { "4", "14.5" }, { "x", "alt" } };
    for (const auto& u : sums) {
        Tabelle c = make({ "N", "", "11", "11", "", "", "", "3,5", "", "", u.korr2, "7", "", "45", "alt" });
        uebertrage(c, "Mat", [](int) { return Teilspalten { 3, true }; },
            [](int, int, const QString& v) { return v == "x" ? QStringLiteral("nein") : QString(); });
        EXPECT_EQ(c.cell(0, 8), "3,5");
        EXPECT_EQ(c.cell(0, 12), "7");
        EXPECT_EQ(c.cell(0, 14), QString::fromUtf8(u.sum)) << u.korr2;
        EXPECT_EQ(c.cell(0, 13), "10.5") << u.korr2;
    }
    // "Deu": the pairs copied forward, each column its examiner's last filled cell
    Tabelle d = make({ "N", "", "", "", "", "", "", "", "", "9", "10", "", "11" });
    uebertrage(d, "Deu", 3);
    EXPECT_EQ(d.cell(0, 2), "9");
    EXPECT_EQ(d.cell(0, 3), "11");
    // no task: nothing copied
    Tabelle e = make({ "N", "", "11", "11", "", "", "", "3", "a" });
    uebertrage(e, "Bio", 0);
    EXPECT_EQ(e.cell(0, 8), "a");
}

// "Noten übertragen" takes into a marking only points 0..15, and copies to the second examiner
// only what the sub-task column takes; each other value is named and the target keeps its own.
TEST(AbiturMarkings, TransferTakesOnlyValuesOfTheirKind)
{
    const struct {
        const char *ref, *korr; // the one Deu sub-task pair
        const char *first, *second; // the markings afterwards ("7" and "8" before)
        const char* message;
    } cases[] = {
        { "12", "0", "12", "0", "" },
        { "15", "", "15", "8", "" },
        { "16", "11", "7", "11",
            "Erstkorrektur: \"16\" in Teilaufgabe 1 bei N nicht übertragen. Erlaubt sind 0 bis 15 Punkte." },
        { "9", "abc", "9", "8",
            "Zweitkorrektur: \"abc\" in Teilaufgabe 1 bei N nicht übertragen. Erlaubt sind 0 bis 15 Punkte." },
        { "-1", "12.5", "7", "8",
            "Erstkorrektur: \"-1\" in Teilaufgabe 1 bei N nicht übertragen. Erlaubt sind 0 bis 15 Punkte.|"
            "Zweitkorrektur: \"12.5\" in Teilaufgabe 1 bei N nicht übertragen. Erlaubt sind 0 bis 15 Punkte." },
    };
    for (const auto& c : cases) {
        Tabelle t;
        QStringList row(24);
        row[0] = "N", row[2] = "7", row[3] = "8", row[7] = c.ref, row[8] = c.korr;
        t.addRow(row);
        const QStringList m = uebertrage(t, "Deu", 1);
        EXPECT_EQ(t.cell(0, 2), QString::fromUtf8(c.first)) << c.ref << "/" << c.korr;
        EXPECT_EQ(t.cell(0, 3), QString::fromUtf8(c.second)) << c.ref << "/" << c.korr;
        EXPECT_EQ(m.join("|"), QString::fromUtf8(c.message)) << c.ref << "/" << c.korr;
    }
    // equal markings: a sub-task result its column refuses stays with the first examiner
    Tabelle t;
    QStringList row(24);
    row[0] = "N", row[2] = "11", row[3] = "11", row[7] = "16", row[8] = "10", row[9] = "4";
    t.addRow(row);
    const QStringList m = uebertrage(t, "Bio", 2, [](int, int, const QString& v) {
        return v == "16" ? QStringLiteral("Erlaubt sind 0 bis 15 Punkte.") : QString();
    });
    EXPECT_EQ(t.cell(0, 8), "10");
    EXPECT_EQ(t.cell(0, 10), "4");
    EXPECT_EQ(m, QStringList({ "Erstkorrektur: \"16\" in Teilaufgabe 1 bei N nicht übertragen. "
                               "Erlaubt sind 0 bis 15 Punkte." }));
}
