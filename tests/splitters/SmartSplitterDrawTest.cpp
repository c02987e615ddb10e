// The bar's look: handle styles, colours, dimples, the deferred-drag outline, the cursor.
#include "SplitterTestUtil.h"

#include "platform/PageSurface.h"
#include "support/QtPrinters.h"

#include <QMap>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

int grey255(double b) { return int(b * 255 + 0.5); }

// The pixels the recorded fills cover, last fill wins: "x,y" -> grey level.
QMap<QString, int> raster(const RecordingSurface& g)
{
    QMap<QString, int> px;
    for (const auto& op : g.ops) {
        // An operation of another kind fails the test here, but its rectangle is still rastered,
        // since EXPECT does not stop the loop.
        EXPECT_EQ(op.kind, "fillrect");
        // The ranges are half-open, so a fill 1 wide at x = 3 covers just column 3. The red
        // channel stands for the grey level, which holds as long as the fills are pure greys.
        for (int y = int(op.y); y < int(op.y + op.h); ++y)
            for (int x = int(op.x); x < int(op.x + op.w); ++x)
                px[QString("%1,%2").arg(x).arg(y)] = op.color.red();
    }
    return px;
}

// Calls drawHandle directly on a recording surface, so the result holds the exact fills without
// the widget's background or a paint event.
QMap<QString, int> drawn(ProbeSplitter* bar)
{
    RecordingSurface g;
    bar->drawHandle(g);
    return raster(g);
}

// Both ends are included: rows 244 to 254 make a line of 11 pixels.
QMap<QString, int> column(int x, int y1, int y2, int level)
{
    QMap<QString, int> m;
    for (int y = y1; y <= y2; ++y)
        m[QString("%1,%2").arg(x).arg(y)] = level;
    return m;
}

QMap<QString, int> row(int y, int x1, int x2, int level)
{
    QMap<QString, int> m;
    for (int x = x1; x <= x2; ++x)
        m[QString("%1,%2").arg(x).arg(y)] = level;
    return m;
}

// A pixel present in several parts takes its level from the last one, the same rule raster()
// applies to overlapping fills.
QMap<QString, int> unite(std::initializer_list<QMap<QString, int>> parts)
{
    QMap<QString, int> all;
    for (const auto& p : parts)
        all.insert(p);
    return all;
}

// Opens and shows one bar at (10, 10). HandleType has to be set before showWindow, because opening
// derives the handle fields from it; 0 selects the automatic style.
struct BarWindow {
    QWidget win;
    ProbeSplitter* bar;
    BarWindow(int w, int h, int type = 0)
    {
        win.resize(1000, 700);
        bar = place<ProbeSplitter>(&win, "bar", 10, 10, w, h);
        bar->HandleType = type;
        showWindow(&win);
    }
};

} // namespace

// The handle colours depend on whether the window is active, so the expected greys in the tests
// below hold only if showWindow really activates it. A failure here explains failures there.
TEST(SmartSplitterDraw, WindowIsActiveInTheseTests)
{
    BarWindow t(11, 498);
    EXPECT_TRUE(t.win.isActiveWindow());
}

// The lines are centred on the bar: columns 3, 5 and 7 lie around column 5 of 11, and rows 244 to
// 254 around 498 / 2 = 249.
TEST(SmartSplitterDraw, VerticalBarThreeSmallLines)
{
    BarWindow t(11, 498);
    const int dark = grey255(0.42);
    EXPECT_EQ(drawn(t.bar), unite({column(3, 244, 254, dark), column(5, 244, 254, dark),
                                   column(7, 244, 254, dark)}));
}

TEST(SmartSplitterDraw, HorizontalBarTwoLargeLines)
{
    BarWindow t(431, 14);
    ASSERT_TRUE(t.bar->handleLarge);
    const int light = grey255(0.58), medium = grey255(0.5);
    auto expected = unite({row(5, 206, 224, medium), row(8, 206, 224, medium),
                           row(6, 207, 223, light), row(9, 207, 223, light)});
    // The light rows are 17 pixels long and sit inside medium ones of 19. Their end pixels at 206
    // and 224 are medium, closing the outline of each line.
    expected["206,6"] = expected["224,6"] = expected["206,9"] = expected["224,9"] = medium;
    EXPECT_EQ(drawn(t.bar), expected);
}

