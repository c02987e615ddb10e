// The SEK I window's printouts: both participant lists on the recording surface, their pages
// through the print and preview driver, and the remarks printout.
#include "NotenSEKITestEnv.h"

#include "core/Cipher.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "platform/PageSetupText.h"
#include "support/Shots.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>

namespace
{

const QString kName = QStringLiteral("091-K Mat 1 (Xy).txt");
const QString kHeader = QStringLiteral("StS;2;092;K;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC");

// A blank line after the first student; the third line's student is abroad.
QStringList students()
{
    return { studentLine("Adler, Ben", { { 4, "2" }, { 7, "G2" }, { 13, "G3" }, { 18, "G1" }, { 24, "G5" }, { 26, "G4" } }),
        QString(), studentLine("Celik, Ece", { { 7, "a" }, { 15, "4" }, { 27, "E1" }, { 28, "E2" } }) };
}

// Finds the first text operation that equals the given text in full, so "Kursteilnehmerliste" does
// not match the year list's "Kursteilnehmerliste " with its trailing space. The pointer leads into
// g.ops: it is good only while g lives and nothing more is drawn on it.
const RecordingSurface::Op* at(const RecordingSurface& g, const QString& text, int page = 1)
{
    for (const auto& op : g.ops)
        if (op.kind == "text" && op.text == text && op.page == page)
            return &op;
    return nullptr;
}

// The text's op; a text not drawn fails the test and gives an op off every page.
RecordingSurface::Op op(const RecordingSurface& g, const QString& text, int page = 1)
{
    if (const RecordingSurface::Op* o = at(g, text, page))
        return *o;
    // ADD_FAILURE does not end the test, so a value must still be returned. The far-off position
    // and the size -1 make the caller's own comparisons fail too, where a null pointer would
    // crash.
    ADD_FAILURE() << "not drawn on page " << page << ": " << text.toStdString();
    RecordingSurface::Op none;
    none.x = none.y = -100000;
    none.size = -1;
    return none;
}

class SekiDruckTest : public SekiWindowTest
{
protected:
    void SetUp() override
    {
        SekiWindowTest::SetUp();
        // Reset comes before the assignments below, so that they have the last word. The expected
        // numbers rest on them: with size 10 and spacing 0 a row is 15 high, and texts in FS - 2
        // have size 8.
        Drucken::resetState();
        PrintSettings::FontSize = 10;
        Drucken::ZA = 0;
        PrintSettings::RaLi = 0;
        PrintSettings::RaOb = 0;
        Drucken::Zusatztext.clear();
        Drucken::factor = 1;
        // A system in another language: the printouts still date in the German short form.
        Clock::setShortDateFormat("MM/dd/yyyy");
        gm::Faecher = QStringList { "", "Deu: Deutsch", "Mat: Mathematik", "Eng: Englisch" };
    }
    NotenSEKI* open(const QStringList& s = students(), const QString& name = kName, const QString& header = kHeader)
    {
        // The scripted answer has to be in place before openWith runs, because the window gets its
        // file through the dialog. The script object ends with this function, so a test that
        // expects further dialogs makes its own.
        ScriptedDialogs d;
        d.openFile(list(name, header, s));
        return openWith(QString());
    }
};

} // namespace

