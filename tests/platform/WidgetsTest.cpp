/*
 * Exercises the form widgets and their helpers with real widgets and with key and mouse events
 * sent by the tests. Two subclasses of Grid record the calls to its virtual hooks, so the tests
 * can compare what was reported and in which order. Many tests call processEvents() before looking
 * at results, because showing, layout and the grid's commit are finished only in the event loop.
 */
#include "platform/ChoiceButton.h"
#include "platform/EdgeLocks.h"
#include "platform/Grid.h"
#include "platform/KeyState.h"

#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

// The first two flags tie a control to the left and top edges, the last two to the right and
// bottom. The window grows by 100 x 50: tied on all sides, 380 x 200 becomes 480 x 250; tied right
// and bottom, the control moves from (300, 260) to (400, 310) at its old size; tied left and top,
// it stays.
TEST(EdgeLocksTest, LockedControlsFollowResize)
{
    QWidget w;
    w.resize(400, 300);
    auto* stretch = new QWidget(&w);
    stretch->setGeometry(10, 10, 380, 200);
    EdgeLocks::set(stretch, true, true, true, true);
    auto* corner = new QWidget(&w);
    corner->setGeometry(300, 260, 80, 20);
    EdgeLocks::set(corner, false, false, true, true);
    auto* fixed = new QWidget(&w);
    fixed->setGeometry(10, 260, 80, 20);
    EdgeLocks::set(fixed, true, true, false, false);
    // Called after the locks are set and while the window still has its first size, from which the
    // growth is measured.
    EdgeLocks::apply(&w);
    w.show();
    w.resize(500, 350);
    QApplication::processEvents();
    EXPECT_EQ(stretch->geometry(), QRect(10, 10, 480, 250));
    EXPECT_EQ(corner->geometry(), QRect(400, 310, 80, 20));
    EXPECT_EQ(fixed->geometry(), QRect(10, 260, 80, 20));
    EXPECT_TRUE(EdgeLocks::right(corner));
    EXPECT_FALSE(EdgeLocks::left(corner));
}

// The key must already count as down when the widget's own event filter sees the press, and as up
// after the release.
TEST(KeyStateTest, TracksKeysWhileDown)
{
    QLineEdit e;
    e.show();
    bool downDuringPress = false;
    struct F : QObject {
        bool* flag;
        bool eventFilter(QObject*, QEvent* ev) override
        {
            if (ev->type() == QEvent::KeyPress)
                *flag = KeyState::isDown(Qt::Key_Down);
            // False lets the event go on to the line edit.
            return false;
        }
    } f;
    f.flag = &downDuringPress;
    e.installEventFilter(&f);
    QTest::keyClick(&e, Qt::Key_Down);
    EXPECT_TRUE(downDuringPress);
    EXPECT_FALSE(KeyState::isDown(Qt::Key_Down));
}

// Shift+Tab is pressed as Backtab, but if Shift is let go first the release arrives as Tab. That
// release must clear Backtab, or it would count as held from then on. The events are built by hand
// because keyClick() presses and releases the same key.
TEST(KeyStateTest, BacktabReleasedAsTabIsUp)
{
    QLineEdit e;
    e.show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(&e, &press);
    ASSERT_TRUE(KeyState::isDown(Qt::Key_Backtab));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&e, &release);
    EXPECT_FALSE(KeyState::isDown(Qt::Key_Backtab));
    EXPECT_FALSE(KeyState::isDown(Qt::Key_Tab));
}

// Once a modal dialog is up, the window beneath may not get the release of a key, so opening the
// dialog has to clear the keys held. The state is set directly here, without a press.
TEST(KeyStateTest, AModalDialogOverAWindowLeavesNoKeyDown)
{
    QWidget w;
    w.show();
    KeyState::setDown(Qt::Key_Enter, true);
    QDialog d(&w);
    d.setModal(true);
    // show() returns at once, unlike exec(), so the test can go on with the dialog open.
    d.show();
    QApplication::processEvents();
    EXPECT_FALSE(KeyState::isDown(Qt::Key_Enter));
}

