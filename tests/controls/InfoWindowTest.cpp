/*
 * Opens the shared help window through its static functions and checks layout, text, text size,
 * key handling and opening by name. The tests work on one process-wide instance, so the fixture
 * deletes whatever a test leaves open and the next one starts from default settings. Closing is
 * completed by Qt's deferred deletion, which is why tests that close the window flush those events
 * before they ask whether it still exists.
 */
#include "controls/InfoWindow.h"
#include "platform/WindowRegistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Without a running event loop, objects passed to deleteLater() stay alive; this delivers their
// deletion events at once, for all receivers.
void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
struct InfoWindowTest : ::testing::Test {
    void TearDown() override
    {
        // instance() makes a window when there is none, so asking exists() first avoids building
        // one just to delete it.
        if (InfoWindow::exists())
            delete InfoWindow::instance();
    }
};
} // namespace

TEST_F(InfoWindowTest, ShowsHelpTextOnDarkPanel)
{
    InfoWindow* m = InfoWindow::showText("\nHilfe zur Eingabe der Noten.\nZweiter Absatz.");
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->windowTitle(), "");
    EXPECT_EQ(m->ui.form->size(), QSize(612, 290));
    // the program's menu bar stands above the panel
    QMenuBar* bar = m->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, m->menuBar());
    EXPECT_FALSE(bar->actions().isEmpty());
    // The panel keeps its 290 pixels and is pushed down by the bar's height, so the window grows
    // by the same amount.
    EXPECT_EQ(m->ui.form->y(), bar->sizeHint().height());
    EXPECT_EQ(m->height(), 290 + bar->sizeHint().height());
    EXPECT_EQ(m->ui.form->palette().color(QPalette::Window), QColor(0x1C, 0x1C, 0x1C));
    EXPECT_EQ(m->ui.message->text(), "\nHilfe zur Eingabe der Noten.\nZweiter Absatz.");
    EXPECT_EQ(m->ui.message->geometry(), QRect(20, 16, 563, 221));
    EXPECT_EQ(m->textSize(), 14);
    EXPECT_TRUE(m->ui.message->wordWrap());
    EXPECT_EQ(m->ui.message->palette().color(QPalette::WindowText), QColor(0xD6, 0xD6, 0xD6));
    EXPECT_EQ(m->ui.PushClose->text(), "OK");
    EXPECT_EQ(m->ui.PushClose->geometry(), QRect(284, 258, 44, 20));
}

TEST_F(InfoWindowTest, OneWindowForTwoHelpButtonsAndSizeUntilClosed)
{
    InfoWindow* a = InfoWindow::instance();
    a->ui.message->setText("erste");
    a->setTextSize(11); // the absence entry's long help
    a->Show();
    InfoWindow* b = InfoWindow::showText("zweite");
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->ui.message->text(), "zweite");
    // showText() on an open window replaces the text but keeps the size of 11; a window made after
    // closing starts at 14 again.
    EXPECT_EQ(b->textSize(), 11);
    QTest::mouseClick(b->ui.PushClose, Qt::LeftButton);
    flush();
    EXPECT_FALSE(InfoWindow::exists());
    EXPECT_EQ(InfoWindow::showText("dritte")->textSize(), 14);
}

TEST_F(InfoWindowTest, EscapeOnOkClosesOtherKeysDoNot)
{
    InfoWindow* m = InfoWindow::showText("x");
    EXPECT_FALSE(m->PushClose_KeyDown("a"));
    EXPECT_FALSE(m->PushClose_KeyDown(QString(QChar(13))));
    m->ui.PushClose->setFocus();
    QTest::keyClick(m->ui.PushClose, Qt::Key_Return);
    QTest::keyClick(m->ui.PushClose, Qt::Key_Enter);
    flush();
    // An assertion that stops the test, because the next key click would use a dangling m if the
    // window had gone.
    ASSERT_TRUE(InfoWindow::exists()); // Return and Enter are not bound to "OK"
    QTest::keyClick(m->ui.PushClose, Qt::Key_Escape);
    flush();
    EXPECT_FALSE(InfoWindow::exists());
}

TEST_F(InfoWindowTest, ReachableByName)
{
    registerWindow_MSG();
    QWidget* w = WindowRegistry::open("MSG");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(WindowRegistry::isOpen("MSG"));
    EXPECT_EQ(w, InfoWindow::instance());
}
