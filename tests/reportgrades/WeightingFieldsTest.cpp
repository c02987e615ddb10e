// The weighting fields and source boxes, without widgets.
#include "RulesTestEnv.h"

#include "reportgrades/WeightingFields.h"

using namespace WeightingFields;

// A field holding nothing but blanks falls back to "40:60". Other text comes back unchanged,
// trailing blank included. info50Visible goes by the exact text, so "50:50 " does not set it.
TEST(WeightingFields, WrittenOralField)
{
    struct Case {
        QString typed, text;
        bool info50;
    } cases[] = {
        { "", "40:60", false },
        { "   ", "40:60", false },
        { "50:50", "50:50", true },
        { "50:50 ", "50:50 ", false },
        { "30:70", "30:70", false },
    };
    for (const Case& c : cases) {
        const GewichtState s = gewichtChanged(c.typed);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.info50Visible, c.info50) << c.typed.toStdString();
    }
}

// The check uses the parsed integers: "40.5:59.5" reads as 40 and 59, which make 99 and draw the
// 100% message. In "40:60:10" the third part is ignored, so the sum is 100. With a correct sum, 60
// written draws the question while 50 stays silent.
TEST_F(RulesTest, WrittenOralFieldCheckedOnLeaving)
{
    struct Case {
        QString text, message;
    } cases[] = {
        { "50:50", "" },
        { "50:50 ", "" },
        { "60:40", "Fehler? Soll die schriftliche Leistung überwiegen?" },
        { "40:50", "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." },
        { "40.5:59.5", "Fehler! Gewichtung mündl. bzw. schriftl. <> 100%." },
        { "40:60:10", "" },
        { "0:100", "" },
    };
    for (const Case& c : cases) {
        ScriptedDialogs d;
        if (!c.message.isEmpty())
            d.message(c.message);
        gewichtLeft(c.text);
        EXPECT_EQ(d.messages().size(), c.message.isEmpty() ? 0 : 1) << c.text.toStdString();
    }
}

// A lone "50" or "25" stands for equal weights and counts as 2 or 4, while "100" counts as 1.
// Blank text is emptied and counts as 4. A hint of nullopt differs from an empty string, so one or
// five parts must yield no hint at all.
TEST(WeightingFields, WrittenWeightsField)
{
    struct Case {
        QString typed, text;
        int count;
        std::optional<QString> hint;
    } cases[] = {
        { "30:70", "30:70", 2, "s1 : s2" },
        { "20:40:40", "20:40:40", 3, "s1:s2:s3" },
        { "25:25:25:25", "25:25:25:25", 4, "s1:s2:s3:s4" },
        { "100", "100", 1, std::nullopt },
        { "50", "50", 2, "s1 : s2" },
        { "25", "25", 4, "s1:s2:s3:s4" },
        { "20:20:20:20:20", "20:20:20:20:20", 5, std::nullopt },
        { "", "", 4, "gleiche Gew." },
        { "  ", "", 4, "gleiche Gew." },
    };
    for (const Case& c : cases) {
        const TeilgewichtState s = gewichtSChanged(c.typed);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.count, c.count) << c.typed.toStdString();
        EXPECT_EQ(s.hint, c.hint) << c.typed.toStdString();
    }
}

TEST(WeightingFields, SourceBoxesExcludeEachOther)
{
    SourceBoxes b;
    b.changed(Box::ausallem, true);
    EXPECT_TRUE(b.Gewauf2Visible);
    // Ticking ausHj clears ausallem, but both want Gewauf2 shown; ausallem1 below switches it off.
    b.changed(Box::ausHj, true);
    EXPECT_FALSE(b.ausallem);
    EXPECT_TRUE(b.ausHj);
    EXPECT_TRUE(b.Gewauf2Visible);
    b.changed(Box::ausallem1, true);
    EXPECT_FALSE(b.ausHj);
    EXPECT_FALSE(b.Gewauf2Visible);
    b.changed(Box::ausallem1, false);
    EXPECT_FALSE(b.ausallem1 || b.ausHj || b.ausHj12 || b.ausallem || b.gleichHj2);
    EXPECT_FALSE(b.Gewauf2Visible) << "unticking keeps the visibility";

    SourceBoxes t;
    t.changed(Box::ausHj, true);
    t.changed(Box::ausHj12, false);
    t.changed(Box::ausTeilnoten, true);
    EXPECT_FALSE(t.ausHj);
    EXPECT_TRUE(t.ausTeilnoten);
    EXPECT_TRUE(t.Gewauf2Visible) << "ausTeilnoten leaves the switch alone";
    // The exclusion is one-sided: ausTeilnoten cleared ausHj above, yet ticking gleichHj2 leaves
    // ausTeilnoten set.
    t.changed(Box::gleichHj2, true);
    EXPECT_FALSE(t.Gewauf2Visible);
    EXPECT_TRUE(t.ausTeilnoten) << "year boxes do not touch ausTeilnoten";
}
