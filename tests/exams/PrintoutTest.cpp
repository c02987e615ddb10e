// The results printout: on the recording surface, through the preview, and into a PDF.
#include "ExamTestEnv.h"

#include "platform/Clock.h"
#include "platform/PageSetupText.h"
#include "support/PrintoutTest.h"
#include "support/Shots.h"

#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

namespace
{

using PrintoutTest::pdfPages;

// Each test runs with a fixed clock, fixed margins and the default page layout, so that expected
// positions can be written as a margin plus an offset. A test opens a list, calls draw() to record
// the texts and lines of the printout, and looks them up with op().
class Printout : public ExamTest
{
protected:
    void SetUp() override
    {
        ExamTest::SetUp();
        // The day decides the printed school year: 15 August 2024 gives "2024 / 2025", while the
        // end of July still belongs to the year before.
        Clock::setNow(QDateTime(QDate(2024, 8, 15), QTime(9, 0)));
        Clock::setShortDateFormat(QStringLiteral("dd.MM.yyyy"));
        PrintSettings::RaLi = 10;
        PrintSettings::RaOb = 20;
        PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    }
    void TearDown() override
    {
        Clock::setNow({});
        Clock::setShortDateFormat({});
        ExamTest::TearDown();
    }
    RecordingSurface draw(NotenPrufungenSEKI* w)
    {
        // The surface has the size of a page and factor is set back to 1, because factor is
        // program-wide and a preview leaves it at 2. With factor 1 the recorded coordinates are
        // page units.
        RecordingSurface g(Drucken::pageWidth(), Drucken::pageHeight());
        Drucken::factor = 1;
        Drucken::Texteigenschaft(g);
        w->Teilnehmer(g);
        return g;
    }
    // A list of n pupils of a school form.
    QString pupils(int n, const char* form = "Gy")
    {
        // The first field of the head line is the school form, which decides the column headings.
        // The names are numbered from 1, so a test can count them or tell which rows reached a
        // page.
        QByteArray t = QByteArray(form) + ";10;Krs;Biologie 1;Frau Xy;Pr\n";
        for (int i = 1; i <= n; ++i)
            t += QStringLiteral("Name%1, V;;;2;;;3;2-;;;SEKII;;;;;;;\n").arg(i).toUtf8();
        return writeFile("Pruefungen/Pr-Viele.txt", t);
    }
    static const RecordingSurface::Op* op(const RecordingSurface& g, const QString& t, int page = 0)
    {
        // Finds the first text that matches exactly; page 0 means whichever page comes first. The
        // pointer leads into g.ops, so the surface must outlive it, and a text that was not drawn
        // gives nullptr.
        for (const auto& o : g.ops)
            if (o.kind == "text" && o.text == t && (page == 0 || o.page == page))
                return &o;
        return nullptr;
    }
};

} // namespace

// At the largest left margin, the largest print size and spacing, every rule of the results
// ends on the sheet, and a long list still ends (a row per page at least).
TEST_F(Printout, RulesStayOnTheSheetAtTheBoundsOfTheSettings)
{
    NotenPrufungenSEKI* w = openOn(pupils(12));
    for (const int left : { 10, PrintSettings::kLargestMargin }) {
        PrintSettings::RaLi = left;
        PrintSettings::FontSize = PrintSettings::kLargestSize;
        const RecordingSurface g = draw(w);
        int names = 0;
        for (const auto& o : g.ops) {
            names += o.kind == "text" && o.text.startsWith("Name");
            if (o.kind != "line")
                continue;
            // For a line, w and h hold the end point, not a width and a height, so both ends are
            // checked against the sheet.
            for (const double x : { o.x, o.w })
                EXPECT_TRUE(x >= 0 && x <= g.Width()) << left << ": x " << x;
            for (const double y : { o.y, o.h })
                EXPECT_TRUE(y >= 0 && y <= g.Height()) << left << ": y " << y;
        }
        EXPECT_EQ(names, 12);
        // Twelve pupils must need more than one page at the largest size, otherwise the page break
        // would not be exercised here.
        EXPECT_GT(g.PageCount(), 1);
    }
}

