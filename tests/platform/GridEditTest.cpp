// The grid's edit field: moving from cell to cell by mouse commits and closes each field once.
#include "platform/Grid.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << msg;
    if (g_previous)
        g_previous(type, ctx, msg);
}

// Collects Qt's warnings while it lives.
struct WarningCatcher {
    WarningCatcher()
    {
        g_warnings.clear();
        g_previous = qInstallMessageHandler(collect);
    }
    ~WarningCatcher() { qInstallMessageHandler(g_previous); }
};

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

    WarningCatcher catcher;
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

    EXPECT_EQ(g_warnings.join(u'\n').toStdString(), "");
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
    WarningCatcher catcher;
    g.EditCell(0, 1);
    ASSERT_NE(g.ActiveEditor(), nullptr);
    g.setRowCount(0);
    g.commitEdit();
    QApplication::processEvents();
    EXPECT_EQ(g_warnings.join(u'\n').toStdString(), "");
    EXPECT_FALSE(g.isEditing());
}
