/*
 * Exercises the single help window through its public calls, its button and its key handler. A
 * test gets the window from showText, instance or the registry, and the fixture deletes an
 * instance that is left over, so text and text size do not reach the next test. Closing only
 * schedules the deletion, so a test has to flush before it asks whether the window still exists.
 */
#include "controls/MSG.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// DeferredDelete events are not delivered by ordinary event processing outside an event loop, so
// they are sent by type; the null receiver covers all objects.
void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
struct MsgTest : ::testing::Test {
    void TearDown() override
    {
        // instance() creates the window when there is none, so exists() has to be asked first.
        if (MSG::exists())
            delete MSG::instance();
    }
};
} // namespace

TEST_F(MsgTest, ShowsHelpTextOnDarkPanel)
{
    MSG* m = MSG::showText("\nHilfe zur Eingabe der Noten.\nZweiter Absatz.");
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "");
    EXPECT_EQ(m->size(), QSize(612, 290));
    EXPECT_EQ(m->palette().color(QPalette::Window), QColor(0x1C, 0x1C, 0x1C));
    EXPECT_EQ(m->message->text(), "\nHilfe zur Eingabe der Noten.\nZweiter Absatz.");
    EXPECT_EQ(m->message->geometry(), QRect(20, 16, 563, 221));
    EXPECT_EQ(m->textSize(), 14);
    EXPECT_TRUE(m->message->wordWrap());
    EXPECT_EQ(m->message->palette().color(QPalette::WindowText), QColor(0xD6, 0xD6, 0xD6));
    EXPECT_EQ(m->PushClose->text(), "OK");
    EXPECT_EQ(m->PushClose->geometry(), QRect(284, 258, 44, 20));
}

TEST_F(MsgTest, OneWindowForTwoHelpButtonsAndSizeUntilClosed)
{
    MSG* a = MSG::instance();
    a->message->setText("erste");
    a->setTextSize(11); // the absence entry's long help
    a->Show();
    MSG* b = MSG::showText("zweite");
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->message->text(), "zweite");
    // The 11 set through a survives showText because it is the same window; only the one created
    // after closing is back at 14.
    EXPECT_EQ(b->textSize(), 11);
    QTest::mouseClick(b->PushClose, Qt::LeftButton);
    flush();
    EXPECT_FALSE(MSG::exists());
    EXPECT_EQ(MSG::showText("dritte")->textSize(), 14);
}

TEST_F(MsgTest, EscapeOnOkClosesOtherKeysDoNot)
{
    MSG* m = MSG::showText("x");
    EXPECT_FALSE(m->PushClose_KeyDown("a"));
    EXPECT_FALSE(m->PushClose_KeyDown(QString(QChar(13))));
    m->PushClose->setFocus();
    QTest::keyClick(m->PushClose, Qt::Key_Return);
    QTest::keyClick(m->PushClose, Qt::Key_Enter);
    flush();
    ASSERT_TRUE(MSG::exists()); // Return and Enter are not bound to "OK"
    QTest::keyClick(m->PushClose, Qt::Key_Escape);
    flush();
    EXPECT_FALSE(MSG::exists());
}

TEST_F(MsgTest, ReachableByName)
{
    registerWindow_MSG();
    QWidget* w = WindowRegistry::open("MSG");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(WindowRegistry::isOpen("MSG"));
    EXPECT_EQ(w, MSG::instance());
}
