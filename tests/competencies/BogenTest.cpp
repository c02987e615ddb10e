// The competency sheet on the recording surface against its worked positions, and as PDF.
#include "KompTestUtil.h"

#include "competencies/KompBogen.h"
#include "platform/PageSurface.h"
#include "printing/PrintPreview.h"
#include "support/Shots.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace
{

using Op = RecordingSurface::Op;

// Builds the text of a five-level grid file. Each category has a title line "c.0" and its items,
// each closed by "--"; with details an item gets a second line that holds both "er / sie" forms.
// The two numbers stand side by side in the text, so item 1.2 reads "kann Sache 12", and with at
// most nine of each every text is unique.
QString grid(int categories, int items, bool details = false)
{
    QString t = "Raster\nRaster:5\nTexte:sehr schwach, schwach, mittel, stark, sehr stark\n"
                "Schule:x\nNummerierung:nein\n";
    for (int c = 1; c <= categories; ++c) {
        t += QString("%1.0 Kategorie %1\n").arg(c);
        for (int k = 1; k <= items; ++k) {
            t += QString("%1.%2 - kann Sache %1%2\n").arg(c).arg(k);
            if (details)
                t += QString("zeigt er / sie Einzelheit %1%2\n").arg(c).arg(k);
            t += "--\n";
        }
    }
    return t;
}

// The sheet is tested in two ways. draw puts the sheet b on a recording surface, and the tests
// look up the recorded texts and lines by exact position; the others work the Kompetenzen window,
// print to a PDF or open the preview, and check what came out. SetUp gives b a student, a grid of
// two categories with two items each, and levels; a test changes what it needs before it draws.
class BogenTest : public KompTest
{
protected:
    // Scale, margins and font size are static and outlive a test; a preview, for one, leaves the
    // factor at 2. They are set again here, so that the recorded positions are the sheet's own,
    // with no margin or scale in them.
    void SetUp() override
    {
        KompTest::SetUp();
        Drucken::factor = 1;
        PrintSettings::RaLi = 0;
        PrintSettings::RaOb = 0;
        PrintSettings::FontSize = 12;
        b.name = "Anna van Beispiel";
        b.klass = "7a (Mü)";
        Raster::lies(b.raster, "KompetenzDeutsch.txt", grid(2, 2));
        // Entry 0 is unused, as categories count from 1. Each digit is the level of one item, 0
        // for none: in category 1 the first item has level 3 and the second level 5.
        b.stufen = { QString(), "35000000", "10000000", "00000000", "00000000" };
    }
    // Sets the text properties on a fresh surface before the sheet is drawn. Keep the result in a
    // variable: the pointers that text returns point into it.
    RecordingSurface draw()
    {
        RecordingSurface g;
        Drucken::Texteigenschaft(g);
        b.Schuelerkomp(g);
        return g;
    }
    // Finds the first text that matches as a whole, not in part. Pages count from 1, so page 0
    // stands for any page; the result is null if nothing matches.
    static const Op* text(const RecordingSurface& g, const QString& t, int page = 0)
    {
        for (const Op& o : g.ops)
            if (o.kind == "text" && o.text == t && (page == 0 || o.page == page))
                return &o;
        return nullptr;
    }
    // For a recorded line, w and h hold the end point, not a width and height. The comparison is
    // exact, which suits the whole-number positions of the sheet.
    static bool line(const RecordingSurface& g, double x1, double y1, double x2, double y2)
    {
        for (const Op& o : g.ops)
            if (o.kind == "line" && o.x == x1 && o.y == y1 && o.w == x2 && o.h == y2)
                return true;
        return false;
    }
    // The text of a printed PDF, as pdftotext reads it.
    static QString pdfText(const QString& pdf)
    {
        QProcess p;
        // The "-" sends the text to standard output, from where it is read below. If the program
        // cannot be started the result is empty, and the checks for expected words fail.
        p.start("pdftotext", { pdf, "-" });
        p.waitForFinished(20000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // GoogleTest makes a new fixture object for each test, so changes to the sheet do not reach
    // the next one.
    KompBogen b;
};

} // namespace

TEST_F(BogenTest, PlainSheetHeaderAndFirstCategory)
{
    const RecordingSurface g = draw();
    const Op* heading = text(g, "Einschätzungsbogen für Raster");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->x, 30);
    EXPECT_EQ(heading->y, 30);
    EXPECT_TRUE(heading->bold);
    EXPECT_EQ(heading->size, 11);
    const Op* stand = text(g, "Stand: 31.01.2021");
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->y, 30);
    // The width is reckoned as half the font size for each character: 17 characters at size 9 make
    // 76.5, so the text starts near 463.5.
    EXPECT_NEAR(stand->x + 0.5 * 9 * stand->text.size(), 540, 1); // ends at 540
    const Op* fuer = text(g, "für Anna van Beispiel");
    ASSERT_TRUE(fuer);
    EXPECT_EQ(fuer->y, 50);
    ASSERT_TRUE(text(g, "Klasse: 7a (Mü)"));
    EXPECT_TRUE(line(g, 30, 63, 540, 63));
    // This line belongs to the sheet with an issue date, and b.ausgabe is empty here.
    EXPECT_FALSE(text(g, "Anlage zum Zeugnis"));

    // Category 1: column heading at 75, title at 79 (no numbering), form of address at 94.
    const Op* ueber = text(g, "Ausprägung der Kompetenzen");
    ASSERT_TRUE(ueber);
    EXPECT_EQ(ueber->y, 75);
    EXPECT_EQ(ueber->size, 7);
    const Op* titel = text(g, "Kategorie 1");
    ASSERT_TRUE(titel);
    EXPECT_EQ(titel->x, 35);
    EXPECT_EQ(titel->y, 79);
    EXPECT_EQ(titel->size, 11);
    const Op* anrede = text(g, "Der Schüler/die Schülerin ...");
    ASSERT_TRUE(anrede);
    EXPECT_EQ(anrede->x, 50);
    EXPECT_EQ(anrede->y, 94);
    EXPECT_EQ(anrede->size, 9);
    // Two-word level heading over two lines, one-word on one.
    const Op* sehr = text(g, "sehr");
    ASSERT_TRUE(sehr);
    // "sehr schwach" is broken in two: its first word stands at 87, above the 94 of a heading with
    // one word.
    EXPECT_EQ(sehr->y, 87);
    EXPECT_EQ(text(g, "mittel")->y, 94);
    EXPECT_TRUE(line(g, 30, 96, 540, 96));
    // First item: baseline 66 + 44 + 3 (short form); its X in level 3 (448..478) one lower.
    const Op* item = text(g, "kann Sache 11");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->x, 62);
    EXPECT_EQ(item->y, 113);
    bool x3 = false;
    // text would give only the first X of the sheet, so the list is searched for one in the column
    // of level 3 and in the row of the first item.
    for (const Op& o : g.ops)
        if (o.kind == "text" && o.text == "X" && o.y == 114 && o.x > 448 && o.x < 478)
            x3 = true;
    EXPECT_TRUE(x3);
    // Column separators of five levels.
    for (int x : { 418, 448, 478, 508 }) {
        bool found = false;
        // A line with the same x at both ends is vertical; its height is left open.
        for (const Op& o : g.ops)
            if (o.kind == "line" && o.x == x && o.w == x)
                found = true;
        EXPECT_TRUE(found) << x;
    }
    // The sheet was drawn in sizes 7, 9 and 11, and the shared font size must be back at its old
    // value afterwards.
    EXPECT_EQ(PrintSettings::FontSize, 12);
    EXPECT_EQ(b.raster.KompetenzAnrede[1], "Der Schüler/die Schülerin"); // restored
}

