// Dragging bars in a window with text areas, list boxes and buttons.
#include "SplitterTestUtil.h"

#include "platform/EdgeLocks.h"
#include "platform/Grid.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// A vertical bar between a text area and a list box on its left and a locked text area, a
// button and a check box on its right.
struct MixedWindow {
    QWidget win;
    QTextEdit* notes;
    Grid* list1;
    ProbeSplitter* bar;
    QTextEdit* text2;
    QPushButton* ok;
    QCheckBox* check;
    QPushButton* far;

    MixedWindow()
    {
        win.setObjectName("Testfenster");
        win.resize(600, 400);
        notes = place<QTextEdit>(&win, "notes", 10, 10, 290, 180);
        list1 = place<Grid>(&win, "list1", 10, 200, 290, 190);
        list1->setColumnCount(2);
        list1->AddRow(QStringList{"Anna", "2+"});
        bar = place<ProbeSplitter>(&win, "bar", 300, 10, 10, 380);
        text2 = place<QTextEdit>(&win, "text2", 310, 10, 280, 180);
        EdgeLocks::set(text2, true, true, true, true);
        ok = place<QPushButton>(&win, "ok", 310, 200, 100, 30);
        ok->setText("OK");
        check = place<QCheckBox>(&win, "check", 312, 240, 120, 20);
        check->setText("fett");
        far = place<QPushButton>(&win, "far", 450, 300, 100, 30);
        EdgeLocks::apply(&win);
    }
};

} // namespace

TEST(SmartSplitterDrag, AttachesTouchingControlsByTheRuleTables)
{
    MixedWindow w;
    showWindow(&w.win);
    ASSERT_TRUE(w.bar->initializedSmartSplitter);
    EXPECT_TRUE(w.bar->isVertical);
    QStringList got;
    for (int i = 0; i < w.bar->attachedControl.size(); ++i)
        got << QString("%1 behind=%2 move=%3 resize=%4 min=%5")
                   .arg(w.bar->attachedControl[i]->objectName())
                   .arg(w.bar->attachedControlBehind[i])
                   .arg(w.bar->attachedControlShouldMove[i])
                   .arg(w.bar->attachedControlShouldResize[i])
                   .arg(w.bar->attachedControlMinSizeVisible[i]);
    EXPECT_EQ(got, (QStringList{
                       "notes behind=1 move=0 resize=0 min=2",  // text area: not an edit field
                       "list1 behind=1 move=0 resize=1 min=20", // list box
                       "text2 behind=0 move=1 resize=1 min=2",  // locked left and right
                       "ok behind=0 move=1 resize=0 min=2",
                       "check behind=0 move=1 resize=0 min=18",
                   }));
    EXPECT_EQ(w.bar->minAttachedControl, w.notes); // equal near edges: the first one stays
    EXPECT_EQ(w.bar->maxAttachedControl, w.text2);
    EXPECT_EQ(w.bar->MinLimit, 0);    // 10 - bar width
    EXPECT_EQ(w.bar->MaxLimit, 590);  // text2's far edge
    EXPECT_EQ(w.bar->MinLimitOffset, 86); // list box beside a vertical bar
    EXPECT_EQ(w.bar->MaxLimitOffset, 60); // check box beside a vertical bar
    EXPECT_DOUBLE_EQ(w.bar->proportionValue, 300.0 / 590.0);
}

TEST(SmartSplitterDrag, DragSequenceFollowsLimitsAndVisibility)
{
    MixedWindow w;
    showWindow(&w.win);
    QSignalSpy moved(w.bar, &SmartSplitter::Moved);

    struct Step {
        int drag;          // mouse travel
        int barLeft;       // bar position afterwards
        bool notesVisible; // covering rule
        int listWidth;
        bool listVisible;
        int text2Left, text2Width;
        bool text2Visible;
        int okLeft;
    };
    const Step steps[] = {
        {50, 350, true, 340, true, 360, 230, true, 360},
        {-150, 200, false, 190, true, 210, 380, true, 210}, // bar slides over notes
        {-140, 86, false, 76, true, 96, 494, true, 96},     // stops at the end of the zone
        {-50, 0, false, -10, false, 10, 580, true, 10},     // snaps to MinLimit, list too small
        {300, 300, true, 290, true, 310, 280, true, 310},   // back: both shown again
        {240, 530, true, 520, true, 540, 50, true, 540},    // max zone: stops at 590 - 60
        {50, 590, true, 580, true, 600, -10, false, 600},   // snaps to MaxLimit
    };
    int expectedMoves = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(QString("drag %1 to %2").arg(s.drag).arg(s.barLeft).toStdString());
        const int before = w.bar->x();
        dragBar(w.bar, s.drag, 0, 1);
        if (w.bar->x() != before)
            ++expectedMoves;
        EXPECT_EQ(w.bar->x(), s.barLeft);
        EXPECT_EQ(w.bar->y(), 10);
        EXPECT_EQ(w.notes->isVisible(), s.notesVisible);
        EXPECT_EQ(w.notes->geometry(), QRect(10, 10, 290, 180)); // neither moves nor resizes
        EXPECT_EQ(w.list1->geometry(), QRect(10, 200, s.listWidth, 190));
        EXPECT_EQ(w.list1->isVisible(), s.listVisible);
        EXPECT_EQ(w.text2->geometry(), QRect(s.text2Left, 10, s.text2Width, 180));
        EXPECT_EQ(w.text2->isVisible(), s.text2Visible);
        EXPECT_EQ(w.ok->geometry(), QRect(s.okLeft, 200, 100, 30));
        EXPECT_EQ(w.check->x(), s.okLeft + 2);
        EXPECT_EQ(w.far->geometry(), QRect(450, 300, 100, 30)); // never attached
    }
    EXPECT_EQ(moved.count(), expectedMoves);
}

