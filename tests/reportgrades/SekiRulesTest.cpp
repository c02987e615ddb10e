// The SEK I rules: result entry, half-year and year proposals, the total with the examination.
#include "RulesTestEnv.h"

namespace
{
const ColumnMap kSeki = ColumnMap::forSEKI();
} // namespace

// Bold stands for a proposal below the entered grade, italic for one above it. The two are
// compared as numbers and not as text, so "3" and "3 " agree, and nb, 6 and an empty proposal all
// count 0. On the common scale G1+ is 15: against E4 (14) the proposal is higher and gives italic,
// against E1+ (24) it is lower and gives bold.
TEST_F(RulesTest, SekiResultEntryInFillAndCheckMode)
{
    struct Case {
        const char* what;
        QString schulform;
        bool fill;
        QString entered, computed, expectText, expectMarks;
    } cases[] = {
        { "fill, nothing computed", "Gy", true, "3", "", "3", "" },
        { "fill replaces", "Gy", true, "3", "2-", "2-", "" },
        { "check fills an empty cell", "Gy", false, "", "3 ", "3 ", "" },
        { "check, same value, trailing blank", "Gy", false, "3", "3 ", "3", "" },
        { "check, computed lower", "Gy", false, "2-", "3+", "2-", "bold" },
        { "check, computed higher", "Gy", false, "3+", "2-", "3+", "italic" },
        { "check, E above every G", "StS", false, "E4", "G1+", "E4", "italic" },
        { "check, G below E", "StS", false, "E1+", "G1+", "E1+", "bold" },
        { "check, E5- below G1+", "StS", false, "E5-", "G1+", "E5-", "italic" },
        { "check, mark counts 0", "Gy", false, "nb", "4 ", "nb", "italic" },
        { "check, empty computed", "Gy", false, "3", "", "3", "bold" },
        { "check, 6 against empty", "Gy", false, "6", "", "6", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each braced list is one row of column and text pairs. A new table per case keeps the
        // marks of the case before out of the comparison.
        MemoryGradeTable t = makeTable(kSeki, { { { 11, c.entered } } });
        ReportRules r(t, kSeki, sekiMode(c.schulform), weights());
        r.EintrKontrolleErg(c.computed, 0, 11, c.fill);
        EXPECT_EQ(t.text(0, 11), c.expectText);
        EXPECT_EQ(marks(t, 0, 11), c.expectMarks);
        // A change of text makes the table unsaved, a mark alone does not: "2-" checked against
        // "3+" turns bold and stays saved, while an empty cell filled with "3 " is new data.
        EXPECT_EQ(t.unsavedMarks() > 0, c.expectText != c.entered);
    }
}

// Berechnung1Teiln reads S from column 9 and M from column 10 and writes column 11. The first
// number of the weighting belongs to S, and the parts must add up to 100; a lone 100 means all
// written. With any other sum tested here the run reports the fault and writes no grade.
TEST_F(RulesTest, SekiHalfYearFromSAndM)
{
    // S1 "2" (11), M1 "3" (8) under various written:oral weightings.
    struct Case {
        QString gewicht, expect;
        QStringList messages;
    } cases[] = {
        { "40:60", "3+", {} }, // 0.4*11 + 0.6*8 = 9.2
        { "50:50", "3+", {} }, // used as 48:52: 9.44 (as typed 9.5 would give 2-)
        { "60:40", "2-", {} }, // 9.8; the field asks when it is left, not the run
        { "0:100", "3 ", {} }, // oral only
        { "5:95", "3 ", {} }, // 8.15
        { "100:0", "2 ", {} },
        { "45:45", "", { "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." } },
        { "40:50", "", { "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." } },
        { "40:100", "", { "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." } },
        { "", "", { "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." } },
        { "100", "2 ", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gewicht.toStdString());
        ScriptedDialogs d;
        for (const QString& m : c.messages)
            d.message(m);
        MemoryGradeTable t
            = makeTable(kSeki, { { { 9, "2" }, { 10, "3" } }, { { 9, "2" } }, { { 10, "3" } } });
        ReportRules r(t, kSeki, sekiMode(), weights(c.gewicht));
        r.Berechnung1Teiln(true);
        EXPECT_EQ(t.text(0, 11), c.expect);
        // Berechnung1alles treats a missing M differently: there the S it has just worked out
        // becomes the half-year grade.
        EXPECT_EQ(t.text(1, 11), "") << "S alone: row left alone";
        EXPECT_EQ(t.text(2, 11), "") << "M alone: row left alone";
        // Equal lists also mean that a bad weighting is reported once for the run, not once for
        // each of the three rows.
        EXPECT_EQ(d.messages(), c.messages);
    }
}

// Berechnung2alles first averages the written tests from column 16 on into S (20), then weights S
// with M (21) into column 22. Without test weights each test counts the same: row 0 gives (11 + 8
// + 14) / 3 = 11. An old S with no tests behind it is kept but takes no part, so row 2 takes M
// alone, and row 3 has nothing to calculate with.
TEST_F(RulesTest, SekiHalfYearFromAllPartialGrades)
{
    ScriptedDialogs d;
    MemoryGradeTable t = makeTable(kSeki,
        {
            { { 16, "2" }, { 17, "3" }, { 18, "1" }, { 21, "2" } }, // S 2 (11), H 11
            { { 16, "2" }, { 17, "4" }, { 20, "1" }, { 21, "nb" } }, // oral mark wins
            { { 20, "1" }, { 21, "3" } }, // no written: S kept, H = M
            { { 20, "1" } }, // nothing: H unchanged
        });
    // Row 3 needs an earlier grade, because an empty cell could not show whether the run left it
    // alone or cleared it.
    t.setText(3, 22, "4");
    ReportRules r(t, kSeki, sekiMode(), weights("40:60", {}, {}));
    r.Berechnung2alles(true);
    EXPECT_EQ(t.text(0, 20), "2 ");
    EXPECT_EQ(t.text(0, 22), "2 ");
    EXPECT_EQ(t.text(1, 20), "3 "); // (11 + 5) / 2
    EXPECT_EQ(t.text(1, 22), "nb");
    EXPECT_EQ(t.text(2, 20), "1");
    // M is taken over as its own text here, so the trailing blank of a computed plain grade is
    // missing.
    EXPECT_EQ(t.text(2, 22), "3");
    EXPECT_EQ(t.text(3, 22), "4");
    EXPECT_TRUE(d.messages().isEmpty());
}

// The weights belong to the test columns 5 to 8 in order. Missing parts count 0, and the sum is
// taken over the first four: 25:25:25:25:10 passes, while 30:30:30 makes 90 and is refused.
TEST_F(RulesTest, SekiWrittenWeightings)
{
    struct Case {
        QString gewichtS, expectS;
        QStringList messages;
    } cases[] = {
        { "", "3 ", {} }, // (11 + 8 + 5 + 8) / 4 = 8
        { "50:50", "2-", {} }, // s3 and s4 weigh 0: 9.5 -> 10
        { "25:25:25:25:10", "3 ", {} }, // fifth weight ignored
        { "30:30:30", "", { "Fehler! Gewichtung schriftl. <> 100%." } },
        { "10:20:30:40", "3-", {} }, // (110 + 160 + 150 + 320) / 100 = 7.4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gewichtS.toStdString());
        ScriptedDialogs d;
        for (const QString& m : c.messages)
            d.message(m);
        // S starts with a text that no calculation yields. After a refused weighting it must still
        // be there, after a good one it must be gone.
        MemoryGradeTable t = makeTable(
            kSeki, { { { 5, "2" }, { 6, "3" }, { 7, "4" }, { 8, "3" }, { 9, "old" } } });
        ReportRules r(t, kSeki, sekiMode(), weights("40:60", c.gewichtS));
        r.Berechnung1alles(true);
        EXPECT_EQ(t.text(0, 9), c.expectS.isEmpty() ? "old" : c.expectS);
        EXPECT_EQ(t.text(0, 11), c.expectS.trimmed()) << "with M empty the grade is S, trimmed";
        EXPECT_EQ(d.messages(), c.messages);
    }
}

// Check mode protects the half-year grade but not S, which follows from the tests: the 4 in column
// 9 gives way to "2 " without a mark. The entered 1 in column 11 is 14 against a proposal of 11,
// so it stays and turns bold.
TEST_F(RulesTest, SekiCheckModeRefreshesSAndMarksTheHalfYearGrade)
{
    MemoryGradeTable t = makeTable(kSeki,
        { { { 5, "2" }, { 6, "2" }, { 9, "4" }, { 10, "2" }, { 11, "1" } },
            { { 5, "2" }, { 6, "2" }, { 10, "2" } } });
    ReportRules r(t, kSeki, sekiMode(), weights());
    r.Berechnung1alles(false);
    EXPECT_EQ(t.text(0, 9), "2 ");
    EXPECT_EQ(marks(t, 0, 9), "");
    EXPECT_EQ(t.text(0, 11), "1");
    EXPECT_EQ(marks(t, 0, 11), "bold");
    EXPECT_EQ(t.text(1, 11), "2 ") << "an empty result cell is filled";
    EXPECT_GT(t.unsavedMarks(), 0) << "the fills of check mode are saved data";
}

// The number alone decides the level of a result. Above 12 it is an E grade, and its plain value
// is 9 less: 14 - 9 = 5 is a 4, 18 - 9 = 9 is a 3+.
TEST_F(RulesTest, SekiLevelledHalfYearAtAStadtteilschule)
{
    // E3 (17) and G2 (11) written, oral E2 (20): S = 14, above 12 -> E grade of value 5.
    MemoryGradeTable t = makeTable(kSeki, { { { 5, "E3" }, { 6, "G2" }, { 10, "E2" } } });
    ReportRules r(t, kSeki, sekiMode("StS", "08"), weights());
    r.Berechnung1alles(true);
    EXPECT_EQ(t.text(0, 9), "E4 ");
    EXPECT_EQ(t.text(0, 11), "E3+"); // 0.6 * 20 + 0.4 * 14 = 17.6 -> 18 -> value 9
}

// With gewauf2 on, the half-years count 48:52 instead of equally: 0.48 * 11 + 0.52 * 8 = 9.44,
// rounded to 9. The second half-year has the last word: without it nothing is written, its nb
// becomes the year, and if the first one is empty or nb it stands alone.
TEST_F(RulesTest, SekiYearFromTheHalfYears)
{
    struct Case {
        bool gewauf2;
        QString hj1, hj2, expect;
    } cases[] = {
        { true, "2", "3", "3+" }, // 9.44
        { false, "2", "3", "2-" }, // 9.5: the half goes up
        { false, "", "3", "3" }, { false, "2", "nb", "nb" }, { false, "nb", "2", "2" },
        { false, "2", "", "1" }, // Hj2 empty: year unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.hj1 + "/" + c.hj2).toStdString());
        MemoryGradeTable t = makeTable(kSeki, { { { 11, c.hj1 }, { 22, c.hj2 }, { 23, "1" } } });
        ReportRules r(t, kSeki, sekiMode(), weights("40:60", {}, {}, c.gewauf2));
        r.Berechnung1_2(true);
        EXPECT_EQ(t.text(0, 23), c.expect);
    }
}

// Berechnung12 forms a written year and an oral year first and weights those two afterwards. Row
// 0: written (8 + 10) / 2 = 9, oral (11 + 13) / 2 = 12, year 0.4 * 9 + 0.6 * 12 = 10.8, rounded to
// 11. S1 may be missing, S2 may not.
TEST_F(RulesTest, SekiYearFromSAndMOfBothHalfYears)
{
    ScriptedDialogs d;
    MemoryGradeTable t = makeTable(kSeki,
        {
            { { 9, "3" }, { 20, "2-" }, { 10, "2" }, { 21, "1-" } }, // worked example: 2
            { { 20, "2-" }, { 10, "2" }, { 21, "1-" } }, // S1 empty: written year = S2
            { { 9, "3" }, { 10, "2" }, { 21, "1-" }, { 23, "4" } }, // S2 empty: row untouched
        });
    ReportRules r(t, kSeki, sekiMode(), weights("40:60"));
    r.Berechnung12(true);
    EXPECT_EQ(t.text(0, 23), "2 ");
    EXPECT_EQ(t.text(1, 23), "2 "); // 0.6 * 12 + 0.4 * 10 = 11.2
    EXPECT_EQ(t.text(2, 23), "4");

    // 50:50 runs as 48:52: written year 2 (11), oral year 3 (8) gives 9.44.
    MemoryGradeTable u
        = makeTable(kSeki, { { { 9, "2" }, { 20, "2" }, { 10, "3" }, { 21, "3" } } });
    ReportRules(u, kSeki, sekiMode(), weights("50:50")).Berechnung12(true);
    EXPECT_EQ(u.text(0, 23), "3+");
}

// Tests of both half-years go into one written grade. A half-year without a weighting gives each
// test 25, hence the divisor 150 for 50:50 beside an empty field: 50 + 50 + 25 + 25. Each field is
// checked by itself over its first four parts, so 40:40:20:10 fails with 110 and five times 20
// fails with 80.
TEST_F(RulesTest, SekiYearFromAllWrittenGrades)
{
    struct Case {
        QString gewichtS, gewichtS2, expect;
        QStringList messages;
    } cases[] = {
        // written: 2 (11), 3 (8), 4 (5) | 1 (14), 5 (2); oral M1 2 (11), M2 2 (11)
        { "", "", "2-", {} }, // S = 8, year 0.6*11 + 0.4*8 = 9.8 -> 10
        { "50:50", "", "2-", {} }, // (550+400+350+50) / 150 = 9 -> 0.6*11+3.6 = 10.2
        { "40:40:20:10", "", "", { "Fehler! Gewichtung schriftl. <> 100%." } },
        { "20:20:20:20:20", "", "", { "Fehler! Gewichtung schriftl. <> 100%." } },
        { "", "30:40", "", { "Fehler! Gewichtung schriftl. <> 100%." } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.gewichtS + "|" + c.gewichtS2).toStdString());
        ScriptedDialogs d;
        for (const QString& m : c.messages)
            d.message(m);
        MemoryGradeTable t = makeTable(kSeki,
            {
                { { 5, "2" }, { 6, "3" }, { 7, "4" }, { 16, "1" }, { 17, "5" }, { 10, "2" },
                    { 21, "2" } },
                { { 10, "2" }, { 21, "3" } }, // no written grade: the oral year
                { { 5, "nb" }, { 23, "4" } }, // no grade at all: unchanged
            });
        ReportRules r(t, kSeki, sekiMode(), weights("40:60", c.gewichtS, c.gewichtS2));
        r.Berechne12alles(true);
        EXPECT_EQ(t.text(0, 23), c.expect);
        // A refused weighting stops the whole run. Even this row, which has no written test to
        // weight, stays empty.
        EXPECT_EQ(t.text(1, 23), c.messages.isEmpty() ? "2-" : "") << "(11 + 8) / 2 = 9.5";
        EXPECT_EQ(t.text(2, 23), "4");
        EXPECT_EQ(d.messages(), c.messages);
    }
}

