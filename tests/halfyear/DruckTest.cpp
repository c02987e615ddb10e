// The printout of the half-year list on the recording surface and as PDF, and the student photos.
#include "HalbjahrTestEnv.h"

#include "controls/AutoButton.h"
#include "controls/PhotoWell.h"
#include "platform/PageSetupText.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/PrintoutTest.h"
#include "support/Shots.h"
#include "support/WriteFaults.h"

#include <QFile>
#include <QPushButton>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>
#include <map>
#include <vector>

using PrintoutTest::findOn;
using PrintoutTest::hasLine;

class DruckTest : public HalbjahrTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the print state after it; TearDown undoes them in
        // the opposite order.
        HalbjahrTest::SetUp();
        // Landscape A4: 595 units high, so h = 15 and 31 rows a page.
        PrintoutTest::start(QPageLayout::Landscape);
    }
    void TearDown() override
    {
        PrintoutTest::end();
        HalbjahrTest::TearDown();
    }
    static RecordingSurface draw(NotenHalbjahr* w)
    {
        // The surface has the size of landscape A4 in points, and with factor 1 the recorded
        // coordinates are those of the layout itself. The numbers checked in the tests hold only
        // for this size and factor. The text properties are set before zensuren draws.
        RecordingSurface g(842, 595);
        Drucken::factor = 1;
        Drucken::Texteigenschaft(g);
        w->zensuren(g);
        return g;
    }
};

TEST_F(DruckTest, TitleHeadingsRowsAndFoot)
{
    // The three names cover a class in closed brackets, one whose bracket is never closed, and
    // none at all.
    NotenHalbjahr* w = openNew(courseFile({"Beispiel, Jana (9b);8a", "Ohne, Klasse (9c;8a", "Gast;8a"}));
    w->ui.S[0]->setText("KA 1");
    setWeights(w, {"60", "40"});
    setRow(w, 0, {"2", "3-"});
    // The result is written straight into the cell without a run of the calculation: the printout
    // shows what the cell holds and does not compute.
    w->ui.ListBox1->setCell(0, NotenHalbjahr::Result, "2-");
    // Another window loads a Studienstufe course meanwhile: the printout keeps the list's level.
    gm::StufeKurz = "S";
    gm::sem = 3;
    const RecordingSurface g = draw(w);
    EXPECT_EQ(g.PageCount(), 1);
    const auto* year = g.find("Schuljahr 2026 / 2027");
    ASSERT_TRUE(year);
    EXPECT_EQ(year->x, 32);
    EXPECT_EQ(year->y, 25);
    EXPECT_TRUE(gm::Schuljahr.isEmpty()) << "the printout keeps the school year to itself";
    // Level and half-year come from the list's own "082", so the "S" and 3 set above must not show
    // up here.
    const auto* level = g.find("Jahrgang 08 / 2. Halbjahr");
    ASSERT_TRUE(level);
    const auto* kurs = g.find("Kurs:  Mathematik 1");
    ASSERT_TRUE(kurs);
    EXPECT_EQ(kurs->y, 50);
    EXPECT_TRUE(kurs->bold);
    EXPECT_EQ(kurs->size, 14);
    const auto* head = g.find("KA 1");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->y, 73);
    EXPECT_EQ(head->size, 9);
    // Row 1: number, name and class apart, grades and result on the row's baseline.
    const auto* nr = g.find("1.");
    ASSERT_TRUE(nr);
    // Row n has its baseline at 76 + n * 15, so row 1 stands at 91. Number, name, class, grades
    // and result of a row all share it.
    EXPECT_EQ(nr->y, 76 + 15);
    EXPECT_EQ(nr->size, 8);
    // The name is cut at the opening bracket, which leaves the blank before it at the end of the
    // text.
    EXPECT_TRUE(g.find("Beispiel, Jana "));
    const auto* klasse = g.find("9b");
    ASSERT_TRUE(klasse);
    EXPECT_EQ(klasse->y, 91);
    EXPECT_TRUE(g.find("Ohne, Klasse ")) << "a class without its bracket prints no class";
    EXPECT_FALSE(g.find("9c"));
    EXPECT_TRUE(g.find("Gast"));
    ASSERT_TRUE(g.find("3-"));
    EXPECT_EQ(g.find("3-")->y, 91);
    ASSERT_TRUE(g.find("2-"));
    EXPECT_EQ(g.find("2-")->y, 91) << "the result above the row's rule, not across it";
    // Foot after row 3: double rule, percentages, the rules down to it.
    EXPECT_TRUE(hasLine(g, 20, 78 + 3 * 15, 780, 78 + 3 * 15, 1));
    EXPECT_TRUE(hasLine(g, 20, 80 + 3 * 15, 770, 80 + 3 * 15, 1));
    const auto* pct = g.find("60");
    ASSERT_TRUE(pct);
    EXPECT_EQ(pct->y, 78 + 4 * 15);
    EXPECT_TRUE(hasLine(g, 166, 60, 166, 90 + 4 * 15, 1));
    EXPECT_TRUE(hasLine(g, 732, 60, 732, 90 + 4 * 15, 1));
}

