/*
 * Checks how the list box keeps one current cell, which clicks move and keys do not, apart from
 * its row selection, and how it paints and redraws around the mouse. Each case builds a GridRig,
 * which shows a filled list, counts openings and records clicks. Mouse events go to the viewport,
 * while colours are read by calling CellBackgroundPaint directly on a small picture. The list's
 * redrawLog tells which cells a step asked to repaint; it grows until a test clears it.
 */
#include "ControlsTestUtil.h"
#include "controls/SelectCellLB.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct GridRig {
    QWidget window;
    SelectCellLB* lb;
    QVector<QVector<int>> clicks;
    int opens = 0;
    // Both callbacks are set before the window is shown, so the first opening is already counted.
    // They capture this, so a rig must stay where it was built and not be copied.
    explicit GridRig(int rows = 6)
    {
        window.resize(400, 300);
        lb = new SelectCellLB(&window);
        lb->setGeometry(0, 0, 400, 300);
        lb->setColumnCount(4);
        lb->setColumnWidths("100,100,100,100");
        for (int r = 0; r < rows; ++r)
            lb->AddRow(QStringList{QString::number(r), "b", "c", "d"});
        lb->onOpen = [this] { ++opens; };
        lb->onCellClick = [this](int r, int c, const QPoint& pos) {
            clicks.append({r, c, pos.x(), pos.y()});
            return false;
        };
        window.show();
    }
    QPoint centre(int row, int col) const
    {
        // visualRect answers in viewport coordinates, which is why click() and hover() send their
        // events to the viewport and not to the list itself.
        return lb->visualRect(lb->model()->index(row, col)).center();
    }
    void click(int row, int col)
    {
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, centre(row, col));
    }
    void hover(int row)
    {
        ctl::mouse(lb->viewport(), QEvent::MouseMove, centre(row, 0), Qt::NoButton);
    }
    // Paints the background of one cell into a picture (pre-filled grey) and returns it.
    QImage paint(int row, int col)
    {
        QImage img(30, 20, QImage::Format_ARGB32);
        img.fill(QColor(90, 90, 90));
        QPainter p(&img);
        EXPECT_TRUE(lb->CellBackgroundPaint(p, row, col, QRect(0, 0, 30, 20)));
        return img;
    }
};

const QColor yellow(255, 255, 0);

} // namespace

TEST(SelectCellLB, OpensWithNoCurrentCell)
{
    GridRig r;
    EXPECT_EQ(r.opens, 1);
    EXPECT_EQ(r.lb->currentRow(), -1);
    EXPECT_EQ(r.lb->currentColumn(), -1);
    const QImage img = r.paint(0, 0);
    EXPECT_EQ(QColor(img.pixel(5, 5)), r.lb->palette().base().color());
}

TEST(SelectCellLB, ClickMakesCurrentCellAndIsHandled)
{
    GridRig r;
    r.click(2, 3);
    EXPECT_EQ(r.lb->currentRow(), 2);
    EXPECT_EQ(r.lb->currentColumn(), 3);
    ASSERT_EQ(r.clicks.size(), 1);
    EXPECT_EQ(r.clicks[0].mid(0, 2), QVector<int>({2, 3}));
    const QRect cell = r.lb->visualRect(r.lb->model()->index(2, 3));
    // The handler gets the position inside the cell: the left edge of column 3 is subtracted, so
    // the columns before it do not count.
    EXPECT_EQ(r.clicks[0][2], r.centre(2, 3).x() - cell.x());
    EXPECT_EQ(r.clicks[0][3], r.centre(2, 3).y() - cell.y());
    EXPECT_EQ(r.lb->redrawLog, (QVector<QPair<int, int>>{{2, 3}})); // no old cell yet
    EXPECT_EQ(r.lb->ListIndex(), -1); // the list box did not select the row

    r.lb->redrawLog.clear();
    r.click(2, 3); // the same cell again
    // The old cell and the new one are both redrawn, old first, without a check whether they are
    // the same; a second click on 2,3 therefore logs it twice.
    EXPECT_EQ(r.lb->redrawLog, (QVector<QPair<int, int>>{{2, 3}, {2, 3}}));
    EXPECT_EQ(r.clicks.size(), 2);

    r.lb->redrawLog.clear();
    r.click(4, 1);
    EXPECT_EQ(r.lb->redrawLog, (QVector<QPair<int, int>>{{2, 3}, {4, 1}}));
}

