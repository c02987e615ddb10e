// Build-time tool: turns the manual's HTML text and its PNG pictures into a PDF.
//
//   makemanual <manual.html> <out.pdf>          the manual as an A4 PDF with page numbers
//   makemanual --shrink <in.png> <out.png> <w>  a window picture stored with 256 colours (and
//                                               made at most w pixels wide unless w is 0), for
//                                               the pictures in docs/bilder
//
// Pictures are named in the HTML by <img src="bilder/name.png" width="..."> relative to the
// HTML file. It runs headless: without a platform chosen it uses the offscreen one.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

int fail(const QString& text)
{
    std::fprintf(stderr, "makemanual: %s\n", qPrintable(text));
    return 1;
}

// A screen picture made smaller: scaled smoothly to at most maxWidth pixels (0: kept as it is),
// then stored with a palette of the 256 colours it uses most, each pixel taking the nearest of
// them. A window's flat colours stay exact and its text sharp; only the in-between shades of
// smoothed edges move a little.
int shrink(const QString& in, const QString& out, int maxWidth)
{
    QImage img(in);
    if (img.isNull())
        return fail(QStringLiteral("cannot read picture %1").arg(in));
    img = img.convertToFormat(QImage::Format_RGB32);
    if (maxWidth > 0 && img.width() > maxWidth)
        img = img.scaledToWidth(maxWidth, Qt::SmoothTransformation);
    QHash<QRgb, qint64> count;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++count[line[x] | 0xff000000u];
    }
    QList<std::pair<qint64, QRgb>> byUse;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        byUse.append({ it.value(), it.key() });
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> palette;
    for (qsizetype i = 0; i < byUse.size() && i < 256; ++i)
        palette.append(byUse[i].second);
    const QImage small = img.convertToFormat(QImage::Format_Indexed8, palette,
                                             Qt::ThresholdDither | Qt::AvoidDither);
    if (!small.save(out, "PNG", 0))
        return fail(QStringLiteral("cannot write picture %1").arg(out));
    return 0;
}

// Whether the block shows a picture.
bool holdsPicture(const QTextBlock& b)
{
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            return true;
    return false;
}

// Headings and pictures keep with what follows them (a heading with the first two lines or the
// picture below it, a picture with its caption): when that starts on the next page, the
// heading or picture moves there too. Returns whether a page break was added.
bool keepWithNext(QTextDocument& doc)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    const qreal page = doc.pageSize().height();
    const auto pageOf = [page](qreal y) { return int(y / page); };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlock next = b.next();
        if (!next.isValid() || (b.blockFormat().headingLevel() == 0 && !holdsPicture(b))
            || (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            continue;
        const QRectF own = layout->blockBoundingRect(b);
        const QRectF after = layout->blockBoundingRect(next);
        qreal end = after.bottom();
        const QTextLayout* lines = next.layout();
        if (lines && lines->lineCount() > 0)
            end = after.top() + lines->lineAt(std::min(1, lines->lineCount() - 1)).rect().bottom();
        if (pageOf(own.top() + 1) == pageOf(end - 1))
            continue;
        // The headings right above move along ("3." with "Schritt 1" and its picture).
        QTextBlock first = b;
        while (first.previous().isValid() && first.previous().blockFormat().headingLevel() > 0
               && !(first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            first = first.previous();
        if (first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue; // already at the top of a page: what follows is longer than a page
        QTextBlockFormat f;
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(first).mergeBlockFormat(f);
        // After a change the layout of the rest goes on later, in steps of the event loop;
        // a new page size lays the whole document out at once.
        const QSizeF size = doc.pageSize();
        doc.setPageSize(QSizeF());
        doc.setPageSize(size);
        return true;
    }
    return false;
}

int makePdf(const QString& htmlPath, const QString& pdfPath)
{
    QFile f(htmlPath);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(htmlPath));
    const QString html = QString::fromUtf8(f.readAll());
    const QString base = QFileInfo(htmlPath).absolutePath();

    QTextDocument doc;
    doc.setBaseUrl(QUrl::fromLocalFile(base + QLatin1Char('/')));
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));

    // Every picture the text names must be there: a missing one would leave an empty box.
    static const QRegularExpression imgRe(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (auto it = imgRe.globalMatch(html); it.hasNext();) {
        const QString src = it.next().captured(1);
        QImage img(base + QLatin1Char('/') + src);
        if (img.isNull())
            return fail(QStringLiteral("picture %1 named in %2 is missing").arg(src, htmlPath));
        doc.addResource(QTextDocument::ImageResource, QUrl(src), img);
    }
    doc.setHtml(html);

    QPdfWriter pdf(pdfPath);
    pdf.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Zelmarant"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));

    // The text is laid out for the writer itself (fonts and pictures at its resolution) on
    // pages of its printable area in device pixels, with the page number below each page.
    doc.documentLayout()->setPaintDevice(&pdf);
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const qreal footer = pdf.resolution() / 3.0; // a third of an inch
    doc.setPageSize(QSizeF(area.width(), area.height() - footer));
    while (keepWithNext(doc)) {
    }

    QPainter p;
    if (!p.begin(&pdf))
        return fail(QStringLiteral("cannot write %1").arg(pdfPath));
    // Window pictures keep their sharp text: stored without loss instead of as JPEG.
    p.setRenderHint(QPainter::LosslessImageRendering);
    const int pages = doc.pageCount();
    const QSizeF page = doc.pageSize();
    QFont small(QStringLiteral("DejaVu Sans"), 8);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            pdf.newPage();
        p.save();
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        p.translate(0, -clip.top());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = clip;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        p.setClipRect(clip);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        if (i > 0) {
            p.setFont(small);
            p.setPen(Qt::darkGray);
            p.drawText(QRectF(0, page.height(), page.width(), footer),
                       Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("– %1 –").arg(i + 1));
        }
    }
    if (!p.end())
        return fail(QStringLiteral("cannot finish %1").arg(pdfPath));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("--shrink"))
        return shrink(args[2], args[3], args[4].toInt());
    if (args.size() == 3)
        return makePdf(args[1], args[2]);
    return fail(QStringLiteral("usage: makemanual <manual.html> <out.pdf> | "
                               "--shrink <in.png> <out.png> <max width>"));
}
