// "Notenvorschlag" and "Kontrolle": grade check, weight warning, date rule and dispatch.
#include "RulesTestEnv.h"

namespace
{
// Columns 5 to 8 hold the written grades s1 to s4 of half-year 1 and 16 to 19 those of half-year
// 2. Half-year 1 is computed into 11, half-year 2 into 22, the year into 23, and the total into
// 25. A row literal pairs such an index with the cell text.
const ColumnMap kSeki = ColumnMap::forSEKI();
const ColumnMap kVorstufe = ColumnMap::forVorstufe();
const QString kDateQuestion = "Wollen Sie die Noten des 1. Halbjahres wirklich berechnen?";
const QString kChoose = "Bitte die Art der Berechnung wählen.";

// With teiln set, a half-year is computed from its two part grades (9 and 10, or 20 and 21)
// instead of starting from the written ones. The YearSource matters for Target::Jahr, so half-year
// choices leave it at None.
Choice choose(Target t, bool teiln = false, YearSource y = YearSource::None)
{
    return { t, teiln, y };
}
} // namespace

TEST_F(RulesTest, DateRuleAtTheMonthBoundaries)
{
    // Computing half-year 1 raises the question in the sampled months 2, 5 and 7 when the course
    // is not shifted. For a shifted course the answer flips in each month of the table: 1, 8 and
    // 10 ask instead.
    struct Case {
        int month;
        bool shifted, asks;
    } cases[] = {
        { 1, false, false },
        { 2, false, true },
        { 7, false, true },
        { 8, false, false },
        { 1, true, true },
        { 2, true, false },
        { 7, true, false },
        { 8, true, true },
        { 5, false, true },
        { 10, false, false },
        { 5, true, false },
        { 10, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << " shifted " << c.shifted);
        setMonth(c.month);
        ScriptedDialogs d;
        if (c.asks)
            d.message(kDateQuestion, "Berechnen");
        // Both part grades are 2, so the result is 2 whatever their weights are. The computed text
        // keeps a blank where a tendency would stand, as in the "3+" further down.
        MemoryGradeTable t = makeTable(kSeki, { { { 9, "2" }, { 10, "2" } } });
        CourseMode mode = sekiMode();
        mode.hjversetzt = c.shifted;
        ReportRules r(t, kSeki, mode, weights());
        EXPECT_EQ(r.Vorschlag(choose(Target::Hj1, true)), Outcome::Computed);
        EXPECT_EQ(t.text(0, 11), "2 ");
    }
}

TEST_F(RulesTest, CancelledDateQuestionComputesNothingAndLeavesTheSavedFlag)
{
    setMonth(5);
    for (bool fill : { true, false }) {
        ScriptedDialogs d;
        d.message(kDateQuestion, "Abbruch");
        MemoryGradeTable t = makeTable(kSeki, { { { 9, "2" }, { 10, "2" } } });
        ReportRules r(t, kSeki, sekiMode(), weights());
        const Choice c = choose(Target::Hj1, true);
        // Both commands share the question, so a cancel must come back as Cancelled from either.
        EXPECT_EQ(fill ? r.Vorschlag(c) : r.Kontrolle(c), Outcome::Cancelled);
        EXPECT_EQ(t.text(0, 11), "");
        // The cancel has to come before the table is marked as edited; otherwise a run that wrote
        // nothing would leave unsaved changes behind.
        EXPECT_EQ(t.unsavedMarks(), 0);
        EXPECT_EQ(d.transcript.value(0), kDateQuestion + " | Das 2. Halbjahr hat schon begonnen.");
    }
    // Half-year 2 is never asked about.
    MemoryGradeTable t = makeTable(kSeki, { { { 20, "2" }, { 21, "2" } } });
    // The month is still May, which made half-year 1 ask above. The outcome is not looked at here;
    // the filled column 22 shows that the run went through.
    ReportRules(t, kSeki, sekiMode(), weights()).Vorschlag(choose(Target::Hj2, true));
    EXPECT_EQ(t.text(0, 22), "2 ");
}