TEST_F(DruckTest, PageBreakAfterThirtyOneRowsAndTheExtraTextOnTheLastPage)
{
    for (int n : {31, 32}) {
        NotenHalbjahr* w = openNew(courseFile(students(n)));
        // The extra text is shared by every printout, so it is set for each pass and cleared at
        // its end; left in place, it would appear in the printouts of later tests.
        Drucken::Zusatztext = "Bitte unterschreiben.";
        const RecordingSurface g = draw(w);
        EXPECT_EQ(g.PageCount(), n == 31 ? 1 : 2) << n;
        ASSERT_TRUE(findOn(g, "31.", 1)) << n;
        EXPECT_EQ(findOn(g, "31.", 1)->y, 76 + 31 * 15);
        const int last = n == 31 ? 1 : 2;
        // The foot is placed by the rows on the last page, not by all rows: 31 when everything
        // fits on one page, 1 when the 32nd row moves to the second.
        const int m = n == 31 ? 31 : 1;
        if (n == 32) {
            ASSERT_TRUE(findOn(g, "32.", 2));
            EXPECT_EQ(findOn(g, "32.", 2)->y, 76 + 15) << "the next page starts at position 1";
            EXPECT_TRUE(findOn(g, "Schuljahr 2026 / 2027", 2)) << "every page has the title";
            EXPECT_TRUE(findOn(g, "%", 1)) << "a full page has its foot";
        }
        const auto* foot = findOn(g, "%", last);
        ASSERT_TRUE(foot) << n;
        // For 31 rows the foot stands at 78 + 32 * 15 = 558, for 32 rows at 78 + 2 * 15 = 108 on
        // page 2.
        EXPECT_EQ(foot->y, 78 + (m + 1) * 15) << n;
        const auto* extra = findOn(g, "Bitte unterschreiben.", last);
        ASSERT_TRUE(extra) << n;
        EXPECT_EQ(extra->x, 50);
        // Under a full page the extra text is at 90 + 32 * 15 = 570, which still fits on a sheet
        // 595 high.
        EXPECT_EQ(extra->y, 90 + (m + 1) * 15);
        EXPECT_FALSE(n == 32 && findOn(g, "Bitte unterschreiben.", 1)) << "only under the last table";
        Drucken::Zusatztext.clear();
        delete w;
    }
}