TEST(ChoiceButtonTest, CaptionMayBeAnyText)
{
    ChoiceButton b;
    b.addItem("Klassenkurs");
    b.addItem("Grundkurs");
    // A caption that matches no item is kept as it is.
    b.setCaption("X-unbekannt");
    EXPECT_EQ(b.caption(), "X-unbekannt");
    // Attached after setCaption(), so only the choice from the menu is counted.
    QSignalSpy spy(&b, &ChoiceButton::itemChosen);
    b.itemMenu()->actions().at(1)->trigger();
    EXPECT_EQ(b.caption(), "Grundkurs");
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the item's index, counted from 0.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
}

namespace {
// Writes each hook call into one log. Where a test compares the whole log, an extra or missing
// call fails it too.
class TestGrid : public Grid {
public:
    QStringList log;
    void CellAction(int r, int c) override { log << QString("action %1,%2").arg(r).arg(c); }
    bool HeaderPressed(int c) override
    {
        log << QString("header %1").arg(c);
        return true;
    }
    void DoubleClick(int r, int c) override { log << QString("dbl %1,%2").arg(r).arg(c); }
};

// A shown grid of two columns with the row "a", "b".
void showOneRow(Grid& g)
{
    // Size and event handling come first because cell positions and edit fields depend on a
    // laid-out grid.
    g.resize(300, 200);
    g.setColumnCount(2);
    g.AddRow(QStringList{"a", "b"});
    g.show();
    QApplication::processEvents();
}
} // namespace

// In the width text a plain number is pixels, a percentage is a share of the viewport, and "*"
// marks the column given neither.
TEST(GridTest, CellsTagsChecksAndWidths)
{
    TestGrid g;
    g.resize(300, 200);
    g.setColumnCount(3);
    g.setColumnWidths("40,*,25%");
    g.show();
    QApplication::processEvents();
    int r = g.AddRow(QStringList{"1", "Meier", "x"});
    g.setRowTag(r, 7);
    g.setCellTag(r, 2, "t");
    EXPECT_EQ(g.Cell(0, 1), "Meier");
    EXPECT_EQ(g.RowTag(0).toInt(), 7);
    EXPECT_EQ(g.CellTag(0, 2).toString(), "t");
    EXPECT_EQ(g.Cell(5, 5), "");  // out of range reads empty
    g.setCell(5, 5, "no");        // and writes nothing
    EXPECT_EQ(g.RowCount(), 1);
    const int vw = g.viewport()->width();
    EXPECT_EQ(g.columnWidth(0), 40);
    // Rounded to the nearest pixel: a viewport 298 wide gives 74.5 + 0.5, so 75.
    EXPECT_EQ(g.columnWidth(2), int(vw * 0.25 + 0.5));
    // From here a click on the cell toggles its check and reports one action.
    g.setColumnType(2, Grid::TypeCheckbox);
    QRect cr = g.visualRect(g.model()->index(0, 2));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cr.center());
    EXPECT_TRUE(g.CellCheck(0, 2));
    EXPECT_EQ(g.log, QStringList({"action 0,2"}));
}

TEST(GridTest, EditedCellFiresActionOnlyWhenChanged)
{
    TestGrid g;
    showOneRow(g);
    g.EditCell(0, 1);
    ASSERT_NE(g.ActiveEditor(), nullptr);
    // Selecting the old text makes the typed keys replace "b" instead of adding to it.
    g.ActiveEditor()->selectAll();
    QTest::keyClicks(g.ActiveEditor(), "neu");
    EXPECT_EQ(g.ActiveEditor()->text(), "neu");
    QTest::keyClick(g.ActiveEditor(), Qt::Key_Return);
    QApplication::processEvents(); // the view commits queued
    EXPECT_EQ(g.Cell(0, 1), "neu");
    EXPECT_EQ(g.log, QStringList({"action 0,1"}));
    // Opened and committed without a change: the log must stay at its one entry.
    g.EditCell(0, 1);
    g.commitEdit();
    EXPECT_EQ(g.log.size(), 1);
    g.setCell(0, 0, "code");
    EXPECT_EQ(g.log.size(), 1); // programmatic changes fire nothing
}

