/*
 * Shows the rendered page pictures one at a time and reports through finished() whether the print
 * button closed the window. The opening steps load page 0 into m_pic, so the pages must be
 * rendered before the window is made. Paging moves the shared index Drucken::bild, and enterPage
 * then takes a new m_pic from the shared list. Each paint scales m_pic, puts the result back into
 * the list and queues an update of the scroll ranges from it. The buttons record their outcome
 * before they close the window, and closeEvent passes it on.
 */
#include "printing/PrintPreview.h"

#include "app/WindowClose.h"
#include "printing/Drucken.h"

#include "controls/AutoButton.h"
#include "app/WindowHelpers.h"
#include "platform/EdgeLocks.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace {

std::function<void(PrintPreview&)> s_hook;

} // namespace

void PrintPreview::setShowHook(std::function<void(PrintPreview&)> hook)
{
    s_hook = std::move(hook);
}

PrintPreview::PrintPreview() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PrintPreview"));
    ui.setupUi(this);
    ui.Preview->paint = [this](QPainter& g) { Preview_Paint(g); };
    connect(ui.AutoButton1, &AutoButton::Action, this, [this] { AutoButton1_Action(); });
    connect(ui.AutoButton2, &AutoButton::Action, this, [this] { AutoButton2_Action(); });
    connect(ui.AutoButton3, &AutoButton::Action, this, [this] { AutoButton3_Action(); });
    connect(ui.Ausgang11, &AutoButton::Action, this, [this] { Ausgang11_Action(); });
    Event_Open();
    // Connected after Event_Open, so scroll bar changes made while opening request no repaint.
    connect(ui.vertScrollBar, &QScrollBar::valueChanged, ui.Preview, [this] { ui.Preview->update(); });
    connect(ui.HorzScrollBar, &QScrollBar::valueChanged, ui.Preview, [this] { ui.Preview->update(); });
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::Event_Open()
{
    ui.plus1->hide();
    ui.minus1->hide();
    // Measured before the resize: the width the window needs beside the page area, 580 - 565 = 15
    // with the form's own sizes.
    const int allowance = width() - ui.Preview->width();
    Drucken::bild = 0;
    ui.bildz->setText(QStringLiteral("1"));
    // value() gives a null picture for an empty list, which leaves wanted at the bare allowance.
    const QImage first = Drucken::p.value(0);
    const int wanted = first.width() + allowance;
    m_pic = first;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize ss = screen ? screen->geometry().size() : QSize(1024, 768);
    // On a 1024 x 768 screen a 595 wide page wants 610 and gets a 610 x 588 window; a 1100 wide
    // page wants 1115, over the limit of 1014, and gets 964 x 588.
    if (wanted < ss.width() - 10)
        resize(wanted, ss.height() - 180);
    else
        resize(std::min(1200, ss.width() - 60), ss.height() - 180);
    // the edge locks follow the resize at once
    QResizeEvent re(size(), QSize(580, 436));
    // Qt holds back the resize event of a hidden window until it is shown, but the lines below
    // already need the new size of the page area.
    QCoreApplication::sendEvent(this, &re);
    if (wanted < ui.Preview->width())
        m_leftmargin = allowance + 2;
    rangeRule(first, ui.Preview->width(), ui.Preview->height());
    m_factor1 = 1;
    WindowHelpers::WindowToCenter(this);
}

// The range is symmetric, with 0 putting the page at its home position. A 595 wide page in a 565
// wide area gives 595 - 282.5, cut to 312, so at the maximum the page's right edge sits near
// mid-area (595 - 312 = 283). A page of at most half the area gets the range 0 to 0.
void PrintPreview::rangeRule(const QImage& page, int areaW, int areaH)
{
    const int h = int(page.width() - areaW / 2.0);
    if (h > 0) {
        ui.HorzScrollBar->setRange(-h, h);
        ui.HorzScrollBar->setEnabled(true);
    } else if (ui.HorzScrollBar->minimum() < 0) {
        ui.HorzScrollBar->setRange(0, 0);
        ui.HorzScrollBar->repaint();
    }
    const int v = int(page.height() - areaH / 2.0);
    if (v > 0)
        ui.vertScrollBar->setRange(-v, v);
    else if (ui.vertScrollBar->minimum() < 0) {
        ui.vertScrollBar->setRange(0, 0);
        ui.vertScrollBar->repaint();
    }
}

