// The written-Abitur window's protocol buttons and switch, through the print drivers.
#include "AbiturTestEnv.h"

#include "controls/AutoButton.h"
#include "app/Preferences.h"
#include "controls/ToggleSwitch.h"
#include "core/globalsModule.h"
#include "platform/Clock.h"
#include "platform/PageSetupText.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/PrintoutTest.h"
#include "support/ScriptedDialogs.h"
#include "support/Shots.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace gm = globalsModule;

namespace
{

// Each test drives the written-Abitur window by its buttons, its task list and its switch, or
// takes the data from protokoll() and draws it on a recording surface. Dialogs are answered from
// the script in d, and the preview is handled by a hook. Print settings and printing state are
// program-wide, so they are reset both before and after each test.
class ProtokollFenster : public AbiturTest
{
protected:
    void SetUp() override
    {
        AbiturTest::SetUp();
        PrintSettings::resetStoredSettings();
        Drucken::resetState();
        PrintSettings::RaLi = 10;
        PrintSettings::RaOb = 20;
        PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
        gm::Schuljahr = "2024/2025";
        // The window works on a copy of the fixture list. Tests that need other data write a file,
        // call reopen() and assign w anew.
        w = NotenschrAbitur::instanceWith(copyFixture("exams/schrAbi-Bio.txt", "Abitur/schrAbi-Bio.txt"));
        w->show();
        // Lets the pending show events run before a test asks whether a control is visible.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The hooks set by the tests hold references to local variables of the test body, which
        // are gone by now, so the hook is removed before the window is dealt with.
        PrintPreview::setShowHook(nullptr);
        reopen();
        QApplication::processEvents();
        PrintSettings::resetStoredSettings();
        Drucken::resetState();
        AbiturTest::TearDown();
    }
    void choose(const QString& task)
    {
        // findText gives -1 for a missing task. The assertion then leaves this helper only; the
        // calling test goes on with the old choice. An empty text selects the blank entry.
        const int i = w->ui.PopupMenu3->findText(task);
        ASSERT_GE(i, 0);
        w->ui.PopupMenu3->setCurrentIndex(i);
        QApplication::processEvents();
    }
    void clickSwitch()
    {
        // A real mouse click in the middle of the switch, so that the control's own event handling
        // is tested and not just its value.
        QTest::mouseClick(w->ui.Teilaufg, Qt::LeftButton, {}, w->ui.Teilaufg->rect().center());
        QApplication::processEvents();
    }
    // dark pixels of the preview picture over a page rectangle (page units)
    static int ink(const QImage& img, double f, int x, int y, int wd, int h)
    {
        // Counts pixels with a grey value below 128. The page rectangle is scaled by f, and its
        // right and lower edges are left out: x 390 and width 130 at factor 2 cover the pixels 780
        // to 1039. The rectangle must lie inside the picture.
        int dark = 0;
        for (int yy = int(y * f); yy < int((y + h) * f); ++yy)
            for (int xx = int(x * f); xx < int((x + wd) * f); ++xx)
                dark += qGray(img.pixel(xx, yy)) < 128;
        return dark;
    }
    NotenschrAbitur* w = nullptr;
};

} // namespace

TEST_F(ProtokollFenster, ButtonsEnabledAndTheSwitchShownWithATask)
{
    // Both print buttons work before a task is chosen; it is the switch that depends on the task.
    EXPECT_TRUE(w->ui.AutoButton1->isEnabled());
    EXPECT_TRUE(w->ui.AutoButton2->isEnabled());
    choose("Biologie gA Ökologie");
    EXPECT_TRUE(w->ui.Teilaufg->isVisible());
    EXPECT_TRUE(w->ui.Teilaufg->isEnabled());
    EXPECT_FALSE(w->ui.Teilaufg->Value());
    clickSwitch();
    EXPECT_TRUE(w->ui.Teilaufg->Value());
    // Going back to the blank entry hides the switch again.
    choose("");
    EXPECT_FALSE(w->ui.Teilaufg->isVisible());
    // the protocol reads the window: course head, school, every grid row
    const AbiturProtokoll p = w->protokoll();
    EXPECT_EQ(p.fachname, "Biologie");
    EXPECT_EQ(p.fachKurz, "Bio");
    EXPECT_EQ(p.niveau, "gA");
    EXPECT_EQ(p.schulname, "Gymnasium Nord");
    EXPECT_EQ(p.aufgabeNr, 0); // the blank row: no task
    ASSERT_EQ(p.zeilen.size(), w->ui.Listb->RowCount());
    // The rows use the grid's column numbers: 2 is the first marking and 23 the task. The pupil
    // keeps his task although the list above the grid now stands on the blank entry.
    EXPECT_EQ(p.zeilen[1].value(2), "11");
    EXPECT_EQ(p.zeilen[1].value(23), "Biologie gA Ökologie");
}