TEST_F(RulesTest, SekiYearFromAllWrittenGradesAndM2)
{
    MemoryGradeTable t
        = makeTable(kSeki, { { { 5, "2" }, { 16, "2" }, { 10, "6" }, { 21, "2" } } });
    ReportRules r(t, kSeki, sekiMode(), weights("40:60", {}, {}, true));
    r.Berechne12allesM2(true);
    EXPECT_EQ(t.text(0, 23), "2") << "M1 and the switch are not read; no trailing blank";
    // The second run works on the table the first one left and replaces its 2. S is 11, so the
    // year is 0.6 * 6 + 0.4 * 11 = 8.
    r.Berechne12alles(true);
    EXPECT_EQ(t.text(0, 23), "3 ") << "with M1 6: oral (52*11)/100 = 5.72 -> 6, year 8";
}

// The text of column 22 goes to column 23 as it stands, trailing blank and nb included. A source
// of nothing but blanks counts as empty, so row 1 keeps its 4.
TEST_F(RulesTest, SekiYearCopiedFromHalfYear2)
{
    MemoryGradeTable t = makeTable(
        kSeki, { { { 22, "2 " }, { 23, "1" } }, { { 22, "  " }, { 23, "4" } }, { { 22, "nb" } } });
    // The mark is set beforehand, or a copy that clears marks would look the same as one that
    // leaves them.
    t.setComputedLower(0, 23, true);
    ReportRules r(t, kSeki, sekiMode(), weights());
    r.Uebertrag2_gesamt();
    EXPECT_EQ(t.text(0, 23), "2 ");
    EXPECT_EQ(marks(t, 0, 23), "bold") << "the copy neither sets nor clears marks";
    EXPECT_EQ(t.text(1, 23), "4");
    EXPECT_EQ(t.text(2, 23), "nb");
}

