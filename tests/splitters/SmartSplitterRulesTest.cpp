// The rule tables: minimum visible size, resizing, room at the limit and embedded controls.
#include "SplitterTestUtil.h"

#include "platform/EdgeLocks.h"
#include "platform/Grid.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Has no Q_OBJECT, so its meta-object still reports QWidget; its row covers a control that is none
// of the Qt kinds in the table.
class Canvas : public QWidget {
public:
    using QWidget::QWidget;
};

// One row: a factory for a new widget and the seven expected answers. The rows fill it by
// position, so swapping two int fields would still compile and compare the wrong numbers.
struct RuleCase {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    // vertical bar: min size, resize, room; horizontal bar: the same; embedded controls
    int minV;
    bool resizeV;
    int roomV;
    int minH;
    bool resizeH;
    int roomH;
    // One value serves both bars: the answer must not depend on the bar's direction.
    bool embedded;
};

// Returns a factory, not a widget: kCases is filled before main runs, when no QApplication exists
// yet and a QWidget must not be built.
template <class T>
std::function<QWidget*(QWidget*)> plain()
{
    return [](QWidget* p) { return new T(p); };
}

QWidget* locked(QWidget* w, bool l, bool t, bool r, bool b)
{
    EdgeLocks::set(w, l, t, r, b);
    return w;
}

// Sets the policy both ways, so the answer does not hang on the grid's content. The scroll bar
// raises the room at a horizontal splitter from 30 to 66; at a vertical one it stays 86.
QWidget* gridWithScrollBar(QWidget* p, bool on)
{
    auto* g = new Grid(p);
    g->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    return g;
}

QWidget* multiLineLabel(QWidget* p)
{
    auto* l = new QLabel("Zeile eins\nZeile zwei", p);
    l->setWordWrap(true);
    return l;
}

// A QLabel too, told from a text label by its pixmap: the table expects it to be resized by both
// bars, the label "Name" by neither.
QWidget* pictureWell(QWidget* p)
{
    auto* l = new QLabel(p);
    QPixmap pm(8, 8);
    pm.fill(Qt::red);
    l->setPixmap(pm);
    return l;
}

QWidget* frame(QWidget* p, QFrame::Shape shape)
{
    auto* f = new QFrame(p);
    f->setFrameShape(shape);
    return f;
}

QWidget* bar(QWidget* p, int w, int h, bool lockAll)
{
    auto* b = new SmartSplitter(p);
    b->resize(w, h);
    if (lockAll)
        EdgeLocks::set(b, true, true, true, true);
    return b;
}

// For text controls the locks along the bar's travel count: a text field locked left and right
// resizes with the vertical bar and not with the horizontal one, while a text area locked on all
// sides resizes with both. For a bar as the control, locks change nothing.
const RuleCase kCases[] = {
    {"list box", [](QWidget* p) { return gridWithScrollBar(p, false); }, 20, true, 86, 20, true, 30, true},
    {"list box with horizontal scroll bar", [](QWidget* p) { return gridWithScrollBar(p, true); },
     20, true, 86, 20, true, 66, true},
    {"text area", plain<QTextEdit>(), 2, false, 30, 2, false, 30, false},
    {"text area locked on all sides",
     [](QWidget* p) { return locked(new QTextEdit(p), true, true, true, true); }, 2, true, 30, 2,
     true, 30, false},
    {"text field locked left", [](QWidget* p) { return locked(new QLineEdit(p), true, false, false, false); },
     2, false, 30, 2, false, 30, false},
    {"text field locked left and right",
     [](QWidget* p) { return locked(new QLineEdit(p), true, false, true, false); }, 2, true, 30, 2,
     false, 30, false},
    {"multi-line label", multiLineLabel, 2, false, 40, 2, true, 30, false},
    {"label", [](QWidget* p) { return new QLabel("Name", p); }, 2, false, 40, 2, false, 30, false},
    {"check box", plain<QCheckBox>(), 18, false, 60, 2, false, 30, false},
    {"popup menu", plain<QComboBox>(), 18, true, 40, 2, false, 30, false},
    {"group box", plain<QGroupBox>(), 28, true, 100, 28, true, 100, true},
    {"page panel", plain<QStackedWidget>(), 28, true, 100, 28, true, 100, true},
    {"tab panel", plain<QTabWidget>(), 28, true, 140, 28, true, 140, true},
    {"separator", [](QWidget* p) { return frame(p, QFrame::HLine); }, 2, true, 30, 2, true, 30, false},
    {"rectangle", [](QWidget* p) { return frame(p, QFrame::Box); }, 2, true, 30, 2, true, 30, true},
    {"picture well", pictureWell, 2, true, 30, 2, true, 30, false},
    {"canvas", plain<Canvas>(), 2, true, 30, 2, true, 30, true},
    {"push button", plain<QPushButton>(), 2, false, 30, 2, false, 30, false},
    // a bar 10 x 100 runs parallel to a vertical bar and crosses a horizontal one
    {"vertical bar", [](QWidget* p) { return bar(p, 10, 100, false); }, 2, false, 30, 2, true, 30, true},
    {"vertical bar locked on all sides", [](QWidget* p) { return bar(p, 10, 100, true); }, 2, false,
     30, 2, true, 30, true},
    {"horizontal bar", [](QWidget* p) { return bar(p, 100, 10, false); }, 2, true, 30, 2, false, 30, true},
};

} // namespace

TEST(SmartSplitterRules, TablesByKindOrientationAndLocks)
{
    QWidget win;
    win.resize(600, 400);
    auto* vertical = place<ProbeSplitter>(&win, "v", 300, 0, 10, 400);
    auto* horizontal = place<ProbeSplitter>(&win, "h", 0, 200, 600, 10);
    // The window is not shown in this test, so the setup is called by hand.
    vertical->initializeSmartSplitter();
    horizontal->initializeSmartSplitter();
    // With a wrong orientation the rows would be compared with the wrong columns, so the test
    // stops here.
    ASSERT_TRUE(vertical->isVertical);
    ASSERT_FALSE(horizontal->isVertical);
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        QWidget* w = c.make(&win);
        EXPECT_EQ(vertical->suggestMinSizeControlShouldBeVisible(w), c.minV);
        EXPECT_EQ(vertical->suggestWhetherControlShouldResize(w), c.resizeV);
        EXPECT_EQ(vertical->suggestOffsetSizeForControl(w), c.roomV);
        EXPECT_EQ(horizontal->suggestMinSizeControlShouldBeVisible(w), c.minH);
        EXPECT_EQ(horizontal->suggestWhetherControlShouldResize(w), c.resizeH);
        EXPECT_EQ(horizontal->suggestOffsetSizeForControl(w), c.roomH);
        EXPECT_EQ(vertical->controlCommonlyHasEmbeddedControls(w), c.embedded);
        EXPECT_EQ(horizontal->controlCommonlyHasEmbeddedControls(w), c.embedded);
        // Takes the control out of the window, so later rows do not find it there and the window
        // does not delete it again.
        delete w;
    }
}
