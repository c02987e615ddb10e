// The Vorstufe window driven as the teacher uses it: opening, typing, proposals and checks,
// the imports, saving and reloading, the clipboard, closing, and the two participant lists.
#include "reportgrades/NotenVorstufe.h"
#include "ReportWindowTest.h"

#include "app/App.h"
#include "controls/AutoButton.h"
#include "core/CoreEvents.h"
#include "core/CourseLoad.h"
#include "support/PictureButtons.h"
#include "app/PrintSettings.h"
#include "controls/RemarkEditor.h"
#include "core/globalsModule.h"
#include "printing/Druckeinstellung.h"
#include "printing/Drucken.h"
#include "printing/PrintPreview.h"
#include "platform/PageSetupText.h"
#include <QPrinter>
#include "support/ScriptedDialogs.h"
#include "support/Shots.h"
#include "support/WindowTest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <map>

namespace gm = globalsModule;

namespace {

// The tests rely on these header fields, counted from 1: 2 is the half-year, 3 the stage, 6 the
// course name, 13 the written to oral weighting, 16 the topic, 17 the weekly hours of both
// half-years and 18 the stored calculation mode.
const QString kVsName = QStringLiteral("VS1-G Mat 1 (Abc).txt");
const QString kVsHeader = QStringLiteral("Gy;1;VS1;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;11;HH");
const QString kVjName = QStringLiteral("VJ2-G Deu 1 (Abc).txt");
const QString kVjHeader = QStringLiteral("Gy;2;VJ2;G;0;Deutsch 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;;4/3;21;HH");

// One student line of 30 fields: name, class, then field k from the map (others empty).
QString student(const QString& name, const std::map<int, QString>& fields = {})
{
    // Fields count from 1 as in the file, table cells from 0. For the grade and count columns used
    // here field k is cell k - 2, so field 13 is cell 11 and field 24 is cell 22. The year grade
    // breaks the pattern: field 26 is cell 23.
    return reportwindow::studentLine(30, QStringLiteral("VS (Tut)"), name, fields);
}

// Two students with a blank line between them.
QStringList vsStudents()
{
    return { student("Adler, Ben", { { 4, "2" }, { 7, "10" }, { 11, "10" }, { 12, "12" }, { 13, "11" } }), QString(),
        student("Celik, Ece", { { 7, "8" }, { 11, "8" }, { 12, "9" }, { 28, "x28" } }) };
}

class VorstufeWindowTest : public reportwindow::Fixture<NotenVorstufe, Qt::Key_Return>
{
protected:
    VorstufeWindowTest() : Fixture(QStringLiteral("SEK II")) { }
    void SetUp() override
    {
        Fixture::SetUp();
        // The folder is a global, so a test that calls gm::resetAllForTests() has to set it again
        // before it opens another window.
        gm::PfadNotenSEKII = path("SEK II");
    }
    // The window goes through its close question, then the remark editor.
    void closeWindow() override
    {
        Fixture::closeWindow();
        // A click on a student's name opens the remark editor as a separate object, so it is
        // removed here after the window. Deleting a null pointer does nothing.
        delete RemarkEditor::existing();
    }

    // The unused parameter makes the caller create its ScriptedDialogs before the window opens, so
    // that messages shown while loading are already caught.
    NotenVorstufe* openVs(ScriptedDialogs&) { return openWith(list(kVsName, kVsHeader, vsStudents())); }
    static void click(AutoButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

QStringList rowTexts(VorstufeGrid* g, int row)
{
    QStringList t;
    for (int c = 0; c < VorstufeTable::Cells; ++c)
        t << g->text(row, c);
    return t;
}

} // namespace

TEST_F(VorstufeWindowTest, OpeningReadsTheListAndFillsTheTableByStudentRow)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    VorstufeGrid* g = w->ui.Listb;
    ASSERT_EQ(g->rowCount(), 2);
    // Tags are the student lines behind the rows, counted from 1. The blank second line gets no
    // row but keeps its number, so a tag, not the row number, is the key into SchDat.
    EXPECT_EQ(w->rowTags(), (QVector<int> { 1, 3 }));
    EXPECT_EQ(rowTexts(g, 0).mid(0, 12),
        (QStringList { "Adler, Ben", "", "2", "", "", "10", "", "", "", "10", "12", "11" }));
    EXPECT_EQ(g->text(1, 0), "Celik, Ece");
    // The stage VS works with points, VJ with grade texts, and the hint follows the stage read
    // from the file.
    EXPECT_EQ(w->ui.StaticText11->text(), "Bitte Punkte eingeben.");
    EXPECT_EQ(w->ui.Kursname->text(), "Mathematik 1");
    EXPECT_EQ(w->ui.Wostu1->text(), "4");
    // Field 17 holds "4/3", one number of weekly hours for each half-year.
    EXPECT_EQ(w->ui.Wostu2->text(), "3");
    EXPECT_EQ(w->ui.Thema1->text(), "Zahlen");
    // Half-year 1: only "1.Halbjahr", selected; half-year 2 and the year hidden; bar hidden.
    EXPECT_TRUE(w->ui.Radio1[0]->isChecked());
    EXPECT_TRUE(w->ui.Radio1[1]->isHidden());
    EXPECT_TRUE(w->ui.Radio1[2]->isHidden());
    EXPECT_TRUE(w->ui.gewichtS2->isHidden());
    EXPECT_TRUE(w->ui.InfoKomp2->isHidden());
    EXPECT_TRUE(w->ui.ausHj->isHidden());
    EXPECT_FALSE(w->ui.ausTeilnoten->isHidden());
    EXPECT_FALSE(w->ui.PushButton1->isHidden());
    EXPECT_TRUE(w->ui.BevelButton1->isHidden());
    EXPECT_TRUE(w->sicher());
    EXPECT_TRUE(d.messages().isEmpty()) << d.messages().join('|').toStdString();
    // The bar toggles; its ticks stay.
    click(w->ui.AutoButton8);
    EXPECT_FALSE(w->ui.BevelButton1->isHidden());
    EXPECT_FALSE(w->ui.Check[7]->isHidden());
    w->ui.Check[1]->setChecked(true);
    click(w->ui.AutoButton8);
    EXPECT_TRUE(w->ui.Check[1]->isHidden());
    EXPECT_TRUE(w->ui.Check[1]->isChecked());
}

TEST_F(VorstufeWindowTest, VorbereitungsjahrInHalfYearTwoOffersAllTargetsAndGradeTexts)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openWith(list(kVjName, kVjHeader, { student("Adler, Ben") }));
    EXPECT_EQ(w->ui.StaticText11->text(), "Bitte Noten eingeben.");
    for (QRadioButton* r : w->ui.Radio1)
        EXPECT_FALSE(r->isHidden());
    EXPECT_TRUE(w->ui.Radio1[1]->isChecked()); // stored mode 21
    EXPECT_FALSE(w->ui.gewichtS2->isHidden());
    EXPECT_FALSE(w->ui.InfoKomp2->isHidden());
    EXPECT_TRUE(w->ui.PushButton1->isHidden());
    EXPECT_EQ(w->ui.ausTeilnoten->text(), "aus den Noten S2 und M2");
    // Choosing the year shows the year boxes and hides the half-year source.
    w->ui.Radio1[2]->setChecked(true);
    EXPECT_TRUE(w->ui.ausTeilnoten->isHidden());
    EXPECT_FALSE(w->ui.ausallem->isHidden());
    // ausallem shows the half-year switch, gleichHj2 clears it and hides the switch.
    w->ui.ausallem->setChecked(true);
    EXPECT_FALSE(w->ui.Gewauf2->isHidden());
    // The two sources of the year grade exclude each other: choosing gleichHj2 clears ausallem,
    // and the switch that belongs to ausallem disappears with it.
    w->ui.gleichHj2->setChecked(true);
    EXPECT_FALSE(w->ui.ausallem->isChecked());
    EXPECT_TRUE(w->ui.Gewauf2->isHidden());
}

