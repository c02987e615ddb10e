// Carrying the attached controls along: covering, containment, minimum sizes, the cascade.
#include "SplitterTestUtil.h"

#include "support/QtPrinters.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// A bar whose behave calls are logged, with the sizes of a watched control at that moment.
class LoggingBar : public ProbeSplitter {
public:
    using ProbeSplitter::ProbeSplitter;
    QStringList* log = nullptr;
    QWidget* watch = nullptr;
    void behave() override
    {
        if (log)
            *log << QString("%1 behaves, watched width %2").arg(objectName()).arg(watch ? watch->width() : -1);
        SmartSplitter::behave();
    }
};

} // namespace

TEST(SmartSplitterAdjust, CoveringRuleBoundaries)
{
    // controls that neither move nor resize, against a bar at 100 (10 thick)
    struct Case {
        bool vertical, before;
        QRect r;
        bool visible;
    } cases[] = {
        {true, true, QRect(50, 10, 51, 20), true},   // right edge = L + 1
        {true, true, QRect(50, 10, 52, 20), false},
        {true, false, QRect(109, 10, 40, 20), true}, // left = L + W - 1
        {true, false, QRect(108, 10, 40, 20), false},
        {false, true, QRect(10, 50, 40, 52), true},  // bottom = T + 2
        {false, true, QRect(10, 50, 40, 53), false},
        {false, false, QRect(10, 108, 40, 20), true}, // top = T + H - 2
        {false, false, QRect(10, 107, 40, 20), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("vertical %1 before %2 rect %3,%4 %5x%6").arg(c.vertical).arg(c.before)
                         .arg(c.r.x()).arg(c.r.y()).arg(c.r.width()).arg(c.r.height()).toStdString());
        QWidget win;
        win.resize(300, 300);
        auto* bar = c.vertical ? place<ProbeSplitter>(&win, "bar", 100, 0, 10, 200)
                               : place<ProbeSplitter>(&win, "bar", 0, 100, 200, 10);
        QObject::connect(bar, &SmartSplitter::Open, [] {}); // attach by hand below
        auto* ctl = place<QPushButton>(&win, "ctl", c.r.x(), c.r.y(), c.r.width(), c.r.height());
        bar->initializeSmartSplitter();
        bar->unAttachAllControls();
        bar->attach(ctl);
        ASSERT_EQ(bar->attachedControlBehind[0], c.before);
        bar->attachedControlShouldMove[0] = false;
        bar->attachedControlShouldResize[0] = false;
        bar->adjustAttachedControls(0, true);
        EXPECT_EQ(ctl->isVisibleTo(&win), c.visible);
        EXPECT_EQ(ctl->geometry(), c.r);
    }
}

TEST(SmartSplitterAdjust, MinimumSizesAndNormallyVisible)
{
    QWidget win;
    win.resize(400, 300);
    auto* shown = place<QTextEdit>(&win, "shown", 0, 0, 100, 50);
    auto* hidden = place<QTextEdit>(&win, "hidden", 0, 50, 100, 50);
    hidden->hide();
    auto* bar = place<ProbeSplitter>(&win, "bar", 100, 0, 10, 100);
    QObject::connect(bar, &SmartSplitter::Open, [] {});
    bar->initializeSmartSplitter();
    for (QWidget* w : {static_cast<QWidget*>(shown), static_cast<QWidget*>(hidden)}) {
        bar->attach(w);
    }
    ASSERT_EQ(bar->attachedControl.size(), 2);
    bar->attachedControlShouldResize = {true, true};
    bar->attachedControlMinSizeVisible = {1, 1};
    EXPECT_FALSE(bar->attachedControlNormallyVisible[1]);

    bar->adjustAttachedControls(-99, true); // width exactly 1
    EXPECT_EQ(shown->width(), 1);
    EXPECT_TRUE(shown->isVisibleTo(&win));
    bar->adjustAttachedControls(-1, true); // width 0: hidden
    EXPECT_EQ(shown->width(), 0);
    EXPECT_FALSE(shown->isVisibleTo(&win));
    bar->attachedControlMinSizeVisible = {30, 30};
    bar->adjustAttachedControls(20, true);
    EXPECT_FALSE(shown->isVisibleTo(&win)); // 20 is below its minimum of 30
    bar->adjustAttachedControls(10, true);
    EXPECT_TRUE(shown->isVisibleTo(&win));
    EXPECT_EQ(shown->width(), 30);
    EXPECT_FALSE(hidden->isVisibleTo(&win)); // hidden when attached: never shown by the bar

    shown->resize(10, 50); // something else shrank it: a re-apply hides it
    bar->adjustAttachedControls(0, true);
    EXPECT_FALSE(shown->isVisibleTo(&win));
    shown->resize(40, 50); // and shows it again once it fits
    bar->adjustAttachedControls(0, true);
    EXPECT_TRUE(shown->isVisibleTo(&win));
    EXPECT_EQ(shown->geometry(), QRect(0, 0, 40, 50));
}

