// The option controls of the SEK I window as state.
#include "RulesTestEnv.h"

#include "reportgrades/SekiOptions.h"
#include "reportgrades/SekiTable.h"

using WeightingFields::Box;

TEST(SekiOptions, HalfYear1ShowsOnlyItsOwnTarget)
{
    SekiOptions o;
    o.hideJahr(false);
    o.hidesem1(1, "08");
    EXPECT_EQ(o.target, Target::Hj1);
    EXPECT_EQ(o.radioVisible, (std::array<bool, 3> { true, false, false }));
    EXPECT_EQ(o.ausTeilnotenCaption, "nur aus den Noten S1 und M1");
    EXPECT_TRUE(o.ausTeilnotenVisible);
    // The year sources and the weighting for the second half-year make no sense before that
    // half-year, so one visible control is enough to fail this check.
    EXPECT_FALSE(o.ausVisible || o.ausHjVisible || o.ausHj12Visible || o.gleichHj2Visible
        || o.ausallemVisible || o.ausallem1Visible || o.boxes.Gewauf2Visible || o.gewichtS2Visible);
}

TEST(SekiOptions, HalfYear2ByClassLevel)
{
    // The levels are deliberately out of order. In the second half-year 06 and 10 show ausHj and
    // the other three do not.
    for (const QString stufe : { "06", "05", "07", "08", "10" }) {
        SCOPED_TRACE(stufe.toStdString());
        SekiOptions o;
        o.hidesem1(2, stufe);
        const bool ausHj = stufe == "06" || stufe == "10";
        EXPECT_EQ(o.target, Target::Hj2);
        EXPECT_EQ(o.radioVisible, (std::array<bool, 3> { true, true, true }));
        EXPECT_TRUE(o.ausVisible && o.ausallemVisible && o.ausHj12Visible && o.gleichHj2Visible
            && o.boxes.Gewauf2Visible && o.gewichtS2Visible);
        EXPECT_EQ(o.ausHjVisible, ausHj);
        EXPECT_FALSE(o.ausallem1Visible);
        EXPECT_EQ(o.ausTeilnotenCaption, "nur aus den Noten S2 und M2");
        // Switching to the year overrides the rule by class level and swaps the boxes: ausHj and
        // ausallem1 appear, ausTeilnoten disappears.
        o.Radio1_Action(Target::Jahr);
        EXPECT_TRUE(o.ausHjVisible) << "the year shows ausHj at every level";
        EXPECT_TRUE(o.ausallem1Visible);
        EXPECT_FALSE(o.ausTeilnotenVisible);
    }
}

TEST(SekiOptions, LeavingTheYearClearsItsSources)
{
    SekiOptions o;
    o.hidesem1(2, "09");
    // This tick belongs to the half-year, not to the year. It is set before the switch so that the
    // test can see it outlast the year.
    o.boxChanged(Box::ausTeilnoten, true);
    o.Radio1_Action(Target::Jahr);
    o.boxChanged(Box::ausHj12, true);
    o.Gewauf2 = true;
    EXPECT_EQ(o.choice().year, YearSource::ausHj12);
    EXPECT_TRUE(o.boxes.Gewauf2Visible);
    // Leaving the year must clear its ticks and not merely hide them, or choice() could go on
    // using a source the user no longer sees.
    o.Radio1_Action(Target::Hj2);
    EXPECT_FALSE(o.boxes.ausHj12 || o.boxes.ausHj || o.boxes.ausallem || o.boxes.ausallem1
        || o.boxes.gleichHj2);
    EXPECT_FALSE(o.Gewauf2);
    EXPECT_FALSE(o.boxes.Gewauf2Visible);
    EXPECT_FALSE(o.ausHjVisible);
    EXPECT_TRUE(o.boxes.ausTeilnoten) << "the half-year box keeps its tick";
    EXPECT_EQ(o.choice().target, Target::Hj2);
    EXPECT_TRUE(o.choice().ausTeilnoten);
}

