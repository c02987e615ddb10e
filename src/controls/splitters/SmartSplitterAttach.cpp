// SmartSplitter: attaching and detaching controls, limits, moving the bar and carrying the
// attached controls along.
#include "controls/splitters/ControlKinds.h"
#include "controls/splitters/SmartSplitter.h"

#include "platform/Dialogs.h"

#include <cmath>

using SplitterKinds::windowRect;

namespace {
// Slack in pixels for edges that should meet. The comparisons are strict: a gap of 4 still
// touches, a gap of 5 does not.
constexpr int kTolerance = 5;
}

// Attaches the controls that share the bar's parent and page, lie alongside it and touch one of
// its two long sides. Orientation is folded into plain numbers first: S and E bound the bar along
// its length, P is its near edge and T its thickness.
void SmartSplitter::attachNearbyControls()
{
    initializeSmartSplitter();
    int myPanel = -1;
    QWidget* myParent = SplitterKinds::parentControl(this, &myPanel);
    const QRect bar = windowRect(this);
    const int S = isVertical ? bar.top() : bar.left();
    const int E = S + (isVertical ? bar.height() : bar.width());
    const int P = isVertical ? bar.left() : bar.top();
    const int T = isVertical ? bar.width() : bar.height();
    const auto controls = SplitterKinds::windowControls(window());
    for (const auto& c : controls) {
        if (c.parentControl != myParent)
            continue;
        if (myParent && SplitterKinds::isPagePanel(myParent) && c.panelIndex != myPanel)
            continue;
        const QRect r = windowRect(c.widget);
        const int s = isVertical ? r.top() : r.left();
        const int e = s + (isVertical ? r.height() : r.width());
        // Three cases: the control starts within the bar's length, ends within it, or spans it.
        // For a bar from 100 to 300, a control from 0 to 400 is caught only by the third.
        const bool overlaps = (S - kTolerance < s && s < E + kTolerance)
                              || (S - kTolerance < e && e < E + kTolerance)
                              || (s - kTolerance < S && E < e + kTolerance);
        if (!overlaps)
            continue;
        const int n = isVertical ? r.left() : r.top();
        const int f = n + (isVertical ? r.width() : r.height());
        // Either the control's far edge meets the bar's near edge, or its near edge meets the
        // bar's far edge. For a bar at 200 that is 6 thick, a control ending at 197 or starting at
        // 208 qualifies. A bar thinner than the tolerance also matches itself here; attach turns
        // that away.
        if (!(std::abs(P - f) < kTolerance || std::abs(P + T - n) < kTolerance))
            continue;
        attach(c.widget);
    }
}

// Adds one entry to each of the eight parallel lists and works out how the control will follow the
// bar. Null, the bar itself and a control already in the list return before any list grows, which
// keeps the indices aligned.
void SmartSplitter::attach(QWidget* control)
{
    initializeSmartSplitter();
    if (!control || control == this)
        return;
    bool embedded = false;
    QWidget* parent = SplitterKinds::parentControl(control);
    // A deleted control leaves a null entry behind. It is skipped and not removed, since removing
    // it from this list alone would shift the indices against the others.
    for (const auto& entry : attachedControl) {
        if (!entry)
            continue;
        if (parent && entry == parent)
            embedded = true;
        if (entry == control) {
            if (showWarningsDialogs)
                Dialogs::msgBox(QStringLiteral("The control '") + control->objectName()
                                + QStringLiteral("' is already attached to smartSplitter '")
                                + objectName()
                                + QStringLiteral("'.   This attach request will be ignored."));
            return;
        }
    }
    const QRect r = windowRect(control);
    attachedControl.push_back(control);
    attachedControlNormallyVisible.push_back(SplitterKinds::visibleFlag(control));
    attachedControlShouldCenter.push_back(false);
    attachedControlMinSizeVisible.push_back(suggestMinSizeControlShouldBeVisible(control));
    attachedControlSize.push_back(isVertical ? r.width() : r.height());

    // The near edge alone decides the side. A control that starts exactly at the bar's position
    // counts as lying after it.
    const bool before = (isVertical ? r.left() : r.top()) < position();
    bool move = false;
    bool resize = false;
    if (before) {
        if (!embedded) {
            resize = suggestWhetherControlShouldResize(control);
        } else {
            const QRect pr = windowRect(parent);
            const int parentFar = isVertical ? pr.left() + pr.width() : pr.top() + pr.height();
            const int far = isVertical ? r.left() + r.width() : r.top() + r.height();
            // An embedded control stretches only if it reaches its parent's far edge. With the
            // parent ending at 200, a child ending at 198 grows along with it, and one ending at
            // 150 keeps its size.
            resize = std::abs(parentFar - far) < kTolerance
                     && suggestWhetherControlShouldResize(control);
        }
        setMinAttachedControl(control, true);
    } else {
        // Moving and shrinking by the same distance keeps the far edge in place. An embedded
        // control gets neither flag, because its parent carries it along and a move of its own
        // would shift it twice.
        if (!embedded) {
            move = true;
            resize = suggestWhetherControlShouldResize(control);
        }
        setMaxAttachedControl(control, true);
    }
    attachedControlBehind.push_back(before);
    attachedControlShouldMove.push_back(move);
    attachedControlShouldResize.push_back(resize);

    const int w = suggestOffsetSizeForControl(control);
    // Unless the form gave a snap zone, it grows to the largest value suggested for a control on
    // this side.
    if (before && !minLimitOffsetPropSet)
        MinLimitOffset = std::max(MinLimitOffset, w);
    if (!before && !maxLimitOffsetPropSet)
        MaxLimitOffset = std::max(MaxLimitOffset, w);

    if (doNotAttachEmbeddedControls || !controlCommonlyHasEmbeddedControls(control))
        return;
    // The contents follow only now, with the container already in the list, because the recursive
    // call recognises them as embedded by finding their parent there.
    const auto controls = SplitterKinds::windowControls(window());
    for (const auto& c : controls)
        if (c.parentControl == control)
            attach(c.widget);
}