TEST_F(VorstufeWindowTest, CancelledOpenDialogGivesAnEmptyWindow)
{
    ScriptedDialogs d;
    // An empty path stands for a cancelled dialog. As openWith() also gets no file, the window has
    // to ask for one, and pending() of 0 confirms that it did.
    d.openFile(QString(), "Wählen Sie eine Kursliste");
    NotenVorstufe* w = openWith(QString());
    EXPECT_EQ(d.pending(), 0);
    EXPECT_TRUE(d.messages().isEmpty());
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
    EXPECT_FALSE(w->ui.ausallem->isHidden());
    EXPECT_TRUE(w->ui.ausTeilnoten->isHidden());
    EXPECT_TRUE(w->ui.impor1->isHidden());
    for (QRadioButton* r : w->ui.Radio1)
        EXPECT_FALSE(r->isChecked());
    EXPECT_TRUE(w->sicher());
}

TEST_F(VorstufeWindowTest, FormFollowsTheWindowSizeAndItsSmallControlsWork)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    // The positions are taken before the resize, so the checks below compare differences and do
    // not depend on the start size. The list grows by 100 and 50, the left boxes stay, the right
    // boxes move sideways and the exit button moves both ways.
    const QRect list = w->ui.Listb->geometry(), left = w->ui.Check[0]->geometry(),
                right = w->ui.Check[4]->geometry(), exit = w->ui.Ausgang1->geometry(),
                hint = w->ui.StaticText11->geometry();
    w->resize(w->width() + 100, w->height() + 50);
    QApplication::processEvents();
    EXPECT_EQ(w->ui.Listb->width(), list.width() + 100);
    EXPECT_EQ(w->ui.Listb->height(), list.height() + 50);
    EXPECT_EQ(w->ui.Check[0]->geometry(), left);
    EXPECT_EQ(w->ui.Check[4]->x(), right.x() + 100);
    EXPECT_EQ(w->ui.Ausgang1->geometry().topLeft(), exit.topLeft() + QPoint(100, 50));
    EXPECT_EQ(w->ui.StaticText11->geometry(), hint); // inside its box, which only moves

    // A key on the label beside the box switches the encipherment both ways.
    QTest::keyClick(w->ui.StaticText232, Qt::Key_Space);
    EXPECT_TRUE(w->ui.verschlu->isChecked());
    QTest::keyClick(w->ui.StaticText232, Qt::Key_Space);
    EXPECT_FALSE(w->ui.verschlu->isChecked());
    // Equal weighting shows its help button; a cleared one is "40:60" again.
    w->ui.gewicht->setText("50:50");
    EXPECT_FALSE(w->ui.info50->isHidden());
    // Clearing the field brings back the default at once, so later code finds a weighting and not
    // an empty text.
    w->ui.gewicht->setText(QString());
    EXPECT_EQ(w->ui.gewicht->text(), "40:60");
    EXPECT_TRUE(w->ui.info50->isHidden());
    // Written weights label their columns.
    w->ui.gewichtS->setText("40:60");
    EXPECT_EQ(w->ui.StaticText191->text(), "s1 : s2");
    EXPECT_EQ(w->kurs().KlausAnz, 2);
    // The text size has no upper bound.
    for (int i = 0; i < 3; ++i)
        click(w->ui.Plus);
    EXPECT_EQ(w->ui.Listb->textSize(), 15);
}

TEST_F(VorstufeWindowTest, PictureButtonsAreTheSharedOnes)
{
    // No message is expected: one the window or a button showed would fail the test.
    ScriptedDialogs d;
    // The names below are Qt object names. The save button is called "export" there, while its
    // member is export_, because export is a C++ keyword.
    NotenVorstufe* w = openVs(d);
    for (const char* b : { "Vorschau", "AutoButton5", "Druck", "ClipImp", "ClipExp", "InfoKomp211", "InfoKomp21",
             "Plus", "Minus", "Import", "export", "Ausgang1" })
        expectPictureButton(w, QString::fromLatin1(b));
    EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join(" / ").toStdString();
}

TEST_F(VorstufeWindowTest, ListOfAnotherLevelIsWarnedAboutOnceAndShown)
{
    const QString file = writeFile("SEK I/091-K Mat 1 (Abc).txt",
        "Gy;1;091;K;0;Mathematik 1;Herr Abc;4;Mo 1/2;0;;;40:60;;;;;;HH\n" + student("Adler, Ben").toUtf8() + "\n");
    ScriptedDialogs d;
    d.message("Die Liste ist nicht für die Vorstufe vorgesehen.");
    NotenVorstufe* w = openWith(file);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(w->ui.Listb->rowCount(), 1);
    delete w;
    // This carries out pending deleteLater() calls at once, without an event loop, so nothing of
    // the first window is left when the second one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A Studienstufe list (semester 3): warned, no half-year 2 or year controls, no target.
    const QString s3 = list("S3-K Mat 1 (Abc).txt", "Gy;3;S3;K;0;Mathematik 1;Herr Abc;4;;0;;;40:60;;;;;-1;HH",
        { student("Adler, Ben") });
    d.message("Die Liste ist nicht für die Vorstufe vorgesehen.");
    w = openWith(s3);
    EXPECT_EQ(d.pending(), 0);
    for (QRadioButton* r : w->ui.Radio1)
        EXPECT_FALSE(r->isChecked());
    EXPECT_TRUE(w->ui.Radio1[2]->isHidden());
    EXPECT_TRUE(w->ui.gewichtS2->isHidden());
    EXPECT_TRUE(w->ui.ausallem->isHidden());
    // With no target selected the check has nothing to calculate. It asks for the choice and
    // leaves the table alone.
    d.message("Bitte die Art der Berechnung wählen.");
    QTest::mouseClick(w->ui.Kontrolle, Qt::LeftButton);
    EXPECT_EQ(d.pending(), 0);
}