// Draws both half-year lists from one window and checks that each takes its grades from its own
// columns. The vertical positions follow from the row height of 15: row n stands at 135 + (n + 1)
// * 15, so row 1 is at 165, and the date at 160 + 2 * 15 = 190 for two rows.
TEST_F(SekiDruckTest, HalfYearListReadsTheStudentLineOfEachRow)
{
    NotenSEKI* w = open();
    ASSERT_EQ(w->ui.Listb->rowCount(), 2);
    Drucken::Zusatztext = "Stand: vorläufig";
    // A year that does not fit the set clock shows two things at once: the list prints 2026 / 2027
    // all the same, and the global still holds the old text afterwards.
    gm::Schuljahr = "1999 / 2000"; // the printout takes its own year and leaves this alone
    for (int hj : { 1, 2 }) {
        SCOPED_TRACE(hj);
        RecordingSurface g;
        w->TeilnehmerMS(g, hj);
        EXPECT_EQ(gm::Schuljahr, "1999 / 2000");
        ASSERT_TRUE(at(g, "Kursteilnehmerliste"));
        EXPECT_EQ(op(g, "Kursteilnehmerliste").y, 25);
        EXPECT_TRUE(at(g, QString("Jahrgang 09 / %1. Halbjahr").arg(hj)));
        EXPECT_TRUE(at(g, "Kurs: K Mathematik 1"));
        EXPECT_TRUE(at(g, "Schuljahr 2026 / 2027"));
        // Row 1 shows student line 3: its abroad mark, its class.
        ASSERT_TRUE(at(g, "Celik, Ece (Ausl.)"));
        EXPECT_EQ(op(g, "Celik, Ece (Ausl.)").y, 135 + 2 * 15);
        EXPECT_TRUE(at(g, "Adler, Ben")) << "no mark for the first student";
        const RecordingSurface::Op* number = nullptr;
        // Only operations below y 135 count, so a "2." in the headings could not be taken for the
        // row number. The text is 2 letters of size 8, each 4 wide, so right alignment at 60 puts
        // its start at 52.
        for (const auto& op : g.ops)
            if (op.kind == "text" && op.text == "2." && op.y > 135)
                number = &op;
        ASSERT_TRUE(number);
        EXPECT_EQ(number->y, 165);
        EXPECT_EQ(number->x, 60 - 2 * 4) << "right-aligned at 60 in FS - 2";
        EXPECT_EQ(op(g, "9a").size, 8);
        // Half-year 1: absences from cell 2, s1 from cell 5; half-year 2 from cells 13 and 16.
        const RecordingSurface::Op* cell = at(g, hj == 1 ? "G2" : "G1");
        ASSERT_TRUE(cell);
        EXPECT_GT(cell->x, 295);
        EXPECT_LT(cell->x, 320);
        EXPECT_EQ(at(g, "N o t e n (2. Hj)") != nullptr, hj == 2);
        EXPECT_EQ(at(g, "Halbj.") != nullptr, hj == 2);
        EXPECT_EQ(at(g, "Vor-") != nullptr, hj == 1);
        // Half-year 2 shows the half-year 1 grade in the column 270-295.
        const RecordingSurface::Op* hj1 = at(g, "G3");
        if (hj == 2) {
            ASSERT_TRUE(hj1);
            EXPECT_GT(hj1->x, 270);
            EXPECT_LT(hj1->x, 295);
        }
        const RecordingSurface::Op* date = at(g, "15.10.2026");
        ASSERT_TRUE(date);
        EXPECT_EQ(date->y, 160 + 2 * 15);
        EXPECT_EQ(op(g, "Stand: vorläufig").y, 160 + 3 * 15 + 20);
        EXPECT_EQ(g.PageCount(), 1);
    }
}