// Year and examination count 70:30 at a Gy and 60:40 at a StS. A mark such as nb counts 0 as the
// examination but gives no total as the year. With levels both grades go onto the common scale: G2
// and E3 give 0.6 * 11 + 0.4 * 17 = 13.4, and 13 is an E4-.
TEST_F(RulesTest, SekiTotalWithTheExamination)
{
    struct Case {
        QString schulform, year, exam;
        bool pruefung;
        QString expect;
    } cases[] = {
        { "Gy", "3", "2", true, "3+" }, // 0.7*8 + 0.3*11 = 8.9
        { "StS", "E3", "G2", true, "E4+" }, // 0.6*17 + 0.4*11 = 14.6 -> 15, levelled
        { "Gy", "2", "kB", true, "3 " }, // 7.7
        { "Gy", "2", "nb", true, "3 " },
        { "Gy", "2", "*2", true, "3 " },
        { "Gy", "2", "4", true, "3+" }, // 9.2
        { "StS", "G3", "G4", true, "G3-" }, // 6.8
        { "StS", "E4-", "G3", true, "G2 " }, // 11: not above 12, a G grade
        // an E exam grade counts by its level's value
        { "StS", "E3", "E2", true, "E3+" },
        { "StS", "G2", "E3", true, "E4-" },
        { "StS", "E2", "E1", true, "E2+" },
        // a course with levels: a grade without its level gives no total, on no scale
        { "StS", "E3", "3", true, "" },
        { "StS", "3", "G2", true, "" },
        { "StS", "3", "3", true, "" },
        { "StS", "E3", "nb", true, "G2-" }, // a mark counts 0: 0.6*17 = 10.2
        { "StS", "E3", "kB", true, "G2-" },
        { "Gy", "3", "2", false, "" }, // no examination in this half-year
        { "Gy", "nb", "2", true, "" },
        { "Gy", "x", "2", true, "" }, // a year the grade check names is not counted
        { "Gy", "", "2", true, "" },
        { "Gy", "3", "", true, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.schulform + " " + c.year + " " + c.exam).toStdString());
        // The total starts as 1, so an expected empty text shows that an outdated total is
        // removed. The half-year and year runs above leave the old grade in such rows.
        MemoryGradeTable t = makeTable(kSeki, { { { 23, c.year }, { 24, c.exam }, { 25, "1" } } });
        ReportRules r(t, kSeki, sekiMode(c.schulform, "10", 2, c.pruefung), weights());
        r.BerechnungPrf(true);
        EXPECT_EQ(t.text(0, 25), c.expect);
    }
}

