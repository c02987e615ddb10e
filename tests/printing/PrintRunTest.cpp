// Page set-up, preview rendering and the print path.
#include "TestPrintout.h"

#include "printing/PrintPreview.h"

#include "app/Preferences.h"
#include "core/Errors.h"
#include "core/globalsModule.h"
#include "platform/FileIO.h"
#include "platform/PageSetupText.h"
#include "support/ScriptedDialogs.h"
#include "support/Shots.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QElapsedTimer>

namespace {

// Runs the page set-up, the preview and the print path from end to end, with scripted answers in
// place of the system dialogs and PDF files in place of paper. The set-up in force is
// Drucken::ThePrinter, and its stored form is the text PrintSettings::gThePrintSettings, which
// also goes to the preferences file. A drawing routine is passed to a driver that runs it once per
// target: into the page pictures for a preview, onto the printer for a print. The flag
// Drucken::gPrintOkay and the scale Drucken::factor are static as well, so the fixture resets them
// before a test.
class PrintRun : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        PrintSettings::resetStoredSettings();
        Drucken::resetState();
        Preferences::resetPrefsState();
        Preferences::installPrefsWriter();
    }
    void TearDown() override
    {
        // The hook is static and may hold references to locals of the test body, which are gone by
        // now, so it is dropped before a window is touched again.
        PrintPreview::setShowHook(nullptr);
        // A test can end with its preview still open. It is closed and its events are run while
        // the test's folder is still set up.
        if (auto* w = PrintPreview::current())
            w->close();
        QApplication::processEvents();
        ProgramFolderTest::TearDown();
    }
    QString prefs() const { return QString::fromUtf8(readFile("Zelmarant.pref")); }
    // Gives the scripted printer dialog an action that turns its printer into a PDF writer, as if
    // the user had chosen a file. The name is captured by value because the action runs later,
    // when the dialog is answered.
    static std::function<void(QPrinter*)> toPdf(const QString& file)
    {
        return [file](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(file);
        };
    }
    // Puts down the stored text without touching the set-up in force, so the printing code has to
    // read it as it would after a start, and the first-time dialog does not come up.
    void store(const QPageLayout& l) { PrintSettings::gThePrintSettings = PageSetupText::toText(l); }
};

} // namespace

