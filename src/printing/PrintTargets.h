#pragma once
// The two targets of a rendering: page pictures for the preview and a print job.
#include "platform/PageSurface.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

class QPrinter;

namespace Drucken {

// Draws into the page pictures Drucken::p, one picture of page size x factor per page, in
// drawing units (pixels). NextPage stores the page and starts the next one.
class PagePictureSurface final : public PainterSurface {
public:
    PagePictureSurface(int pageWidth, int pageHeight, double factor);
    ~PagePictureSurface() override;
    void NextPage() override;
    int PageCount() const override;
    // Stores the page being drawn; the surface draws nothing afterwards.
    void finish();

private:
    void begin();
    int m_pw, m_ph;
    double m_f;
    QImage m_img;
    std::unique_ptr<QPainter> m_painter;
    // Pictures of the rendering before that nobody else holds: their memory is drawn on
    // again, which spares the system handing out fresh pages for every picture.
    std::vector<QImage> m_spare;
};

// A print job on a QPrinter, drawn through the platform's PrinterSurface. The job begins with
// the first thing drawn, so a rendering that draws nothing sends nothing.
class PrintJobSurface final : public PageSurface {
public:
    explicit PrintJobSurface(QPrinter* printer);
    ~PrintJobSurface() override;
    bool drawn() const { return m_drawn; }
    bool failed() const { return m_failed; } // the job could not be begun
    double Width() const override { return m_metrics.Width(); }
    double Height() const override { return m_metrics.Height(); }
    double StringWidth(const QString& text) override;
    double TextAscent() override;
    double TextHeight() override;
    void NextPage() override;
    int PageCount() const override { return m_pages; }
    bool end();
    void abort();

    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double w, double h) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawRoundRect(double x, double y, double w, double h, double ow, double oh) override;
    void FillRoundRect(double x, double y, double w, double h, double ow, double oh) override;
    void DrawOval(double x, double y, double w, double h) override;
    void FillOval(double x, double y, double w, double h) override;
    void DrawPicture(const QImage& img, double x, double y, double w, double h) override;

protected:
    void drawLine1(const QString& line, double x, double y, double scaleX) override;

private:
    // The job with this surface's drawing state, begun on the first call; nullptr when it
    // could not be begun.
    PrinterSurface* job();
    PageSurface& withState(PageSurface& to) const;
    bool sameFontAsMeasured();
    QPrinter* m_printer;
    PainterSurface m_metrics; // the printer's text metrics before the job begins
    // widths measured with the font of m_measured (long texts wrap the same words many times)
    struct Font {
        QString name;
        double size = -1;
        bool bold = false, italic = false, underline = false;
        bool operator==(const Font&) const = default;
    } m_measured;
    QHash<QString, double> m_widths;
    double m_lineHeight = -1;
    std::unique_ptr<PrinterSurface> m_job;
    int m_pages = 1;
    bool m_drawn = false;
    bool m_failed = false;
};

} // namespace Drucken
