// imSplitter: the docking splitter bar and the four operations that carry a move over to its
// controls.
#include "controls/splitters/imSplitter.h"

#include "controls/splitters/ControlKinds.h"
#include "platform/PageSurface.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

// The queued call waits for the event loop, so the creator can still set size and limits and
// connect signals first; Qt drops it if the bar is destroyed before then.
imSplitter::imSplitter(QWidget* parent) : QWidget(parent)
{
    // The window opens its controls once it is built.
    QMetaObject::invokeMethod(this, &imSplitter::openBar, Qt::QueuedConnection);
}

imSplitter::~imSplitter() = default;

void imSplitter::openBar()
{
    if (m_opened)
        return;
    // Set before Open goes out, so a handler that shows the bar cannot bring a second Open.
    m_opened = true;
    // The direction is taken from the size at this moment and kept: 300 x 6 is horizontal, a
    // square bar vertical.
    IsHorizontalSplitter = height() < width();
    setCursor(IsHorizontalSplitter ? Qt::SplitVCursor : Qt::SplitHCursor);
    mIsDockedPosition = imSplitterIs::NotDocked;
    emit Open();
}

void imSplitter::showEvent(QShowEvent* e)
{
    openBar();
    QWidget::showEvent(e);
}

void imSplitter::AddControl(QWidget* control, bool before)
{
    (before ? CtrlArrayBefore : CtrlArrayAfter).push_back(control);
}

void imSplitter::AddControlNoResize(QWidget* control, bool before)
{
    (before ? CtrlArrayBeforeNoResize : CtrlArrayAfterNoResize).push_back(control);
}

QPoint imSplitter::mouseScreenPos() const
{
    // During an event the position it carried counts, as the cursor may already be further on.
    return m_event ? m_event->globalPosition().toPoint() : QCursor::pos();
}

int imSplitter::windowExtent() const
{
    return IsHorizontalSplitter ? window()->height() : window()->width();
}

// Moves the bar, announces it, then lets the controls follow, so SplitterMoved and Undocked
// handlers still see the controls' old geometry.
void imSplitter::MoveSplitter(int dx, int dy)
{
    const QPoint mouse = mouseScreenPos();
    if (dx == 0)
        dx = mouse.x() - lastX;
    if (dy == 0)
        dy = mouse.y() - lastY;
    if (dx == 0 && dy == 0)
        return;
    const QRect r = SplitterKinds::windowRect(this);
    const int target = IsHorizontalSplitter ? r.top() + dy : r.left() + dx;
    // A target out of range is refused whole, not clamped: with MinBeforeArea 50, a bar at 60 and
    // a travel of -20 stays at 60. lastX and lastY stay too, so later travel still counts from the
    // last accepted move and the bar meets the returning mouse.
    if (target < MinBeforeArea || target > windowExtent() - MinAfterArea)
        return;
    const int shift = target - (IsHorizontalSplitter ? r.top() : r.left());
    move(pos() + (IsHorizontalSplitter ? QPoint(0, shift) : QPoint(shift, 0)));
    SplitterKinds::geometryChangedByCode(this);
    const QRect now = SplitterKinds::windowRect(this);
    emit SplitterMoved(now.left(), now.top());
    const QPoint again = mouseScreenPos();
    lastX = again.x();
    lastY = again.y();
    // mIsDocked falls before the signal and mIsDockedPosition after it, so an Undocked handler can
    // still read which end was left.
    if (mIsDocked) {
        mIsDocked = false;
        if (mIsDockedPosition == imSplitterIs::DockedBefore)
            emit Undocked(true);
        else if (mIsDockedPosition == imSplitterIs::DockedAfter)
            emit Undocked(false);
        mIsDockedPosition = imSplitterIs::NotDocked;
    }
    AdjustControlsBefore(dx, dy);
    AdjustControlsBeforeNoResize(dx, dy);
    AdjustControlsAfter(dx, dy);
    AdjustControlsAfterNoResize(dx, dy);
}

void imSplitter::Dock(bool before)
{
    // A docked bar ignores a call for the other end too; it has to be moved first.
    if (mIsDocked)
        return;
    const QRect r = SplitterKinds::windowRect(this);
    const int at = IsHorizontalSplitter ? r.top() : r.left();
    // In a window 600 wide with MinAfterArea 50 the limit is 550, so a bar at 530 moves by 20.
    const int limit = before ? MinBeforeArea : windowExtent() - MinAfterArea;
    // A bar already at the limit stays there (a zero distance would stand for the mouse).
    if (limit != at) {
        if (IsHorizontalSplitter)
            MoveSplitter(0, limit - at);
        else
            MoveSplitter(limit - at, 0);
    }
    // Set only after the move, or MoveSplitter would take the bar for docked and emit Undocked.
    mIsDocked = true;
    mIsDockedPosition = before ? imSplitterIs::DockedBefore : imSplitterIs::DockedAfter;
    emit Docked(before);
}

