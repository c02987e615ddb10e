// The docking splitter bar: limits, docking, double-click, events and the control lists.
#include "SplitterTestUtil.h"

#include "platform/Grid.h"
#include "support/QtPrinters.h"

#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <gtest/gtest.h>

namespace {

// A window 800 x 650 like one pane of the competency grid area: a list box resized before the
// bar, a second list box and a thin strip only moved after it.
struct DockWindow {
    QWidget win;
    Grid* list1;
    imSplitter* bar;
    Grid* list2;
    QFrame* strip;
    QStringList log;

    // list1, bar and list2 touch: with 303 the list ends at 10 + 293 = 303 and the bar at 313,
    // where list2 starts. The strip starts at 780 whatever barLeft is.
    explicit DockWindow(int barLeft = 303)
    {
        win.resize(800, 650);
        list1 = place<Grid>(&win, "list1", 10, 33, barLeft - 10, 590);
        bar = place<imSplitter>(&win, "bar", barLeft, 33, 10, 590);
        list2 = place<Grid>(&win, "list2", barLeft + 10, 33, 280, 590);
        strip = place<QFrame>(&win, "strip", 780, 32, 3, 576);
        bar->DoubleClickAction = 1;
        // The sizes below are measured to the bar's left edge, its width not counted. In a window
        // of 800 the bar may stand from 20 to 780, and it docks when released below 40 or above
        // 760.
        bar->DockBeforeSize = 40;
        bar->DockAfterSize = 40;
        bar->MinBeforeArea = 20;
        bar->MinAfterArea = 20;
        // Connected before showWindow, because Open is raised while the window is being shown and
        // the control lists are filled there.
        QObject::connect(bar, &imSplitter::Open, [this] {
            bar->AddControl(list1, true);
            bar->AddControlNoResize(list2, false);
            bar->AddControlNoResize(strip, false);
            log << "Open";
        });
        QObject::connect(bar, &imSplitter::SplitterMoved,
                         [this](int l, int t) { log << QString("SplitterMoved %1,%2").arg(l).arg(t); });
        QObject::connect(bar, &imSplitter::Docked,
                         [this](bool b) { log << QString("Docked %1").arg(b); });
        // Also records the bar's state at the moment of the signal: 0/0 means it is already
        // undocked when the handler runs.
        QObject::connect(bar, &imSplitter::Undocked, [this](bool b) {
            log << QString("Undocked %1 while %2/%3").arg(b).arg(bar->IsDocked())
                       .arg(int(bar->IsDockedPosition()));
        });
        QObject::connect(bar, &imSplitter::MouseDown, [this](int, int) { log << "MouseDown"; });
        QObject::connect(bar, &imSplitter::MouseDrag, [this](int, int) { log << "MouseDrag"; });
        QObject::connect(bar, &imSplitter::MouseUp, [this](int, int) { log << "MouseUp"; });
        QObject::connect(bar, &imSplitter::DoubleClick, [this](int, int) { log << "DoubleClick"; });
        showWindow(&win);
        log.clear();
    }
    // Moves the bar from code to a left edge, without docking.
    void placeAt(int left) { bar->MoveSplitter(left - bar->x(), 0); log.clear(); }
};

} // namespace

TEST(imSplitterTest, DragMovesTheBarAndItsControls)
{
    DockWindow t;
    // One step gives one SplitterMoved. The 3 downwards are ignored by a vertical bar, so its top
    // stays at 33.
    dragBar(t.bar, 10, 3, 1);
    EXPECT_EQ(t.bar->geometry(), QRect(313, 33, 10, 590));
    EXPECT_EQ(t.list1->geometry(), QRect(10, 33, 303, 590));
    EXPECT_EQ(t.list2->geometry(), QRect(323, 33, 280, 590));
    EXPECT_EQ(t.strip->geometry(), QRect(790, 32, 3, 576));
    // The move is reported before the MouseDrag of the same step, and the release adds no second
    // move.
    EXPECT_EQ(t.log, (QStringList{"MouseDown", "SplitterMoved 313,33", "MouseDrag", "MouseUp"}));
    EXPECT_FALSE(t.bar->IsDocked());
    EXPECT_EQ(t.bar->IsDockedPosition(), imSplitterIs::NotDocked);
}

