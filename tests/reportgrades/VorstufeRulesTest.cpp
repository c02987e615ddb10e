// The Vorstufe rules, on points and in the Vorbereitungsjahr on grades.
#include "RulesTestEnv.h"

namespace
{
// Cells of a row as the tests below use them: 5 to 7 are written grades of the first half-year, 9
// its S, 10 its M and 11 its half-year grade; 16 and 17 are written grades of the second, 20, 21
// and 22 its S, M and half-year grade; 23 is the year grade.
const ColumnMap kVs = ColumnMap::forVorstufe();
// Expected when the S:M weighting does not add up to 100, as 40:100, 45:45 and an empty one do
// not. The result cell then keeps what it held.
const QString kSum = "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%.";
// The counterpart for the weighting of the single written grades, for instance 30:40, which makes
// 70.
const QString kWritten = "Fehler! Gewichtung schriftl. <> 100%.";
} // namespace

TEST_F(RulesTest, VorstufeGradeCheck)
{
    // Vorbereitungsjahr: grades; a bad cell is named (student and column) once and kept.
    {
        ScriptedDialogs d;
        d.message("Fehlerhafte Note bei Schüler1, Vorname, Spalte schr 2 (1. Hj): „7“");
        d.message("Fehlerhafte Note bei Schüler1, Vorname, Spalte M (2. Hj): „0“");
        // Cell 2 holds "3x" but has no scripted message: the check names cells 6 and 21 and leaves
        // this one as it is.
        MemoryGradeTable t
            = makeTable(kVs, { { { 5, "2+" }, { 6, "7" }, { 21, "0" }, { 2, "3x" } } });
        // Puts a mark on a cell with a valid grade beforehand, so that the empty marks expected
        // below require PruefeNoten to take it away.
        t.setComputedLower(0, 5, true);
        ReportRules(t, kVs, vorstufeMode(true), weights()).PruefeNoten();
        EXPECT_EQ(t.text(0, 5), "2+");
        EXPECT_EQ(marks(t, 0, 5), "");
        EXPECT_EQ(t.text(0, 6), "7");
        EXPECT_EQ(t.text(0, 21), "0");
        EXPECT_EQ(t.text(0, 2), "3x");
        // pending() of 0 means that every scripted message was asked for, so a bad cell passed
        // over in silence fails here.
        EXPECT_EQ(d.pending(), 0);
    }
    // Points: a value is put in its written form; any other text stays as it stands and is
    // named, never cut into points ("16" is not 1, "E3+" not 3).
    {
        ScriptedDialogs d;
        d.message("Fehlerhafte Note bei Schüler1, Vorname, Spalte S (1. Hj): „16“");
        d.message("Fehlerhafte Note bei Schüler2, Vorname, Spalte M (1. Hj): „x“");
        d.message("Fehlerhafte Note bei Schüler1, Vorname, Spalte S (2. Hj): „E3+“");
        d.message("Fehlerhafte Note bei Schüler1, Vorname, Spalte Hj (2. Hj): „abc“");
        // Two cells are rewritten: "012" loses its leading zero and "n" is completed to "nb". The
        // other four fail as points and must come back character for character.
        MemoryGradeTable t = makeTable(kVs,
            { { { 5, "012" }, { 9, "16" }, { 20, "E3+" }, { 23, "n" }, { 22, "abc" } }, { { 10, "x" } } });
        ReportRules(t, kVs, vorstufeMode(false), weights()).PruefeNoten();
        EXPECT_EQ(t.text(0, 5), "12");
        EXPECT_EQ(t.text(0, 9), "16");
        EXPECT_EQ(t.text(0, 20), "E3+");
        EXPECT_EQ(t.text(0, 23), "nb");
        EXPECT_EQ(t.text(0, 22), "abc");
        EXPECT_EQ(t.text(1, 10), "x");
        EXPECT_EQ(d.pending(), 0);
    }
}