TEST_F(VorstufeWindowTest, ASekiListSavedHereKeepsEveryCourseLevel)
{
    // Fields 14 and 25 have no cell in this table, so they can only reach the saved file if the
    // window carries them along from the loaded list.
    const QString file = writeFile("SEK I/091-K Mat 1 (Abc).txt",
        "StS;1;091;K;0;Mathematik 1;Herr Abc;4;Mo 1/2;0;;;40:60;;;;;;HH\n"
            + student("Adler, Ben", { { 11, "E3" }, { 14, "1" }, { 25, "2" } }).toUtf8() + "\n"
            + student("Celik, Ece", { { 14, "2" }, { 25, "1" } }).toUtf8() + "\n");
    ScriptedDialogs d;
    d.message("Die Liste ist nicht für die Vorstufe vorgesehen.");
    NotenVorstufe* w = openWith(file);
    // Typing nothing into the empty year cell runs an edit through the table without changing a
    // value.
    typeInto(w, 1, 23, "");
    d.saveFile(file, "Sichern Sie die Datei");
    click(w->ui.export_);
    EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
    const QStringList lines = QString::fromUtf8(readFile("SEK I/091-K Mat 1 (Abc).txt")).split('\n');
    ASSERT_GE(lines.size(), 3);
    const QStringList adler = lines[1].split(';'), celik = lines[2].split(';');
    EXPECT_EQ(adler.value(13), "1");
    EXPECT_EQ(adler.value(24), "2");
    EXPECT_EQ(adler.value(10), "E3");
    EXPECT_EQ(celik.value(13), "2");
    EXPECT_EQ(celik.value(24), "1");
}

TEST_F(VorstufeWindowTest, TypedCellsAreCheckedWhenLeft)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    // The cases run in order on the same row and build on each other: "x" keeps the "5" typed
    // before it, and "3a" keeps the "4". A zero count empties the cell without a message, and so
    // does the "z" in the block mark column.
    struct Case {
        int col;
        QString typed, kept;
        bool invalid;
    } cases[] = {
        { 11, "5", "5", false }, // points
        { 11, "x", "5", true }, // refused: the cell keeps what it held
        { 2, "4", "4", false },
        { 2, "3a", "4", true }, // refused, not cut into digits: the cell keeps what it held
        { 2, "0", "", false },
        { 4, "2;", "", true }, // lateness: digits only, no ";" into the file
        { 1, "z", "", false }, // block mark
    };
    for (const Case& c : cases) {
        if (c.invalid)
            d.message("Ungültige Eingabe");
        typeInto(w, 1, c.col, c.typed);
        EXPECT_EQ(w->ui.Listb->text(1, c.col), c.kept) << c.col << " " << c.typed.toStdString();
        EXPECT_EQ(d.pending(), 0) << c.col << " " << c.typed.toStdString();
    }
    EXPECT_FALSE(w->sicher());
    // Unexcused above total: the message names the row from 1, both values stay.
    typeInto(w, 1, 2, "2");
    // Row index 1 is "Zeile 2" in the message. Unlike a value of the wrong form, 4 unexcused out
    // of 2 absences is reported but stays in the table.
    d.message("überschreiten! Zeile 2");
    typeInto(w, 1, 3, "4");
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(w->ui.Listb->text(1, 3), "4");
}

TEST_F(VorstufeWindowTest, VjGradesAreNormalisedAndKeysMoveTheEditor)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openWith(list(kVjName, kVjHeader, { student("Adler, Ben"), student("Celik, Ece") }));
    // The same column rules differ by stage: in VJ "2+" is a valid grade and is kept as a text,
    // not turned into points.
    typeInto(w, 0, 22, "2+");
    EXPECT_EQ(w->ui.Listb->text(0, 22), "2+");
    d.message("Ungültige Eingabe");
    typeInto(w, 0, 22, "x");
    EXPECT_EQ(w->ui.Listb->text(0, 22), "2+") << "refused: the cell keeps what it held";
    // Tab in Hj1 goes to schr 1 of the next row; Right in Jahr does not move; Down wraps.
    struct Move {
        int row, col;
        Qt::Key key;
        int toRow, toCol;
    } moves[] = { { 0, 11, Qt::Key_Tab, 1, 5 }, { 1, 13, Qt::Key_Left, 0, 13 }, { 1, 23, Qt::Key_Down, 0, 23 },
        { 0, 23, Qt::Key_Right, 0, 23 }, { 0, 4, Qt::Key_Right, 1, 2 } };
    for (const Move& m : moves) {
        clickCell(w, m.row, m.col);
        // A fatal assertion inside a helper only leaves the helper. This wrapper ends the test
        // too, so the position checks do not run on an editor that never moved.
        ASSERT_NO_FATAL_FAILURE(keyIntoGrid(w->ui.Listb, m.key));
        EXPECT_EQ(w->ui.Listb->editRow(), m.toRow) << m.col;
        EXPECT_EQ(w->ui.Listb->editCol(), m.toCol) << m.col;
        // The editor is closed before the next case, so each move starts from its own click.
        w->ui.Listb->commitEdit();
    }
}

TEST_F(VorstufeWindowTest, ProposalFillsAndCheckMarksTheHalfYearAndYearGrades)
{
    ScriptedDialogs d;
    // Fields 22 and 23 are the written and oral grade of half-year 2, the sources of the proposal.
    // Adler has no half-year grade yet; Celik has the 1 in field 24, although both her parts are
    // 2.
    NotenVorstufe* w = openWith(list(kVjName, kVjHeader,
        { student("Adler, Ben", { { 13, "2" }, { 22, "3" }, { 23, "2" } }),
            student("Celik, Ece", { { 13, "3" }, { 22, "2" }, { 23, "2" }, { 24, "1" } }) }));
    VorstufeGrid* g = w->ui.Listb;
    w->ui.ausTeilnoten->setChecked(true);
    // Check mode: an empty half-year grade is filled, a differing one is marked.
    QTest::mouseClick(w->ui.Kontrolle, Qt::LeftButton);
    EXPECT_FALSE(g->text(0, 22).isEmpty());
    EXPECT_FALSE(w->sicher()); // the check filled a cell
    // Checking never overwrites: Celik's 1 stays and is only marked as lower or higher than the
    // computed grade. The proposal below does replace it.
    EXPECT_EQ(g->text(1, 22), "1");
    EXPECT_TRUE(g->computedLower(1, 22) || g->computedHigher(1, 22));
    // Fill mode writes the computed grade; typing removes the mark.
    QTest::mouseClick(w->ui.Vorschlag, Qt::LeftButton);
    const QString computed = g->text(1, 22).trimmed();
    EXPECT_NE(computed, "1");
    // The year from half-year 2.
    w->ui.Radio1[2]->setChecked(true);
    // With gleichHj2 the year grade is a copy of the half-year 2 grade, so cell 23 must equal cell
    // 22 in both rows. The proposal for half-year 2 has to run first to supply that value.
    w->ui.gleichHj2->setChecked(true);
    QTest::mouseClick(w->ui.Vorschlag, Qt::LeftButton);
    EXPECT_EQ(g->text(1, 23), computed);
    EXPECT_EQ(g->text(0, 23), g->text(0, 22).trimmed());
}