namespace {

void shift(QWidget* c, bool horizontal, int d, bool moveEdge, int grow)
{
    // The lists hold QPointers, which turn null when their control is destroyed.
    if (!c)
        return;
    if (moveEdge)
        c->move(c->pos() + (horizontal ? QPoint(0, d) : QPoint(d, 0)));
    if (grow != 0)
        c->resize(horizontal ? QSize(c->width(), c->height() + grow)
                             : QSize(c->width() + grow, c->height()));
    SplitterKinds::geometryChangedByCode(c);
}

} // namespace

// The near edge stays and the size takes the travel: 10 down makes a control 100 high 110 high.
void imSplitter::AdjustControlsBefore(int dx, int dy)
{
    const int d = IsHorizontalSplitter ? dy : dx;
    for (const auto& c : CtrlArrayBefore)
        shift(c, IsHorizontalSplitter, d, false, d);
}

void imSplitter::AdjustControlsBeforeNoResize(int dx, int dy)
{
    const int d = IsHorizontalSplitter ? dy : dx;
    for (const auto& c : CtrlArrayBeforeNoResize)
        shift(c, IsHorizontalSplitter, d, true, 0);
}

// Moving by d and growing by -d holds the far edge: top 200, height 100 and d 10 give top 210,
// height 90, bottom still 300.
void imSplitter::AdjustControlsAfter(int dx, int dy)
{
    const int d = IsHorizontalSplitter ? dy : dx;
    for (const auto& c : CtrlArrayAfter)
        shift(c, IsHorizontalSplitter, d, true, -d);
}

void imSplitter::AdjustControlsAfterNoResize(int dx, int dy)
{
    const int d = IsHorizontalSplitter ? dy : dx;
    for (const auto& c : CtrlArrayAfterNoResize)
        shift(c, IsHorizontalSplitter, d, true, 0);
}

void imSplitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    WidgetSurface g(&p, this);
    const double W = width();
    const double H = height();
    g.ForeColor = QColor(214, 216, 216);
    g.DrawLine(W / 2, 0, W / 2, H);
    g.ForeColor = QColor(255, 0, 0);
    // A bar 8 x 100 gets x 3 and y 47, so its dots start at 34, 47 and 60.
    const int x = int(W / 2 - 1);
    const int y = int(H / 2 - 3);
    g.FillOval(x, y - 13, 4, 4);
    g.FillOval(x, y, 4, 4);
    g.FillOval(x, y + 13, 4, 4);
    // Emitted last, so handlers draw over the line and dots; g ends with this method and must not
    // be kept.
    emit Paint(g);
}

void imSplitter::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    m_event = e;
    const QPoint g = mouseScreenPos();
    lastX = g.x();
    lastY = g.y();
    m_pressed = true;
    const QPoint at = e->position().toPoint();
    emit MouseDown(at.x(), at.y());
    // The event is Qt's and ends after the handler, so the pointer must not outlive it.
    m_event = nullptr;
    e->accept();
}

void imSplitter::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_pressed) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    m_event = e;
    MoveSplitter(0, 0);
    const QPoint at = e->position().toPoint();
    // Cleared before MouseDrag, so a handler calling MoveSplitter works from the cursor's present
    // position.
    m_event = nullptr;
    emit MouseDrag(at.x(), at.y());
}

void imSplitter::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_pressed || e->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    m_pressed = false;
    m_event = e;
    const QPoint at = e->position().toPoint();
    emit MouseUp(at.x(), at.y());
    if (!mIsDocked) {
        const QRect r = SplitterKinds::windowRect(this);
        const int p = IsHorizontalSplitter ? r.top() : r.left();
        // With the default sizes and a window 600 wide, a bar left at 39 docks before and one at
        // 561 docks after; 40 and 560 stay free.
        if (p < DockBeforeSize)
            Dock(true);
        else if (p > windowExtent() - DockAfterSize)
            Dock(false);
    }
    m_event = nullptr;
}

void imSplitter::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A docked bar emits no DoubleClick either.
    if (mIsDocked)
        return;
    m_event = e;
    if (DoubleClickAction == 1)
        Dock(true);
    else if (DoubleClickAction == 2)
        Dock(false);
    const QPoint at = e->position().toPoint();
    m_event = nullptr;
    emit DoubleClick(at.x(), at.y());
}