TEST_F(BogenTest, AppendixNumberingAndRemarks)
{
    // An issue date turns the sheet into an appendix to the report. The extra line at 20 moves the
    // rest down by 10: the name from 50 to 60, the rule from 63 to 73, the first title from 79 to
    // 89.
    b.ausgabe = "15.01.2020";
    // With numbering on, the number stands at 33 and the title moves right, from 35 to 58.
    b.raster.Nummer = true;
    b.zusatztext = "Arbeitet gut mit.";
    const RecordingSurface g = draw();
    EXPECT_EQ(text(g, "Anlage zum Zeugnis")->y, 20);
    EXPECT_EQ(text(g, "Datum: 15.01.2020")->y, 40);
    EXPECT_EQ(text(g, "für Anna van Beispiel")->y, 60);
    EXPECT_TRUE(line(g, 30, 73, 540, 73));
    EXPECT_EQ(text(g, "1.")->x, 33);
    EXPECT_EQ(text(g, "Kategorie 1")->x, 58);
    EXPECT_EQ(text(g, "Kategorie 1")->y, 89);
    EXPECT_EQ(text(g, "1.1")->x, 33);
    const Op* note = text(g, "Anmerkungen zu den Kompetenzen auf der nächsten Seite.");
    const Op* head = text(g, "Anmerkungen:");
    const Op* rem = text(g, "Arbeitet gut mit.");
    // All three must be found before their positions are compared, as text returns null for a
    // missing one.
    ASSERT_TRUE(note && head && rem);
    EXPECT_EQ(head->y, note->y + 11);
    EXPECT_EQ(rem->y, head->y + 11);
    EXPECT_EQ(rem->x, 47);
    EXPECT_EQ(g.PageCount(), 1);
}