TEST(SmartSplitterDrag, StepsKeepTheGrabPointUnderTheMouse)
{
    MixedWindow w;
    showWindow(&w.win);
    QSignalSpy moved(w.bar, &SmartSplitter::Moved);
    QSignalSpy drags(w.bar, &SmartSplitter::MouseDrag);
    dragBar(w.bar, 40, 7, 4); // four steps of 10; the vertical travel is ignored
    EXPECT_EQ(w.bar->x(), 340);
    EXPECT_EQ(w.bar->y(), 10);
    ASSERT_EQ(moved.count(), 4);
    for (const auto& args : moved)
        EXPECT_EQ(args.at(0).toInt(), 10);
    EXPECT_EQ(drags.count(), 4);
    EXPECT_EQ(w.list1->width(), 330);
}

TEST(SmartSplitterDrag, MovedControlsKeepTheirPlaceWhenTheWindowResizes)
{
    MixedWindow w;
    showWindow(&w.win);
    dragBar(w.bar, 50, 0);
    w.win.resize(700, 400);
    QApplication::processEvents();
    // text2 is locked on all sides: it stretches from where the drag put it
    EXPECT_EQ(w.text2->geometry(), QRect(360, 10, 330, 180));
}

TEST(SmartSplitterDrag, DeferredDragAdjustsOnceAtRelease)
{
    MixedWindow w;
    w.bar->DisableLiveDrag = true;
    showWindow(&w.win);
    QSignalSpy moved(w.bar, &SmartSplitter::Moved);
    const QPoint grab(5, 190);
    const QPoint start = w.bar->mapTo(&w.win, grab);
    QTest::mousePress(w.bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(w.bar, onBar(w.bar, start + QPoint(20, 0)));
    QTest::mouseMove(w.bar, onBar(w.bar, start + QPoint(40, 0)));
    EXPECT_EQ(w.bar->x(), 340);                 // the bar follows the mouse
    EXPECT_EQ(w.list1->width(), 290);           // the controls wait
    EXPECT_TRUE(w.bar->mouseDownTriggered);
    EXPECT_EQ(moved.count(), 0);
    QTest::mouseRelease(w.bar, Qt::LeftButton, {}, onBar(w.bar, start + QPoint(40, 0)));
    EXPECT_EQ(w.list1->width(), 330);
    EXPECT_EQ(w.text2->geometry(), QRect(350, 10, 240, 180));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 40);
    EXPECT_FALSE(w.bar->mouseDownTriggered);
}

TEST(SmartSplitterDrag, ClickWithoutMovement)
{
    for (bool deferred : {false, true}) {
        SCOPED_TRACE(deferred ? "deferred" : "live");
        MixedWindow w;
        w.bar->DisableLiveDrag = deferred;
        showWindow(&w.win);
        QSignalSpy moved(w.bar, &SmartSplitter::Moved);
        QTest::mouseClick(w.bar, Qt::LeftButton, {}, QPoint(5, 100));
        ASSERT_EQ(moved.count(), deferred ? 1 : 0);
        if (deferred) {
            EXPECT_EQ(moved.at(0).at(0).toInt(), 0);
        }
        EXPECT_EQ(w.bar->x(), 300);
    }
}

TEST(SmartSplitterDrag, ConcealedBarRefusesThePress)
{
    MixedWindow w;
    showWindow(&w.win);
    w.bar->conceal = true;
    QSignalSpy down(w.bar, &SmartSplitter::MouseDown);
    dragBar(w.bar, 50, 0);
    EXPECT_EQ(w.bar->x(), 300);
    EXPECT_EQ(down.count(), 0);
    EXPECT_FALSE(w.bar->mouseDownTriggered);
}

TEST(SmartSplitterDrag, PressRederivesLimitsFromTheWindow)
{
    // No control after the bar: the maximum follows the window's size.
    QWidget win;
    win.resize(400, 300);
    auto* left = place<Grid>(&win, "left", 10, 10, 190, 280);
    auto* bar = place<ProbeSplitter>(&win, "bar", 200, 10, 8, 280);
    showWindow(&win);
    EXPECT_EQ(bar->MaxLimit, 392);
    win.resize(450, 300);
    QApplication::processEvents();
    dragBar(bar, 500, 0, 1); // snaps to the new maximum
    EXPECT_EQ(bar->MaxLimit, 442);
    EXPECT_EQ(bar->x(), 442);
    EXPECT_EQ(left->width(), 190 + 242);
}
