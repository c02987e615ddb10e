// The print drivers and their two targets.
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "printing/PrintTargets.h"

#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/ShownCourse.h"
#include "core/globalsModule.h"
#include "platform/Dialogs.h"
#include "platform/PrintSpool.h"

#include <QApplication>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPointer>
#include <QTimer>
#include <QPrinter>

namespace Drucken {

// ---- page pictures -------------------------------------------------------------------------

PagePictureSurface::PagePictureSurface(int pageWidth, int pageHeight, double f)
    : PainterSurface(nullptr, nullptr, 1.0, int(pageWidth * f), int(pageHeight * f)),
      m_pw(pageWidth), m_ph(pageHeight), m_f(f)
{
    // The old pictures are set aside before the list is replaced, so begin() can draw on their
    // memory instead of allocating anew.
    for (QImage& img : p)
        if (!img.isNull())
            m_spare.push_back(std::move(img));
    // a fresh page list: exactly page 0 and one empty element
    Seitenzahl = 1;
    // The list holds Seitenzahl + 1 elements, a rule NextPage keeps; the empty last one stops the
    // preview's paging.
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
    // Fractions are cut: a page width of 595 at factor 1.5 gives 892 pixels.
    const QSize size(int(m_pw * m_f), int(m_ph * m_f));
    m_img = QImage();
    while (!m_spare.empty() && m_img.isNull()) {
        QImage img = std::move(m_spare.back());
        m_spare.pop_back();
        // A spare must have no other holder, such as a preview's m_pic, or drawing on it would
        // copy the pixels first. Spares that do not fit are dropped as the loop goes on.
        if (img.isDetached() && img.size() == size && img.format() == QImage::Format_RGB32
            && img.devicePixelRatio() == 1.0)
            m_img = std::move(img);
    }
    if (m_img.isNull())
        m_img = QImage(size, QImage::Format_RGB32);
    // Both a reused and a newly made image start with undefined or old pixels.
    m_img.fill(Qt::white);
    // 72 dpi, so a text size is a size in pixels
    m_img.setDotsPerMeterX(2835);
    // 2835 dots per metre times 0.0254 is 72.009 dots per inch.
    m_img.setDotsPerMeterY(2835);
    m_painter = std::make_unique<QPainter>(&m_img);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    rebind(m_painter.get(), &m_img);
}

// The painter ends before its image is handed over. Releasing m_img afterwards leaves the list as
// the picture's holder, so a later run can find it unshared. A second call finds no painter and
// returns, which lets the destructor follow an explicit finish().
void PagePictureSurface::finish()
{
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    rebind(nullptr, nullptr);
    if (bild >= 0 && bild < p.size())
        p[bild] = m_img;
    m_img = QImage();
}

void PagePictureSurface::NextPage()
{
    // Must come before the counters move, since it stores the picture under the old bild. Going on
    // from page 0 leaves bild 1, Seitenzahl 2 and three list elements.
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
    : m_printer(printer),
      m_metrics(nullptr, printer, printer->resolution() / 72.0,
                printer->pageLayout().paintRectPoints().width(),
                printer->pageLayout().paintRectPoints().height())
{
}

PrintJobSurface::~PrintJobSurface() = default;

// The routine sets font, colour and pen on this object, so they are copied over before each
// measurement or drawing.
PageSurface& PrintJobSurface::withState(PageSurface& to) const
{
    to.TextFont = TextFont;
    to.TextSize = TextSize;
    to.Bold = Bold;
    to.Italic = Italic;
    to.Underline = Underline;
    to.ForeColor = ForeColor;
    to.PenWidth = PenWidth;
    to.PenHeight = PenHeight;
    return to;
}

// Opens the print job at the first drawing, not before; measuring goes through m_metrics and opens
// none. m_drawn is set even when the start fails, so the driver can tell a failed job from an
// empty one. After a failure no new attempt is made.
PrinterSurface* PrintJobSurface::job()
{
    m_drawn = true;
    if (!m_job && !m_failed) {
        m_job = std::make_unique<PrinterSurface>(m_printer);
        const QPaintEngine* engine = m_printer->paintEngine();
        if (!engine || !engine->isActive()) {
            m_failed = true;
            return nullptr;
        }
        // sheets turned before the first drawing stay blank
        for (int i = 1; i < m_pages; ++i)
            m_job->NextPage();
    }
    if (m_failed)
        return nullptr;
    withState(*m_job);
    return m_job.get();
}

// Tells whether the cached measurements still hold. A changed font, or a cache of 50000 widths,
// empties it and returns false; colour and pen do not matter to a measurement.
bool PrintJobSurface::sameFontAsMeasured()
{
    const Font now{TextFont, TextSize, Bold, Italic, Underline};
    if (now == m_measured && m_widths.size() < 50000)
        return true;
    m_measured = now;
    m_widths.clear();
    m_lineHeight = -1;
    return false;
}

double PrintJobSurface::StringWidth(const QString& text)
{
    if (sameFontAsMeasured()) {
        const auto it = m_widths.constFind(text);
        if (it != m_widths.constEnd())
            return *it;
    }
    // Reached for a new font as well as for a text not yet measured; the cache has been emptied by
    // now if the font changed, so the new width belongs to m_measured.
    const double w = withState(m_metrics).StringWidth(text);
    m_widths.insert(text, w);
    return w;
}

double PrintJobSurface::TextAscent()
{
    return withState(m_metrics).TextAscent();
}

double PrintJobSurface::TextHeight()
{
    // The font check must run first because it resets the height. The test for -1 is still needed:
    // StringWidth may have taken over the new font without measuring its height.
    if (!sameFontAsMeasured() || m_lineHeight < 0)
        m_lineHeight = withState(m_metrics).TextHeight();
    return m_lineHeight;
}

void PrintJobSurface::NextPage()
{
    // After a failed start m_job still exists, hence both tests. Without a job the turn is only
    // counted, and job() catches up later.
    if (m_job && !m_failed)
        m_job->NextPage();
    ++m_pages;
}

bool PrintJobSurface::end()
{
    // False also when nothing was drawn, so the driver asks drawn() first.
    if (!m_job || m_failed)
        return false;
    const bool ok = m_job->end();
    m_job.reset();
    return ok;
}

void PrintJobSurface::abort()
{
    if (m_job)
        m_job->abort();
    m_job.reset();
}

// Like the other shapes below, this may start the job and does nothing once the start has failed.
void PrintJobSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    if (PrinterSurface* j = job())
        j->DrawLine(x1, y1, x2, y2);
}
void PrintJobSurface::DrawRect(double x, double y, double w, double h)
{
    if (PrinterSurface* j = job())
        j->DrawRect(x, y, w, h);
}
void PrintJobSurface::FillRect(double x, double y, double w, double h)
{
    if (PrinterSurface* j = job())
        j->FillRect(x, y, w, h);
}
void PrintJobSurface::DrawRoundRect(double x, double y, double w, double h, double ow, double oh)
{
    if (PrinterSurface* j = job())
        j->DrawRoundRect(x, y, w, h, ow, oh);
}
void PrintJobSurface::FillRoundRect(double x, double y, double w, double h, double ow, double oh)
{
    if (PrinterSurface* j = job())
        j->FillRoundRect(x, y, w, h, ow, oh);
}
void PrintJobSurface::DrawOval(double x, double y, double w, double h)
{
    if (PrinterSurface* j = job())
        j->DrawOval(x, y, w, h);
}
void PrintJobSurface::FillOval(double x, double y, double w, double h)
{
    if (PrinterSurface* j = job())
        j->FillOval(x, y, w, h);
}
void PrintJobSurface::DrawPicture(const QImage& img, double x, double y, double w, double h)
{
    // Tested before job() is called, so an empty picture alone starts no print job.
    if (img.isNull())
        return;
    if (PrinterSurface* j = job())
        j->DrawPicture(img, x, y, w, h);
}
void PrintJobSurface::drawLine1(const QString& line, double x, double y, double scaleX)
{
    // A blank line likewise starts no job.
    if (line.trimmed().isEmpty())
        return;
    PrinterSurface* j = job();
    if (!j)
        return;
    // one line, no line ends: DrawString draws it as it is, or condensed to the width given
    if (scaleX == 1.0)
        j->DrawString(line, x, y);
    else
        j->DrawString(line, x, y, j->StringWidth(line) * scaleX, true);
}

// ---- drivers -------------------------------------------------------------------------------

Seitenlage::Seitenlage(Lage lage)
{
    // Changes the shared ThePrinter for landscape only and puts the old value back on destruction,
    // so the object must be a named local that outlives the whole run.
    if (lage != Lage::Quer)
        return;
    m_turned = true;
    m_before = ThePrinter;
    QPageLayout quer = currentLayout();
    quer.setOrientation(QPageLayout::Landscape);
    ThePrinter = quer;
}

Seitenlage::~Seitenlage()
{
    if (m_turned)
        ThePrinter = m_before;
}

int renderPreview(const Printout& routine, double previewFactor, Lage lage)
{
    const Seitenlage turned(lage);
    // a preview still open shows the page list about to be replaced
    if (PrintPreview* open = PrintPreview::current())
        open->close();
    // Closing the window by its frame leaves this false; the preview's print button sets it.
    gPrintOkay = false;
    factor = previewFactor;
    PagePictureSurface g(pageWidth(), pageHeight(), factor);
    Texteigenschaft(g);
    if (routine)
        routine(g);
    // The last page has no NextPage after it, so this call puts it into the list. bild still
    // points to that page; the preview's opening steps set it back to 0.
    g.finish();
    return Seitenzahl;
}

// An existing file gives its folder and an existing folder gives itself. Otherwise the course list
// folder is taken, or an empty string if that is no folder.
QString pdfOrdner(const QString& datei, bool seki)
{
    const QFileInfo liste(datei);
    if (!datei.isEmpty() && liste.isFile())
        return liste.absolutePath();
    if (!datei.isEmpty() && liste.isDir())
        return liste.absoluteFilePath();
    const QString ordner = globalsModule::KurslistenOrdner(seki);
    return QFileInfo(ordner).isDir() ? QFileInfo(ordner).absoluteFilePath() : QString();
}

QString pdfOrdner(const ShownCourse& kurs) { return pdfOrdner(kurs.datei, kurs.mode().SEKI); }

QString pdfOrdner() { return pdfOrdner(CurrentCourse::datei(), globalsModule::SEKI); }

bool druckePfad(const Printout& routine, Lage lage, const QString& pdfFolder)
{
    const Seitenlage turned(lage);
    gPrintOkay = true;
    factor = 1.0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(currentLayout());
    if (!Dialogs::printDialog(&printer, pdfFolder))
        return false;
    // a sheet picked in the printer dialog is checked as the page set-ups check theirs
    if (!holdsPrintouts(printer.pageLayout())) {
        Dialogs::msgBox(tooSmallText(printer.pageLayout(), true));
        return false;
    }
    PrintSpool spool(&printer);
    if (!spool.ready()) {
        Dialogs::msgBox(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."),
                        spool.errorString());
        return false;
    }
    // page units count from the sheet's corner, as on the preview's page pictures
    printer.setFullPage(true);
    // one device unit per page unit: at 1200 dpi the surface's font sizes bottom out near 8
    // points, so 7-point text came out larger than in the preview
    printer.setResolution(72);
    PrintJobSurface g(&printer);
    Texteigenschaft(g);
    if (routine)
        routine(g);
    // Asked first, because a failed start also counts as drawn and would otherwise end in a plain
    // false from end(), without a message.
    if (g.failed()) {
        g.abort();
        Dialogs::msgBox(QStringLiteral("Der Druckauftrag konnte nicht begonnen werden."));
        return false;
    }
    if (!g.drawn())
        return false; // nothing drawn: no job was started, nothing is sent
    if (!g.end())
        return false;
    // Only after the painting has ended; true needs both steps to succeed.
    return spool.finish();
}

// The routine runs twice, once for the pictures and once for the printer at factor 1, so it must
// be repeatable. Each run turns the page layout for itself.
void Vorschau(const Printout& routine, double previewFactor, Lage lage, const QString& pdfFolder)
{
    printsettings(ThePrinter);
    renderPreview(routine, previewFactor, lage);
    if (PrintPreview::instance()->showModal())
        druckePfad(routine, lage, pdfFolder);
}

void VorschauOhneWarten(const Printout& routine, double previewFactor, QObject* owner, Lage lage,
                        const QString& pdfFolder)
{
    printsettings(ThePrinter);
    renderPreview(routine, previewFactor, lage);
    // Has to follow the rendering, since a new window reads page 0 while it is being made.
    PrintPreview* w = PrintPreview::instance();
    // A null guard alone could mean "no owner given" or "owner gone"; owned keeps the two apart.
    // Without an owner the print goes ahead, with a deleted one it is dropped.
    QPointer<QObject> guard(owner);
    const bool owned = owner != nullptr;
    // Everything is captured by value, because this function has long returned when the window
    // closes.
    QObject::connect(w, &PrintPreview::finished, qApp, [routine, guard, owned, lage, pdfFolder](bool print) {
        if (!print)
            return;
        // after the preview has closed
        QTimer::singleShot(0, qApp, [routine, guard, owned, lage, pdfFolder] {
            if (!owned || guard)
                druckePfad(routine, lage, pdfFolder);
        });
    });
    w->show();
}

void Ausdruck(const Printout& routine, Lage lage, const QString& pdfFolder)
{
    printsettings(ThePrinter);
    druckePfad(routine, lage, pdfFolder);
}

// previewFactor matters only to the preview; the direct way prints at factor 1.
void Druck(bool preview, const Printout& routine, double previewFactor, Lage lage,
           const QString& pdfFolder)
{
    if (preview)
        Vorschau(routine, previewFactor, lage, pdfFolder);
    else
        Ausdruck(routine, lage, pdfFolder);
}

} // namespace Drucken