TEST(imSplitterTest, MovesOutsideTheLimitsAreRefusedWhole)
{
    struct Case {
        int target;
        bool accepted;
    } cases[] = {{781, false}, {780, true}, {19, false}, {20, true}};
    // A refused move is not cut down to the limit: 781 leaves the bar at 303, raises no signal and
    // does not touch list1. A new window per case keeps the start at 303.
    for (const auto& c : cases) {
        DockWindow t;
        t.bar->MoveSplitter(c.target - 303, 0);
        EXPECT_EQ(t.bar->x(), c.accepted ? c.target : 303) << c.target;
        EXPECT_EQ(t.log.size(), c.accepted ? 1 : 0) << c.target;
        EXPECT_EQ(t.list1->width(), c.accepted ? c.target - 10 : 293);
    }
}

TEST(imSplitterTest, DragStepWithoutMovementRaisesOnlyMouseDrag)
{
    DockWindow t;
    QTest::mousePress(t.bar, Qt::LeftButton, {}, QPoint(5, 100));
    QTest::mouseMove(t.bar, QPoint(5, 100));
    EXPECT_EQ(t.log, (QStringList{"MouseDown", "MouseDrag"}));
    EXPECT_EQ(t.bar->x(), 303);
    QTest::mouseRelease(t.bar, Qt::LeftButton, {}, QPoint(5, 100));
}

TEST(imSplitterTest, ReleaseNearAnEndDocks)
{
    struct Case {
        int releasedAt;
        int endsAt;
        bool docked;
        imSplitterIs side;
    } cases[] = {
        {39, 20, true, imSplitterIs::DockedBefore},
        {40, 40, false, imSplitterIs::NotDocked},
        {761, 780, true, imSplitterIs::DockedAfter},
        {760, 760, false, imSplitterIs::NotDocked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.releasedAt);
        DockWindow t;
        // 39 lies inside the zone of 40, so the bar ends at 20 and list1 is 10 wide; 40 is just
        // outside and stays. At the other end 761 goes to 780 and 760 stays.
        dragBar(t.bar, c.releasedAt - 303, 0, 2);
        EXPECT_EQ(t.bar->x(), c.endsAt);
        EXPECT_EQ(t.bar->IsDocked(), c.docked);
        EXPECT_EQ(t.bar->IsDockedPosition(), c.side);
        EXPECT_EQ(t.list1->width(), c.endsAt - 10);
        EXPECT_EQ(t.list2->x(), c.endsAt + 10);
    }
    DockWindow t;
    dragBar(t.bar, 39 - 303, 0, 1);
    // Docking happens on release, after MouseUp, as a move of its own followed by Docked.
    EXPECT_EQ(t.log, (QStringList{"MouseDown", "SplitterMoved 39,33", "MouseDrag", "MouseUp",
                                  "SplitterMoved 20,33", "Docked 1"}));
}