TEST(SmartSplitterAdjust, MovesAndResizesIndependently)
{
    QWidget win;
    win.resize(400, 300);
    auto* ctl = place<QTextEdit>(&win, "ctl", 10, 0, 80, 50);
    auto* after = place<QTextEdit>(&win, "after", 110, 0, 80, 50);
    auto* bar = place<ProbeSplitter>(&win, "bar", 100, 0, 10, 100);
    QObject::connect(bar, &SmartSplitter::Open, [] {});
    bar->initializeSmartSplitter();
    bar->attach(ctl);
    bar->attach(after);
    bar->attachedControlShouldMove = {true, true};
    bar->attachedControlShouldResize = {true, true};
    bar->adjustAttachedControls(20, true);
    EXPECT_EQ(ctl->geometry(), QRect(30, 0, 100, 50));  // before: moves and grows
    EXPECT_EQ(after->geometry(), QRect(130, 0, 60, 50)); // after: keeps its right edge
}

TEST(SmartSplitterAdjust, BarInsideAGroupBoxIsExemptFromContainment)
{
    QWidget win;
    win.resize(500, 300);
    auto* box = place<QGroupBox>(&win, "box", 210, 10, 200, 200);
    auto* inner = place<ProbeSplitter>(box, "inner", 0, 80, 200, 10); // crossing bar
    auto* button = place<QPushButton>(box, "button", 150, 20, 40, 20);
    auto* bar = place<ProbeSplitter>(&win, "bar", 200, 10, 10, 200);
    QObject::connect(bar, &SmartSplitter::Open, [bar, box] { bar->attach(box); });
    bar->initializeSmartSplitter();
    ASSERT_EQ(bar->attachedControl.size(), 3);
    // push the inner controls out of the box by hand, then let the bar re-evaluate
    inner->move(20, 80);
    button->move(170, 20);
    bar->adjustAttachedControls(0, true);
    EXPECT_TRUE(inner->isVisibleTo(&win));
    EXPECT_FALSE(button->isVisibleTo(&win));
    button->move(160, 20); // touching the box's edge from inside counts as inside
    bar->adjustAttachedControls(0, true);
    EXPECT_TRUE(button->isVisibleTo(&win));
}

TEST(SmartSplitterAdjust, CascadeReachesParallelBarsAfterTheControls)
{
    // Vertical bar v attaches a list on its left and a second vertical bar v2 on its right
    // (by hand), and a crossing horizontal bar.
    QWidget win;
    win.resize(600, 300);
    auto* left = place<QTextEdit>(&win, "left", 0, 0, 100, 300);
    auto* v = place<LoggingBar>(&win, "v", 100, 0, 10, 300);
    auto* v2 = place<LoggingBar>(&win, "v2", 300, 0, 10, 300);
    auto* h = place<LoggingBar>(&win, "h", 110, 150, 190, 10);
    QStringList log;
    for (auto* b : {v, v2, h}) {
        b->log = &log;
        b->watch = left;
    }
    QObject::connect(v, &SmartSplitter::Open, [v, left, v2, h] {
        v->attach(left);
        v->attach(v2);
        v->attach(h);
    });
    QObject::connect(v2, &SmartSplitter::Open, [] {});
    QObject::connect(h, &SmartSplitter::Open, [] {});
    v->initializeSmartSplitter();
    v2->initializeSmartSplitter();
    h->initializeSmartSplitter();
    ASSERT_EQ(v->attachedControl.size(), 3);
    v->attachedControlShouldResize[0] = true;

    v->moveDistance(20, false);
    // only the parallel bar, and only after the list grew
    EXPECT_EQ(log, QStringList{"v2 behaves, watched width 120"});
    EXPECT_EQ(h->geometry(), QRect(130, 150, 170, 10)); // crossing bar: moves and resizes
    log.clear();
    v->moveDistance(0, true); // a re-apply tells no one
    EXPECT_TRUE(log.isEmpty());
    v->unAttachAllControls();
    v->moveDistance(20, false);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(left->width(), 120);
}
