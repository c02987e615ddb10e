/*
 * Drives a ToggleSwitch by mouse, by code and by painting, and checks its value, its ValueChanged
 * signal and its drawing. A click flips the value before the signal goes out, while setValue,
 * Change and Initialize store without a signal. That difference lets a handler set a whole group
 * of switches without calling itself again. Painting is checked without a screen: paintOn draws
 * into a RecordingSurface, whose list of operations is then read back.
 */
#include "ControlsTestUtil.h"
#include "app/NamedPictures.h"
#include "controls/ToggleSwitch.h"
#include "platform/PageSurface.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The switch belongs to the window as its Qt child and is deleted with it, so s must not be
// deleted here. The signal handler holds this pointer, so a rig must stay where it was built and
// not be copied.
struct SwitchRig {
    QWidget window;
    ToggleSwitch* s;
    int changed = 0;
    SwitchRig()
    {
        window.resize(200, 60);
        s = new ToggleSwitch(&window);
        s->setGeometry(10, 10, 150, 22);
        QObject::connect(s, &ToggleSwitch::ValueChanged, [this] { ++changed; });
        window.show();
    }
};

// Gives the first caption drawn, or null if none was recorded. The pointer leads into g.ops, so it
// is good only while that list is unchanged.
const RecordingSurface::Op* textOp(RecordingSurface& g)
{
    for (const auto& op : g.ops)
        if (op.kind == "text")
            return &op;
    return nullptr;
}

} // namespace