TEST(imSplitterTest, MereClickCloseToTheEndDocks)
{
    // 770 is beyond 760, so the release docks the bar although no drag took place.
    DockWindow t(770);
    QTest::mouseClick(t.bar, Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_EQ(t.bar->x(), 780);
    EXPECT_EQ(t.bar->IsDockedPosition(), imSplitterIs::DockedAfter);
}

TEST(imSplitterTest, DockingBarCollapsesAndRestores)
{
    DockWindow t;
    // Four steps of 70 end at 23, still inside the limit of 20 and so accepted. Docking adds the
    // last 3, which leaves list1 with 293 - 283 = 10.
    dragBar(t.bar, -280, 0); // released at 23: docks before
    EXPECT_EQ(t.bar->x(), 20);
    EXPECT_EQ(t.list1->width(), 10); // collapsed
    EXPECT_EQ(t.list2->x(), 30);
    EXPECT_TRUE(t.bar->IsDocked());
    t.log.clear();

    dragBar(t.bar, 5, 0, 1); // a small drag undocks; released at 25 it docks again
    EXPECT_EQ(t.log, (QStringList{"MouseDown", "SplitterMoved 25,33", "Undocked 1 while 0/0",
                                  "MouseDrag", "MouseUp", "SplitterMoved 20,33", "Docked 1"}));
    EXPECT_EQ(t.bar->x(), 20);

    // 303 - 20 = 283. Controls change by the distance the bar moves, so lists and strip return to
    // their exact places.
    dragBar(t.bar, 283, 0); // back to where it stood
    EXPECT_FALSE(t.bar->IsDocked());
    EXPECT_EQ(t.bar->IsDockedPosition(), imSplitterIs::NotDocked);
    EXPECT_EQ(t.bar->x(), 303);
    EXPECT_EQ(t.list1->geometry(), QRect(10, 33, 293, 590));
    EXPECT_EQ(t.list2->geometry(), QRect(313, 33, 280, 590));
    EXPECT_EQ(t.strip->geometry(), QRect(780, 32, 3, 576));
}

TEST(imSplitterTest, DoubleClick)
{
    {
        DockWindow t;
        t.bar->DoubleClickAction = 0;
        QTest::mouseDClick(t.bar, Qt::LeftButton, {}, QPoint(5, 100));
        EXPECT_EQ(t.bar->x(), 303);
        // Filtered, because the simulated double-click also sends presses and releases, which add
        // entries of their own.
        EXPECT_EQ(t.log.filter("DoubleClick").size(), 1);
        EXPECT_FALSE(t.bar->IsDocked());
    }
    {
        DockWindow t;
        QTest::mouseDClick(t.bar, Qt::LeftButton, {}, QPoint(5, 100));
        EXPECT_EQ(t.bar->x(), 20);
        EXPECT_EQ(t.bar->IsDockedPosition(), imSplitterIs::DockedBefore);
        // Skips the entries of the first press; the rest shows that DoubleClick is raised after
        // the docking is done.
        const QStringList tail = t.log.mid(t.log.indexOf("SplitterMoved 20,33"));
        EXPECT_EQ(tail, (QStringList{"SplitterMoved 20,33", "Docked 1", "DoubleClick"}));
        t.log.clear();
        QTest::mouseDClick(t.bar, Qt::LeftButton, {}, QPoint(5, 100)); // docked: nothing
        EXPECT_TRUE(t.log.filter("DoubleClick").isEmpty());
        EXPECT_EQ(t.bar->x(), 20);
    }
    {
        DockWindow t;
        t.bar->DoubleClickAction = 2;
        QTest::mouseDClick(t.bar, Qt::LeftButton, {}, QPoint(5, 100));
        EXPECT_EQ(t.bar->x(), 780);
        EXPECT_EQ(t.bar->IsDockedPosition(), imSplitterIs::DockedAfter);
    }
}

TEST(imSplitterTest, DockOnADockedBarDoesNothing)
{
    DockWindow t;
    t.bar->Dock(true);
    EXPECT_EQ(t.log, (QStringList{"SplitterMoved 20,33", "Docked 1"}));
    t.log.clear();
    // A docked bar does not change sides through Dock: the call for the other end leaves place and
    // log as they are.
    t.bar->Dock(false);
    EXPECT_TRUE(t.log.isEmpty());
    EXPECT_EQ(t.bar->IsDockedPosition(), imSplitterIs::DockedBefore);
    EXPECT_EQ(t.bar->x(), 20);
}

TEST(imSplitterTest, BarAlreadyAtTheLimitStaysWhenDocked)
{
    DockWindow t;
    // Puts the bar at 20 without docking it, so Dock finds nothing left to move and raises Docked
    // without SplitterMoved.
    t.placeAt(20);
    ASSERT_EQ(t.bar->x(), 20);
    const QPoint mouse = QCursor::pos();
    QCursor::setPos(mouse + QPoint(50, 0)); // the mouse travelled since
    // The bar would shift by the 50 if Dock took its distance from the mouse. Where a platform
    // ignores setPos, the test could not show this, so it stops.
    ASSERT_EQ(QCursor::pos(), mouse + QPoint(50, 0));
    t.bar->Dock(true);
    EXPECT_EQ(t.bar->x(), 20);
    EXPECT_EQ(t.log, QStringList{"Docked 1"});
    EXPECT_EQ(t.list1->width(), 10);
}

TEST(imSplitterTest, NarrowWindowAcceptsNoMoveButStillDocks)
{
    QWidget win;
    win.resize(30, 200);
    // The limits cross: at least 20 from the left, at most 30 - 20 = 10, so no position is
    // allowed. The end for docking after is 10, where the bar already stands, so it docks without
    // a move.
    auto* bar = place<imSplitter>(&win, "bar", 10, 0, 10, 200);
    bar->MinBeforeArea = 20;
    bar->MinAfterArea = 20;
    int docked = 0, moved = 0;
    QObject::connect(bar, &imSplitter::Docked, [&docked](bool) { ++docked; });
    QObject::connect(bar, &imSplitter::SplitterMoved, [&moved](int, int) { ++moved; });
    showWindow(&win);
    bar->MoveSplitter(5, 0);
    EXPECT_EQ(bar->x(), 10);
    bar->Dock(false);
    EXPECT_EQ(bar->x(), 10);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(docked, 1);
    EXPECT_EQ(bar->IsDockedPosition(), imSplitterIs::DockedAfter);
}

TEST(imSplitterTest, OrientationAndCursor)
{
    QWidget win;
    win.resize(300, 300);
    auto* square = place<imSplitter>(&win, "square", 10, 10, 20, 20);
    auto* wide = place<imSplitter>(&win, "wide", 10, 100, 200, 10);
    int opened = 0;
    QObject::connect(square, &imSplitter::Open, [&opened] { ++opened; });
    showWindow(&win);
    // Equal sides count as vertical; the wide bar is horizontal because its width exceeds its
    // height.
    EXPECT_FALSE(square->isHorizontalSplitter());
    EXPECT_EQ(square->cursor().shape(), Qt::SplitHCursor);
    EXPECT_TRUE(wide->isHorizontalSplitter());
    EXPECT_EQ(wide->cursor().shape(), Qt::SplitVCursor);
    EXPECT_EQ(square->IsDockedPosition(), imSplitterIs::NotDocked);
    // A second show must not raise Open again, or a handler that adds controls would add them
    // twice.
    win.hide();
    showWindow(&win);
    EXPECT_EQ(opened, 1);
}

TEST(imSplitterTest, Drawing)
{
    QWidget win;
    win.resize(100, 650);
    auto* bar = place<imSplitter>(&win, "bar", 0, 0, 10, 590);
    showWindow(&win);
    // Pixels are read straight from the grabbed image, so the coordinates hold for a screen scale
    // of 1.
    const QImage img = bar->grab().toImage();
    const QColor red(255, 0, 0);
    // Tops of three marks, 13 apart; the red seen near a top is gone 6 below it.
    for (int top : {279, 292, 305}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(img.pixelColor(5, top + 1), red);
        EXPECT_EQ(img.pixelColor(6, top + 2), red);
        EXPECT_NE(img.pixelColor(5, top + 6), red);
    }
    // Away from the marks, column 5 has the line colour and column 2 does not, so the line is
    // narrower than the bar.
    EXPECT_EQ(img.pixelColor(5, 10), QColor(214, 216, 216));
    EXPECT_EQ(img.pixelColor(5, 580), QColor(214, 216, 216));
    EXPECT_NE(img.pixelColor(2, 10), QColor(214, 216, 216));
}

TEST(imSplitterTest, BackColorIsOnlyStored)
{
    imSplitter bar;
    EXPECT_EQ(bar.BackColor(), QColor(255, 255, 212));
    bar.setBackColor(QColor(0, 128, 255));
    EXPECT_EQ(bar.BackColor(), QColor(0, 128, 255));
}

TEST(imSplitterTest, AdjustmentByList)
{
    // A horizontal bar at 250 in a window 800 x 700, moved down or up by 15.
    struct Case {
        int dy;
        // For 15 down, the resized control before the bar grows from 200 to 215, the one after it
        // keeps its bottom at 560 (275 + 285), and the two moved ones shift to 275 with their
        // height of 300.
        QRect before, after, moved;
    } cases[] = {
        {15, QRect(0, 40, 100, 215), QRect(0, 275, 100, 285), QRect(0, 275, 100, 300)},
        {-15, QRect(0, 40, 100, 185), QRect(0, 245, 100, 315), QRect(0, 245, 100, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dy);
        QWidget win;
        win.resize(800, 700);
        auto* bar = place<imSplitter>(&win, "bar", 0, 250, 400, 10);
        auto* resizedBefore = place<Grid>(&win, "a", 0, 40, 100, 200);
        auto* resizedAfter = place<Grid>(&win, "b", 0, 260, 100, 300);
        // Lies below the bar although it goes into the before list: the list decides, not the
        // place, and for moved controls both sides act alike.
        auto* movedBefore = place<Grid>(&win, "c", 0, 260, 100, 300);
        auto* movedAfter = place<QGroupBox>(&win, "d", 0, 260, 100, 300); // a container
        QObject::connect(bar, &imSplitter::Open, [=] {
            bar->AddControl(resizedBefore, true);
            bar->AddControl(resizedAfter, false);
            bar->AddControlNoResize(movedBefore, true);
            bar->AddControlNoResize(movedAfter, false);
        });
        showWindow(&win);
        bar->MoveSplitter(33, c.dy); // dx is ignored by a horizontal bar
        EXPECT_EQ(bar->geometry(), QRect(0, 250 + c.dy, 400, 10));
        EXPECT_EQ(resizedBefore->geometry(), c.before);
        EXPECT_EQ(resizedAfter->geometry(), c.after);
        EXPECT_EQ(movedBefore->geometry(), c.moved);
        EXPECT_EQ(movedAfter->geometry(), c.moved);
    }
}

TEST(imSplitterTest, ControlInTwoListsGetsBothChanges)
{
    QWidget win;
    win.resize(800, 700);
    auto* bar = place<imSplitter>(&win, "bar", 300, 0, 10, 600);
    auto* both = place<Grid>(&win, "both", 10, 0, 290, 600);
    auto* twice = place<Grid>(&win, "twice", 400, 0, 100, 600);
    QObject::connect(bar, &imSplitter::Open, [=] {
        // The two entries add up: resizing widens the control from 290 to 300 and moving takes it
        // from 10 to 20.
        bar->AddControl(both, true);
        bar->AddControlNoResize(both, true);
        // Duplicates are kept, so the control moves by 10 two times, from 400 to 420.
        bar->AddControlNoResize(twice, false);
        bar->AddControlNoResize(twice, false);
    });
    showWindow(&win);
    bar->MoveSplitter(10, 7); // dy is ignored by a vertical bar
    EXPECT_EQ(both->geometry(), QRect(20, 0, 300, 600)); // right edge 20 further
    EXPECT_EQ(twice->geometry(), QRect(420, 0, 100, 600));
}
