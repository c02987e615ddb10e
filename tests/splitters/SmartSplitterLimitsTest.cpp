// Opening, attaching, limits and snap zones, detaching.
#include "SplitterTestUtil.h"

#include "platform/Grid.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The object names in attachment order. An empty slot shows as "-", so it fails a comparison
// instead of being dereferenced.
QStringList names(const SmartSplitter* bar)
{
    QStringList out;
    for (const auto& c : bar->attachedControl)
        out << (c ? c->objectName() : QStringLiteral("-"));
    return out;
}

// A horizontal bar alone in a window 500 x 300: MinLimit 0, MaxLimit 290.
struct LoneBar {
    QWidget win;
    ProbeSplitter* bar;
    // The bar is not opened here, so a test can still set layout values before it calls
    // initializeSmartSplitter() or position().
    explicit LoneBar(int top = 100)
    {
        win.resize(500, 300);
        bar = place<ProbeSplitter>(&win, "bar", 0, top, 400, 10);
    }
};

} // namespace

// A bar is vertical when it is higher than wide. A square one counts as horizontal, and
// SwapOrientation reverses the result.
TEST(SmartSplitterOpen, OrientationIsFixedAtOpen)
{
    struct Case {
        int w, h;
        bool swap;
        bool vertical;
    } cases[] = {{10, 100, false, true}, {100, 10, false, false}, {20, 20, false, false},
                 {20, 20, true, true}, {10, 100, true, false}};
    for (const auto& c : cases) {
        QWidget win;
        win.resize(300, 300);
        auto* bar = place<ProbeSplitter>(&win, "bar", 50, 50, c.w, c.h);
        bar->SwapOrientation = c.swap;
        bar->initializeSmartSplitter();
        EXPECT_EQ(bar->isVertical, c.vertical) << c.w << "x" << c.h << " swap " << c.swap;
        // Exchanging width and height would give the other orientation if it were derived again.
        // The second call must leave it alone.
        bar->resize(c.h, c.w);
        bar->initializeSmartSplitter();
        EXPECT_EQ(bar->isVertical, c.vertical);
    }
}

TEST(SmartSplitterOpen, LayoutValuesThatOpenOverwrites)
{
    LoneBar t;
    t.bar->handleLarge = true;
    t.bar->handleDimple = true;
    t.bar->handleCount = 7;
    t.bar->showWarningsDialogs = true;
    t.bar->doNotAttachEmbeddedControls = true;
    t.bar->MaxLimitOffset = -5;
    // The spy is connected before anything opens the bar; position() below is the first call that
    // does.
    QSignalSpy open(t.bar, &SmartSplitter::Open);
    EXPECT_EQ(t.bar->position(), 100); // opens the bar first
    EXPECT_EQ(open.count(), 1);
    EXPECT_FALSE(t.bar->handleDimple);
    EXPECT_FALSE(t.bar->handleLarge); // 10 high: three small lines
    EXPECT_EQ(t.bar->handleCount, 3); // 10 thick is not thinner than 10
    EXPECT_FALSE(t.bar->showWarningsDialogs);
    EXPECT_FALSE(t.bar->doNotAttachEmbeddedControls);
    EXPECT_EQ(t.bar->MaxLimitOffset, 0);
    EXPECT_TRUE(t.bar->maxLimitOffsetPropSet);
    EXPECT_EQ(t.bar->MaxLimit, 290);  // 0 in the layout: window height minus the bar's
    EXPECT_EQ(t.bar->MinLimit, 0);    // 9999 until the limits are derived
    EXPECT_EQ(t.bar->colorDark, QColor(107, 107, 107));
    EXPECT_DOUBLE_EQ(t.bar->dimplePixelValue[1][1], -0.01);
    EXPECT_DOUBLE_EQ(t.bar->dimplePixelValue[3][4], 1.0);
    EXPECT_DOUBLE_EQ(t.bar->dimplePixelValueDisabled[2][1], 0.62);
    EXPECT_DOUBLE_EQ(t.bar->dimplePixelValueDisabled[5][3], 0.72);
    // Each of these calls works on an opened bar, and showing the window opens bars too. None of
    // them may raise Open a second time.
    t.bar->setHandleType(0);
    t.bar->attachNearbyControls();
    showWindow(&t.win);
    EXPECT_EQ(open.count(), 1); // once per bar
}

