/*
 * Sorts the widgets of a window into kinds and lists them as a flat sequence, so that the splitter
 * can work with parent, page and window rectangle alone. The walk behind windowControls asks
 * kindOf which widgets to enter, while parentControl finds parent and page from the widget
 * upwards. Both must name the same parent and page, because the splitter compares one result with
 * the other. Nothing is cached: each call reads the live widget tree.
 */
#include "controls/splitters/ControlKinds.h"

#include "platform/EdgeLocks.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

namespace SplitterKinds {
namespace {

// Own classes derived straight from QWidget (and QWidget itself) are canvases.
bool isCanvasClass(const QWidget* w)
{
    // The climb starts at the most derived class. QWidget has to be tested before the letter Q, as
    // its own name begins with it; a class derived from QFrame meets that name first and gives
    // false.
    for (const QMetaObject* mo = w->metaObject(); mo; mo = mo->superClass()) {
        if (mo == &QWidget::staticMetaObject)
            return true;
        if (mo->className()[0] == 'Q')
            return false;
    }
    return false;
}

bool isContainer(const QWidget* w)
{
    const Kind k = kindOf(w);
    return k == Kind::GroupBox || k == Kind::Canvas || k == Kind::Rectangle;
}

void visit(QWidget* container, QWidget* parentCtl, int panel, QVector<Control>& out)
{
    // Children also include layouts and other objects that are not widgets, and dialogs are
    // windows of their own. Both are passed over, along with whatever lies below them.
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        out.push_back({w, parentCtl, panel});
        // The direct children of a tab widget are its inner stack and tab bar, so the pages are
        // taken by index instead. A page itself is not listed; its contents get the tab widget as
        // parent and i as panel.
        if (auto* tab = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tab->count(); ++i)
                visit(tab->widget(i), w, i, out);
        } else if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            for (int i = 0; i < stack->count(); ++i)
                visit(stack->widget(i), w, i, out);
        } else if (isContainer(w)) {
            visit(w, w, -1, out);
        }
    }
}

} // namespace

Kind kindOf(const QWidget* w)
{
    if (qobject_cast<const QAbstractItemView*>(w))
        return Kind::ListBox;
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return Kind::CheckBox;
    if (qobject_cast<const QComboBox*>(w))
        return Kind::PopupMenu;
    if (qobject_cast<const QGroupBox*>(w))
        return Kind::GroupBox;
    if (qobject_cast<const QTabWidget*>(w))
        return Kind::TabPanel;
    if (qobject_cast<const QStackedWidget*>(w))
        return Kind::PagePanel;
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return Kind::TextArea;
    if (qobject_cast<const QLineEdit*>(w))
        return Kind::TextField;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->pixmap().isNull() ? Kind::Label : Kind::PictureWell;
    // Labels, item views and stacks are frames too, hence the exact class comparison. A class
    // derived from QFrame matches neither this nor the canvas test and ends as Other.
    if (w->metaObject() == &QFrame::staticMetaObject) {
        const auto shape = static_cast<const QFrame*>(w)->frameShape();
        return (shape == QFrame::HLine || shape == QFrame::VLine) ? Kind::Separator
                                                                  : Kind::Rectangle;
    }
    if (isCanvasClass(w))
        return Kind::Canvas;
    return Kind::Other;
}

bool isPagePanel(const QWidget* w)
{
    const Kind k = kindOf(w);
    return k == Kind::PagePanel || k == Kind::TabPanel;
}

bool isMultiLineLabel(const QWidget* w)
{
    auto* l = qobject_cast<const QLabel*>(w);
    return l && (l->wordWrap() || l->text().contains(QLatin1Char('\n')));
}

bool showsHorizontalScrollBar(const QWidget* w)
{
    auto* a = qobject_cast<const QAbstractScrollArea*>(w);
    if (!a)
        return false;
    switch (a->horizontalScrollBarPolicy()) {
    case Qt::ScrollBarAlwaysOn:
        return true;
    case Qt::ScrollBarAlwaysOff:
        return false;
    default:
        // With the as-needed policy the range decides: 0 to 0 means no bar, 0 to 40 means there is
        // something to scroll.
        return a->horizontalScrollBar()->maximum() > a->horizontalScrollBar()->minimum();
    }
}

QVector<Control> windowControls(QWidget* window)
{
    QVector<Control> out;
    if (window)
        visit(window, nullptr, -1, out);
    return out;
}

QWidget* parentControl(const QWidget* w, int* panelIndex)
{
    if (panelIndex)
        *panelIndex = -1;
    QWidget* p = w->parentWidget();
    if (!p || w->isWindow() || p == w->window())
        return nullptr;
    // a page of a page panel, or of the stack inside a tab panel
    if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget())) {
        // A tab widget keeps its pages in an inner stack, so the grandparent of a control on a tab
        // page is that stack. The tab widget is reported in its place, as in visit.
        if (auto* tab = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            if (panelIndex)
                *panelIndex = tab->indexOf(p);
            return tab;
        }
        if (panelIndex)
            *panelIndex = stack->indexOf(p);
        return stack;
    }
    return p;
}

QRect windowRect(const QWidget* w)
{
    const QWidget* win = w->window();
    if (win == w)
        return QRect(QPoint(0, 0), w->size());
    return QRect(w->mapTo(win, QPoint(0, 0)), w->size());
}

bool visibleFlag(const QWidget* w)
{
    // Relative to its parent, a control counts as visible unless it was hidden itself, even when
    // its page or window is not showing.
    return w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : w->isVisible();
}

void geometryChangedByCode(QWidget* w)
{
    // Only controls that the lock helper already follows; rebasing others would pin them.
    if (EdgeLocks::isFollowed(w))
        EdgeLocks::rebase(w);
}

} // namespace SplitterKinds
