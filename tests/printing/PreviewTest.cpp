// The page preview window, shown offscreen with real widgets.
#include "TestPrintout.h"

#include "printing/PrintPreview.h"

#include "support/PictureButtons.h"
#include "support/QtPrinters.h"
#include "support/Shots.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the page preview window offscreen and checks its size, paging, scaling, scroll ranges and
// buttons. The window draws from static state: the page pictures in Drucken::p, the index
// Drucken::bild and the scale Drucken::factor. A test therefore renders its pages first and
// creates the window afterwards. Painting can replace a page picture by a scaled copy, so what a
// test reads from Drucken::p depends on whether the window has been repainted since.
class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        Drucken::resetState();
        PrintSettings::resetStoredSettings();
    }
    // Closing alone is not enough: the window stops being current() once events have run, and
    // without that the next test could meet it again.
    void TearDown() override
    {
        if (auto* w = PrintPreview::current())
            w->close();
        QApplication::processEvents();
    }
    // The pages must have been rendered before this call. grab() paints at once, so the caller
    // sees the state after a first drawing, including a page picture the drawing has scaled.
    PrintPreview* open()
    {
        PrintPreview* w = PrintPreview::instance();
        w->show();
        QApplication::processEvents();
        w->ui.Preview->grab(); // one repaint
        return w;
    }
    // Renders n pages at scale f into Drucken::p. The label and its height differ from page to
    // page, "Seite 2" standing at 200, so two pages can be told apart by their pixels.
    static void pages(int n, double f)
    {
        Drucken::renderPreview(
            [n](PageSurface& g) {
                for (int i = 1; i <= n; ++i) {
                    // The break comes before the second and later pages, not after a page, so n
                    // pages do not end in a blank one.
                    if (i > 1)
                        Drucken::neueSeite(g);
                    // The text size is given in scaled units, while drawstring1 takes its position
                    // in unscaled page points.
                    g.TextSize = float(40 * Drucken::factor);
                    Drucken::drawstring1(g, QStringLiteral("Seite %1").arg(i), 100, 100 * i);
                }
            },
            f);
    }
    static QSize screen() { return QGuiApplication::primaryScreen()->geometry().size(); }
    // Sends the key straight to the widget and returns when it has been handled, so the window
    // needs neither the focus nor to be the active one.
    static void key(QWidget* w, int k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
};

} // namespace

TEST_F(Preview, OpeningSizesTheWindowFromThePageAndTheScreen)
{
    pages(2, 2.0); // 1190 x 1684
    PrintPreview* w = PrintPreview::instance(); // opening steps, before any repaint
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Voransicht"));
    EXPECT_FALSE(w->ui.plus1->isVisible());
    EXPECT_FALSE(w->ui.minus1->isVisible());
    EXPECT_EQ(w->ui.bildz->text(), QStringLiteral("1"));
    // Rendering leaves this index on the last page drawn, here 1, so opening has to set it back.
    // It counts from 0, the label from 1.
    EXPECT_EQ(Drucken::bild, 0);
    const QSize s = screen();
    const int wanted = 1190 + 15;
    // A window that leaves more than 10 pixels of the screen free gets the page's width plus 15.
    // Otherwise it is 60 narrower than the screen, and at most 1200: on an 800 wide screen 1205
    // does not fit, which gives 740 and a page area of 725.
    const int wantW = wanted < s.width() - 10 ? wanted : std::min(1200, s.width() - 60);
    EXPECT_EQ(w->width(), wantW);
    // The height follows the screen alone, whatever the page.
    EXPECT_EQ(w->height(), s.height() - 180);
    EXPECT_EQ(w->ui.Preview->width(), wantW - 15);
    EXPECT_EQ(w->ui.Preview->height(), s.height() - 180 - 69);
    // range rule: symmetric around 0
    const int h = int(1190 - w->ui.Preview->width() / 2.0);
    const int v = int(1684 - w->ui.Preview->height() / 2.0);
    // Half the page area is taken from the whole page width and the rest cut to a whole number:
    // for an area of 725 that is 1190 - 362.5 = 827.5, so the bar runs from -827 to 827.
    EXPECT_EQ(w->ui.HorzScrollBar->minimum(), -h);
    EXPECT_EQ(w->ui.HorzScrollBar->maximum(), h);
    EXPECT_EQ(w->ui.vertScrollBar->minimum(), -v);
    EXPECT_EQ(w->ui.vertScrollBar->maximum(), v);
    // centred on the screen
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred in the available part of the screen, while the size above came from the full screen.
    EXPECT_EQ(w->x(), avail.x() + (avail.width() - w->width()) / 2);
    // bottom row moved with the window
    EXPECT_EQ(w->ui.AutoButton3->y(), w->height() - (436 - 395));
    // The button keeps its 52 pixels from the right edge at whatever width the window got.
    EXPECT_EQ(w->ui.Ausgang11->x(), w->width() - (580 - 528));
}

