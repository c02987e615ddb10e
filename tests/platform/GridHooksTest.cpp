// The grid hands each event to the window's handler (its on* members); a handler that says
// "handled" stops the grid's own way, and without handlers the grid keeps its own ways.
#include "platform/Grid.h"

#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {
// A shown grid with a heading, a plain column, a check column and an editable column.
struct Rig {
    Grid g;
    QStringList log;
    bool handled = false; // what every handler answers

    Rig()
    {
        g.resize(300, 200);
        g.setColumnCount(3);
        g.setHasHeading(true);
        g.setColumnType(1, Grid::TypeCheckbox);
        g.setColumnType(2, Grid::TypeEditable);
        g.AddRow(QStringList{"a", "", "x"});
        g.AddRow(QStringList{"b", "", "y"});
        g.show();
        QApplication::processEvents();
    }
    void hookAll()
    {
        const auto cell = [](const char* what, int r, int c) {
            return QStringLiteral("%1 %2,%3").arg(QLatin1String(what)).arg(r).arg(c);
        };
        g.onBackground = [this, cell](QPainter&, int r, int c, const QRect&) {
            log << cell("background", r, c);
            return handled;
        };
        g.onText = [this, cell](QPainter&, int r, int c, const QRect&) {
            log << cell("text", r, c);
            return handled;
        };
        g.onKey = [this](QKeyEvent* e) {
            log << QStringLiteral("key %1").arg(e->key());
            return handled;
        };
        g.onCellKey = [this, cell](int r, int c, QKeyEvent* e) {
            log << cell("cellkey", r, c) + QStringLiteral(" %1").arg(e->key());
            return handled;
        };
        g.onCellAction = [this, cell](int r, int c) {
            log << cell("action", r, c);
            return true;
        };
        g.onDoubleClick = [this, cell](int r, int c) { log << cell("double", r, c); };
        g.onHeaderPressed = [this](int c) {
            log << QStringLiteral("header %1").arg(c);
            return handled;
        };
        g.onCellClick = [this, cell](int r, int c, const QPoint& pos) {
            log << cell("click", r, c) + QStringLiteral(" at %1,%2").arg(pos.x()).arg(pos.y());
            return handled;
        };
        g.onChange = [this] { log << QStringLiteral("change"); };
    }
    QRect cellRect(int row, int col) const { return g.visualRect(g.model()->index(row, col)); }
    void click(int row, int col)
    {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cellRect(row, col).center());
    }
};
} // namespace

TEST(GridHooks, EachEventReachesItsHandler)
{
    Rig r;
    r.hookAll();
    const QPoint inCell = r.cellRect(1, 0).center() - r.cellRect(1, 0).topLeft();
    struct Case {
        const char* what;
        std::function<void(Rig&)> act;
        QStringList logged; // in this order, among what else is logged
    };
    const QList<Case> cases = {
        {"click", [](Rig& t) { t.click(1, 0); },
            {QStringLiteral("click 1,0 at %1,%2").arg(inCell.x()).arg(inCell.y()), "change"}},
        {"double click",
            [](Rig& t) {
                QTest::mouseDClick(t.g.viewport(), Qt::LeftButton, {}, t.cellRect(0, 0).center());
            },
            {"double 0,0"}},
        {"header press",
            [](Rig& t) {
                QHeaderView* h = t.g.horizontalHeader();
                QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                    QPoint(h->sectionViewportPosition(2) + 5, h->height() / 2));
            },
            {"header 2"}},
        {"key", [](Rig& t) { QTest::keyClick(&t.g, Qt::Key_Down); },
            {QStringLiteral("key %1").arg(Qt::Key_Down)}},
        {"selection change", [](Rig& t) { t.g.setListIndex(0); }, {"change"}},
        {"check cell", [](Rig& t) { t.click(0, 1); }, {"click 0,1", "action 0,1"}},
        {"edit field key and commit",
            [](Rig& t) {
                t.g.EditCell(1, 2);
                ASSERT_NE(t.g.ActiveEditor(), nullptr);
                QTest::keyClicks(t.g.ActiveEditor(), "z");
                QTest::keyClick(t.g.ActiveEditor(), Qt::Key_Return);
                QApplication::processEvents();
            },
            {QStringLiteral("cellkey 1,2 %1").arg(Qt::Key_Z),
                QStringLiteral("cellkey 1,2 %1").arg(Qt::Key_Return), "action 1,2"}},
        {"paint", [](Rig& t) { t.g.grab(); }, {"background 0,0", "text 0,0"}},
    };
    for (const Case& c : cases) {
        r.log.clear();
        c.act(r);
        // the expected entries, in order (a click on a cell logs its position as well)
        qsizetype at = 0;
        for (const QString& want : c.logged) {
            while (at < r.log.size() && !r.log[at].startsWith(want))
                ++at;
            EXPECT_LT(at, r.log.size()) << c.what << ": " << want.toStdString() << " not in "
                                        << r.log.join(" | ").toStdString();
            ++at;
        }
    }
}

