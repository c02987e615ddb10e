/*
 * Checks a caption strip that is attached to a Grid and paints one caption above each column. The
 * first tests treat the strip as a plain list of strings, covering padding, appending,
 * out-of-range indexes and removal. The later ones attach it to a grid, paint onto a
 * RecordingSurface and read the recorded operations back instead of comparing pixels. In those
 * records a line's w and h hold its end point, so x == w marks a vertical line and y == h a
 * horizontal one.
 */
#include "controls/ListBoxHeader.h"
#include "platform/Grid.h"
#include "platform/PageSurface.h"

#include <QHeaderView>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(ListBoxHeader, AddHeaderPositionedFillsGapOrAppends)
{
    ListBoxHeader h;
    // Position 3 in an empty list first fills indexes 0 to 2 with empty captions, so that "x"
    // lands exactly at 3.
    h.Add_Header("x", 3);
    EXPECT_EQ(h.headers(), QStringList({"", "", "", "x"}));
    ListBoxHeader f;
    for (auto t : {"a", "b", "c", "d", "e"})
        f.Add_Header(t);
    // Position 2 is already taken among the five captions, so "z" neither replaces nor shifts "c"
    // but goes to the end, index 5.
    f.Add_Header("z", 2);
    EXPECT_EQ(f.headers().size(), 6);
    EXPECT_EQ(f.Header(5), "z");
}

TEST(ListBoxHeader, HeaderAssignmentBeyondEndAndReading)
{
    ListBoxHeader h;
    h.Add_Header("a");
    h.Add_Header("b");
    h.setHeader(5, "f");
    EXPECT_EQ(h.headers(), QStringList({"a", "b", "", "", "", "f"}));
    EXPECT_EQ(h.Header(5), "f");
    // Reading past the end gives an empty string and does not lengthen the list, whereas a
    // negative index throws for reading and writing alike.
    EXPECT_EQ(h.Header(6), "");
    h.setHeader(1, "B");
    EXPECT_EQ(h.Header(1), "B");
    EXPECT_THROW(h.Header(-1), std::out_of_range);
    EXPECT_THROW(h.setHeader(-1, "q"), std::out_of_range);
    EXPECT_EQ(h.headers().size(), 6);
}

TEST(ListBoxHeader, RemoveHeaderOneVersusAll)
{
    struct Case {
        qint64 index;
        QStringList plain;
    };
    // The expected lists are for ListBoxHeader, which ignores 7 and -1; ListBoxHeader1 drops all
    // its captions whatever the index, even for those two.
    const QVector<Case> cases = {{0, {"b", "c"}}, {2, {"a", "b"}}, {7, {"a", "b", "c"}},
                                 {-1, {"a", "b", "c"}}};
    for (const Case& c : cases) {
        ListBoxHeader h;
        ListBoxHeader1 h1;
        for (auto t : {"a", "b", "c"}) {
            h.Add_Header(t);
            h1.Add_Header(t);
        }
        h.Remove_Header(c.index);
        h1.Remove_Header(c.index);
        EXPECT_EQ(h.headers(), c.plain) << c.index;
        EXPECT_TRUE(h1.headers().isEmpty()) << c.index;
    }
}

namespace {

// Paints a strip of height H and returns the red value of its horizontal lines starting at x = 0,
// from the top down. Collecting stops at H values, so a further horizontal line drawn after the
// gradient is not counted as a row.
std::vector<int> gradient(int H)
{
    Grid g;
    g.setColumnCount(1);
    ListBoxHeader h;
    h.Attach_to_Listbox(&g);
    RecordingSurface s(100, H);
    h.paintOn(s);
    std::vector<int> rows;
    for (const auto& op : s.ops)
        if (op.kind == "line" && op.y == op.h && op.x == 0 && int(rows.size()) < H)
            rows.push_back(op.color.red());
    return rows;
}

} // namespace

TEST(ListBoxHeader, GradientRows)
{
    // The shade falls to its darkest at row H/2 and climbs back, row i matching row H - i: with 16
    // rows, row 8 is 224 and rows 7 and 9 are both 227. The last row therefore ends at 251, not
    // 255.
    EXPECT_EQ(gradient(16), std::vector<int>({255, 251, 247, 243, 239, 235, 231, 227, 224, 227, 231,
                                              235, 239, 243, 247, 251}));
    EXPECT_EQ(gradient(20), std::vector<int>({255, 251, 248, 245, 242, 239, 236, 233, 230, 227, 223,
                                              227, 230, 233, 236, 239, 242, 245, 248, 251}));
    const auto one = gradient(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], 255);
}