// At every margin and size the palette allows, on the landscape sheet it prints on and on a
// portrait one, every rule stays between the margins and the foot and the extra text above
// the sheet's bottom; with room enough the table keeps its width.
TEST_F(DruckTest, RulesStayBetweenTheMarginsAndTheFootOnTheSheetAtEverySetting)
{
    NotenHalbjahr* w = openNew(courseFile(students(40)));
    // The text is made long enough to need many lines, so it has to be broken up and may run on to
    // further pages.
    Drucken::Zusatztext = QString("Bitte unterschreiben. ").repeated(40);
    for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        // The page size is read from this layout, so it must be set before width and height are
        // taken.
        Drucken::ThePrinter = QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF());
        const int W = Drucken::pageWidth(), H = Drucken::pageHeight();
        // The triples are left margin, top margin and font size. They combine the largest and
        // smallest values, since a layout that holds at both ends of the palette is the hard case.
        for (const auto& [left, top, size] :
             {std::tuple{60, 60, 72}, {60, 0, 10}, {-20, -20, 10}, {0, 0, 72}, {0, 0, 10}}) {
            SCOPED_TRACE(QStringLiteral("%1 wide, margin %2/%3, size %4").arg(W).arg(left).arg(top).arg(size).toStdString());
            PrintSettings::RaLi = left;
            PrintSettings::RaOb = top;
            PrintSettings::FontSize = size;
            RecordingSurface g(W, H);
            Drucken::factor = 1;
            Drucken::Texteigenschaft(g);
            w->zensuren(g);
            double right = 0, lowest = 0;
            for (const auto& o : g.ops) {
                if (o.kind == "line") {
                    // For a line, w and h hold the end point and not a width and height. The
                    // larger of x and w is therefore its right end, whichever way it was drawn.
                    right = std::max({right, o.x, o.w});
                    lowest = std::max({lowest, o.y, o.h});
                    // Rules start 20 units inside the left margin but never off the sheet: a
                    // margin of 60 gives at least 80, one of -20 gives 0.
                    EXPECT_GE(std::min(o.x, o.w), std::max(0, left + 20));
                } else if (o.kind == "text") {
                    // A text's y is its baseline; a fifth of the size is added for letters that
                    // reach below it.
                    lowest = std::max(lowest, o.y + 0.2 * o.size);
                }
            }
            // The right edge keeps the left margin's distance, but at least 20. At 842 wide that
            // allows 782 for a margin of 60 and 822 for 0 or -20.
            EXPECT_LE(right, W - std::max(left, 20));
            EXPECT_LE(lowest, H);
            // With a margin of 0 or less the landscape table keeps its full width and ends at 780
            // + left. At 60 that would be 840, beyond the 782 allowed, so there the table has to
            // be narrower.
            if (orientation == QPageLayout::Landscape && left <= 0) {
                EXPECT_EQ(right, 780 + left);
            }
            // every row printed once; the extra text after the last row, none of its lines
            // drawn over another
            int lastRow = 0;
            // lastRow is the page that carries row 40; the extra text may not start on an earlier
            // one.
            for (int p = 1; p <= g.PageCount(); ++p)
                if (findOn(g, "40.", p))
                    lastRow = p;
            ASSERT_GT(lastRow, 0);
            std::map<int, std::vector<double>> extra; // page: baselines of the extra text
            for (const auto& o : g.ops)
                if (o.kind == "text" && o.text.startsWith("Bitte")) {
                    EXPECT_GE(o.page, lastRow);
                    extra[o.page].push_back(o.y);
                }
            ASSERT_FALSE(extra.empty());
            // Baselines are compared within one page only, because they start again at the top of
            // the next. Two lines closer than the font size would overlap.
            for (const auto& [page, ys] : extra)
                for (std::size_t i = 1; i < ys.size(); ++i)
                    EXPECT_GE(ys[i] - ys[i - 1], size) << "page " << page;
        }
    }
    Drucken::Zusatztext.clear();
}

TEST_F(DruckTest, AnEmptyGridPrintsTitleAndAnEmptyFoot)
{
    ScriptedDialogs d;
    d.message(kAsk, "Laden");
    d.openFile("");
    NotenHalbjahr* w = open();
    // The school year changes between 31 July and 1 August: the last day of July 2027 still prints
    // 2026 / 2027, the day after prints 2027 / 2028.
    Clock::setNow(QDateTime(QDate(2027, 7, 31), QTime(9, 0)));
    const RecordingSurface g = draw(w);
    EXPECT_TRUE(g.find("Schuljahr 2026 / 2027"));
    // The foot's formula also holds for zero rows: the rule stands at 80 + 0 * 15 and the
    // percentages at 78 + 15 = 93.
    EXPECT_TRUE(hasLine(g, 20, 80, 770, 80, 1));
    ASSERT_TRUE(g.find("%"));
    EXPECT_EQ(g.find("%")->y, 78 + 15);
    Clock::setNow(QDateTime(QDate(2027, 8, 1), QTime(9, 0)));
    // The same window is drawn again with no reload, so the year has to be worked out at each
    // printout.
    EXPECT_TRUE(draw(w).find("Schuljahr 2027 / 2028"));
}