void SmartSplitter::setMaxAttachedControl(QWidget* control, bool onlyIfFurther)
{
    initializeSmartSplitter();
    // Without the comparison the control is taken as it is, and null clears the field. With it,
    // null is ignored and the stored control stays.
    if (!onlyIfFurther) {
        maxAttachedControl = control;
        return;
    }
    if (!control)
        return;
    if (!maxAttachedControl) {
        maxAttachedControl = control;
        return;
    }
    const QRect stored = windowRect(maxAttachedControl);
    const QRect offered = windowRect(control);
    const int storedFar = isVertical ? stored.left() + stored.width() : stored.top() + stored.height();
    const int offeredFar = isVertical ? offered.left() + offered.width() : offered.top() + offered.height();
    // On equal far edges the control stored first is kept.
    if (storedFar < offeredFar)
        maxAttachedControl = control;
}

void SmartSplitter::setMinAttachedControl(QWidget* control, bool onlyIfFurther)
{
    initializeSmartSplitter();
    if (!onlyIfFurther) {
        minAttachedControl = control;
        return;
    }
    if (!control)
        return;
    if (!minAttachedControl) {
        minAttachedControl = control;
        return;
    }
    const QRect stored = windowRect(minAttachedControl);
    const QRect offered = windowRect(control);
    const int storedNear = isVertical ? stored.left() : stored.top();
    const int offeredNear = isVertical ? offered.left() : offered.top();
    // The mirror of the far side: only a strictly smaller near edge replaces the stored control.
    if (offeredNear < storedNear)
        minAttachedControl = control;
}

// Measures the range again from the present geometry. Limits given by the form stay as they are,
// while proportionMin and proportionMax follow the attached controls regardless.
void SmartSplitter::assignLimits()
{
    if (MinLimit == 9999)
        MinLimit = 0;
    const int thickness = isVertical ? width() : height();
    if (minAttachedControl) {
        const QRect r = windowRect(minAttachedControl);
        // At this limit the bar's far edge meets the control's near edge, so the control has no
        // room left: a control at 0 and a bar of 6 give -6.
        const int p = (isVertical ? r.left() : r.top()) - thickness;
        proportionMin = p;
        if (!minLimitPropSet)
            MinLimit = p;
    }
    int q;
    if (maxAttachedControl) {
        const QRect r = windowRect(maxAttachedControl);
        q = isVertical ? r.left() + r.width() : r.top() + r.height();
    } else {
        // Without a control after the bar, the limit shifts with the window: 794 at a width of 800
        // becomes 894 at 900.
        q = windowSize() + MaxLimit - windowSizeLast;
    }
    proportionMax = q;
    if (!maxLimitPropSet)
        MaxLimit = q;
    // Stored last, so that the line above still sees the old size and the next call counts only
    // the growth since this one.
    windowSizeLast = windowSize();
}

// Fits the bar to a changed layout. The limits come first because moveDistance works with them; a
// distance of 0 with reapply then restores snapping and proportion and checks the visibility of
// the controls again.
void SmartSplitter::behave()
{
    initializeSmartSplitter();
    assignLimits();
    moveDistance(0, true);
}