TEST_F(Preview, PageAndPrintButtonsAreThePictureButton)
{
    pages(2, 1.0);
    PrintPreview* w = open();
    for (const char* name : {"AutoButton1", "AutoButton2", "AutoButton3", "Ausgang11"})
        expectPictureButton(w, name);
}

TEST_F(Preview, PagingWithButtonsAndKeys)
{
    pages(2, 1.0);
    // QImage shares its pixels until one side is changed, so these copies keep the pages as
    // rendered even if the list is drawn over later.
    const QImage first = Drucken::p[0], second = Drucken::p[1];
    PrintPreview* w = open();
    EXPECT_EQ(w->ui.bildz->text(), "1");
    QTest::mouseClick(w->ui.AutoButton1, Qt::LeftButton);
    EXPECT_EQ(w->ui.bildz->text(), "2");
    EXPECT_EQ(Drucken::bild, 1);
    w->ui.Preview->grab();
    EXPECT_EQ(Drucken::p[1], second); // its own page (factor 1: the page itself)
    // Already on the last page: another step forward stays there and does not wrap round to page
    // 1.
    QTest::mouseClick(w->ui.AutoButton1, Qt::LeftButton);
    EXPECT_EQ(w->ui.bildz->text(), "2");
    QTest::mouseClick(w->ui.AutoButton2, Qt::LeftButton);
    EXPECT_EQ(w->ui.bildz->text(), "1");
    EXPECT_EQ(Drucken::p[0], first);
    QTest::mouseClick(w->ui.AutoButton2, Qt::LeftButton);
    EXPECT_EQ(w->ui.bildz->text(), "1");
    EXPECT_EQ(Drucken::bild, 0);

    key(w, Qt::Key_Right);
    EXPECT_EQ(w->ui.bildz->text(), "2");
    key(w, Qt::Key_Left);
    EXPECT_EQ(w->ui.bildz->text(), "1");
    // Tab pages forward like the right arrow; it must not be spent on moving the focus.
    key(w, Qt::Key_Tab);
    EXPECT_EQ(w->ui.bildz->text(), "2");
    key(w, Qt::Key_A);
    // The vertical arrow and letters do not page, so the label stays at 2.
    key(w, Qt::Key_Down);
    EXPECT_EQ(w->ui.bildz->text(), "2");
}

TEST_F(Preview, OnePageStaysOnPageOne)
{
    pages(1, 1.0);
    PrintPreview* w = open();
    // Called directly, so the limit is checked in the action itself and does not rest on the
    // button being disabled or hidden.
    w->AutoButton1_Action();
    key(w, Qt::Key_Right);
    key(w, Qt::Key_Tab);
    EXPECT_EQ(w->ui.bildz->text(), "1");
    EXPECT_EQ(Drucken::bild, 0);
}