TEST(SekiOptions, ImportPanelShowsTheExamImportInAnExamCourse)
{
    // The subject alone does not decide. Mathematics counts at a StS in 09 but not in 08, English
    // at a Gy in 10 but not in 09, and an AGy already has the exam in 09.
    struct Case {
        QString schulform, stufe, fach;
        bool exam;
    } cases[] = {
        { "StS", "09", "Mat", true },
        { "StS", "08", "Mat", false },
        { "StS", "10", "Frz", false },
        { "Gy", "10", "Eng", true },
        { "Gy", "09", "Eng", false },
        { "Gy", "10", "Lat", false },
        { "AGy", "09", "Deu", true },
    };
    for (const Case& c : cases) {
        SekiOptions o;
        const bool exam = SekiTable::examColumns(c.schulform, c.stufe, c.fach);
        EXPECT_EQ(exam, c.exam) << (c.schulform + c.stufe + c.fach).toStdString();
        o.Hide(true, exam);
        EXPECT_TRUE(o.panelVisible);
        EXPECT_EQ(o.examImportVisible, c.exam);
        // Closing the panel hides the exam import even where the course has an exam, so both flags
        // must be off whatever the second argument says.
        o.Hide(false, exam);
        EXPECT_FALSE(o.panelVisible || o.examImportVisible);
    }
}

TEST_F(RulesTest, HalfYearSwitchAsksOnlyInHalfYear1)
{
    {
        ScriptedDialogs d;
        d.message("Wollen Sie Noten für das 2. Halbjahr eingeben?", "Abbruch");
        EXPECT_FALSE(SekiTools::confirmHalfYear2(1, 1));
    }
    {
        ScriptedDialogs d;
        d.message("Wollen Sie Noten für das 2. Halbjahr eingeben?", "Hj1->Hj2");
        EXPECT_TRUE(SekiTools::confirmHalfYear2(1, 1));
    }
    ScriptedDialogs d;
    // In the second half-year the answer is false without a question. A false result therefore
    // means that no switch takes place, not that someone declined.
    EXPECT_FALSE(SekiTools::confirmHalfYear2(2, 2));
    EXPECT_TRUE(d.messages().isEmpty());
}

TEST_F(RulesTest, NbForAllFollowsTheEntryTarget)
{
    const ColumnMap m = ColumnMap::forSEKI();
    struct Case {
        Target target;
        QString answer;
        // Columns 11 and 22 hold the half-year grades, 23 the year grade. The year is never filled
        // with "nb", so that target writes nothing.
        int col; // -1: nothing written
    } cases[] = {
        { Target::Hj1, "Eintragen", 11 },
        { Target::Hj2, "Eintragen", 22 },
        { Target::Jahr, "", -1 }, // told where "nb" goes, nothing asked
        { Target::Hj1, "Abbruch", -1 },
    };
    for (const Case& c : cases) {
        ScriptedDialogs d;
        if (c.answer.isEmpty())
            d.message("'nb' für alle wird als Halbjahresnote eingetragen: Bitte wählen Sie "
                      "'1.Halbjahr' oder '2.Halbjahr'.");
        else
            d.message("Soll 'nb' = 'nicht bewertbar'", c.answer);
        // Row 0 has grades, including a "kB" in 22, and row 1 is empty. "nb" must reach both rows,
        // replacing what is there and filling what is blank.
        MemoryGradeTable t = makeTable(m, { { { 11, "2" }, { 22, "kB" }, { 23, "3" } }, {} });
        SekiTools::nbFuerAlle(t, c.target);
        for (int col : { 11, 22, 23 })
            for (int row : { 0, 1 }) {
                // A second, untouched table supplies the expected value, so every cell outside the
                // target column is compared with its starting state.
                const QString was = makeTable(m,
                    { { { 11, "2" }, { 22, "kB" }, { 23, "3" } },
                        {} }).text(row, col);
                EXPECT_EQ(t.text(row, col), col == c.col ? "nb" : was);
            }
        // The table is marked unsaved exactly when something was written. Cancelling and the year
        // target must leave no mark.
        EXPECT_EQ(t.unsavedMarks() > 0, c.col >= 0);
    }
}
