/*
 * Draws the same simple shapes and texts on the three page surfaces, one that records calls, one
 * that paints images and one that prints, and checks where they land. Coordinates are page units
 * of 1/72 inch: the recorder keeps them as given, the image surface multiplies them by its factor,
 * and the printer surface by its resolution over 72. The last test ties the two painted outputs
 * together by turning a PDF page into pixels and comparing it with the page image.
 */
#include "platform/PageSurface.h"

#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/QtPrinters.h"
#include <gtest/gtest.h>

namespace {
// The pixel probes in the tests depend on these numbers: a rectangle over 100..150 by 100..120,
// text at y = 200 and a line at y = 300. Whoever moves a shape has to move the probes too.
void drawSample(PageSurface& g)
{
    g.ForeColor = Qt::black;
    g.FillRect(100, 100, 50, 20);
    g.TextSize = 10;
    g.DrawString("Hallo", 72, 200);
    g.DrawLine(10, 300, 200, 300);
}

// The threshold of 100 out of 255 keeps pale, smoothed edge pixels from counting as ink.
bool isDark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 100; }
} // namespace

TEST(Surface, RecordingHasFixedMetrics)
{
    RecordingSurface g;
    g.TextSize = 10;
    EXPECT_DOUBLE_EQ(g.StringWidth("abcd"), 20);
    EXPECT_DOUBLE_EQ(g.TextHeight(), 12);
    drawSample(g);
    const auto* t = g.find("Hallo");
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->x, 72);
    EXPECT_DOUBLE_EQ(t->y, 200);
    EXPECT_EQ(g.ops[0].kind, "fillrect");
}

TEST(Surface, RecordingWrapsAndCondenses)
{
    RecordingSurface g;
    g.TextSize = 10; // 5 per char
    g.DrawString("eins zwei drei", 0, 50, 50); // 10 chars per line
    EXPECT_EQ(g.texts(), QStringList({"eins zwei", "drei"}));
    // The second line sits one line height lower, 50 + 12 = 62; two lines together make the 24
    // checked next.
    EXPECT_DOUBLE_EQ(g.ops[1].y, 62);
    EXPECT_DOUBLE_EQ(g.StringHeight("eins zwei drei", 50), 24);
    g.ops.clear();
    // The last argument asks for condensing instead of wrapping: 20 characters need 100 units, 50
    // are there, so one piece is drawn at scale 0.5.
    g.DrawString("abcdefghijklmnopqrst", 0, 10, 50, true);
    ASSERT_EQ(g.ops.size(), 1u);
    EXPECT_DOUBLE_EQ(g.ops[0].scaleX, 0.5);
    g.NextPage();
    g.DrawString("x", 0, 0);
    EXPECT_EQ(g.texts(2), QStringList({"x"}));
}

TEST(Surface, ImageAtFactorTwoLandsAtScaledPositions)
{
    ImageSurface g(300, 400, 2.0);
    drawSample(g);
    QImage img = g.page(0);
    ASSERT_EQ(img.width(), 600);
    EXPECT_TRUE(isDark(img, 210, 210));  // inside the rectangle (100..150, 100..120) * 2
    // Pixel 295, 235 is 147.5, 117.5 in page units, just inside the lower right corner; 305 below
    // is 152.5 and already outside.
    EXPECT_TRUE(isDark(img, 295, 235));
    EXPECT_FALSE(isDark(img, 195, 210));
    EXPECT_FALSE(isDark(img, 305, 210));
    EXPECT_TRUE(isDark(img, 100, 600)); // the line at y=300
}

TEST(Surface, ImagePagesAndTextMetricsInPageUnits)
{
    ImageSurface g(300, 400, 1.75);
    g.TextSize = 20;
    double w1 = g.StringWidth("Mmmm");
    ImageSurface g2(300, 400, 1.0);
    g2.TextSize = 20;
    EXPECT_NEAR(w1, g2.StringWidth("Mmmm"), 1.0); // widths do not depend on the factor
    EXPECT_GT(g.TextHeight(), 18);
    EXPECT_LT(g.TextHeight(), 30);
    g.NextPage();
    // A new page counts as soon as NextPage() is called, even with nothing drawn on it.
    EXPECT_EQ(g.PageCount(), 2);
    EXPECT_EQ(g.pages().size(), 2u);
}

