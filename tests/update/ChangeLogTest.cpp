/*
 * Checks how a change log is fetched, shown, paged and printed. In the fetch tests a
 * LoopbackServer holds the reply, serve() makes it the update server, and
 * AutoUpdate().CheckVersion1() loads the text into the one ChangeLogWindow, whose TestDisplay is a
 * PagedTextView. Other tests leave out the network and call setRTF() or the footer handler
 * directly. Lengths in the RTF strings are twips, 1440 to the inch and 20 to the point, while the
 * expected places on a page are in points.
 */
#include "UpdateTestEnv.h"

#include "controls/AutoButton.h"
#include "platform/PageSetupText.h"
#include "platform/PageSurface.h"
#include "support/Shots.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

namespace {

// A change log of several pages.
QByteArray longLog(int lines = 120)
{
    // \fs counts half points, so the heading is 16 points high and the lines are 12. \cf1 is the
    // dark red, because the lone semicolon at the start of the colour table is entry 0.
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0\\blue0;}"
                     "\\f0\\fs32{\\b\\cf1 \\'c4nderungen in Zelmarant}\\par\\fs24 ";
    for (int i = 1; i <= lines; ++i)
        rtf += "Zeile " + QByteArray::number(i) + ": {\\i Notenliste} verbessert\\par ";
    return rtf + "}";
}

// Gives 0 when the window holds no menu bar of its own, so the expected geometry can add the
// result in either case.
int menuBarHeight(QWidget* w)
{
    auto* bar = w->findChild<QMenuBar*>("MenuBar1");
    return bar ? bar->height() : 0;
}

int pdfPages(const QByteArray& pdf)
{
    // "/Type /Page" also matches the start of "/Type /Pages", so the page tree nodes are taken off
    // again: two pages under one node count 3 - 1 = 2.
    return int(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

} // namespace

TEST_F(UpdateTest, FailedFetchSaysSoAndOpensNoWindow)
{
    // The body is a good log, so the status 500 alone has to make the fetch fail.
    LoopbackServer server(LoopbackServer::ok(longLog(), 500));
    // without a server the fetch says what the update check says
    for (bool address : {false, true}) {
        Preferences::UpdateServer = address ? server.address() : QString();
        ScriptedDialogs d;
        d.message(address ? "Kein Zugriff auf das Internet" : "Es ist kein Server für die Updatesuche eingestellt.");
        AutoUpdate().CheckVersion1();
        EXPECT_FALSE(ChangeLogWindow::exists());
        EXPECT_EQ(d.messages().size(), 1);
    }
    // One connection after both rounds: the round without an address never reached the server.
    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(server.request().startsWith("GET /updates/AenderungenZelmarant.rtf "));
}

TEST_F(UpdateTest, FetchShowsTheLogAndASecondFetchReplacesIt)
{
    LoopbackServer server(LoopbackServer::ok("{\\rtf1 Erste Fassung}"));
    serve(server);
    ScriptedDialogs d;
    AutoUpdate().CheckVersion1();
    ChangeLogWindow* w = ChangeLogWindow::existing();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Letzte Änderungen");
    EXPECT_EQ(w->ui.TestDisplay->toPlainText(), "Erste Fassung");
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->pos(), QPoint(int((avail.width() - w->width()) / 2.0), int((avail.height() - w->height()) / 2.0)));

    // Moves the window off centre, so that a second centring would show in its position.
    w->move(10, 20);
    server.setReply(LoopbackServer::ok("{\\rtf1 Zweite Fassung}"));
    AutoUpdate().CheckVersion1();
    // The same pointer shows that the open window was filled again and not replaced.
    EXPECT_EQ(ChangeLogWindow::existing(), w);
    EXPECT_EQ(w->ui.TestDisplay->toPlainText(), "Zweite Fassung");
    EXPECT_FALSE(w->ui.TestDisplay->document()->isUndoAvailable()); // nothing to undo into the first
    EXPECT_EQ(w->pos(), QPoint(10, 20)); // not centred again
}

TEST_F(UpdateTest, ChangeLogWindowIsMadeHiddenAndCentred)
{
    ChangeLogWindow* w = ChangeLogWindow::accessor();
    EXPECT_FALSE(w->isVisible());
    // The title stays a single blank until a fetch gives the window its real one.
    EXPECT_EQ(w->windowTitle(), " ");
    const int bar = menuBarHeight(w);
    EXPECT_EQ(w->size(), QSize(792, 842 + bar));
    EXPECT_EQ(w->ui.TestDisplay->geometry(), QRect(20, 12 + bar, 752, 747));
    EXPECT_EQ(w->ui.TestDisplay->horizontalScrollBar(), w->ui.HScrollbar);
    EXPECT_EQ(w->ui.TestDisplay->verticalScrollBar(), w->ui.VScrollbar);
}