TEST_F(VorstufeWindowTest, HalfYearOneInTheSecondHalfAsksAndAbbruchChangesNothing)
{
    // On 1 March the second half-year is running, so recalculating half-year 1 needs a
    // confirmation. The cancelled question must leave both the stored 11 and the saved state
    // untouched.
    Clock::setNow(QDateTime(QDate(2027, 3, 1), QTime(10, 0)));
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    d.message("Wollen Sie die Noten des 1. Halbjahres wirklich berechnen?", "Abbruch");
    QTest::mouseClick(w->ui.Vorschlag, Qt::LeftButton);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(w->ui.Listb->text(0, 11), "11");
}

TEST_F(VorstufeWindowTest, SaveAndReloadKeepEveryGradeWithItsStudentPlainAndEnciphered)
{
    for (bool enc : { false, true }) {
        SCOPED_TRACE(enc);
        ScriptedDialogs d;
        NotenVorstufe* w = openVs(d);
        typeInto(w, 1, 23, "13");
        // A list keeps one record per line, so a line break in the topic would split the header.
        // It comes back as a blank: "Folgen Reihen".
        w->ui.Thema1->setText("Folgen\nReihen");
        w->ui.verschlu->setChecked(enc);
        const QString target = path(QStringLiteral("SEK II/") + kVsName);
        d.saveFile(target, "Sichern Sie die Datei");
        // Only the enciphered save leaves a plain file of the same name behind, so only that pass
        // scripts the question about deleting it.
        if (enc)
            d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
        click(w->ui.export_);
        EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
        EXPECT_TRUE(w->sicher());
        const QString written = enc ? path("SEK II/VS1-G Mat 1 (Abc).bin") : target;
        // After an enciphered save the window goes on with the .bin file, so its name must change
        // along with the contents.
        EXPECT_EQ(w->datei(), written);
        EXPECT_EQ(QFileInfo::exists(target), !enc); // the plain twin went after the .bin was written

        // Load it back through the window's own load.
        d.openFile(written);
        click(w->ui.Import);
        ASSERT_EQ(w->ui.Listb->rowCount(), 2);
        EXPECT_EQ(w->ui.Listb->text(1, 0), "Celik, Ece");
        EXPECT_EQ(w->ui.Listb->text(1, 23), "13");
        EXPECT_EQ(w->ui.Listb->text(0, 23), "");
        EXPECT_EQ(w->ui.Listb->text(0, 11), "11");
        EXPECT_EQ(w->ui.Thema1->text(), "Folgen Reihen");
        // SchDat is reached through the row's tag, here 3 for row 1, and its fields count from 1.
        EXPECT_EQ(w->kurs().SchDat.value(w->rowTags().value(1)).value(28), "x28"); // columns the table does not show stay
        EXPECT_EQ(w->ui.Listb->text(1, 5), "8");
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The course data are globals. Without this reset the second pass could find values from
        // the first and pass without having read its own file.
        gm::resetAllForTests();
        gm::PfadNotenSEKII = path("SEK II");
    }
}

TEST_F(VorstufeWindowTest, ImportOverUnsavedGradesAsksAndAnEmptyListEmptiesTheTable)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    typeInto(w, 0, 23, "9");
    // Cancelling ends the import before a file is chosen, which is why no openFile() is scripted
    // for this click.
    d.message("Wollen Sie wirklich neu laden?", "Abbrechen");
    click(w->ui.Import);
    EXPECT_EQ(w->ui.Listb->text(0, 23), "9");
    // A list of the same course without weekly hours and without students.
    const QString empty = list("VS1-G Bio 1 (Abc).txt", "Gy;1;VS1;G;0;Biologie 1;Herr Abc;4;;0;;;;;;;;;HH", {});
    d.message("Wollen Sie wirklich neu laden?", "Ersetzen");
    d.openFile(empty);
    d.message("Die Liste enthält keine Schüler.");
    click(w->ui.Import);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
    EXPECT_EQ(w->ui.Kursname->text(), "Biologie 1");
    // One course's weekly hours never reach the next.
    EXPECT_EQ(w->ui.Wostu1->text(), "0");
    EXPECT_EQ(w->ui.Wostu2->text(), "0");
    EXPECT_TRUE(w->sicher());
}

TEST_F(VorstufeWindowTest, WeightingEditsMarkTheWindowUnsaved)
{
    for (int field = 0; field < 4; ++field) {
        ScriptedDialogs d;
        d.allowAnyMessage();
        NotenVorstufe* w = openVs(d);
        QLineEdit* e = std::array<QLineEdit*, 4> { w->ui.gewicht, w->ui.gewichtS, w->ui.Wostu1, w->ui.Thema1 }[field];
        ASSERT_TRUE(w->sicher());
        e->setFocus();
        QTest::keyClick(e, Qt::Key_End);
        // Real key strokes are needed, because QLineEdit sends textEdited() only for typing and
        // not for setText(). The "1" goes to the end of the text.
        QTest::keyClicks(e, "1");
        EXPECT_FALSE(w->sicher()) << field;
        // The close question is scripted next. Marking the window here makes sure the question
        // comes even if the check above has failed, so later passes still start without an open
        // window.
        w->markUnsaved();
        d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VorstufeWindowTest, ClosePathsAskAndCloseOnlyAfterASave)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    typeInto(w, 0, 23, "12");
    // "Daten sichern" with a cancelled save: still open, still unsaved.
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    d.saveFile(QString(), "Sichern Sie die Datei");
    // close() returns false when the window refuses the close event. Choosing to save is not
    // enough: the window may go only after the save has succeeded.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(NotenVorstufe::exists());
    EXPECT_FALSE(w->sicher());
    // A save that really fails (its folder is gone): the message, the window stays.
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    // The folder "gone" does not exist, so the file cannot be created and the save fails for real,
    // not through a cancelled dialog.
    d.saveFile(path("gone/VS1-G Mat 1 (Abc).txt"), "Sichern Sie die Datei");
    d.message("Die Kursliste konnte nicht gesichert werden. Es wurde keine Datei angelegt.");
    EXPECT_FALSE(w->close());
    EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
    EXPECT_FALSE(w->sicher());
    // The exit button's "Daten sichern" keeps the window open and writes nothing.
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    click(w->ui.Ausgang1);
    EXPECT_TRUE(NotenVorstufe::exists());
    // A completed save closes.
    const QString target = path(QStringLiteral("SEK II/") + kVsName);
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    d.saveFile(target, "Sichern Sie die Datei");
    EXPECT_TRUE(w->close());
    // The closed window is deleted through a posted event. It has to be delivered before exists()
    // can report that the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NotenVorstufe::exists());
    EXPECT_TRUE(readFile(QStringLiteral("SEK II/") + kVsName).contains(";12;"));
}