TEST_F(BogenTest, CrossSubjectGridHasTheSummaryRow)
{
    // The grid text is of the same kind as elsewhere; the file name with "Fueb" makes it a
    // cross-subject grid.
    Raster::lies(b.raster, "KompetenzenFueb.txt", grid(1, 2));
    const RecordingSurface g = draw();
    const Op* s = text(g, "Zusammenfassende Einschätzung:");
    ASSERT_TRUE(s);
    // The category starts at 77 here and at 66 on the plain sheet, so the first item stands 11
    // lower too, at 124 instead of 113.
    EXPECT_EQ(s->y, 77 + 31);
    // Ends at 381 by the same reckoning: 30 characters at size 9 are 135 wide, which puts the
    // start near 246.
    EXPECT_NEAR(s->x + 0.5 * 9 * s->text.size(), 381, 1);
    EXPECT_EQ(text(g, "kann Sache 11")->y, 77 + 44 + 3);
}

TEST_F(BogenTest, APageBreakInsideACategoryRepeatsHeaderAndHeadings)
{
    // Four categories of eight items with a detail line each are too long for one page, so the
    // break falls inside a category.
    Raster::lies(b.raster, "KompetenzDeutsch.txt", grid(4, 8, true));
    // The short form leaves out the detail lines, which are needed here for the length and for the
    // female forms.
    b.kurz = false;
    b.anrede = "Schülerin";
    const RecordingSurface g = draw();
    ASSERT_GE(g.PageCount(), 2);
    EXPECT_TRUE(text(g, "für Anna van Beispiel", 2));
    const Op* ueber = text(g, "Ausprägung der Kompetenzen", 2);
    ASSERT_TRUE(ueber);
    // On the new page the repeated column heading stands at 72, not at 75 as under the first
    // header.
    EXPECT_EQ(ueber->y, 72);
    const Op* anrede = text(g, "Der Schüler/die Schülerin ...", 2);
    ASSERT_TRUE(anrede);
    EXPECT_EQ(anrede->y, 92);
    for (const Op& o : g.ops) {
        // Only texts are held to 800; lines and other operations may lie lower.
        if (o.kind == "text") {
            EXPECT_LE(o.y, 800) << o.text.toStdString();
        }
    }
    // Detail lines take the female forms; the first line is left as it is.
    EXPECT_TRUE(text(g, "zeigt sie Einzelheit 11"));
}