TEST_F(UpdateTest, ControlsFollowTheWindowEdges)
{
    ChangeLogWindow* w = ChangeLogWindow::accessor();
    w->show();
    const int bar = menuBarHeight(w);
    struct Case {
        QSize size; // content below the menu bar
        // The view is 40 narrower and 95 lower than the content, so 300 x 300 leaves 260 x 205.
        // The print button keeps 140 from the right edge to its left side and 64 from the bottom
        // edge to its top, the exit button 51 and 58.
        QRect view, print, exit;
    } cases[] = {
        {{300, 300}, {20, 12, 260, 205}, {160, 236, 30, 27}, {249, 242, 29, 22}},
        {{1200, 1000}, {20, 12, 1160, 905}, {1060, 936, 30, 27}, {1149, 942, 29, 22}},
    };
    for (const Case& c : cases) {
        w->resize(c.size.width(), c.size.height() + bar);
        // Lets the resize reach the controls before their geometry is read.
        QApplication::processEvents();
        EXPECT_EQ(w->ui.TestDisplay->geometry(), c.view.translated(0, bar));
        EXPECT_EQ(w->ui.AutoButton1->geometry(), c.print.translated(0, bar));
        EXPECT_EQ(w->ui.Ausgang1->geometry(), c.exit.translated(0, bar));
    }
}

TEST_F(UpdateTest, PageFooterPlaceAndSize)
{
    ChangeLogWindow* w = ChangeLogWindow::accessor();
    PrintSettings::FontName = "Times";
    struct Case {
        int page;
        bool printing;
        double printScale;
        const char* text;
        // The text area ends at 540 across and 720 down, and the footer stands at 540 - 54 = 486
        // and 720 + 10.8 = 730.8. When printing, place and size are multiplied by the scale: 486 *
        // 300 / 72 = 2025, and 12 becomes 50.
        double x, y, size;
    } cases[] = {
        {0, false, 7.0, "Seite 1", 486, 730.8, 12},      // screen: the display scale counts
        {11, false, 1.0, "Seite 12", 486, 730.8, 12},
        {1, true, 300.0 / 72, "Seite 2", 2025, 3045, 50}, // a 300-dpi printer
        {0, true, 2.0, "Seite 1", 972, 1461.6, 24},
    };
    for (const Case& c : cases) {
        RecordingSurface g;
        // The surface starts with a wrong size and all styles on, so the handler passes only if it
        // sets each of them itself.
        g.TextSize = 99;
        g.Bold = g.Italic = g.Underline = true;
        // Pages count from 0 here and from 1 in the text, so page 11 is drawn as "Seite 12".
        w->TestDisplay_PostPageDraw(g, c.page, c.printing, c.printScale);
        ASSERT_EQ(g.ops.size(), 1u);
        const auto& op = g.ops[0];
        EXPECT_EQ(op.text, c.text);
        EXPECT_NEAR(op.x, c.x, 1e-3) << c.text;
        EXPECT_NEAR(op.y, c.y, 1e-3) << c.text;
        EXPECT_NEAR(op.size, c.size, 1e-3);
        EXPECT_EQ(op.font, "Times");
        EXPECT_FALSE(op.bold || op.italic || op.underline);
        EXPECT_EQ(op.color, QColor(0, 0, 0));
    }
}

TEST_F(UpdateTest, FooterFollowsThePaperTheDocumentSets)
{
    ChangeLogWindow* w = ChangeLogWindow::accessor();
    // A4 with margins of 2 cm left and right, 1 inch top and bottom
    w->ui.TestDisplay->setRTF(QByteArray("{\\rtf1\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1440\\margb1440 x}"));
    RecordingSurface g;
    w->TestDisplay_PostPageDraw(g, 0, false, 1);
    ASSERT_EQ(g.ops.size(), 1u);
    // In numbers: (11906 - 1134) / 20 = 538.6 points, less 54 gives 484.6.
    EXPECT_NEAR(g.ops[0].x, (11906 - 1134) / 20.0 - 54, 1e-6);
    // In numbers: (16838 - 1440) / 20 = 769.9 points, plus 10.8 gives 780.7.
    EXPECT_NEAR(g.ops[0].y, (16838 - 1440) / 20.0 + 10.8, 1e-6);
}