TEST_F(VorstufeWindowTest, AQuitStopsAtTheUnsavedWindowAndItKeepsItsOwnCourse)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    typeInto(w, 1, 23, "14");
    // Another window loads another course meanwhile.
    const QString other = list("VS1-G Bio 1 (Abc).txt", "Gy;1;VS1;G;0;Biologie 1;Herr Abc;4;;0;;;;;;;;;HH",
        { student("Zorn, Uli") });
    // This replaces the course in the globals while the window still shows its own. From here on
    // the window must work from its own copy.
    ASSERT_TRUE(gm::LeseDaten(QStringLiteral("UTF-8"), other));
    EXPECT_FALSE(w->ownsCurrentCourse());
    // The quit asks; a cancelled save keeps the window and the program.
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    d.saveFile(QString(), "Sichern Sie die Datei");
    EXPECT_FALSE(App::quit());
    EXPECT_TRUE(NotenVorstufe::exists());
    EXPECT_EQ(gm::SchDat.value(1).value(1), "Zorn, Uli"); // the other course stays current
    // Saving writes this window's course.
    d.saveFile(path(QStringLiteral("SEK II/") + kVsName), "Sichern Sie die Datei");
    // The save has to write the window's course without disturbing the globals: the file holds
    // Celik and her 14, while "Zorn, Uli" remains the current student there.
    click(w->ui.export_);
    const QString saved = QString::fromUtf8(readFile(QStringLiteral("SEK II/") + kVsName));
    EXPECT_TRUE(saved.contains("Celik, Ece;")) << saved.toStdString();
    EXPECT_TRUE(saved.contains(";14;")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("Zorn"));
    EXPECT_EQ(gm::SchDat.value(1).value(1), "Zorn, Uli");
}

TEST_F(VorstufeWindowTest, ARemarkOfTwoLinesOpensAsItStands)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    // The file name is put together from course, teacher and the student's name without comma and
    // blank. It must exist before the click, since the click opens the editor and loads the
    // remark.
    writeFile("Anm-VS1 Mat (Abc)/AnmMat CelikEce.txt", "Erste Zeile\nZweite Zeile\n");
    clickCell(w, 1, 0);
    ASSERT_TRUE(RemarkEditor::exists());
    RemarkEditor* n = RemarkEditor::existing();
    EXPECT_EQ(n->ui.TextArea1->toPlainText(), "Erste Zeile\nZweite Zeile");
    EXPECT_FALSE(n->ui.PushButton1->isHidden());
    EXPECT_TRUE(w->sicher()) << "a click on a name changes nothing";
}

TEST_F(VorstufeWindowTest, ClipboardExportIsReadBackWithItsStage)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openWith(list(kVjName, kVjHeader, { student("Adler, Ben", { { 24, "2-" } }) }));
    typeInto(w, 0, 23, "2");
    click(w->ui.ClipExp);
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("Gy;2;VJ2;")) << text.toStdString();
    EXPECT_TRUE(gm::clip);

    // Cancelled: nothing read.
    d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Abbruch");
    click(w->ui.ClipImp);
    EXPECT_EQ(w->ui.Listb->text(0, 23), "2");

    // Loaded: the stage comes from field 3, no warning, grade texts, unsaved.
    typeInto(w, 0, 23, "");
    d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
    click(w->ui.ClipImp);
    EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
    EXPECT_FALSE(d.shown("nicht für die Vorstufe"));
    EXPECT_EQ(w->ui.Listb->text(0, 23), "2");
    EXPECT_EQ(w->ui.Listb->text(0, 22), "2-");
    EXPECT_EQ(w->ui.StaticText11->text(), "Bitte Noten eingeben.");
    EXPECT_TRUE(w->kurs().VoJa);
    // A list from the clipboard has not been written to a file yet, so it counts as unsaved even
    // though nothing was typed after loading.
    EXPECT_FALSE(w->sicher());
    // Its save proposes a name with the teacher's short left open.
    d.message("Bitte ersetzen Sie beim Sichern");
    d.saveFile(QString(), "Sichern Sie die Datei");
    click(w->ui.export_);
    EXPECT_EQ(d.pending(), 0);

    // A clipboard list of SEK I is warned about.
    QApplication::clipboard()->setText("Gy;1;091;K;0;Mathe;Herr Abc;4;;0;;;;;;;;;HH\n" + student("Adler, Ben"));
    d.message("Wollen Sie eine Liste aus dem Clipboard laden?", "Laden");
    d.message("Die Liste ist nicht für die Vorstufe vorgesehen.");
    click(w->ui.ClipImp);
    EXPECT_EQ(d.pending(), 0);
}

TEST_F(VorstufeWindowTest, ClassTestImportWritesTheTickedColumnByName)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    click(w->ui.AutoButton8);
    // With no box ticked the import stops before it asks for a file, and nothing in the table
    // changes.
    d.message("Bitte die Spalte für die Klausur kennzeichnen.");
    QTest::mouseClick(w->ui.BevelButton1, Qt::LeftButton);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_TRUE(w->sicher());

    // The student is found although the name is in small letters and followed by a class in
    // brackets. The last field holds the grade, "07".
    const QString good = writeFile("KA.txt",
        "Gy;VS1;G;Mathematik 1;Herr Abc;0;N\nA1;A2;;;;;;;;\n10;10;;;;;;;;\n1;2;3;4;5;6;\n"
        "celik, ece (VS);;;;;;;;;;;;07\n");
    // One box of each half-year is ticked. The grade lands only in cell 18 of half-year 2, and
    // cell 6 of half-year 1 stays empty.
    w->ui.Check[1]->setChecked(true);
    w->ui.Check[6]->setChecked(true);
    d.openFile(good, "Wählen Sie die Klausurdatei mit den Noten");
    QTest::mouseClick(w->ui.BevelButton1, Qt::LeftButton);
    EXPECT_EQ(w->ui.Listb->text(1, 18), "7") << "points as a typed cell writes them";
    EXPECT_EQ(w->ui.Listb->text(1, 6), "");
    EXPECT_FALSE(w->sicher());

    // A file the reader refuses: its message, nothing changes.
    const QString bad = writeFile("bad.txt", "\nCelik, Ece;;;;;;;;;;;;01\n");
    d.openFile(bad);
    d.message("");
    QTest::mouseClick(w->ui.BevelButton1, Qt::LeftButton);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(w->ui.Listb->text(1, 18), "7");
}

