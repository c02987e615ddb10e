/*
 * Drives an AutoButton through opening, presses, drags and releases and checks the face it shows
 * and the order of its signals. Most tests build a ButtonRig, which opens a button in a small
 * window and logs its signals as words in one list; a test then sends mouse events and compares
 * the list. The faces derived from the picture are checked pixel by pixel. Showing the window is
 * what opens the button, so anything that should count at opening has to be set before that.
 */
#include "ControlsTestUtil.h"
#include "controls/AutoButton.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Holds a window with one opened button. The signal handlers capture this rig's address and write
// to its list, so the rig has to stay where it was built while the button lives.
struct ButtonRig {
    QWidget window;
    AutoButton* b;
    QStringList events;
    // The default picture is 16 by 16 with its first 4 columns white, on a 20 by 20 button: that
    // gives a coloured part, a white part and a 4 pixel margin to test.
    explicit ButtonRig(QSize size = {20, 20}, QPixmap pic = ctl::picture(16, 16, QColor(200, 40, 40), 4))
    {
        window.resize(100, 100);
        b = new AutoButton(&window);
        b->setBackdrop(pic);
        b->setGeometry(10, 10, size.width(), size.height());
        QObject::connect(b, &AutoButton::open, [this] { events << "open"; });
        QObject::connect(b, &AutoButton::MouseDown, [this] { events << "down"; });
        QObject::connect(b, &AutoButton::Action, [this] { events << "action"; });
        QObject::connect(b, &AutoButton::MouseUp, [this] { events << "up"; });
        window.show();
        // Opening has already logged "open" by now; clearing the list lets tests compare it with
        // mouse signals alone.
        events.clear();
    }
    void press(QPoint p) { ctl::mouse(b, QEvent::MouseButtonPress, p); }
    void drag(QPoint p) { ctl::mouse(b, QEvent::MouseMove, p); }
    void release(QPoint p) { ctl::mouse(b, QEvent::MouseButtonRelease, p); }
};

} // namespace

TEST(AutoButton, OpensWithThreeFacesAtButtonSize)
{
    ButtonRig r({20, 24});
    EXPECT_TRUE(r.b->isOpened());
    EXPECT_EQ(r.b->face(), AutoButton::Face::Enabled);
    // The enabled face keeps the picture's size, while the two derived faces take the button's.
    EXPECT_EQ(r.b->enabledIcon.size(), QSize(16, 16));
    EXPECT_EQ(r.b->pressedIcon.size(), QSize(20, 24));
    EXPECT_EQ(r.b->disabledIcon.size(), QSize(20, 24));

    const QImage pressed = r.b->pressedIcon.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage disabled = r.b->disabledIcon.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage enabled = r.b->enabledIcon.toImage().convertToFormat(QImage::Format_ARGB32);
    // coloured pixel: darker by 0.2 in value, opaque; half-transparent when disabled
    float h0, s0, v0, h1, s1, v1;
    QColor(200, 40, 40).getHsvF(&h0, &s0, &v0);
    QColor(pressed.pixel(10, 5)).getHsvF(&h1, &s1, &v1);
    // The value of this red is 200/255 = 0.784, so the pressed face should have about 0.584, a red
    // of roughly 149.
    EXPECT_NEAR(v1, v0 - 0.2, 0.01);
    EXPECT_NEAR(h1, h0, 0.01);
    EXPECT_EQ(qAlpha(pressed.pixel(10, 5)), 255);
    EXPECT_EQ(qAlpha(disabled.pixel(10, 5)), 130);
    // Colour premultiplied by an alpha of 130 comes back in steps of about 2 levels (255/130),
    // hence the tolerance.
    EXPECT_NEAR(qRed(disabled.pixel(10, 5)), 200, 2);
    EXPECT_NEAR(qGreen(disabled.pixel(10, 5)), 40, 2);
    // pure white of the picture and the margin beyond it are transparent in every face
    EXPECT_EQ(qAlpha(enabled.pixel(1, 5)), 0);
    EXPECT_EQ(qAlpha(pressed.pixel(1, 5)), 0);
    EXPECT_EQ(qAlpha(disabled.pixel(1, 5)), 0);
    // (18, 22) lies on the button but outside the 16 by 16 picture.
    EXPECT_EQ(qAlpha(pressed.pixel(18, 22)), 0);
    EXPECT_EQ(qAlpha(disabled.pixel(18, 22)), 0);
}

