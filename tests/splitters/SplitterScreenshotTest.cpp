// Pictures of a test window before and after drags, for looking at (kept under ZEL_SHOTS_DIR).
#include "SplitterTestUtil.h"

#include "platform/EdgeLocks.h"
#include "platform/Grid.h"
#include "support/Shots.h"

#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// A picture that cannot be saved fails the test by name but does not stop it, so the geometry
// checks still run.
void save(QWidget* w, const QString& name)
{
    EXPECT_TRUE(saveShot(w->grab(), "splitters/" + name)) << name.toStdString();
}

// The four locks matter: the rule table expects a text area without locks to keep its size, and
// the test below relies on the areas being resized.
QTextEdit* area(QWidget* p, const char* name, int x, int y, int w, int h, const QString& text)
{
    auto* t = place<QTextEdit>(p, name, x, y, w, h);
    t->setPlainText(text);
    EdgeLocks::set(t, true, true, true, true);
    return t;
}

} // namespace

TEST(SplitterScreenshot, SmartSplittersBeforeAndAfterADrag)
{
    QWidget win;
    win.setWindowTitle("Bewertung (Test)");
    win.resize(760, 420);
    // left column: two text areas with a horizontal bar between them, a list box below
    auto* a1 = area(&win, "a1", 10, 10, 350, 120, "Aufgabe 1: saubere Rechnung, Einheiten fehlen.");
    auto* h1 = place<ProbeSplitter>(&win, "h1", 10, 130, 350, 14);
    EdgeLocks::set(h1, true, true, true, false);
    auto* a2 = area(&win, "a2", 10, 144, 350, 120, "Aufgabe 2: Ansatz richtig, Rechenfehler.");
    // By the time Open is raised, the controls below have been placed too. The vertical bar has no
    // such handler, yet its drags must move both columns.
    QObject::connect(h1, &SmartSplitter::Open, [h1] { h1->attachNearbyControls(); });
    auto* list = place<Grid>(&win, "list", 10, 270, 350, 100);
    list->setColumnCount(2);
    list->setColumnWidths("*,60");
    list->AddRow(QStringList{"Anna Albers", "2+"});
    list->AddRow(QStringList{"Ben Brandt", "3"});
    list->AddRow(QStringList{"Cem Çelik", "1-"});
    // vertical bar between the columns
    auto* v = place<ProbeSplitter>(&win, "v", 360, 10, 11, 360);
    // right column
    auto* b1 = area(&win, "b1", 371, 10, 379, 254, "Aufgabe 3: vollständig und gut begründet.");
    // ok and next start at 371, where the vertical bar ends (360 + 11), so they follow it; quit at
    // 630 does not touch it.
    auto* ok = place<QPushButton>(&win, "ok", 371, 270, 120, 28);
    ok->setText("Sichern");
    auto* next = place<QPushButton>(&win, "next", 371, 304, 120, 28);
    next->setText("Weiter");
    auto* quit = place<QPushButton>(&win, "quit", 630, 380, 120, 28);
    quit->setText("Ausgang");
    EdgeLocks::apply(&win);
    showWindow(&win);
    save(&win, "smart-before.png");

    dragBar(v, 120, 0);  // wider left column
    // a1 grows from 120 to 160. a2 shows both drags: its top goes from 144 to 184 and its height
    // from 120 to 80, so its bottom stays at 264, and its width is 350 + 120 = 470.
    dragBar(h1, 0, 40);  // taller first area
    EXPECT_EQ(a1->height(), 160);
    EXPECT_EQ(a2->geometry(), QRect(10, 184, 470, 80));
    EXPECT_EQ(list->width(), 470);
    EXPECT_EQ(ok->x(), 491);
    save(&win, "smart-after.png");

    // The bar goes from 480 to 180. b1 keeps its right edge at 750: it was at 491 with width 259
    // and is now at 191 with width 559.
    dragBar(v, -300, 0); // far left: the left column narrows, the right one widens
    EXPECT_EQ(v->x(), 180);
    EXPECT_EQ(a1->geometry(), QRect(10, 10, 170, 160));
    EXPECT_EQ(a2->geometry(), QRect(10, 184, 170, 80));
    EXPECT_EQ(list->geometry(), QRect(10, 270, 170, 100));
    EXPECT_EQ(b1->geometry(), QRect(191, 10, 559, 254));
    EXPECT_EQ(ok->x(), 191);
    EXPECT_EQ(next->x(), 191);
    EXPECT_EQ(quit->x(), 630) << "a button not beside the bar stays";
    save(&win, "smart-far-left.png");
}

TEST(SplitterScreenshot, DockingBarCollapsedAndRestored)
{
    QWidget win;
    win.resize(700, 300);
    auto* l1 = place<Grid>(&win, "l1", 10, 10, 300, 280);
    l1->setColumnCount(1);
    l1->AddRow("Kompetenz A");
    l1->AddRow("Kompetenz B");
    auto* bar = place<imSplitter>(&win, "bar", 310, 10, 10, 280);
    auto* l2 = place<Grid>(&win, "l2", 320, 10, 300, 280);
    l2->setColumnCount(1);
    l2->AddRow("Kompetenz C");
    bar->MinBeforeArea = 20;
    bar->MinAfterArea = 20;
    bar->DoubleClickAction = 1;
    QObject::connect(bar, &imSplitter::Open, [=] {
        bar->AddControl(l1, true);
        bar->AddControlNoResize(l2, false);
    });
    showWindow(&win);
    save(&win, "dock-before.png");
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_TRUE(bar->IsDocked());
    save(&win, "dock-collapsed.png");
    // Docking took the bar from 310 to the limit 20, so a drag by 290 brings it back and l1 to its
    // width of 300.
    dragBar(bar, 290, 0);
    EXPECT_EQ(l1->width(), 300);
    save(&win, "dock-restored.png");
}

TEST(SplitterScreenshot, DeferredDragOutline)
{
    QWidget win;
    win.resize(400, 200);
    auto* left = place<Grid>(&win, "left", 10, 10, 180, 180);
    auto* bar = place<ProbeSplitter>(&win, "bar", 190, 10, 14, 180);
    place<Grid>(&win, "right", 204, 10, 186, 180);
    bar->DisableLiveDrag = true;
    showWindow(&win);
    // The steps of dragBar are written out here because the picture has to be taken between the
    // move and the release.
    const QPoint grab(7, 90);
    const QPoint start = bar->mapTo(&win, grab);
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QTest::mouseMove(bar, onBar(bar, start + QPoint(-60, 0)));
    save(&win, "smart-deferred-during.png");
    // During the drag the list keeps its width; the release applies the whole 60 at once, 180 to
    // 120.
    EXPECT_EQ(left->width(), 180);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, onBar(bar, start + QPoint(-60, 0)));
    EXPECT_EQ(left->width(), 120);
    save(&win, "smart-deferred-after.png");
}
