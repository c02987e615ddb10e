// SmartSplitter: initialisation, mouse protocol, cursor and drawing.
#include "controls/splitters/SmartSplitter.h"

#include "controls/splitters/ControlKinds.h"
#include "platform/PageSurface.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>

namespace {

// Rounds to the nearest step and clamps: 0.5 gives 128, and a value above 1 gives 255.
QColor grey(double brightness)
{
    const int v = qBound(0, int(brightness * 255 + 0.5), 255);
    return QColor(v, v, v);
}

// Brightness in percent, five rows of five columns; -1: pixel not drawn.
const char* const kDimpleRows[5] = {"-1,49, 9,48,-1,", "48, 2,22,29,56,", "11,37,64,75,65,",
                                    "57,64,100,100,83,", "-1,75,96,84,-1"};
const char* const kDimpleRowsDisabled[5] = {"-1,62,42,62,-1,", "61,38,48,51,65,",
                                            "44,57,71,76,72,", "67,70,88,89,80,",
                                            "-1,77,87,81,-1"};

// The rows are joined into one string, which is why the first four end in a comma and the last
// does not. Row 2, column 3 is field 7, "22", stored as 0.22. A "-1" becomes -0.01, and drawDimple
// skips negative values. Index 0 of both dimensions stays unused.
void fillDimpleTable(double table[6][6], const char* const rows[5])
{
    QString all;
    for (int r = 0; r < 5; ++r)
        all += QLatin1String(rows[r]);
    const QStringList fields = all.split(QLatin1Char(','));
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            table[c][r] = fields.value(5 * (r - 1) + c - 1).trimmed().toDouble() / 100.0;
}

void pixel(PageSurface& g, int x, int y) { g.FillRect(x, y, 1, 1); }

// A one-pixel line between two points on one row or column, both ends included.
void hvLine(PageSurface& g, int x1, int y1, int x2, int y2)
{
    // The added 1 includes both ends: from 3 to 7 covers five pixels. The points may come in
    // either order.
    g.FillRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

} // namespace

// The queued call leaves the caller time to set fields and geometry after construction. If a show
// or a public operation comes first, the later queued call finds the bar initialised and returns.
SmartSplitter::SmartSplitter(QWidget* parent) : QWidget(parent)
{
    // The window opens its controls once it is built.
    QMetaObject::invokeMethod(this, &SmartSplitter::initializeSmartSplitter, Qt::QueuedConnection);
}

SmartSplitter::~SmartSplitter() = default;

int SmartSplitter::windowSize() const
{
    return isVertical ? window()->width() : window()->height();
}

// Runs once, in a fixed order: orientation first, because sizes and positions depend on it; then
// the flags for given limits, before derived values overwrite the fields; then the attaching;
// limits and proportion last, because they are measured on the attached controls.
void SmartSplitter::initializeSmartSplitter()
{
    // The second flag stops recursion, since setHandleType, position and attach are called further
    // down and begin with this function themselves.
    if (initializedSmartSplitter || initializingSmartSplitter)
        return;
    initializingSmartSplitter = true;
    // A square bar counts as horizontal, or as vertical with SwapOrientation. The choice is made
    // here only; a later resize does not change it.
    isVertical = SwapOrientation ? width() >= height() : width() < height();
    maxLimitPropSet = MaxLimit != 0;
    minLimitPropSet = MinLimit != 0;
    maxLimitOffsetPropSet = MaxLimitOffset != 0;
    minLimitOffsetPropSet = MinLimitOffset != 0;
    const QRect r = SplitterKinds::windowRect(this);
    positionAtOpen = isVertical ? r.left() : r.top();
    windowSizeAtOpen = windowSize();
    windowSizeLast = windowSizeAtOpen;
    setFocusPolicy(Qt::NoFocus);
    showWarningsDialogs = false;
    MaxLimitOffset = std::max(0, MaxLimitOffset);
    MinLimitOffset = std::max(0, MinLimitOffset);
    atMaxLimit = atMinLimit = doNotAttachEmbeddedControls = false;
    if (!minLimitPropSet)
        MinLimit = 9999;
    backgroundDark = true;
    colorLight = grey(0.58);
    colorLightDisabled = grey(0.63);
    colorMedium = grey(0.5);
    colorMediumDisabled = grey(0.55);
    colorDark = grey(0.42);
    colorDarkDisabled = grey(0.5);
    assignCursor();
    // A starting value for the case without a control after the bar. In a window 800 wide a bar of
    // 6 gets 794, and assignLimits then shifts it with the window size.
    if (!maxLimitPropSet)
        MaxLimit = isVertical ? window()->width() - width() : window()->height() - height();
    setHandleType(HandleType);
    fillDimpleTable(dimplePixelValue, kDimpleRows);
    fillDimpleTable(dimplePixelValueDisabled, kDimpleRowsDisabled);
    unAttachAllControls();
    if (window() != this) {
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    // Slots may attach controls here, after the lists were cleared. Nearby controls are searched
    // for only if the list is still empty afterwards, so one manual attach replaces the automatic
    // choice.
    emit Open();
    if (attachedControl.isEmpty())
        attachNearbyControls();
    assignLimits();
    const int span = proportionMax - proportionMin;
    // An empty range has no fraction: the bar counts as at its start.
    proportionValue = span == 0 ? 0.0 : double(position() - proportionMin) / span;
    proportionAtOpen = proportionValue;
    initializedSmartSplitter = true;
    initializingSmartSplitter = false;
}

int SmartSplitter::position()
{
    initializeSmartSplitter();
    const QRect r = SplitterKinds::windowRect(this);
    return isVertical ? r.left() : r.top();
}

void SmartSplitter::assignCursor()
{
    if (conceal || !isEnabled())
        unsetCursor();
    else
        setCursor(isVertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

// Sets only the drawing fields, not HandleType. In automatic mode a bar 14 thick and 200 long gets
// two large lines, one 8 thick gets two small ones, and one 11 thick keeps three small ones.
void SmartSplitter::setHandleType(int type)
{
    initializeSmartSplitter();
    switch (type) {
    case 0: {
        const int thickness = isVertical ? width() : height();
        const int length = isVertical ? height() : width();
        auto* tab = qobject_cast<QTabWidget*>(SplitterKinds::parentControl(this));
        // The textured window frame does not exist here, so only lines are chosen.
        const bool metalFrame = false;
        handleDimple = metalFrame && !tab;
        handleLarge = false;
        handleCount = 3;
        if (handleDimple) {
            if (thickness > 5 && length > 20) {
                handleLarge = true;
                handleCount = 1;
            }
        } else if (thickness > 12 && length > 120) {
            handleLarge = true;
            handleCount = 2;
        } else if (thickness < 10) {
            handleCount = 2;
        }
        break;
    }
    case 1: handleDimple = false; handleLarge = false; handleCount = 3; break;
    case 2: handleDimple = false; handleLarge = true; handleCount = 2; break;
    case 3: handleDimple = true; handleLarge = false; handleCount = 3; break;
    case 4: handleDimple = true; handleLarge = true; handleCount = 1; break;
    // With a count of 0 neither loop in drawHandle makes a pass, so no marks appear.
    default: handleCount = 0; break;
    }
    update();
}

bool SmartSplitter::activeAndEnabled() const
{
    return isEnabled() && window()->isActiveWindow();
}

void SmartSplitter::drawHandle(PageSurface& g)
{
    if (conceal)
        return;
    const int cx = width() / 2;
    const int cy = height() / 2;
    // While a drag without live update is running, only the bar itself moves; the outline makes it
    // stand out against the controls that have stayed in place.
    if (DisableLiveDrag && mouseDownTriggered) {
        g.ForeColor = palette().color(backgroundRole());
        g.FillRect(1, 1, width() - 2, height() - 2);
        g.ForeColor = colorMedium;
        hvLine(g, 0, 0, width() - 1, 0);
        hvLine(g, 0, height() - 1, width() - 1, height() - 1);
        hvLine(g, 0, 0, 0, height() - 1);
        hvLine(g, width() - 1, 0, width() - 1, height() - 1);
    }
    const int n = handleCount;
    if (handleDimple) {
        const int s = handleLarge ? 5 : 3;
        for (int k = 0; k < n; ++k) {
            // Spreads the dimples evenly around the centre: three small ones lie at -6, 0 and 6, a
            // single large one at 0.
            const int o = s * (2 * k + 1 - n);
            if (isVertical)
                drawDimple(g, cx, cy - o);
            else
                drawDimple(g, cx - o, cy);
        }
        return;
    }
    const double h = handleLarge ? 1.5 : 1.0;
    // Three small lines start at -2 and follow at 0 and 2. Two large ones start at int(-1.5),
    // which is -1, and the next lies at 2; the one after would be 5, beyond the bound of 3.
    int o = int(h - n * h);
    while (o <= n * h) {
        if (isVertical)
            drawBar(g, cx + o, cy);
        else
            drawBar(g, cx, cy + o);
        o = int(o + 2 * h);
    }
}

void SmartSplitter::drawBar(PageSurface& g, int x, int y)
{
    // L is the reach to each side of the centre, so a small line is 11 pixels long and a large one
    // 19.
    const int L = handleLarge ? 9 : 5;
    const bool normal = !initializedSmartSplitter || activeAndEnabled();
    const QColor light = normal ? colorLight : colorLightDisabled;
    const QColor medium = normal ? colorMedium : colorMediumDisabled;
    const QColor dark = normal ? colorDark : colorDarkDisabled;
    if (!handleLarge) {
        g.ForeColor = dark;
        if (isVertical)
            hvLine(g, x, y - L, x, y + L);
        else
            hvLine(g, x - L, y, x + L, y);
        return;
    }
    // A large mark is two pixels wide. The medium tone is drawn after the light one because its
    // short end pieces cover the first and last light pixel.
    if (isVertical) {
        g.ForeColor = light;
        hvLine(g, x, y - L, x, y + L);
        g.ForeColor = medium;
        hvLine(g, x - 1, y - L, x - 1, y + L);
        hvLine(g, x - 1, y - L, x, y - L);
        hvLine(g, x - 1, y + L, x, y + L);
    } else {
        g.ForeColor = light;
        hvLine(g, x - L, y, x + L, y);
        g.ForeColor = medium;
        hvLine(g, x - L, y - 1, x + L, y - 1);
        hvLine(g, x - L, y - 1, x - L, y);
        hvLine(g, x + L, y - 1, x + L, y);
    }
}

void SmartSplitter::drawDimple(PageSurface& g, int x, int y)
{
    const bool normal = !initializedSmartSplitter || activeAndEnabled();
    if (handleLarge) {
        const auto& table = normal ? dimplePixelValue : dimplePixelValueDisabled;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) {
                const double v = table[c][r];
                if (v >= 0) {
                    g.ForeColor = grey(v);
                    // Table index 3 is the centre, so indices 1 to 5 land at -2 to 2 around x and
                    // y.
                    pixel(g, x - 3 + c, y - 3 + r);
                }
            }
        return;
    }
    const double d = (!initializedSmartSplitter || (isEnabled() && !window()->isActiveWindow()))
                         ? 0.2 : 0.0;
    const double b = backgroundDark ? 0.68 : 0.8;
    g.ForeColor = grey(b + d);
    // The full block comes first; the pixels drawn after it replace the centre and the four sides,
    // and the corners keep this tone.
    g.FillRect(x - 1, y - 1, 3, 3);
    g.ForeColor = grey(0.44 + d);
    pixel(g, x - 1, y);
    pixel(g, x, y - 1);
    g.ForeColor = grey(0.6 + d);
    pixel(g, x, y + 1);
    pixel(g, x + 1, y);
    g.ForeColor = grey(0.3 + d);
    pixel(g, x, y);
}

void SmartSplitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    WidgetSurface g(&p, this);
    drawHandle(g);
    // Slots draw on top of the handle. The surface and its painter exist only during this call, so
    // a slot must not keep the reference.
    emit Paint(g);
}

void SmartSplitter::showEvent(QShowEvent* e)
{
    initializeSmartSplitter();
    QWidget::showEvent(e);
}

void SmartSplitter::enterEvent(QEnterEvent* e)
{
    // conceal is a plain field without a setter, so a change to it, or to the enabled state,
    // reaches the cursor at the next entry.
    assignCursor();
    QWidget::enterEvent(e);
    emit MouseEnter();
}

void SmartSplitter::mousePressEvent(QMouseEvent* e)
{
    initializeSmartSplitter();
    if (conceal || e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // Attached controls or the window may have changed size since the last drag, so the limits are
    // measured again before the first move.
    assignLimits();
    mouseDownTriggered = true;
    const QPoint at = e->position().toPoint();
    mouseDownX = at.x();
    mouseDownY = at.y();
    positionAtMouseDown = position();
    if (DisableLiveDrag)
        update(); // the outline
    emit MouseDown(at.x(), at.y());
    e->accept();
}

void SmartSplitter::mouseMoveEvent(QMouseEvent* e)
{
    if (!mouseDownTriggered) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    const QPoint at = e->position().toPoint();
    // The pointer position is relative to the bar, which moves along, so the difference is what
    // remains to be moved and not the total since the press. Grabbed at 3 and now at 8, the bar
    // moves by 5, and the pointer is at 3 again.
    moveDistance(isVertical ? at.x() - mouseDownX : at.y() - mouseDownY, false);
    emit MouseDrag(at.x(), at.y());
}

void SmartSplitter::mouseReleaseEvent(QMouseEvent* e)
{
    if (!mouseDownTriggered || e->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    const QPoint at = e->position().toPoint();
    if (DisableLiveDrag) {
        // During such a drag moveDistance moved the bar alone. The controls now get the whole way
        // in one step: pressed at 200 and released at 260 gives 60.
        const int distance = position() - positionAtMouseDown;
        adjustAttachedControls(distance, false);
        emit Moved(distance);
    }
    // Cleared before the repaint, otherwise drawHandle would draw the outline again.
    mouseDownTriggered = false;
    if (DisableLiveDrag)
        window()->update();
    emit MouseUp(at.x(), at.y());
}

bool SmartSplitter::eventFilter(QObject* o, QEvent* e)
{
    // The window can still refuse to close, so the check waits for the next turn of the event
    // loop. The event itself is passed on unchanged.
    if (o == m_watchedWindow && e->type() == QEvent::Close) {
        // Known only after the window's own handler: it is closed when it is hidden then.
        QMetaObject::invokeMethod(
            this, [this] {
                if (m_watchedWindow && !m_watchedWindow->isVisible())
                    windowClosed();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(o, e);
}

void SmartSplitter::windowClosed()
{
    // The lists are emptied before the signal, so slots of Close no longer find any attached
    // control.
    unAttachAllControls();
    emit Close();
}