TEST_F(VorstufeWindowTest, HalfYearListImportFillsWrittenAndOralButNotTheHalfYearGrade)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    click(w->ui.AutoButton8);
    // The second line names the columns, with "(s)" for written ones, and the third gives their
    // percentages. Written is 30 + 30 = 60, which leaves 40 for oral, so the weighting becomes
    // 60:40.
    const QString hy = writeFile("Hj.txt",
        "Gy;VS1;G;Mathematik 1;Herr Abc;x\nK1(s);K2(s);T;M\n30;30;15;25\n"
        "Celik, Ece;10;12;;9;;;;;;;15\n");
    d.openFile(hy, "Wählen Sie die Datei mit den Halbjahresnoten");
    d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
    d.message("Die Gewichtung schriftlich:mündlich ist jetzt 60:40 statt 40:60, wie die Halbjahresliste sie gibt.");
    QTest::mouseClick(w->ui.impor1, Qt::LeftButton);
    EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
    EXPECT_EQ(w->ui.gewicht->text(), "60:40");
    EXPECT_EQ(w->ui.Listb->text(1, 5), "10");
    // The written grade is the weighted mean of its columns: (30 * 10 + 30 * 12) / 60 = 11. The
    // oral part has only the 9 under M, as T is empty, and an empty column does not pull the
    // result down.
    EXPECT_EQ(w->ui.Listb->text(1, 9), "11");
    EXPECT_EQ(w->ui.Listb->text(1, 10), "9");
    EXPECT_EQ(w->ui.Listb->text(1, 11), ""); // field 12 is not a half-year grade
    EXPECT_FALSE(w->sicher());

    // Written percentages above 100 are refused with nothing changed.
    const QString over = writeFile("Hj2.txt",
        "Gy;VS1;G;Mathematik 1;Herr Abc;x\nK1(s);K2(s)\n60;60\nAdler, Ben;1;1\n");
    d.openFile(over);
    d.message("Die Prozentsätze der schriftlichen Spalten ergeben mehr als 100.");
    QTest::mouseClick(w->ui.impor1, Qt::LeftButton);
    EXPECT_EQ(w->ui.gewicht->text(), "60:40");
    EXPECT_EQ(w->ui.Listb->text(0, 5), "10");
}

// The written:oral weighting is asked about only where the teacher typed it, when its field is
// left: one the half-year import set asks nothing, and the click that leaves the field ticks
// its box.
TEST_F(VorstufeWindowTest, OnlyATypedWeightingIsAskedAboutWhenItsFieldIsLeft)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    // Qt sends focus events only within the active window. Without this the weighting field would
    // never notice that it is left, and the test would check nothing.
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    click(w->ui.AutoButton8);
    const QString hy = writeFile("Hj.txt",
        "Gy;VS1;G;Mathematik 1;Herr Abc;x\nK1(s);K2(s);T;M\n30;30;15;25\nCelik, Ece;10;12;;9\n");
    d.openFile(hy, "Wählen Sie die Datei mit den Halbjahresnoten");
    d.message("Wollen Sie die Halbjahresnoten wirklich laden?", "Laden");
    d.message("Die Gewichtung schriftlich:mündlich ist jetzt 60:40 statt 40:60, wie die Halbjahresliste sie gibt.");
    w->ui.gewicht->setFocus(Qt::OtherFocusReason); // where a refused proposal puts the focus
    QTest::mouseClick(w->ui.impor1, Qt::LeftButton);
    w->ui.gewicht->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(w->ui.gewicht->text(), "60:40");
    ASSERT_FALSE(w->ui.ausTeilnoten->isChecked());
    // The click first takes the focus from the weighting field. A question opened at that moment
    // would catch the mouse release and the box would stay unticked.
    QTest::mouseClick(w->ui.ausTeilnoten, Qt::LeftButton);
    EXPECT_TRUE(w->ui.ausTeilnoten->isChecked()) << "the click is not swallowed";
    EXPECT_FALSE(d.transcript.join(" / ").contains("überwiegen")) << d.transcript.join(" / ").toStdString();

    // Typed by the teacher: asked once, when the field is left.
    w->ui.gewicht->setFocus(Qt::MouseFocusReason);
    // Selecting the old text lets the typed one replace it. 70:30 gives the written part more
    // weight than the oral one, which is what the question is about.
    w->ui.gewicht->selectAll();
    QTest::keyClicks(w->ui.gewicht, "70:30");
    EXPECT_FALSE(d.transcript.join(" / ").contains("überwiegen")) << "not while it is typed";
    d.message("Fehler? Soll die schriftliche Leistung überwiegen?");
    w->ui.Thema1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
    // The field is entered and left again with its text unchanged. The answer already given holds
    // for this text, so the question must not come a second time.
    w->ui.gewicht->setFocus(Qt::TabFocusReason);
    w->ui.Thema1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d.transcript.filter("überwiegen").size(), 1) << "once for the text";
}

TEST_F(VorstufeWindowTest, SwitchToHalfYearTwoAndRemarksOfThisCourse)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    d.message("Wollen Sie Noten für das 2. Halbjahr eingeben?", "Hj1->Hj2");
    QTest::mouseClick(w->ui.PushButton1, Qt::LeftButton);
    // Both values describe the half-year and have to change together.
    EXPECT_EQ(w->kurs().Hj, 2);
    EXPECT_EQ(w->kurs().sem, 2);
    EXPECT_TRUE(w->ui.Radio1[1]->isChecked());
    EXPECT_FALSE(w->ui.Radio1[2]->isHidden());
    EXPECT_TRUE(w->ui.PushButton1->isHidden());

    // The editor is opened after the switch, so its place must carry half-year 2. Stage, subject
    // and teacher are the short forms, "VS" without the number of "VS1".
    clickCell(w, 1, 0);
    ASSERT_TRUE(RemarkEditor::exists());
    RemarkEditor* n = RemarkEditor::existing();
    EXPECT_EQ(n->windowTitle(), "Anmerkung: Celik, Ece");
    EXPECT_EQ(n->place().stufeKurz, "VS");
    EXPECT_EQ(n->place().fachkurz, "Mat");
    EXPECT_EQ(n->place().lehrerkurz, "Abc");
    EXPECT_EQ(n->place().hj, 2);
}

// ---- participant lists ----------------------------------------------------------------------