TEST_F(UpdateTest, PagesOnScreenCarryTheirFooters)
{
    LoopbackServer server(LoopbackServer::ok(longLog()));
    serve(server);
    AutoUpdate().CheckVersion1();
    ChangeLogWindow* w = ChangeLogWindow::existing();
    ASSERT_TRUE(w);
    PagedTextView* v = w->ui.TestDisplay;
    EXPECT_GE(v->pageCount(), 3);
    // the footer of page 1 stands where the page's text area ends: scroll it into view
    v->verticalScrollBar()->setValue(792 - v->viewport()->height() + 20);
    QApplication::processEvents();
    saveShot(w->grab(), "update/changelog.png");
    const QImage img = v->viewport()->grab().toImage();
    const int dy = v->verticalScrollBar()->value();
    const int dx = v->horizontalScrollBar()->value();
    // Counts dark pixels where the first footer should stand. The loops run in document
    // coordinates, and the scroll offsets turn them into pixels of the grabbed image.
    int dark = 0;
    for (int y = 720; y <= 732; ++y)
        for (int x = 486; x < 530; ++x) {
            const QPoint p(x - dx, y - dy);
            // The bounds are tested first because the footer may lie partly outside the image,
            // where pixel() must not be called.
            if (img.rect().contains(p) && qGray(img.pixel(p)) < 100)
                ++dark;
        }
    // A low threshold, since the exact number of dark pixels depends on the font and its
    // smoothing.
    EXPECT_GT(dark, 10);
}

TEST_F(UpdateTest, PrintsToAFileWithFooters)
{
    // With a page format stored, printing goes straight to the printer dialog. Without one the
    // page set-up would come first, which is not scripted here.
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ChangeLogWindow* w = ChangeLogWindow::accessor();
    w->ui.TestDisplay->setRTF(longLog(50));
    ASSERT_EQ(w->ui.TestDisplay->pageCount(), 2);
    const QString pdf = path("Aenderungen.pdf");
    ScriptedDialogs d;
    // The callback gives the printer a file name, so the output goes to a PDF and no real printer
    // is needed.
    d.printDialog(true, [&](QPrinter* p) { p->setOutputFileName(pdf); });
    w->show();
    QTest::mouseClick(w->ui.AutoButton1, Qt::LeftButton, {}, w->ui.AutoButton1->rect().center());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdfPages(f.readAll()), 2);
    if (!shotsDir().isEmpty())
    {
        // QFile::copy() does not overwrite, so the copy from an earlier run has to go first.
        QFile::remove(shotPath("update/changelog.pdf"));
        QFile::copy(pdf, shotPath("update/changelog.pdf"));
    }
}