// M leads the half-year grade: with M "nb" the result is "nb" and with M empty there is none,
// while S "nb" drops out and M alone counts. Otherwise both are weighted and rounded: 11 and 8 at
// 40:60 give 4.4 + 4.8 = 9.2, so 9. In the Vorbereitungsjahr grades are turned into points first:
// "3" is 8 and "2-" is 10, which gives 9.2 and is written as "3+".
TEST_F(RulesTest, VorstufeHalfYearFromSAndM)
{
    // The 50:50 case guards the tie: an exact mean of 12 and 9 would be 10.5 and round up to 11,
    // but a slight lean towards M brings it down to 10. A plain grade such as "2 " carries a
    // trailing blank, so the texts must be compared with it.
    struct Case {
        bool voja;
        QString gewicht, S, M, expect;
        QStringList messages;
    } cases[] = {
        { true, "40:60", "3", "2-", "3+", {} },
        { false, "40:60", "11", "8", "9", {} },
        { false, "50:50", "12", "9", "10", {} }, // 48:52: 10.44
        { true, "100:0", "2", "4", "2 ", {} }, // the field asks when it is left
        { false, "40:100", "11", "8", "", { kSum } },
        { false, "", "11", "8", "", { kSum } },
        { false, "40:60", "12", "nb", "nb", {} },
        { false, "40:60", "nb", "12", "12", {} },
        { false, "40:60", "12", "", "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.gewicht + " " + c.S + "/" + c.M).toStdString());
        ScriptedDialogs d;
        for (const QString& m : c.messages)
            d.message(m);
        MemoryGradeTable t = makeTable(kVs, { { { 20, c.S }, { 21, c.M } } });
        ReportRules(t, kVs, vorstufeMode(c.voja), weights(c.gewicht)).Berechnung2Teiln(true);
        EXPECT_EQ(t.text(0, 22), c.expect);
    }
}

// With false the rule leaves the entered grade alone and marks it instead: bold when it lies above
// the computed value, italic when below, no mark when equal. "nb" counts as 0 in this comparison.
TEST_F(RulesTest, VorstufeCheckModeComparesPointsOrGradeValues)
{
    struct Case {
        bool voja;
        QString S, M, entered, marks;
    } cases[] = {
        { false, "11", "8", "10", "bold" }, // computed 9
        { false, "11", "8", "8", "italic" }, { false, "11", "8", "9", "" },
        { true, "3", "2-", "nb", "italic" }, // 0 against 9
        { true, "3", "2-", "3+", "" },
        { true, "2", "2", "2", "" }, // computed "2 ": other text, same value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered.toStdString());
        MemoryGradeTable t = makeTable(kVs, { { { 9, c.S }, { 10, c.M }, { 11, c.entered } } });
        ReportRules(t, kVs, vorstufeMode(c.voja), weights()).Berechnung1Teiln(false);
        EXPECT_EQ(t.text(0, 11), c.entered);
        EXPECT_EQ(marks(t, 0, 11), c.marks);
    }
}

// Berechnung1alles works in two steps: it fills S (cell 9) from the written grades, then Hj (cell
// 11) from S and M. Unweighted, 10, 12 and 7 average 9.67, so S is 10, and with M 8 at 40:60 that
// is 4 + 4.8 = 8.8, so 9. If only one of S and M can be had from the grades, it becomes Hj by
// itself.
TEST_F(RulesTest, VorstufeHalfYearFromTheWrittenGrades)
{
    // At 30:70 a third grade has no share: 10 and 12 give 3 + 8.4 = 11.4, so 11, where the mean of
    // all three would give 10. Weights of 20 in five pieces are refused although they total 100,
    // since the first four make only 80. After a refusal neither S nor Hj is written.
    struct Case {
        bool voja;
        QString gewichtS;
        Row row;
        QString expectS, expectHj;
        QStringList messages;
    } cases[] = {
        { false, "", { { 5, "10" }, { 6, "12" }, { 7, "7" }, { 10, "8" } }, "10", "9", {} },
        { false, "20:40:40", { { 5, "10" }, { 6, "12" }, { 7, "7" } }, "10", "10", {} },
        { false, "20:40:40", { { 5, "10" }, { 6, "12" } }, "11", "11", {} },
        { false, "30:70", { { 5, "10" }, { 6, "12" }, { 7, "7" } }, "11", "11", {} },
        { false, "25:25:25:25", { { 5, "10" }, { 6, "13" } }, "12", "12", {} }, // 11.5 goes up
        { false, "", { { 5, "3" } }, "3", "3", {} },
        { false, "", { { 5, "nb" }, { 6, "11" } }, "nb", "nb", {} },
        { true, "", { { 5, "2" }, { 6, "3-" } }, "3+", "3+", {} },
        { false, "", { { 9, "7" }, { 10, "8" } }, "7", "8",
            {} }, // no written grade: S kept, Hj = M
        { false, "", { { 11, "5" } }, "", "5", {} }, // nothing at all: Hj kept
        { false, "20:20:20:20:20", { { 5, "10" }, { 11, "5" } }, "", "5", { kWritten } },
        { false, "30:40", { { 5, "10" }, { 11, "5" } }, "", "5", { kWritten } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gewichtS.toStdString());
        ScriptedDialogs d;
        for (const QString& m : c.messages)
            d.message(m);
        MemoryGradeTable t = makeTable(kVs, { c.row });
        ReportRules(t, kVs, vorstufeMode(c.voja, 1), weights("40:60", c.gewichtS))
            .Berechnung1alles(true);
        EXPECT_EQ(t.text(0, 9), c.expectS);
        EXPECT_EQ(t.text(0, 11), c.expectHj);
    }
    // Check mode rewrites S and compares the half-year grade with the result from it; with
    // no grades at all an entered grade above 0 is marked bold.
    MemoryGradeTable t = makeTable(kVs,
        { { { 5, "10" }, { 6, "12" }, { 7, "7" }, { 9, "3" }, { 10, "8" }, { 11, "12" } },
            { { 11, "5" } } });
    // For the first student S changes from 3 to 10, and 10 with M 8 gives 9, so the entered 12
    // lies above it and is marked but not replaced.
    ReportRules(t, kVs, vorstufeMode(false, 1), weights()).Berechnung1alles(false);
    EXPECT_EQ(t.text(0, 9), "10");
    EXPECT_EQ(t.text(0, 11), "12");
    EXPECT_EQ(marks(t, 0, 11), "bold");
    EXPECT_EQ(marks(t, 1, 11), "bold");
}

// The second half-year decides whether there is a result: empty keeps the old year grade, "nb"
// becomes the year grade, and a missing first half-year leaves the second to stand alone. With
// gewauf2 the shares are 48:52, so 10 and 11 give 4.8 + 5.72 = 10.52 and round up, while 11 and 10
// give 10.48 and round down.
TEST_F(RulesTest, VorstufeYearFromTheHalfYears)
{
    struct Case {
        bool voja, gewauf2;
        QString hj1, hj2, expect;
    } cases[] = {
        { false, true, "10", "11", "11" }, // 10.52
        { false, true, "11", "10", "10" }, // 10.48
        { true, true, "3", "2-", "3+" }, // 9.04
        { false, false, "", "11", "11" },
        { false, false, "11", "", "4" }, // year kept
        { false, false, "11", "nb", "nb" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.hj1 + "/" + c.hj2).toStdString());
        // The year cell starts with "4", which none of the computed results equals, so a kept
        // grade can be told from a written one.
        MemoryGradeTable t = makeTable(kVs, { { { 11, c.hj1 }, { 22, c.hj2 }, { 23, "4" } } });
        ReportRules(t, kVs, vorstufeMode(c.voja), weights("40:60", {}, {}, c.gewauf2))
            .Berechnung1_2(true);
        EXPECT_EQ(t.text(0, 23), c.expect);
    }
}

