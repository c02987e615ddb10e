// The SEK I window's exchange: the clipboard both ways, loading another list, and the
// half-year list, exam list and test list imports.
#include "NotenSEKITestEnv.h"

#include "reportgrades/SekiImport.h"

#include "controls/AutoButton.h"
#include "controls/InfoWindow.h"
#include "core/CurrentCourse.h"
#include "core/ExamList.h"
#include "platform/PageSetupText.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "support/Shots.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// The file name carries the stage and set code, the short course name and the teacher's bracket.
// The clipboard test expects a save proposal of the same shape, with question marks in the
// bracket.
const QString kName = QStringLiteral("091-K Mat 1 (Xy).txt");
// Tests address the header fields by number, counting from 0: field 2 is the stage code "091",
// field 12 the weighting "40:60" and field 17 the mode, which is empty here. Adding or dropping a
// semicolon shifts them all.
const QString kHeader = QStringLiteral("StS;1;091;K;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC");

// Three students with a blank line after the first.
QStringList students()
{
    // The numbers are student columns counted from 1, and the table shows the grades two columns
    // lower: Adler's G2 in student column 7 appears in table column 5, Celik's E3 from 11 in table
    // column 9. Student column 26 is not table column 24, which the exam tests expect to be empty
    // after loading.
    return { studentLine("Adler, Ben", { { 4, "2" }, { 7, "G2" }, { 14, "1" }, { 26, "G3" } }), QString(),
        studentLine("Celik, Ece", { { 11, "E3" }, { 14, "1" } }), studentLine("Dahl, Ida") };
}

QStringList column(SekiGrid* g, int col)
{
    QStringList t;
    for (int r = 0; r < g->rowCount(); ++r)
        t << g->text(r, col);
    return t;
}

QStringList rowOf(SekiGrid* g, int row)
{
    QStringList t;
    for (int c = 0; c < SekiTable::Cells; ++c)
        t << g->text(row, c);
    return t;
}

class SekiExchangeTest : public SekiWindowTest
{
protected:
    NotenSEKI* open()
    {
        // The list is written to disk and given to the scripted file dialog, so the tests using
        // this helper start from a loaded three-row course that counts as saved.
        ScriptedDialogs d;
        d.openFile(list(kName, kHeader, students()));
        return openWith(QString());
    }
    QString fixture(const QString& name) { return copyFixture("reportgrades/" + name, "Listen/" + name); }
};

} // namespace

// Exports, declines an import, then accepts one. The blank line after Adler makes row numbers and
// student line numbers differ, so an export going by row number instead of row tag would mix up
// students.
TEST_F(SekiExchangeTest, ClipboardRoundTripGoesThroughTheRowTags)
{
    NotenSEKI* w = open();
    SekiGrid* g = w->ui.Listb;
    ASSERT_EQ(g->rowCount(), 3);
    g->setText(1, 9, "E2");
    // Writing a cell with setText does not by itself mark the list unsaved, so the flag is set by
    // hand. Otherwise the check after the export could not tell whether the export touched it.
    w->markUnsaved();
    w->ClipExp_Action();
    EXPECT_TRUE(gm::clip);
    EXPECT_FALSE(w->sicher()) << "an export is no save";
    const QString clip = QGuiApplication::clipboard()->text();
    EXPECT_FALSE(clip.endsWith('\n'));
    const QStringList lines = clip.split('\n');
    // Three rows and the header give four lines, and the blank student line is not exported. Line
    // index 2 is therefore table row 1, Celik.
    ASSERT_EQ(lines.size(), 4) << "the header and one line per row";
    const QStringList head = lines[0].split(';');
    EXPECT_EQ(head.value(1), "1");
    EXPECT_EQ(head.value(2), "091");
    EXPECT_EQ(head.value(17), "") << "the mode as the file save writes it: the field as read, as nobody chose one";
    // Row 1 shows student line 3: its line carries that student's grades, not the blank line's.
    EXPECT_TRUE(lines[2].startsWith("Celik, Ece;9a (Ra);"));
    // Splitting counts from 0, so student column 11 is field 10. The E2 typed above must stand
    // here in place of the E3 from the file.
    EXPECT_EQ(lines[2].split(';').value(10), "E2"); // S1, student column 11
    EXPECT_EQ(lines[2].count(';'), 27);
    const QList<QStringList> before = { rowOf(g, 0), rowOf(g, 1), rowOf(g, 2) };

    {
        ScriptedDialogs d;
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Abbruch");
        w->ClipImp_Action();
    }
    // Without this change the comparison below would also pass if the import did nothing. G5 has
    // to vanish because the exported text still holds the old cell.
    g->setText(0, 5, "G5"); // shown, then replaced by the clipboard list
    ScriptedDialogs d;
    d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
    w->ClipImp_Action();
    EXPECT_EQ((QList<QStringList> { rowOf(g, 0), rowOf(g, 1), rowOf(g, 2) }), before);
    EXPECT_EQ(w->ui.gewicht->text(), "40:60");
    // A clipboard list has no file behind it, so it counts as unsaved straight after loading,
    // unlike a list loaded from a file.
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(CurrentCourse::herkunft(), CurrentCourse::Herkunft::Zwischenablage);
    EXPECT_TRUE(w->kurs().SEKI) << "header field 3 names class 9";
    EXPECT_EQ(w->kurs().StufeKurz, "09") << "the stage code of header field 3 is kept";
    EXPECT_EQ(w->kurs().stufe, "Klasse 9");
    EXPECT_EQ(w->ui.stufe1->text(), "Klasse 9");
    EXPECT_EQ(g->columnCount(), 26) << "a class-9 StS maths course shows its exam columns";
}

