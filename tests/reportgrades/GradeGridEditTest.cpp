// The report-grade tables' cell editor as the teacher ends it: Return, then at once another
// cell. Each edit is committed once, and the view is never handed an editor it let go of.
#include "reportgrades/SekiGrid.h"
#include "reportgrades/StudienstGrid.h"
#include "reportgrades/VorstufeGrid.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "support/GridInput.h"
#include "support/QtWarnings.h"

#include <functional>
#include <memory>

namespace
{
struct Table {
    const char* name;
    std::function<MarkedGradeGrid*()> make;
    int first, second; // two editable cells of a row
};

void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }

class GradeGridEdit : public ::testing::TestWithParam<Table> {
protected:
    void SetUp() override
    {
        grid.reset(GetParam().make());
        grid->resize(1000, 300);
        for (int s = 1; s <= 3; ++s)
            grid->addStudentRow(s, { QStringLiteral("Name%1").arg(s) });
        // As the windows do: a click opens the editor in the cell; each close is counted.
        grid->onCellClick = [this](int r, int c, const QPoint&) {
            grid->openEditor(r, c);
            return false;
        };
        grid->onEditorClosed = [this](int r, int c) {
            closed << QStringLiteral("%1,%2").arg(r).arg(c);
            return true;
        };
        grid->show();
        QApplication::processEvents();
    }
    void click(int row, int col) { clickGridCell(grid.get(), row, col); }
    std::unique_ptr<MarkedGradeGrid> grid;
    QStringList closed;
};
} // namespace

TEST_P(GradeGridEdit, ReturnThenAnotherCellCommitsOnceWithoutWarnings)
{
    const Table& t = GetParam();
    QtWarnings warnings;
    click(0, t.first);
    ASSERT_NO_FATAL_FAILURE(typeIntoGrid(grid.get(), "7"));
    keyIntoGrid(grid.get(), Qt::Key_Return);
    // The next click comes before the program got back to its event loop.
    click(1, t.second);
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(warnings.text().toStdString(), "");
    EXPECT_EQ(grid->text(0, t.first), "7");
    EXPECT_EQ(closed, QStringList { QStringLiteral("0,%1").arg(t.first) }) << "closed once";
    ASSERT_TRUE(grid->isEditing()) << "the clicked cell is being edited";
    EXPECT_EQ(grid->editRow(), 1);
    EXPECT_EQ(grid->editCol(), t.second);
}

INSTANTIATE_TEST_SUITE_P(Tables, GradeGridEdit,
    ::testing::Values(Table { "Seki", [] { return new SekiGrid; }, 5, 6 },
        Table { "Vorstufe", [] { return new VorstufeGrid; }, 5, 6 },
        Table { "Studienstufe", [] { return new StudienstGrid; }, 5, 9 }),
    [](const ::testing::TestParamInfo<Table>& i) { return std::string(i.param.name); });

// A report grid has one meaning for a cell, whichever name reads it: a cell beyond the shown
// columns reads and takes its kept text through Grid's names as through the table's.
TEST(GradeGridCells, ACellBeyondTheShownColumnsIsTheSameByEitherName)
{
    SekiGrid g;
    g.setShownColumns(24);
    QStringList cells;
    for (int c = 0; c < 26; ++c)
        cells << QString("c%1").arg(c);
    ASSERT_EQ(g.addStudentRow(1, cells), 0);
    ASSERT_EQ(g.columnCount(), 24);
    EXPECT_EQ(g.Cell(0, 25), "c25");
    EXPECT_EQ(g.Cell(0, 25), g.text(0, 25));
    EXPECT_EQ(g.Cell(0, 3), "c3");
    g.setCell(0, 24, "2+");
    EXPECT_EQ(g.text(0, 24), "2+");
    EXPECT_EQ(g.RowCount(), g.rowCount());
    g.setShownColumns(26); // shown again, the cell holds what was set
    EXPECT_EQ(static_cast<Grid&>(g).Cell(0, 24), "2+");
    EXPECT_EQ(static_cast<Grid&>(g).Cell(0, 25), "c25");
}
