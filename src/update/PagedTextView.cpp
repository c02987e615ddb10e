#include "update/PagedTextView.h"

#include "platform/Encodings.h"
#include "platform/PageSurface.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kUnits = 72.0; // page units per inch
constexpr int kGap = 4;         // the band between pages on screen
} // namespace

PagedTextView::PagedTextView(QWidget* parent) : QTextEdit(parent), m_device(1, 1, QImage::Format_RGB32)
{
    m_device.setDotsPerMeterX(int(std::lround(kUnits / 0.0254)));
    m_device.setDotsPerMeterY(int(std::lround(kUnits / 0.0254)));
    document()->documentLayout()->setPaintDevice(&m_device);
    setAcceptRichText(true);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setAutoFillBackground(true);
    applyGeometry();
}

void PagedTextView::Open()
{
    if (GetHorizontalScrollbar)
        if (QScrollBar* h = GetHorizontalScrollbar())
            setHorizontalScrollBar(h);
    if (GetVerticalScrollbar)
        if (QScrollBar* v = GetVerticalScrollbar())
            setVerticalScrollBar(v);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (OpenHandler)
        OpenHandler();
    fitToSize();
}

Rtf::Result PagedTextView::setRTF(const QByteArray& reply)
{
    // UTF-8 when the reply is valid UTF-8, otherwise Windows-1252
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(reply);
    return setRTF(utf8.hasError() ? Encodings::decode(reply, QStringLiteral("windows-1252")) : text);
}

Rtf::Result PagedTextView::setRTF(const QString& text)
{
    // The new text is laid out once, at the end, in the geometry it sets: not first in the old
    // one, nor at the page size the edit's own wrap width sets.
    document()->setLayoutEnabled(false);
    // The edit lays the document out anew, without pages, whenever its vertical scroll bar
    // comes or goes during a layout (the text area's width changes, although the wrap width is
    // fixed), and applyGeometry then once more in pages. Without the bar while the new text is
    // laid out, it comes back afterwards at the width the pages already have.
    const Qt::ScrollBarPolicy vbar = verticalScrollBarPolicy();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const Rtf::Result r = Rtf::read(text, document(), DefaultFont, DefaultFontSize);
    const Rtf::PageGeometry& g = r.page;
    m_width = g.width > 0 ? g.width : PageWidth;
    m_height = g.height > 0 ? g.height : PageHeight;
    m_left = g.left >= 0 ? g.left : LeftMargin;
    m_right = g.right >= 0 ? g.right : RightMargin;
    m_top = g.top >= 0 ? g.top : TopMargin;
    m_bottom = g.bottom >= 0 ? g.bottom : BottomMargin;
    // margins that leave no text area give way to the view's own
    if (m_left + m_right > m_width - 0.5) {
        m_left = std::min(LeftMargin, m_width / 4);
        m_right = std::min(RightMargin, m_width / 4);
    }
    if (m_top + m_bottom > m_height - 0.5) {
        m_top = std::min(TopMargin, m_height / 4);
        m_bottom = std::min(BottomMargin, m_height / 4);
    }
    // Before the layout: no more pages than a change log needs.
    Rtf::Result bounded = r;
    const double bottom = m_bottom + DefaultFontSize / kUnits; // as applyGeometry lays out
    if (Rtf::boundPages(document(), (m_width - m_left - m_right) * kUnits, (m_height - m_top - bottom) * kUnits))
        bounded.cut = true;
    // (from the end the cursor would lay out the whole document)
    moveCursor(QTextCursor::Start);
    const int pw = int(std::ceil(m_width * kUnits));
    if (lineWrapColumnOrWidth() != pw)
        setLineWrapColumnOrWidth(pw);
    applyGeometry();
    document()->setLayoutEnabled(true);
    fitToSize();
    setVerticalScrollBarPolicy(vbar);
    // the view at the first page, as at the cursor
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    document()->clearUndoRedoStacks();
    return bounded;
}

void PagedTextView::applyGeometry()
{
    QTextDocument* doc = document();
    doc->setDocumentMargin(0);
    // The layout scales frame margins from the screen's resolution to its device's (72 dpi).
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double toLayout = screen ? screen->logicalDotsPerInchY() : 96.0; // per inch
    const QTextFrameFormat old = doc->rootFrame()->frameFormat();
    QTextFrameFormat f = old;
    f.setLeftMargin(m_left * toLayout);
    f.setRightMargin(m_right * toLayout);
    f.setTopMargin(m_top * toLayout);
    // The layout breaks a page only after a line that begins above the margin: one line of
    // the default size more keeps the last line above it.
    f.setBottomMargin((m_bottom + DefaultFontSize / kUnits) * toLayout);
    if (f != old)
        doc->rootFrame()->setFrameFormat(f); // (not an edit the user could undo: see setRTF)
    const QTextOption before = doc->defaultTextOption();
    QTextOption o = before;
    o.setTabStopDistance(DefaultTabStop * kUnits);
    QTextOption::Flags flags = o.flags();
    flags.setFlag(QTextOption::ShowTabsAndSpaces, ShowInvisibles);
    flags.setFlag(QTextOption::ShowLineAndParagraphSeparators, ShowInvisibles);
    o.setFlags(flags);
    if (o.flags() != before.flags() || o.tabStopDistance() != before.tabStopDistance())
        doc->setDefaultTextOption(o);
    const QSizeF page(m_width * kUnits, m_height * kUnits);
    if (doc->pageSize() != page)
        doc->setPageSize(page);
}