TEST_F(DruckTest, PrintButtonPrintsToPdf)
{
    NotenHalbjahr* w = openNew(courseFile(students(40)));
    for (int i = 0; i < 4; ++i)
        w->ui.S[i]->setText(QString("KA %1").arg(i + 1));
    setWeights(w, {"25", "25", "25", "25"});
    for (int r = 0; r < 40; ++r)
        setRow(w, r, {"2", "3", "1-", "4+"});
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w->Berechne_Action();
    }
    // A4 portrait stored, as the program's default set-up is.
    Drucken::ThePrinter = QPageLayout();
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    // When shotPath gives no place to keep the PDF, it goes into the test's own folder.
    QString pdf = shotPath("halfyear/zensuren.pdf");
    if (pdf.isEmpty())
        pdf = path("zensuren.pdf");
    // A PDF left by an earlier run would otherwise pass the checks below even if nothing were
    // printed now.
    QFile::remove(pdf);
    ASSERT_EQ(Drucken::currentLayout().orientation(), QPageLayout::Portrait);
    ScriptedDialogs d;
    // The callback acts for the user in the print dialog and turns the printer into a PDF file, so
    // the real print path runs without a device.
    d.printDialog(true, [pdf](QPrinter* p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    });
    w->ui.AutoButton2->MouseDownAt(3, 3);
    w->ui.AutoButton2->MouseUpAt(3, 3);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pdf.toStdString();
    const QString data = QString::fromLatin1(f.readAll());
    // The pattern leaves out "/Pages", the node that holds the page tree. Forty rows at 31 a page
    // make two pages.
    EXPECT_EQ(data.count(QRegularExpression("/Type\\s*/Page(?!s)")), 2);
    // The list is laid out across the sheet: every page is landscape A4, whatever the set-up.
    const QRegularExpression box("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]");
    int pages = 0;
    for (auto it = box.globalMatch(data); it.hasNext(); ++pages) {
        const auto m = it.next();
        // A4 is not a whole number of points, hence the tolerance of 1.
        EXPECT_NEAR(m.captured(1).toDouble(), 842, 1);
        EXPECT_NEAR(m.captured(2).toDouble(), 595, 1);
    }
    // The loop checks nothing if no page box matches, so at least one match is required.
    EXPECT_GT(pages, 0);
    EXPECT_EQ(Drucken::currentLayout().orientation(), QPageLayout::Portrait)
        << "the page set-up in force stays as it was";
}

// ---- photos -------------------------------------------------------------------------------

TEST_F(HalbjahrTest, ADroppedPictureIsSavedAsTheStudentsPhoto)
{
    NotenHalbjahr* w = openNew(courseFile({"Beispiel, Jana;8a"}));
    // The photo folder "Bilder" is made below this folder.
    gm::PfadHj = QDir::toNativeSeparators(dir());
    // An empty well saves nothing and makes no folder.
    QTest::mouseClick(w->ui.export2, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(path("Bilder")));
    clickCell(w, 0, 0);
    const QString png = path("foto.png");
    QImage big(400, 300, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    ASSERT_TRUE(big.save(png));
    w->SchBild_DropObject(png, {});
    // The picture is scaled to fit the well with its proportions kept: 400 x 300 becomes 96 x 72,
    // both 4 to 3.
    EXPECT_EQ(w->ui.SchBild->picture().size(), QSize(96, 72));
    // The list is saved before the photo is, so that an unsaved state afterwards could come only
    // from storing the photo.
    w->Sichern();
    ASSERT_TRUE(w->sicher());
    QTest::mouseClick(w->ui.export2, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(path("Bilder/BeispielJan.jpg")));
    EXPECT_TRUE(w->sicher()) << "a photo is no part of the list";
    // The well is emptied by hand; whatever it shows after the next click must have been read from
    // the file.
    w->ui.SchBild->setPicture({});
    clickCell(w, 0, 1);
    EXPECT_FALSE(w->ui.SchBild->isEmpty()) << "the saved photo shows at the next click";
}

class HalfYearPhotoFaults : public HalbjahrTest, public WriteFaultParam {};

TEST_P(HalfYearPhotoFaults, KeepTheOldPhotoAndSaySo)
{
    NotenHalbjahr* w = openNew(courseFile({"Berg, Anna;8a"}));
    w->showStudent(0);
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    w->SchBild_DropObject({}, img);
    // The photo's file name comes from the student shown, so the test stops here if the wrong one
    // is selected.
    ASSERT_EQ(w->ui.name->text(), "Berg, Anna");
    expectWriteFault(path("Bilder/BergAnn.jpg"),
                     [&](ScriptedDialogs&) { QTest::mouseClick(w->ui.export2, Qt::LeftButton); },
                     "Das Bild konnte nicht gespeichert werden.");
}
// Storing a photo creates its folder when there is none, unlike the list save, and MakesFolder
// tells the fault set so.
ZEL_WRITE_FAULTS(HalfYearPhotoFaults, WriteFaults::MakesFolder);

TEST_F(DruckTest, PreviewDrawsAtOneAndThreeQuartersAndItsPrintButtonPrints)
{
    NotenHalbjahr* w = openNew(courseFile(students(3)));
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::ThePrinter);
    const QString pdf = path("vorschau.pdf");
    ScriptedDialogs d;
    d.printDialog(true, [pdf](QPrinter* p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    });
    QSize picture;
    // The hook runs with the preview in place of a user: it notes the size of the first page's
    // picture and then calls the actions of two of its buttons.
    PrintPreview::setShowHook([&picture](PrintPreview& pv) {
        picture = Drucken::p.value(0).size();
        pv.AutoButton1_Action();
        pv.AutoButton3_Action();
    });
    w->ui.AutoButton3->MouseDownAt(3, 3);
    w->ui.AutoButton3->MouseUpAt(3, 3);
    // The hook refers to the local variable picture, so it must be removed before the test
    // returns.
    PrintPreview::setShowHook(nullptr);
    // The picture is enlarged by 1.75 and cut to whole pixels: 842 gives 1473 (from 1473.5) and
    // 595 gives 1041 (from 1041.25).
    EXPECT_EQ(picture, QSize(int(842 * 1.75), int(595 * 1.75)));
    EXPECT_TRUE(QFileInfo(pdf).size() > 0) << "the preview's print button prints";
}