TEST_F(BogenTest, LongRemarksGoOnUnderTheRepeatedHeader)
{
    QStringList lines;
    for (int i = 1; i <= 90; ++i)
        lines << QString("Bemerkung %1").arg(i);
    // Ninety lines do not fit below the categories, so the remarks must run over to a second page,
    // and not to a third.
    b.zusatztext = lines.join('\n');
    const RecordingSurface g = draw();
    ASSERT_EQ(g.PageCount(), 2);
    EXPECT_TRUE(text(g, "für Anna van Beispiel", 2));
    const Op* last = text(g, "Bemerkung 90");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->page, 2);
    for (const Op& o : g.ops)
        EXPECT_LE(o.y, 810) << o.text.toStdString();
    // Keeps the position of the first remark on page 2; 0 means none was found yet, so later ones
    // do not replace it.
    int first2 = 0;
    for (const Op& o : g.ops)
        if (o.page == 2 && o.text.startsWith("Bemerkung") && first2 == 0)
            first2 = int(o.y);
    EXPECT_EQ(first2, 110);
}

TEST_F(BogenTest, LevelsBeyondTheGridAndPictureHeadings)
{
    // The three headings cover three cases: a picture that exists, one whose file is missing, and
    // plain text.
    Raster::lies(b.raster, "KompetenzDeutsch.txt",
        "R\nRaster:3\nTexte:a.png, fehlt.png, c\nSchule:x\n1.0 K\n1.1 - x\n--\n1.2 - y\n--\n");
    QImage img(300, 150, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(path("Kompetenzraster/a.png")));
    b.bildOrdner = path("Kompetenzraster");
    // Levels 4 and 5 for the two items, both above the three levels of this grid.
    b.stufen[1] = "45";
    const RecordingSurface g = draw();
    int pictures = 0;
    for (const Op& o : g.ops)
        if (o.kind == "picture") {
            ++pictures;
            // The picture of 300 by 150 is reduced to a sixth, which keeps its proportions.
            EXPECT_DOUBLE_EQ(o.w, 50);
            EXPECT_DOUBLE_EQ(o.h, 25);
        }
    // Only a.png counts; the missing file must not leave a picture behind.
    EXPECT_EQ(pictures, 1);
    for (const Op& o : g.ops)
        EXPECT_NE(o.text, "X") << "a level above the grid's three printed at " << o.x;
}

// A grid of six levels: the sixth is printed in the sixth column.
TEST_F(BogenTest, TheSixthLevelOfASixLevelGrid)
{
    Raster::lies(b.raster, "KompetenzDeutsch.txt",
        "R\nRaster:6\nTexte:a, b, c, d, e, f\nSchule:x\n1.0 K\n1.1 - x\n--\n1.2 - y\n--\n");
    ASSERT_EQ(b.raster.SkalaAnz, 6);
    // The first item has level 6, the last column, and the second level 1, the first column.
    b.stufen[1] = "61";
    const RecordingSurface g = draw();
    std::vector<double> crosses;
    for (const Op& o : g.ops)
        if (o.text == "X")
            crosses.push_back(o.x);
    // The count is checked first because the crosses are taken by index below.
    ASSERT_EQ(crosses.size(), 2u);
    // The middle of the column. A cross is recorded at its left edge, not its centre, hence the
    // tolerance of 5.
    const double six = (KompBogen::xL(6, 6) + KompBogen::xR(6, 6)) / 2.0;
    const double one = (KompBogen::xL(1, 6) + KompBogen::xR(1, 6)) / 2.0;
    EXPECT_NEAR(crosses[0], six, 5) << "level 6 of row 1";
    EXPECT_NEAR(crosses[1], one, 5) << "level 1 of row 2";
}