TEST_F(RulesTest, SekiHalvesGoAwayFromZero)
{
    // Gy: year 3 (8) and examination value 13 (1-): 0.7*8 + 0.3*13 = 9.5 -> 10.
    MemoryGradeTable t = makeTable(kSeki, { { { 23, "3" }, { 24, "1-" } } });
    ReportRules(t, kSeki, sekiMode("Gy", "10", 2, true), weights()).BerechnungPrf(true);
    // Cutting off the fraction would leave 9, which is a 3+.
    EXPECT_EQ(t.text(0, 25), "2-");
}

TEST_F(RulesTest, ARunComputesInItsOwnCourseModeAndRestoresTheGlobals)
{
    namespace g = globalsModule;
    // Another window loaded a Studienstufe course (points) since this SEK I window loaded.
    g::SEKI = false;
    g::VoJa = false;
    g::Schulform = "Gy";
    g::StufeKurz = "S";
    g::Hj = 1;
    MemoryGradeTable t = makeTable(kSeki, { { { 9, "E3" }, { 10, "G2" } } });
    ReportRules r(t, kSeki, sekiMode("StS", "08"), weights());
    r.Berechnung1Teiln(true);
    EXPECT_EQ(t.text(0, 11), "E4-"); // 0.6*11 + 0.4*17 = 13.4 -> 13: levelled, above 12
    // A run must not leave its own mode behind, as the other window still relies on these values.
    EXPECT_FALSE(g::SEKI);
    EXPECT_EQ(g::StufeKurz, "S");
    EXPECT_EQ(g::Schulform, "Gy");
    EXPECT_EQ(g::Hj, 1);
}

