/*
 * Draws text, shapes and pictures in page units onto page images, a printer, a widget or a list of
 * records. The base class breaks text into lines and hands each one to the drawLine1 of the
 * concrete surface. The QPainter-based surfaces turn the public state fields into pen, brush and
 * font at the time of each call, so a change of state counts from the next call on. Image and
 * printer surfaces own their painter and must pass it to the base through rebind whenever it is
 * made or dropped. Fonts, text widths and shaped lines are shared by all painter surfaces through
 * one store.
 */
#include "platform/PageSurface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPaintEngine>
#include <QTextLayout>

namespace {
// The first of the families that is installed, else the fallback; looked up once per run (a
// look-up asks the font configuration, and every form font is mapped).
QString firstInstalled(std::initializer_list<const char*> families, QFontDatabase::SystemFont fallback)
{
    for (const char* f : families)
        if (QFontDatabase::hasFamily(QString::fromLatin1(f)))
            return QString::fromLatin1(f);
    return QFontDatabase::systemFont(fallback).family();
}
} // namespace

QString MapFontName(const QString& name)
{
    static const QStringList sans = {QStringLiteral("Arial"), QStringLiteral("Geneva"),
                                     QStringLiteral("Helvetica"), QStringLiteral("System"),
                                     QStringLiteral("SmallSystem"), QStringLiteral("Lucida Grande"),
                                     QStringLiteral("Verdana"), QStringLiteral("Tahoma")};
    if (name.isEmpty() || sans.contains(name, Qt::CaseInsensitive)) {
        // Liberation Sans has the metrics of Arial, so form captions fit as designed
        static const QString family =
            firstInstalled({"Liberation Sans", "DejaVu Sans"}, QFontDatabase::GeneralFont);
        return family;
    }
    // Unlike the other two groups, serif names have no system fallback: with neither family
    // installed the name itself is returned at the end, and QFont looks for a match.
    if (name.compare(QStringLiteral("Times"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0) {
        static const QString serif = [] {
            for (const char* f : {"Liberation Serif", "DejaVu Serif"})
                if (QFontDatabase::hasFamily(QString::fromLatin1(f)))
                    return QString::fromLatin1(f);
            return QString();
        }();
        if (!serif.isEmpty())
            return serif;
    }
    if (name.compare(QStringLiteral("Courier"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("Monaco"), Qt::CaseInsensitive) == 0) {
        static const QString mono = firstInstalled({"Liberation Mono"}, QFontDatabase::FixedFont);
        return mono;
    }
    return name;
}

// ---- PageSurface ---------------------------------------------------------------------------

QStringList PageSurface::WrapLines(const QString& text, double wrapWidth)
{
    // "\r\n" has to be replaced first; otherwise "a\r\nb" would become two line ends with a blank
    // line between them.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paras = t.split(QLatin1Char('\n'));
    if (wrapWidth <= 0)
        return paras;
    QStringList out;
    for (const QString& para : paras) {
        // Blank paragraphs stay as empty lines, so that StringHeight counts them and DrawString
        // leaves room for them.
        if (para.isEmpty()) {
            out << QString();
            continue;
        }
        QString line;
        const QStringList words = para.split(QLatin1Char(' '));
        for (const QString& w : words) {
            // Words are added as long as the joined line fits. At 6 units a character and a width
            // of 30, "aaa bbb" measures 42 and is split into "aaa" and "bbb".
            QString cand = line.isEmpty() ? w : line + QLatin1Char(' ') + w;
            if (line.isEmpty() || StringWidth(cand) <= wrapWidth) {
                line = cand;
            } else {
                out << line;
                line = w;
            }
            // a single word longer than the width is broken by characters
            while (StringWidth(line) > wrapWidth && line.size() > 1) {
                // The whole line is known to be too wide, so the search starts one character
                // shorter. At 6 units a character and a width of 30, "abcdefgh" gives "abcde" and
                // leaves "fgh". At least one character is taken each time, so the loop ends even
                // when the width is less than a single character.
                int n = line.size() - 1;
                while (n > 1 && StringWidth(line.left(n)) > wrapWidth)
                    --n;
                out << line.left(n);
                line = line.mid(n);
            }
        }
        out << line;
    }
    return out;
}

void PageSurface::DrawString(const QString& text, double x, double y, double wrapWidth,
                             bool condense)
{
    // Condensing joins all lines into one and only ever shrinks: a text of 200 units in a width of
    // 150 is drawn at 0.75, a shorter one at 1.0. With no wrap width the flag has no effect.
    if (condense && wrapWidth > 0) {
        QString one = text;
        one.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        double w = StringWidth(one);
        drawLine1(one, x, y, w > wrapWidth && w > 0 ? wrapWidth / w : 1.0);
        return;
    }
    const QStringList lines = WrapLines(text, wrapWidth);
    const double lh = TextHeight();
    // Empty lines are not drawn but still move the following ones down, because y is taken from
    // the index.
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            drawLine1(lines[i], x, y + i * lh, 1.0);
}

double PageSurface::StringHeight(const QString& text, double wrapWidth)
{
    // Uses the same line breaking as DrawString, so measured and drawn heights agree. An empty
    // text counts as one line.
    return WrapLines(text, wrapWidth).size() * TextHeight();
}

// ---- PainterSurface ------------------------------------------------------------------------

PainterSurface::PainterSurface(QPainter* painter, QPaintDevice* device, double scale,
                               double widthUnits, double heightUnits)
    : m_p(painter), m_dev(device), m_scale(scale), m_w(widthUnits), m_h(heightUnits)
{
}

void PainterSurface::rebind(QPainter* painter, QPaintDevice* device)
{
    // Neither pointer is owned. A null painter makes the next drawing call try reopen(), while the
    // device alone is enough for measuring text.
    m_p = painter;
    m_dev = device;
}

static QFont makeFont(const QString& name, double size, bool bold, bool italic, bool underline,
                      int dpi)
{
    // At 600 dpi a text size of 12 becomes 1.44 points, which is 12 device pixels; the painter's
    // scale of 600/72 then enlarges it to 100. The lower bound keeps the size positive, as QFont
    // does not accept zero or less.
    QFont f(MapFontName(name));
    // point size chosen so that one page unit of text size is one device pixel before scaling
    f.setPointSizeF(std::max(0.5, size * 72.0 / dpi));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

size_t qHash(const PainterSurface::FontKey& k, size_t seed)
{
    // Covers the same fields as the key's operator==; a field added to one belongs in the other
    // too, as equal keys must have equal hashes.
    return qHashMulti(seed, k.name, k.size, k.bold, k.italic, k.underline, k.dpi);
}

QHash<PainterSurface::FontKey, std::shared_ptr<PainterSurface::FontEntry>>& PainterSurface::fontStore()
{
    // Lives until the program ends and has no lock, so the surfaces using it belong on one thread.
    static QHash<FontKey, std::shared_ptr<FontEntry>> store;
    return store;
}

namespace {
// Bounds of the font store: printouts use a handful of fonts and repeat most of their texts.
constexpr qsizetype MaxFonts = 32;
// Counts separately for the widths and the shaped lines of a font; whichever table is full is
// emptied before the next insert.
constexpr qsizetype MaxTexts = 2000; // per font, measured and shaped each
} // namespace

PainterSurface::FontEntry& PainterSurface::currentFont()
{
    const int dpi = m_dev ? m_dev->logicalDpiY() : 0; // 0: no device, metrics at the default
    // The quick way for repeated calls with unchanged state; the name is compared last because it
    // is the only string. The resolution belongs to the comparison since the point size depends on
    // it.
    if (m_last && m_lastKey.size == TextSize && m_lastKey.bold == Bold
        && m_lastKey.italic == Italic && m_lastKey.underline == Underline && m_lastKey.dpi == dpi
        && m_lastKey.name == TextFont)
        return *m_last;
    FontKey key{TextFont, TextSize, Bold, Italic, Underline, dpi};
    auto& store = fontStore();
    auto it = store.find(key);
    if (it == store.end()) {
        // A full store is emptied as a whole. Surfaces that still use one of its entries keep it
        // alive through their own m_last.
        if (store.size() >= MaxFonts)
            store.clear();
        QFont f = makeFont(TextFont, TextSize, Bold, Italic, Underline, dpi > 0 ? dpi : 72);
        it = store.insert(key, std::make_shared<FontEntry>(FontEntry{f, QFontMetricsF(f, m_dev), {}, {}}));
    }
    // Key and entry must change together, or the quick way above would return the font of another
    // state. The returned reference holds until this surface moves to a different entry.
    m_lastKey = key;
    m_last = *it;
    return *m_last;
}

bool PainterSurface::applyState(bool fill)
{
    // A surface that can open a new painter does so here, and reopen() sets m_p through rebind;
    // otherwise the call draws nothing.
    if (!m_p && !reopen())
        return false;
    QPen pen(ForeColor);
    // QPen has a single width, so the larger of the two pen sizes is used for all directions.
    pen.setWidthF(std::max(PenWidth, PenHeight));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Fills have no pen, so that the shape covers exactly its rectangle and no border is added
    // around it.
    m_p->setPen(fill ? QPen(Qt::NoPen) : pen);
    m_p->setBrush(fill ? QBrush(ForeColor) : QBrush(Qt::NoBrush));
    return true;
}

double PainterSurface::StringWidth(const QString& text)
{
    FontEntry& f = currentFont();
    // Wrapping measures the same words and line beginnings many times, so widths are kept per
    // font. No painter is needed for this.
    const auto it = f.widths.constFind(text);
    if (it != f.widths.constEnd())
        return *it;
    if (f.widths.size() >= MaxTexts)
        f.widths.clear();
    const double w = f.metrics.horizontalAdvance(text);
    f.widths.insert(text, w);
    return w;
}

double PainterSurface::TextAscent() { return currentFont().metrics.ascent(); }
double PainterSurface::TextHeight() { return currentFont().metrics.height(); }

void PainterSurface::drawLine1(const QString& line, double x, double y, double scaleX)
{
    if (!applyState(false))
        return;
    // a painter keeps its font's glyph engine only while the font is not set again
    FontEntry& entry = currentFont();
    const QFont& font = entry.font;
    if (!(m_p->font() == font))
        m_p->setFont(font);
    // Replaces the wide outline pen from applyState, as text needs only the colour.
    m_p->setPen(ForeColor);
    // On page pictures a line is shaped once and its glyphs drawn where drawText puts them; a
    // printer keeps drawText, which also hands the characters to the document.
    const QPaintEngine* engine = m_p->paintEngine();
    // Only plain lines take the glyph route: condensed and underlined text goes through drawText
    // below.
    if (scaleX == 1.0 && !Underline && engine && engine->type() == QPaintEngine::Raster) {
        auto it = entry.shaped.constFind(line);
        if (it == entry.shaped.constEnd()) {
            // Emptied before the insert, so the iterator taken from the insert stays valid for the
            // drawing loop.
            if (entry.shaped.size() >= MaxTexts)
                entry.shaped.clear();
            QTextLayout layout(line, font, m_dev);
            layout.beginLayout();
            QTextLine l = layout.createLine();
            // Wide enough that the layout keeps the text on the one line created here.
            l.setLineWidth(1e6);
            layout.endLayout();
            it = entry.shaped.insert(line, Shaped{l.glyphRuns(), l.ascent()});
        }
        // Glyph positions count from the top of the layout line, while y is the baseline: with y
        // at 100 and an ascent of 11 the run starts at 89.
        for (const QGlyphRun& run : it->runs)
            m_p->drawGlyphRun(QPointF(x, y - it->ascent), run);
        return;
    }
    if (scaleX != 1.0) {
        m_p->save();
        // The origin is moved to the text start before scaling, so only the text shrinks. Scaling
        // by 0.5 alone would also move a start at x = 100 to 50.
        m_p->translate(x, y);
        m_p->scale(scaleX, 1.0);
        m_p->drawText(QPointF(0, 0), line);
        m_p->restore();
    } else {
        m_p->drawText(QPointF(x, y), line);
    }
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!applyState(false))
        return;
    m_p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

// Outlines stay inside (x, y, w, h), as on the classic surface: the pen runs along the inner edge.
static QRectF innerOutline(double x, double y, double w, double h, double pen)
{
    // The pen is centred on the path, so the path moves in by half its width. A 100 by 50 box at
    // (0, 0) with pen 2 gets the path (1, 1, 98, 48), and its ink runs from 0 to 100 across.
    const double p = std::min(pen, std::min(w, h) / 2);
    return QRectF(x + p / 2, y + p / 2, std::max(0.0, w - p), std::max(0.0, h - p));
}

void PainterSurface::DrawRect(double x, double y, double w, double h)
{
    if (!applyState(false))
        return;
    m_p->drawRect(innerOutline(x, y, w, h, std::max(PenWidth, PenHeight)));
}

void PainterSurface::FillRect(double x, double y, double w, double h)
{
    if (!applyState(true))
        return;
    m_p->drawRect(QRectF(x, y, w, h));
}

void PainterSurface::DrawRoundRect(double x, double y, double w, double h, double ow, double oh)
{
    if (!applyState(false))
        return;
    // The parameters are full corner widths and heights, while Qt takes radii: 16 becomes 8.
    m_p->drawRoundedRect(innerOutline(x, y, w, h, std::max(PenWidth, PenHeight)), ow / 2, oh / 2);
}

void PainterSurface::FillRoundRect(double x, double y, double w, double h, double ow, double oh)
{
    if (!applyState(true))
        return;
    m_p->drawRoundedRect(QRectF(x, y, w, h), ow / 2, oh / 2);
}

void PainterSurface::DrawOval(double x, double y, double w, double h)
{
    if (!applyState(false))
        return;
    m_p->drawEllipse(innerOutline(x, y, w, h, std::max(PenWidth, PenHeight)));
}

void PainterSurface::FillOval(double x, double y, double w, double h)
{
    if (!applyState(true))
        return;
    m_p->drawEllipse(QRectF(x, y, w, h));
}

void PainterSurface::DrawPicture(const QImage& img, double x, double y, double w, double h)
{
    if (img.isNull())
        return;
    // A negative width or height, each on its own, stands for the image's size with one pixel to a
    // page unit.
    if (w < 0)
        w = img.width();
    if (h < 0)
        h = img.height();
    if (!m_p && !reopen())
        return;
    m_p->drawImage(QRectF(x, y, w, h), img);
}

// ---- ImageSurface --------------------------------------------------------------------------

ImageSurface::ImageSurface(double widthUnits, double heightUnits, double factor)
    : PainterSurface(nullptr, nullptr, factor, widthUnits, heightUnits), m_factor(factor)
{
    begin();
}

ImageSurface::~ImageSurface()
{
    // Painting has to end while the image in m_pages still exists.
    if (m_painter)
        m_painter->end();
}

void ImageSurface::begin()
{
    // Adding 0.5 rounds to whole pixels: 595 units at factor 1.5 are 892.5 and give 893.
    QImage img(int(m_w * m_factor + 0.5), int(m_h * m_factor + 0.5), QImage::Format_RGB32);
    img.fill(Qt::white);
    // 72 dpi, so that font points are page units
    img.setDotsPerMeterX(2835);
    // 2835 dots per metre are 72 dpi after rounding. The factor is applied by the painter alone,
    // so text measures the same at every zoom.
    img.setDotsPerMeterY(2835);
    m_pages.push_back(img);
    reopen();
}

void ImageSurface::NextPage()
{
    // The painter must be gone before begin() adds a page, because a growing vector moves the
    // images it paints on.
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    begin();
}

bool ImageSurface::reopen()
{
    // also after pages() ended painting: drawing goes on on the last page
    if (m_pages.empty())
        return false;
    m_painter = std::make_unique<QPainter>(&m_pages.back());
    // Hints and scale belong to the painter, so they are set anew each time one is opened.
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setRenderHint(QPainter::TextAntialiasing);
    m_painter->scale(m_factor, m_factor);
    rebind(m_painter.get(), &m_pages.back());
    return true;
}

const std::vector<QImage>& ImageSurface::pages()
{
    if (m_painter) {
        // Painting ends before the images are handed out, and clearing the base's pointers sends
        // the next drawing call through reopen(). The reference is to the live list, which later
        // drawing and NextPage change.
        m_painter->end();
        m_painter.reset();
        rebind(nullptr, nullptr);
    }
    return m_pages;
}

QImage ImageSurface::page(int i)
{
    const auto& p = pages();
    // The index starts at 0; outside the range the result is a null image. Asking for a page ends
    // painting just as pages() does.
    return (i >= 0 && i < int(p.size())) ? p[size_t(i)] : QImage();
}

// ---- PrinterSurface ------------------------------------------------------------------------

PrinterSurface::PrinterSurface(QPrinter* printer)
    : PainterSurface(nullptr, printer, printer->resolution() / 72.0,
                     printer->pageLayout().paintRectPoints().width(),
                     printer->pageLayout().paintRectPoints().height()),
      m_printer(printer)
{
    // Opening a painter on the printer starts the job, so page layout and output settings must be
    // on the printer before this surface is built.
    m_painter = std::make_unique<QPainter>(printer);
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->scale(m_scale, m_scale);
    rebind(m_painter.get(), printer);
}

PrinterSurface::~PrinterSurface()
{
    // Finishes a job for which neither end() nor abort() was called.
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void PrinterSurface::NextPage()
{
    if (!m_painter)
        return; // the job has ended
    m_printer->newPage();
    ++m_pages;
}

bool PrinterSurface::end()
{
    if (!m_painter)
        return false;
    bool ok = m_painter->end();
    m_painter.reset();
    // The printer stays as the device, so text can still be measured. Drawing is ignored from here
    // on, since this surface does not override reopen(), and a second end() returns false.
    rebind(nullptr, m_printer);
    return ok;
}

void PrinterSurface::abort()
{
    // The abort comes before the painter ends, because ending the painter is what completes a job.
    m_printer->abort();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    rebind(nullptr, m_printer);
}

QPointF PrinterSurface::toDevice(QPointF pageUnits) const
{
    // Both ways give the plain scale: at 600 dpi the point (72, 36) maps to (600, 300).
    return m_painter ? m_painter->transform().map(pageUnits) : pageUnits * m_scale;
}

// ---- WidgetSurface -------------------------------------------------------------------------

WidgetSurface::WidgetSurface(QPainter* painter, QPaintDevice* widget)
    : PainterSurface(painter, widget, 1.0, widget->width(), widget->height())
{
}

// ---- RecordingSurface ----------------------------------------------------------------------

double RecordingSurface::StringWidth(const QString& text)
{
    // Counts UTF-16 units: four characters at size 12 are 24 wide, or 28.8 in bold.
    return text.size() * TextSize * (Bold ? 0.6 : 0.5);
}

void RecordingSurface::add(const QString& kind, const QString& text, double x, double y, double w,
                           double h, double scaleX)
{
    Op op;
    op.kind = kind;
    op.text = text;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    // The state is copied into the record, so later changes to the public fields leave earlier
    // records as they were.
    op.font = TextFont;
    op.size = TextSize;
    op.bold = Bold;
    op.italic = Italic;
    op.underline = Underline;
    op.color = ForeColor;
    op.scaleX = scaleX;
    op.page = m_page;
    ops.push_back(op);
}

void RecordingSurface::drawLine1(const QString& line, double x, double y, double scaleX)
{
    // The recorded width is the one after condensing.
    add(QStringLiteral("text"), line, x, y, StringWidth(line) * scaleX, TextHeight(), scaleX);
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    add(QStringLiteral("line"), {}, x1, y1, x2, y2);
}

void RecordingSurface::DrawPicture(const QImage& img, double x, double y, double w, double h)
{
    add(QStringLiteral("picture"), {}, x, y, w < 0 ? img.width() : w, h < 0 ? img.height() : h);
}

void RecordingSurface::NextPage()
{
    // The record of the page change still carries the number of the page being left.
    add(QStringLiteral("page"), {}, 0, 0, 0, 0);
    ++m_page;
}

QStringList RecordingSurface::texts(int page) const
{
    QStringList out;
    for (const auto& op : ops)
        if (op.kind == QLatin1String("text") && (page == 0 || op.page == page))
            out << op.text;
    return out;
}

const RecordingSurface::Op* RecordingSurface::find(const QString& t) const
{
    // The pointer goes into ops and may dangle once more is drawn. Wrapped text is recorded line
    // by line, so the search has to name a whole line.
    for (const auto& op : ops)
        if (op.kind == QLatin1String("text") && op.text == t)
            return &op;
    return nullptr;
}