TEST(MarginFixUp, ReplacesTheFirstWholeNumber2500OfEachKey)
{
    // For MarginLeft and for MarginTop the first value that is exactly 2500 becomes 10. A longer
    // number such as 25000 does not count and is passed over, so in
    // "MarginLeft=25000;MarginLeft=2500" the second entry is changed. MarginRight and later
    // repeats stay as they are.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"MarginLeft=2500;MarginTop=2500", "MarginLeft=10;MarginTop=10"},
        {"MarginLeft=2500;MarginLeft=2500", "MarginLeft=10;MarginLeft=2500"},
        {"MarginLeft=25000;MarginTop=25001", "MarginLeft=25000;MarginTop=25001"},
        {"MarginLeft=25000;MarginLeft=2500", "MarginLeft=25000;MarginLeft=10"},
        {"MarginTop=2500", "MarginTop=10"},
        {"MarginLeft=1200;MarginTop=2500;MarginRight=2500", "MarginLeft=1200;MarginTop=10;MarginRight=2500"},
        {"Paper=A4;Orientation=portrait", "Paper=A4;Orientation=portrait"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Drucken::fixMargins(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(PrintRun, FirstPrintAsksForThePageSetUpAndStoresIt)
{
    ScriptedDialogs d;
    d.pageSetup(true, [](QPrinter* p) { p->setPageOrientation(QPageLayout::Landscape); });
    // Set by hand so that the false below shows that the set-up cleared the flag.
    Drucken::gPrintOkay = true;
    Drucken::printsettings(Drucken::ThePrinter);
    EXPECT_FALSE(Drucken::gPrintOkay);
    EXPECT_FALSE(PrintSettings::gThePrintSettings.isEmpty());
    EXPECT_TRUE(prefs().contains("#SeitenformatMac " + PrintSettings::gThePrintSettings));
    EXPECT_EQ(Drucken::ThePrinter.orientation(), QPageLayout::Landscape);
    // The page is measured in whole points with the orientation applied, so A4 landscape is 842
    // wide and 595 high.
    EXPECT_EQ(Drucken::pageWidth(), 842);
    EXPECT_EQ(Drucken::pageHeight(), 595);

    // from now on no dialog: the set-up is stored
    Drucken::gPrintOkay = true;
    Drucken::printsettings(Drucken::ThePrinter);
    EXPECT_FALSE(Drucken::gPrintOkay);
    // Counted over both calls: the one dialog belongs to the first, because the second finds a
    // stored text.
    EXPECT_EQ(d.transcript.count("page setup"), 1);
}

TEST_F(PrintRun, CancelledFirstPageSetUpSaysSoAndGoesOnWithTheDefault)
{
    ScriptedDialogs d;
    d.pageSetup(false);
    // Unlike DruckerSetup further down, this way of asking tells the user that the settings are
    // missing.
    d.message("Druckeinstellungen fehlen.");
    Drucken::gPrintOkay = true;
    Drucken::printsettings(Drucken::ThePrinter);
    EXPECT_TRUE(Drucken::gPrintOkay); // left as it was
    // Nothing is stored after a cancel, so the next print would ask again.
    EXPECT_TRUE(PrintSettings::gThePrintSettings.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
    EXPECT_EQ(Drucken::pageWidth(), 595);
    EXPECT_EQ(Drucken::pageHeight(), 842);
}

TEST_F(PrintRun, StoredTextThatDoesNotParseGivesTheDefaultAndStaysStored)
{
    ScriptedDialogs d; // no dialog expected
    // Not empty, so no dialog is asked for, but not the "Key=value" form either, so no layout can
    // be read from it.
    PrintSettings::gThePrintSettings = QStringLiteral("{Mac-Druckdaten 0x00ff}");
    Drucken::printsettings(Drucken::ThePrinter);
    EXPECT_FALSE(Drucken::gPrintOkay);
    EXPECT_EQ(Drucken::pageWidth(), 595);
    EXPECT_EQ(Drucken::pageHeight(), 842);
    // The unreadable text has to go back to the file character for character; saving the
    // preferences must not replace it by the default that is in use.
    globalsModule::prefspeichern(false);
    EXPECT_TRUE(prefs().contains("#SeitenformatMac {Mac-Druckdaten 0x00ff}\n"));
}

TEST_F(PrintRun, ConfirmedSetUpKeepsTheDialogMarginsInMemory)
{
    // the dialog's 25 mm margins are "MarginLeft=2500" in the stored text
    ASSERT_TRUE(PageSetupText::toText(Drucken::defaultLayout()).contains("MarginLeft=2500;"))
        << PageSetupText::toText(Drucken::defaultLayout()).toStdString();
    ScriptedDialogs d;
    d.pageSetup(true);
    QPageLayout setup = Drucken::defaultLayout();
    Drucken::PageSetup(setup);
    EXPECT_TRUE(PrintSettings::gThePrintSettings.contains("MarginLeft=10"));
    EXPECT_TRUE(PrintSettings::gThePrintSettings.contains("MarginTop=10;"));
    EXPECT_TRUE(PrintSettings::gThePrintSettings.contains("MarginRight=2500;")); // only the two keys
    EXPECT_TRUE(prefs().contains("#SeitenformatMac " + PrintSettings::gThePrintSettings + "\n"));
    // The text and the layout part ways here: the stored margin has been changed to 10, while the
    // layout handed back still has the 25 mm of the dialog.
    EXPECT_NEAR(setup.margins(QPageLayout::Millimeter).left(), 25, 0.1);
    // after a restart the stored margins count
    const QPageLayout restored = PageSetupText::fromText(PrintSettings::gThePrintSettings);
    // The text counts in hundredths of a millimetre: 2500 is 25 mm, so the 10 put in its place
    // reads back as 0.1 mm.
    EXPECT_NEAR(restored.margins(QPageLayout::Millimeter).left(), 0.1, 0.05);
}

TEST_F(PrintRun, CancelledPageSetUpChangesNothing)
{
    ScriptedDialogs d;
    d.pageSetup(false);
    // A sheet other than the A4 default, so that falling back to the default would show.
    const QPageLayout a3(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF());
    store(a3);
    const QString before = PrintSettings::gThePrintSettings;
    QPageLayout setup = a3;
    Drucken::PageSetup(setup);
    EXPECT_EQ(PrintSettings::gThePrintSettings, before);
    EXPECT_TRUE(setup.isEquivalentTo(a3));
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
}

TEST_F(PrintRun, PrinterSetUpWithNothingStoredAndCancelledLeavesTheCallersSetUp)
{
    ScriptedDialogs d;
    d.pageSetup(false);
    // Letter, because the dialog's own proposal is A4: the two outcomes below can then be told
    // apart by the sheet.
    QPageLayout mine(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF());
    Drucken::gPrintOkay = true;
    Drucken::DruckerSetup(mine);
    EXPECT_TRUE(mine.isEquivalentTo(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF())));
    EXPECT_TRUE(Drucken::gPrintOkay);
    // A cancel is silent here, without the message that printsettings gives.
    EXPECT_TRUE(d.messages().isEmpty());
    // confirmed: the stored set-up, no preferences write
    d.pageSetup(true);
    Drucken::DruckerSetup(mine);
    EXPECT_FALSE(Drucken::gPrintOkay);
    // The A4 of the confirmed dialog has replaced the caller's Letter.
    EXPECT_EQ(mine.pageSize().id(), QPageSize::A4);
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
}

TEST_F(PrintRun, PreviewRenderingFillsThePageList)
{
    store(Drucken::defaultLayout());
    // The return value is the number of pages drawn, the same number that Seitenzahl holds
    // afterwards.
    EXPECT_EQ(Drucken::renderPreview(threePages, 2.0), 3);
    EXPECT_EQ(Drucken::Seitenzahl, 3);
    // The index stands on the last page drawn, counted from 0; the preview window sets it back
    // when it opens.
    EXPECT_EQ(Drucken::bild, 2);
    // Three pages and one null picture behind them, so the length of the list is the page count
    // plus one.
    ASSERT_EQ(Drucken::p.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Drucken::p[i].size(), QSize(1190, 1684)) << i;
        EXPECT_EQ(Drucken::p[i].depth(), 32);
    }
    EXPECT_TRUE(Drucken::p[3].isNull());
    // the pages differ (each its own number and bar)
    EXPECT_NE(Drucken::p[0], Drucken::p[1]);

    // one page after three: exactly the new page and one empty element
    Drucken::renderPreview([](PageSurface& g) { Drucken::drawstring1(g, "x", 10, 10); }, 1.75);
    ASSERT_EQ(Drucken::p.size(), 2);
    // Cut to whole pixels: 595 * 1.75 = 1041.25 gives 1041, and 842 * 1.75 = 1473.5 gives 1473.
    EXPECT_EQ(Drucken::p[0].size(), QSize(1041, 1473));
    EXPECT_TRUE(Drucken::p[1].isNull());
    EXPECT_EQ(Drucken::Seitenzahl, 1);
    EXPECT_EQ(Drucken::bild, 0);
}

TEST_F(PrintRun, PrintPathWritesTheSamePagesIntoAPdf)
{
    store(Drucken::defaultLayout());
    // kept for looking at when pictures are kept, else in the program folder
    QString pdf = shotPath("printing/threepages.pdf");
    // shotPath gives an empty name when no pictures are kept.
    if (pdf.isEmpty())
        pdf = path("liste.pdf");
    // The file may lie outside the test's own folder and be left from an earlier run, whose pages
    // would satisfy the count below.
    QFile::remove(pdf);
    ScriptedDialogs d;
    d.printDialog(true, toPdf(pdf));
    Drucken::renderPreview(threePages, 2.0);
    const QVector<QImage> before = Drucken::p;
    Drucken::Ausdruck(threePages);
    EXPECT_TRUE(Drucken::gPrintOkay);
    // The preview was rendered at 2, so the print has to set the scale back itself.
    EXPECT_EQ(Drucken::factor, 1);
    EXPECT_EQ(pdfPageCount(pdf), 3);
    EXPECT_TRUE(saveShot(Drucken::p[0], "printing/threepages-preview-1.png"));
    // printing leaves the page list alone
    EXPECT_EQ(Drucken::p.size(), before.size());
    EXPECT_EQ(Drucken::Seitenzahl, 3);
}

TEST_F(PrintRun, EmptyPrintJobIsAbortedAndCancelledDialogDrawsNothing)
{
    store(Drucken::defaultLayout());
    const QString pdf = path("leer.pdf");
    ScriptedDialogs d;
    d.printDialog(true, toPdf(pdf));
    // One answer for each of the next two print calls; an aborted job still shows the dialog and
    // uses up the first.
    d.printDialog(true, toPdf(pdf));
    // A routine that draws nothing gives false although the dialog was confirmed.
    EXPECT_FALSE(Drucken::druckePfad([](PageSurface&) {}));
    EXPECT_FALSE(QFileInfo::exists(pdf)); // no job was sent
    // blank sheets before the first drawing stay in the job once something is drawn
    EXPECT_TRUE(Drucken::druckePfad([](PageSurface& g) {
        // The break comes before anything is drawn, so sheet 1 stays blank and the text lands on
        // sheet 2, which makes two pages.
        Drucken::neueSeite(g);
        Drucken::drawstring1(g, "zwei", 50, 50);
    }));
    EXPECT_EQ(pdfPageCount(pdf), 2);

    d.printDialog(false);
    bool ran = false;
    // The dialog comes before the drawing, so after a cancel the routine must not run at all.
    Drucken::Ausdruck([&](PageSurface&) { ran = true; });
    EXPECT_FALSE(ran);
}

// A sheet picked in the printer dialog (the printer's own properties) is checked as the page
// set-ups check theirs: one too small for the printouts is refused with the message and
// nothing is printed; A4 landscape, Letter and A3 print.
TEST_F(PrintRun, PrinterDialogSheetTooSmallForThePrintoutsIsRefused)
{
    const struct {
        const char* name;
        // Neither side alone decides: Letter, 612 x 792 points, is accepted although it is shorter
        // than A4's 842, and A5 landscape is refused although its 595 points are as wide as A4
        // portrait.
        QPageSize size;
        QPageLayout::Orientation orientation;
        bool holds; // the printouts fit on the sheet
    } cases[] = {
        {"A5", QPageSize(QPageSize::A5), QPageLayout::Portrait, false},
        {"A5 landscape", QPageSize(QPageSize::A5), QPageLayout::Landscape, false},
        {"A6", QPageSize(QPageSize::A6), QPageLayout::Portrait, false},
        {"A4 landscape", QPageSize(QPageSize::A4), QPageLayout::Landscape, true},
        {"Letter", QPageSize(QPageSize::Letter), QPageLayout::Portrait, true},
        {"A3", QPageSize(QPageSize::A3), QPageLayout::Portrait, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored set-up is A4 in each round, so the sheet under test can come from the printer
        // dialog alone.
        store(Drucken::defaultLayout());
        const QString pdf = path("blatt.pdf");
        // The name is used again in the next round, and a file left by an accepted sheet would
        // look like a print of a refused one.
        QFile::remove(pdf);
        const bool holds = c.holds;
        ScriptedDialogs d;
        d.printDialog(true, [&](QPrinter* p) {
            toPdf(pdf)(p);
            p->setPageSize(c.size);
            p->setPageOrientation(c.orientation);
        });
        // The message is announced for the refused sheets alone, because an accepted one must
        // print without a further dialog.
        if (!holds)
            d.message(" ist zu klein für die Ausdrucke des Programms; sie sind für DIN A4 angelegt. "
                      "Es wird nicht gedruckt: wählen Sie im Druckdialog ein Papier von mindestens DIN A4.");
        // Records whether the routine ran: the sheet has to be refused before anything is drawn,
        // not after.
        bool drawn = false;
        EXPECT_EQ(Drucken::druckePfad([&](PageSurface& g) {
            drawn = true;
            Drucken::drawstring1(g, "eins", 50, 50);
        }), holds);
        EXPECT_EQ(drawn, holds);
        EXPECT_EQ(QFileInfo::exists(pdf), holds);
        if (!holds) {
            // Asserted before the first message is read, since an empty list has no element 0.
            ASSERT_EQ(d.messages().size(), 1);
            EXPECT_TRUE(d.messages()[0].contains("Es wird nicht gedruckt")) << d.messages()[0].toStdString();
        }
        EXPECT_EQ(Drucken::pageWidth(), 595) << "the page set-up in force stays";
    }
}

// Joins the fixture with the test parameter, so that the test below runs once for each write fault
// with the same set-up and the same helpers.
class PrintRunWriteFaults : public PrintRun, public WriteFaultParam {};

TEST_P(PrintRunWriteFaults, PrintIntoAFileThatCannotBeWrittenIsReportedAndKeepsTheOldFile)
{
    store(Drucken::defaultLayout());
    const QString pdf = path("Ausdrucke/liste.pdf");
    expectWriteFault(pdf, [&](ScriptedDialogs& d) {
        d.printDialog(true, toPdf(pdf));
        // The dialog is confirmed and there are pages to draw, yet the call has to give false,
        // because the pages did not reach the file.
        EXPECT_FALSE(Drucken::druckePfad(threePages));
    }, "Die Druckdatei konnte nicht geschrieben werden.", {"%PDF alte Liste", {}});
}
ZEL_WRITE_FAULTS(PrintRunWriteFaults);

TEST_F(PrintRun, PrintIntoAFileReplacesAnOlderFileWhole)
{
    store(Drucken::defaultLayout());
    // Filled with one letter, so that a rest of the old content behind the new pages would show up
    // as a run of x.
    writeFile("liste.pdf", QByteArray(200000, 'x'));
    ScriptedDialogs d;
    d.printDialog(true, toPdf(path("liste.pdf")));
    EXPECT_TRUE(Drucken::druckePfad(threePages));
    EXPECT_EQ(pdfPageCount(path("liste.pdf")), 3);
    EXPECT_FALSE(readFile("liste.pdf").contains("xxxx"));
    // nothing is left beside the file
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList{"liste.pdf"});
}

TEST_F(PrintRun, PrinterMeasuresTextLikeThePreviewAtEverySize)
{
    // small sizes too: the shrink loops go down to 7 points on both targets
    store(Drucken::defaultLayout());
    const QString text = QStringLiteral("Schülerin Mustermann");
    // The sizes reach below the 7 points at which the shrink loops stop, so the last step of such
    // a loop is covered too.
    const QList<double> sizes = {6, 7, 8, 9, 10, 12, 24}; // whole points, as at factor 1
    QList<double> preview, printer;
    Drucken::renderPreview(
        [&](PageSurface& g) {
            for (double s : sizes) {
                // Measured at the preview's scale and divided back: size 6 is set as 12 at factor
                // 2, and the width is halved again. The result can then be compared with the
                // printer's, which works at factor 1.
                g.TextSize = s * Drucken::factor;
                preview << g.StringWidth(text) / Drucken::factor;
            }
        },
        2.0);
    ScriptedDialogs d;
    d.printDialog(true, toPdf(path("klein.pdf")));
    EXPECT_TRUE(Drucken::druckePfad([&](PageSurface& g) {
        for (double s : sizes) {
            g.TextSize = s;
            printer << g.StringWidth(text);
            // The text has to be drawn as well, since a job without any drawing is aborted and
            // gives false. Ten points of height per point of size keep the lines apart, from 60 to
            // 240.
            Drucken::drawstring1(g, text, 50, int(10 * s));
        }
    }));
    // Has to hold before the loop, which reads both lists by the same index.
    ASSERT_EQ(printer.size(), sizes.size());
    // The widths may differ by 3 percent of the preview's. More would let a text that fits in the
    // preview wrap or shrink differently on paper.
    for (int i = 0; i < sizes.size(); ++i)
        EXPECT_NEAR(printer[i], preview[i], preview[i] * 0.03) << "size " << sizes[i];
}

TEST_F(PrintRun, LongTextOverSeveralSheetsPrintsInReasonableTime)
{
    // the remarks of a whole class: every pass measures the same lines again
    store(Drucken::defaultLayout());
    const QString pdf = path("bemerkungen.pdf");
    ScriptedDialogs d;
    d.printDialog(true, toPdf(pdf));
    QStringList l;
    // Every eighth line is a short heading, 25 of the 200; the other 175 are long remarks, so that
    // there is much to measure.
    for (int i = 1; i <= 200; ++i)
        l << (i % 8 == 0 ? QStringLiteral("Schüler %1:").arg(i)
                         : QStringLiteral("Bemerkung %1: arbeitet im Unterricht aufmerksam mit, "
                                          "die Hausaufgaben sind meist vollständig und sorgfältig")
                               .arg(i));
    // Filled in by the routine through the reference and compared below with the pages that are
    // really in the file.
    int pages = 0;
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(Drucken::druckePfad([&](PageSurface& g) {
        int y = 90;
        Drucken::WraptextSeitenumbruch(g, 595, 842, l.join('\n'), 47, y, 490, 700,
                                       QStringLiteral("Bemerkungen 9a"), pages);
    }));
    // A wide limit in milliseconds, meant to catch work that grows out of proportion with the text
    // rather than to measure speed.
    EXPECT_LT(t.elapsed(), 10000);
    // Makes sure that the text really ran over several sheets; on a single one the time would say
    // nothing.
    EXPECT_GE(pages, 4);
    EXPECT_EQ(pdfPageCount(pdf), pages);
}

TEST_F(PrintRun, PreviewPrintButtonRunsThePrintPath)
{
    store(Drucken::defaultLayout());
    const QString pdf = path("vorschau.pdf");
    ScriptedDialogs d;
    d.printDialog(true, toPdf(pdf));
    int runs = 0;
    double factors[2] = {0, 0};
    // The hook answers the preview as soon as it is shown, since Vorschau does not return before
    // the window is closed. It goes to page 2 first, and the print still has to start from page 1.
    PrintPreview::setShowHook([](PrintPreview& w) {
        w.AutoButton1_Action();
        w.AutoButton3_Action();
    });
    Drucken::Vorschau([&](PageSurface& g) {
        // Keeps an unexpected third run from writing behind the array; the count below then
        // reports it.
        if (runs < 2)
            factors[runs] = Drucken::factor;
        ++runs;
        threePages(g);
    });
    // Once into the page pictures and once onto the printer: the print draws again and does not
    // reuse the preview's pictures.
    EXPECT_EQ(runs, 2);
    // 2 is the scale Vorschau takes when the caller gives none.
    EXPECT_EQ(factors[0], 2);
    EXPECT_EQ(factors[1], 1);
    EXPECT_EQ(pdfPageCount(pdf), 3);
}

TEST_F(PrintRun, PreviewClosedWithoutPrintingPrintsNothing)
{
    store(Drucken::defaultLayout());
    ScriptedDialogs d; // a printer dialog would fail the test
    int runs = 0;
    // Counts runs over both previews below. Two previews without a print make two runs; a print
    // would add a third.
    auto count = [&](PageSurface& g) {
        ++runs;
        threePages(g);
    };
    PrintPreview::setShowHook([](PrintPreview& w) { w.Ausgang11_Action(); });
    Drucken::Vorschau(count);
    EXPECT_FALSE(Drucken::gPrintOkay);
    // the title-bar close leaves the flag as the driver set it
    PrintPreview::setShowHook([](PrintPreview& w) { w.close(); });
    // The flag is already false from the set-up step before the preview, and closing by the title
    // bar does not turn it into a print request.
    Drucken::Vorschau(count, 1.75);
    EXPECT_FALSE(Drucken::gPrintOkay);
    EXPECT_EQ(runs, 2);
}

TEST_F(PrintRun, PreviewAfterAPrintAlwaysDrawsIntoPagePictures)
{
    // no stored set-up, page set-up cancelled: the preview still gets its own target
    ScriptedDialogs d;
    d.pageSetup(false);
    d.message("Druckeinstellungen fehlen.");
    // A cancelled set-up leaves this flag alone, so it is still true when the preview draws.
    // Choosing the target by the flag would send the pages to the printer.
    Drucken::gPrintOkay = true; // left from an earlier print
    // Compared with null and not used otherwise, because the surface belongs to the driver and may
    // be gone after the call.
    PageSurface* seen = nullptr;
    PrintPreview::setShowHook([](PrintPreview& w) { w.Ausgang11_Action(); });
    Drucken::Vorschau([&](PageSurface& g) {
        seen = &g;
        Drucken::drawstring1(g, "x", 10, 10);
    });
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(Drucken::Seitenzahl, 1);
    EXPECT_FALSE(Drucken::p[0].isNull());
}

TEST_F(PrintRun, PreviewThatDoesNotWaitPrintsWhenItClosesWithTheRequest)
{
    store(Drucken::defaultLayout());
    const QString pdf = path("nebenbei.pdf");
    ScriptedDialogs d;
    d.printDialog(true, toPdf(pdf));
    // Returns with the window still open, so the buttons are pressed from here and no show hook is
    // needed.
    Drucken::VorschauOhneWarten(threePages, 1.75);
    PrintPreview* w = PrintPreview::current();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    w->AutoButton3_Action();
    // The print starts from the event loop after the window has closed, not inside the button's
    // action. Two passes also let work run that the first one posted.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(pdfPageCount(pdf), 3);

    // its window gone before the print request: nothing is printed
    auto* owner = new QObject;
    // The third argument ties the print to an object: it is meant to happen only while that object
    // lives.
    Drucken::VorschauOhneWarten(threePages, 1.75, owner);
    // Deleted while the preview is open; the window stays and can still be asked to print.
    delete owner;
    PrintPreview::current()->AutoButton3_Action();
    QApplication::processEvents();
    // The one scripted printer dialog was used up by the first preview, and no further one was
    // asked for.
    EXPECT_EQ(d.pending(), 0);
}

TEST_F(PrintRun, PageFormatMenuItemPutsInANewSetUp)
{
    const QPageLayout a3(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF());
    store(a3);
    const QString before = PrintSettings::gThePrintSettings;
    ScriptedDialogs d;
    d.pageSetup(false);
    Drucken::DruckPageSetup();
    // cancelled: the set-up in force and the stored text are kept
    EXPECT_EQ(PrintSettings::gThePrintSettings, before);
    // A3 is still in force after the cancel: its 420 mm are 1190.55 points, rounded to 1191.
    EXPECT_EQ(Drucken::pageHeight(), 1191);
    // The preferences are written even after a cancel, unlike with PageSetup on a layout of the
    // caller's, which then creates no file.
    EXPECT_TRUE(prefs().contains("#SeitenformatMac " + before + "\n"));
    // A4 in between, so that the return to A3 below is a real change and not the old value still
    // standing.
    d.pageSetup(true, [](QPrinter* p) { p->setPageSize(QPageSize(QPageSize::A4)); });
    Drucken::DruckPageSetup();
    EXPECT_EQ(Drucken::pageHeight(), 842);
    d.pageSetup(true, [](QPrinter* p) { p->setPageSize(QPageSize(QPageSize::A3)); });
    Drucken::DruckPageSetup();
    EXPECT_EQ(Drucken::pageHeight(), 1191); // 420 mm in whole points
    // The same sheet as at the start but another text: the first one was written with zero
    // margins.
    EXPECT_NE(PrintSettings::gThePrintSettings, before);
    EXPECT_TRUE(prefs().contains("#SeitenformatMac " + PrintSettings::gThePrintSettings + "\n"));
}

TEST_F(PrintRun, NewPreviewClosesOneStillOpen)
{
    store(Drucken::defaultLayout());
    Drucken::VorschauOhneWarten(threePages, 1.75);
    // A guarded pointer, because the next preview may delete this window and a plain one would
    // then dangle.
    QPointer<PrintPreview> first = PrintPreview::current();
    ASSERT_TRUE(first);
    // Set after the first preview was opened, so that one stays open and the second closes itself.
    PrintPreview::setShowHook([](PrintPreview& w) { w.Ausgang11_Action(); });
    Drucken::Vorschau([](PageSurface& g) { Drucken::drawstring1(g, "neu", 10, 10); });
    QApplication::processEvents();
    // Deleted or merely hidden: both count as closed.
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    // The page list belongs to the new preview: its single page has replaced the three of the
    // first.
    EXPECT_EQ(Drucken::Seitenzahl, 1);
}

// The printouts are laid out for A4: a sheet smaller either way round is not taken from the
// preferences (A4 portrait serves), and the page set-up dialog refuses it with a message; US
// Letter, landscape and larger sheets are kept.
TEST_F(PrintRun, PageFormatsSmallerThanThePrintoutsHoldAreNotTaken)
{
    const struct {
        const char* name;
        QPageSize size;
        QPageLayout::Orientation orientation;
        int width, height; // the page the printouts get
    } cases[] = {
        {"A6", QPageSize(QPageSize::A6), QPageLayout::Portrait, 595, 842},
        {"A5 landscape", QPageSize(QPageSize::A5), QPageLayout::Landscape, 595, 842},
        {"100 pt", QPageSize(QSizeF(100, 100), QPageSize::Point), QPageLayout::Portrait, 595, 842},
        {"A4 landscape", QPageSize(QPageSize::A4), QPageLayout::Landscape, 842, 595},
        {"Letter", QPageSize(QPageSize::Letter), QPageLayout::Portrait, 612, 792},
        {"A3", QPageSize(QPageSize::A3), QPageLayout::Portrait, 842, 1191},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPageLayout layout(c.size, c.orientation, QMarginsF());
        // Clears the set-up that the round before put in force, so that the stored text written
        // next is really read.
        Drucken::resetState();
        // The size has to be checked on two ways in: first a set-up read from the stored text,
        // then one already in force.
        PrintSettings::gThePrintSettings = PageSetupText::toText(layout);
        EXPECT_EQ(Drucken::pageWidth(), c.width);
        EXPECT_EQ(Drucken::pageHeight(), c.height);
        Drucken::ThePrinter = layout; // as a page set-up of an older version left it
        EXPECT_EQ(Drucken::pageWidth(), c.width);
        EXPECT_EQ(Drucken::pageHeight(), c.height);
    }

    // chosen in the dialog: refused with a message, the set-up in force and the stored one stay
    Drucken::resetState();
    const QString stored = PageSetupText::toText(Drucken::defaultLayout());
    PrintSettings::gThePrintSettings = stored;
    {
        ScriptedDialogs d;
        d.pageSetup(true, [](QPrinter* p) { p->setPageSize(QPageSize(QPageSize::A6)); });
        d.message("Das Papierformat A6 (105 x 148 mm) ist zu klein für die Ausdrucke");
        // A layout of the caller's own, which has to come back as it was when the sheet is
        // refused.
        QPageLayout setup = Drucken::defaultLayout();
        EXPECT_FALSE(Drucken::PageSetup(setup));
        EXPECT_EQ(setup.pageSize().id(), QPageSize::A4);
    }
    EXPECT_EQ(PrintSettings::gThePrintSettings, stored);
    EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
    {
        ScriptedDialogs d;
        d.pageSetup(true, [](QPrinter* p) { p->setPageSize(QPageSize(QPageSize::A5)); });
        d.message("Das Papierformat A5 (148 x 210 mm) ist zu klein für die Ausdrucke");
        // Without an argument the dialog works on the set-up in force. The sheet is refused here
        // too, yet the stored text does not stay quite untouched.
        Drucken::PageSetup();
    }
    // (the margin fix-up of the stored text is that dialog's own first step)
    EXPECT_EQ(PrintSettings::gThePrintSettings.toStdString(), Drucken::fixMargins(stored).toStdString());
    EXPECT_EQ(Drucken::pageWidth(), 595);
}

// The page set-up the menu falls back on refuses the sheets the printing code's page set-up
// refuses, with the same message, and keeps the set-up stored before.
TEST_F(PrintRun, MenuPageSetUpFallbackRefusesASheetThePrintoutsDoNotHold)
{
    const struct {
        const char* name;
        QPageSize size;
        QPageLayout::Orientation orientation;
        bool holds; // the printouts fit on the sheet
    } cases[] = {
        {"A6", QPageSize(QPageSize::A6), QPageLayout::Portrait, false},
        {"A5 landscape", QPageSize(QPageSize::A5), QPageLayout::Landscape, false},
        {"100 pt", QPageSize(QSizeF(100, 100), QPageSize::Point), QPageLayout::Portrait, false},
        {"A4 landscape", QPageSize(QPageSize::A4), QPageLayout::Landscape, true},
        {"Letter", QPageSize(QPageSize::Letter), QPageLayout::Portrait, true},
        {"A3", QPageSize(QPageSize::A3), QPageLayout::Portrait, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Drucken::resetState();
        // An accepted sheet writes this file, and the refused ones are checked by its absence.
        QFile::remove(path("Zelmarant.pref"));
        const QString stored = PageSetupText::toText(Drucken::defaultLayout());
        PrintSettings::gThePrintSettings = stored;
        const QPageLayout chosen(c.size, c.orientation, QMarginsF());
        const bool holds = c.holds;
        ScriptedDialogs d;
        d.pageSetup(true, [&c](QPrinter* p) {
            p->setPageSize(c.size);
            p->setPageOrientation(c.orientation);
        });
        if (!holds)
            d.message(" ist zu klein für die Ausdrucke des Programms; sie sind für DIN A4 angelegt. "
                      "Es bleibt beim bisherigen Papierformat.");
        // The result tells whether the chosen sheet was taken, not merely whether the dialog was
        // confirmed: it is confirmed in each round here.
        EXPECT_EQ(PrintSettings::runPageSetupDialog(), holds);
        if (holds) {
            // Compared by sheet size and not by text, because the margins in the stored text need
            // not be those of the chosen layout.
            EXPECT_EQ(PageSetupText::fromText(PrintSettings::gThePrintSettings).fullRectPoints().size(),
                      chosen.fullRectPoints().size());
            EXPECT_TRUE(QFileInfo::exists(path("Zelmarant.pref")));
        } else {
            ASSERT_EQ(d.messages().size(), 1);
            // A recorded message can carry more behind a " | ", so the part before it is compared.
            EXPECT_TRUE(d.messages()[0].section(" | ", 0, 0).endsWith(
                " ist zu klein für die Ausdrucke des Programms; sie sind für DIN A4 angelegt. "
                "Es bleibt beim bisherigen Papierformat."))
                << d.messages()[0].toStdString();
            EXPECT_EQ(PrintSettings::gThePrintSettings, stored);
            EXPECT_FALSE(QFileInfo::exists(path("Zelmarant.pref")));
            EXPECT_EQ(Drucken::pageWidth(), 595);
        }
    }
}

namespace {

// The page sizes of a PDF written by Qt, "w x h" in whole points, one per page.
QStringList pdfPageSizes(const QString& file)
{
    QFile f(file);
    // A file that cannot be opened gives an empty list, which then fails the comparison in the
    // test.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into one character, so the binary parts of the file cannot upset the
    // decoding.
    const QString data = QString::fromLatin1(f.readAll());
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    QStringList out;
    for (auto it = box.globalMatch(data); it.hasNext();) {
        const auto m = it.next();
        // The boxes may hold fractions, 841.89 for the long side of A4, so they are rounded before
        // they are compared with whole points.
        out << QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
    }
    return out;
}

} // namespace

// A printout laid out across the sheet says so to its driver: the preview, the print and the
// PDF are landscape whatever the set-up, and afterwards the set-up in force is what it was.
TEST_F(PrintRun, ALandscapePrintoutIsTurnedByEveryDriverAndTheSetUpComesBack)
{
    using Drucken::Lage;
    const struct {
        const char* name;
        QPageSize size;
        QPageLayout::Orientation orientation;
        const char* sheet; // the landscape sheet printed
    } formats[] = {
        {"A4 portrait", QPageSize(QPageSize::A4), QPageLayout::Portrait, "842 x 595"},
        {"A4 landscape", QPageSize(QPageSize::A4), QPageLayout::Landscape, "842 x 595"},
        {"A3 portrait", QPageSize(QPageSize::A3), QPageLayout::Portrait, "1191 x 842"},
    };
    // The four ways to a printout: straight to the printer, the call that chooses between print
    // and preview, the preview that waits and the one that stays open beside the program.
    enum Driver { Print, PrintOrPreview, Preview, PreviewBeside };
    for (const auto& f : formats) {
        for (Driver driver : {Print, PrintOrPreview, Preview, PreviewBeside}) {
            SCOPED_TRACE(std::string(f.name) + " / driver " + std::to_string(int(driver)));
            Drucken::resetState();
            const QPageLayout setUp(f.size, f.orientation, QMarginsF(10, 10, 10, 10));
            // Stored text and set-up in force are made the same, so the comparison at the end
            // shows whether the turned sheet was left behind in ThePrinter.
            store(setUp);
            Drucken::ThePrinter = setUp;
            const QString pdf = path("quer.pdf");
            QFile::remove(pdf);
            ScriptedDialogs d;
            d.printDialog(true, toPdf(pdf));
            QStringList seen; // the page each rendering drew for
            // Notes the page size while drawing, because the turned sheet has to be in force at
            // that moment; before and after the call it is not.
            auto routine = [&](PageSurface& g) {
                seen << QStringLiteral("%1 x %2").arg(Drucken::pageWidth()).arg(Drucken::pageHeight());
                threePages(g);
            };
            QString preview;
            // Divides the picture by the scale to get back to points: 842 * 2 = 1684 pixels read
            // as 842.
            PrintPreview::setShowHook([&](PrintPreview& w) {
                preview = QStringLiteral("%1 x %2")
                              .arg(qRound(Drucken::p[0].width() / Drucken::factor))
                              .arg(qRound(Drucken::p[0].height() / Drucken::factor));
                // Comes after the sizes have been read, because the print request sets the factor
                // to 1.
                w.AutoButton3_Action(); // print
            });
            switch (driver) {
            case Print: Drucken::Ausdruck(routine, Lage::Quer); break;
            // With false this prints directly, so the routine is expected to run once.
            case PrintOrPreview: Drucken::Druck(false, routine, 2.0, Lage::Quer); break;
            case Preview: Drucken::Vorschau(routine, 2.0, Lage::Quer); break;
            case PreviewBeside: {
                PrintPreview::setShowHook(nullptr); // answered below, once it is open
                Drucken::VorschauOhneWarten(routine, 1.75, nullptr, Lage::Quer);
                EXPECT_EQ(Drucken::ThePrinter, setUp) << "given back while the preview is open";
                PrintPreview* w = PrintPreview::current();
                ASSERT_TRUE(w);
                // The pictures were cut to whole pixels, so the rounding is needed: 842 * 1.75 =
                // 1473.5 became 1473, and 1473 / 1.75 = 841.7 reads as 842.
                preview = QStringLiteral("%1 x %2")
                              .arg(qRound(Drucken::p[0].width() / 1.75))
                              .arg(qRound(Drucken::p[0].height() / 1.75));
                w->AutoButton3_Action();
                // As in the earlier test of this preview, the print runs from the event loop, and
                // two passes cover what the first one posts.
                QApplication::processEvents();
                QApplication::processEvents();
                break;
            }
            }
            if (driver == Preview || driver == PreviewBeside) {
                EXPECT_EQ(preview, f.sheet);
                // Drawn twice, for the preview and for the print. The sheet has to be turned both
                // times, although the set-up was given back in between.
                EXPECT_EQ(seen, QStringList({f.sheet, f.sheet}));
            } else {
                EXPECT_EQ(seen, QStringList({f.sheet}));
            }
            // The three pages of the test printout, each on the landscape sheet: a turn applied to
            // the first page alone would show here.
            EXPECT_EQ(pdfPageSizes(pdf), QStringList(3, f.sheet));
            EXPECT_EQ(Drucken::ThePrinter, setUp);
            EXPECT_EQ(Drucken::currentLayout().orientation(), f.orientation);
        }
    }
    // Lage::Eingestellt leaves the set-up as it is
    Drucken::resetState();
    store(Drucken::defaultLayout());
    const QString pdf = path("hoch.pdf");
    ScriptedDialogs d;
    d.printDialog(true, toPdf(pdf));
    Drucken::Ausdruck(threePages);
    EXPECT_EQ(pdfPageSizes(pdf), QStringList(3, "595 x 842"));
}

// The printer dialog proposes the PDF printer's file beside the window's course list, else in
// the course lists' folder of the course's kind.
TEST_F(PrintRun, ThePdfFileIsProposedBesideTheLists)
{
    namespace gm = globalsModule;
    // The list really has to exist in its folder; the other two folders are made empty and serve
    // when no list is given.
    const QString lists = QFileInfo(writeFile("Kurse/081-K Mat 1 (Xy).txt", "x\n")).absolutePath();
    QDir().mkpath(path("SEKI"));
    QDir().mkpath(path("SEKII"));
    gm::PfadNoten = path("SEKI");
    gm::PfadNotenSEKII = path("SEKII");
    // A list file wins over the kind of course, so the first two cases expect the same folder for
    // true and false. With no file the flag picks between the two folders.
    const struct {
        QString datei;
        bool seki;
        QString proposed;
    } cases[] = {
        { path("Kurse/081-K Mat 1 (Xy).txt"), true, lists },
        { path("Kurse/081-K Mat 1 (Xy).txt"), false, lists },
        { QString(), true, QFileInfo(path("SEKI")).absoluteFilePath() },
        { QString(), false, QFileInfo(path("SEKII")).absoluteFilePath() },
    };
    for (const auto& c : cases) {
        ScriptedDialogs d;
        // A word that is no folder, so a dialog that was not opened cannot pass as a proposal.
        QString proposed = "none";
        // The folder is read while the dialog is being answered, which is when the proposal has to
        // be in place. The dialog is then cancelled, so nothing is printed.
        d.printDialog(false, [&](QPrinter*) { proposed = Dialogs::printFileFolder(); });
        EXPECT_FALSE(Drucken::druckePfad([](PageSurface&) {}, Drucken::Lage::Eingestellt,
                                         Drucken::pdfOrdner(c.datei, c.seki)));
        EXPECT_EQ(proposed, c.proposed) << qPrintable(c.datei) << c.seki;
    }
    // The two folder paths are globals and would otherwise still point into this test's folder
    // when a later test runs.
    gm::resetAllForTests();
}