// The save names a clipboard list "(\?\?)" by its origin; today it keys on an empty stage.
TEST_F(SekiExchangeTest, AClipboardListProposesTheQuestionMarkName)
{
    NotenSEKI* w = open();
    w->ClipExp_Action();
    // One script serves the import and the save, in the order the dialogs appear: the load
    // question, the hint about the bracket, then the file dialog.
    ScriptedDialogs d;
    d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
    w->ClipImp_Action();
    // The question marks are escaped because two of them followed by an apostrophe or a closing
    // bracket form a trigraph, which a compiler that honours trigraphs would replace inside the
    // string.
    d.message("Bitte ersetzen Sie beim Sichern '\?\?' in der Klammer durch das Lehrerkürzel und prüfen Sie das Fachkürzel.");
    d.saveFile("", "Sichern Sie die Datei");
    // The file dialog is answered without a path, so nothing is written and the save reports
    // false. The proposed name can still be read from the transcript.
    EXPECT_FALSE(w->Sichern());
    EXPECT_TRUE(d.transcript.join('|').contains("091-K Mat 1 (\?\?).txt")) << d.transcript.join('|').toStdString();
}

TEST_F(SekiExchangeTest, AClipboardListSavedAndReloadedKeepsStageGradesAndExamColumns)
{
    NotenSEKI* w = open();
    // This grade exists only in the table, so finding it again at the end shows that it survived
    // the export, the clipboard load, the save and the reload.
    w->ui.Listb->setText(0, 24, "G3"); // exam grade
    w->ClipExp_Action();
    {
        ScriptedDialogs d;
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
        w->ClipImp_Action();
    }
    // The name differs from the proposed one in its bracket, as it does when a teacher follows the
    // hint and fills in an abbreviation.
    const QString target = path("SEK I/091-K Mat 1 (Ab).txt");
    {
        ScriptedDialogs d;
        d.allowAnyMessage(); // the name question of a clipboard list
        d.saveFile(target, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
    }
    const QStringList lines = QString::fromUtf8(readFile("SEK I/091-K Mat 1 (Ab).txt")).split('\n');
    // The full code "091" must reach the file, not the shortened "09" the course keeps as its
    // stage. The reload takes the class from this field.
    EXPECT_EQ(lines.value(0).split(';').value(2), "091") << lines.value(0).toStdString();
    ScriptedDialogs d;
    d.openFile(target, "Wählen Sie eine Kursliste");
    w->Import_Action();
    EXPECT_TRUE(d.messages().isEmpty()) << "a SEK I list again: " << d.transcript.join('|').toStdString();
    EXPECT_EQ(w->ui.stufe1->text(), "Klasse 9");
    ASSERT_EQ(w->ui.Listb->columnCount(), 26);
    EXPECT_EQ(column(w->ui.Listb, 24), (QStringList { "G3", "", "" }));
    EXPECT_EQ(column(w->ui.Listb, 9), (QStringList { "", "E3", "" }));
}

// One window runs through all cases, so each load must replace the rows of the one before: the row
// count goes from 3 to 1, 2, 1 and 0.
TEST_F(SekiExchangeTest, ClipboardLoadsTakeTheModeFromTheStageAndEmptyTheTable)
{
    NotenSEKI* w = open();
    // A stage of "S1" turns SEKI off and brings a notice, but the student is loaded all the same.
    // A header with an empty stage still counts as SEKI. The last case has a header and no student
    // line.
    struct Case {
        QString text;
        bool seki;
        int rows;
        bool message;
    } cases[] = {
        { "StS;1;S1;K;0;Bio 2;Herr Z;3\nBerg, Ann;S1", false, 1, true },
        { "Gy;2;072;K;0;Deutsch 1;Herr Z;3\nBerg, Ann;7a\nCelik, Li;7b", true, 2, false },
        { "Gy;2;;K;0;Deutsch 1;Herr Z;3\nBerg, Ann;7a", true, 1, false },
        { "Gy;2;082;K;0;Deutsch 1;Herr Z;3\n", true, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QGuiApplication::clipboard()->setText(c.text);
        ScriptedDialogs d;
        d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
        if (c.message)
            d.message("Die Liste ist nicht für die Sekundarstufe I vorgesehen.");
        if (c.rows == 0)
            d.message("Die Liste enthält keine Schüler.");
        w->ClipImp_Action();
        EXPECT_EQ(w->kurs().SEKI, c.seki);
        EXPECT_EQ(w->ui.Listb->rowCount(), c.rows);
    }
    // An empty clipboard: the reader's message, nothing else changes.
    QGuiApplication::clipboard()->clear();
    // The flag is remembered rather than expected to have a fixed value, because the claim is that
    // a failed read leaves it as the last case left it.
    const bool saved = w->sicher();
    ScriptedDialogs d;
    d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
    d.message("Es sind keien Daten im Clipboard.");
    w->ClipImp_Action();
    EXPECT_EQ(w->sicher(), saved);
    // The count of 0 comes from the last case, the list without students. Reordering the cases
    // would change the number expected here.
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
}

TEST_F(SekiExchangeTest, AFileLoadAsksOverUnsavedGradesAndAListWithoutStudentsEmptiesTheTable)
{
    NotenSEKI* w = open();
    // The mark makes the reload question appear. Without it the import would go straight to the
    // file dialog.
    w->markUnsaved();
    const QString empty = list("081-K Deu 2 (Xy).txt", "Gy;1;081;K;0;Deutsch 2;Frau Xy;4", {});
    {
        // No file dialog is scripted in this block: the question about unsaved grades comes first,
        // and declining it ends the import before a file is chosen.
        ScriptedDialogs d;
        d.message("Wollen Sie wirklich neu laden?", "Abbrechen");
        w->Import_Action();
    }
    EXPECT_EQ(w->ui.Listb->rowCount(), 3);
    ScriptedDialogs d;
    d.message("Wollen Sie wirklich neu laden?", "Ersetzen");
    d.openFile(empty, "Wählen Sie eine Kursliste");
    d.message("Die Liste enthält keine Schüler.");
    w->Import_Action();
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
    // A list without students is still loaded as a course: its name replaces the old one and the
    // table is emptied, so no rows of the former course remain under the new name.
    EXPECT_EQ(w->ui.Kursname->text(), "Deutsch 2");
    EXPECT_TRUE(w->sicher());
    EXPECT_NE(CurrentCourse::herkunft(), CurrentCourse::Herkunft::Zwischenablage);
}

// Each tick box stands for one written-grade column. Check[1] belongs to table column 6 and
// Check[4] to column 16, so with both ticked the grades go into 16 and column 6 stays empty.
TEST_F(SekiExchangeTest, TestListGradesGoIntoTheHighestTickedColumn)
{
    NotenSEKI* w = open();
    SekiGrid* g = w->ui.Listb;
    g->setText(2, 16, "G4"); // Dahl has no grade in the list: the cell stays
    w->AutoButton8_Action();
    ASSERT_TRUE(w->ui.BevelButton1->isVisible());
    const QString file = fixture("A1-091-K Mat 1 (Xy).txt");
    {
        // With no box ticked the import stops at the hint, before any file dialog, so none is
        // scripted.
        ScriptedDialogs d;
        d.message("Bitte die Spalte für die Klausur kennzeichnen.");
        w->BevelButton1_Action();
    }
    EXPECT_TRUE(w->sicher());
    w->ui.Check[1]->setChecked(true);
    w->ui.Check[4]->setChecked(true);
    {
        ScriptedDialogs d;
        d.openFile("", "Wählen Sie die Klausurdatei mit den Noten");
        w->BevelButton1_Action();
    }
    EXPECT_TRUE(w->sicher()) << "a cancelled dialog changes nothing";
    ScriptedDialogs d;
    d.openFile(file, "Wählen Sie die Klausurdatei mit den Noten");
    w->BevelButton1_Action();
    EXPECT_EQ(column(g, 16), (QStringList { "G3", "E2", "G4" }));
    EXPECT_EQ(column(g, 6), (QStringList { "", "", "" }));
    EXPECT_FALSE(w->sicher());

    // A file the reader refuses shows its message and changes nothing.
    const QString bad = writeFile("Listen/A2.txt", "\nA1\n10\n1;2;3;4;5;6;\nAdler, Ben;;;;;;;;;;;;1\n");
    // The boxes are still ticked from before, so this run gets past the column check and reaches
    // the reader.
    d.openFile(bad);
    d.message("Liste kann nicht gelesen werden. Falsches Format.");
    w->BevelButton1_Action();
    // The column still holds the grades of the previous import, which shows that a refused file
    // neither clears nor partly fills it.
    EXPECT_EQ(column(g, 16), (QStringList { "G3", "E2", "G4" }));
}

// The question before a half-year import comes only where a cell the import fills holds a
// value: a new course's first import asks nothing, the next one over its grades asks.
TEST_F(SekiExchangeTest, HalfYearImportAsksOnlyOverAValueItWouldOverwrite)
{
    ScriptedDialogs open;
    // The one grade in this list belongs to Celik, whom the imported file does not name. A
    // question that looked at the whole table instead of the cells to be filled would wrongly
    // appear here.
    open.openFile(list(kName, kHeader, { studentLine("Adler, Ben"), studentLine("Celik, Ece", { { 16, "E3" } }) }));
    NotenSEKI* w = openWith(QString());
    SekiGrid* g = w->ui.Listb;
    const QString file = writeFile("Listen/H-neu.txt",
        "StS;091;K;Mathematik 1;Frau Xy;N\nKA1 (s);mdl\n50;50\nAdler, Ben;E2;E3\n");
    {
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie die Datei mit den Halbjahresnoten");
        // The file's written column weighs 50 per cent and the oral one 50, which gives 50:50. The
        // course header says 40:60, so the change is announced.
        d.message("Die Gewichtung schriftlich:mündlich ist jetzt 50:50 statt 40:60, wie die Halbjahresliste sie gibt.");
        w->impor1_Action();
        EXPECT_FALSE(d.shown("wirklich laden")) << "nothing to overwrite: " << d.transcript.join(" / ").toStdString();
    }
    EXPECT_EQ(g->text(0, 5), "E2");
    EXPECT_EQ(g->text(1, 5), "") << "Celik's cells are not the import's";
    ScriptedDialogs d;
    d.openFile(file, "Wählen Sie die Datei mit den Halbjahresnoten");
    // The same file now meets its own earlier results: Adler's column 5 already holds E2. The
    // question follows the file dialog because the cells at stake are known only once the file is
    // read.
    d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Abbruch");
    // G1 differs from what the file would write into the oral column, so its survival proves that
    // cancelling left the cell alone.
    g->setText(0, 10, "G1");
    w->impor1_Action();
    // Nothing left pending means the question was really asked. Without this check an import that
    // ended early would pass too.
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(g->text(0, 10), "G1") << "cancelled: nothing overwritten";
}

TEST_F(SekiExchangeTest, HalfYearListFillsTheCurrentHalfYearAndTheWeighting)
{
    NotenSEKI* w = open();
    SekiGrid* g = w->ui.Listb;
    const QString file = fixture("H-091-K Mat 1 (Xy).txt");
    {
        // Adler's G2 in column 5 is in the way, so the question comes. Declining it must also
        // leave the weighting alone, and no message about it is scripted here.
        ScriptedDialogs d;
        d.openFile(file, "Wählen Sie die Datei mit den Halbjahresnoten");
        d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Abbruch");
        w->impor1_Action();
    }
    EXPECT_EQ(w->ui.gewicht->text(), "40:60");
    EXPECT_TRUE(w->sicher());
    // The messages come in this order: the question, the faulty grade by student name, then the
    // new weighting. A faulty grade does not stop the import of the others.
    ScriptedDialogs d;
    d.openFile(file);
    d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
    d.message("Fehlerhafte Note bei Celik, Ece");
    d.message("Die Gewichtung schriftlich:mündlich ist jetzt 50:50 statt 40:60, wie die Halbjahresliste sie gibt.");
    w->impor1_Action();
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(w->ui.gewicht->text(), "50:50");
    // s1, s2, S, M of half-year 1 (the worked example), the half-year 2 cells untouched.
    EXPECT_EQ((QStringList { g->text(0, 5), g->text(0, 6), g->text(0, 9), g->text(0, 10) }),
        (QStringList { "E2", "E3+", "E2-", "E2+" }));
    EXPECT_EQ(g->text(0, 16), "");
    // Letter case ignored; "nb" goes into its s-cell but counts nowhere; "Celik,Ece" differs.
    // A grade without level in this levelled course is named and counts nowhere: no M.
    EXPECT_EQ((QStringList { g->text(1, 5), g->text(1, 6), g->text(1, 9), g->text(1, 10) }),
        (QStringList { "", "nb", "E3", "" }));
    // Skipping the first two cells leaves Dahl's grade cells, and joining them gives an empty text
    // only if every one is empty.
    EXPECT_EQ(rowOf(g, 2).mid(2).join(""), "");
    EXPECT_FALSE(w->sicher());
}

// Every list here is refused before the overwrite question, although Adler's G2 in column 5 would
// call for one. In the third case the written columns add up to 70 + 50 = 120 per cent.
TEST_F(SekiExchangeTest, HalfYearListRefusals)
{
    NotenSEKI* w = open();
    struct Case {
        QByteArray text;
        QString message;
        bool asks;
    } cases[] = {
        { "", "Liste kann nicht gelesen werden. Falsches Format.", false },
        { "  \nA (s)\n10\n", "Liste kann nicht gelesen werden. Falsches Format.", false },
        { "StS;091\nA (s);B (s)\n70;50\nAdler, Ben;1;1\n",
            "Die Prozente der schriftlichen Spalten ergeben mehr als 100 %. Die Liste wird nicht importiert.", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString file = writeFile("Listen/H.txt", c.text);
        ScriptedDialogs d;
        d.openFile(file);
        if (c.asks)
            d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
        d.message(c.message);
        w->impor1_Action();
        EXPECT_EQ(w->ui.gewicht->text(), "40:60");
        // The G2 from the course file is the cell an import would fill first, so it shows that
        // nothing was written before the refusal.
        EXPECT_EQ(w->ui.Listb->text(0, 5), "G2");
        EXPECT_TRUE(w->sicher());
    }
}

// Checks the calculation without a window: reading the list, matching names to rows, and the cells
// and weighting that result.
TEST(SekiImportTest, HalfYearGroupGrades)
{
    // Names of the rows; the list's lines carry the cells of columns 1 to 14.
    CourseMode mode;
    mode.SEKI = true;
    mode.Schulform = "StS";
    mode.StufeKurz = "09";
    // The two modes differ in the school form alone. The Stadtteilschule mode stands for the
    // levelled course with E and G grades, the Gymnasium mode for plain ones.
    CourseMode gy = mode;
    gy.Schulform = "Gy";
    const QStringList rows = { "Adler, Ben", "Celik, Ece" };
    // In the second case the oral grades 4 at 30 and 1 at 40 per cent give (120 + 40) / 70 = 2.29,
    // written as "2-". In the third, 1 and 3 at 30 each give 120 / 60 = 2. In the fourth the 1
    // weighs nothing, so S is 4.
    struct Case {
        const char* text;
        // The half-year shifts the target columns by 11: S and M go to 9 and 10 in the first, to
        // 20 and 21 in the second.
        int hj;
        QString gewicht;
        QStringList cells; // "col=text" in order of writing
        bool levelled = false;
    } cases[] = {
        // Levelled: the last counted grade decides the level; a grade without tendency ends in a blank.
        { "x\nA (s);B (s)\n50;50\nAdler, Ben;E2;G3\n", 1, "100:0", { "5=E2", "6=G3", "9=E4 " }, true },
        // Heading 3 marked, 2 not: three written columns; column 5's mark is no mark.
        { "x\nA (s);B;C (s);D;E (s)\n10;10;10;30;40\nAdler, Ben;2;2;2;4;1\n", 2, "30:70",
            { "16=2", "17=2", "18=2", "20=2 ", "21=2-" } },
        // Nothing written; percentages of 60 rescaled to the weighted mean.
        { "x\nA;B\n30;30\nAdler, Ben;1;3\n", 1, "0:100", { "10=2 " } },
        // A written column of 0 per cent goes into its cell and counts nowhere.
        { "x\nA (s);B (s)\n0;40\nAdler, Ben;1;4\n", 1, "40:60", { "5=1", "6=4", "9=4 " } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HalfYearList::Content list;
        ASSERT_EQ(HalfYearList::read(c.text, list), HalfYearList::Refusal::None);
        const SekiImport::Halbjahr h = SekiImport::halbjahrImport(list, rows, c.hj, c.levelled ? mode : gy);
        EXPECT_TRUE(h.fehler.isEmpty());
        EXPECT_EQ(h.gewicht, c.gewicht);
        QStringList got;
        for (const SekiImport::Eintrag& e : h.cells) {
            EXPECT_EQ(e.row, 0) << "only the row of the name";
            got << QString::number(e.col) + "=" + e.text;
        }
        // The comparison covers the order as well: the written grades come first, then S, then M.
        EXPECT_EQ(got, c.cells);
    }
}

TEST_F(SekiExchangeTest, ExamListGradesGoIntoTheExamColumn)
{
    NotenSEKI* w = open();
    SekiGrid* g = w->ui.Listb;
    ASSERT_EQ(g->columnCount(), 26);
    // Dahl has no grade in the exam list, so G5 must stay. A missing entry does not clear a cell.
    g->setText(2, 24, "G5");
    // Column 25 holds the total. The value is put in beforehand so that a recalculation during the
    // import would show.
    g->setText(0, 25, "G1");
    w->AutoButton8_Action();
    ASSERT_TRUE(w->ui.impor2->isVisible()) << "class 9 mathematics at a Stadtteilschule";
    const QString file = fixture("Pr-091-K Mat 1 (Xy).txt");
    ScriptedDialogs d;
    d.openFile(file, "Wählen Sie die Datei mit den Prüfungsnoten");
    w->impor2_Action();
    EXPECT_EQ(column(g, 24), (QStringList { "G2", "E1", "G5" }));
    EXPECT_EQ(g->text(0, 25), "G1") << "the total is not recomputed";
    EXPECT_FALSE(w->sicher());
}

TEST_F(SekiExchangeTest, ExamListGradesAreCheckedAsTypedOnes)
{
    NotenSEKI* w = open();
    SekiGrid* g = w->ui.Listb;
    g->setText(2, 24, "G5");
    // Three kinds of bad grade: E2+ carries a tendency, G7 is no grade the column takes, and
    // Dahl's is 100000 characters long. One message must name all three students.
    const QString file = writeFile("Listen/Pr-091-K Mat 1 (Xy).txt",
        ("StS;09;K;Mathematik 1;Frau Xy;Pr\nAdler, Ben;;;;;;;E2+;\nCelik, Ece;;;;;;;G7;\nDahl, Ida;;;;;;;"
            + QString(100000, u'2') + ";\n")
            .toUtf8());
    ScriptedDialogs d;
    d.openFile(file, "Wählen Sie die Datei mit den Prüfungsnoten");
    d.message("Ungültige Eingabe");
    w->impor2_Action();
    EXPECT_EQ(column(g, 24), (QStringList { "", "", "G5" }))
        << "an exam grade has no tendency: it is refused, not cut; refused grades leave the cells as they were";
    EXPECT_TRUE(d.transcript.join('|').contains(
        "Adler, Ben, Celik, Ece, Dahl, Ida (Spalte „Prüfng“). Die Spalte nimmt Noten mit dem Niveau davor ohne + oder -"))
        << d.transcript.join('|').toStdString();
}

// An exam grade has no tendency: "E2+" typed into the exam cell is refused as the import
// refuses it, named with what was typed, and the cell keeps what it held.
TEST_F(SekiExchangeTest, AnExamGradeWithATendencyIsRefusedTypedAsImported)
{
    NotenSEKI* w = open();
    SekiGrid* g = w->ui.Listb;
    // A grade is already in the cell so that a refusal can be told from both clearing it and
    // cutting "E2+" down to "E2".
    g->setText(0, 24, "G4");
    {
        ScriptedDialogs d;
        d.message("Ungültige Eingabe");
        // The entry goes through the keyboard path and ends with Return, since setText would put
        // the text into the cell without the check.
        typeInto(w, 0, 24, "E2+", Qt::Key_Return);
        EXPECT_TRUE(d.transcript.join('|').contains("Adler, Ben, Spalte „Prüfng“: „E2+“ wird nicht übernommen. "
                                                    "Die Spalte nimmt Noten mit dem Niveau davor ohne + oder -"))
            << d.transcript.join('|').toStdString();
    }
    EXPECT_EQ(g->text(0, 24), "G4") << "typed: refused, not cut";
    const QString file = writeFile("Listen/Pr-091-K Mat 1 (Xy).txt",
        QByteArray("StS;09;K;Mathematik 1;Frau Xy;Pr\nAdler, Ben;;;;;;;E2+;\n"));
    ScriptedDialogs d;
    d.openFile(file, "Wählen Sie die Datei mit den Prüfungsnoten");
    d.message("Ungültige Eingabe");
    w->impor2_Action();
    EXPECT_EQ(g->text(0, 24), "G4") << "imported: refused, not cut";
}

TEST_F(SekiExchangeTest, ExamListEncipheredTakesEveryLine)
{
    NotenSEKI* w = open();
    QStringList lines = { "StS;09;K;Mathematik 1;Frau Xy;Pr" };
    for (int i = 0; i < 80; ++i)
        lines << QString("Filler, %1;;;;;;;G4").arg(i);
    lines << "Dahl, Ida;;;;;;;E3";
    ASSERT_TRUE(QDir().mkpath(path("Listen")));
    ASSERT_TRUE(ExamList::write(path("Listen/Pr-091-K Mat 1 (Xy).bin"), lines, true));
    ScriptedDialogs d;
    d.openFile(path("Listen/Pr-091-K Mat 1 (Xy).bin"));
    w->impor2_Action();
    EXPECT_EQ(w->ui.Listb->text(2, 24), "E3") << "the 82nd line is imported too";
}

TEST_F(SekiExchangeTest, ExamListRefusalsChangeNothing)
{
    NotenSEKI* w = open();
    // One list bears the name of a course list, one is empty and one has a blank first line. The
    // last also has a lower-case "pr" and gets the same answer as "Pr".
    struct Case {
        QString name;
        QByteArray text;
        QString message;
    } cases[] = {
        { "091-K Mat 1 (Xy).txt", "StS;091\nAdler, Ben;;;;;;;E1\n", "Liste kann nicht gelesen werden. Falsches Format." },
        { "Pr-leer.txt", "", "Liste ist keine Prüfungsnotenliste" },
        { "pr-blank.txt", "  \nAdler, Ben;;;;;;;E1\n", "Liste ist keine Prüfungsnotenliste" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ScriptedDialogs d;
        d.openFile(writeFile("Listen/" + c.name, c.text));
        d.message(c.message);
        w->impor2_Action();
        EXPECT_EQ(w->ui.Listb->text(0, 24), "");
        EXPECT_TRUE(w->sicher());
    }
}

TEST_F(SekiExchangeTest, ExamListIntoACourseWithoutExamColumnsWritesNothing)
{
    ScriptedDialogs open;
    open.openFile(list("081-K Deu 1 (Xy).txt", "Gy;1;081;K;0;Deutsch 1;Frau Xy;4", { studentLine("Adler, Ben") }));
    NotenSEKI* w = openWith(QString());
    // With 24 columns the last index is 23, so the exam column 24 does not exist in this course.
    ASSERT_EQ(w->ui.Listb->columnCount(), 24);
    ScriptedDialogs d;
    d.openFile(fixture("Pr-091-K Mat 1 (Xy).txt"));
    d.message("Dieser Kurs hat keine Spalte für Prüfungsnoten.");
    w->impor2_Action();
    EXPECT_EQ(w->ui.Listb->text(0, 24), "");
    EXPECT_TRUE(w->sicher());
}

// The import bar is opened once and stays open over two loads. The exam button must follow the
// course each time, not keep the state it had when the bar was opened.
TEST_F(SekiExchangeTest, TheExamImportFollowsTheLoadedCourse)
{
    NotenSEKI* w = open();
    w->AutoButton8_Action();
    ASSERT_TRUE(w->ui.impor2->isVisible());
    {
        ScriptedDialogs d;
        d.openFile(list("081-K Deu 1 (Xy).txt", "Gy;1;081;K;0;Deutsch 1;Frau Xy;4", { studentLine("Adler, Ben") }),
            "Wählen Sie eine Kursliste");
        w->Import_Action();
    }
    EXPECT_TRUE(w->ui.impor1->isVisible()) << "the bar stays open";
    EXPECT_FALSE(w->ui.impor2->isVisible()) << "a Gymnasium course has no exam column";
    ScriptedDialogs d;
    d.openFile(list(kName, kHeader, students()), "Wählen Sie eine Kursliste");
    w->Import_Action();
    EXPECT_TRUE(w->ui.impor2->isVisible());
}

TEST_F(SekiExchangeTest, ImportHelpTexts)
{
    NotenSEKI* w = open();
    w->infoImportArbeiten_Action();
    EXPECT_EQ(InfoWindow::instance()->ui.message->text(),
        "\nNotenimport\n\nHier werden nur Noten der schriftlichen Arbeiten importiert, die mit diesem Programm ausgewertet wurden.");
    w->infoImportHj_Action();
    EXPECT_TRUE(InfoWindow::instance()->ui.message->text().startsWith("\nHier können die Noten importiert werden"));
    // The school form is passed in lower case here, and the text for a Stadtteilschule must come
    // all the same.
    EXPECT_TRUE(NotenSEKI::infoImportPruefText("sts").contains("Prüfungslisten eingegeben werden."));
    EXPECT_TRUE(NotenSEKI::infoImportPruefText("Gy").endsWith("bearbeitet wurden."));
}

TEST_F(SekiExchangeTest, ShotAfterTheThreeImports)
{
    NotenSEKI* w = open();
    w->resize(NotenSEKIUi::DesignWidth, NotenSEKIUi::DesignHeight);
    w->AutoButton8_Action();
    // Check[0] stands for column 5, which the half-year list fills as well. That overlap lets the
    // test see which import wrote last.
    w->ui.Check[0]->setChecked(true);
    ScriptedDialogs d;
    d.openFile(fixture("H-091-K Mat 1 (Xy).txt"));
    d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
    d.message("Fehlerhafte Note bei Celik, Ece");
    d.message("Die Gewichtung schriftlich:mündlich ist jetzt 50:50 statt 40:60, wie die Halbjahresliste sie gibt.");
    w->impor1_Action();
    d.openFile(fixture("A1-091-K Mat 1 (Xy).txt"));
    w->BevelButton1_Action();
    d.openFile(fixture("Pr-091-K Mat 1 (Xy).txt"));
    w->impor2_Action();
    EXPECT_EQ(w->ui.Listb->text(0, 5), "G3") << "the test list wrote after the half-year list";
    // Outstanding layout and paint events have to run before the window is grabbed, or the picture
    // could show an earlier state.
    QApplication::processEvents();
    SekiGrid* g = w->ui.Listb;
    const QImage shot = w->grab().toImage();
    // Dark pixels of a cell's text: the imported grade shows, an empty cell shows none.
    auto ink = [&](int row, int col) {
        // The margin of 3 pixels keeps the cell borders out of the count. visualRect is relative
        // to the viewport, so each point is mapped to the window, and the picture must have one
        // pixel per widget unit.
        const QRect r = g->visualRect(g->model()->index(row, col)).adjusted(3, 3, -3, -3);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += shot.pixelColor(g->viewport()->mapTo(w, QPoint(x, y))).lightness() < 100;
        return n;
    };
    // This cell is the counter-check: if an empty cell also showed dark pixels, the count for G3
    // would prove nothing.
    ASSERT_TRUE(g->text(2, 8).isEmpty());
    EXPECT_GT(ink(0, 5), 0) << "G3 is drawn";
    EXPECT_EQ(ink(2, 8), 0) << "an empty cell";
    EXPECT_TRUE(w->ui.Check[0]->isVisible()) << "the import bar stays open";
    EXPECT_TRUE(saveShot(QPixmap::fromImage(shot), "reportgrades/seki-after-imports.png"));
}

TEST_F(SekiExchangeTest, TheButtonsRunTheirActions)
{
    NotenSEKI* w = open();
    w->AutoButton8_Action();
    // These buttons are driven by a mouse press and release, while the push buttons below use
    // click().
    auto press = [](AutoButton* b) {
        b->MouseDownAt(3, 3);
        b->MouseUpAt(3, 3);
    };
    // Emptying the clipboard first makes sure the text checked below comes from this button press.
    QGuiApplication::clipboard()->clear();
    press(w->ui.ClipExp);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("StS;1;091;"));
    struct Case {
        std::function<void()> click;
        QString expected; // the first dialog the action shows
        QString answer = "Abbruch";
    } cases[] = {
        { [&] { press(w->ui.ClipImp); }, "Wollen Sie eine Liste aus dem Clipboard laden?" },
        { [&] { w->ui.impor1->click(); }, "Wählen Sie die Datei mit den Halbjahresnoten" },
        { [&] { w->ui.impor2->click(); }, "Wählen Sie die Datei mit den Prüfungsnoten" },
        { [&] { w->ui.BevelButton1->click(); }, "Bitte die Spalte für die Klausur kennzeichnen.", "OK" },
        { [&] { w->ui.PushButton2->click(); }, "Zu den Schülern des Kurses gibt es keine Anmerkungen.", "OK" },
        { [&] { press(w->ui.infoImportPruef); }, "" },
    };
    // The expected text picks the script: a title starting with "Wählen" is a file dialog that
    // gets cancelled, other texts are messages, and an empty one means that no dialog is expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        ScriptedDialogs d;
        if (c.expected.startsWith("Wählen"))
            d.openFile("", c.expected);
        else if (!c.expected.isEmpty())
            d.message(c.expected, c.answer);
        c.click();
    }
    EXPECT_TRUE(InfoWindow::instance()->ui.message->text().contains("Prüfungsnotenimport"));

    // The print settings are global, so the default layout is set here and printing does not
    // depend on what ran before.
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    {
        ScriptedDialogs d;
        d.printDialog(false); // the print button goes straight to the printer dialog
        press(w->ui.Druck);
    }
    int previews = 0;
    PrintPreview::setShowHook([&](PrintPreview& p) {
        ++previews;
        p.Ausgang11_Action();
    });
    press(w->ui.Vorschau);
    // The hook refers to the local counter, so it must be taken out before the test ends. A later
    // preview would otherwise write to a variable that no longer exists.
    PrintPreview::setShowHook({});
    EXPECT_EQ(previews, 1);
}

// A test list's grade imported after "Notenvorschlag" takes away the S and the half-year grade
// the row's grades gave and no longer give, as a typed grade does.
TEST_F(SekiExchangeTest, AnImportedTestGradeTakesTheResultsItNoLongerGivesAway)
{
    NotenSEKI* w = open();
    SekiGrid* g = w->ui.Listb;
    ASSERT_EQ(g->text(0, 5), "G2");
    g->setText(0, 10, "G3");
    ASSERT_TRUE(w->ui.Radio1[0]->isChecked());
    {
        ScriptedDialogs d;
        w->ui.Vorschlag->click();
    }
    // A grade without a tendency ends in a blank, hence the trimming before the comparison.
    ASSERT_EQ(g->text(0, 9).trimmed(), "G2");
    ASSERT_FALSE(g->text(0, 11).isEmpty());
    w->AutoButton8_Action();
    w->ui.Check[0]->setChecked(true);
    ScriptedDialogs d;
    d.openFile(fixture("A1-091-K Mat 1 (Xy).txt"), "Wählen Sie die Klausurdatei mit den Noten");
    w->BevelButton1_Action();
    ASSERT_EQ(g->text(0, 5), "G3");
    // S was G2, worked out from the G2 that the import has just replaced with G3. Both the old S
    // and the half-year grade built on it must go, while no new suggestion is written.
    EXPECT_EQ(g->text(0, 9), "");
    EXPECT_EQ(g->text(0, 11), "");
}
