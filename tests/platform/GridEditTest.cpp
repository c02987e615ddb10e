// The grid's edit field: moving from cell to cell by mouse commits and closes each field once.
#include "platform/Grid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "support/QtWarnings.h"

namespace {
class ActionGrid : public Grid {
public:
    QStringList log;
    void CellAction(int r, int c) override { log << QString("%1,%2=%3").arg(r).arg(c).arg(Cell(r, c)); }
};

void clickCell(Grid& g, int row, int col)
{
    const QRect r = g.visualRect(g.model()->index(row, col));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
}
} // namespace

TEST(GridEditTest, ClickingFromCellToCellCommitsEachFieldOnceWithoutWarnings)
{
    ActionGrid g;
    g.resize(300, 200);
    g.setColumnCount(3);
    for (int r = 0; r < 3; ++r)
        g.AddRow(QStringList{"n", "", ""});
    g.setColumnType(1, Grid::TypeEditable);
    g.setColumnType(2, Grid::TypeEditable);
    g.show();
    QApplication::processEvents();

    QtWarnings warnings;
    const QList<std::pair<int, int>> cells = {{0, 1}, {1, 1}, {1, 2}, {2, 2}};
    QStringList typed;
    for (int i = 0; i < cells.size(); ++i) {
        clickCell(g, cells[i].first, cells[i].second);
        ASSERT_NE(g.ActiveEditor(), nullptr) << i;
        QTest::keyClicks(g.ActiveEditor(), QString::number(i + 1));
        typed << QString("%1,%2=%3").arg(cells[i].first).arg(cells[i].second).arg(i + 1);
    }
    clickCell(g, 0, 0); // a plain cell ends the last edit
    g.commitEdit();
    QApplication::processEvents();

    EXPECT_EQ(warnings.text().toStdString(), "");
    EXPECT_EQ(g.log, typed);
    EXPECT_FALSE(g.isEditing());
}

TEST(GridEditTest, AnEditorTheViewLetGoOfIsNotCommittedAgain)
{
    // The view drops its editors when its rows go by any way (a refill, a new font of the
    // window): a later commit must not hand that editor back to the view.
    ActionGrid g;
    g.resize(300, 200);
    g.setColumnCount(2);
    g.AddRow(QStringList{"n", ""});
    g.setColumnType(1, Grid::TypeEditable);
    g.show();
    QApplication::processEvents();
    QtWarnings warnings;
    g.EditCell(0, 1);
    ASSERT_NE(g.ActiveEditor(), nullptr);
    g.setRowCount(0);
    g.commitEdit();
    QApplication::processEvents();
    EXPECT_EQ(warnings.text().toStdString(), "");
    EXPECT_FALSE(g.isEditing());
}

TEST(GridEditTest, ReturnThenAClickElsewhereCommitsOnceWithoutWarnings)
{
    // Return ends the edit at once: a click that comes before the event loop ran again finds no
    // editor of the grid's own still waiting for its commit.
    ActionGrid g;
    g.resize(300, 200);
    g.setColumnCount(2);
    g.AddRow(QStringList{"n", ""});
    g.AddRow(QStringList{"m", ""});
    g.setColumnType(1, Grid::TypeEditable);
    g.show();
    QApplication::processEvents();
    QtWarnings warnings;
    clickCell(g, 0, 1);
    ASSERT_NE(g.ActiveEditor(), nullptr);
    QTest::keyClicks(g.ActiveEditor(), "7");
    QTest::keyClick(g.ActiveEditor(), Qt::Key_Return);
    clickCell(g, 1, 1);
    QApplication::processEvents();
    EXPECT_EQ(warnings.text().toStdString(), "");
    EXPECT_EQ(g.log, QStringList{"0,1=7"});
    EXPECT_TRUE(g.isEditing()) << "the clicked cell is being edited";
}