// The cases sit on the thresholds. Large lines need a thickness of 13 and a length above 120, so
// 13 x 121 gets them while 13 x 120 and 12 x 500 do not. A thickness of 9 gets two small lines
// instead of three.
TEST(SmartSplitterDraw, AutomaticStyle)
{
    struct Case {
        int w, h;
        bool large;
        int count;
    } cases[] = {{9, 300, false, 2},  {13, 121, true, 2}, {13, 120, false, 3},
                 {12, 500, false, 3}, {11, 498, false, 3}, {431, 14, true, 2}};
    for (const auto& c : cases) {
        QWidget win;
        win.resize(800, 800);
        auto* bar = place<ProbeSplitter>(&win, "bar", 0, 0, c.w, c.h);
        bar->initializeSmartSplitter();
        EXPECT_FALSE(bar->handleDimple) << c.w << "x" << c.h;
        EXPECT_EQ(bar->handleLarge, c.large) << c.w << "x" << c.h;
        EXPECT_EQ(bar->handleCount, c.count) << c.w << "x" << c.h;
    }
    BarWindow nine(9, 300);
    const int dark = grey255(0.42);
    EXPECT_EQ(drawn(nine.bar), unite({column(3, 145, 155, dark), column(5, 145, 155, dark)}));
}

TEST(SmartSplitterDraw, Dimples)
{
    BarWindow t(20, 300, 4);
    const auto big = drawn(t.bar);
    // One large dimple is a 5 x 5 square around (10, 150) without its four corners: 25 - 4 = 21
    // pixels.
    EXPECT_EQ(big.size(), 21);
    EXPECT_FALSE(big.contains("8,148")); // corner left out
    EXPECT_EQ(big.value("9,148"), grey255(0.49));
    EXPECT_EQ(big.value("10,150"), grey255(0.64));
    EXPECT_EQ(big.value("11,151"), grey255(1.0));
    EXPECT_FALSE(big.contains("12,152")); // corner left out

    t.bar->setHandleType(3);
    const auto small = drawn(t.bar);
    for (int cy : {144, 150, 156}) {
        SCOPED_TRACE(cy);
        // A pixel that was not drawn gives -1, which cannot be mistaken for a grey level.
        const auto at = [&](int dx, int dy) { return small.value(QString("%1,%2").arg(10 + dx).arg(cy + dy), -1); };
        EXPECT_EQ(at(0, 0), grey255(0.3));
        EXPECT_EQ(at(-1, 0), grey255(0.44));
        EXPECT_EQ(at(0, -1), grey255(0.44));
        EXPECT_EQ(at(0, 1), grey255(0.6));
        EXPECT_EQ(at(1, 0), grey255(0.6));
        EXPECT_EQ(at(-1, -1), grey255(0.68));
        EXPECT_EQ(at(1, 1), grey255(0.68));
    }
    // Three dimples of 3 x 3 pixels, 12 apart, with nothing drawn between them.
    EXPECT_EQ(small.size(), 27);
}

// An unknown type clears the count but leaves the dimple and large flags from type 4 as they were.
// The count of 0 is what keeps the handle from being drawn.
TEST(SmartSplitterDraw, HandleTypeOutOfRangeDrawsNothingUntilChanged)
{
    BarWindow t(20, 300, 4);
    t.bar->setHandleType(7);
    EXPECT_EQ(t.bar->handleCount, 0);
    EXPECT_TRUE(t.bar->handleDimple);
    EXPECT_TRUE(t.bar->handleLarge);
    EXPECT_TRUE(drawn(t.bar).isEmpty());
    t.bar->setHandleType(1);
    EXPECT_EQ(drawn(t.bar).size(), 3 * 11);
}

TEST(SmartSplitterDraw, InactiveWindowAndDisabledBar)
{
    BarWindow t(431, 14);
    QWidget other;
    other.resize(100, 100);
    // Showing a second window takes the activation away from the first one.
    showWindow(&other);
    ASSERT_FALSE(t.win.isActiveWindow());
    auto lines = drawn(t.bar);
    // In an inactive window the line colours are 0.05 lighter: light goes from 0.58 to 0.63 and
    // medium from 0.5 to 0.55.
    EXPECT_EQ(lines.value("210,6"), grey255(0.63));
    EXPECT_EQ(lines.value("210,5"), grey255(0.55));
    t.bar->setHandleType(3);
    EXPECT_EQ(drawn(t.bar).value("215,7"), grey255(0.3 + 0.2)); // small dimples 0.2 lighter

    // The window is activated again so that the shades below come from the disabled state alone.
    showWindow(&t.win);
    ASSERT_TRUE(t.win.isActiveWindow());
    t.bar->setEnabled(false);
    t.bar->setHandleType(1);
    EXPECT_EQ(drawn(t.bar).value("215,7"), grey255(0.5)); // colorDarkDisabled
    t.bar->setHandleType(3);
    EXPECT_EQ(drawn(t.bar).value("215,7"), grey255(0.3)); // normal shade when disabled
    t.bar->setHandleType(4);
    EXPECT_EQ(drawn(t.bar).value("215,7"), grey255(0.71)); // disabled table
}