TEST(SmartSplitterOpen, OpenHandlerAttachingControlsReplacesTheSearch)
{
    QWidget win;
    win.resize(400, 300);
    auto* above = place<QTextEdit>(&win, "above", 0, 0, 400, 100);
    auto* far = place<QPushButton>(&win, "far", 0, 250, 80, 30);
    auto* bar = place<ProbeSplitter>(&win, "bar", 0, 100, 400, 10);
    // The button starts at 250, far from the bar's end at 110, so the search would not find it.
    // "above" touches the bar and would be found. Getting just "far" shows that the search was
    // skipped.
    QObject::connect(bar, &SmartSplitter::Open, [bar, far] { bar->attach(far); });
    showWindow(&win);
    EXPECT_EQ(names(bar), QStringList{"far"});
    Q_UNUSED(above);

    QWidget win2;
    win2.resize(400, 300);
    place<QTextEdit>(&win2, "above", 0, 0, 400, 100);
    auto* bar2 = place<ProbeSplitter>(&win2, "bar", 0, 100, 400, 10);
    // A connected handler is not enough to suppress the search; it has to have attached something.
    QObject::connect(bar2, &SmartSplitter::Open, [] {});
    showWindow(&win2);
    EXPECT_EQ(names(bar2), QStringList{"above"});
}

// A control is attached when its gap to the bar is below 5, both across the bar and along it. For
// example, x = 20 with width 76 ends at 96, 4 before the bar at 100, and is taken; width 75 ends
// at 95 and is not.
TEST(SmartSplitterAttach, ToleranceOfFivePixels)
{
    // vertical bar at 100..110, 0..200 high
    struct Case {
        const char* what;
        QRect r;
        bool attached;
    } cases[] = {
        {"far edge 4 before", QRect(20, 50, 76, 30), true},
        {"far edge 5 before", QRect(20, 50, 75, 30), false},
        {"near edge 4 after", QRect(114, 50, 40, 30), true},
        {"near edge 5 after", QRect(115, 50, 40, 30), false},
        {"extent ends 4 before the bar's start", QRect(20, -34, 80, 30), true},
        {"extent ends 5 before the bar's start", QRect(20, -35, 80, 30), false},
        {"extent starts 4 after the bar's end", QRect(20, 204, 80, 30), true},
        {"spans the bar", QRect(20, -20, 80, 300), true},
    };
    // Each case gets a fresh window, since attachments from one opening would stay with the bar.
    for (const auto& c : cases) {
        QWidget win;
        win.resize(400, 400);
        auto* ctl = place<QPushButton>(&win, "ctl", c.r.x(), c.r.y(), c.r.width(), c.r.height());
        auto* bar = place<ProbeSplitter>(&win, "bar", 100, 0, 10, 200);
        bar->initializeSmartSplitter();
        EXPECT_EQ(bar->attachedControl.contains(ctl), c.attached) << c.what;
    }
}

// A control counts as behind only if its near edge is smaller than the bar's position. At 100
// against 100 it belongs to the far side, so it moves with the bar and can become the maximum
// control.
TEST(SmartSplitterAttach, NearEdgeAtThePositionCountsAsAfter)
{
    QWidget win;
    win.resize(400, 400);
    auto* bar = place<ProbeSplitter>(&win, "bar", 100, 0, 10, 200);
    auto* onBar = place<QPushButton>(&win, "onBar", 100, 50, 40, 30);
    bar->initializeSmartSplitter();
    bar->attach(onBar);
    ASSERT_EQ(names(bar), QStringList{"onBar"});
    EXPECT_FALSE(bar->attachedControlBehind[0]);
    EXPECT_TRUE(bar->attachedControlShouldMove[0]);
    EXPECT_EQ(bar->maxAttachedControl, onBar);
}

