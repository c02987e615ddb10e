// The Studienstufe rules: one semester on points.
#include "RulesTestEnv.h"

namespace
{
const ColumnMap kSt = ColumnMap::forStudienstufe();
const QString kDateQuestion = "Wollen Sie die Noten des 1. Halbjahres wirklich berechnen?";
} // namespace

// The check rewrites what it can read and reports what it can't: "012" becomes "12", while "abc"
// in column 10 stays and is named by its row. It also clears the marks a former computation left.
TEST_F(RulesTest, StudienstufeGradeCheck)
{
    ScriptedDialogs d;
    d.message("Fehlerhafte Note bei Schüler2, Vorname");
    MemoryGradeTable t
        = makeTable(kSt, { { { 5, "012" }, { 11, "10" }, { 3, "abc" } }, { { 10, "abc" } } });
    // Both marks are set by hand, one in a row with good entries and one on the faulty cell, so
    // that the empty marks below show they were removed.
    t.setComputedHigher(0, 11, true);
    t.setComputedLower(1, 10, true);
    ReportRules(t, kSt, studienstufeMode(), weights()).PruefeNoten();
    EXPECT_EQ(t.text(0, 5), "12");
    // Column 3 is not held to the grade rules: its "abc" is kept, and the one scripted message
    // names the second row, not this one.
    EXPECT_EQ(t.text(0, 3), "abc");
    EXPECT_EQ(marks(t, 0, 11), "");
    EXPECT_EQ(t.text(1, 10), "abc");
    EXPECT_EQ(marks(t, 1, 10), "");
}

TEST_F(RulesTest, StudienstufeProposalFromAllPoints)
{
    ScriptedDialogs d;
    // The column named s3 is column 7. The second weighting "50:50" has shares for columns 5 and 6
    // only, so a grade in column 7 has none.
    d.message("In der Spalte s3sind Noten eingetragen, aber die Gewichtung fehlt.");
    MemoryGradeTable t = makeTable(kSt,
        {
            { { 5, "10" }, { 6, "12" }, { 7, "1" },
                { 10, "9" } }, // s3 weighs 0: S 11, total 9.8 -> 10
            { { 7, "5" }, { 9, "4" }, { 11, "3" } }, // S 5 from the only grade, M empty
            { { 9, "8" }, { 11, "7" } }, // nothing: S and total kept
        });
    ReportRules r(t, kSt, studienstufeMode(), weights("40:60", "50:50"));
    // A default Choice starts from the single grades. In the first row S is (10 + 12) / 2 = 11
    // without the 1 in column 7, and the total is 0.4 * 11 + 0.6 * 9 = 9.8, rounded to 10.
    EXPECT_EQ(r.Vorschlag(Choice {}), Outcome::Computed);
    EXPECT_EQ(t.text(0, 9), "11");
    EXPECT_EQ(t.text(0, 11), "10");
    // With no M the total is S alone, so 5 replaces both the old 4 and the old 3.
    EXPECT_EQ(t.text(1, 9), "5");
    EXPECT_EQ(t.text(1, 11), "5");
    EXPECT_EQ(t.text(2, 9), "8");
    EXPECT_EQ(t.text(2, 11), "7");
    EXPECT_GT(t.unsavedMarks(), 0);
}

TEST_F(RulesTest, StudienstufeWeightingsAreChecked)
{
    // The total starts at "1" in each case, so a refused weighting shows as an unchanged 1.
    // 30:30:30 and 45:45 both add up to only 90. With 0:100 the total is M alone, 9.
    struct Case {
        QString gewicht, gewichtS;
        QStringList messages;
        QString expect;
    } cases[] = {
        { "40:60", "", {}, "10" }, // S (10 + 12) / 2 = 11, total 9.8
        { "40:60", "30:30:30", { "Fehler! Gewichtung schriftl. <> 100%." }, "1" },
        { "45:45", "", { "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." }, "1" },
        { "0:100", "", {}, "9" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.gewicht + " " + c.gewichtS).toStdString());
        ScriptedDialogs d;
        for (const QString& m : c.messages)
            d.message(m);
        MemoryGradeTable t
            = makeTable(kSt, { { { 5, "10" }, { 6, "12" }, { 10, "9" }, { 11, "1" } } });
        ReportRules(t, kSt, studienstufeMode(), weights(c.gewicht, c.gewichtS))
            .Berechnung1alles(true);
        EXPECT_EQ(t.text(0, 11), c.expect);
    }
}