TEST_F(BogenTest, PrintedThroughTheWindowAsPdf)
{
    const QString pdf = path("bogen.pdf");
    // The page setup is kept as text in a static; the default layout makes the print independent
    // of earlier tests.
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 1);
    clickCell(w, 1, 1, 4);
    w->setRemarks("Arbeitet sorgfältig.\nFragt nach.");
    // Queued before the print button is worked: the scripted dialog is accepted and gets the
    // printer to change. A file name ending in .pdf makes QPrinter write a PDF instead of using a
    // device.
    d.printDialog(true, [pdf](QPrinter* p) { p->setOutputFileName(pdf); });
    w->AutoButton2_Action();
    ASSERT_TRUE(readFile("bogen.pdf").startsWith("%PDF"));
    const QString t = pdfText(pdf);
    EXPECT_TRUE(t.contains(QString::fromUtf8("Einschätzungsbogen für überfachliche Kompetenzen")))
        << t.toStdString();
    EXPECT_TRUE(t.contains("für Anna M. van Beispiel")) << t.toStdString();
    EXPECT_TRUE(t.contains("Stand: 31.01.2021")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("Arbeitet sorgfältig."))) << t.toStdString();
    EXPECT_TRUE(t.contains("Fragt nach.")) << t.toStdString();
    // The word boundaries count only an X standing alone, not one inside a word.
    EXPECT_EQ(t.count(QRegularExpression("\\bX\\b")), 1) << "one level marked";
    EXPECT_EQ(PrintSettings::FontSize, 12);
    const QString shot = shotPath("competencies/bogen");
    // Without a place for shots no picture is made; the checks above do not depend on it.
    if (!shot.isEmpty())
        QProcess::execute("pdftoppm", { "-png", "-r", "60", pdf, shot });
}

// The grid view has no row for the summary level of a cross-subject grid; the sheet shows it
// as the student's file holds it, after the level file's ninth character.
TEST_F(BogenTest, TheSheetShowsTheSummaryLevelTheFileHolds)
{
    const QString pdf = path("zusammenfassung.pdf");
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    const int anna = rowOf(w, "van Beispiel", "Anna");
    ASSERT_GE(anna, 0);
    // Written before the student is chosen, so that choosing reads it. The first eight digits are
    // the items' levels, here 2 for the first; the ninth, 3, is the summary level.
    writeFile("Listen/Komp-071 Deu (Xy)/KompFueb Deu/KompFueb vanBeispielAnna.txt",
        "200000003;00000000;;;\n");
    choose(w, anna);
    // The window gives back only eight digits, so the summary level cannot be seen here and has to
    // reach the sheet another way.
    ASSERT_EQ(levels(w, 1), "20000000");
    d.printDialog(true, [pdf](QPrinter* p) { p->setOutputFileName(pdf); });
    w->AutoButton2_Action();
    const QString t = pdfText(pdf);
    EXPECT_EQ(t.count(QRegularExpression("\\bX\\b")), 2) << "the item and the summary" << t.toStdString();
}

TEST_F(BogenTest, IssueDateIsChecked)
{
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    // With this box checked the sheet needs an issue date. The empty field is refused by the
    // preview button, and 31 February, well formed but no real day, by the print button.
    w->ui.zeugnis1->setChecked(true);
    d.message("Das Ausgabedatum des Zeugnisses fehlt. Bitte eintragen.");
    w->AutoButton3_Action();
    w->ui.Ausgabe->setText("31.02.2020");
    d.message("Zeugnisdatum nicht korrekt");
    w->AutoButton2_Action();
    // Both messages came. No print dialog is scripted, since the print must stop before it.
    EXPECT_EQ(d.pending(), 0);
}