// The half-years are first joined to a year S and a year M, which are then weighted: S 9 and 11
// make 10, M 10 and 12 make 11, and 40:60 gives 4 + 6.6 = 10.6, so 11. Without a second M the year
// grade is kept, and "nb" there wins; "nb" in the second S leaves the oral year grade alone.
TEST_F(RulesTest, VorstufeYearFromSAndM)
{
    struct Case {
        QString gewicht;
        Row row;
        QString expect;
        QStringList messages;
    } cases[] = {
        { "40:60", { { 9, "9" }, { 20, "11" }, { 10, "10" }, { 21, "12" } }, "11", {} },
        { "0:100", { { 9, "9" }, { 20, "11" }, { 10, "10" }, { 21, "12" } }, "11",
            {} }, // oral year only
        { "70:30", { { 9, "9" }, { 20, "11" }, { 10, "10" }, { 21, "12" } }, "10",
            {} }, // 10.3
        { "40:60", { { 20, "11" } }, "4", {} },
        { "40:60", { { 20, "11" }, { 21, "nb" } }, "nb", {} },
        { "40:60", { { 20, "nb" }, { 21, "12" }, { 10, "10" } }, "11", {} }, // year oral grade
        { "45:45", { { 20, "11" }, { 21, "12" } }, "4", { kSum } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gewicht.toStdString());
        ScriptedDialogs d;
        for (const QString& m : c.messages)
            d.message(m);
        Row row = c.row;
        row[23] = "4";
        MemoryGradeTable t = makeTable(kVs, { row });
        ReportRules(t, kVs, vorstufeMode(false), weights(c.gewicht)).Berechnung12(true);
        EXPECT_EQ(t.text(0, 23), c.expect);
    }
}