// The protocol's year is today's school year, whatever another printout left program-wide.
TEST_F(ProtokollFenster, TheProtocolTakesTodaysSchoolYear)
{
    // Neither this value nor the one from SetUp, "2024/2025" without blanks, equals the expected
    // text, so a year taken from the program-wide value would show.
    gm::Schuljahr = "1999 / 2000";
    const AbiturProtokoll p = w->protokoll();
    EXPECT_EQ(p.schuljahr, "2024 / 2025");
    EXPECT_EQ(gm::Schuljahr, "1999 / 2000");
}

// preview at factor 2 and print at factor 1 through the window's buttons; the switch chooses
TEST_F(ProtokollFenster, PreviewThenPrintEachPage)
{
    choose("Biologie gA Ökologie");
    for (bool detailed : { false, true }) {
        SCOPED_TRACE(detailed);
        // The switch keeps its position between the rounds, so it is clicked only where it differs
        // from the page wanted.
        if (w->ui.Teilaufg->Value() != detailed)
            clickSwitch();
        const QString kind = detailed ? "detailed" : "official";
        QImage picture;
        // Runs while the preview is up. It keeps the page picture drawn at factor 2 and then
        // prints from the preview, which leads to the printer dialog scripted below.
        PrintPreview::setShowHook([&](PrintPreview& p) {
            EXPECT_EQ(Drucken::factor, 2.0);
            picture = Drucken::p[0];
            p.AutoButton3_Action();
        });
        QString pdf = shotPath("exams/window-protocol-" + kind + ".pdf");
        if (pdf.isEmpty())
            pdf = path(kind + ".pdf");
        QFile::remove(pdf);
        d.printDialog(true, [pdf](QPrinter* pr) {
            pr->setOutputFormat(QPrinter::PdfFormat);
            pr->setOutputFileName(pdf);
        });
        w->ui.AutoButton1->Action();
        // Nothing left in the script shows that the printer dialog really came up.
        EXPECT_EQ(d.pending(), 0);
        EXPECT_EQ(Drucken::factor, 1.0);
        EXPECT_TRUE(QFile::exists(pdf));
        // A null picture would mean that the hook never ran; the pixel count below needs a real
        // picture.
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(saveShot(picture, "exams/window-protocol-" + kind + "-preview.png"));
        // only the official page has the caption "Vorsitz Prüfungsausschuss" (at 691)
        const int chair = ink(picture, 2, 10 + 380, 20 + 683, 130, 9);
        // The rectangle, 9 units high from 683, encloses the caption's baseline at 691; 10 and 20
        // are the margins. The same place must be blank on the detailed page.
        if (detailed)
            EXPECT_EQ(chair, 0);
        else
            EXPECT_GT(chair, 0);
    }
}

TEST_F(ProtokollFenster, CancelledPrinterDialogPrintsNothing)
{
    d.printDialog(false);
    // The print button goes straight to the printer dialog, so a preview here is a failure.
    PrintPreview::setShowHook([](PrintPreview&) { ADD_FAILURE() << "no preview expected"; });
    w->ui.AutoButton2->Action();
    EXPECT_EQ(d.pending(), 0);
    EXPECT_TRUE(d.messages().isEmpty());
    EXPECT_EQ(Drucken::factor, 1.0); // unchanged from its start value
}