QImage PrintPreview::ScalePicture(const QImage& pic, double f)
{
    if (pic.isNull() || f == 1.0)
        return pic;
    // int() cuts fractions: 101 x 51 at 0.5 becomes 50 x 25. A side cut to 0 makes a null image,
    // which no painter can open.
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
    const QRect area = ui.Preview->rect();
    g.fillRect(area, grey);
    const int i = Drucken::bild;
    // The list and the index belong to the print drivers too, so they are checked at each paint. A
    // non-null m_pic also keeps the divisions below from dividing by zero.
    if (i < 0 || i >= Drucken::p.size() || Drucken::p[i].isNull() || m_pic.isNull()) {
        g.setPen(grey);
        g.drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    // The ranges follow the page as drawn; setting them repaints the scroll bars, which must
    // not happen inside this paint event, so they are set right after it.
    if (!m_rangesPosted) {
        m_rangesPosted = true;
        QMetaObject::invokeMethod(this, [this] { rangesOfCurrentPage(); }, Qt::QueuedConnection);
    }
    // The larger ratio wins, so the page covers the area and overhangs in one direction. For 595 x
    // 842 in 565 x 367 the ratios are 0.95 and 0.44; 0.95 fills the width and leaves the height to
    // scroll.
    m_factor1 = std::max(double(ui.Preview->width()) / m_pic.width(),
                         double(ui.Preview->height()) / m_pic.height());
    // Scaling starts from m_pic, so repeated paints of a page do not scale an already scaled copy.
    // The list gets the result because rangesOfCurrentPage reads its size there.
    Drucken::p[i] = ScalePicture(m_pic, m_factor1);
    if (Drucken::p[i].isNull())
        return; // no copy could be made: the page area stays grey
    g.drawImage(QPoint(m_leftmargin - ui.HorzScrollBar->value(), -ui.vertScrollBar->value()),
                Drucken::p[i]);
}

void PrintPreview::rangesOfCurrentPage()
{
    // Cleared before the early return, or no later paint could queue an update again. Setting an
    // unchanged range emits no valueChanged, so paint and update do not chase each other.
    m_rangesPosted = false;
    const int i = Drucken::bild;
    if (i < 0 || i >= Drucken::p.size() || Drucken::p[i].isNull())
        return;
    rangeRule(Drucken::p[i], ui.Preview->width(), ui.Preview->height());
}

// Expects bild to be set already. The label counts from 1, so bild 2 shows as 3.
void PrintPreview::enterPage()
{
    ui.bildz->setText(QString::number(Drucken::bild + 1));
    m_factor1 = 1;
    m_pic = Drucken::p.value(Drucken::bild);
    ui.Preview->update();
}

void PrintPreview::AutoButton1_Action()
{
    // The list ends with an empty element, so the null test stops at the last page: one rendered
    // page makes a list of two, and element 1 is null.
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
    // Set before close(), which runs closeEvent at once and emits m_print from there.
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
        // QWidget::event would use Tab to move the focus before keyPressEvent saw it, so the
        // handler is called directly.
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    if (e->type() == QEvent::Show && s_hook) {
        // Taken out and cleared first, so the hook runs for one window only. The zero timer delays
        // it until the event loop runs, which under showModal() is the loop that closing the
        // window quits.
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
    App::closeIf(e, QStringLiteral("PrintPreview"), [] { return true; });
    // A window can receive more than one close event; the flag lets finished() go out once, so one
    // preview starts at most one print run.
    if (!m_closing) {
        m_closing = true;
        // the next preview is a new window, even before this one is deleted
        forgetInstance();
        emit finished(m_print);
    }
}

bool PrintPreview::showModal()
{
    bool print = false;
    QEventLoop loop;
    connect(this, &PrintPreview::finished, &loop, [&](bool pr) {
        print = pr;
        loop.quit();
    });
    // Set before show(), since Qt does not apply a changed modality to a window already visible.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    loop.exec();
    // Only the local result is read after the loop, so nothing here relies on the window's state
    // once it has closed.
    return print;
}