TEST_F(Printout, HeadRowsAndNameParts)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    // One cell that is printed in three pieces: "Abel ", the class "10b" from the parenthesis, and
    // the small "Gastschülerin".
    w->ui.Listb->setCell(0, 0, "Abel (10b) Gastschülerin");
    // A year that does not match the clock: the heading must come from the date, and the
    // program-wide value must be left as it is.
    gm::Schuljahr = "1999 / 2000";
    const RecordingSurface g = draw(w);
    EXPECT_EQ(gm::Schuljahr, "1999 / 2000") << "the printout takes the year as a value";
    const int X = PrintSettings::RaLi, Y = PrintSettings::RaOb;
    const auto* title = op(g, "Prüfungsergebnisse");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->x, X + 50);
    EXPECT_EQ(title->y, Y + 25);
    EXPECT_EQ(title->size, 10);
    ASSERT_TRUE(op(g, "Schuljahr 2024 / 2025"));
    const auto* level = op(g, "Jahrgang 10");
    ASSERT_TRUE(level);
    // Right-aligned text: eleven characters of 5 units each at size 10 are 55 units, so the text
    // starts at X + 495.
    EXPECT_EQ(level->x + 11 * 5, X + 550); // ends at 550
    const auto* course = op(g, "Kurs:  Deutsch 1");
    ASSERT_TRUE(course);
    EXPECT_TRUE(course->bold);
    EXPECT_EQ(course->size, 14);
    EXPECT_EQ(course->y, Y + 50);
    // at a Stadtteilschule the column of the provisional year grade has no heading
    EXPECT_FALSE(op(g, "vor-"));
    ASSERT_TRUE(op(g, "schriftliche Prüfung"));
    // row 1: number, name parts, grades (baseline 135 + 15)
    const auto* nr = op(g, "1.");
    ASSERT_TRUE(nr);
    EXPECT_EQ(nr->y, Y + 150);
    EXPECT_EQ(nr->x + 2 * 4, X + 60);
    const auto* name = op(g, "Abel ");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, X + 62);
    const auto* klass = op(g, "10b");
    ASSERT_TRUE(klass);
    EXPECT_EQ(klass->x + 3 * 4, X + 191); // size 8: 4 units a character
    const auto* small = op(g, "Gastschülerin");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size, 4);
    EXPECT_EQ(small->y, Y + 147);
    EXPECT_EQ(small->x + 13 * 2, X + 193);
    const auto* written = op(g, "E3");
    ASSERT_TRUE(written);
    // Centred between 302 and 332, the two characters being 10 units wide: 625 / 2 is cut to 312.
    EXPECT_EQ(written->x, X + (302 + 332 + 1 - 10) / 2);
    EXPECT_EQ(written->y, Y + 150);
    // row 2 has no parenthesis: nothing of row 1 repeats
    ASSERT_TRUE(op(g, "Berg, Ben"));
    // Counts the size 4 texts of the whole sheet. A name part carried over from row 1 into a later
    // row would raise the count above 1.
    int small4 = 0;
    for (const auto& o : g.ops)
        small4 += o.kind == "text" && o.size == 4;
    EXPECT_EQ(small4, 1);
    // the date under the last of four rows, at 160 + 4 * 15
    const auto* date = op(g, "15.08.2024");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->y, Y + 220);
    EXPECT_EQ(g.PageCount(), 1);
}

TEST_F(Printout, SchoolYearAndGymnasiumHeading)
{
    // The last day of July replaces the August date of SetUp and moves the heading back to 2023 /
    // 2024.
    Clock::setNow(QDateTime(QDate(2024, 7, 31), QTime(9, 0)));
    NotenPrufungenSEKI* w = openOn(list(kMat));
    gm::Schuljahr = "1999 / 2000";
    const RecordingSurface g = draw(w);
    EXPECT_TRUE(op(g, "Schuljahr 2023 / 2024"));
    EXPECT_EQ(gm::Schuljahr, "1999 / 2000");
    for (const char* t : { "vor-", "läuf.", "Jahres-", "note" })
        EXPECT_TRUE(op(g, QString::fromUtf8(t))) << t;
}

TEST_F(Printout, EmptyTable)
{
    NotenPrufungenSEKI* w = show();
    const RecordingSurface g = draw(w);
    const auto* date = op(g, "15.08.2024");
    ASSERT_TRUE(date);
    // The same rule as for a filled table, 160 + 15 per row, with no rows.
    EXPECT_EQ(date->y, PrintSettings::RaOb + 160);
    EXPECT_EQ(date->size, 7); // the size set last: the column headings
    EXPECT_FALSE(op(g, "1."));
}

