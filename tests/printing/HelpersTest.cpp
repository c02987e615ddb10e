// The drawing helpers on the recording surface (char width 0.5 * size, line height 1.2 * size).
#include "printing/Drucken.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Helpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Drucken::resetState();
        PrintSettings::FontName = QStringLiteral("Arial");
        PrintSettings::FontSize = 10;
        PrintSettings::RaLi = 0;
        PrintSettings::RaOb = 0;
    }
    void start(double f)
    {
        Drucken::factor = f;
        Drucken::Texteigenschaft(g);
    }
    RecordingSurface g;
};

QString chars(int n) { return QString(n, QLatin1Char('x')); }

} // namespace

TEST_F(Helpers, TextAttributesFollowFactor)
{
    start(2);
    EXPECT_EQ(g.TextSize, 20);
    EXPECT_EQ(g.TextFont, QStringLiteral("Arial"));
    EXPECT_EQ(g.ForeColor, QColor(0, 0, 0));
    EXPECT_EQ(g.PenWidth, 0);
    start(1.75);
    EXPECT_EQ(g.TextSize, 17.5);
    start(1);
    EXPECT_EQ(g.TextSize, 10);
}

TEST_F(Helpers, CentringAndRightAlignment)
{
    struct Case {
        double f;
        int a, b;
        int len;
        double wantX; // drawing units
    };
    // a text of 10 chars at size 10 * f is 50 page units wide
    const Case cases[] = {
        {1, 100, 300, 10, 175},  // (401 - 50) / 2 = 175.5 -> 175
        {1, 300, 100, 10, 175},  // either order
        {2, 100, 300, 10, 350},  // measured 100 / 2 = 50, drawn at 175 * 2
        {1, 100, 120, 10, 85},   // wider than the span: starts left of a
        {1.75, 0, 99, 4, 70},    // 4 chars measure 35 / 1.75 = 20: (100 - 20) / 2 = 40
    };
    for (const Case& c : cases) {
        g.ops.clear();
        start(c.f);
        Drucken::CntrPrinting1(g, c.a, c.b, 10, chars(c.len));
        ASSERT_EQ(g.ops.size(), 1u);
        EXPECT_DOUBLE_EQ(g.ops[0].x, c.wantX) << c.f << " " << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(g.ops[0].y, 10 * c.f);
    }
    // wider than the span: starts left of a and ends right of b
    g.ops.clear();
    start(1);
    Drucken::CntrPrinting1(g, 100, 120, 10, chars(10));
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_LT(g.ops[0].x, 100);
    EXPECT_GT(g.ops[0].x + g.ops[0].w, 120);

    // right alignment: 30.6 units wide at a = 100 starts at 69 (69.4 cut)
    g.ops.clear();
    start(1);
    g.TextSize = 10.2; // 6 chars * 5.1 = 30.6
    Drucken::RightPrinting1(g, 100, 20, chars(6));
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_DOUBLE_EQ(g.ops[0].x, 69);
    g.ops.clear();
    start(2);
    Drucken::RightPrinting1(g, 100, 20, chars(6)); // 60 / 2 = 30 -> 70
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_DOUBLE_EQ(g.ops[0].x, 140);
}

TEST_F(Helpers, ShrinkLoopsStopAtTheFloor)
{
    // factor 2, size 10, a text that never fits: 20, 18, 16, 14, drawn at 14, back to 20
    start(2);
    Drucken::SpacePrinting1(g, 10, 10, 5, chars(40));
    ASSERT_EQ(g.ops.size(), 1u);
    EXPECT_DOUBLE_EQ(g.ops[0].size, 14);
    EXPECT_DOUBLE_EQ(g.ops[0].x, 20);
    EXPECT_EQ(g.TextSize, 20);

    // factor 1.75: 17.5, 15.75, 14, stops at 12.25
    g.ops.clear();
    start(1.75);
    Drucken::SpacePrinting1(g, 10, 10, 5, chars(40));
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_DOUBLE_EQ(g.ops[0].size, 12.25);
    EXPECT_EQ(g.TextSize, 17.5);

    // a size at the floor at entry is not lowered
    g.ops.clear();
    start(1);
    g.TextSize = 6;
    Drucken::SpacePrinting1(g, 10, 10, 5, chars(40));
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_DOUBLE_EQ(g.ops[0].size, 6);
    EXPECT_EQ(g.TextSize, 10);

    // fits after one step: 12 chars at 10 = 60 > 55, at 9 = 54 < 56
    g.ops.clear();
    start(1);
    Drucken::SpacePrinting1(g, 10, 10, 55, chars(12));
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_DOUBLE_EQ(g.ops[0].size, 9);
    EXPECT_DOUBLE_EQ(g.ops[0].scaleX, 1);
}

TEST_F(Helpers, WrapTextTrimsAndAdvancesByTheLinesDrawn)
{
    start(1);
    int y = 100;
    Drucken::Wraptext1(g, QStringLiteral("  eins\r\nzwei\n"), 20, y, 300);
    EXPECT_EQ(g.texts(), (QStringList{"eins", "zwei"}));
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_EQ(g.ops[0].x, 20);
    EXPECT_EQ(g.ops[0].y, 100);
    ASSERT_GT(g.ops.size(), 1u);
    EXPECT_EQ(g.ops[1].y, 112);
    EXPECT_EQ(y, 124); // two lines of 12

    // factor 2: drawn at twice the position, y advances in page units
    g.ops.clear();
    start(2);
    y = 100;
    Drucken::Wraptext1(g, QStringLiteral("a\rb\rc"), 20, y, 300);
    EXPECT_EQ(g.texts().size(), 3);
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_EQ(g.ops[0].x, 40);
    EXPECT_EQ(g.ops[0].y, 200);
    EXPECT_EQ(y, 136); // 3 * 24 / 2

    // wrapped at the width: "aaaa bbbb" at 5 per char is 45 wide; width 30 gives two lines
    g.ops.clear();
    start(1);
    y = 0;
    Drucken::Wraptext1(g, QStringLiteral("aaaa bbbb"), 0, y, 30);
    EXPECT_EQ(g.texts(), (QStringList{"aaaa", "bbbb"}));
    EXPECT_EQ(y, 24);
}