TEST_F(BogenTest, PreviewOfTheFirstSelectedStudentOnly)
{
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    w->AutoButton3_Action(); // nobody selected: nothing
    EXPECT_FALSE(PrintPreview::current());
    w->ui.SchuelerList->selectRow(1);
    // Adds row 3 to the selection; a second selectRow could replace row 1 instead.
    w->ui.SchuelerList->selectionModel()->select(w->ui.SchuelerList->model()->index(3, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->AutoButton3_Action();
    ASSERT_TRUE(PrintPreview::current());
    EXPECT_EQ(Drucken::factor, 2.0);
    ASSERT_FALSE(Drucken::p.isEmpty());
    // The preview page is drawn at factor 2, so its picture is twice as wide as the page.
    EXPECT_EQ(Drucken::p.first().width(), 2 * Drucken::pageWidth());
    EXPECT_TRUE(saveShot(Drucken::p.first(), "competencies/preview.png"));
    // Of the selected rows 1 and 3 the first one is shown, the student of row 1.
    EXPECT_EQ(w->name1(), "vanBeispielAnnaM.txt");
    PrintPreview::current()->close();
}

// The preview's print button prints the sheet the preview shows, whatever student the window
// has chosen since.
TEST_F(BogenTest, ThePreviewPrintsTheSheetItShows)
{
    const QString pdf = path("vorschau.pdf");
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 0);
    clickCell(w, 1, 1, 5);
    w->setRemarks("Liest viel.");
    // The first student's level and remark are saved and previewed before the window moves on, so
    // the sheet in the preview and the window differ from here on.
    w->SchSpeichern_Action();
    w->AutoButton3_Action();
    ASSERT_TRUE(PrintPreview::current());
    // Another student, saved, then a level and a remark of hers.
    choose(w, 1);
    w->SchSpeichern_Action();
    clickCell(w, 1, 1, 1);
    w->setRemarks("Schreibt sauber.");
    d.printDialog(true, [pdf](QPrinter* p) { p->setOutputFileName(pdf); });
    PrintPreview::current()->AutoButton3_Action();
    // processEvents alone does not carry out deferred deletes, so these are sent first; then
    // whatever else the button left in the queue is handled before the file is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString t = pdfText(pdf);
    EXPECT_TRUE(t.contains("für Anna van Beispiel")) << t.toStdString();
    EXPECT_TRUE(t.contains("Liest viel.")) << t.toStdString();
    EXPECT_FALSE(t.contains("Schreibt sauber.")) << t.toStdString();
    // The two students share first name and surname but for the "M.", so this tells them apart.
    EXPECT_FALSE(t.contains("Anna M.")) << t.toStdString();
}

// Dates on the sheet are German short dates whatever the system's format.
TEST_F(BogenTest, DatesInGermanShortFormWhateverTheSystemFormat)
{
    // A format with the month's name first, quite unlike the German one, so that any use of it
    // would show on the sheet.
    Clock::setShortDateFormat("MMM d, yyyy");
    const RecordingSurface g = draw();
    EXPECT_TRUE(text(g, "Stand: 31.01.2021"));
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    w->ui.zeugnis1->setChecked(true);
    // the field takes "/" and "-" between the parts as well
    for (const char* typed : { "5.2.2021", "05.02.21", "05/02/2021", "5-2-2021", "05/02/21" }) {
        // The day comes first whatever the separator, one-digit parts are filled up with a zero,
        // and a year of two digits is taken as 20xx: "05/02/21" gives 05.02.2021.
        w->ui.Ausgabe->setText(typed);
        QString date;
        EXPECT_TRUE(w->issueDate(date)) << typed;
        EXPECT_EQ(date, "05.02.2021") << typed;
    }
    // This fits the system format set above and is still refused.
    w->ui.Ausgabe->setText("Feb 5, 2021");
    d.message("Zeugnisdatum nicht korrekt");
    QString date;
    EXPECT_FALSE(w->issueDate(date));
}

// An item prints from the first letter after its marker, whether a dash stands between them or
// not, however many blanks follow the marker.
TEST_F(BogenTest, ItemsPrintWholeAfterTheirMarker)
{
    // The cases are no dash, a hyphen and a longer dash, with one or more blanks. The marker and
    // the dash must go, and the first letter must stay.
    const struct {
        const char* line;
        const char* printed;
    } cases[] = {
        {"1.1 rechnet sicher mit Brüchen", "rechnet sicher mit Brüchen"},
        {"1.1 - kann Sache 11", "kann Sache 11"},
        {"1.1   liest genau", "liest genau"},
        {"1.1 -  schreibt sauber", "schreibt sauber"},
        {"1.1 – fragt nach", "fragt nach"},
    };
    for (const auto& c : cases) {
        QString t = "Raster\nRaster:5\nTexte:sehr schwach, schwach, mittel, stark, sehr stark\n"
                    "Schule:x\nNummerierung:nein\n1.0 Kategorie 1\n";
        t += QString::fromUtf8(c.line) + "\n--\n";
        // Starts from an empty grid, so an item of the case before cannot satisfy the check.
        b.raster = KompRaster();
        Raster::lies(b.raster, "KompetenzMathe.txt", t);
        const RecordingSurface g = draw();
        // If the text is missing, the message lists all the texts drawn, which shows what the item
        // became.
        EXPECT_TRUE(text(g, QString::fromUtf8(c.printed))) << c.line << ": " << g.texts().join('|').toStdString();
    }
}

// Every level heading stands between the lines of its column, whatever the number of levels
// and the length of its words: one word, two words, a word too long for any size.
TEST_F(BogenTest, ALevelHeadingFitsBetweenItsColumnLines)
{
    const struct {
        const char* names;
        int count;
    } cases[] = {
        {"nicht, kaum, überwiegend, vollständig", 4},
        {"sehr schwach, schwach, überwiegend, stark, sehr stark", 5},
        {"a, b, c, überwiegend vollständig, e, f", 6},
        {"a, Donaudampfschifffahrtsgesellschaft, c, d, e, f", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        Raster::lies(b.raster, "KompetenzDeutsch.txt",
            QString("R\nRaster:%1\nTexte:%2\nSchule:x\n1.0 K\n1.1 - x\n--\n").arg(c.count).arg(c.names));
        // The column limits below are worked out from this count, so the grid must have been read
        // with it.
        ASSERT_EQ(b.raster.SkalaAnz, c.count);
        const RecordingSurface g = draw();
        const QStringList names = QString::fromUtf8(c.names).split(", ");
        for (int col = 1; col <= c.count; ++col) {
            const double l = KompBogen::xL(col, c.count), r = KompBogen::xR(col, c.count);
            QString drawn;
            for (const Op& o : g.ops) {
                // Picks out the headings of one column: small texts in the upper part of page 1,
                // without the heading over all the columns, whose middle lies in this column. The
                // middle decides, so a text that sticks out over a line is still picked and then
                // fails the checks below.
                if (o.kind != "text" || o.page != 1 || o.y > 200 || o.size > 7
                    || o.text == b.raster.Kompueberschrift || o.x + o.w / 2 < l || o.x + o.w / 2 > r)
                    continue;
                EXPECT_GE(o.x, l) << o.text.toStdString();
                EXPECT_LE(o.x + o.w, r) << o.text.toStdString();
                drawn += o.text;
            }
            QString expected = names[col - 1];
            // A heading may be broken over lines and hyphenated, so hyphens and blanks are dropped
            // before comparing: "über-" and "wiegend" would count as "überwiegend". This shows
            // that no letter was lost to make it fit.
            EXPECT_EQ(drawn.remove('-').remove(' '), expected.remove(' ')) << col;
        }
    }
}

// The sheet is the chosen student's, as the window shows them, also once the list's selection
// was cleared: name and levels together; the preview shows it too.
TEST_F(BogenTest, TheSheetNamesTheStudentWhoseLevelsItShows)
{
    const QString pdf = path("gewaehlt.pdf");
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ScriptedDialogs d;
    Kompetenzen* w = open(d);
    choose(w, 1);
    clickCell(w, 1, 1, 4);
    const QString shown = w->ui.SchName->text();
    // With an empty name the later search for "für " and the name would prove little.
    ASSERT_FALSE(shown.trimmed().isEmpty());
    // Clears only the marking in the list; the window still shows the student chosen before, and
    // the sheet has to go by that.
    w->ui.SchuelerList->clearSelection();
    ASSERT_EQ(w->ui.SchName->text(), shown);
    d.printDialog(true, [pdf](QPrinter* p) { p->setOutputFileName(pdf); });
    w->AutoButton2_Action();
    const QString t = pdfText(pdf);
    EXPECT_TRUE(t.contains("für " + shown)) << t.toStdString();
    EXPECT_EQ(t.count(QRegularExpression("\\bX\\b")), 1) << t.toStdString();
    // Opens although no row is selected, because a student is chosen; with nobody chosen the same
    // button does nothing.
    w->AutoButton3_Action();
    ASSERT_TRUE(PrintPreview::current());
    PrintPreview::current()->close();
}