void SmartSplitter::unAttach(QWidget* control, bool quiet)
{
    if (!control) {
        if (!quiet)
            warningForControlNotAttached(control, QStringLiteral("unAttach"));
        return;
    }
    const int i = attachedControl.indexOf(control);
    if (i < 0) {
        if (!quiet)
            warningForControlNotAttached(control, QStringLiteral("unAttach"));
        return;
    }
    // The eight lists must lose the same index together, or the remaining controls would be paired
    // with the wrong flags.
    attachedControl.removeAt(i);
    attachedControlNormallyVisible.removeAt(i);
    attachedControlShouldCenter.removeAt(i);
    attachedControlMinSizeVisible.removeAt(i);
    attachedControlSize.removeAt(i);
    attachedControlBehind.removeAt(i);
    attachedControlShouldMove.removeAt(i);
    attachedControlShouldResize.removeAt(i);
    if (!controlCommonlyHasEmbeddedControls(control))
        return;
    const auto controls = SplitterKinds::windowControls(window());
    // Quiet, because some of the contents may not be attached, for instance if
    // doNotAttachEmbeddedControls was set.
    for (const auto& c : controls)
        if (c.parentControl == control)
            unAttach(c.widget, true);
}

void SmartSplitter::unAttachAllControls()
{
    // Only the bookkeeping is dropped; position, size and visibility of the controls stay as the
    // bar last left them.
    attachedControl.clear();
    attachedControlNormallyVisible.clear();
    attachedControlShouldCenter.clear();
    attachedControlMinSizeVisible.clear();
    attachedControlSize.clear();
    attachedControlBehind.clear();
    attachedControlShouldMove.clear();
    attachedControlShouldResize.clear();
    minAttachedControl = nullptr;
    maxAttachedControl = nullptr;
}

void SmartSplitter::warningForControlNotAttached(QWidget* control, const QString& methodName)
{
    if (!showWarningsDialogs)
        return;
    // Null needs its own text, as the other message reads the control's name.
    if (!control)
        Dialogs::msgBox(QStringLiteral("The control passed to the SmartSplitter '") + objectName()
                        + QStringLiteral("' method '") + methodName
                        + QStringLiteral("' is NIL.\n\nDon't go calling this method with "
                                         "nonexistent controls!"));
    else
        Dialogs::msgBox(QStringLiteral("The control '") + control->objectName()
                        + QStringLiteral("' passed to the SmartSplitter '") + objectName()
                        + QStringLiteral("' method '") + methodName
                        + QStringLiteral("' has not been attached.\n\nControl must be attached "
                                         "BEFORE calling this method."));
}

// Corrects the wanted distance step by step and then moves the bar: proportion, near snap zone,
// far snap zone, hard limits. p stays the starting position throughout, so p + distance is the
// target at each step.
void SmartSplitter::moveDistance(int distance, bool reapply)
{
    initializeSmartSplitter();
    if (MinLimit == 9999)
        MinLimit = 0;
    const int p = position();
    // The given distance is replaced by the way to the stored fraction: with a range of 0 to 800
    // and 0.25 the target is 200, so a bar at 150 gets 50.
    if (reapply && StayProportional)
        distance = int(std::trunc(proportionMin + double(proportionMax - proportionMin) * proportionValue - p));

    // In the nearer half of the zone the bar jumps to the limit, in the other half it is held at
    // the zone's edge. With MinLimit 0 and a zone of 100, a target of 40 becomes 0 and one of 60
    // becomes 100. When reapplied, a bar resting at the limit stays there, and StopAtMinOffset
    // rules out the jump.
    if ((MinLimit + MinLimitOffset / 2.0 > p + distance || (atMinLimit && reapply))
        && !StopAtMinOffset) {
        atMinLimit = true;
        distance = MinLimit - p;
    } else {
        atMinLimit = false;
        if (p + distance < MinLimit + MinLimitOffset)
            distance = MinLimit + MinLimitOffset - p;
    }
    // The same for the far side: with MaxLimit 800 and a zone of 100, a target of 760 becomes 800
    // and one of 740 becomes 700. It tests the distance already corrected above, so where both
    // zones overlap this side decides.
    if ((p + distance > MaxLimit - MaxLimitOffset / 2.0 || (atMaxLimit && reapply))
        && !StopAtMaxOffset) {
        atMaxLimit = true;
        distance = MaxLimit - p;
    } else {
        atMaxLimit = false;
        if (MaxLimit - MaxLimitOffset < p + distance)
            distance = MaxLimit - MaxLimitOffset - p;
    }
    // A zone wider than the range can push the target past the opposite limit: with limits 0 and
    // 50, a far zone of 100 and StopAtMaxOffset, the step above gives -50, which becomes 0 here.
    // The upper limit is applied last and wins if the two cross.
    if (p + distance < MinLimit)
        distance = MinLimit - p;
    if (p + distance > MaxLimit)
        distance = MaxLimit - p;

    // Updated before the early return, so the fraction is also current when the bar does not move.
    // It is clamped because limits given by the form may lie outside the measured range.
    const int span = proportionMax - proportionMin;
    // An empty range has no fraction: the bar counts as at its start.
    proportionValue = span == 0 ? 0.0 : qBound(0.0, double(p + distance - proportionMin) / span, 1.0);

    if (distance == 0 && !reapply)
        return;
    if (distance != 0) {
        // pos() is relative to the parent and p to the window, but a distance is the same in both.
        move(pos() + (isVertical ? QPoint(distance, 0) : QPoint(0, distance)));
        SplitterKinds::geometryChangedByCode(this);
    }
    // Without live drag the controls wait for mouseReleaseEvent. A reapplied move has no release
    // to follow, so they are adjusted at once, without the Moved signal.
    if (!DisableLiveDrag) {
        adjustAttachedControls(distance, reapply);
        emit Moved(distance);
    } else if (reapply) {
        adjustAttachedControls(distance, reapply);
    }
}