// The proposal of 14 is below G1+ (15) and E3 (17), above E4- (13) and equal to E4. An E grade can
// therefore rank below a G grade.
TEST_F(RulesTest, SekiLevelledYearInCheckMode)
{
    // Hj1 E3 (17), Hj2 G2 (11), 50:50: 14, above 12, so the E grade of value 5, "E4 ".
    struct Case {
        QString entered, marks;
    } cases[]
        = { { "G1+", "bold" }, { "E3", "bold" }, { "E4-", "italic" }, { "E4", "" }, { "", "" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered.toStdString());
        MemoryGradeTable t
            = makeTable(kSeki, { { { 11, "E3" }, { 22, "G2" }, { 23, c.entered } } });
        ReportRules(t, kSeki, sekiMode("StS", "09"), weights()).Berechnung1_2(false);
        EXPECT_EQ(t.text(0, 23), c.entered.isEmpty() ? "E4 " : c.entered);
        EXPECT_EQ(marks(t, 0, 23), c.marks);
    }
}

// All three cases come to 9.2 and so to 9: 0.4 * 8 + 0.6 * 10 with grades, 0.4 * 11 + 0.6 * 8 with
// points. What differs is the notation, 3+ or 9, and that has to follow the mode handed in.
TEST_F(RulesTest, EveryWindowComputesInItsOwnModeWhateverTheGlobalsHold)
{
    namespace g = globalsModule;
    struct Case {
        const char* what;
        ColumnMap map;
        CourseMode mode;
        QString S, M, expect;
    } cases[] = {
        { "Vorbereitungsjahr", ColumnMap::forVorstufe(), vorstufeMode(true), "3", "2-", "3+" },
        { "Vorstufe points", ColumnMap::forVorstufe(), vorstufeMode(false), "11", "8", "9" },
        { "Studienstufe", ColumnMap::forStudienstufe(), studienstufeMode(), "11", "8", "9" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A Stadtteilschule SEK I course was loaded in another window meanwhile.
        g::SEKI = true;
        // Set again in each pass, so that a case does not depend on what the run before it left in
        // the globals.
        g::VoJa = false;
        g::Schulform = "StS";
        g::StufeKurz = "08";
        MemoryGradeTable t = makeTable(c.map, { { { 9, c.S }, { 10, c.M } } });
        ReportRules(t, c.map, c.mode, weights()).Berechnung1Teiln(true);
        EXPECT_EQ(t.text(0, 11), c.expect);
        EXPECT_TRUE(g::SEKI);
        EXPECT_EQ(g::Schulform, "StS");
    }
}