TEST(GridHooks, AHandledClickOrKeyGoesNoFurther)
{
    for (const bool handled : {false, true}) {
        Rig r;
        r.hookAll();
        r.handled = handled;
        r.click(1, 0); // not swallowed: the row is selected
        EXPECT_EQ(r.g.ListIndex(), handled ? -1 : 1) << handled;
        r.click(0, 1); // a check cell
        EXPECT_EQ(r.g.CellCheck(0, 1), !handled) << handled;
        r.click(0, 2); // an editable cell
        EXPECT_EQ(r.g.isEditing(), !handled) << handled;
        r.g.commitEdit();
        r.g.setListIndex(1);
        r.g.setCurrentCell(1, 0);
        r.g.setFocus();
        QTest::keyClick(&r.g, Qt::Key_Up);
        EXPECT_EQ(r.g.ListIndex(), handled ? 1 : 0) << handled;
    }
}

TEST(GridHooks, WithoutHandlersTheGridKeepsItsOwnWays)
{
    Rig r;
    r.click(1, 0);
    EXPECT_EQ(r.g.ListIndex(), 1);
    QTest::mouseDClick(r.g.viewport(), Qt::LeftButton, {}, r.cellRect(1, 0).center());
    QTest::keyClick(&r.g, Qt::Key_Up);
    EXPECT_EQ(r.g.ListIndex(), 0);
    EXPECT_TRUE(r.g.HeaderPressed(0)); // handled: no sorting
    r.click(0, 1);
    EXPECT_TRUE(r.g.CellCheck(0, 1));
    r.click(0, 2);
    ASSERT_NE(r.g.ActiveEditor(), nullptr);
    r.g.ActiveEditor()->setText("neu");
    QTest::keyClick(r.g.ActiveEditor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(r.g.Cell(0, 2), "neu");
    EXPECT_FALSE(r.g.grab().isNull());
    r.g.setListIndex(-1);
    EXPECT_EQ(r.g.ListIndex(), -1);
}

// Cells changed in a fill read back as set; the table tells of them once, at the fill's
// end.
TEST(GridFill, CellsChangedInAFillAreToldOnceAtItsEnd)
{
    Grid g;
    g.setColumnCount(3);
    g.setRowCount(4);
    int changes = 0;
    int actions = 0;
    QObject::connect(g.model(), &QAbstractItemModel::dataChanged, [&changes] { ++changes; });
    g.onCellAction = [&actions](int, int) {
        ++actions;
        return true;
    };
    {
        const Grid::OneSignalFill fill(g);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                if ((r + c) % 2 == 0)
                    g.setCell(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        g.setRowTag(2, 7);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(g.Cell(1, 1), QStringLiteral("1,1"));
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(actions, 0); // a fill is no edit of the teacher's
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.Cell(r, c),
                (r + c) % 2 == 0 ? QStringLiteral("%1,%2").arg(r).arg(c) : QString());
    EXPECT_EQ(g.RowTag(2).toInt(), 7);
    // a cell without an item is edited as any other
    g.setCell(0, 1, QStringLiteral("neu"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(g.Cell(0, 1), QStringLiteral("neu"));
    // a fill inside a fill leaves the telling to the outer one
    {
        const Grid::OneSignalFill outer(g);
        {
            const Grid::OneSignalFill inner(g);
            g.setCell(3, 2, QStringLiteral("x"));
        }
        EXPECT_EQ(changes, 2);
    }
    EXPECT_EQ(changes, 3);
}

// Rows added while a fill holds the signals back never reach the view: said in every build.
TEST(GridFill, AFillThatChangesTheRowsIsReported)
{
    Grid g;
    g.setColumnCount(2);
    g.setRowCount(2);
    ScriptedDialogs d;
    d.message(QStringLiteral("Interner Fehler"));
    {
        const Grid::OneSignalFill fill(g);
        g.AddRow(QStringLiteral("neu"));
    }
    EXPECT_EQ(d.pending(), 0);
}