TEST_F(Preview, FittedScaleCoversThePageArea)
{
    // a page as wide as the page area and taller: factor 1, the rendered picture itself
    pages(1, 1.0); // 595 x 842
    // QImage gives the same key as long as the picture is the same unchanged data, so an equal key
    // later means that no copy was made.
    const qint64 key0 = Drucken::p[0].cacheKey();
    PrintPreview* w = open();
    // The page area has the page's width when the screen is wide enough, above 620 pixels; on a
    // smaller one this part does not apply.
    if (w->ui.Preview->width() == 595) {
        EXPECT_EQ(w->factor1(), 1.0);
        EXPECT_EQ(Drucken::p[0].cacheKey(), key0);
    }
    // a wider window: the page is scaled up to the width
    w->resize(w->width() + 100, w->height());
    w->ui.Preview->grab();
    // The larger ratio wins, so the page covers the area both ways and what sticks out is scrolled
    // to. An area of 695 by 351 gives max(1.168, 0.417) = 1.168.
    const double f = std::max(double(w->ui.Preview->width()) / 595, double(w->ui.Preview->height()) / 842);
    EXPECT_DOUBLE_EQ(w->factor1(), f);
    EXPECT_EQ(Drucken::p[0].width(), int(595 * f));
    EXPECT_NE(Drucken::p[0].cacheKey(), key0);
}

TEST_F(Preview, ScaledCopy)
{
    QImage pic(100, 50, QImage::Format_RGB32);
    pic.fill(Qt::red);
    EXPECT_EQ(PrintPreview::ScalePicture(pic, 1.0).cacheKey(), pic.cacheKey());
    EXPECT_TRUE(PrintPreview::ScalePicture(QImage(), 2.0).isNull());
    const QImage half = PrintPreview::ScalePicture(pic, 0.55);
    // Sizes are cut, not rounded: 50 * 0.55 = 27.5 gives 27.
    EXPECT_EQ(half.size(), QSize(55, 27));
    EXPECT_EQ(half.depth(), 32);
    EXPECT_EQ(half.pixelColor(10, 10), QColor(Qt::red));
}

TEST_F(Preview, ScrollOffsetsMoveThePage)
{
    pages(1, 1.0);
    PrintPreview* w = open();
    QImage shot = w->ui.Preview->grab().toImage();
    const int lm = w->leftmargin();
    EXPECT_EQ(shot.pixelColor(lm + 2, 2), QColor(Qt::white)); // the page's top-left corner
    // Negative values push the page right and down. It now begins 100 right of the margin and 40
    // below the top, so the point at 50, 20 lies outside it and the point at 110, 50 on it.
    w->ui.HorzScrollBar->setValue(-100);
    w->ui.vertScrollBar->setValue(-40);
    shot = w->ui.Preview->grab().toImage();
    EXPECT_EQ(shot.pixelColor(lm + 50, 20), QColor(204, 204, 204)); // grey left and above
    EXPECT_EQ(shot.pixelColor(lm + 110, 50), QColor(Qt::white));
}

TEST_F(Preview, PrintAndCloseButtonsSetTheFlag)
{
    pages(1, 2.0);
    PrintPreview* w = open();
    bool printed = false;
    QObject::connect(w, &PrintPreview::finished, [&](bool pr) { printed = pr; });
    QTest::mouseClick(w->ui.AutoButton3, Qt::LeftButton);
    EXPECT_TRUE(printed);
    EXPECT_TRUE(Drucken::gPrintOkay);
    // The printout is drawn in plain page points, so the preview's scale must not carry over.
    EXPECT_EQ(Drucken::factor, 1);
    QApplication::processEvents();
    EXPECT_EQ(PrintPreview::current(), nullptr);

    pages(1, 2.0);
    w = open();
    // Set by hand, since otherwise a flag that was already false would hide whether the button
    // clears it.
    Drucken::gPrintOkay = true;
    QTest::mouseClick(w->ui.Ausgang11, Qt::LeftButton);
    EXPECT_FALSE(Drucken::gPrintOkay);
    EXPECT_EQ(Drucken::factor, 2); // unchanged

    pages(1, 1.75);
    // No events have run since the button closed the former window, and instance() still has to
    // give a fresh one.
    w = open();
    EXPECT_EQ(w->ui.bildz->text(), "1"); // a new window, from page 1
    w->close(); // title bar: nothing changes
    EXPECT_FALSE(Drucken::gPrintOkay);
    EXPECT_EQ(Drucken::factor, 1.75);
}