TEST(SmartSplitterAttach, OnlyTheBarsPageOfATabPanel)
{
    QWidget win;
    win.resize(500, 400);
    auto* tabs = new QTabWidget(&win);
    tabs->setGeometry(0, 0, 500, 400);
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    tabs->addTab(page0, "eins");
    tabs->addTab(page1, "zwei");
    auto* bar = place<ProbeSplitter>(page0, "bar", 200, 10, 10, 300);
    // "same" and "other" have equal geometry on different pages, so only the parent can tell them
    // apart. "outside" would touch the bar by its numbers as well, if parents were not compared.
    auto* same = place<Grid>(page0, "same", 10, 10, 190, 300);
    place<Grid>(page1, "other", 10, 10, 190, 300);
    place<Grid>(&win, "outside", 210, 10, 100, 300); // another parent
    bar->initializeSmartSplitter();
    EXPECT_EQ(names(bar), QStringList{"same"});
    Q_UNUSED(same);
}

TEST(SmartSplitterAttach, GroupBoxBringsItsControls)
{
    QWidget win;
    win.resize(600, 400);
    auto* box = place<QGroupBox>(&win, "box", 10, 10, 290, 300); // far edge 300
    auto* aligned = place<Grid>(box, "aligned", 10, 20, 278, 100); // window far edge 298
    auto* inner = place<Grid>(box, "inner", 10, 150, 200, 100);   // far edge 220
    auto* bar = place<ProbeSplitter>(&win, "bar", 300, 10, 10, 300);
    auto* right = place<QGroupBox>(&win, "right", 310, 10, 280, 300);
    auto* rightInner = place<QPushButton>(right, "rightInner", 10, 30, 100, 30);
    bar->initializeSmartSplitter();
    EXPECT_EQ(names(bar), (QStringList{"box", "aligned", "inner", "right", "rightInner"}));
    // Three digits per control: behind, should move, should resize. So "101" is a control before
    // the bar that is resized but not moved.
    const auto flags = [&](QWidget* w) {
        const int i = bar->attachedControl.indexOf(w);
        return QString("%1%2%3").arg(bar->attachedControlBehind[i]).arg(bar->attachedControlShouldMove[i])
            .arg(bar->attachedControlShouldResize[i]);
    };
    EXPECT_EQ(flags(box), "101");
    // Edges of controls inside a box are compared in window coordinates: 10 + 10 + 278 = 298 is
    // within the tolerance of the bar at 300, so this one is resized along with its box. "inner"
    // ends at 220 and keeps its size.
    EXPECT_EQ(flags(aligned), "101");
    EXPECT_EQ(flags(inner), "100");
    EXPECT_EQ(flags(right), "011");
    EXPECT_EQ(flags(rightInner), "000"); // carried by its box
    // A group box before a vertical bar asks for a room of 100. MinLimit is 0 here, so the drag to
    // 200 below stays clear of the snap zone.
    EXPECT_EQ(bar->MinLimitOffset, 100);

    // the attached box carries its controls; a control pushed out of its box is hidden
    showWindow(&win);
    dragBar(bar, -100, 0, 1);
    EXPECT_EQ(box->width(), 190);
    EXPECT_EQ(aligned->width(), 178);
    EXPECT_FALSE(inner->isVisible()); // 20..220 no longer fits into 10..200
    // The near edge follows the bar while the far edge stays at 590, so the box gains the 100
    // pixels it moved. Its button keeps its coordinates because they are relative to the box.
    EXPECT_EQ(right->geometry(), QRect(210, 10, 380, 300));
    EXPECT_EQ(rightInner->geometry(), QRect(10, 30, 100, 30));
    dragBar(bar, 100, 0, 1);
    EXPECT_TRUE(inner->isVisible());

    // detaching the box detaches what lies inside it
    bar->unAttach(box, false);
    EXPECT_EQ(names(bar), (QStringList{"right", "rightInner"}));
}