void PagedTextView::fitToSize()
{
    const int pw = int(std::ceil(m_width * kUnits));
    if (lineWrapColumnOrWidth() != pw)
        setLineWrapColumnOrWidth(pw);
    // pages placed after the display alignment; the rest shows the view's background
    int avail = width() - 2 * frameWidth();
    if (verticalScrollBar() && verticalScrollBar()->isVisible())
        avail -= verticalScrollBar()->width();
    const int spare = std::max(0, avail - pw);
    const int left = DisplayAlignment == 0 ? 0 : DisplayAlignment == 2 ? spare : spare / 2;
    setViewportMargins(left, 0, spare - left, 0);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BackgroundColor);
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);
    applyGeometry();
    viewport()->update();
}

int PagedTextView::pageCount() const { return std::max(1, document()->pageCount()); }

void PagedTextView::resizeEvent(QResizeEvent* e)
{
    QTextEdit::resizeEvent(e);
    fitToSize();
}

void PagedTextView::showEvent(QShowEvent* e)
{
    QTextEdit::showEvent(e);
    fitToSize();
}

void PagedTextView::paintEvent(QPaintEvent* e)
{
    const double pw = m_width * kUnits;
    const double ph = m_height * kUnits;
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const int pages = pageCount();
    const int vw = viewport()->width();
    const int vh = viewport()->height();
    const int firstVisible = std::max(0, int(dy / ph));
    const int lastVisible = std::min(pages - 1, int((dy + vh) / ph));
    {
        QPainter p(viewport());
        const double bottom = pages * ph - dy;
        if (bottom < vh)
            p.fillRect(QRectF(0, bottom, vw, vh - bottom), BackgroundColor);
        if (pw - dx < vw)
            p.fillRect(QRectF(pw - dx, 0, vw - (pw - dx), vh), BackgroundColor);
        if (ShowMarginGuides) {
            p.setPen(MarginGuideColor);
            for (int i = firstVisible; i <= lastVisible; ++i)
                p.drawRect(QRectF(m_left * kUnits - dx, i * ph + m_top * kUnits - dy,
                                  getMarginWidth() * kUnits, getMarginHeight() * kUnits));
        }
    }
    QTextEdit::paintEvent(e);
    QPainter p(viewport());
    for (int i = firstVisible; i <= lastVisible; ++i) {
        if (i + 1 < pages) {
            const double y = (i + 1) * ph - dy;
            p.fillRect(QRectF(-dx, y - kGap / 2.0, pw, kGap), BackgroundColor);
            p.setPen(BorderColor);
            p.drawLine(QPointF(-dx, y - kGap / 2.0), QPointF(pw - dx, y - kGap / 2.0));
        }
        if (isPageViewMode() && PostPageDraw) {
            p.save();
            p.translate(-dx, i * ph - dy);
            PainterSurface g(&p, viewport(), 1.0, pw, ph);
            PostPageDraw(g, i, false, 1.0);
            p.restore();
        }
    }
}

void PagedTextView::drawPageContent(QPainter* p, int page)
{
    const double pw = m_width * kUnits;
    const double ph = m_height * kUnits;
    p->save();
    p->setClipRect(QRectF(0, 0, pw, ph));
    p->translate(0, -page * ph);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(0, page * ph, pw, ph);
    ctx.palette.setColor(QPalette::Text, Qt::black);
    document()->documentLayout()->draw(p, ctx);
    p->restore();
}

bool PagedTextView::print(QPrinter* printer, int first, int last)
{
    const int pages = pageCount();
    int from = first > 0 ? first : printer->fromPage();
    int to = last > 0 ? last : printer->toPage();
    if (from <= 0)
        from = 1;
    if (to <= 0 || to > pages)
        to = pages;
    if (from > to)
        return false;
    printer->setFullPage(true);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const double scale = printer->logicalDpiX() / kUnits;
    // the marks of blanks and paragraph ends belong to the screen
    const bool invisibles = ShowInvisibles;
    ShowInvisibles = false;
    applyGeometry();
    for (int i = from - 1; i < to; ++i) {
        if (i > from - 1)
            printer->newPage();
        painter.save();
        painter.scale(scale, scale);
        drawPageContent(&painter, i);
        painter.restore();
        if (PostPageDraw) {
            PainterSurface g(&painter, printer, 1.0, m_width * kUnits * scale, m_height * kUnits * scale);
            PostPageDraw(g, i, true, scale);
        }
    }
    ShowInvisibles = invisibles;
    applyGeometry();
    return painter.end();
}