TEST(ListBoxHeader, CaptionsCentredOverColumnsAndSeparators)
{
    QWidget window;
    window.resize(400, 200);
    auto* grid = new Grid(&window);
    grid->setGeometry(20, 50, 300, 120);
    grid->setColumnCount(4);
    // Qt does not let a section shrink below the header's minimum size, which could widen the
    // 20-pixel column and shift the expected positions.
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->setColumnWidths("0,100,20,*");
    auto* h = new ListBoxHeader(&window);
    h->Add_Header("Null");
    h->Add_Header("Name");
    h->Add_Header("WWWWWWWWWW"); // wider than its 20-pixel column
    window.show();
    h->Attach_to_Listbox(grid);
    const int rowH = grid->verticalHeader()->defaultSectionSize();
    // The strip's bottom pixel row lies on the grid's top row, y = 50, hence the + 1.
    EXPECT_EQ(h->geometry(), QRect(20, 50 - rowH + 1, 300, rowH));

    RecordingSurface s(h->width(), h->height());
    h->paintOn(s);
    QVector<double> seps;
    for (const auto& op : s.ops)
        if (op.kind == "line" && op.x == op.w && op.y == 0)
            seps << op.x;
    // Separators stand at the right edges of columns 1 and 2, 0 + 100 and 100 + 20; the last
    // column gets none.
    EXPECT_EQ(seps, QVector<double>({100, 120})); // no separator at x = 0 for the empty column
    const double size = s.TextSize;
    auto textX = [&](const QString& t) {
        for (const auto& op : s.ops)
            if (op.kind == "text" && op.text == t)
                return op.x;
        // A caption that was not painted yields a value that matches none of the expected
        // positions.
        return -1000.0;
    };
    // The expected values count half the text size per character. A caption wider than its column
    // gets a negative offset and starts left of it: at size 10, ten characters take 50 pixels, so
    // the 20-pixel column gives (20 - 50) / 2 + 100 = 85.
    EXPECT_EQ(textX("Null"), int((0 - 4 * 0.5 * size) / 2));
    EXPECT_EQ(textX("Name"), int((100 - 4 * 0.5 * size) / 2));
    EXPECT_EQ(textX("WWWWWWWWWW"), int((20 - 10 * 0.5 * size) / 2 + 100));
    for (const auto& op : s.ops) {
        if (op.kind == "text") {
            EXPECT_EQ(op.color, QColor(Qt::black));
        }
    }
}

TEST(ListBoxHeader, FollowsColumnResizeAndGridMove)
{
    QWidget window;
    window.resize(500, 300);
    auto* grid = new Grid(&window);
    grid->setGeometry(10, 60, 300, 150);
    grid->setColumnCount(3);
    grid->setColumnWidths("100,100,100");
    auto* h = new ListBoxHeader1(&window);
    window.show();
    h->Attach_to_Listbox(grid);
    EXPECT_EQ(h->columnWidths(), QVector<int>({100, 100, 100}));

    // No second attach follows: the strip has to pick up the new width by itself, which moves the
    // separators to 150 and 150 + 100.
    grid->horizontalHeader()->resizeSection(0, 150);
    EXPECT_EQ(h->columnWidths(), QVector<int>({150, 100, 100}));
    RecordingSurface s(h->width(), h->height());
    h->paintOn(s);
    QVector<double> seps;
    for (const auto& op : s.ops)
        if (op.kind == "line" && op.x == op.w && op.y == 0)
            seps << op.x;
    EXPECT_EQ(seps, QVector<double>({150, 250}));

    grid->setGeometry(40, 90, 350, 150);
    EXPECT_EQ(h->x(), 40);
    EXPECT_EQ(h->width(), 350);
    EXPECT_EQ(h->y() + h->height() - 1, 90);
}

TEST(ListBoxHeader, MoreCaptionsThanColumnsAndNoListBox)
{
    Grid grid;
    grid.setColumnCount(2);
    ListBoxHeader h;
    for (auto t : {"a", "b", "c", "d"})
        h.Add_Header(t);
    RecordingSurface none(100, 16);
    h.paintOn(none);
    // With no grid attached there are no columns to paint over, so not even the gradient is drawn.
    EXPECT_TRUE(none.ops.empty());
    h.Attach_to_Listbox(&grid);
    RecordingSurface s(100, 16);
    h.paintOn(s);
    // Captions beyond the grid's two columns stay in the list but are not painted.
    EXPECT_EQ(s.texts(), QStringList({"a", "b"}));
}