// What the protocol cannot print is named before it prints; the sub-task cells of a pupil of
// another task are that task's and print as they stand.
TEST_F(ProtokollFenster, ACellOutsideItsKindIsNamedAndAnotherTasksCellsPrintAsTheyStand)
{
    // Two tasks of different kinds. For the "Noten" task 16 and 17 are out of range, while the
    // "BWE" task accepts values such as 40.
    writeFile("Abitur/Abituraufgaben 2025.txt",
        "Physik eA Mechanik;3;1;100=20-30-50;0;0;A+B+C;Noten\n"
        "Physik eA Optik;3;1;100=40-40-40;0;0;I+II+III;BWE\n");
    // Builds a list line of 23 fields. The number in each pair is the column as the protocol
    // counts it: { 8, "17" } goes into field index 7 and comes back as column 8, because the first
    // field fills two columns.
    auto line = [](const char* pupil, std::initializer_list<std::pair<int, const char*>> cells) {
        QStringList f(23);
        f[0] = pupil;
        for (const auto& [c, t] : cells)
            f[c - 1] = t;
        return f.join(';') + "\n";
    };
    const QString file = writeFile("Abitur/schrAbi-Phy5.txt",
        ("GK;Physik;1;Herr Qx;Phy;;;eA;Gymnasium Nord;P1;sAbi\n"
            + line("1:Abel, Anna(w)",
                { { 2, "12" }, { 3, "12" }, { 6, "16" }, { 7, "10" }, { 8, "17" }, { 23, "Physik eA Mechanik" } })
            + line("2:Berg, Ben(m)",
                { { 2, "9" }, { 3, "9" }, { 6, "9" }, { 7, "40" }, { 8, "38" }, { 9, "15" }, { 10, "15" },
                    { 11, "32" }, { 12, "30" }, { 23, "Physik eA Optik" } }))
            .toUtf8());
    reopen();
    w = NotenschrAbitur::instanceWith(file);
    w->show();
    QApplication::processEvents();
    // The first pupil's task becomes the chosen one, so Berg is the pupil of another task and is
    // not ticked.
    ASSERT_EQ(w->aufgabeText(), "Physik eA Mechanik");
    ASSERT_EQ(ticks(w), QStringList({ "x", "-" }));

    QStringList leer;
    // Cells that do not fit are blanked in the copy made for printing, and leer receives one entry
    // for each with the pupil, the column and the value.
    const AbiturProtokoll p = w->protokoll(&leer);
    EXPECT_EQ(p.zeilen[0].value(6), "");
    EXPECT_EQ(p.zeilen[0].value(8), "");
    // Columns 7 to 12 of the other task's pupil. Measured by the chosen task, 40, 38, 32 and 30
    // would have been blanked.
    EXPECT_EQ(p.zeilen[1].mid(7, 6), QStringList({ "40", "38", "15", "15", "32", "30" }));
    EXPECT_EQ(leer, QStringList({ "Abel, Anna: Vorsitz \"16\"", "Abel, Anna: Teilaufgabe 1 Korr. \"17\"" }));

    clickSwitch();
    bool previewed = false;
    PrintPreview::setShowHook([&](PrintPreview& pv) {
        previewed = true;
        pv.AutoButton3_Action();
    });
    // The message and the cancelled printer dialog are both scripted before the button starts the
    // chain of preview, message and print.
    d.message("Diese Werte passen nicht in ihre Spalte");
    d.printDialog(false); // the preview's print button
    w->ui.AutoButton1->Action();
    EXPECT_TRUE(previewed);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_TRUE(d.transcript.join(" ").contains("Abel, Anna: Vorsitz \"16\"")) << d.transcript.join(" / ").toStdString();
}