// "Meier, Anna" and "Meier, Annabel" have one photo file: storing for one must not replace the
// other's photo, and neither is shown the other's.
TEST_F(HalbjahrTest, TwoStudentsOfOnePhotoFileAreRefused)
{
    NotenHalbjahr* w
        = openNew(courseFile({"Meier, Anna;8a", "Berg, Jan;8a", "Meier, Annabel;8a"}));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QDir().mkpath(path("Bilder"));
    ASSERT_TRUE(red.save(path("Bilder/MeierAnn.jpg"), "JPG"));
    // The bytes of Anna's red photo are kept for comparison; the blue one dropped for Annabel
    // would change them if it were stored.
    const QByteArray before = readFile("Bilder/MeierAnn.jpg");
    ScriptedDialogs d;
    d.message("Die Bilder von „Meier, Annabel“ und „Meier, Anna“ kämen in dieselbe Datei");
    w->showStudent(2);
    EXPECT_EQ(w->ui.name->text(), "Meier, Annabel");
    EXPECT_TRUE(w->ui.SchBild->isEmpty()) << "Annabel is not shown Anna's photo";
    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    w->SchBild_DropObject({}, blue);
    // The refusal is expected a second time, now for storing; the first message was used up when
    // Annabel was shown. The last check makes sure that both appeared.
    d.message("Die Bilder von „Meier, Annabel“ und „Meier, Anna“ kämen in dieselbe Datei");
    QTest::mouseClick(w->ui.export2, Qt::LeftButton);
    EXPECT_EQ(readFile("Bilder/MeierAnn.jpg"), before) << "Anna's photo stays";
    EXPECT_EQ(d.pending(), 0);
}

// A grade still being typed when the list is printed is printed as the save then writes it.
TEST_F(DruckTest, AnOpenEditIsPrintedAsTheSaveWritesIt)
{
    NotenHalbjahr* w = openList(listFile("H-Druck.txt", "Gy;082;K;Mathematik 1;Herr Xy;N\n"
                                                        "KA 1;mdl;;;;;;;;;;;;\n"
                                                        "50;50;;;;;;;;;;;;\n"
                                                        "Adam, Eva;2;3;;;;;;;;;;;;\n"));
    // With the folder known, the save at the end goes back to the loaded file without a dialog.
    gm::PfadHj = QDir::toNativeSeparators(path("Halbjahr"));
    clickCell(w, 0, 1);
    typeOverInGrid(w->ui.ListBox1, "1-");
    // The test means something only while the editor is still open: once the edit is closed, the
    // cell itself would already hold "1-".
    ASSERT_TRUE(w->ui.ListBox1->ActiveEditor());
    const RecordingSurface g = draw(w);
    const auto* typed = g.find("1-");
    ASSERT_TRUE(typed) << "the text typed is printed";
    EXPECT_EQ(typed->y, 76 + 15);
    EXPECT_TRUE(typed->x > 170 && typed->x < 210) << "in grade column 1";
    EXPECT_FALSE(g.find("2")) << "not the text from before the edit";
    ScriptedDialogs d;
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(readFile("Halbjahr/H-Druck.txt").contains("\nAdam, Eva;1-;3;")) << "the save writes the row printed";
}

