#pragma once
// The drawing surface of every printout and canvas. Coordinates are page units of 1/72 inch;
// text is drawn with its baseline at y. Drawing state is set through the public fields before
// each call, as on the classic Graphics object.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPrinter;

class PageSurface {
public:
    virtual ~PageSurface() = default;

    QString TextFont = QStringLiteral("Arial");
    double TextSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor ForeColor = Qt::black;
    double PenWidth = 1;
    double PenHeight = 1;

    // Size of the drawable page in page units.
    virtual double Width() const = 0;
    virtual double Height() const = 0;

    // Draws text with its baseline at y. With wrapWidth > 0 the text is broken into lines of at
    // most that width (each further line one TextHeight lower); with condense the text is
    // squeezed into wrapWidth on one line instead.
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0,
                    bool condense = false);
    virtual double StringWidth(const QString& text) = 0;
    // Height of text broken at wrapWidth (0: only at line ends).
    double StringHeight(const QString& text, double wrapWidth = 0);
    virtual double TextAscent() = 0;
    virtual double TextHeight() = 0; // line height

    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawRect(double x, double y, double w, double h) = 0;
    virtual void FillRect(double x, double y, double w, double h) = 0;
    virtual void DrawRoundRect(double x, double y, double w, double h, double ow, double oh) = 0;
    virtual void FillRoundRect(double x, double y, double w, double h, double ow, double oh) = 0;
    virtual void DrawOval(double x, double y, double w, double h) = 0;
    virtual void FillOval(double x, double y, double w, double h) = 0;
    virtual void DrawPicture(const QImage& img, double x, double y, double w = -1, double h = -1) = 0;
    // Starts a new page (printer and page pictures; ignored on a widget).
    virtual void NextPage() = 0;
    // Pages begun so far (1 after construction).
    virtual int PageCount() const { return 1; }

    // Lines of text as DrawString breaks them.
    QStringList WrapLines(const QString& text, double wrapWidth);

protected:
    // One line of text, no line ends, baseline at y; scaleX < 1 condenses.
    virtual void drawLine1(const QString& line, double x, double y, double scaleX) = 0;
};

// Fonts named by the forms mapped to what the system has.
QString MapFontName(const QString& name);

// QPainter-based surface; scale is device pixels per page unit.
class PainterSurface : public PageSurface {
public:
    PainterSurface(QPainter* painter, QPaintDevice* device, double scale, double widthUnits,
                   double heightUnits);
    double Width() const override { return m_w; }
    double Height() const override { return m_h; }
    double StringWidth(const QString& text) override;
    double TextAscent() override;
    double TextHeight() override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double w, double h) override;
    void FillRect(double x, double y, double w, double h) override;
    void DrawRoundRect(double x, double y, double w, double h, double ow, double oh) override;
    void FillRoundRect(double x, double y, double w, double h, double ow, double oh) override;
    void DrawOval(double x, double y, double w, double h) override;
    void FillOval(double x, double y, double w, double h) override;
    void DrawPicture(const QImage& img, double x, double y, double w, double h) override;
    void NextPage() override {}
    double scale() const { return m_scale; }

protected:
    void drawLine1(const QString& line, double x, double y, double scaleX) override;
    // Pen and brush of the drawing state; false when there is nothing to draw on (the job ended).
    bool applyState(bool fill);
    // Called when drawing finds no painter; true when one was set up again.
    virtual bool reopen() { return false; }
    void rebind(QPainter* painter, QPaintDevice* device);
    QPainter* m_p;
    QPaintDevice* m_dev;
    double m_scale;
    double m_w, m_h;

private:
    // A font of the text state at a device resolution, made once: its metrics and the widths
    // of the texts measured with it.
    struct FontKey {
        QString name;
        double size = 0;
        bool bold = false, italic = false, underline = false;
        int dpi = 0;
        bool operator==(const FontKey&) const = default;
    };
    friend size_t qHash(const FontKey& k, size_t seed);
    struct Shaped {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };
    struct FontEntry {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, double> widths;
        QHash<QString, Shaped> shaped; // lines drawn on page pictures, shaped once
    };
    // One store for every surface, so a page drawn again finds its fonts and texts.
    static QHash<FontKey, std::shared_ptr<FontEntry>>& fontStore();
    FontEntry& currentFont();
    FontKey m_lastKey;
    std::shared_ptr<FontEntry> m_last; // stays while the store lets go of it
};