TEST(Switch, ClickFlipsValueAndRaisesValueChanged)
{
    SwitchRig r;
    // The handler overwrites this on each signal, so a signal sent before the flip would leave
    // false here after the first click.
    bool seen = true;
    QObject::connect(r.s, &ToggleSwitch::ValueChanged, [&] { seen = r.s->Value(); });
    QTest::mouseClick(r.s, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(r.s->Value());
    EXPECT_EQ(r.changed, 1);
    EXPECT_TRUE(seen); // the handler reads the new value
    QTest::mouseClick(r.s, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(r.s->Value());
    EXPECT_EQ(r.changed, 2);
}

TEST(Switch, ReleaseOutsideStillFlips)
{
    SwitchRig r;
    // Press and release are sent apart so that the release can carry its own position. (400, 300)
    // lies well outside the 150 by 22 switch, yet the flip and its one signal still come.
    ctl::mouse(r.s, QEvent::MouseButtonPress, {5, 5});
    ctl::mouse(r.s, QEvent::MouseButtonRelease, {400, 300});
    EXPECT_TRUE(r.s->Value());
    EXPECT_EQ(r.changed, 1);
}

TEST(Switch, ValueByCodeRaisesNothing)
{
    SwitchRig r;
    // Showing the window may already have painted, so the counts are compared with a value taken
    // here and not with zero.
    const int before = r.s->repaintCount();
    r.s->setValue(false); // equal: nothing
    EXPECT_EQ(r.s->repaintCount(), before);
    r.s->setValue(true);
    EXPECT_TRUE(r.s->Value());
    EXPECT_EQ(r.s->repaintCount(), before + 1);
    // setValue is measured by finished repaints, Change by update requests: Change asks for a
    // repaint even when the value stays the same.
    const int updates = r.s->updateRequests();
    r.s->Change(true); // same value still marks for a repaint
    EXPECT_EQ(r.s->updateRequests(), updates + 1);
    r.s->Change(false);
    EXPECT_FALSE(r.s->Value());
    EXPECT_EQ(r.changed, 0);
}

TEST(Switch, InitializeStoresInArgumentOrderWithoutEvent)
{
    SwitchRig r;
    // The last two arguments are both colours, off before on, so the compiler would not notice a
    // swap. Two different colours make it show.
    r.s->Initialize(10, "Noten", true, Qt::red, Qt::darkGreen);
    EXPECT_EQ(r.s->textSize(), 10);
    EXPECT_EQ(r.s->caption(), "Noten");
    EXPECT_TRUE(r.s->radio());
    EXPECT_EQ(r.s->colorOff(), QColor(Qt::red));
    EXPECT_EQ(r.s->colorOn(), QColor(Qt::darkGreen));
    EXPECT_FALSE(r.s->Value());
    EXPECT_EQ(r.changed, 0);
}

TEST(Switch, PaintTable)
{
    struct Case {
        int size;
        bool radio;
        bool on;
        double x;
        bool bold;
        double textSize; // 0: surface default kept
    };
    // In these rows the caption starts at 24 for a box switch of size 12 or 14 and at 22
    // otherwise, also for a radio switch of size 12. Bold goes with a size other than 0.
    const QVector<Case> cases = {
        {0, false, false, 22, false, 0},  {10, false, true, 22, true, 10},
        {11, false, false, 22, true, 11}, {12, false, false, 24, true, 12},
        {14, false, true, 24, true, 14},  {12, true, false, 22, true, 12},
    };
    for (const Case& c : cases) {
        ToggleSwitch s;
        s.Initialize(c.size, "Text", c.radio, Qt::red, Qt::blue);
        s.setValue(c.on);
        RecordingSurface g(150, 22);
        // No row uses 9, so a recorded size of 9 can only be the surface's own, kept because the
        // row's size is 0.
        g.TextSize = 9;
        s.paintOn(g);
        const auto* t = textOp(g);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x, c.x) << c.size << c.radio;
        EXPECT_EQ(t->y, 15);
        EXPECT_EQ(t->bold, c.bold);
        EXPECT_EQ(t->size, c.textSize > 0 ? c.textSize : 9);
        EXPECT_EQ(t->color, c.on ? QColor(Qt::blue) : QColor(Qt::red));
        ASSERT_FALSE(g.ops.empty());
        // The picture has to be the first operation, at the left top corner, before the caption is
        // drawn.
        EXPECT_EQ(g.ops.front().kind, "picture");
        EXPECT_EQ(g.ops.front().x, 0);
        EXPECT_EQ(g.ops.front().y, 0);
    }
}

TEST(Switch, PicturesFollowLookAndValue)
{
    struct Case {
        bool radio, on;
        QPixmap (*pic)();
    };
    // The radio pictures run against their numbers: round2 is off and round1 is on.
    const QVector<Case> cases = {{false, false, _x_ButtonQuadr},
                                 {false, true, _x_ButtonQuadrChecked},
                                 {true, false, _x_round2},
                                 {true, true, _x_round1}};
    for (const Case& c : cases) {
        ToggleSwitch s;
        s.Initialize(0, "", c.radio, Qt::black, Qt::black);
        s.setValue(c.on);
        RecordingSurface g(150, 22);
        s.paintOn(g);
        ASSERT_EQ(g.ops.front().kind, "picture");
        const QPixmap expect = c.pic();
        // A null pixmap has width 0 and would pass both limits below, so it is ruled out first.
        ASSERT_FALSE(expect.isNull());
        EXPECT_EQ(g.ops.front().w, expect.width());
        EXPECT_LE(expect.width(), 22); // ends left of the caption
        EXPECT_LE(expect.height(), 22);
    }
}

TEST(Switch, ExclusiveGroupKeptByWindow)
{
    QWidget window;
    std::array<ToggleSwitch*, 3> set{};
    for (int i = 0; i < 3; ++i) {
        set[i] = new ToggleSwitch(&window);
        set[i]->setGeometry(0, i * 22, 120, 22);
        // The array is caught by reference because the later switches do not exist yet when the
        // first handler is connected. The handler sets all three from its own index.
        QObject::connect(set[i], &ToggleSwitch::ValueChanged, [&set, i] {
            for (int j = 0; j < 3; ++j)
                set[j]->setValue(j == i);
        });
    }
    window.show();
    QTest::mouseClick(set[1], Qt::LeftButton, {}, {5, 5});
    // This click first turns set[1] off; its handler then sets set[1] back to true because j
    // equals i. Since setValue sends no signal, the handler is not entered again.
    QTest::mouseClick(set[1], Qt::LeftButton, {}, {5, 5}); // clicking the one on keeps it on
    QTest::mouseClick(set[2], Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(set[0]->Value());
    EXPECT_FALSE(set[1]->Value());
    EXPECT_TRUE(set[2]->Value());
}