TEST_F(RulesTest, StudienstufeCheckAsksInTheSecondHalfYearAndMarks)
{
    // The month is fixed because the question about the first half-year depends on it; the result
    // must not change with the day of the run.
    setMonth(5);
    // S 11 and M 11 give 11. An entered 10 lies below it and turns italic, 12 lies above it and
    // turns bold, "nb" is marked like a lower entry, and 11 itself gets no mark.
    struct Case {
        QString entered, marks;
    } cases[] = { { "10", "italic" }, { "12", "bold" }, { "nb", "italic" }, { "11", "" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered.toStdString());
        ScriptedDialogs d;
        d.message(kDateQuestion, "Berechnen");
        MemoryGradeTable t = makeTable(kSt, { { { 9, "11" }, { 10, "11" }, { 11, c.entered } } });
        ReportRules r(t, kSt, studienstufeMode(), weights());
        EXPECT_EQ(r.Kontrolle(Choice { Target::None, true }), Outcome::Computed);
        EXPECT_EQ(t.text(0, 11), c.entered);
        EXPECT_EQ(marks(t, 0, 11), c.marks);
        // The check only compares and marks: the entered text stands and nothing counts as
        // unsaved, unlike after a proposal that writes grades.
        EXPECT_EQ(t.unsavedMarks(), 0);
    }
    // "Abbruch" ends the check; the proposal never asks.
    ScriptedDialogs d;
    d.message(kDateQuestion, "Abbruch");
    MemoryGradeTable t = makeTable(kSt, { { { 9, "11" }, { 10, "11" } } });
    ReportRules r(t, kSt, studienstufeMode(), weights());
    EXPECT_EQ(r.Kontrolle(Choice { Target::None, true }), Outcome::Cancelled);
    EXPECT_EQ(t.text(0, 11), "");
    // The one scripted question was used up by the cancelled check, so the proposal on the same
    // object has to write its 11 without asking.
    r.Vorschlag(Choice { Target::None, true });
    EXPECT_EQ(t.text(0, 11), "11");
}

// With this Choice the total comes from S and M and needs both. One row lacks M and the other
// lacks S, so 3 and 4 stay. A proposal from the single grades differs: there S alone is enough.
TEST_F(RulesTest, StudienstufeFromSAndMLeavesIncompleteRows)
{
    MemoryGradeTable t
        = makeTable(kSt, { { { 9, "11" }, { 11, "3" } }, { { 10, "11" }, { 11, "4" } } });
    t.setComputedLower(0, 11, true);
    ReportRules(t, kSt, studienstufeMode(), weights()).Vorschlag(Choice { Target::None, true });
    EXPECT_EQ(t.text(0, 11), "3");
    EXPECT_EQ(marks(t, 0, 11), "") << "the check that opens the run clears the mark";
    EXPECT_EQ(t.text(1, 11), "4");
}

TEST_F(RulesTest, StudienstufeProposalNeverRepairsOrCountsPointsOutsideTheirKind)
{
    // M of 18 (an old list, or an import before points were checked): named, kept as it
    // stands, and no total computed from it or from a repaired 1.
    ScriptedDialogs d;
    d.message("Fehlerhafte Note bei Schüler1, Vorname");
    MemoryGradeTable t = makeTable(kSt, { { { 9, "12" }, { 10, "18" } } });
    ReportRules(t, kSt, studienstufeMode(), weights()).Vorschlag(Choice { Target::None, true });
    // Nothing pending means the scripted message was really shown, not just allowed.
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(t.text(0, 10), "18") << "not repaired into another value";
    EXPECT_EQ(t.text(0, 11), "") << "no total from a value outside its kind";
}

// S and M entered anew (a half-year import): the total S 9 and M 10 gave goes, unless the same
// entry wrote the total too, which is then an entry of its own.
TEST_F(RulesTest, StudienstufeTheTotalFollowsSAndMUnlessEnteredWithThem)
{
    for (const bool totalEntered : { false, true }) {
        SCOPED_TRACE(totalEntered);
        MemoryGradeTable t = makeTable(kSt, { { { 9, "12" }, { 10, "11" }, { 11, "10" } } });
        // Maps each changed column to its text before the entry; the table already holds the new
        // texts. S went from 9 to 12 and M from 10 to 11, so the total 10 is outdated and is
        // emptied. If column 11 is listed too, the total is kept, even though its text was "10"
        // before and after.
        QHash<int, QString> vorher { { 9, "9" }, { 10, "10" } };
        if (totalEntered)
            vorher.insert(11, "10");
        ReportRules(t, kSt, studienstufeMode(), weights()).zeileGeaendert(0, vorher);
        EXPECT_EQ(t.text(0, 11), totalEntered ? "10" : "");
    }
}