// A run refused for its percentages leaves no result of the percentages before it, on screen
// or on paper: the printout never shows results beside percentages they were not computed by.
TEST_F(DruckTest, ARefusedRunLeavesNoResultBesideTheNewPercentages)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a", "Berg, Jan;8a"}));
    setWeights(w, {"50", "50"});
    setRow(w, 0, {"1", "3"});
    setRow(w, 1, {"4", "4"});
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    ASSERT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result).trimmed(), "2");
    ASSERT_EQ(w->ui.ListBox1->Cell(1, NotenHalbjahr::Result).trimmed(), "4");

    // 50 + 40 is 90, so the run is refused. Before that, the results were 2 (the mean of 1 and 3)
    // and 4.
    setWeights(w, {"50", "40"});
    {
        ScriptedDialogs d;
        d.message("Summe der Prozentzahlen <> 100");
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "");
    EXPECT_EQ(w->ui.ListBox1->Cell(1, NotenHalbjahr::Result), "");
    EXPECT_FALSE(w->resultMarked(0));
    const RecordingSurface g = draw(w);
    // The new percentage is on the sheet, so an old result beside it would be a wrong pairing.
    ASSERT_TRUE(g.find("40"));
    for (const auto& op : g.ops)
        if (op.kind == "text" && op.x >= 730 && op.x + op.w <= 770) {
            EXPECT_EQ(op.text, "Note") << "no result under the heading";
        }
}

// A percentage typed after a run takes the results of the old percentages away, on screen and
// on paper: they are computed anew with the next run.
TEST_F(DruckTest, APercentageTypedAfterARunTakesItsResultsAway)
{
    NotenHalbjahr* w = openNew(courseFile({"Adam, Eva;8a", "Berg, Jan;8a"}));
    setWeights(w, {"50", "50"});
    setRow(w, 0, {"1", "3"});
    setRow(w, 1, {"4", "4"});
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    ASSERT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result).trimmed(), "2");
    // The old text is selected so that the typed digits replace it. Key clicks go through the
    // field as a user's typing does, and the results must go without another run.
    w->ui.p[1]->selectAll();
    QTest::keyClicks(w->ui.p[1], "40");
    EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "");
    EXPECT_EQ(w->ui.ListBox1->Cell(1, NotenHalbjahr::Result), "");
    const RecordingSurface g = draw(w);
    ASSERT_TRUE(g.find("40"));
    for (const auto& op : g.ops)
        if (op.kind == "text" && op.x >= 730 && op.x + op.w <= 770) {
            EXPECT_EQ(op.text, "Note") << "no result under the heading";
        }
}

// A grade typed after a run takes that row's result and mark away, on screen and on paper;
// the other rows keep theirs.
TEST_F(DruckTest, AGradeTypedAfterARunTakesItsRowsResultAway)
{
    NotenHalbjahr* w = openNew(courseFile({"Beispiel, Jana;8a", "Clausen, Tom;8a", "Dorn, Ute;8a"}));
    setWeights(w, {"50", "50"});
    // With equal weights 2 and 4 give 3. The second row has only its 3, so it gets 3 as well but
    // is marked as resting on half the weights.
    setRow(w, 0, {"2", "4"});
    setRow(w, 1, {"3", ""}); // half the weights: marked
    setRow(w, 2, {"1", "1"});
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
    }
    ASSERT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result).trimmed(), "3");
    ASSERT_EQ(w->ui.ListBox1->Cell(1, NotenHalbjahr::Result).trimmed(), "3");
    ASSERT_TRUE(w->resultMarked(1));

    clickCell(w, 0, NotenHalbjahr::FirstGrade);
    typeInCell(w, "6");
    // Return ends the edit and puts the grade into the cell; the row's result has to be gone from
    // then on.
    key(w, Qt::Key_Return);
    clickCell(w, 1, NotenHalbjahr::FirstGrade + 1);
    typeInCell(w, "5");
    key(w, Qt::Key_Return);
    ASSERT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::FirstGrade), "6");
    EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "") << "6 and 4 give no 3";
    EXPECT_EQ(w->ui.ListBox1->Cell(1, NotenHalbjahr::Result), "");
    EXPECT_FALSE(w->resultMarked(1));
    EXPECT_EQ(w->ui.ListBox1->Cell(2, NotenHalbjahr::Result).trimmed(), "1") << "untouched";
    const RecordingSurface g = draw(w);
    // The texts in the result column are collected without the heading, so the comparison also
    // fails if a cleared row still prints a result.
    QStringList results;
    for (const auto& op : g.ops)
        if (op.kind == "text" && op.x >= 730 && op.x + op.w <= 770 && op.text != "Note")
            results << op.text.trimmed();
    EXPECT_EQ(results, QStringList({ "1" })) << "Dorn's alone";
}