void SmartSplitter::adjustAttachedControls(int distance, bool reapply)
{
    // The bar has already moved, so this is its new place, while the controls are still at their
    // old ones.
    const QRect bar = windowRect(this);
    for (int i = 0; i < attachedControl.size(); ++i) {
        QWidget* c = attachedControl[i];
        if (!c)
            continue;
        const QRect r = windowRect(c);
        const int n0 = isVertical ? r.left() : r.top();
        const int s0 = isVertical ? r.width() : r.height();
        int n = n0;
        int s = s0;
        if (attachedControlShouldMove[i])
            n += distance;
        // A control after the bar that moves and resizes, reaching from 206 to 500, covers 236 to
        // 500 after a distance of 30.
        if (attachedControlShouldResize[i])
            s += attachedControlBehind[i] ? distance : -distance;
        if (s < 1 && SplitterKinds::visibleFlag(c))
            c->hide();
        bool changed = false;
        if (s != s0) {
            c->resize(isVertical ? QSize(s, r.height()) : QSize(r.width(), s));
            changed = true;
        }
        if (n != n0) {
            // n is a window coordinate but move() expects one relative to the parent, so only the
            // difference is added.
            c->move(c->pos() + (isVertical ? QPoint(n - n0, 0) : QPoint(0, n - n0)));
            changed = true;
        }
        if (changed)
            SplitterKinds::geometryChangedByCode(c);

        // Starts from the size alone; the two tests that follow can only turn it to false.
        bool show = s >= attachedControlMinSizeVisible[i] && s >= 1;
        // A control that neither moves nor resizes can end up under the bar and is then hidden.
        // One pixel of overlap is allowed for a vertical bar and two for a horizontal one: a
        // control before the bar that ends at 180 stays at bar position 179 and goes at 178.
        if (!attachedControlShouldMove[i] && !attachedControlShouldResize[i]) {
            const QRect cr = windowRect(c);
            if (isVertical) {
                if (attachedControlBehind[i] ? cr.left() + cr.width() > bar.left() + 1
                                             : cr.left() < bar.left() + bar.width() - 1)
                    show = false;
            } else {
                if (attachedControlBehind[i] ? cr.top() + cr.height() > bar.top() + 2
                                             : cr.top() < bar.top() + bar.height() - 2)
                    show = false;
            }
        }
        // A control that sticks out of its parent on any side is hidden. Attached bars are exempt,
        // since at its lower limit a bar may lie one thickness outside.
        if (!qobject_cast<SmartSplitter*>(c)) {
            if (QWidget* parent = SplitterKinds::parentControl(c)) {
                const QRect pr = windowRect(parent);
                const QRect cr = windowRect(c);
                if (cr.left() < pr.left() || cr.left() + cr.width() > pr.left() + pr.width()
                    || cr.top() < pr.top() || cr.top() + cr.height() > pr.top() + pr.height())
                    show = false;
            }
        }
        const bool visible = SplitterKinds::visibleFlag(c);
        if (show) {
            // Controls that were hidden when they were attached are not brought back.
            if (!visible && attachedControlNormallyVisible[i])
                c->show();
        } else if (visible) {
            c->hide();
        }
    }
    // behave() arrives here with reapply set, so the adjustment goes one bar deep, and two bars
    // attached to each other do not keep calling one another.
    if (reapply)
        return;
    // A second pass, because the other bars measure their limits on controls that must all have
    // been placed first.
    for (int i = 0; i < attachedControl.size(); ++i) {
        auto* other = qobject_cast<SmartSplitter*>(attachedControl[i].data());
        if (other && other->isVertical == isVertical)
            other->behave();
    }
}
