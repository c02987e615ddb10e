#pragma once
// The two targets of a rendering: page pictures for the preview and a print job.
#include "platform/PageSurface.h"

#include <QImage>
#include <QPainter>
#include <memory>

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
};

// A print job on a QPrinter, in points. The job starts with the first thing drawn, so a
// rendering that draws nothing sends nothing.
class PrintJobSurface final : public PainterSurface {
public:
    explicit PrintJobSurface(QPrinter* printer);
    ~PrintJobSurface() override;
    bool active() const;
    bool drawn() const { return m_drawn; }
    bool failed() const { return m_failed; } // the job could not be started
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
    bool start();
    QPrinter* m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 1;
    bool m_drawn = false;
    bool m_failed = false;
};

} // namespace Drucken