TEST_F(UpdateTest, PrintWithoutPageFormatAsksForItFirst)
{
    ChangeLogWindow* w = ChangeLogWindow::accessor();
    w->ui.TestDisplay->setRTF(QByteArray("{\\rtf1 x}"));
    const QString pdf = path("nie.pdf");
    {
        ScriptedDialogs d; // page set-up cancelled: told, and no printer is asked for
        d.pageSetup(false);
        d.message("Druckeinstellungen fehlen.");
        w->AutoButton1_Action();
        // Exactly two entries, the page set-up and the message, so no printer dialog came after
        // them.
        EXPECT_EQ(d.transcript.size(), 2) << d.transcript.join('\n').toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
    {
        ScriptedDialogs d; // printer dialog cancelled
        d.pageSetup(true);
        d.printDialog(false);
        w->AutoButton1_Action();
    }
    // The page format is kept although the printing itself was cancelled.
    EXPECT_FALSE(PrintSettings::gThePrintSettings.isEmpty());
    ScriptedDialogs d; // stored now: straight to the printer dialog
    d.printDialog(true, [&](QPrinter* p) { p->setOutputFileName(pdf); });
    w->AutoButton1_Action();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(UpdateTest, ExitClosesAtOnceEvenAfterEdits)
{
    LoopbackServer server(LoopbackServer::ok("{\\rtf1 Text vom Server}"));
    serve(server);
    AutoUpdate().CheckVersion1();
    ChangeLogWindow* w = ChangeLogWindow::existing();
    ASSERT_TRUE(w);
    // Typed text goes in at the cursor, which stands at the start of a newly loaded log.
    QTest::keyClicks(w->ui.TestDisplay, "Neu: ");
    EXPECT_TRUE(w->ui.TestDisplay->toPlainText().startsWith("Neu: "));
    ScriptedDialogs d; // nothing is asked
    QTest::mouseClick(w->ui.Ausgang1, Qt::LeftButton, {}, w->ui.Ausgang1->rect().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ChangeLogWindow::exists());
    // The fetch makes a new window, and its text comes from the server without the edits.
    AutoUpdate().CheckVersion1();
    ASSERT_TRUE(ChangeLogWindow::existing());
    EXPECT_EQ(ChangeLogWindow::existing()->ui.TestDisplay->toPlainText(), "Text vom Server");
}

// Replies within the size limit that would lay out hundreds of thousands of lines or pages
// (many line ends, a large type, a small page, one endless word): the window shows what the
// limits take, at most a few hundred pages, in about a second.
TEST_F(UpdateTest, AChangeLogOfVeryManyPagesIsShownInBoundedTime)
{
    auto repeated = [](const QByteArray& head, int n, const QByteArray& unit) {
        // The head opens the RTF group and the return closes it, so a unit must keep its own
        // braces balanced.
        QByteArray r = head;
        for (int i = 0; i < n; ++i)
            r += unit;
        return r + "}";
    };
    // The page is 1440 twips, one inch, each way without margins, and \fs800 asks for type of 400
    // points, several times the height of the page.
    const QByteArray tinyPage = "{\\rtf1\\paperw1440\\paperh1440\\margl0\\margr0\\margt0\\margb0\\fs800 ";
    // The cases reach the layout by different ways: many paragraphs, line breaks, page breaks,
    // words or tabs, one word without an end, and margins that use up the paper, as 720 + 720 does
    // on 1440.
    struct Case {
        const char* name;
        QByteArray reply;
    } cases[] = {
        { "huge size, 200,000 paragraphs", repeated("{\\rtf1\\fs800 ", 200000, "x\\par ") },
        { "500,000 line breaks", repeated("{\\rtf1\\fs800 ", 500000, "a\\line ") },
        { "200,000 page breaks", repeated("{\\rtf1\\fs24 ", 200000, "x\\page ") },
        { "a million characters at a huge size", repeated("{\\rtf1\\fs800 ", 200000, "abcd ") },
        { "a million lines of plain text", QByteArray(1000000, '\n') },
        { "4,000 words on a one-inch page", repeated(tinyPage, 4000, "abcd ") },
        { "24,000 words on a one-inch page", repeated(tinyPage, 24000, "abcd ") },
        { "40,000 words on a one-inch page", repeated(tinyPage, 40000, "abcd ") },
        { "200,000 words on a one-inch page", repeated(tinyPage, 200000, "abcd ") },
        { "a megabyte of one word", QByteArray(1000000, 'W') },
        { "a megabyte of one word at a huge size", repeated("{\\rtf1\\fs800 ", 1000000, "W") },
        { "one word on a one-inch page", repeated(tinyPage, 1000000, "W") },
        { "20-twip paper and margins", repeated("{\\rtf1\\paperw20\\paperh20\\margl10\\margr10\\margt10\\margb10\\fs800 ",
                                                 200000, "abcd ") },
        { "margins that leave no page", repeated("{\\rtf1\\paperw1440\\paperh1440\\margl720\\margr720\\margt720\\margb720\\fs800 ",
                                                 200000, "abcd ") },
        { "tabs on a one-inch page", repeated(tinyPage, 500000, "\\tab ") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A reply at or over the byte limit would not test the layout, so each case has to stay
        // below it.
        ASSERT_LT(c.reply.size(), AutoUpdate::MaxChangeLogBytes);
        LoopbackServer server(LoopbackServer::ok(c.reply));
        serve(server);
        QElapsedTimer clock;
        // Started after the reply is built, so the time covers the fetch, the layout and the
        // pending events handled below.
        clock.start();
        AutoUpdate().CheckVersion1();
        ChangeLogWindow* w = ChangeLogWindow::existing();
        ASSERT_TRUE(w);
        PagedTextView* v = w->ui.TestDisplay;
        const int pages = v->pageCount();
        QApplication::processEvents();
        // with room for a loaded machine; the sanitizers run slower still
        EXPECT_LT(clock.elapsed(), 2000) << pages << " pages";
        EXPECT_LE(pages, 2 * Rtf::MaxPages) << pages << " pages";
        // A line end separates two blocks, so a text with n of them has n + 1 blocks.
        EXPECT_LE(v->document()->blockCount(), Rtf::MaxLineEnds + 1);
    }
}

// A change log of ordinary length is shown whole.
TEST_F(UpdateTest, AnOrdinaryChangeLogIsNotCut)
{
    QByteArray reply = "{\\rtf1\\fs24 ";
    for (int i = 0; i < 3000; ++i)
        reply += "Version " + QByteArray::number(i) + ": neue Listen, schnellere Suche, Fehler behoben.\\par ";
    // The last word is a marker: it is found at the end only if nothing behind the 3000 paragraphs
    // was dropped.
    reply += "Ende}";
    PagedTextView v;
    const Rtf::Result r = v.setRTF(reply);
    EXPECT_FALSE(r.cut);
    EXPECT_TRUE(v.toPlainText().endsWith("Ende"));
}

TEST_F(UpdateTest, ANewLogIsLaidOutInItsOwnPaperAndShownFromTheTop)
{
    LoopbackServer server(LoopbackServer::ok(longLog()));
    serve(server);
    AutoUpdate().CheckVersion1();
    ChangeLogWindow* w = ChangeLogWindow::existing();
    ASSERT_TRUE(w);
    PagedTextView* v = w->ui.TestDisplay;
    // A4, then a word wider than the page (the scroll bars change), then back to the first
    QByteArray a4 = "{\\rtf1\\paperw11906\\paperh16838\\margl1134\\margr1134 ";
    // The group stays open here; the loop below adds the closing brace.
    for (int i = 0; i < 150; ++i)
        a4 += "Zeile " + QByteArray::number(i) + "\\par ";
    const QByteArray wide = "{\\rtf1 " + QByteArray(900, 'x') + "\\par " + QByteArray(" y\\par ").repeated(200) + "}";
    for (const QByteArray& log : {a4 + "}", wide, longLog()}) {
        // Scrolls to the end of the previous log first. Otherwise the check for position 0 would
        // pass even if setRTF() never scrolled back.
        v->verticalScrollBar()->setValue(v->verticalScrollBar()->maximum());
        v->setRTF(log);
        QApplication::processEvents();
        // A view that has never held another log gives the page count to compare with, so anything
        // left over from the log before would show as a difference.
        PagedTextView fresh;
        fresh.setRTF(log);
        EXPECT_EQ(v->document()->pageSize(), QSizeF(v->pageWidth() * 72, v->pageHeight() * 72));
        // The page width is in inches and the wrap width in whole points, rounded up: 595.3 points
        // wrap at 596.
        EXPECT_EQ(v->lineWrapColumnOrWidth(), int(std::ceil(v->pageWidth() * 72)));
        EXPECT_EQ(v->pageCount(), fresh.pageCount());
        EXPECT_GE(v->pageCount(), 2);
        EXPECT_EQ(v->verticalScrollBar()->value(), 0);
        EXPECT_EQ(v->textCursor().position(), 0);
    }
}

// The vertical scroll bar follows the length of each new log, and its policy stays the view's.
TEST_F(UpdateTest, TheVerticalScrollBarComesAndGoesWithTheLog)
{
    PagedTextView v;
    v.resize(700, 500);
    v.show();
    // Paper of 3000 twips is 150 points high, so the single page fits into the view of 500 without
    // scrolling.
    const QByteArray shortLog = "{\\rtf1\\paperw4000\\paperh3000\\margl200\\margr200\\margt200\\margb200 kurz\\par}";
    // Each length comes twice, so the bar has to appear and also vanish again when a short log
    // follows a long one.
    for (const QByteArray& log : {shortLog, longLog(), shortLog, longLog()}) {
        v.setRTF(log);
        QApplication::processEvents();
        const bool long_ = log.size() > shortLog.size();
        EXPECT_EQ(v.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        EXPECT_EQ(v.verticalScrollBar()->isVisible(), long_);
        if (long_) {
            // At the largest value the lower edge of the view meets the end of the document, with
            // no empty space to scroll into.
            EXPECT_EQ(v.verticalScrollBar()->maximum(), 
                v.document()->documentLayout()->documentSize().toSize().height() - v.viewport()->height());
        }
        EXPECT_EQ(v.document()->pageSize(), QSizeF(v.pageWidth() * 72, v.pageHeight() * 72));
    }
    EXPECT_TRUE(saveShot(v.grab(), QStringLiteral("update/changelog-long.png")));
}