TEST_F(VorstufeWindowTest, HalfYearAndYearListsDrawTheRowsOfTheTable)
{
    ScriptedDialogs d;
    QStringList s = vsStudents();
    // Index 1 is the blank line, so index 2 is Celik. Her first written grade is a small "a",
    // which marks her as "(Ausl.)" in print just as a capital "A" does.
    s[2] = student("Celik, Ece", { { 7, "a" }, { 13, "9" } });
    NotenVorstufe* w = openWith(list(kVsName, kVsHeader, s));
    // At factor 1 positions on the surface are unscaled, so they can be compared directly with the
    // layout numbers.
    Drucken::factor = 1;
    Clock::setShortDateFormat("MM/dd/yyyy"); // another language: the date stays German
    gm::Schuljahr = "1999 / 2000"; // the printout takes its own year and leaves this alone
    {
        RecordingSurface g;
        Drucken::Texteigenschaft(g);
        w->TeilnehmerMS(g, 1);
        EXPECT_EQ(gm::Schuljahr, "1999 / 2000");
        const QStringList t = g.texts();
        EXPECT_TRUE(t.contains("Kursteilnehmerliste")) << t.join('|').toStdString();
        EXPECT_TRUE(t.contains("15.10.2026")) << t.join('|').toStdString();
        EXPECT_TRUE(t.contains("Schuljahr 2026 / 2027"));
        EXPECT_TRUE(t.contains("Celik, Ece (Ausl.)"));
        EXPECT_TRUE(t.contains("VS"));
        const auto* adler = g.find("Adler, Ben");
        const auto* celik = g.find("Celik, Ece (Ausl.)");
        ASSERT_TRUE(adler && celik);
        // 62 is the offset of the name column in the half-year list; the left margin is added to
        // it when the window prints.
        EXPECT_EQ(adler->x, PrintSettings::RaLi + 62);
        EXPECT_GT(celik->y, adler->y);
        EXPECT_TRUE(t.contains("11")); // the half-year grade of row 1
    }
    {
        RecordingSurface g;
        Drucken::Texteigenschaft(g);
        w->TeilnehmerMS12(g);
        const QStringList t = g.texts();
        EXPECT_TRUE(t.contains("Jahrgang VS")) << t.join('|').toStdString();
        EXPECT_TRUE(t.contains("2. Halbjahr"));
    }
}

TEST_F(VorstufeWindowTest, ManyRowsContinueOnAFurtherPage)
{
    QStringList many;
    // The number is padded to two digits, so "Name05" can't be mistaken for part of another name,
    // and "Name59" is the last row.
    for (int i = 0; i < 60; ++i)
        many << student(QStringLiteral("Name%1, Vorname").arg(i, 2, 10, QLatin1Char('0')), { { 13, "10" } });
    ScriptedDialogs d;
    NotenVorstufe* w = openWith(list(kVsName, kVsHeader, many));
    Drucken::factor = 1;
    RecordingSurface g;
    Drucken::Texteigenschaft(g);
    w->TeilnehmerMS12(g);
    EXPECT_GE(g.PageCount(), 2);
    // The last name must be on the last page, which shows that the rows really run on and that the
    // new page isn't empty.
    EXPECT_TRUE(g.texts(g.PageCount()).contains("Name59, Vorname"));
}

TEST_F(VorstufeWindowTest, BothListsPrintedThroughTheDriverAsPdf)
{
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ScriptedDialogs d;
    NotenVorstufe* w = openWith(list(kVjName, kVjHeader,
        { student("Adler, Ben", { { 4, "2" }, { 11, "2" }, { 12, "3" }, { 13, "2-" }, { 22, "3" }, { 23, "2" },
              { 24, "2" }, { 26, "2" } }),
            student("Celik, Ece", { { 7, "A" }, { 13, "3" }, { 24, "2" } }) }));
    // The print button follows the selected target: 1 prints the half-year 2 list, 2 the year
    // list. Each pass writes its own PDF.
    for (int radio : { 1, 2 }) {
        w->ui.Radio1[std::size_t(radio)]->setChecked(true);
        const QString name = radio == 1 ? QStringLiteral("vorstufe-halbjahr") : QStringLiteral("vorstufe-jahr");
        const QString pdf = path(name + ".pdf");
        // The accepted dialog sends the output to a file, so the real print driver runs without a
        // printer.
        d.printDialog(true, [pdf](QPrinter* p) { p->setOutputFileName(pdf); });
        click(w->ui.Druck);
        ASSERT_GT(QFileInfo(pdf).size(), 1000) << radio;
        EXPECT_TRUE(readFile(name + ".pdf").startsWith("%PDF"));
        const QString shot = shotPath("reportgrades/" + name);
        // The page is turned into a picture only if a place for screenshots is set.
        if (!shot.isEmpty())
            QProcess::execute("pdftoppm", { "-png", "-r", "60", pdf, shot });
    }
}

TEST_F(VorstufeWindowTest, PreviewAtScaleTwoPrintsOnlyFromItsPrintButton)
{
    PrintSettings::gThePrintSettings = PageSetupText::toText(Drucken::defaultLayout());
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    // Closed without printing: no printer dialog (an unexpected one fails the test).
    QSize picture;
    // The hook runs while the preview is open. It reads the size of the first page and then closes
    // the preview, so that click() below can return.
    PrintPreview::setShowHook([&picture](PrintPreview& pv) {
        picture = Drucken::p.value(0).size();
        pv.Ausgang11_Action();
    });
    click(w->ui.Vorschau);
    // A4 is 595 by 842 points, so at scale two the picture is 1190 by 1684 pixels.
    EXPECT_EQ(picture, QSize(595 * 2, 842 * 2));
    EXPECT_FALSE(Drucken::gPrintOkay);
    // Its print button prints the same list.
    const QString pdf = path("vorschau.pdf");
    d.printDialog(true, [pdf](QPrinter* p) { p->setOutputFileName(pdf); });
    PrintPreview::setShowHook([](PrintPreview& pv) { pv.AutoButton3_Action(); });
    click(w->ui.Vorschau);
    // The hook is static and would otherwise act on previews of later tests.
    PrintPreview::setShowHook(nullptr);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    // The preview draws at scale two. The factor is shared by all printing and must be back at 1
    // afterwards.
    EXPECT_EQ(Drucken::factor, 1.0);
}