TEST_F(Helpers, ScaledPrimitives)
{
    start(2);
    QImage pic(100, 50, QImage::Format_RGB32);
    Drucken::drawpicture1(g, pic, 1.0, 10, 20);
    Drucken::drawline1(g, 1, 2, 3, 4);
    Drucken::FillRect1(g, 10, 100, 5, -30); // reaches upward
    Drucken::DrawRoundRect1(g, 1, 2, 3, 4, 5, 6);
    Drucken::drawstring2(g, QStringLiteral("abc"), 3, 4, 100, false);
    ASSERT_EQ(g.ops.size(), 5u);
    EXPECT_EQ(g.ops[0].kind, QStringLiteral("picture"));
    EXPECT_EQ(g.ops[0].x, 20);
    EXPECT_EQ(g.ops[0].y, 40);
    EXPECT_EQ(g.ops[0].w, 100); // size not scaled by factor
    EXPECT_EQ(g.ops[0].h, 50);
    EXPECT_EQ(g.ops[1].x, 2);
    EXPECT_EQ(g.ops[1].y, 4);
    EXPECT_EQ(g.ops[1].w, 6);
    EXPECT_EQ(g.ops[1].h, 8);
    EXPECT_EQ(g.ops[2].y, 140);
    EXPECT_EQ(g.ops[2].h, 60);
    EXPECT_EQ(g.ops[3].w, 6);
    EXPECT_EQ(g.ops[4].x, 6);
}

TEST_F(Helpers, ExtraEndTextBelowTheList)
{
    PrintSettings::RaLi = 3;
    start(1);
    Drucken::druckeZusatz(g, QStringLiteral("Ende"), 600);
    ASSERT_EQ(g.ops.size(), 1u);
    EXPECT_EQ(g.ops[0].x, 43);
    EXPECT_EQ(g.ops[0].y, 620);
    g.ops.clear();
    start(1.75);
    Drucken::druckeZusatz(g, QStringLiteral("Ende"), 600);
    ASSERT_GT(g.ops.size(), 0u);
    EXPECT_DOUBLE_EQ(g.ops[0].x, 43 * 1.75);
}

TEST_F(Helpers, NewPageKeepsOrResetsTheTextAttributes)
{
    start(2);
    g.TextSize = 30;
    g.Bold = true;
    Drucken::gPrintOkay = false; // page pictures: the new page gets the print attributes
    Drucken::neueSeite(g);
    EXPECT_EQ(g.PageCount(), 2);
    EXPECT_EQ(g.TextSize, 20);
    EXPECT_TRUE(g.Bold); // bold is not touched
    Drucken::gPrintOkay = true; // the printer sheet keeps them
    g.TextSize = 30;
    Drucken::neueSeite(g);
    EXPECT_EQ(g.PageCount(), 3);
    EXPECT_EQ(g.TextSize, 30);
}

// A text the helpers place beyond the sheet (595 x 842, size 10: a character 5 wide, ascent 8,
// line height 12) is drawn on it: moved to the nearer edge when it fits, condensed to the sheet's
// width when it does not; a text on the sheet stays where it was placed.
TEST_F(Helpers, TextsStayOnTheSheet)
{
    const struct {
        const char* name;
        std::function<void(PageSurface&)> draw;
        double x, y, extent; // where the text begins, its baseline, its drawn width
    } cases[] = {
        {"on the sheet", [](PageSurface& s) { Drucken::drawstring1(s, chars(10), 100, 100); }, 100, 100, 50},
        {"past the right edge", [](PageSurface& s) { Drucken::drawstring1(s, chars(20), 560, 100); }, 495, 100, 100},
        {"right-aligned past the left edge", [](PageSurface& s) { Drucken::RightPrinting1(s, 60, 100, chars(20)); }, 0, 100, 100},
        {"centred wider than the sheet", [](PageSurface& s) { Drucken::CntrPrinting1(s, 0, 595, 100, chars(200)); }, 0, 100, 595},
        {"above the sheet", [](PageSurface& s) { Drucken::drawstring1(s, chars(4), 10, 3); }, 10, 8, 20},
        {"below the sheet", [](PageSurface& s) { Drucken::drawstring1(s, chars(4), 10, 900); }, 10, 838, 20},
        {"wrapped from the right edge", [](PageSurface& s) {
             Drucken::drawstring2(s, chars(4) + " " + chars(4), 560, 100, 200, false);
         }, 560, 100, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g = RecordingSurface();
        start(1);
        c.draw(g);
        ASSERT_FALSE(g.ops.empty());
        const auto& o = g.ops.front();
        EXPECT_DOUBLE_EQ(o.x, c.x);
        EXPECT_DOUBLE_EQ(o.y, c.y);
        EXPECT_DOUBLE_EQ(o.w, c.extent);
        for (const auto& t : g.ops)
            EXPECT_LE(t.x + t.w, 595) << t.text.toStdString();
    }
}