TEST_F(Printout, RowsThatDoNotFitGoOnUnderTheRepeatedHead)
{
    NotenPrufungenSEKI* w = openOn(pupils(45));
    const RecordingSurface g = draw(w);
    ASSERT_EQ(g.PageCount(), 2);
    EXPECT_TRUE(op(g, "Prüfungsergebnisse", 2));
    EXPECT_TRUE(op(g, "schriftliche Prüfung", 2));
    // every row once, in order, none past the sheet
    int last = 0, lastPage = 1;
    for (int r = 1; r <= 45; ++r) {
        const auto* o = op(g, QString::number(r) + ".");
        ASSERT_TRUE(o) << r;
        EXPECT_LE(o->y, Drucken::pageHeight()) << r;
        // Baselines have to grow within a page only; on a new page they start again under the
        // head, so the comparison is left out there.
        if (o->page == lastPage) {
            EXPECT_GT(o->y, last) << r;
        }
        last = int(o->y);
        lastPage = o->page;
    }
    ASSERT_TRUE(op(g, "45."));
    EXPECT_EQ(op(g, "45.")->page, 2);
    const auto* date = op(g, "15.08.2024");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->page, 2);
    EXPECT_LE(date->y, Drucken::pageHeight());
    // the first row of page 2 stands under the head again
    int first = 0;
    // Walks back from the last row while the rows are on page 2, so that first ends as the lowest
    // row number there. If rows 40 to 45 were on page 2, it would be 40.
    for (int r = 45; r >= 1 && op(g, QString::number(r) + ".")
         && op(g, QString::number(r) + ".")->page == 2;
         --r)
        first = r;
    // Zero would mean that row 45 is not on page 2, and 1 that page 1 got no row.
    ASSERT_GT(first, 1);
    // This is the place of row 1 on page 1, so the repeated head takes the same height.
    EXPECT_EQ(op(g, QString::number(first) + ".")->y, PrintSettings::RaOb + 150);
}

TEST_F(Printout, DateInTheGermanFormWhateverTheLocale)
{
    Clock::setShortDateFormat(QStringLiteral("MM/dd/yy"));
    // A default-constructed QLocale takes the current default, which is put back right after
    // drawing because it holds for the whole process.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    const RecordingSurface g = draw(w);
    QLocale::setDefault(before);
    EXPECT_TRUE(op(g, "15.08.2024"));
    EXPECT_FALSE(op(g, "08/15/24"));
}

TEST_F(Printout, ExtremeFontSizesEndOnThePage)
{
    NotenPrufungenSEKI* w = openOn(pupils(3));
    for (const int size : { -5, -6, 0, -1000 }) {
        PrintSettings::FontSize = size;
        const RecordingSurface g = draw(w); // a row height of 0 or less divided the page
        const auto* date = op(g, "15.08.2024");
        ASSERT_TRUE(date) << size;
        EXPECT_LE(date->y, Drucken::pageHeight()) << size;
        ASSERT_TRUE(op(g, "3.")) << size;
    }
}

TEST_F(Printout, PreviewAndPdf)
{
    NotenPrufungenSEKI* w = openOn(pupils(45, "StS"));
    bool shown = false;
    // The checks inside the hook count only if the hook runs, which is why shown is tested after
    // the button.
    PrintPreview::setShowHook([&](PrintPreview& p) {
        shown = true;
        EXPECT_EQ(Drucken::Seitenzahl, 2);
        EXPECT_EQ(Drucken::p[0].width(), Drucken::pageWidth() * 2);
        EXPECT_TRUE(saveShot(Drucken::p[0], "exams/results-preview-1.png"));
        p.Ausgang11_Action();
    });
    w->ui.AutoButton1->Action();
    EXPECT_TRUE(shown);
    // The preview leaves factor at 2; the direct print further down must bring it back to 1 by
    // itself.
    EXPECT_EQ(Drucken::factor, 2);
    QString pdf = shotPath("exams/results.pdf");
    if (pdf.isEmpty())
        pdf = path("ergebnisse.pdf");
    // A PDF left by an earlier run would otherwise be counted as this one.
    QFile::remove(pdf);
    // The answer to the printer dialog is scripted before the button opens it; it sends the output
    // to a PDF.
    d.printDialog(true, [pdf](QPrinter* p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    });
    w->ui.AutoButton2->Action();
    EXPECT_EQ(Drucken::factor, 1);
    EXPECT_EQ(pdfPages(pdf), 2);
}