TEST_F(RulesTest, GradeCheckNormalisesReportsAndClearsMarks)
{
    ScriptedDialogs d;
    // A grade without its level is none in a levelled course: named, kept, not counted.
    d.message("Fehlerhafte Note bei Schüler2, Vorname, Spalte M (1. Hj): „7“");
    d.message("Fehlerhafte Note bei Schüler1, Vorname, Spalte Hj (1. Hj): „3“");
    // Rows count from 0 in the table but from 1 in the messages, so row 1 is "Schüler2". Column 10
    // is the M and column 11 the Hj that the messages name.
    MemoryGradeTable t = makeTable(kSeki,
        { { { 5, "k.B" }, { 9, " E2+ " }, { 11, "3" }, { 3, "x" } },
            { { 10, "7" }, { 23, "e3" } } });
    // One preset mark sits on a faulty cell and the other on a cell that gets normalised, so
    // clearing must not depend on whether the grade is valid.
    t.setComputedLower(0, 11, true);
    t.setComputedHigher(1, 23, true);
    ReportRules r(t, kSeki, sekiMode("StS"), weights());
    r.PruefeNoten();
    EXPECT_EQ(t.text(0, 5), "kB");
    EXPECT_EQ(t.text(0, 9), "E2+");
    EXPECT_EQ(t.text(0, 11), "3");
    EXPECT_EQ(t.text(0, 3), "x") << "absence columns are not checked";
    EXPECT_EQ(t.text(1, 10), "7") << "a faulty grade stays as typed";
    EXPECT_EQ(t.text(1, 23), "E3");
    EXPECT_EQ(marks(t, 0, 11), "");
    EXPECT_EQ(marks(t, 1, 23), "");
    EXPECT_EQ(d.pending(), 0);
}

TEST_F(RulesTest, WeightWarningNamesTheFirstUnweightedEntryInRowOrder)
{
    const Choice hj1 { Target::Hj1, false, YearSource::None };
    const Choice hj2 { Target::Hj2, false, YearSource::None };
    const Choice allem { Target::Jahr, false, YearSource::ausallem };
    // A weighting covers as many columns as it has parts: "50:50" covers s1 and s2, so a 3 in s3
    // is reported. "40:60:" has an open third part, so s3 passes and s4 does not. An empty
    // weighting reports nothing. hj is the number of half-years the mode offers, and with 1 the
    // second weighting is ignored.
    struct Case {
        QString gewichtS, gewichtS2;
        int hj;
        Choice choice;
        std::vector<Row> rows;
        // Within a half-year the rows decide: s4 of the first student is named before s3 of the
        // third. Across half-years, half-year 1 goes first: with ausallem, s4 of the second
        // student there is named although the first student has an unweighted entry in half-year
        // 2.
        QString expect; // "" for no warning
    } cases[] = {
        { "50:50", "", 2, hj1, { {}, {}, { { 7, "3" } } }, "Im 1. Hj sind in der Spalte s3 Noten" },
        { "50:50", "", 2, hj1, { { { 8, "3" } }, {}, { { 7, "3" } } },
            "Im 1. Hj sind in der Spalte s4 Noten" },
        { "", "", 2, hj1, { { { 5, "1" }, { 6, "1" }, { 7, "1" }, { 8, "1" } } }, "" },
        { "100", "", 2, hj1, { { { 6, "nb" } } }, "Im 1. Hj sind in der Spalte s2 Noten" },
        { "40:60:", "", 2, hj1, { { { 7, "2" } } }, "" },
        { "40:60:", "", 2, hj1, { { { 8, "2" } } }, "Im 1. Hj sind in der Spalte s4 Noten" },
        // one weight that is a share of 100 weighs that many columns
        { "50", "", 2, hj1, { { { 6, "2" } } }, "" },
        { "50", "", 2, hj1, { { { 7, "2" } } }, "Im 1. Hj sind in der Spalte s3 Noten" },
        { "30:70", "30:70", 2, hj2, { { { 18, "2" } } }, "Im 2. Hj sind in der Spalte s3 Noten" },
        { "30:70", "30:70", 1, hj2, { { { 18, "2" } } }, "" }, // half-year 2 weighting not offered
        { "50:50", "50:50", 2, allem, { { { 19, "2" } }, { { 8, "2" } } },
            "Im 1. Hj sind in der Spalte s4 Noten" },
        { "50:50", "50:50", 2, { Target::Jahr, false, YearSource::ausallem1 }, { { { 19, "2" } } },
            "Im 2. Hj sind in der Spalte s4 Noten" },
        // a weighting the run does not read is not judged
        { "50:50", "", 2, hj2, { { { 7, "2" } } }, "" },
        { "50:50", "50:50", 2, hj1, { { { 19, "2" } } }, "" },
        { "50:50", "", 2, { Target::Hj1, true, YearSource::None }, { { { 7, "2" } } }, "" },
        { "50:50", "", 2, { Target::Jahr, false, YearSource::ausHj12 }, { { { 7, "2" } } }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.gewichtS + "|" + c.gewichtS2 + "|" + QString::number(int(c.choice.target))).toStdString());
        ScriptedDialogs d;
        if (!c.expect.isEmpty())
            d.message(c.expect);
        MemoryGradeTable t = makeTable(kSeki, c.rows);
        ReportRules r(
            t, kSeki, sekiMode("Gy", "08", c.hj), weights("40:60", c.gewichtS, c.gewichtS2));
        // Called directly instead of through Vorschlag or Kontrolle, so the case looks at the
        // weight warning on its own.
        r.Notenkontrolle(c.choice);
        // One message at most, even in the case where two students have unweighted entries.
        EXPECT_EQ(d.messages().size(), c.expect.isEmpty() ? 0 : 1);
        if (!c.expect.isEmpty()) {
            EXPECT_TRUE(d.messages()[0].endsWith(" Noten eingetragen, aber die Gewichtung fehlt."));
        }
    }
}