TEST(AutoButton, SmallerButtonCutsDerivedFaces)
{
    ButtonRig r({10, 8});
    EXPECT_EQ(r.b->pressedIcon.size(), QSize(10, 8));
    EXPECT_EQ(r.b->disabledIcon.size(), QSize(10, 8));
    EXPECT_EQ(r.b->enabledIcon.size(), QSize(16, 16));
}

TEST(AutoButton, DisabledButtonOpensWithDisabledFaceAndRefusesPress)
{
    QWidget window;
    auto* b = new AutoButton(&window);
    b->setBackdrop(ctl::picture(16, 16, Qt::blue));
    b->setGeometry(0, 0, 20, 20);
    b->setEnabled(false);
    QStringList ev;
    QObject::connect(b, &AutoButton::Action, [&] { ev << "action"; });
    QObject::connect(b, &AutoButton::MouseDown, [&] { ev << "down"; });
    window.show();
    EXPECT_EQ(b->face(), AutoButton::Face::Disabled);
    // Qt does not deliver mouse presses to a disabled widget, so the handler is called directly to
    // show that the button itself refuses.
    EXPECT_FALSE(b->MouseDownAt(5, 5));
    EXPECT_EQ(b->face(), AutoButton::Face::Disabled);
    EXPECT_TRUE(ev.isEmpty());
}