TEST_F(VorstufeWindowTest, ScreenshotWithBothHalfYearsAndTwentyFiveStudents)
{
    QStringList many;
    const char* names[] = { "Adler", "Berg", "Celik", "Dahl", "Eng", "Fuchs", "Gul", "Hahn", "Ivic", "Jung",
        "Kaya", "Lutz", "Mohr", "Nagel", "Otto", "Peters", "Quast", "Ritter", "Sahin", "Thiel", "Uhl", "Vogt",
        "Wolf", "Yilmaz", "Zorn" };
    int i = 0;
    for (const char* n : names) {
        // Both formulas spread the grades but stay within the 15 points: p runs from 5 to 15 and q
        // from 4 to 15. For i = 1 they give 5 + 7 = 12 and 4 + 5 = 9.
        const QString p = QString::number(5 + (i * 7) % 11);
        const QString q = QString::number(4 + (i * 5) % 12);
        many << student(QString::fromLatin1(n) + ", Kim", { { 4, QString::number(i % 6) }, { 7, p }, { 8, q },
                                                         { 11, p }, { 12, q }, { 13, p }, { 15, QString::number(i % 4) },
                                                         { 18, q }, { 19, p }, { 22, q }, { 23, p }, { 24, q } });
        ++i;
    }
    ScriptedDialogs d;
    NotenVorstufe* w = openWith(list("VS2-G Mat 1 (Abc).txt",
        "Gy;2;VS2;G;0;Mathematik 1;Herr Abc;4;Mo 1/2;2;;;40:60;0;;Zahlen;4/3;21;HH", many));
    ASSERT_EQ(w->ui.Listb->rowCount(), 25);
    w->ui.Radio1[2]->setChecked(true);
    w->ui.ausHj->setChecked(true);
    QTest::mouseClick(w->ui.Vorschlag, Qt::LeftButton);
    EXPECT_FALSE(w->ui.Listb->text(0, 23).isEmpty());
    // The marks are set by hand, so the picture shows both kinds whatever the proposal has
    // computed.
    w->ui.Listb->setComputedLower(2, 22, true);
    w->ui.Listb->setComputedHigher(3, 11, true);
    // Pending layout and paint events are handled before the picture is taken.
    QApplication::processEvents();
    EXPECT_TRUE(saveShot(w->grab(), "reportgrades/vorstufe.png"));
    click(w->ui.AutoButton8);
    QApplication::processEvents();
    EXPECT_TRUE(saveShot(w->grab(), "reportgrades/vorstufe-importleiste.png"));
}

TEST_F(VorstufeWindowTest, ValuesOutsideTheirKindStayAsReadAreNamedByTheChecksAndSavedAsRead)
{
    // Counts, written grades, S, half-year and year grade holding what is none of their kind.
    const std::map<int, QString> odd { { 4, "-9ab3-nb" }, { 7, "E3+" }, { 11, "-514" }, { 13, "G5-xxxxxxxx" },
        { 15, "012.08.2025" }, { 19, "E3+" }, { 26, "012.08.2025" } };
    const QString file = list(kVsName, kVsHeader, { student("Adler, Ben", odd) });
    NotenVorstufe* w = nullptr;
    {
        // Each step has its own ScriptedDialogs. This one expects no message at all, while the
        // check further down allows any.
        ScriptedDialogs d;
        w = openWith(file);
        EXPECT_TRUE(d.messages().isEmpty()) << d.messages().join('|').toStdString();
    }
    // Turns a file field into its table cell: 4 becomes 2 and 19 becomes 17, while the year grade
    // in field 26 is cell 23.
    const auto cellOf = [](int field) { return field == 26 ? 23 : field - 2; };
    for (const auto& [field, value] : odd)
        EXPECT_EQ(w->ui.Listb->text(0, cellOf(field)), value) << "field " << field;
    EXPECT_TRUE(w->sicher());

    // The check names each grade cell and changes none of them.
    w->ui.Radio1[0]->setChecked(true);
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        w->Kontrolle_Action();
        // Each message names student, column, half-year and the value as it was read. The odd
        // counts in fields 4 and 15 are not in this list, which covers grade cells only.
        for (const char* named : { "Fehlerhafte Note bei Adler, Ben, Spalte schr 1 (1. Hj): „E3+“",
                 "Fehlerhafte Note bei Adler, Ben, Spalte S (1. Hj): „-514“",
                 "Fehlerhafte Note bei Adler, Ben, Spalte Hj (1. Hj): „G5-xxxxxxxx“",
                 "Fehlerhafte Note bei Adler, Ben, Spalte schr 2 (2. Hj): „E3+“",
                 "Fehlerhafte Note bei Adler, Ben, Spalte Jahr: „012.08.2025“" })
            EXPECT_TRUE(d.shown(QString::fromUtf8(named))) << named << ": " << d.transcript.join('|').toStdString();
    }
    for (const auto& [field, value] : odd)
        EXPECT_EQ(w->ui.Listb->text(0, cellOf(field)), value) << "field " << field;

    // A save writes them as read.
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
        EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList saved = QString::fromUtf8(f.readAll()).split(u'\n').value(1).split(u';');
    // split() counts from 0, so field 4 is at index 3.
    for (const auto& [field, value] : odd)
        EXPECT_EQ(saved.value(field - 1), value) << "field " << field;
}

TEST_F(VorstufeWindowTest, AListWithoutStudentsShowsItsCourseDataAndSaysSo)
{
    const QString file = list(kVsName, kVsHeader, {});
    ScriptedDialogs d;
    // The message is only a hint: the list is still taken over with its course name and file, and
    // the window counts as saved.
    d.message("Die Liste enthält keine Schüler.");
    NotenVorstufe* w = openWith(file);
    EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
    EXPECT_EQ(w->ui.Kursname->text(), "Mathematik 1");
    EXPECT_EQ(w->datei(), file);
    EXPECT_TRUE(w->sicher());
}

TEST_F(VorstufeWindowTest, TypedWeeklyHoursAreTakenOnlyAsWholeHours)
{
    ScriptedDialogs d;
    NotenVorstufe* w = openVs(d);
    const QString file = w->datei();
    // The file is read before the refused save, so the comparison below shows that not one byte of
    // it was changed.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    w->ui.Wostu1->setText("12abc");
    // setText() is not typing, so the window is marked by hand. It must still be unsaved after
    // both refusals.
    w->markUnsaved();
    // Neither the save nor the clipboard takes "12abc" as 12: the field is named.
    d.message("Die Wochenstunden des 1. Halbjahres „12abc“ sind keine ganzen Stunden von 0 bis 99. | "
              "Die Liste wird nicht gesichert.");
    EXPECT_FALSE(w->Sichern());
    d.message("„12abc“ sind keine ganzen Stunden von 0 bis 99. | Die Liste wird nicht in die Zwischenablage übertragen.");
    // A known text is put on the clipboard first, so a refused export that still wrote something
    // would be noticed.
    QApplication::clipboard()->setText("unchanged");
    w->ClipExp_Action();
    EXPECT_EQ(QApplication::clipboard()->text(), "unchanged");
    EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
    EXPECT_FALSE(w->sicher());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // Whole hours are taken.
    w->ui.Wostu1->setText(" 12 ");
    d.saveFile(file, "Sichern Sie die Datei");
    EXPECT_TRUE(w->Sichern());
    EXPECT_EQ(w->kurs().WostSum, "12/3");
}