TEST(Surface, PdfPrinterMapsPageUnitsToPoints)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("out.pdf"));
    // Without margins the page origin is the corner of the sheet, so toDevice() needs no offset:
    // at 600 dots per inch 100 units would be 833.3.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    PrinterSurface g(&printer);
    const double res = printer.resolution();
    QPointF p = g.toDevice(QPointF(100, 100));
    EXPECT_NEAR(p.x(), 100 * res / 72.0, 0.5);
    EXPECT_NEAR(p.y(), 100 * res / 72.0, 0.5);
    drawSample(g);
    g.NextPage();
    g.DrawString("Seite 2", 72, 72);
    EXPECT_EQ(g.PageCount(), 2);
    // The job must be ended before the size is read, as the PDF is completed only then.
    EXPECT_TRUE(g.end());
    EXPECT_GT(QFileInfo(dir.filePath("out.pdf")).size(), 500);
}

TEST(Surface, OutlinesStayInsideTheirRectangle)
{
    ImageSurface g(100, 100, 1.0);
    // Ten plus twenty is 30, the first column outside, so the far edges have to be drawn at 29.
    g.DrawRect(10, 10, 20, 20);
    QImage img = g.page(0);
    EXPECT_TRUE(isDark(img, 10, 15));
    EXPECT_TRUE(isDark(img, 29, 15));  // right edge is the last column inside
    EXPECT_FALSE(isDark(img, 30, 15));
    EXPECT_TRUE(isDark(img, 15, 29));
    EXPECT_FALSE(isDark(img, 15, 30));
    EXPECT_FALSE(isDark(img, 15, 15));
}

TEST(Surface, DrawingAfterThePagesWereTakenGoesOn)
{
    ImageSurface g(100, 100, 1.0);
    g.FillRect(0, 0, 10, 10);
    QImage before = g.page(0);
    g.FillRect(50, 50, 10, 10); // on the same page again
    g.NextPage();
    g.FillRect(0, 0, 10, 10);
    ASSERT_EQ(g.pages().size(), 2u);
    EXPECT_FALSE(isDark(before, 55, 55)); // a page taken earlier stays as it was
    EXPECT_TRUE(isDark(g.page(0), 55, 55));
    EXPECT_TRUE(isDark(g.page(1), 5, 5));

    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("out.pdf"));
    PrinterSurface p(&printer);
    p.DrawString("eins", 72, 72);
    // After end() further calls must be harmless, and NextPage() must not raise the count above 1.
    EXPECT_TRUE(p.end());
    p.DrawString("zu spät", 72, 72); // the job has ended: nothing is drawn
    p.FillRect(0, 0, 10, 10);
    p.NextPage();
    EXPECT_EQ(p.PageCount(), 1);
}

TEST(Surface, PdfPageLandsWhereThePagePictureDoes)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("out.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    {
        // The block destroys the surface before pdftoppm opens the file.
        PrinterSurface g(&printer);
        drawSample(g);
        ASSERT_TRUE(g.end());
    }
    QProcess p;
    // 144 dots per inch are twice 72, matching the factor 2.0 of the picture below. With
    // -singlefile no page number is added, so the result is page.png.
    p.start(pdftoppm, {"-r", "144", "-singlefile", "-png", dir.filePath("out.pdf"), dir.filePath("page")});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QImage pdf(dir.filePath("page.png"));
    ASSERT_FALSE(pdf.isNull());

    ImageSurface pic(595.276, 841.89, 2.0); // A4 in points, 144 pixels per inch
    drawSample(pic);
    const QImage img = pic.page(0);
    ASSERT_NEAR(pdf.width(), img.width(), 1);
    // inside and just outside the rectangle, on the line, and inside the text's box
    const QPoint probes[] = {{210, 210}, {295, 235}, {195, 210}, {305, 210}, {210, 245},
                             {100, 600}, {100, 606}, {420, 590}};
    for (const QPoint& q : probes)
        EXPECT_EQ(isDark(pdf, q.x(), q.y()), isDark(img, q.x(), q.y())) << q.x() << "," << q.y();
    // the text's ink lies in the same band above its baseline (y = 200 units, 400 pixels)
    auto inkRows = [](const QImage& im) {
        int top = -1, bottom = -1;
        // The search window surrounds the text, which starts at pixel 144 with its baseline at
        // 400; it keeps clear of the rectangle, which ends at 240, and of the line at 600.
        for (int y = 340; y < 420; ++y)
            for (int x = 140; x < 260; ++x)
                if (isDark(im, x, y)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        return std::pair{top, bottom};
    };
    const auto a = inkRows(pdf), b = inkRows(img);
    // Without ink both searches would return -1 and agree, so the comparison needs this check
    // first.
    ASSERT_GE(a.first, 0);
    EXPECT_NEAR(a.first, b.first, 2);
    EXPECT_NEAR(a.second, b.second, 2);
}
