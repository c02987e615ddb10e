// The print drivers and their two targets.
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "printing/PrintTargets.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QPrinter>

namespace Drucken {

// ---- page pictures -------------------------------------------------------------------------

PagePictureSurface::PagePictureSurface(int pageWidth, int pageHeight, double f)
    : PainterSurface(nullptr, nullptr, 1.0, int(pageWidth * f), int(pageHeight * f)),
      m_pw(pageWidth), m_ph(pageHeight), m_f(f)
{
    // a fresh page list: exactly page 0 and one empty element
    Seitenzahl = 1;
    p = QVector<QImage>(2);
    bild = 0;
    begin();
}

PagePictureSurface::~PagePictureSurface()
{
    finish();
}

void PagePictureSurface::begin()
{
    m_img = QImage(int(m_pw * m_f), int(m_ph * m_f), QImage::Format_RGB32);
    m_img.fill(Qt::white);
    // 72 dpi, so a text size is a size in pixels
    m_img.setDotsPerMeterX(2835);
    m_img.setDotsPerMeterY(2835);
    m_painter = std::make_unique<QPainter>(&m_img);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    rebind(m_painter.get(), &m_img);
}

void PagePictureSurface::finish()
{
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    rebind(nullptr, nullptr);
    if (bild >= 0 && bild < p.size())
        p[bild] = m_img;
}

void PagePictureSurface::NextPage()
{
    finish();
    ++bild;
    ++Seitenzahl;
    p.resize(Seitenzahl + 1);
    begin();
}

int PagePictureSurface::PageCount() const
{
    return Seitenzahl;
}

// ---- print job -----------------------------------------------------------------------------

PrintJobSurface::PrintJobSurface(QPrinter* printer)
    : PainterSurface(nullptr, printer, printer->resolution() / 72.0,
                     printer->pageLayout().fullRectPoints().width(),
                     printer->pageLayout().fullRectPoints().height()),
      m_printer(printer)
{
}

PrintJobSurface::~PrintJobSurface()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

bool PrintJobSurface::active() const
{
    return m_painter && m_painter->isActive();
}

bool PrintJobSurface::start()
{
    m_drawn = true;
    if (m_painter)
        return m_painter->isActive();
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer)) {
        m_failed = true;
        return false;
    }
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->scale(m_scale, m_scale);
    rebind(m_painter.get(), m_printer);
    // sheets turned before the first drawing stay blank
    for (int i = 1; i < m_pages; ++i)
        m_printer->newPage();
    return true;
}

void PrintJobSurface::NextPage()
{
    if (active())
        m_printer->newPage();
    ++m_pages;
}

bool PrintJobSurface::end()
{
    if (!active())
        return false;
    const bool ok = m_painter->end();
    m_painter.reset();
    return ok;
}

void PrintJobSurface::abort()
{
    if (active()) {
        m_printer->abort();
        m_painter->end();
    }
    m_painter.reset();
}

#define ZEL_DRAW(call)                                                                         \
    if (start())                                                                               \
        call;

void PrintJobSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    ZEL_DRAW(PainterSurface::DrawLine(x1, y1, x2, y2))
}
void PrintJobSurface::DrawRect(double x, double y, double w, double h)
{
    ZEL_DRAW(PainterSurface::DrawRect(x, y, w, h))
}
void PrintJobSurface::FillRect(double x, double y, double w, double h)
{
    ZEL_DRAW(PainterSurface::FillRect(x, y, w, h))
}
void PrintJobSurface::DrawRoundRect(double x, double y, double w, double h, double ow, double oh)
{
    ZEL_DRAW(PainterSurface::DrawRoundRect(x, y, w, h, ow, oh))
}
void PrintJobSurface::FillRoundRect(double x, double y, double w, double h, double ow, double oh)
{
    ZEL_DRAW(PainterSurface::FillRoundRect(x, y, w, h, ow, oh))
}
void PrintJobSurface::DrawOval(double x, double y, double w, double h)
{
    ZEL_DRAW(PainterSurface::DrawOval(x, y, w, h))
}
void PrintJobSurface::FillOval(double x, double y, double w, double h)
{
    ZEL_DRAW(PainterSurface::FillOval(x, y, w, h))
}
void PrintJobSurface::DrawPicture(const QImage& img, double x, double y, double w, double h)
{
    if (img.isNull())
        return;
    ZEL_DRAW(PainterSurface::DrawPicture(img, x, y, w, h))
}
void PrintJobSurface::drawLine1(const QString& line, double x, double y, double scaleX)
{
    if (line.trimmed().isEmpty())
        return;
    ZEL_DRAW(PainterSurface::drawLine1(line, x, y, scaleX))
}
#undef ZEL_DRAW

// ---- drivers -------------------------------------------------------------------------------

int renderPreview(const Printout& routine, double previewFactor)
{
    // a preview still open shows the page list about to be replaced
    if (PrintPreview* open = PrintPreview::current())
        open->close();
    gPrintOkay = false;
    factor = previewFactor;
    PagePictureSurface g(pageWidth(), pageHeight(), factor);
    Texteigenschaft(g);
    if (routine)
        routine(g);
    g.finish();
    return Seitenzahl;
}

bool druckePfad(const Printout& routine)
{
    gPrintOkay = true;
    factor = 1.0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(currentLayout());
    if (!Dialogs::printDialog(&printer))
        return false;
    // page units count from the sheet's corner, as on the preview's page pictures
    printer.setFullPage(true);
    PrintJobSurface g(&printer);
    Texteigenschaft(g);
    if (routine)
        routine(g);
    if (g.failed()) {
        g.abort();
        Dialogs::msgBox(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
        return false;
    }
    if (!g.drawn())
        return false; // nothing drawn: no job was started, nothing is sent
    return g.end();
}

void Vorschau(const Printout& routine, double previewFactor)
{
    printsettings(ThePrinter);
    renderPreview(routine, previewFactor);
    if (PrintPreview::instance()->showModal())
        druckePfad(routine);
}

void VorschauOhneWarten(const Printout& routine, double previewFactor, QObject* owner)
{
    printsettings(ThePrinter);
    renderPreview(routine, previewFactor);
    PrintPreview* w = PrintPreview::instance();
    QPointer<QObject> guard(owner);
    const bool owned = owner != nullptr;
    QObject::connect(w, &PrintPreview::finished, qApp, [routine, guard, owned](bool print) {
        if (!print)
            return;
        // after the preview has closed
        QTimer::singleShot(0, qApp, [routine, guard, owned] {
            if (!owned || guard)
                druckePfad(routine);
        });
    });
    w->show();
}

void Ausdruck(const Printout& routine)
{
    printsettings(ThePrinter);
    druckePfad(routine);
}

void Druck(bool preview, const Printout& routine, double previewFactor)
{
    if (preview)
        Vorschau(routine, previewFactor);
    else
        Ausdruck(routine);
}

} // namespace Drucken