TEST_F(RulesTest, SekiYearDispatchInBothCommands)
{
    // The 6 in column 10 is a decoy: ausallem1 takes M of half-year 2 (column 21) and not that of
    // half-year 1, so the year comes to 2. The entered year 1 and total "x" differ from the
    // computed values, which shows whether a run overwrote them.
    const std::vector<Row> rows = { { { 5, "2" }, { 16, "2" }, { 10, "6" }, { 21, "2" },
        { 22, "3" }, { 23, "1" }, { 24, "2" }, { 25, "x" } } };
    // ausallem1 in fill: the year from all written grades and M2, then the total.
    {
        MemoryGradeTable t = makeTable(kSeki, rows);
        // The last argument switches the examination on, so the grade in column 24 goes into the
        // total.
        ReportRules r(t, kSeki, sekiMode("Gy", "10", 2, true), weights());
        EXPECT_EQ(
            r.Vorschlag(choose(Target::Jahr, false, YearSource::ausallem1)), Outcome::Computed);
        EXPECT_EQ(t.text(0, 23), "2");
        EXPECT_EQ(t.text(0, 25), "2 ");
        EXPECT_GT(t.unsavedMarks(), 0);
    }
    // The same in check mode: the year is compared, the total is left alone.
    {
        MemoryGradeTable t = makeTable(kSeki, rows);
        ReportRules r(t, kSeki, sekiMode("Gy", "10", 2, true), weights());
        EXPECT_EQ(
            r.Kontrolle(choose(Target::Jahr, false, YearSource::ausallem1)), Outcome::Computed);
        EXPECT_EQ(t.text(0, 23), "1");
        // The computed 2 is worse than the entered 1, which gives bold. The opposite case, a
        // computed value better than the entered one, gives italic in VorstufeDispatch.
        EXPECT_EQ(marks(t, 0, 23), "bold");
        EXPECT_EQ(t.text(0, 25), "x");
        EXPECT_EQ(t.unsavedMarks(), 0);
    }
    // gleichHj2: fill copies half-year 2; check does nothing and says nothing.
    {
        MemoryGradeTable t = makeTable(kSeki, rows);
        ReportRules r(t, kSeki, sekiMode("Gy", "10", 2, true), weights());
        // The check goes first because the fill below overwrites column 23 of the same table.
        EXPECT_EQ(
            r.Kontrolle(choose(Target::Jahr, false, YearSource::gleichHj2)), Outcome::Nothing);
        EXPECT_EQ(t.text(0, 23), "1");
        EXPECT_EQ(
            r.Vorschlag(choose(Target::Jahr, false, YearSource::gleichHj2)), Outcome::Computed);
        // The copied 3 counts 8 points and the examination grade 2 counts 11. The sum 8.9 rounds
        // to 9 points, which is 3+.
        EXPECT_EQ(t.text(0, 23), "3");
        EXPECT_EQ(t.text(0, 25), "3+"); // 0.7*8 + 0.3*11 = 8.9
    }
    // No year box ticked: the message in both commands; only the fill counts as an edit.
    for (bool fill : { true, false }) {
        ScriptedDialogs d;
        d.message(kChoose);
        MemoryGradeTable t = makeTable(kSeki, rows);
        ReportRules r(t, kSeki, sekiMode(), weights());
        const Choice c = choose(Target::Jahr);
        EXPECT_EQ(fill ? r.Vorschlag(c) : r.Kontrolle(c), Outcome::NoSource);
        EXPECT_EQ(t.text(0, 23), "1");
        EXPECT_EQ(t.unsavedMarks() > 0, fill);
    }
    // No entry target: nothing, no message.
    MemoryGradeTable t = makeTable(kSeki, rows);
    EXPECT_EQ(ReportRules(t, kSeki, sekiMode(), weights()).Vorschlag(choose(Target::None)),
        Outcome::Nothing);
}