TEST(GridTest, HeaderAndDoubleClickHooks)
{
    TestGrid g;
    g.resize(300, 200);
    g.setColumnCount(2);
    g.setHasHeading(true);
    g.setHeading(1, "Name");
    g.AddRow(QStringList{"a", "b"});
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.heading(1), "Name");
    auto* hdr = g.horizontalHeader();
    // The click lands 5 pixels inside the second column's heading, at half its height.
    QTest::mouseClick(hdr->viewport(), Qt::LeftButton, {},
                      QPoint(hdr->sectionViewportPosition(1) + 5, hdr->height() / 2));
    QRect cr = g.visualRect(g.model()->index(0, 0));
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cr.center());
    // contains() is used because the clicks may log other hook calls as well.
    EXPECT_TRUE(g.log.contains("header 1"));
    EXPECT_TRUE(g.log.contains("dbl 0,0"));
}

// apply() takes up only children that were given locks before it; the other child is left alone.
TEST(EdgeLocksTest, OnlyLockedChildrenAreFollowed)
{
    QWidget w;
    auto* a = new QWidget(&w);
    auto* b = new QWidget(&w);
    EdgeLocks::set(a, true, true, false, false);
    EdgeLocks::apply(&w);
    EXPECT_TRUE(EdgeLocks::isFollowed(a));
    EXPECT_FALSE(EdgeLocks::isFollowed(b));
}

#include "platform/FormFont.h"

// The family asked for is replaced by another, and the size is set in pixels. A size of 0 stands
// for the default of 12.
TEST(FormFontTest, SizesArePixelsAndNamesAreMapped)
{
    QFont f = formFont("Arial", 14, true);
    EXPECT_EQ(f.pixelSize(), 14);
    EXPECT_TRUE(f.bold());
    EXPECT_NE(f.family(), "Arial");
    EXPECT_EQ(formFont("System", 0).pixelSize(), 12);
    Grid g;
    g.setTextFont("Arial", 11); // a grid's text font follows the same rule
    EXPECT_EQ(g.font().pixelSize(), 11);
    EXPECT_EQ(g.font().family(), formFont("Arial", 11).family());
}

namespace {
class KeyGrid : public Grid {
public:
    QStringList keys;
    // The hook's answer: true means the key is used up, false lets the edit field act on it.
    bool swallow = false;
    bool CellKeyDown(int r, int c, QKeyEvent* e) override
    {
        keys << QString("%1,%2:%3").arg(r).arg(c).arg(e->key());
        return swallow;
    }
};
} // namespace

TEST(GridTest, EditFieldKeysReachCellKeyDownFirst)
{
    KeyGrid g;
    showOneRow(g);
    g.swallow = true;
    g.EditCell(0, 1);
    ASSERT_NE(g.ActiveEditor(), nullptr);
    QLineEdit* ed = g.ActiveEditor();
    ed->setText("neu");
    // All three keys go to the same edit field, so it has to stay open after each one; a commit or
    // revert would close it before the next.
    for (int k : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape})
        QTest::keyClick(ed, Qt::Key(k));
    QApplication::processEvents();
    // Each key is reported once, with the cell being edited.
    EXPECT_EQ(g.keys, QStringList({QString("0,1:%1").arg(Qt::Key_Tab),
                                   QString("0,1:%1").arg(Qt::Key_Return),
                                   QString("0,1:%1").arg(Qt::Key_Escape)}));
    EXPECT_EQ(g.Cell(0, 1), "b"); // swallowed keys neither commit nor revert the edit field
    EXPECT_EQ(ed->text(), "neu");
    g.swallow = false;
    QTest::keyClick(ed, Qt::Key_Return); // not handled: the field commits as usual
    QApplication::processEvents();
    EXPECT_EQ(g.Cell(0, 1), "neu");
}
