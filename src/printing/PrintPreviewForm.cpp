// The form of the page preview.
#include "printing/PrintPreview.h"

#include "controls/AutoButton.h"
#include "app/NamedPictures.h"
#include "platform/EdgeLocks.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

PreviewPageArea::PreviewPageArea(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPageArea::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (paint)
        paint(g);
}

namespace {

AutoButton* pictureButton(QWidget* parent, const QPixmap& pic, const QRect& r)
{
    auto* b = new AutoButton(parent);
    b->setBackdrop(pic);
    b->setGeometry(r);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QScrollBar* scrollBar(Qt::Orientation o, QWidget* parent, const QRect& r)
{
    auto* s = new QScrollBar(o, parent);
    s->setGeometry(r);
    s->setRange(0, 100);
    s->setValue(0);
    s->setSingleStep(1);
    s->setPageStep(20);
    s->setFocusPolicy(Qt::NoFocus);
    return s;
}

} // namespace

void PrintPreviewUi::setupUi(QWidget* window)
{
    window->setWindowTitle(QStringLiteral("Voransicht"));
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    window->resize(580, 436);
    window->setMinimumSize(64, 64);
    window->setMaximumSize(32000, 32000);
    window->setFocusPolicy(Qt::StrongFocus);

    Preview = new PreviewPageArea(window);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(0, 0, 565, 367);
    vertScrollBar = scrollBar(Qt::Vertical, window, QRect(564, 0, 16, 366));
    vertScrollBar->setObjectName(QStringLiteral("vertScrollBar"));
    bildz = new QLabel(QStringLiteral("1"), window);
    bildz->setObjectName(QStringLiteral("bildz"));
    bildz->setGeometry(44, 398, 27, 20);
    bildz->setAlignment(Qt::AlignCenter);
    bildz->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    AutoButton1 = pictureButton(window, _x_ArrowButtonR(), QRect(74, 395, 24, 24));
    AutoButton1->setObjectName(QStringLiteral("AutoButton1"));
    AutoButton2 = pictureButton(window, _x_ArrowButtonL(), QRect(14, 395, 24, 24));
    AutoButton2->setObjectName(QStringLiteral("AutoButton2"));
    plus1 = pictureButton(window, _x_plus2mini(), QRect(360, 397, 26, 26));
    minus1 = pictureButton(window, _x_minus2mini(), QRect(397, 397, 26, 26));
    HorzScrollBar = scrollBar(Qt::Horizontal, window, QRect(-1, 366, 566, 15));
    HorzScrollBar->setObjectName(QStringLiteral("HorzScrollBar"));
    // the page follows the vertical thumb while dragged, the horizontal one on release
    HorzScrollBar->setTracking(false);
    AutoButton3 = pictureButton(window, _x_Print(), QRect(457, 395, 30, 27));
    AutoButton3->setObjectName(QStringLiteral("AutoButton3"));
    AutoButton3->setToolTip(QString());
    Ausgang11 = pictureButton(window, _x_Exit1(), QRect(528, 398, 29, 22));
    Ausgang11->setObjectName(QStringLiteral("Ausgang11"));

    EdgeLocks::set(Preview, true, true, true, true);
    EdgeLocks::set(vertScrollBar, false, true, true, true);
    EdgeLocks::set(bildz, true, false, false, true);
    EdgeLocks::set(AutoButton1, true, false, false, true);
    EdgeLocks::set(AutoButton2, true, false, false, true);
    EdgeLocks::set(plus1, false, false, true, true);
    EdgeLocks::set(minus1, false, false, true, true);
    EdgeLocks::set(HorzScrollBar, true, false, true, true);
    EdgeLocks::set(AutoButton3, true, false, false, true);
    EdgeLocks::set(Ausgang11, false, false, true, true);
    EdgeLocks::apply(window);

}