TEST_F(RulesTest, FillCommandMarksTheTotalEmptyWithoutExamination)
{
    MemoryGradeTable t
        = makeTable(kSeki, { { { 11, "2" }, { 22, "2" }, { 24, "1" }, { 25, "1" } } });
    ReportRules r(t, kSeki, sekiMode("Gy", "08", 2, false), weights());
    // Columns 11 and 22 both hold 2, giving the year 2. The examination grade 1 in column 24 must
    // not count, and the old total is emptied instead of kept.
    r.Vorschlag(choose(Target::Jahr, false, YearSource::ausHj));
    EXPECT_EQ(t.text(0, 23), "2 ");
    EXPECT_EQ(t.text(0, 25), "");
}

TEST_F(RulesTest, FocusMovesAfterTheChecks)
{
    ScriptedDialogs d;
    d.message("Fehlerhafte Note");
    MemoryGradeTable t = makeTable(kSeki, { { { 10, "9" } } });
    QStringList order;
    ReportRules r(t, kSeki, sekiMode(), weights());
    // Half-year 2 brings no date question, so the faulty 9 accounts for the one message. The
    // callback notes how many messages were already shown when it ran; 0 would mean the focus
    // moved too early.
    r.Kontrolle(
        choose(Target::Hj2), [&] { order << QString("focus after %1").arg(d.messages().size()); });
    EXPECT_EQ(order, QStringList { "focus after 1" });
}

TEST_F(RulesTest, VorstufeDispatch)
{
    const std::vector<Row> rows = { { { 11, "10" }, { 22, "12" }, { 23, "9" } } };
    // No target selected: the message; year without a box: nothing.
    {
        ScriptedDialogs d;
        d.message(kChoose);
        MemoryGradeTable t = makeTable(kVorstufe, rows);
        ReportRules r(t, kVorstufe, vorstufeMode(false), weights());
        // The single scripted message belongs to this call; the check of the year after it has to
        // return quietly.
        EXPECT_EQ(r.Vorschlag(choose(Target::None)), Outcome::NoSource);
        EXPECT_EQ(r.Kontrolle(choose(Target::Jahr)), Outcome::Nothing);
        EXPECT_EQ(t.text(0, 23), "9");
    }
    // The copy runs only in fill mode; the Vorstufe has no total.
    {
        MemoryGradeTable t = makeTable(kVorstufe, rows);
        ReportRules r(t, kVorstufe, vorstufeMode(false), weights());
        EXPECT_EQ(
            r.Kontrolle(choose(Target::Jahr, false, YearSource::gleichHj2)), Outcome::Nothing);
        EXPECT_EQ(t.text(0, 23), "9");
        r.Vorschlag(choose(Target::Jahr, false, YearSource::gleichHj2));
        EXPECT_EQ(t.text(0, 23), "12");
    }
    // Check of the year from the half-years: 11 computed against 9 entered.
    {
        MemoryGradeTable t = makeTable(kVorstufe, rows);
        ReportRules r(t, kVorstufe, vorstufeMode(false), weights());
        // The half-years 10 and 12 average 11 points. More points are better, so the computed
        // value beats the entered 9 and the mark is italic.
        r.Kontrolle(choose(Target::Jahr, false, YearSource::ausHj));
        EXPECT_EQ(t.text(0, 23), "9");
        EXPECT_EQ(marks(t, 0, 23), "italic");
        // The next run clears the mark first.
        r.Vorschlag(choose(Target::Jahr, false, YearSource::ausHj));
        EXPECT_EQ(t.text(0, 23), "11");
        EXPECT_EQ(marks(t, 0, 23), "");
    }
}