TEST(SelectCellLB, CurrentCellFillLeavesRightStripAndLiesUnderWindowPaint)
{
    GridRig r;
    r.click(1, 2);
    const QColor hl = r.lb->palette().highlight().color();
    // The picture is 30 wide, so the fill covers x 0 to 26 and leaves 27 to 29 grey.
    QImage img = r.paint(1, 2);
    EXPECT_EQ(QColor(img.pixel(0, 0)), hl);
    EXPECT_EQ(QColor(img.pixel(26, 19)), hl);
    EXPECT_EQ(QColor(img.pixel(27, 5)), QColor(90, 90, 90)); // right 3 pixels untouched
    EXPECT_EQ(QColor(img.pixel(29, 5)), QColor(90, 90, 90));

    int penWidth = 0;
    // The handler runs after the highlight fill and finds a pen of width 3 already set. It returns
    // false, yet paint() still expects CellBackgroundPaint to report true for the current cell.
    r.lb->onBackground = [&](QPainter& p, int, int, const QRect& rc) {
        penWidth = p.pen().width();
        p.fillRect(rc, Qt::green);
        return false;
    };
    img = r.paint(1, 2);
    EXPECT_EQ(penWidth, 3);
    EXPECT_EQ(QColor(img.pixel(5, 5)), QColor(Qt::green)); // covers the fill
}

TEST(SelectCellLB, HoverRowYellowUnlessSelectedOrCurrent)
{
    GridRig r;
    r.lb->onBackground = [](QPainter& p, int, int, const QRect& rc) {
        p.fillRect(rc, Qt::green); // as the absence entry paints its rows
        return true;
    };
    r.click(3, 0);
    r.hover(3);
    EXPECT_NE(QColor(r.paint(3, 0).pixel(5, 5)), yellow); // current cell keeps its look
    EXPECT_EQ(QColor(r.paint(3, 1).pixel(5, 5)), yellow); // hover lies over the window's paint
    EXPECT_EQ(QColor(r.paint(2, 1).pixel(5, 5)), QColor(Qt::green));
    r.lb->setListIndex(3);
    EXPECT_EQ(QColor(r.paint(3, 1).pixel(5, 5)), QColor(Qt::green)); // a selected row: no yellow

    // Leaving the viewport ends the hover. The row is deselected only afterwards, so the green
    // below shows that the hover is gone and not merely hidden by the selection.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(r.lb->viewport(), &leave);
    r.lb->setListIndex(-1);
    EXPECT_EQ(QColor(r.paint(3, 1).pixel(5, 5)), QColor(Qt::green));
}

TEST(SelectCellLB, MouseMoveRedrawsAtMostFiveRows)
{
    struct Case {
        int rows, over;
        QVector<int> redrawn;
    };
    // The row under the mouse comes first, then up to two rows above it, then up to two below, cut
    // off at the ends of the list: over row 3 of 6 gives 3, 2, 1, 4, 5, over row 0 just 0, 1, 2.
    const QVector<Case> cases = {
        {1, 0, {0}}, {3, 1, {1, 0, 2}}, {6, 3, {3, 2, 1, 4, 5}}, {6, 0, {0, 1, 2}}};
    for (const Case& c : cases) {
        GridRig r(c.rows);
        r.lb->redrawLog.clear();
        r.hover(c.over);
        QVector<int> rows;
        for (const auto& rc : r.lb->redrawLog) {
            // Column -1 stands for the whole row.
            EXPECT_EQ(rc.second, -1);
            rows << rc.first;
        }
        EXPECT_EQ(rows, c.redrawn) << c.rows << " rows, over " << c.over;
    }
    GridRig r(2);
    r.lb->redrawLog.clear();
    ctl::mouse(r.lb->viewport(), QEvent::MouseMove, {50, 250}, Qt::NoButton); // below the rows
    EXPECT_EQ(r.lb->redrawLog, (QVector<QPair<int, int>>{{-1, -1}}));
}

TEST(SelectCellLB, CurrentCellSurvivesRefillAndKeys)
{
    GridRig r;
    r.click(2, 1);
    // The refill has four rows, so the remembered row 2 exists again.
    r.lb->DeleteAllRows();
    for (int i = 0; i < 4; ++i)
        r.lb->AddRow(QStringList{"x", "y", "z", "w"});
    EXPECT_EQ(r.lb->currentRow(), 2);
    EXPECT_EQ(r.lb->currentColumn(), 1);
    // only a click moves the current cell; keys are the list box's
    r.lb->setFocus();
    for (auto k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Up})
        QTest::keyClick(r.lb, k);
    EXPECT_EQ(r.lb->currentRow(), 2);
    EXPECT_EQ(r.lb->currentColumn(), 1);
    EXPECT_EQ(QColor(r.paint(2, 1).pixel(3, 3)), r.lb->palette().highlight().color());
}