// Page pictures (the preview): each page a white QImage of (width x height) * factor pixels.
class ImageSurface final : public PainterSurface {
public:
    ImageSurface(double widthUnits, double heightUnits, double factor);
    ~ImageSurface() override;
    void NextPage() override;
    int PageCount() const override { return int(m_pages.size()); }
    const std::vector<QImage>& pages(); // ends painting on the current page
    QImage page(int i);

protected:
    bool reopen() override;

private:
    void begin();
    std::vector<QImage> m_pages;
    std::unique_ptr<QPainter> m_painter;
    double m_factor;
};

// A printer (PDF in tests). Units map to the printer's paint rectangle in points.
class PrinterSurface final : public PainterSurface {
public:
    explicit PrinterSurface(QPrinter* printer);
    ~PrinterSurface() override;
    void NextPage() override;
    int PageCount() const override { return m_pages; }
    bool end(); // finishes the job
    void abort(); // drops the job
    QPointF toDevice(QPointF pageUnits) const;

private:
    QPrinter* m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 1;
};

// Widget canvas: construct inside paintEvent with a painter on the widget.
class WidgetSurface final : public PainterSurface {
public:
    WidgetSurface(QPainter* painter, QPaintDevice* widget);
};

// Records every call with fixed text metrics, so tests can assert exact positions:
// a character is 0.5 * TextSize wide (0.6 when Bold), ascent is 0.8 * TextSize,
// line height is 1.2 * TextSize.
class RecordingSurface final : public PageSurface {
public:
    struct Op {
        QString kind; // "text", "line", "rect", "fillrect", "roundrect", "fillroundrect",
                      // "oval", "filloval", "picture", "page"
        QString text;
        double x = 0, y = 0, w = 0, h = 0; // line: (x,y)-(w,h)
        QString font;
        double size = 0;
        bool bold = false, italic = false, underline = false;
        QColor color;
        double scaleX = 1;
        int page = 1;
    };
    RecordingSurface(double widthUnits = 595, double heightUnits = 842)
        : m_w(widthUnits), m_h(heightUnits) {}
    double Width() const override { return m_w; }
    double Height() const override { return m_h; }
    double StringWidth(const QString& text) override;
    double TextAscent() override { return 0.8 * TextSize; }
    double TextHeight() override { return 1.2 * TextSize; }
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawRect(double x, double y, double w, double h) override { add("rect", {}, x, y, w, h); }
    void FillRect(double x, double y, double w, double h) override { add("fillrect", {}, x, y, w, h); }
    void DrawRoundRect(double x, double y, double w, double h, double, double) override
    {
        add("roundrect", {}, x, y, w, h);
    }
    void FillRoundRect(double x, double y, double w, double h, double, double) override
    {
        add("fillroundrect", {}, x, y, w, h);
    }
    void DrawOval(double x, double y, double w, double h) override { add("oval", {}, x, y, w, h); }
    void FillOval(double x, double y, double w, double h) override { add("filloval", {}, x, y, w, h); }
    void DrawPicture(const QImage& img, double x, double y, double w, double h) override;
    void NextPage() override;
    int PageCount() const override { return m_page; }

    std::vector<Op> ops;
    // Texts drawn, in order (optionally only on one page).
    QStringList texts(int page = 0) const;
    // First text op whose text equals t; nullptr when none.
    const Op* find(const QString& t) const;

protected:
    void drawLine1(const QString& line, double x, double y, double scaleX) override;

private:
    void add(const QString& kind, const QString& text, double x, double y, double w, double h,
             double scaleX = 1);
    double m_w, m_h;
    int m_page = 1;
};