TEST(AutoButton, ClickInsideGivesDownActionUpAndRestsBeforeAction)
{
    ButtonRig r;
    AutoButton::Face faceDuringAction = AutoButton::Face::None;
    // The face is read while Action is being raised: a handler already finds the button at rest,
    // not pressed.
    QObject::connect(r.b, &AutoButton::Action, [&] { faceDuringAction = r.b->face(); });
    QTest::mousePress(r.b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(r.b->face(), AutoButton::Face::Pressed);
    QTest::mouseRelease(r.b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(r.events, QStringList({"down", "action", "up"}));
    EXPECT_EQ(faceDuringAction, AutoButton::Face::Enabled);
    EXPECT_EQ(r.b->face(), AutoButton::Face::Enabled);
}

TEST(AutoButton, ReleaseTable)
{
    struct Case {
        const char* name;
        QVector<QPoint> drags;
        QPoint release;
        QStringList events;
    };
    // The button spans 0 to 20 both ways. A release exactly on an edge is no click: "up" comes
    // without "action". A drag onto the edge does not yet count as leaving, so {20, 5} and then a
    // release at {10, 10} still clicks. After a real drag out, a release outside does not even
    // raise "up".
    const QVector<Case> cases = {
        {"edge x=0", {}, {0, 5}, {"down", "up"}},
        {"edge x=width", {}, {20, 5}, {"down", "up"}},
        {"edge y=0", {}, {5, 0}, {"down", "up"}},
        {"edge y=height", {}, {5, 20}, {"down", "up"}},
        {"outside without drag", {}, {40, 40}, {"down", "up"}},
        {"drag out, release outside", {{30, 5}}, {30, 5}, {"down"}},
        {"drag out and back in", {{30, 5}, {6, 6}}, {6, 6}, {"down", "action", "up"}},
        {"drag onto the edge stays pressed", {{20, 5}}, {10, 10}, {"down", "action", "up"}},
    };
    for (const Case& c : cases) {
        ButtonRig r;
        r.press({5, 5});
        for (QPoint d : c.drags)
            r.drag(d);
        r.release(c.release);
        EXPECT_EQ(r.events, c.events) << c.name;
        EXPECT_EQ(r.b->face(), AutoButton::Face::Enabled) << c.name;
        // The drag state has to be cleared by the release, even one outside, or it would leak into
        // the next press.
        EXPECT_FALSE(r.b->dragOutside()) << c.name;
    }
}

TEST(AutoButton, DragOutShowsRestingFaceAndBackShowsPressed)
{
    ButtonRig r;
    r.press({5, 5});
    r.drag({25, 5});
    // Leaving with the button held changes the face but raises no signal; the press can still be
    // resumed by coming back.
    EXPECT_EQ(r.b->face(), AutoButton::Face::Enabled);
    EXPECT_TRUE(r.b->dragOutside());
    EXPECT_FALSE(r.b->toggleOn);
    r.drag({5, 5});
    EXPECT_EQ(r.b->face(), AutoButton::Face::Pressed);
    EXPECT_TRUE(r.b->toggleOn); // follows the pressed face during a drag
    r.release({5, 5});
}

TEST(AutoButton, ToggleModeStaysPressedUntilNextPress)
{
    ButtonRig r;
    r.b->Toggle = true;
    r.press({5, 5});
    r.release({5, 5});
    EXPECT_EQ(r.events, QStringList({"down", "action", "up"}));
    EXPECT_TRUE(r.b->toggleOn);
    EXPECT_EQ(r.b->face(), AutoButton::Face::Pressed);
    r.events.clear();
    r.press({5, 5});
    // Here "up" comes from the press itself: the second press lets the button out at once and
    // raises no "action".
    EXPECT_EQ(r.events, QStringList({"down", "up"}));
    EXPECT_FALSE(r.b->toggleOn);
    EXPECT_EQ(r.b->face(), AutoButton::Face::Enabled);
    // the press was refused: its release reaches nothing
    r.release({5, 5});
    EXPECT_EQ(r.events, QStringList({"down", "up"}));
}

TEST(AutoButton, CompanionLabelTurnsBoldWhilePressed)
{
    ButtonRig r;
    auto* label = new QLabel("Drucken", &r.window);
    r.b->Mytext = label;
    r.press({5, 5});
    EXPECT_TRUE(label->font().bold());
    // The label follows the pressed face rather than the mouse button, so dragging out makes it
    // plain again while the button is still held.
    r.drag({30, 30});
    EXPECT_FALSE(label->font().bold());
    r.drag({5, 5});
    EXPECT_TRUE(label->font().bold());
    r.release({5, 5});
    EXPECT_FALSE(label->font().bold());
}

TEST(AutoButton, ButtonWithoutPictureRaisesOpenAndStillClicks)
{
    QWidget window;
    auto* b = new AutoButton(&window);
    b->setGeometry(0, 0, 20, 20);
    int opened = 0, actions = 0;
    QObject::connect(b, &AutoButton::open, [&] { ++opened; });
    QObject::connect(b, &AutoButton::Action, [&] { ++actions; });
    window.show();
    // The button opens, and says so, even with no picture to build faces from.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(b->enabledIcon.isNull());
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(actions, 0); // the face is none, so the press is refused
}

TEST(AutoButton, DisablingAfterOpenShowsDisabledFace)
{
    ButtonRig r;
    r.b->setEnabled(false);
    EXPECT_EQ(r.b->face(), AutoButton::Face::Disabled);
    r.b->setEnabled(true);
    EXPECT_EQ(r.b->face(), AutoButton::Face::Enabled);
}

TEST(AutoButton, NewPictureAfterOpeningGetsItsOwnFaces)
{
    ButtonRig r;
    // Setting a picture on an opened button derives the faces again. Pixel (5, 5) was red in the
    // rig's picture, so a face left from before would fail the next check.
    r.b->setBackdrop(ctl::picture(16, 16, QColor(20, 20, 200)));
    const QImage pressed = r.b->pressedIcon.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_GT(qBlue(pressed.pixel(5, 5)), qRed(pressed.pixel(5, 5)));
    EXPECT_EQ(r.b->face(), AutoButton::Face::Enabled);
}