TEST(SmartSplitterAttach, RepeatedAttachIsIgnoredAndWarnsOnlyWhenAsked)
{
    QWidget win;
    win.resize(400, 300);
    place<QTextEdit>(&win, "oben", 0, 0, 400, 100);
    place<QTextEdit>(&win, "unten", 0, 110, 400, 100);
    auto* bar = place<ProbeSplitter>(&win, "SmSpl", 0, 100, 400, 10);
    // Opening resets showWarningsDialogs to false, so the flag is switched on inside the Open
    // handler. The handler's own search attaches both controls, which makes every later attach a
    // repeated one.
    QObject::connect(bar, &SmartSplitter::Open, [bar] {
        bar->showWarningsDialogs = true;
        bar->attachNearbyControls();
    });
    ScriptedDialogs d;
    d.message("The control 'oben' is already attached to smartSplitter 'SmSpl'.   This attach "
              "request will be ignored.");
    d.message("The control 'unten' is already attached");
    // This raises no message, because the handler has already attached controls and the automatic
    // search is left out. The two expected messages come from the explicit call that follows.
    bar->initializeSmartSplitter();
    bar->attachNearbyControls();
    EXPECT_EQ(names(bar), (QStringList{"oben", "unten"}));
    bar->showWarningsDialogs = false;
    bar->attachNearbyControls();
    EXPECT_EQ(names(bar), (QStringList{"oben", "unten"}));
    // A null control and the bar itself are ignored: the list keeps its two entries.
    bar->attach(nullptr);
    bar->attach(bar);
    EXPECT_EQ(bar->attachedControl.size(), 2);
    // Still two messages, so the calls made with warnings switched off stayed silent.
    EXPECT_EQ(d.transcript.size(), 2);
}

TEST(SmartSplitterAttach, UnAttachWarnings)
{
    QWidget win;
    win.resize(400, 300);
    auto* stray = place<QPushButton>(&win, "stray", 0, 250, 50, 20);
    auto* bar = place<ProbeSplitter>(&win, "SmSpl", 0, 100, 400, 10);
    bar->initializeSmartSplitter();
    // Set after opening, which would have reset it.
    bar->showWarningsDialogs = true;
    ScriptedDialogs d;
    d.message("The control 'stray' passed to the SmartSplitter 'SmSpl' method 'unAttach' has not "
              "been attached.\n\nControl must be attached BEFORE calling this method.");
    d.message("The control passed to the SmartSplitter 'SmSpl' method 'unAttach' is NIL.\n\n"
              "Don't go calling this method with nonexistent controls!");
    bar->unAttach(stray, false);
    // With true as second argument an unattached control is passed over silently. That leaves one
    // message for the first call and one for the null control.
    bar->unAttach(stray, true);
    bar->unAttach(nullptr, false);
    bar->showWarningsDialogs = false;
    bar->unAttach(stray, false);
    EXPECT_EQ(d.transcript.size(), 2);
}

// The minimum lets the bar reach the near edge of the minimum control, 75 - 11 = 64. The maximum
// is the far edge of the maximum control, 454 + 356 = 810. The gaps of 2 and 3 pixels to the bar
// are within the tolerance.
TEST(SmartSplitterLimits, AssignLimitsFromTheBoundingControls)
{
    QWidget win;
    win.resize(900, 520);
    auto* bar = place<ProbeSplitter>(&win, "bar", 440, 12, 11, 498);
    auto* minCtl = place<QTextEdit>(&win, "minCtl", 75, 12, 363, 90);
    auto* maxCtl = place<QTextEdit>(&win, "maxCtl", 454, 12, 356, 90);
    bar->initializeSmartSplitter();
    ASSERT_EQ(names(bar), (QStringList{"minCtl", "maxCtl"}));
    EXPECT_EQ(bar->MinLimit, 64);
    EXPECT_EQ(bar->MaxLimit, 810);
    EXPECT_EQ(bar->proportionMin, 64);
    EXPECT_EQ(bar->proportionMax, 810);

    // after unAttach the limits still derive from the maximum control
    bar->unAttach(maxCtl, true);
    maxCtl->resize(300, 90);
    bar->assignLimits();
    EXPECT_EQ(bar->MaxLimit, 754);
    // after unAttachAllControls they follow the window
    bar->unAttachAllControls();
    // Without a maximum control the limit is shifted by the change in window size, not computed
    // anew: 754 + (950 - 900) = 804, whereas window width minus bar would be 939. The minimum
    // keeps its last value.
    win.resize(950, 520);
    bar->assignLimits();
    EXPECT_EQ(bar->MaxLimit, 804);
    EXPECT_EQ(bar->MinLimit, 64);
    Q_UNUSED(minCtl);
}