TEST_F(Preview, EmptyPageLeavesTheAreaGrey)
{
    pages(1, 1.0);
    PrintPreview* w = open();
    // A null picture is 0 wide, so a scale taken by dividing by the page size has no usable value;
    // painting has to leave the page out.
    Drucken::p[0] = QImage();
    const QImage shot = w->ui.Preview->grab().toImage();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(204, 204, 204));
}

TEST_F(Preview, Screenshot)
{
    PrintSettings::FontSize = 10;
    Drucken::Zusatztext = QStringLiteral("Zusatz");
    Drucken::renderPreview(threePages, 2.0);
    PrintPreview* w = open();
    w->AutoButton1_Action();
    QApplication::processEvents();
    EXPECT_TRUE(saveShot(w->grab(), "printing/preview.png"));
    EXPECT_EQ(w->ui.bildz->text(), "2");
    // the three pages of the test printout, forward and back
    w->AutoButton1_Action();
    EXPECT_EQ(w->ui.bildz->text(), "3");
    w->AutoButton1_Action();
    EXPECT_EQ(w->ui.bildz->text(), "3");
    // The third step back finds page 1 already showing and stays there.
    for (const char* want : {"2", "1", "1"}) {
        w->AutoButton2_Action();
        EXPECT_EQ(w->ui.bildz->text(), want);
    }
}

// Enlarging the window or paging to a small page changes the scroll ranges; they are set
// outside the repaint, and every repaint draws the page.
TEST_F(Preview, EnlargedWindowsAndSmallPagesRepaint)
{
    struct Case {
        QPageSize size;
        QPageLayout::Orientation orientation;
        // An invalid QSize() means that the window keeps the size it opened with.
        QSize window;
        bool nextPage;
    };
    const Case cases[] = {
        {QPageSize(QPageSize::A4), QPageLayout::Portrait, QSize(1600, 900), false},
        {QPageSize(QPageSize::A5), QPageLayout::Portrait, QSize(1800, 1200), false},
        {QPageSize(QPageSize::A4), QPageLayout::Landscape, QSize(1800, 1200), true},
        {QPageSize(QSizeF(130, 130), QPageSize::Point), QPageLayout::Portrait, QSize(), true},
        {QPageSize(QSizeF(100, 60), QPageSize::Point), QPageLayout::Portrait, QSize(1600, 900), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.name().toStdString() + " " + std::to_string(c.window.width()));
        // The page pictures take their size from this set-up, so it has to be in place before
        // pages() renders.
        Drucken::ThePrinter = QPageLayout(c.size, c.orientation, QMarginsF());
        pages(2, 2.0);
        PrintPreview* w = open();
        if (c.nextPage) {
            QTest::mouseClick(w->ui.AutoButton1, Qt::LeftButton);
            ASSERT_EQ(w->ui.bildz->text(), "2");
        }
        if (c.window.isValid()) {
            w->resize(c.window);
        }
        for (int i = 0; i < 3; ++i) { // the repaint, then what it posted
            w->repaint();
            QApplication::processEvents();
        }
        const QImage shot = w->ui.Preview->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        // Looked up after the repaints, because drawing may have put a scaled copy into the list;
        // the ranges belong to that copy.
        const QImage& page = Drucken::p[Drucken::bild];
        ASSERT_FALSE(page.isNull());
        // the ranges follow the page as drawn
        const int h = int(page.width() - w->ui.Preview->width() / 2.0);
        // A page narrower than half the area makes this negative. No range is expected for that
        // case here.
        if (h > 0) {
            EXPECT_EQ(w->ui.HorzScrollBar->minimum(), -h);
            EXPECT_EQ(w->ui.HorzScrollBar->maximum(), h);
        }
        const int v = int(page.height() - w->ui.Preview->height() / 2.0);
        if (v > 0) {
            EXPECT_EQ(w->ui.vertScrollBar->maximum(), v);
        }
        w->close();
        QApplication::processEvents();
    }
    // The set-up is a static and was changed in the loop, so it is put back to an empty layout.
    Drucken::ThePrinter = QPageLayout();
}
