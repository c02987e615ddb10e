// The form of the page preview.
#include "printing/PrintPreview.h"

#include "app/NamedPictures.h"
#include "controls/AutoButton.h"
#include "controls/FormParts.h"
#include "platform/EdgeLocks.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

PreviewPageArea::PreviewPageArea(QWidget* parent)
    : QWidget(parent)
{
    // The focus stays off the canvas, because the paging keys are handled by the window.
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background before a paint, so the callback must cover the whole
    // area; Preview_Paint does so with its grey fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPageArea::paintEvent(QPaintEvent*)
{
    // The painter lives for this one call, so the callback must not keep it. Until the window has
    // set paint, nothing is drawn.
    QPainter g(this);
    if (paint)
        paint(g);
}

// Has to run before any control pointer is used. The rectangles below are meant for the 580 x 436
// window set here.
void PrintPreviewUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Voransicht"));
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    window->resize(580, 436);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    window->setFocusPolicy(Qt::StrongFocus);

    const FormParts parts(window);
    const int L = FormParts::Left, T = FormParts::Top, R = FormParts::Right, B = FormParts::Bottom;
    const auto locked = [](int edges) { return FormStyle().lock(edges); };
    Preview = parts.put(
        new PreviewPageArea(window), "Preview", { 0, 0, 565, 367 }, locked(L | T | R | B));
    // The area's columns run from 0 to 564, so the bar at x 564 covers the last one; the
    // horizontal bar at y 366 covers the last row likewise.
    vertScrollBar = parts.scrollBar(
        window, "vertScrollBar", Qt::Vertical, { 564, 0, 16, 366 }, locked(T | R | B));
    bildz = parts.label(window, "bildz", QStringLiteral("1"), { 44, 398, 27, 20 },
        FormStyle()
            .keepFont()
            .color(QStringLiteral("rgb(0, 0, 255)"))
            .align(Qt::AlignCenter)
            .lock(L | B));
    AutoButton1 = parts.pictureButton(
        window, "AutoButton1", _x_ArrowButtonR(), { 74, 395, 24, 24 }, locked(L | B));
    AutoButton2 = parts.pictureButton(
        window, "AutoButton2", _x_ArrowButtonL(), { 14, 395, 24, 24 }, locked(L | B));
    // These two are hidden again by the window's opening steps.
    plus1 = parts.pictureButton(window, "", _x_plus2mini(), { 360, 397, 26, 26 }, locked(R | B));
    minus1 = parts.pictureButton(window, "", _x_minus2mini(), { 397, 397, 26, 26 }, locked(R | B));
    HorzScrollBar = parts.scrollBar(
        window, "HorzScrollBar", Qt::Horizontal, { -1, 366, 566, 15 }, locked(L | R | B));
    // the page follows the vertical thumb while dragged, the horizontal one on release
    HorzScrollBar->setTracking(false);
    AutoButton3 = parts.pictureButton(
        window, "AutoButton3", _x_Print(), { 457, 395, 30, 27 }, locked(L | B));
    AutoButton3->setToolTip(QString());
    Ausgang11
        = parts.pictureButton(window, "Ausgang11", _x_Exit1(), { 528, 398, 29, 22 }, locked(R | B));
    // Comes last, when all controls exist and have their starting places.
    EdgeLocks::apply(window);
}