TEST(SmartSplitterLimits, MaximumFollowsTheWindowWithoutMaximumControl)
{
    LoneBar t;
    t.bar->initializeSmartSplitter();
    EXPECT_EQ(t.bar->MaxLimit, 290);
    t.win.resize(500, 350);
    t.bar->assignLimits();
    EXPECT_EQ(t.bar->MaxLimit, 340);
    EXPECT_EQ(t.bar->proportionMax, 340);
    // The size the limit was last adjusted to is remembered. The second assignLimits() therefore
    // sees a change of 0 and does not add the 50 pixels again.
    EXPECT_EQ(t.bar->windowSizeLast, 350);
    t.bar->assignLimits();
    EXPECT_EQ(t.bar->MaxLimit, 340);
}

TEST(SmartSplitterLimits, LimitsGivenInTheLayoutStay)
{
    QWidget win;
    win.resize(400, 300);
    place<QTextEdit>(&win, "above", 0, 20, 400, 80);
    auto* bar = place<ProbeSplitter>(&win, "bar", 0, 100, 400, 10);
    // Limits set before opening are taken as given. The proportion range is still derived from the
    // control: 20 - 10 = 10.
    bar->MinLimit = 50;
    bar->MaxLimit = 200;
    bar->initializeSmartSplitter();
    EXPECT_EQ(bar->MinLimit, 50);
    EXPECT_EQ(bar->proportionMin, 10); // still follows the minimum control
    EXPECT_EQ(bar->MaxLimit, 200);
    // The zone runs from 50 to 80 with its middle at 65. A request of 100 - 30 = 70 is past the
    // middle and goes to the zone's edge.
    bar->moveDistance(-30, false);
    EXPECT_EQ(bar->position(), 80); // 70 lies in the zone 50 + room 30
    bar->moveDistance(-20, false);
    EXPECT_EQ(bar->position(), 50); // 60 lies below its middle
    // The request of 550 lies beyond the maximum and is cut to it.
    bar->moveDistance(500, false);
    EXPECT_EQ(bar->position(), 200);
}

TEST(SmartSplitterLimits, MinAndMaxControlTies)
{
    QWidget win;
    win.resize(400, 400);
    auto* bar = place<ProbeSplitter>(&win, "bar", 0, 200, 400, 10);
    auto* a = place<QPushButton>(&win, "a", 0, 220, 50, 30);  // bottom 250
    auto* b = place<QPushButton>(&win, "b", 100, 230, 50, 20); // bottom 250
    auto* c = place<QPushButton>(&win, "c", 200, 230, 50, 21); // bottom 251
    auto* up1 = place<QPushButton>(&win, "up1", 300, 40, 50, 30);
    auto* up2 = place<QPushButton>(&win, "up2", 0, 60, 50, 30); // left is smaller, top is not
    // No control lies within 5 pixels of the bar, so the search attaches nothing and the bounding
    // controls below are set purely by these calls.
    bar->initializeSmartSplitter();
    bar->unAttachAllControls();
    // With true the new control replaces the current one only if it reaches further. An equal edge
    // (250 against 250) keeps the first, and 251 wins.
    bar->setMaxAttachedControl(a, true);
    EXPECT_EQ(bar->maxAttachedControl, a);
    bar->setMaxAttachedControl(b, true);
    EXPECT_EQ(bar->maxAttachedControl, a);
    bar->setMaxAttachedControl(c, true);
    EXPECT_EQ(bar->maxAttachedControl, c);
    // With false the control is taken without comparison, here b with 250 in place of c with 251.
    bar->setMaxAttachedControl(b, false);
    EXPECT_EQ(bar->maxAttachedControl, b);
    // Null is ignored when comparing, but clears the maximum control when set with false.
    bar->setMaxAttachedControl(nullptr, true);
    EXPECT_EQ(bar->maxAttachedControl, b);
    bar->setMaxAttachedControl(nullptr, false);
    EXPECT_EQ(bar->maxAttachedControl, nullptr);
    bar->setMinAttachedControl(up1, true);
    bar->setMinAttachedControl(up2, true);
    EXPECT_EQ(bar->minAttachedControl, up1); // tops compared beside a horizontal bar
}