// The five written grades average 10. The year M is rounded before it is weighted: 13 and 8
// average 10.5, which becomes 11, and 4 + 6.6 = 10.6 gives 11; unrounded it would be 10.3 and give
// 10. With gewauf2 M is 6.24 + 4.16 = 10.4, so 10, and the year is 10. Berechne12allesM2 takes the
// second M alone: 4 + 4.8 = 8.8, so 9.
TEST_F(RulesTest, VorstufeYearFromAllWrittenGrades)
{
    const Row written = { { 5, "10" }, { 6, "12" }, { 7, "8" }, { 16, "11" }, { 17, "9" } };
    // Works on a copy, so no case changes the grades of the next. The added cells (10, 21 and 23)
    // are ones that the written grades do not occupy.
    auto with = [&](Row extra) {
        Row r = written;
        r.insert(extra.begin(), extra.end());
        return r;
    };
    // "five pieces" passes because its first four weights make 100, though all five make 110; "sum
    // 110" fails because its four weights already exceed 100, and the typed 3 stays. An "nb" in M
    // reaches the year grade even when written grades exist.
    struct Case {
        const char* what;
        bool m2Only, gewauf2;
        QString gewicht, gewichtS;
        Row row;
        QString expect;
        QStringList messages;
    } cases[] = {
        { "switch on", false, true, "40:60", "", with({ { 10, "13" }, { 21, "8" } }), "10", {} },
        { "switch off", false, false, "40:60", "", with({ { 10, "13" }, { 21, "8" } }), "11", {} },
        { "M2 only", true, true, "40:60", "", with({ { 10, "13" }, { 21, "8" } }), "9", {} },
        { "s3 unweighted", true, false, "40:60", "50:50", with({ { 21, "8" } }), "9", {} },
        { "5:95 as typed", true, false, "5:95", "", with({ { 21, "8" } }), "8", {} },
        { "100:0 as typed", true, false, "100:0", "", with({ { 21, "8" } }), "10", {} },
        { "five pieces", true, false, "40:60", "20:20:20:40:10", with({ { 21, "8" } }), "9", {} },
        { "sum 110", true, false, "40:60", "40:40:20:10", with({ { 21, "8" }, { 23, "3" } }), "3",
            { kWritten } },
        { "oral only", true, false, "40:60", "", { { 21, "11" } }, "11", {} },
        { "M2 nb", false, false, "40:60", "", with({ { 21, "nb" }, { 10, "12" } }), "nb", {} },
        { "M1 nb, M2 empty", false, false, "40:60", "", with({ { 10, "nb" } }), "nb", {} },
        { "written only", false, false, "40:60", "", written, "10", {} },
        { "nothing: typed year kept", false, false, "40:60", "", { { 23, "7" } }, "7", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs d;
        for (const QString& m : c.messages)
            d.message(m);
        MemoryGradeTable t = makeTable(kVs, { c.row });
        ReportRules r(t, kVs, vorstufeMode(false), weights(c.gewicht, c.gewichtS, {}, c.gewauf2));
        c.m2Only ? r.Berechne12allesM2(true) : r.Berechne12alles(true);
        EXPECT_EQ(t.text(0, 23), c.expect);
    }
}

// The written grades count as one pool over the year: "2", "3-" and "2+" are 11, 7 and 12, mean
// 10. The oral year from "4" and "3+", 5 and 9, is 2.4 + 4.68 = 7.08, so 7. At 40:60 that makes 4
// + 4.2 = 8.2, and 8 points are a "3".
TEST_F(RulesTest, VorbereitungsjahrYearFromAllWrittenGrades)
{
    const Row row = { { 5, "2" }, { 6, "3-" }, { 16, "2+" }, { 10, "4" }, { 21, "3+" } };
    MemoryGradeTable t = makeTable(kVs, { row });
    ReportRules r(t, kVs, vorstufeMode(true), weights("40:60", {}, {}, true));
    r.Berechne12alles(true);
    EXPECT_EQ(t.text(0, 23), "3") << "8.2 -> 8, the trailing blank dropped";

    struct Check {
        QString entered, marks;
    } checks[] = { { "2-", "bold" }, { "4", "italic" }, { "3", "" } };
    // Compared with the computed 8, "2-" is 10 and lies above, "4" is 5 and lies below, and "3" is
    // equal and stays unmarked.
    for (const Check& c : checks) {
        Row typed = row;
        typed[23] = c.entered;
        MemoryGradeTable u = makeTable(kVs, { typed });
        ReportRules(u, kVs, vorstufeMode(true), weights("40:60", {}, {}, true))
            .Berechne12alles(false);
        EXPECT_EQ(u.text(0, 23), c.entered);
        EXPECT_EQ(marks(u, 0, 23), c.marks) << c.entered.toStdString();
    }
    // No grade at all: the check compares an entered year grade with 0.
    MemoryGradeTable u = makeTable(kVs, { { { 23, "5" } } });
    ReportRules(u, kVs, vorstufeMode(false), weights()).Berechne12allesM2(false);
    EXPECT_EQ(marks(u, 0, 23), "bold");
}

TEST_F(RulesTest, YearRulesCountNoCellTheGradeCheckNamed)
{
    // The grade check names a cell of another kind and says that it is not counted: the year
    // rules take it as empty, as the half-year rules do, never as a value read from its text.
    enum Rule { Hj, SM, Alles, AllesM2 };
    const ColumnMap kSek = ColumnMap::forSEKI();
    // In "S1 faulty" the year S is 11 from the second half-year alone, and with the year M of 11
    // the result is 11; an "x" counted as 0 would pull it down. "x7" must not be read as 7 either.
    // A faulty second half-year grade behaves like an empty one and keeps the 4.
    struct Case {
        const char* what;
        // A reference, so the maps must outlive the table of cases; kSek is therefore declared
        // before it.
        const ColumnMap& map;
        CourseMode mode;
        Rule rule;
        Row row;
        QString expect;
    } cases[] = {
        { "Hj1 faulty", kVs, vorstufeMode(false), Hj, { { 11, "abc" }, { 22, "10" } }, "10" },
        { "Hj2 faulty", kVs, vorstufeMode(false), Hj, { { 11, "10" }, { 22, "abc" } }, "4" },
        { "S1 faulty", kVs, vorstufeMode(false), SM,
            { { 9, "x" }, { 20, "11" }, { 10, "10" }, { 21, "12" } }, "11" },
        { "s2 faulty", kVs, vorstufeMode(false), Alles,
            { { 5, "10" }, { 6, "x" }, { 16, "12" }, { 10, "10" }, { 21, "12" } }, "11" },
        { "s2 faulty, M2", kVs, vorstufeMode(false), AllesM2,
            { { 5, "10" }, { 6, "x" }, { 16, "12" }, { 21, "11" } }, "11" },
        { "SEK I Hj1 faulty", kSek, sekiMode("Gy", "08"), Hj, { { 11, "x7" }, { 22, "3" } }, "3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Row row = c.row;
        row[23] = "4";
        MemoryGradeTable t = makeTable(c.map, { row });
        ReportRules r(t, c.map, c.mode, weights());
        switch (c.rule) {
        case Hj:
            r.Berechnung1_2(true);
            break;
        case SM:
            r.Berechnung12(true);
            break;
        case Alles:
            r.Berechne12alles(true);
            break;
        case AllesM2:
            r.Berechne12allesM2(true);
            break;
        }
        EXPECT_EQ(t.text(0, 23), c.expect);
    }
}
