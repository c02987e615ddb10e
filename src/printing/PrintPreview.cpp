#include "printing/PrintPreview.h"

#include "printing/Drucken.h"

#include "app/NamedPictures.h"
#include "app/WindowHelpers.h"
#include "core/globalsModule.h"
#include "platform/EdgeLocks.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

QPointer<PrintPreview> s_instance;
std::function<void(PrintPreview&)> s_hook;

// The page area: a canvas that hands its painter to the window.
class PageArea : public QWidget {
public:
    PageArea(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent), m_paint(std::move(paint))
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        m_paint(g);
    }

private:
    std::function<void(QPainter&)> m_paint;
};

QToolButton* pictureButton(QWidget* parent, const QPixmap& pic, const QRect& r)
{
    auto* b = new QToolButton(parent);
    b->setGeometry(r);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(pic);
    b->setIconSize(r.size() - QSize(2, 2));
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

PrintPreview* PrintPreview::instance()
{
    if (!s_instance) {
        s_instance = new PrintPreview();
        s_instance->Event_Open();
    }
    return s_instance;
}

PrintPreview* PrintPreview::current()
{
    return s_instance;
}

void PrintPreview::setShowHook(std::function<void(PrintPreview&)> hook)
{
    s_hook = std::move(hook);
}

PrintPreview::PrintPreview() : QWidget(nullptr, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Voransicht"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(580, 436);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setFocusPolicy(Qt::StrongFocus);

    Preview = new PageArea(this, [this](QPainter& g) { Preview_Paint(g); });
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setGeometry(0, 0, 565, 367);
    vertScrollBar = scrollBar(Qt::Vertical, this, QRect(564, 0, 16, 366));
    vertScrollBar->setObjectName(QStringLiteral("vertScrollBar"));
    bildz = new QLabel(QStringLiteral("1"), this);
    bildz->setObjectName(QStringLiteral("bildz"));
    bildz->setGeometry(44, 398, 27, 20);
    bildz->setAlignment(Qt::AlignCenter);
    bildz->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    AutoButton1 = pictureButton(this, _x_ArrowButtonR(), QRect(74, 395, 24, 24));
    AutoButton1->setObjectName(QStringLiteral("AutoButton1"));
    AutoButton2 = pictureButton(this, _x_ArrowButtonL(), QRect(14, 395, 24, 24));
    AutoButton2->setObjectName(QStringLiteral("AutoButton2"));
    plus1 = pictureButton(this, _x_plus2mini(), QRect(360, 397, 26, 26));
    minus1 = pictureButton(this, _x_minus2mini(), QRect(397, 397, 26, 26));
    HorzScrollBar = scrollBar(Qt::Horizontal, this, QRect(-1, 366, 566, 15));
    HorzScrollBar->setObjectName(QStringLiteral("HorzScrollBar"));
    // the page follows the vertical thumb while dragged, the horizontal one on release
    HorzScrollBar->setTracking(false);
    AutoButton3 = pictureButton(this, _x_Print(), QRect(457, 395, 30, 27));
    AutoButton3->setObjectName(QStringLiteral("AutoButton3"));
    AutoButton3->setToolTip(QString());
    Ausgang11 = pictureButton(this, _x_Exit1(), QRect(528, 398, 29, 22));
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
    EdgeLocks::apply(this);

    connect(AutoButton1, &QToolButton::clicked, this, [this] { AutoButton1_Action(); });
    connect(AutoButton2, &QToolButton::clicked, this, [this] { AutoButton2_Action(); });
    connect(AutoButton3, &QToolButton::clicked, this, [this] { AutoButton3_Action(); });
    connect(Ausgang11, &QToolButton::clicked, this, [this] { Ausgang11_Action(); });
    connect(vertScrollBar, &QScrollBar::valueChanged, Preview, [this] { Preview->update(); });
    connect(HorzScrollBar, &QScrollBar::valueChanged, Preview, [this] { Preview->update(); });
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::Event_Open()
{
    plus1->hide();
    minus1->hide();
    const int allowance = width() - Preview->width();
    Drucken::bild = 0;
    bildz->setText(QStringLiteral("1"));
    const QImage first = Drucken::p.value(0);
    const int wanted = first.width() + allowance;
    m_pic = first;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize ss = screen ? screen->geometry().size() : QSize(1024, 768);
    if (wanted < ss.width() - 10)
        resize(wanted, ss.height() - 180);
    else
        resize(std::min(1200, ss.width() - 60), ss.height() - 180);
    // the edge locks follow the resize at once
    QResizeEvent re(size(), QSize(580, 436));
    QCoreApplication::sendEvent(this, &re);
    if (wanted < Preview->width())
        m_leftmargin = allowance + 2;
    rangeRule(first, Preview->width(), Preview->height());
    m_factor1 = 1;
    globalsModule::WindowToCenter(this);
}

void PrintPreview::rangeRule(const QImage& page, int areaW, int areaH)
{
    const int h = int(page.width() - areaW / 2.0);
    if (h > 0) {
        HorzScrollBar->setRange(-h, h);
        HorzScrollBar->setEnabled(true);
    } else if (HorzScrollBar->minimum() < 0) {
        HorzScrollBar->setRange(0, 0);
        HorzScrollBar->repaint();
    }
    const int v = int(page.height() - areaH / 2.0);
    if (v > 0)
        vertScrollBar->setRange(-v, v);
    else if (vertScrollBar->minimum() < 0) {
        vertScrollBar->setRange(0, 0);
        vertScrollBar->repaint();
    }
}

QImage PrintPreview::ScalePicture(const QImage& pic, double f)
{
    if (pic.isNull() || f == 1.0)
        return pic;
    QImage out(int(pic.width() * f), int(pic.height() * f), QImage::Format_RGB32);
    if (out.isNull())
        return {};
    QPainter g(&out);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRectF(0, 0, out.width(), out.height()), pic);
    return out;
}

void PrintPreview::Preview_Paint(QPainter& g)
{
    const QColor grey(204, 204, 204);
    const QRect area = Preview->rect();
    g.fillRect(area, grey);
    const int i = Drucken::bild;
    if (i < 0 || i >= Drucken::p.size() || Drucken::p[i].isNull() || m_pic.isNull()) {
        g.setPen(grey);
        g.drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    rangeRule(Drucken::p[i], area.width(), area.height());
    m_factor1 = std::max(double(Preview->width()) / m_pic.width(),
                         double(Preview->height()) / m_pic.height());
    Drucken::p[i] = ScalePicture(m_pic, m_factor1);
    if (Drucken::p[i].isNull())
        return; // no copy could be made: the page area stays grey
    g.drawImage(QPoint(m_leftmargin - HorzScrollBar->value(), -vertScrollBar->value()),
                Drucken::p[i]);
}

void PrintPreview::enterPage()
{
    bildz->setText(QString::number(Drucken::bild + 1));
    m_factor1 = 1;
    m_pic = Drucken::p.value(Drucken::bild);
    Preview->update();
}

void PrintPreview::AutoButton1_Action()
{
    const int next = Drucken::bild + 1;
    if (next >= Drucken::p.size() || Drucken::p[next].isNull())
        return;
    Drucken::bild = next;
    enterPage();
}

void PrintPreview::AutoButton2_Action()
{
    Drucken::bild = std::max(Drucken::bild - 1, 0);
    enterPage();
}

void PrintPreview::AutoButton3_Action()
{
    Drucken::gPrintOkay = true;
    Drucken::factor = 1;
    m_print = true;
    close();
}

void PrintPreview::Ausgang11_Action()
{
    Drucken::gPrintOkay = false;
    m_print = false;
    close();
}

void PrintPreview::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Left)
        AutoButton2_Action();
    if (e->key() == Qt::Key_Right || e->key() == Qt::Key_Tab)
        AutoButton1_Action();
    QWidget::keyPressEvent(e);
}

bool PrintPreview::eventFilter(QObject* o, QEvent* e)
{
    return QWidget::eventFilter(o, e);
}

bool PrintPreview::event(QEvent* e)
{
    // Tab pages forward like the right arrow (and is passed on)
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (e->type() == QEvent::Show && s_hook) {
        auto hook = std::move(s_hook);
        s_hook = nullptr;
        QPointer<PrintPreview> self(this);
        QTimer::singleShot(0, this, [self, hook] {
            if (self)
                hook(*self);
        });
    }
    return QWidget::event(e);
}

void PrintPreview::resizeEvent(QResizeEvent* e)
{
    m_factor1 = 1;
    QWidget::resizeEvent(e);
}

void PrintPreview::closeEvent(QCloseEvent* e)
{
    if (!m_closing) {
        m_closing = true;
        // the next preview is a new window, even before this one is deleted
        if (s_instance == this)
            s_instance = nullptr;
        emit finished(m_print);
    }
    QWidget::closeEvent(e);
}

bool PrintPreview::showModal()
{
    bool print = false;
    QEventLoop loop;
    connect(this, &PrintPreview::finished, &loop, [&](bool pr) {
        print = pr;
        loop.quit();
    });
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    loop.exec();
    return print;
}