// The zone runs from MinLimit 0 to 60 with its middle at 30. Requests below the middle snap to 0,
// those from 30 on go to 60, and those past 60 are left alone. With StopAtMinOffset the bar stops
// at 60 whatever the request.
TEST(SmartSplitterMove, SnapZonesAtTheMinimum)
{
    struct Case {
        bool stop;
        int start, request;
        int result;
        bool snapped;
    } cases[] = {
        {false, 100, 29, 0, true},  {false, 100, 30, 60, false}, {false, 100, 61, 61, false},
        {false, 100, -40, 0, true}, {true, 100, 29, 60, false},  {true, 100, -40, 60, false},
        {false, 40, 40, 60, false}, // placed inside the zone: leaves it on a step of 0
        {false, 20, 20, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("start %1 request %2 stop %3").arg(c.start).arg(c.request).arg(c.stop).toStdString());
        LoneBar t(c.start);
        // The offset and the stop flag are layout values and must be in place before the bar
        // opens.
        t.bar->MinLimitOffset = 60;
        t.bar->StopAtMinOffset = c.stop;
        t.bar->initializeSmartSplitter();
        // The table names target positions while moveDistance takes a distance: start 100 and
        // request 29 give -71.
        t.bar->moveDistance(c.request - c.start, false);
        EXPECT_EQ(t.bar->position(), c.result);
        // The flag tells that the bar sits on the limit itself. Stopping at 60, the edge of the
        // zone, does not set it.
        EXPECT_EQ(t.bar->atMinLimit, c.snapped);
    }
}

// The mirror image of the minimum: the zone runs from 290 - 60 = 230 to 290 with its middle at
// 260. Exactly 260 still goes back to 230, and 261 snaps to 290.
TEST(SmartSplitterMove, SnapZonesAtTheMaximum)
{
    struct Case {
        bool stop;
        int request;
        int result;
        bool snapped;
    } cases[] = {
        {false, 261, 290, true}, {false, 260, 230, false}, {false, 229, 229, false},
        {false, 900, 290, true}, {true, 261, 230, false},  {true, 900, 230, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("request %1 stop %2").arg(c.request).arg(c.stop).toStdString());
        LoneBar t;
        t.bar->MaxLimitOffset = 60;
        t.bar->StopAtMaxOffset = c.stop;
        t.bar->initializeSmartSplitter();
        // The bar starts at 100, the default of LoneBar.
        t.bar->moveDistance(c.request - 100, false);
        EXPECT_EQ(t.bar->position(), c.result);
        EXPECT_EQ(t.bar->atMaxLimit, c.snapped);
    }
}

TEST(SmartSplitterMove, ReapplyKeepsASnappedBarAndAdjustsAtZeroDistance)
{
    QWidget win;
    win.resize(400, 300);
    auto* above = place<Grid>(&win, "above", 0, 0, 400, 100);
    auto* bar = place<ProbeSplitter>(&win, "bar", 0, 100, 400, 10);
    bar->initializeSmartSplitter(); // MinLimit -10, room 30
    QSignalSpy moved(bar, &SmartSplitter::Moved);
    // The request is position 0. The zone runs from -10 to 20 with its middle at 5, so the bar
    // snaps to -10.
    bar->moveDistance(-100, false);
    EXPECT_EQ(bar->position(), -10);
    EXPECT_TRUE(bar->atMinLimit);
    // isVisibleTo is used because the window is never shown here, so isVisible() would be false in
    // any case.
    EXPECT_FALSE(above->isVisibleTo(&win)); // 90 pixels too small
    bar->moveDistance(0, false); // a drag step of 0 changes nothing
    EXPECT_EQ(moved.count(), 1);
    bar->moveDistance(0, true); // a re-apply keeps the snap and raises Moved(0)
    EXPECT_EQ(bar->position(), -10);
    EXPECT_TRUE(bar->atMinLimit);
    ASSERT_EQ(moved.count(), 2);
    EXPECT_EQ(moved.at(1).at(0).toInt(), 0);
}