TEST(SmartSplitterDraw, ConcealedBarDrawsNothingButRaisesPaint)
{
    BarWindow t(11, 498);
    t.bar->conceal = true;
    EXPECT_TRUE(drawn(t.bar).isEmpty());
    int paints = 0;
    QObject::connect(t.bar, &SmartSplitter::Paint, [&paints](PageSurface&) { ++paints; });
    QSignalSpy enter(t.bar, &SmartSplitter::MouseEnter);
    // grab() renders the widget through its paint event, which raises Paint once even though the
    // handle stays empty.
    t.bar->grab();
    EXPECT_EQ(paints, 1);
    QEnterEvent e(QPointF(2, 2), QPointF(12, 12), QPointF(12, 12));
    QApplication::sendEvent(t.bar, &e);
    EXPECT_EQ(enter.count(), 1);
    // WA_SetCursor is set while a widget has a cursor of its own, so false means the concealed bar
    // shows its parent's cursor.
    EXPECT_FALSE(t.bar->testAttribute(Qt::WA_SetCursor));
}

TEST(SmartSplitterDraw, Cursor)
{
    BarWindow v(11, 498);
    EXPECT_EQ(v.bar->cursor().shape(), Qt::SplitHCursor);
    BarWindow h(431, 14);
    EXPECT_EQ(h.bar->cursor().shape(), Qt::SplitVCursor);
    h.bar->setEnabled(false);
    // The enter event is sent by hand, so the check does not depend on where the real mouse
    // pointer is.
    QEnterEvent e(QPointF(2, 2), QPointF(12, 12), QPointF(12, 12));
    QApplication::sendEvent(h.bar, &e);
    EXPECT_FALSE(h.bar->testAttribute(Qt::WA_SetCursor));
}

TEST(SmartSplitterDraw, OutlineDuringADeferredDrag)
{
    BarWindow t(11, 100);
    t.bar->DisableLiveDrag = true;
    EXPECT_FALSE(drawn(t.bar).contains("0,0"));
    QTest::mousePress(t.bar, Qt::LeftButton, {}, QPoint(5, 50));
    const auto px = drawn(t.bar);
    const int medium = grey255(0.5);
    EXPECT_EQ(px.value("0,0"), medium);
    EXPECT_EQ(px.value("10,99"), medium);
    EXPECT_EQ(px.value("0,50"), medium);
    EXPECT_EQ(px.value("5,0"), medium);
    // The handle covers rows 45 to 55 of this bar, so (3, 50) lies on its first line, while (8,
    // 20) below is clear of both handle and outline.
    EXPECT_EQ(px.value("3,50"), grey255(0.42)); // handle on top of the cleared inside
    EXPECT_TRUE(px.contains("8,20"));           // inside cleared
    EXPECT_NE(px.value("8,20"), medium);
    QTest::mouseRelease(t.bar, Qt::LeftButton, {}, QPoint(5, 50));
    EXPECT_FALSE(drawn(t.bar).contains("0,0"));
}

TEST(SmartSplitterDraw, PaintedPixelsOnTheWidget)
{
    BarWindow t(11, 498);
    // The whole window is grabbed, so the bar's own coordinates are shifted by its position (10,
    // 10). The level 107 is grey255(0.42).
    const QImage img = t.win.grab().toImage();
    EXPECT_EQ(img.pixelColor(10 + 3, 10 + 244), QColor(107, 107, 107));
    EXPECT_EQ(img.pixelColor(10 + 7, 10 + 254), QColor(107, 107, 107));
    // Column 4 is the gap between the first two lines, and row 255 is the first one past their
    // end.
    EXPECT_NE(img.pixelColor(10 + 4, 10 + 250), QColor(107, 107, 107));
    EXPECT_NE(img.pixelColor(10 + 3, 10 + 255), QColor(107, 107, 107));
}