// The exam columns depend on the course, so the same students are printed for a course with exams
// and for one without. E2 is in the student line both times; in the second case it must stay off
// the page although the data holds it.
TEST_F(SekiDruckTest, YearListWithAndWithoutExams)
{
    struct Case {
        QString name, header;
        bool exams;
    } cases[] = {
        { kName, kHeader, true },
        { "092-K Deu 1 (Xy).txt", "Gy;2;092;K;0;Deutsch 1;Frau Xy;4", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        NotenSEKI* w = open(students(), c.name, c.header);
        RecordingSurface g;
        w->TeilnehmerMS12(g);
        EXPECT_TRUE(at(g, "Kursteilnehmerliste "));
        EXPECT_TRUE(at(g, "Jahrgang 09"));
        // The size is 10 - 3 = 7 here, so this run stays below the upper bound of 9 and checks
        // only the subtraction.
        EXPECT_EQ(op(g, "mndl").size, 7) << "headings at FS - 3, never above 9";
        EXPECT_TRUE(at(g, "mndl."));
        EXPECT_EQ(at(g, "Prüf.") != nullptr, c.exams);
        EXPECT_EQ(at(g, "Ges.") != nullptr, c.exams);
        bool line564 = false;
        // For a line the surface keeps the second end's x in w, so x and w both at 564 mean a
        // vertical line there: the column rule that only the list with exams has.
        for (const auto& op : g.ops)
            line564 |= op.kind == "line" && op.x == 564 && op.w == 564;
        EXPECT_EQ(line564, c.exams);
        // The year grade of row 0 in 525-545; with exams the exam and total grades of row 1.
        const RecordingSurface::Op* year = at(g, "G4");
        ASSERT_TRUE(year);
        EXPECT_GT(year->x, 525);
        EXPECT_LT(year->x, 545);
        EXPECT_EQ(at(g, "E2") != nullptr, c.exams);
        // The date has 10 letters of size 9, each 4.5 wide, which makes 45, so it starts at 485 to
        // end at 530.
        EXPECT_EQ(op(g, "15.10.2026").x, 530 - 5 * 9) << "right-aligned at 530 in FS - 1";
        EXPECT_EQ(op(g, "15.10.2026").y, 160 + 2 * 15 + 10) << "under the end of the column lines";
        // The next case opens another course, so this window has to be gone first. No event loop
        // runs between the cases; sending the DeferredDelete events by hand carries out what
        // deleteLater() has left waiting.
        delete NotenSEKI::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The row height depends on font size and spacing, and a size of -5 or a spacing of -24 can leave
// nothing of it. Both lists must still come to an end and draw all 30 rows, so the last number is
// looked for on the last page, whichever that is.
TEST_F(SekiDruckTest, SizesAndSpacingsThatGiveNoRowHeightStillEndOnThePage)
{
    QStringList s;
    for (int i = 1; i <= 30; ++i)
        s << studentLine(QString("Schüler%1, Vorname").arg(i));
    NotenSEKI* w = open(s);
    struct Case {
        int size, spacing;
    };
    for (const Case c : { Case { -5, 0 }, Case { 10, -24 }, Case { -5, -1 }, Case { 0, 0 } }) {
        SCOPED_TRACE(QString("#Size %1, spacing %2").arg(c.size).arg(c.spacing).toStdString());
        PrintSettings::FontSize = c.size;
        Drucken::ZA = c.spacing;
        for (int list = 0; list < 2; ++list) {
            RecordingSurface g(595, 842);
            list == 0 ? w->TeilnehmerMS(g, 1) : w->TeilnehmerMS12(g);
            EXPECT_TRUE(at(g, "Kursteilnehmerliste") || at(g, "Kursteilnehmerliste "));
            EXPECT_TRUE(at(g, "30.", g.PageCount())) << "every row is drawn";
        }
    }
}

// Even at the plain 15 per row, 60 rows would need 900, more than the page height of 842; the
// spacing of 24 makes the list longer still. The page break must lose no row, repeat the title and
// headings, and leave the date to the last page.
TEST_F(SekiDruckTest, ALongListContinuesOnAFurtherPageUnderTheHeadings)
{
    QStringList s;
    for (int i = 1; i <= 60; ++i)
        s << studentLine(QString("Schüler%1, Vorname").arg(i));
    NotenSEKI* w = open(s);
    Drucken::ZA = 24;
    for (int list = 0; list < 2; ++list) {
        SCOPED_TRACE(list);
        RecordingSurface g(595, 842);
        if (list == 0)
            w->TeilnehmerMS(g, 1);
        else
            w->TeilnehmerMS12(g);
        // This is an ASSERT because the checks below look at page 2 and at the last page as two
        // different ones; on a single page they would only add misleading failures.
        ASSERT_GE(g.PageCount(), 2);
        EXPECT_TRUE(at(g, "60.", g.PageCount())) << "no row is lost";
        EXPECT_TRUE(at(g, list == 0 ? "Kursteilnehmerliste" : "Kursteilnehmerliste ", 2));
        EXPECT_TRUE(at(g, "s1", 2));
        for (const auto& op : g.ops) {
            if (op.kind == "text" || op.kind == "line") {
                EXPECT_LE(op.y, 842) << op.text.toStdString();
            }
        }
        EXPECT_TRUE(at(g, "15.10.2026", g.PageCount())) << "the date ends the last page";
        EXPECT_FALSE(at(g, "15.10.2026", 1));
    }
}

TEST_F(SekiDruckTest, EmptyTableGivesHeadingsAndTheDate)
{
    // A single blank line is a course file without students, which gives a table of no rows.
    NotenSEKI* w = open({ QString() });
    ASSERT_EQ(w->ui.Listb->rowCount(), 0);
    RecordingSurface g;
    w->TeilnehmerMS(g, 1);
    // With no rows nothing is added to the base of 160. The sizes differ from list to list: the
    // half-year list writes the date in 10, the year list in 7, the size of its headings, whereas
    // a filled year list writes it in 9.
    EXPECT_EQ(op(g, "15.10.2026").y, 160);
    EXPECT_EQ(op(g, "15.10.2026").size, 10);
    RecordingSurface y;
    w->TeilnehmerMS12(y);
    EXPECT_EQ(op(y, "15.10.2026").size, 7);
}

TEST_F(SekiDruckTest, DriverPrintsTheChosenListAndThePreviewShowsIt)
{
    NotenSEKI* w = open();
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    struct Case {
        int radio;
        const char* file;
    } cases[] = { { 1, "reportgrades/seki-halbjahr" }, { 2, "reportgrades/seki-jahr" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The radio button chooses the list for both Druck_Action and Vorschau_Action: 1 is the
        // half-year list and 2 the year list.
        w->ui.Radio1[c.radio]->setChecked(true);
        QString pdf = shotPath(QString(c.file) + ".pdf");
        // shotPath can give an empty path; the PDF then goes into the test's own folder, so the
        // test runs either way.
        if (pdf.isEmpty())
            pdf = path(QFileInfo(c.file).fileName() + ".pdf");
        // A PDF left by an earlier run would let the checks below pass even if nothing was
        // printed.
        QFile::remove(pdf);
        {
            ScriptedDialogs d;
            d.printDialog(true, [pdf](QPrinter* p) {
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(pdf);
            });
            w->Druck_Action();
        }
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pdf.toStdString();
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // Counts the page objects in the raw PDF. The lookahead leaves out "/Type /Pages", the
        // node of the page tree, which would otherwise raise the count for a one-page list to 2.
        EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page(?!s)")), 1);

        // The preview draws the same page at twice the size; closing it prints nothing.
        int shown = 0;
        // The hook acts for the user while the preview is up: it saves the picture and closes the
        // window. It holds references to shown and c, so it is taken out again right after the
        // call, before these go out of scope.
        PrintPreview::setShowHook([&](PrintPreview& p) {
            ++shown;
            saveShot(Drucken::p.value(0), QString(c.file) + "-vorschau.png");
            p.Ausgang11_Action();
        });
        w->Vorschau_Action();
        PrintPreview::setShowHook({});
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(Drucken::Seitenzahl, 1);
        EXPECT_FALSE(Drucken::gPrintOkay);
    }
}

// Follows the way from the preview to the printer. The preview draws at factor 2; its print button
// must draw the list again at factor 1, or the PDF would come out at twice the size. The factor is
// read inside the hook, since it is already back at 1 when Vorschau_Action returns.
TEST_F(SekiDruckTest, ThePreviewsPrintButtonPrintsTheSameListAgain)
{
    NotenSEKI* w = open();
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    w->ui.Radio1[2]->setChecked(true);
    gm::Schuljahr = "1999 / 2000";
    const QString pdf = path("jahr.pdf");
    double previewFactor = 0;
    PrintPreview::setShowHook([&](PrintPreview& p) {
        previewFactor = Drucken::factor;
        p.AutoButton3_Action();
    });
    {
        // The printer dialog comes up inside Vorschau_Action, through the button the hook presses,
        // so its answer must be scripted before that call.
        ScriptedDialogs d;
        d.printDialog(true, [pdf](QPrinter* p) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
        });
        w->Vorschau_Action();
    }
    PrintPreview::setShowHook({});
    EXPECT_EQ(previewFactor, 2);
    EXPECT_TRUE(Drucken::gPrintOkay);
    EXPECT_EQ(Drucken::factor, 1);
    EXPECT_TRUE(readFile("jahr.pdf").startsWith("%PDF"));
    EXPECT_EQ(gm::Schuljahr, "1999 / 2000") << "the printout writes no program-wide year";
}

// ---- remarks ----

class SekiAnmerkungenTest : public SekiDruckTest
{
protected:
    QString folder() { return path("Anm-092 Mat (Xy)"); }
    // Fills the remark folder with one file for each rule of the scan: a plain text, a longer name
    // that begins like AdlerBen, an encrypted file, a damaged one, a .doc, a file with another
    // prefix, and two subfolders, of which only the one with "(Xy)" in its name is read. A failing
    // ASSERT_TRUE leaves this helper only, not the test that called it.
    void remarks()
    {
        writeFile("Anm-092 Mat (Xy)/AnmMat AdlerBen.txt", "Gut mitgearbeitet.\nZweite Zeile\n");
        writeFile("Anm-092 Mat (Xy)/anmmat adlerbenjamin.txt", "not Ben's");
        ASSERT_TRUE(gm::verschluesseln("Fehlt oft.", folder() + "/AnmMat CelikEce.bin"));
        writeFile("Anm-092 Mat (Xy)/AnmMat DahlIda.bin", "damaged");
        writeFile("Anm-092 Mat (Xy)/AnmMat CelikEce.doc", "x");
        writeFile("Anm-092 Mat (Xy)/PoPMat AdlerBen.txt", "topic");
        writeFile("Anm-092 Mat (Xy)/alt/AnmMat AdlerBen.txt", "old");
        writeFile("Anm-092 Mat (Xy)/alt (Xy)/AnmMat CelikEce.txt", "kept");
    }
    NotenSEKI* openFour()
    {
        QStringList s = students();
        s << studentLine("Dahl, Ida");
        return open(s);
    }
};

TEST_F(SekiAnmerkungenTest, ARemarkNotInUtf8IsReadByTheListTextRuleAndTheTeacherIsTold)
{
    // The last literal is split because a hex escape takes in every hex digit that follows:
    // "\xDFer" would read the e as part of the number.
    const QByteArray latin1("Sch\xF6n gel\xF6st, gr\xF6\xDF" "er\n");
    writeFile("Anm-092 Mat (Xy)/AnmMat AdlerBen.txt", latin1);
    NotenSEKI* w = openFour();
    w->ScanDirs(folder());
    ScriptedDialogs d;
    // The script gives just the beginning of the message, which goes on after "gelesen"; pending()
    // at 0 shows that it did appear.
    d.message("Die Datei \"AnmMat AdlerBen.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als "
              "Windows Latin 1 gelesen");
    const QString text = w->remarkText();
    EXPECT_EQ(d.pending(), 0);
    EXPECT_TRUE(text.contains("Schön gelöst, größer")) << text.toStdString();
    // U+FFFD is what a UTF-8 decoder puts in place of bytes it cannot read, so one of them here
    // would mean the text was decoded as UTF-8 after all.
    EXPECT_FALSE(text.contains(QChar(0xFFFD))) << text.toStdString();
}

// The printout saves nothing: its message names the remark's line and promises no save.
TEST_F(SekiAnmerkungenTest, ARemarkReadIn8BitNamesItsLineAndSaysNothingWasSaved)
{
    writeFile("Anm-092 Mat (Xy)/AnmMat AdlerBen.txt", QByteArray("Gut.\nSch\xF6n gel\xF6st\n"));
    NotenSEKI* w = openFour();
    w->ScanDirs(folder());
    ScriptedDialogs d;
    d.allowAnyMessage();
    const QString text = w->remarkText();
    ASSERT_EQ(d.transcript.size(), 1) << d.transcript.join('\n').toStdString();
    EXPECT_EQ(d.transcript[0].toStdString(),
        "Die Datei \"AnmMat AdlerBen.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 1 "
        "gelesen; gesichert wurde nichts. Betroffen: Zeile 2. Die erste so gelesene Zeile der Anmerkungen "
        "ist Zeile 2: \"Schön gelöst\"; bitte prüfen Sie, ob sie stimmt. Als Mac Roman gelesen hieße "
        "Zeile 2 \"Schˆn gelˆst\" statt \"Schön gelöst\".");
    EXPECT_TRUE(text.contains("Schön gelöst")) << text.toStdString();
}

TEST_F(SekiAnmerkungenTest, RemarksAreMatchedByTheWholeStemAndReadWithoutChangingTheSetting)
{
    remarks();
    NotenSEKI* w = openFour();
    // The setting asks for encryption, yet the folder holds plain and encrypted files side by
    // side. Both kinds must be read by what they are, and the setting must still be true
    // afterwards.
    gm::verschluesseltAnm = true;
    ScriptedDialogs d;
    d.message("Die Datei lässt sich nicht entschlüsseln");
    w->ScanDirs(folder());
    const QString text = w->remarkText();
    // Celik, Ece has three files and so three entries: the encrypted text directly after the name,
    // the .doc as a bare name without its content, and the text from "alt (Xy)". Dahl, Ida is
    // missing because her file could not be decrypted, which the scripted message reports.
    EXPECT_EQ(text.toStdString(),
        "\n\nAdler, Ben:\nGut mitgearbeitet.\nZweite Zeile"
        "\n\n\nCelik, Ece:Fehlt oft."
        "\n\n\nCelik, Ece:"
        "\n\n\nCelik, Ece:\nkept");
    EXPECT_TRUE(gm::verschluesseltAnm);
    EXPECT_EQ(w->remarkTitle(), "Anmerkungen Klasse 9/2 - Frau Xy (K Mathematik 1)");

    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    NotenSEKI::Anmerkungen(g, w->remarkTitle(), text);
    const RecordingSurface::Op* title = at(g, w->remarkTitle());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->y, 32);
    EXPECT_TRUE(title->bold);
    EXPECT_TRUE(at(g, "Adler, Ben:"));
    EXPECT_TRUE(at(g, "Celik, Ece:Fehlt oft."));
}

// A file name cannot tell the two students apart, so printing its text could show one student's
// remark under the other's name. The file exists in two folders, but the message must come once;
// Adler, Ben is not affected and is still printed.
TEST_F(SekiAnmerkungenTest, AFileTwoStudentsShareIsPrintedUnderNeitherAndTheyAreNamedOnce)
{
    // "van Beispiel, Anna" and "vanBeispiel, Anna" give one key, so one file holds one text.
    writeFile("Anm-092 Mat (Xy)/AnmMat AdlerBen.txt", "Gut.\n");
    writeFile("Anm-092 Mat (Xy)/AnmMat vanBeispielAnna.txt", "Nur eine von beiden.\n");
    writeFile("Anm-092 Mat (Xy)/alt (Xy)/AnmMat vanBeispielAnna.txt", "Alt.\n");
    QStringList s = students();
    s << studentLine("van Beispiel, Anna") << studentLine("vanBeispiel, Anna");
    NotenSEKI* w = open(s);
    w->ScanDirs(folder());
    ScriptedDialogs d;
    d.message("Die Anmerkungen von „van Beispiel, Anna“, „vanBeispiel, Anna“ werden nicht gedruckt, weil "
              "sich Schüler des Kurses eine Datei teilen.");
    const QString text = w->remarkText();
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(text.toStdString(), "\n\nAdler, Ben:\nGut.");
}

// Goes through three states of the remark folder in turn: absent, empty and filled. The first two
// end with a message and script no printer dialog; in the third the only message is the one about
// the damaged file.
TEST_F(SekiAnmerkungenTest, NoRemarksAreToldAndThePrintoutAsksNothingBeforeThePrinterDialog)
{
    NotenSEKI* w = openFour();
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    {
        ScriptedDialogs d; // no remark folder: no printer dialog, and the teacher is told
        d.message("Zu den Schülern des Kurses gibt es keine Anmerkungen.");
        w->PushButton2_Action();
        EXPECT_EQ(d.pending(), 0);
    }
    QDir().mkpath(folder());
    {
        ScriptedDialogs d; // an empty remark folder: the same
        d.message("Zu den Schülern des Kurses gibt es keine Anmerkungen.");
        w->PushButton2_Action();
        EXPECT_EQ(d.pending(), 0);
    }
    remarks();
    QString pdf = shotPath("reportgrades/seki-anmerkungen.pdf");
    if (pdf.isEmpty())
        pdf = path("anmerkungen.pdf");
    QFile::remove(pdf);
    ScriptedDialogs d; // no question before the printer dialog
    d.message("Die Datei lässt sich nicht entschlüsseln");
    d.printDialog(true, [pdf](QPrinter* p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
    });
    w->PushButton2_Action();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    // Printing twice gives the same list of files.
    const QStringList first = w->daten;
    // Emptied first, so that the comparison shows what this one scan finds and not entries left
    // from the printing.
    w->daten.clear();
    w->ScanDirs(folder());
    EXPECT_EQ(w->daten, first);
}

TEST_F(SekiAnmerkungenTest, TheScanFollowsNoLinksAndStopsAtItsDepth)
{
    writeFile("Anm-092 Mat (Xy)/AnmMat AdlerBen.txt", "x");
    // A link back to the remark folder would make the scan run round for ever.
    ASSERT_TRUE(QFile::link(folder(), folder() + "/zurück (Xy)"));
    QString deep = folder();
    // Each of the 12 nested folders also has "(Xy)" in its name, so only the depth limit can keep
    // the file at the bottom out of the list.
    for (int i = 0; i < 12; ++i)
        deep += QString("/t%1 (Xy)").arg(i);
    // writeFile takes a path relative to the test folder, so the folder and the slash after it are
    // cut off.
    writeFile(deep.mid(dir().size() + 1) + "/AnmMat CelikEce.txt", "too deep");
    NotenSEKI* w = openFour();
    w->ScanDirs(folder());
    EXPECT_EQ(w->daten, (QStringList { QFileInfo(folder() + "/AnmMat AdlerBen.txt").absoluteFilePath() }));
}

TEST_F(SekiAnmerkungenTest, TheRemarksEndAtTheRightMarginAndAboveTheFootWhateverTheSettings)
{
    QString text;
    for (int i = 1; i <= 30; ++i)
        text += QString("Schülerin%1, Vorname:\nArbeitet gut mit und hilft anderen.\n\n").arg(i);
    const QString title = "Anmerkungen Klasse 9/2 - Frau Xylander (GK Deutsch 1)";
    struct Case {
        QPageLayout::Orientation orientation;
        int margin, size;
    };
    // The page, margin and size go back as they were for the tests after this one.
    struct Restore {
        int margin = PrintSettings::RaLi, size = PrintSettings::FontSize;
        ~Restore()
        {
            Drucken::resetState();
            PrintSettings::RaLi = margin;
            PrintSettings::FontSize = size;
        }
    } restore;
    for (const Case c : { Case { QPageLayout::Portrait, 0, 10 }, Case { QPageLayout::Portrait, 60, 72 },
             Case { QPageLayout::Landscape, 60, 72 }, Case { QPageLayout::Landscape, 0, 10 } }) {
        SCOPED_TRACE(QString("%1 margin %2 size %3")
                         .arg(c.orientation == QPageLayout::Portrait ? "portrait" : "landscape")
                         .arg(c.margin)
                         .arg(c.size)
                         .toStdString());
        Drucken::ThePrinter = QPageLayout(QPageSize(QPageSize::A4), c.orientation, QMarginsF());
        PrintSettings::RaLi = c.margin;
        PrintSettings::FontSize = c.size;
        // The page size is taken from ThePrinter, so the layout must be set before the surface is
        // made; otherwise landscape would be checked against the measures of the page before.
        RecordingSurface g(Drucken::pageWidth(), Drucken::pageHeight());
        NotenSEKI::Anmerkungen(g, title, text);
        // The right margin is the 45 points the layout keeps at the left on an A4 sheet.
        const double right = g.Width() - 45;
        int names = 0;
        for (const RecordingSurface::Op& o : g.ops) {
            if (o.kind == "line") {
                EXPECT_GE(std::min(o.x, o.w), 0);
                EXPECT_LE(std::max(o.x, o.w), right) << "rule on page " << o.page;
            } else if (o.kind == "text") {
                // The recording surface's metrics: half the size per letter (0.6 bold), ascent 0.8
                // and line height 1.2 of the size.
                const double width = o.text.size() * o.size * (o.bold ? 0.6 : 0.5) * o.scaleX;
                EXPECT_GE(o.x, 0) << o.text.toStdString();
                // scaleX counts, since a text squeezed to fit is narrower than its letters
                // suggest; the 0.01 allows for rounding in the sum.
                EXPECT_LE(o.x + width, right + 0.01) << o.text.toStdString() << " on page " << o.page;
                EXPECT_GE(o.y - 0.8 * o.size, 0) << o.text.toStdString();
                // A line is 1.2 of the size high, with 0.8 above the baseline, so 0.4 lies below
                // it. At size 10 on a page 842 high the baseline may be at 798 at most, which
                // keeps 40 free at the foot.
                EXPECT_LE(o.y + 0.4 * o.size, g.Height() - 40) << o.text.toStdString() << " on page " << o.page;
                names += o.text.startsWith("Schülerin") ? 1 : 0;
            }
        }
        // At least 30 and not exactly 30, because the count takes in any drawn piece that begins
        // with "Schülerin".
        EXPECT_GE(names, 30) << "every name printed";
        // A name is never left last on a page: its text follows on the same page.
        std::vector<const RecordingSurface::Op*> body;
        for (const RecordingSurface::Op& o : g.ops)
            if (o.kind == "text" && o.text != title && !o.text.startsWith("Seite ") && !o.text.isEmpty())
                body.push_back(&o);
        for (size_t i = 0; i < body.size(); ++i)
            if (body[i]->text.endsWith(':')) {
                ASSERT_LT(i + 1, body.size());
                EXPECT_EQ(body[i + 1]->page, body[i]->page) << body[i]->text.toStdString();
            }
        EXPECT_GT(g.PageCount(), 1);
        // Every further page starts with the title and its page number.
        EXPECT_TRUE(at(g, "Seite 2", 2));
    }
}