// The proportion is the position within the range from proportionMin to proportionMax. When the
// window grows by 100, the maximum rises to 390 and behave() puts the bar at 0.5 * 390 = 195.
TEST(SmartSplitterMove, StayProportionalAfterTheWindowGrows)
{
    LoneBar t(145); // proportion 145 / 290 = 0.5
    t.bar->StayProportional = true;
    t.bar->initializeSmartSplitter();
    EXPECT_DOUBLE_EQ(t.bar->proportionValue, 0.5);
    t.win.resize(500, 400);
    t.bar->behave();
    EXPECT_EQ(t.bar->MaxLimit, 390);
    EXPECT_EQ(t.bar->position(), 195);
    // The value from opening is kept unchanged as the reference.
    EXPECT_DOUBLE_EQ(t.bar->proportionAtOpen, 0.5);
}

TEST(SmartSplitterMove, EmptyProportionRangeDoesNotDivideByZero)
{
    // a bar filling its window: no travel at all, proportionMin = proportionMax = 0
    QWidget win;
    // The window is as high as the bar, so the maximum is 10 - 10 = 0, equal to the minimum.
    win.resize(200, 10);
    auto* bar = place<ProbeSplitter>(&win, "bar", 0, 0, 200, 10);
    bar->StayProportional = true;
    bar->initializeSmartSplitter();
    // The rest of the test means something only if the range is really empty, so it ends here
    // otherwise.
    ASSERT_EQ(bar->proportionMin, bar->proportionMax);
    EXPECT_EQ(bar->proportionValue, 0.0);
    EXPECT_EQ(bar->proportionAtOpen, 0.0);
    bar->moveDistance(30, false);
    EXPECT_EQ(bar->proportionValue, 0.0);
    bar->behave();
    // Dividing 0 by 0 in floating point gives NaN without any error, and a position computed from
    // it would be meaningless.
    EXPECT_TRUE(std::isfinite(bar->proportionValue));
    EXPECT_EQ(bar->position(), 0);
}

TEST(SmartSplitterOpen, ClosingTheWindowDetachesButLeavesTheControls)
{
    // A window that can refuse to close. Detaching has to depend on the close being accepted, not
    // on the attempt.
    struct Refusing : QWidget {
        bool refuse = true;
        void closeEvent(QCloseEvent* e) override { refuse ? e->ignore() : e->accept(); }
    } win;
    win.resize(400, 300);
    auto* above = place<QTextEdit>(&win, "above", 0, 0, 400, 100);
    auto* bar = place<ProbeSplitter>(&win, "bar", 0, 100, 400, 10);
    QSignalSpy closed(bar, &SmartSplitter::Close);
    showWindow(&win);
    ASSERT_EQ(names(bar), QStringList{"above"});
    win.close(); // refused: nothing happens
    // Pending events are processed before counting, so that a reaction posted for later would be
    // noticed as well.
    QApplication::processEvents();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(names(bar), QStringList{"above"});
    win.refuse = false;
    win.close();
    QApplication::processEvents();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(bar->attachedControl.isEmpty());
    EXPECT_EQ(bar->minAttachedControl, nullptr);
    // Detaching leaves position, size and visibility of the control as they were. isVisibleTo
    // ignores that the window itself is now hidden.
    EXPECT_EQ(above->geometry(), QRect(0, 0, 400, 100));
    EXPECT_TRUE(above->isVisibleTo(&win));
}