// The detailed protocol prints each pupil under the headings and weights of the task he wrote,
// every sub-task of his: one part of the protocol per task, each pupil with his number in the
// list, the other task's pupil not under the chosen one's heads.
TEST_F(ProtokollFenster, EachPupilUnderHisOwnTasksHeadingsAndWeights)
{
    // The 21 fields are columns 2 to 22, with the pupil before and the task after them. Cell index
    // 5 is therefore column 7, the first sub-task's first value; shorter lists leave the rest
    // blank.
    auto line = [](const char* pupil, const QStringList& cells, const char* task) {
        QStringList f(21); // columns 2..22
        for (int i = 0; i < cells.size(); ++i)
            f[i] = cells[i];
        return QByteArray(pupil) + ";" + f.join(';').toUtf8() + ";" + task + "\n";
    };
    // Mathematics prints a pair of unit totals after the sub-tasks and no weights; Physics prints
    // weights and no totals. That is why the Mathematics weights are nullptr, and why its expected
    // row ends in 84 and 81: 20 + 18 + 22 + 24 and 19 + 18 + 21 + 23.
    const struct {
        const char* tasks;
        const char* header;
        QByteArray berg, dahl;
        QStringList dahlRow; // what his row prints after his two markings
        const char *bergHeading, *dahlHeading; // of the last sub-task
        const char *bergWeight, *dahlWeight; // nullptr: the subject prints none
    } cases[] = {
        { "Mathematik eA Analysis;3;1;100=20-20-20;0;0;I+II+III;BWE\n"
          "Mathematik eA Geometrie;4;1;100=25-25-25-25;0;0;G1+G2+G3+G4;BWE\n",
            "LK;Mathematik;1;Herr Yi;Mat;;;eA;Gymnasium Nord;M1;sAbi\n",
            line("32:Berg, Ben(m)", { "5", "5", "", "", "", "18", "18", "17", "17", "19", "19", "54", "54" },
                "Mathematik eA Analysis"),
            line("33:Dahl, Dirk(m)",
                { "8", "8", "", "", "", "20", "19", "18", "18", "22", "21", "24", "23", "84", "81" },
                "Mathematik eA Geometrie"),
            { "20", "19", "18", "18", "22", "21", "24", "23", "84", "81" }, "III", "G4", nullptr, nullptr },
        { "Physik eA Mechanik;3;1;100=20-30-50;0;0;A+B+C;Noten\n"
          "Physik eA Optik;4;1;100=10-20-30-40;0;0;I+II+III+IV;Noten\n",
            "GK;Physik;1;Herr Qx;Phy;;;eA;Gymnasium Nord;P1;sAbi\n",
            line("32:Berg, Ben(m)", { "9", "9", "", "", "", "9", "9", "9", "9", "9", "9" }, "Physik eA Mechanik"),
            line("33:Dahl, Dirk(m)", { "11", "11", "", "", "", "14", "13", "12", "11", "10", "9", "8", "7" },
                "Physik eA Optik"),
            { "14", "13", "12", "11", "10", "9", "8", "7" }, "C", "IV", "50", "40" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        writeFile("Abitur/Abituraufgaben 2025.txt", c.tasks);
        reopen();
        w = NotenschrAbitur::instanceWith(
            writeFile("Abitur/schrAbi-Zwei.txt", QByteArray(c.header) + c.berg + c.dahl));
        w->show();
        QApplication::processEvents();
        // Berg comes first and his task is the chosen one, which makes Dahl the pupil of the other
        // task.
        ASSERT_EQ(w->ui.Listb->Cell(0, 0), "Berg, Ben");
        ASSERT_EQ(w->ui.Listb->Cell(0, NotenschrAbitur::ColAufg), w->aufgabeText());

        QStringList leer;
        const AbiturProtokoll p = w->protokoll(&leer);
        EXPECT_TRUE(leer.isEmpty()) << leer.join(" / ").toStdString();
        // Draws the detailed page directly, without preview or printer, so that each text can be
        // traced to its page and position.
        RecordingSurface g(Drucken::pageWidth(), Drucken::pageHeight());
        Drucken::factor = 1;
        Drucken::Texteigenschaft(g);
        Protokoll::AbiProtokRef1(g, p);
        auto at = [&g](const QString& t) -> const RecordingSurface::Op* {
            for (const RecordingSurface::Op& o : g.ops)
                if (o.kind == "text" && o.text == t)
                    return &o;
            return nullptr;
        };
        auto onPage = [&g](const QString& t, int page) {
            for (const RecordingSurface::Op& o : g.ops)
                if (o.kind == "text" && o.text == t && o.page == page)
                    return true;
            return false;
        };
        const RecordingSurface::Op* berg = at("Berg, Ben");
        const RecordingSurface::Op* dahl = at("Dahl, Dirk");
        ASSERT_TRUE(berg && dahl);
        // The checks of headings and weights below tell the tasks apart by page, so they need the
        // two pupils on different pages.
        ASSERT_NE(berg->page, dahl->page);
        // Dahl's row: his markings, then every pair of his, left to right, on his baseline
        QStringList printed;
        QVector<int> xs;
        // Collects the texts to the right of his name on his own baseline, in the order in which
        // they were drawn.
        for (const RecordingSurface::Op& o : g.ops)
            if (o.kind == "text" && o.page == dahl->page && o.y == dahl->y && o.x > dahl->x) {
                printed << o.text;
                xs << o.x;
            }
        EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
        // Compares the tail of the row, ten texts for Mathematics and eight for Physics, since the
        // markings stand before the sub-tasks.
        EXPECT_EQ(printed.mid(printed.size() - c.dahlRow.size()), c.dahlRow) << printed.join(",").toStdString();
        EXPECT_TRUE(onPage("2", dahl->page)) << "his number in the list";
        EXPECT_TRUE(onPage(c.dahlHeading, dahl->page));
        EXPECT_FALSE(onPage(c.dahlHeading, berg->page));
        EXPECT_TRUE(onPage(c.bergHeading, berg->page));
        // 50 does not occur among Dahl's weights 10, 20, 30 and 40, nor 40 among Berg's 20, 30 and
        // 50, so each number identifies its task.
        if (c.dahlWeight) {
            EXPECT_TRUE(onPage(c.dahlWeight, dahl->page));
            EXPECT_FALSE(onPage(c.bergWeight, dahl->page));
            EXPECT_TRUE(onPage(c.bergWeight, berg->page));
            EXPECT_FALSE(onPage(c.dahlWeight, berg->page));
        }
    }

    // through the print driver into a PDF: a sheet for each task
    clickSwitch();
    // The window still holds the Physics list of the last case. The switch has not been clicked on
    // this window yet, so one click chooses the detailed page.
    QString pdf = shotPath("exams/window-protocol-two-tasks.pdf");
    if (pdf.isEmpty())
        pdf = path("two-tasks.pdf");
    QFile::remove(pdf);
    d.printDialog(true, [pdf](QPrinter* pr) {
        pr->setOutputFormat(QPrinter::PdfFormat);
        pr->setOutputFileName(pdf);
    });
    w->ui.AutoButton2->Action();
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(PrintoutTest::pdfPages(pdf), 2);
}

// A pupil the list leaves without a task (absent) keeps none when the list is read, and the
// detailed protocol prints him under no task's headings: in a part of his own.
TEST_F(ProtokollFenster, APupilWithoutATaskStandsUnderNoTasksHeading)
{
    writeFile("Abitur/Abituraufgaben 2025.txt",
        "Mathematik eA Analysis;3;1;100=20-20-20;0;0;I+II+III;BWE\n"
        "Mathematik eA Geometrie;4;1;100=25-25-25-25;0;0;G1+G2+G3+G4;BWE\n");
    reopen();
    // The third pupil has nothing but his name: no markings and an empty task field at the end of
    // the line.
    const QString file = writeFile("Abitur/schrAbi-Ohne.txt",
        "LK;Mathematik;1;Herr Yi;Mat;;;eA;Gymnasium Nord;M1;sAbi\n"
        "32:Berg, Ben(m);5;5;;;;18;18;17;17;19;19;54;54;;;;;;;;;Mathematik eA Analysis\n"
        "33:Dahl, Dirk(m);8;8;;;;20;19;18;18;22;21;24;23;84;81;;;;;;;Mathematik eA Geometrie\n"
        "34:Hoffmann-Öller, Anselm(m);;;;;;;;;;;;;;;;;;;;;;\n");
    w = NotenschrAbitur::instanceWith(file);
    w->show();
    QApplication::processEvents();
    ASSERT_EQ(w->ui.Listb->Cell(2, 0), "Hoffmann-Öller, Anselm");
    EXPECT_EQ(w->ui.Listb->Cell(2, NotenschrAbitur::ColAufg), "") << "no task written in at the load";
    EXPECT_FALSE(w->ui.Listb->CellCheck(2, NotenschrAbitur::ColA));
    EXPECT_TRUE(w->sicher());

    RecordingSurface g(Drucken::pageWidth(), Drucken::pageHeight());
    Drucken::factor = 1;
    Drucken::Texteigenschaft(g);
    Protokoll::AbiProtokRef1(g, w->protokoll());
    // Stays at -1 if the pupil is not drawn. The assertion below is needed, as a search on page -1
    // would match no text and pass without checking.
    int page = -1;
    // A set, so its size is the number of different pages that were drawn on.
    QSet<int> pages;
    for (const RecordingSurface::Op& o : g.ops) {
        pages << o.page;
        if (o.kind == "text" && o.text == "Hoffmann-Öller, Anselm")
            page = o.page;
    }
    ASSERT_GE(page, 0);
    EXPECT_EQ(pages.size(), 3) << "a part for each task, and one for him";
    for (const RecordingSurface::Op& o : g.ops)
        if (o.kind == "text" && o.page == page) {
            EXPECT_NE(o.text, "Berg, Ben");
            EXPECT_NE(o.text, "Dahl, Dirk");
            // Compared as whole texts, so "I" does not match inside a longer word. The headings
            // come from both tasks of the list.
            for (const char* heading : { "I", "II", "III", "G1", "G4", "Gewichtung für Aufgabe:" })
                EXPECT_NE(o.text, heading) << "no task's heading over him";
        }
}
