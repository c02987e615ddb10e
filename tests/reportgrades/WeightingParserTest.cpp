// The one reader of typed weightings.
#include "RulesTestEnv.h"

#include "core/Gewichtung.h"

using namespace ZensurenDat;

// Each part counts up to its first non-digit, so "40.5" gives 40 and "-40" gives 0; blanks around
// a number do no harm. A part that is absent reads as 0. The huge number ends at 1000 instead of
// overflowing an int. Nothing here enforces a sum of 100.
TEST(WeightingParser, WrittenOral)
{
    struct Case {
        QString text;
        int written, oral;
    } cases[] = {
        { "40:60", 40, 60 },
        { "0:100", 0, 100 },
        { "100:0", 100, 0 },
        { "5:95", 5, 95 },
        { "40.5:59.5", 40, 59 },
        { "40:60:10", 40, 60 },
        { " 30 : 70", 30, 70 },
        { "50:50 ", 50, 50 },
        { "100", 100, 0 },
        { "", 0, 0 },
        { ":", 0, 0 },
        { "-40:140", 0, 140 },
        { "1000:0", 1000, 0 },
        { "99999999999:1", 1000, 1 },
        { "a:b", 0, 0 },
    };
    for (const Case& c : cases) {
        const Gewichtung g = leseGewichtung(c.text);
        EXPECT_EQ(g.schriftlich, c.written) << c.text.toStdString();
        EXPECT_EQ(g.muendlich, c.oral) << c.text.toStdString();
    }
}

// The part count covers all fields, even an empty last one ("50:50:" gives 3) or a fifth that has
// no place in the array. Only a lone 50 or 25 is spread to equal weights; "50:" has a colon and
// stays { 50, 0, 0, 0 }. An unreadable part keeps its position as 0.
TEST(WeightingParser, WrittenWeights)
{
    struct Case {
        QString text;
        std::array<int, 4> w;
        int parts;
        bool empty;
    } cases[] = {
        { "", { 0, 0, 0, 0 }, 0, true },
        { "   ", { 0, 0, 0, 0 }, 0, true },
        { "20:40:40", { 20, 40, 40, 0 }, 3, false },
        { "25:25:25:25:10", { 25, 25, 25, 25 }, 5, false },
        { "50:50:", { 50, 50, 0, 0 }, 3, false },
        { "100", { 100, 0, 0, 0 }, 1, false },
        { "50", { 50, 50, 0, 0 }, 2, false },
        { "25", { 25, 25, 25, 25 }, 4, false },
        { " 50 ", { 50, 50, 0, 0 }, 2, false },
        { "40", { 40, 0, 0, 0 }, 1, false },
        { "20", { 20, 0, 0, 0 }, 1, false },
        { "50:", { 50, 0, 0, 0 }, 2, false },
        { "x:30:70", { 0, 30, 70, 0 }, 3, false },
    };
    for (const Case& c : cases) {
        const Teilgewichte t = leseTeilgewichte(c.text);
        EXPECT_EQ(t.w, c.w) << c.text.toStdString();
        EXPECT_EQ(t.teile, c.parts) << c.text.toStdString();
        EXPECT_EQ(t.leer, c.empty) << c.text.toStdString();
    }
}
