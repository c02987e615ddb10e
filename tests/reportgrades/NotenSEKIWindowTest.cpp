#include "NotenSEKITestEnv.h"
#include "core/FileStamp.h"
#include <QFileInfo>

#include "controls/AutoButton.h"
#include "controls/InfoWindow.h"
#include "controls/RemarkEditor.h"
#include "controls/ToggleSwitch.h"
#include "core/CoreEvents.h"
#include "core/CourseLoad.h"
#include "platform/ChoiceButton.h"
#include "support/Shots.h"
#include "support/WriteFaults.h"
#include "support/Said.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QTextEdit>

namespace {

const QString kStsName = QStringLiteral("091-K Mat 1 (Xy).txt");
const QString kStsHeader = QStringLiteral("StS;1;091;K;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;12;ABC");
const QString kGyName = QStringLiteral("091-K Deu 1 (Xy).txt");
const QString kGyHeader = QStringLiteral("Gy;1;091;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC");

// Two students with a blank line between them, grades in both half-years and the year.
QStringList stsStudents()
{
    return { studentLine("Adler, Ben", { { 4, "2" }, { 7, "G2" }, { 11, "G2" }, { 12, "G3" },
                                           { 14, "1" }, { 25, "2" }, { 26, "G3" }, { 27, "G2" } }),
        QString(), studentLine("Celik, Ece", { { 11, "E3" }, { 12, "E2" }, { 14, "2" }, { 25, "1" } }) };
}

QStringList gyStudents()
{
    return { studentLine("Adler, Ben", { { 11, "2" }, { 12, "3" }, { 27, "2" }, { 28, "3" } }),
        QString(), studentLine("Celik, Ece", { { 11, "1" }, { 12, "2" } }) };
}

QStringList rowTexts(SekiGrid* g, int row)
{
    QStringList t;
    for (int c = 0; c < SekiTable::Cells; ++c)
        t << g->text(row, c);
    return t;
}

} // namespace

TEST_F(SekiWindowTest, OpeningAsksForTheListAndFillsTheTableByStudentRow)
{
    const QString file = list(kStsName, kStsHeader, stsStudents());
    ScriptedDialogs d;
    d.openFile(file, "Wählen Sie eine Kursliste");
    NotenSEKI* w = openWith(QString());
    SekiGrid* g = w->ui.Listb;

    // The blank line gives no row; each row keeps the student row it shows.
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(w->rowTags(), (QVector<int> { 1, 3 }));
    EXPECT_EQ(g->text(0, 0), "Adler, Ben");
    EXPECT_EQ(g->text(1, 0), "Celik, Ece");
    EXPECT_EQ(g->text(0, 2), "2");
    EXPECT_EQ(g->text(0, 5), "G2");
    EXPECT_EQ(g->text(0, 23), "G3");
    EXPECT_EQ(g->text(0, 24), "G2");
    EXPECT_EQ(g->text(1, 9), "E3");
    // Class 9 mathematics at a Stadtteilschule: exam columns; levels as bold level cells.
    EXPECT_EQ(g->columnCount(), 26);
    EXPECT_TRUE(g->computedLower(0, 1));
    EXPECT_FALSE(g->computedLower(0, 12));
    EXPECT_FALSE(g->computedLower(1, 1));
    EXPECT_TRUE(g->computedLower(1, 12));
    EXPECT_TRUE(w->ui.TextNiveau->isVisible());
    EXPECT_EQ(w->ui.schulf->caption(), "StS");
    EXPECT_EQ(w->ui.Kursname->text(), "Mathematik 1");
    EXPECT_EQ(w->ui.gewicht->text(), "40:60");
    // Stored mode 12: half-year 1 from S1 and M1.
    EXPECT_TRUE(w->ui.Radio1[0]->isChecked());
    EXPECT_TRUE(w->ui.ausTeilnoten->isChecked());
    EXPECT_FALSE(w->ui.Radio1[1]->isVisible());
    EXPECT_TRUE(w->ui.PushButton1->isVisible());
    // The import panel is closed; its strip stays.
    EXPECT_FALSE(w->ui.impor1->isVisible());
    EXPECT_TRUE(w->ui.AutoButton8->isVisible());
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(w->windowTitle(), "Noteneingabe SEK I - Tipp: Bewegen Sie sich mit den Pfeiltasten im der Liste");
}

TEST_F(SekiWindowTest, GradesAreCheckedWhenTheirCellIsLeft)
{
    struct Case {
        bool sts;
        int col;
        QString typed;
        QString stays;
        QString message; // "" for none
    } cases[] = {
        { true, 5, "e5", "G2", "" },
        { true, 5, "2+", "", "Ungültige Eingabe" },
        { true, 24, "G3+", "", "Ungültige Eingabe" }, // an exam grade has no tendency
        { true, 9, "7", "E3", "Ungültige Eingabe" }, // a refused grade keeps the one it replaced
        { false, 5, "2 +", "2+", "" },
        { false, 5, "n.b.", "nb", "" },
        { false, 6, "x", "", "Ungültige Eingabe" },
        { false, 2, "3a", "", "Ungültige Eingabe" }, // refused, not cut into digits
        { false, 2, "0", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        if (c.sts)
            list(kStsName, kStsHeader, stsStudents());
        else
            list(kGyName, kGyHeader, gyStudents());
        NotenSEKI* w = openWith(path("SEK I/" + (c.sts ? kStsName : kGyName)));
        const QString before = w->ui.Listb->text(1, c.col);
        {
            ScriptedDialogs d;
            if (!c.message.isEmpty())
                d.message(c.message);
            typeInto(w, 1, c.col, c.typed, Qt::Key_Return);
        }
        EXPECT_EQ(w->ui.Listb->text(1, c.col), c.stays);
        // A refused entry given back leaves nothing unsaved.
        EXPECT_EQ(w->sicher(), c.stays == before);
        TearDown();
        SetUp();
    }
}

TEST_F(SekiWindowTest, TypingClearsTheCheckMarksOfTheCell)
{
    list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(path("SEK I/" + kGyName));
    w->ui.Listb->setComputedLower(0, 11, true);
    w->ui.Listb->setComputedHigher(0, 11, true);
    clickCell(w, 0, 11);
    typeIntoGrid(w->ui.Listb, "2");
    EXPECT_FALSE(w->ui.Listb->computedLower(0, 11));
    EXPECT_FALSE(w->ui.Listb->computedHigher(0, 11));
}

TEST_F(SekiWindowTest, KeysMoveTheEditorThroughTheBlocks)
{
    list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(path("SEK I/" + kGyName));
    SekiGrid* g = w->ui.Listb;
    clickCell(w, 0, 4);
    keyIntoGrid(g, Qt::Key_Tab);
    EXPECT_EQ(std::pair(g->editRow(), g->editCol()), std::pair(1, 2));
    keyIntoGrid(g, Qt::Key_Down);
    EXPECT_EQ(std::pair(g->editRow(), g->editCol()), std::pair(0, 2));
    keyIntoGrid(g, Qt::Key_Up);
    EXPECT_EQ(std::pair(g->editRow(), g->editCol()), std::pair(0, 2));
    clickCell(w, 1, 22);
    keyIntoGrid(g, Qt::Key_Tab);
    EXPECT_EQ(std::pair(g->editRow(), g->editCol()), std::pair(0, 16));
    keyIntoGrid(g, Qt::Key_Left);
    EXPECT_EQ(std::pair(g->editRow(), g->editCol()), std::pair(1, 16));
}

TEST_F(SekiWindowTest, LevelCellsToggleAtAStadtteilschuleAndOpenTheRemarkElsewhere)
{
    list(kStsName, kStsHeader, stsStudents());
    NotenSEKI* w = openWith(path("SEK I/" + kStsName));
    clickCell(w, 1, 1);
    EXPECT_TRUE(w->ui.Listb->computedLower(1, 1));
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(w->ui.Listb->text(1, 9), "E3"); // the toggle changes nothing else
    clickCell(w, 1, 1);
    EXPECT_FALSE(w->ui.Listb->computedLower(1, 1));
    TearDown();
    SetUp();

    // At a Gymnasium the level cell opens the student's remark, first line without a break.
    list(kGyName, kGyHeader, gyStudents());
    writeFile("Anm-091 Deu (Xy)/AnmDeu CelikEce.txt", "erste Zeile\nzweite\n");
    NotenSEKI* g = openWith(path("SEK I/" + kGyName));
    clickCell(g, 1, 1);
    ASSERT_TRUE(RemarkEditor::exists());
    EXPECT_EQ(RemarkEditor::existing()->windowTitle(), "Anmerkung: Celik, Ece");
    EXPECT_TRUE(RemarkEditor::existing()->ui.TextArea1->toPlainText().startsWith("erste Zeile"));
    EXPECT_FALSE(g->ui.Listb->computedLower(1, 1));
    delete RemarkEditor::existing();
}

TEST_F(SekiWindowTest, ProposalAndCheckWorkOnTheTable)
{
    list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(path("SEK I/" + kGyName));
    SekiGrid* g = w->ui.Listb;
    ASSERT_TRUE(w->ui.ausTeilnoten->isVisible());
    w->ui.ausTeilnoten->setChecked(true);
    {
        ScriptedDialogs d;
        w->ui.Vorschlag->click();
    }
    // S 2 and M 3 at 40:60 give 3+; S 1 and M 2 give 2+.
    EXPECT_EQ(g->text(0, 11), "3+");
    EXPECT_EQ(g->text(1, 11), "2+");
    EXPECT_FALSE(w->sicher());

    // Check mode: an entered grade better than the computed one is marked bold (red).
    g->setText(0, 11, "2");
    {
        ScriptedDialogs d;
        w->ui.Kontrolle->click();
    }
    EXPECT_TRUE(g->computedLower(0, 11));
    EXPECT_EQ(g->text(0, 11), "2");
    EXPECT_FALSE(g->computedLower(1, 11));
}

TEST_F(SekiWindowTest, AYearProposalEmptiesTheHiddenTotalOfACourseWithoutExam)
{
    // Class 9 at a Gymnasium: no exam, the table shows 24 columns; Adler's line holds a total.
    const QString file = list("092-K Deu 1 (Xy).txt", "Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC",
        { studentLine("Adler, Ben", { { 11, "2" }, { 22, "3" }, { 26, "2" }, { 27, "2" }, { 28, "3" } }) });
    NotenSEKI* w = openWith(file);
    SekiGrid* g = w->ui.Listb;
    ASSERT_EQ(g->columnCount(), 24);
    ASSERT_EQ(g->text(0, 25), "3");
    ASSERT_FALSE(w->ui.Radio1[2]->isHidden());
    w->ui.Radio1[2]->setChecked(true);
    w->ui.ausHj->setChecked(true); // the year from the two half-year grades
    {
        ScriptedDialogs d;
        w->ui.Vorschlag->click();
    }
    EXPECT_FALSE(g->text(0, 23).isEmpty()) << "a year grade was proposed";
    EXPECT_EQ(g->text(0, 25), "") << "the total of a course without its exam now is emptied";
    EXPECT_EQ(g->text(0, 24), "2") << "the exam cell stays as read";
}

TEST_F(SekiWindowTest, TheFiftyFiftyHelpFollowsEveryLoadAndTheSchoolFormIsReadInAnyCase)
{
    NotenSEKI* w = openWith(list(kGyName, kGyHeader, gyStudents()));
    EXPECT_TRUE(w->ui.info50->isHidden()) << "40:60 read";
    const QString fifty = list("092-K Deu 2 (Xy).txt", "sts;2;092;K;0;Deutsch 2;Frau Xy;4;Mo 1/2;0;;;50:50;;;;;;ABC",
        gyStudents());
    {
        ScriptedDialogs d;
        d.openFile(fifty, "Wählen Sie eine Kursliste");
        w->Import_Action();
    }
    EXPECT_FALSE(w->ui.info50->isHidden());
    EXPECT_EQ(w->ui.schulf->caption(), "StS") << "\"sts\" names the Stadtteilschule";
    ScriptedDialogs d;
    d.openFile(path("SEK I/" + kGyName), "Wählen Sie eine Kursliste");
    w->Import_Action();
    EXPECT_TRUE(w->ui.info50->isHidden());
    EXPECT_EQ(w->ui.schulf->caption(), "Gy");
}

TEST_F(SekiWindowTest, NbForAllWritesTheHalfYearOfTheTargetAndIsUnsavedData)
{
    list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(path("SEK I/" + kGyName));
    {
        ScriptedDialogs d;
        d.message("wirklich bei allen Schülern", "Abbruch");
        w->ui.PushButton3->click();
    }
    EXPECT_TRUE(w->sicher());
    {
        ScriptedDialogs d;
        d.message("wirklich bei allen Schülern", "Eintragen");
        w->ui.PushButton3->click();
    }
    EXPECT_EQ(w->ui.Listb->text(0, 11), "nb");
    EXPECT_EQ(w->ui.Listb->text(1, 11), "nb");
    EXPECT_EQ(w->ui.Listb->text(0, 22), "");
    EXPECT_FALSE(w->sicher());
}

TEST_F(SekiWindowTest, HalfYearSwitchMovesTheListOnAndTheSaveWritesHalfYearTwo)
{
    const QString file = list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(file);
    {
        ScriptedDialogs d;
        d.message("Wollen Sie Noten für das 2. Halbjahr eingeben?", "Abbruch");
        w->ui.PushButton1->click();
    }
    EXPECT_TRUE(w->ui.PushButton1->isVisible());
    EXPECT_EQ(w->kurs().Hj, 1);
    {
        ScriptedDialogs d;
        d.message("Wollen Sie Noten für das 2. Halbjahr eingeben?", "Hj1->Hj2");
        w->ui.PushButton1->click();
    }
    EXPECT_FALSE(w->ui.PushButton1->isVisible());
    EXPECT_EQ(gm::sem, 1); // the program-wide course takes the half-year with the save
    EXPECT_EQ(gm::Hj, 1);
    EXPECT_TRUE(w->ui.Radio1[1]->isChecked());
    EXPECT_TRUE(w->ui.gewichtS2->isVisible());
    EXPECT_TRUE(w->ui.ausHj->isVisible()); // class 9
    EXPECT_FALSE(w->sicher());
    const QString target = path("SEK I/092-K Deu 1 (Xy).txt");
    {
        ScriptedDialogs d;
        d.saveFile(target, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
    }
    const QString saved = QString::fromUtf8(readFile("SEK I/092-K Deu 1 (Xy).txt"));
    // Field 14 as read (nothing changed its source); half-year, stage and mode follow the switch.
    EXPECT_TRUE(saved.startsWith("Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;21;ABC\n"))
        << saved.toStdString();
    EXPECT_EQ(gm::sem, 2);
}

TEST_F(SekiWindowTest, HelpTextsFollowTheSchoolForm)
{
    const QString sts = NotenSEKI::infoNotenvorschText("sts");
    const QString gy = NotenSEKI::infoNotenvorschText("Gy");
    EXPECT_TRUE(gy.startsWith("\nWichtig: Noten am Schuljahresende:"));
    EXPECT_TRUE(gy.endsWith("In den Klassenstufen 6, 9, 10 müssen Jahresnoten gegeben werden. "));
    EXPECT_TRUE(sts.startsWith(gy));
    EXPECT_TRUE(sts.contains("verändern  kann."));

    list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(path("SEK I/" + kGyName));
    w->infoNoten_Action();
    ASSERT_TRUE(InfoWindow::exists());
    EXPECT_TRUE(InfoWindow::existing()->ui.message->text().startsWith("\nBesondere Noteneingaben:"));
    w->infoGewicht_Action(); // a second button replaces the text
    EXPECT_TRUE(InfoWindow::existing()->ui.message->text().startsWith("\nSollen alle schriftlichen"));
    delete InfoWindow::existing();
}

TEST_F(SekiWindowTest, TheProposalHelpStandsBesideItsWindowAndHoldsItsWholeText)
{
    const QString file = list("091-K Deu 2 (Xy).txt", "StS;1;091;K;0;Deutsch 2;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC",
        gyStudents());
    NotenSEKI* w = openWith(file);
    w->move(40, 30);
    QTest::mouseClick(w->ui.infoNotenvorsch, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(InfoWindow::exists());
    InfoWindow* iw = InfoWindow::existing();
    const QLabel* m = iw->ui.message;
    ASSERT_TRUE(m->text().contains("verändern  kann."));
    EXPECT_GE(m->height(), m->heightForWidth(m->width())) << "the text is not cut";
    EXPECT_GE(iw->ui.PushClose->y(), m->geometry().bottom()) << "OK covers none of it";
    EXPECT_LE(iw->ui.PushClose->geometry().bottom(), iw->ui.form->height());
    EXPECT_LE(iw->ui.form->geometry().bottom(), iw->height());
    // Beside the window (right of it, or left where the right has no room), on the screen.
    const QRect f = w->frameGeometry();
    const QRect g = iw->frameGeometry();
    const QRect avail = w->screen()->availableGeometry();
    EXPECT_NE(g.topLeft(), avail.topLeft()) << "not at the screen's corner";
    const bool beside = g.left() == f.right() + 1 || g.right() + 1 == f.left();
    const bool held = g.right() == avail.right() || g.left() == avail.left();
    EXPECT_TRUE(beside || held) << g.x() << "," << g.y() << " beside " << f.x() << "," << f.y();
    EXPECT_TRUE(avail.contains(g.topLeft()));
    delete InfoWindow::existing();
}

// ---- saving -------------------------------------------------------------------------------

TEST_F(SekiWindowTest, SaveAndReloadKeepTheGradesWithTheirStudents)
{
    const QString file = list(kStsName, kStsHeader, stsStudents());
    NotenSEKI* w = openWith(file);
    {
        ScriptedDialogs d;
        typeInto(w, 1, 11, "E2");
    }
    clickCell(w, 1, 1); // Celik now on the raised level in half-year 1
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
        EXPECT_TRUE(d.transcript.join("|").contains(kStsName));
    }
    EXPECT_TRUE(w->sicher());
    const QStringList lines = QString::fromUtf8(readFile("SEK I/" + kStsName)).split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two students, the last line end
    EXPECT_EQ(lines[0], kStsHeader) << "nothing of the header was changed";
    EXPECT_EQ(lines[1].count(';'), 27);
    EXPECT_TRUE(lines[1].startsWith("Adler, Ben;9a (Ra);;2;;;G2;;;;G2;G3;;1;"));
    EXPECT_TRUE(lines[2].startsWith("Celik, Ece;9a (Ra);;;;;;;;;E3;E2;E2;1;"));
    EXPECT_EQ(lines[2].section(';', 24, 24), "1");
    const QStringList before0 = rowTexts(w->ui.Listb, 0), before1 = rowTexts(w->ui.Listb, 1);
    delete NotenSEKI::existing();

    // Reloaded: the same table.
    gm::resetAllForTests();
    gm::PfadNoten = path("SEK I");
    NotenSEKI* again = openWith(file);
    ASSERT_EQ(again->ui.Listb->rowCount(), 2);
    EXPECT_EQ(rowTexts(again->ui.Listb, 0), before0);
    EXPECT_EQ(rowTexts(again->ui.Listb, 1), before1);
    EXPECT_TRUE(again->ui.Listb->computedLower(1, 1));
}

TEST_F(SekiWindowTest, AnEncipheredSaveWritesTheBinAndThenOffersToDeleteThePlainTwin)
{
    const QString file = list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(file);
    w->ui.verschlu->setChecked(true);
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
        ASSERT_TRUE(w->Sichern());
    }
    const QString bin = path("SEK I/091-K Deu 1 (Xy).bin");
    EXPECT_TRUE(QFileInfo::exists(bin));
    EXPECT_FALSE(QFileInfo::exists(file));
    const QStringList before0 = rowTexts(w->ui.Listb, 0);
    delete NotenSEKI::existing();

    gm::resetAllForTests();
    gm::PfadNoten = path("SEK I");
    NotenSEKI* again = openWith(bin);
    ASSERT_EQ(again->ui.Listb->rowCount(), 2);
    EXPECT_EQ(rowTexts(again->ui.Listb, 0), before0);
    // The hidden exam and total cells of a 24-column course come back as they were.
    EXPECT_EQ(again->ui.Listb->columnCount(), 24);
    EXPECT_EQ(again->ui.Listb->text(0, 24), "2");
    EXPECT_EQ(again->ui.Listb->text(0, 25), "3");
}

TEST_F(SekiWindowTest, ACourseLoadedElsewhereMeanwhileIsNotWrittenInto)
{
    const QString mine = list(kGyName, kGyHeader, gyStudents());
    const QString other = list("081-K Eng 1 (Zz).txt", "Gy;1;081;K;0;Englisch 1;Herr Zz;3;;0;;;;;;;;;",
        { studentLine("Other, One"), studentLine("Other, Two"), studentLine("Other, Three") });
    NotenSEKI* w = openWith(mine);
    {
        ScriptedDialogs d;
        typeInto(w, 0, 11, "1");
    }
    ASSERT_TRUE(gm::LeseDaten("UTF-8", other)); // another window loads its course
    EXPECT_FALSE(w->ownsCurrentCourse());
    {
        ScriptedDialogs d;
        d.saveFile(mine, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
        // The save proposes the window's own file.
        EXPECT_TRUE(d.transcript.join("|").contains(kGyName)) << d.transcript.join("|").toStdString();
    }
    EXPECT_TRUE(QString::fromUtf8(readFile("SEK I/" + kGyName)).contains("Adler, Ben;9a (Ra);;;;;;;;;2;3;1;"));
    EXPECT_EQ(gm::KGroesse, 3);
    EXPECT_EQ(gm::SchDat[1].value(1), "Other, One");
    EXPECT_EQ(gm::SchDat[1].value(13), "");
    EXPECT_EQ(gm::Fachkurz, "Eng");
}

TEST_F(SekiWindowTest, AListThatLookedCutOffIsReplacedOnlyWhenAsked)
{
    QStringList students = gyStudents();
    students[2] = "Celik, Ece;9a"; // the last line ends early, without its line end
    const QString file = list(kGyName, kGyHeader, students);
    writeFile("SEK I/" + kGyName, readFile("SEK I/" + kGyName).chopped(1));
    NotenSEKI* w;
    {
        ScriptedDialogs d;
        d.allowAnyMessage(); // the reader's own warning
        w = openWith(file);
    }
    const QByteArray old = readFile("SEK I/" + kGyName);
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        d.message("sah beim Laden unvollständig aus", "Abbrechen");
        EXPECT_FALSE(w->Sichern());
    }
    EXPECT_EQ(readFile("SEK I/" + kGyName), old);
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        d.message("sah beim Laden unvollständig aus", "Ersetzen");
        EXPECT_TRUE(w->Sichern());
    }
    EXPECT_NE(readFile("SEK I/" + kGyName), old);
}

// ---- closing ------------------------------------------------------------------------------

TEST_F(SekiWindowTest, ClosingWithUnsavedGradesClosesOnlyAfterASave)
{
    const QString file = list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(file);
    {
        ScriptedDialogs d;
        typeInto(w, 0, 11, "1");
    }
    // "Daten sichern", the save dialog cancelled: the window stays, through either way.
    for (bool exitButton : { false, true }) {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        d.saveFile(QString(), "Sichern Sie die Datei");
        if (exitButton)
            w->Ausgang1_Action();
        else
            w->close();
        QApplication::processEvents();
        ASSERT_TRUE(NotenSEKI::exists());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->sicher());
    }
    // "Daten sichern" with a save that goes through: saved, then closed.
    {
        ScriptedDialogs d;
        d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
        d.saveFile(file, "Sichern Sie die Datei");
        w->Ausgang1_Action();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NotenSEKI::exists());
    EXPECT_TRUE(QString::fromUtf8(readFile("SEK I/" + kGyName)).contains("Adler, Ben;9a (Ra);;;;;;;;;2;3;1;"));
}

TEST_F(SekiWindowTest, SchliessenLosesTheEditsAndSavedClosesWithoutAQuestion)
{
    const QString file = list(kGyName, kGyHeader, gyStudents());
    const QByteArray old = readFile("SEK I/" + kGyName);
    NotenSEKI* w = openWith(file);
    {
        ScriptedDialogs d; // saved: no question at all
        w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NotenSEKI::exists());
    w = openWith(file);
    {
        ScriptedDialogs d;
        typeInto(w, 0, 11, "1");
        d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
        w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(NotenSEKI::exists());
    EXPECT_EQ(readFile("SEK I/" + kGyName), old);
}

class SekiSaveFaults : public SekiWindowTest, public WriteFaultParam {};

TEST_P(SekiSaveFaults, AFailedSaveKeepsTheOldListAndTheWindowOpen)
{
    list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(path("SEK I/" + kGyName));
    {
        ScriptedDialogs d;
        typeInto(w, 0, 11, "1");
    }
    const QString target = path("Ziel/" + kGyName);
    expectWriteFault(target,
        [&](ScriptedDialogs& d) {
            d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
            d.saveFile(target, "Sichern Sie die Datei");
            if (QFileInfo(target).isFile()) // a file this window did not read
                d.message(Said::foreign(target), "Ersetzen");
            w->close();
            QApplication::processEvents();
            EXPECT_TRUE(NotenSEKI::exists());
            EXPECT_FALSE(w->sicher());
        },
        QStringList { "Die Kursliste konnte nicht gesichert werden. Die bisherige Datei ist unverändert.",
            "Datei oder Ordner ist schreibgeschützt!" });
}
ZEL_WRITE_FAULTS(SekiSaveFaults);

// ---- looking at it --------------------------------------------------------------------------

TEST_F(SekiWindowTest, ShotWithTwentyEightStudentsInBothHalfYears)
{
    QStringList students;
    const char* grades[] = { "G1", "G2+", "G3", "G4-", "E2", "E3+", "E4", "G2" };
    for (int i = 0; i < 28; ++i) {
        const QString g = QString::fromLatin1(grades[i % 8]);
        students << studentLine(QStringLiteral("Schüler%1, Vorname").arg(i + 1, 2, 10, QChar('0')),
            { { 4, QString::number(i % 5) }, { 5, i % 5 > 2 ? "1" : "" }, { 7, g }, { 8, g }, { 11, g },
                { 12, g }, { 13, g }, { 14, i % 3 == 0 ? "1" : "2" }, { 18, g }, { 22, g }, { 23, g },
                { 24, g }, { 25, i % 4 == 0 ? "1" : "2" }, { 26, g }, { 27, "G3" } });
    }
    const QString file = list("092-K Mat 1 (Xy).txt",
        "StS;2;092;K;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;25:25:50;30:70;40:60;2;;;;31;ABC", students);
    NotenSEKI* w = openWith(file);
    ASSERT_EQ(w->ui.Listb->rowCount(), 28);
    EXPECT_TRUE(w->ui.Radio1[2]->isChecked());
    EXPECT_TRUE(w->ui.ausHj->isChecked());
    EXPECT_TRUE(w->ui.Gewauf2->Value());
    SekiGrid* g = w->ui.Listb;
    g->setComputedLower(2, 11, true);
    g->setComputedHigher(3, 22, true);
    g->selectRow(1);
    w->resize(1158, w->height());
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    auto at = [&](int row, int col, QPoint offset) {
        const QRect r = g->visualRect(g->model()->index(row, col));
        return shot.pixelColor(g->viewport()->mapTo(w, r.topLeft() + offset));
    };
    // The selected row shows its name cell framed in black on white, not the view's highlight.
    EXPECT_EQ(at(1, 0, { 1, 12 }), QColor(Qt::black)) << "the frame";
    EXPECT_EQ(at(1, 0, { 4, 4 }), QColor(Qt::white)) << "no highlight fill";
    EXPECT_EQ(at(0, 0, { 4, 4 }), QColor(229, 252, 255)) << "an even row's name cell";
    EXPECT_EQ(at(1, 5, { 4, 4 }), at(0, 5, { 4, 4 })) << "a grade column keeps its colour when selected";
    EXPECT_TRUE(saveShot(QPixmap::fromImage(shot), "reportgrades/notenseki-28.png"));
}

// ---- opening and the small tools ----------------------------------------------------------

TEST_F(SekiWindowTest, OpeningKeepsALoadedCourseAndPlacesThePalette)
{
    const QString file = list(kGyName, kGyHeader, gyStudents());
    ASSERT_TRUE(gm::LeseDaten("UTF-8", file));
    PrintSettings::druckfenster = true;
    NotenSEKI* w;
    {
        ScriptedDialogs d; // no dialog: the loaded course is shown
        w = NotenSEKI::instance();
        w->show();
    }
    EXPECT_EQ(w->ui.Listb->rowCount(), 2);
    EXPECT_TRUE(Druckeinstellung::instance()->isVisible());
    EXPECT_EQ(w->ui.Listb->columnCount(), 24); // Gymnasium class 9: no exam columns
    Druckeinstellung::destroyInstance();
}

// A list of another stage is shown, and named once.
TEST_F(SekiWindowTest, AListNotMeantForSekOneIsShownWithTheMessageOnce)
{
    const QString file = list("VS1-K Bio 1 (Xy).txt", "Gy;1;VS1;K;0;Biologie 1;Frau Xy;3;;0;;;;;;;;;",
        { studentLine("Adler, Ben") });
    ScriptedDialogs d;
    d.message("nicht für die Sekundarstufe I vorgesehen");
    NotenSEKI* w = openWith(file);
    EXPECT_EQ(w->ui.Listb->rowCount(), 1);
    EXPECT_EQ(d.messages().size(), 1);
}

TEST_F(SekiWindowTest, SchoolFormTextSizeAndImportPanel)
{
    list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(path("SEK I/" + kGyName));
    EXPECT_FALSE(w->ui.TextNiveau->isVisible());
    w->ui.schulf->choose(2); // StS
    EXPECT_TRUE(w->ui.TextNiveau->isVisible());
    EXPECT_EQ(w->kurs().Schulform, "StS");
    EXPECT_FALSE(w->sicher()); // the save writes it

    // At a Stadtteilschule class 9 German has its exam import; a second click closes the panel.
    w->AutoButton8_Action();
    EXPECT_TRUE(w->ui.BevelButton1->isVisible());
    EXPECT_TRUE(w->ui.impor2->isVisible());
    w->ui.Check[6]->setChecked(true);
    w->AutoButton8_Action();
    EXPECT_FALSE(w->ui.BevelButton1->isVisible());
    EXPECT_FALSE(w->ui.Check[6]->isVisible());
    w->ui.schulf->choose(1); // Gy: class 9 has no exam
    w->AutoButton8_Action();
    EXPECT_FALSE(w->ui.impor2->isVisible());
    EXPECT_TRUE(w->ui.Check[6]->isChecked());

    for (int i = 0; i < 3; ++i)
        w->Plus_Action();
    EXPECT_EQ(w->ui.Listb->textSize(), 15);
    for (int i = 0; i < 20; ++i)
        w->Minus_Action();
    EXPECT_EQ(w->ui.Listb->textSize(), 1);
    EXPECT_EQ(w->ui.Listb->verticalHeader()->defaultSectionSize(), 24);
}

// A press on the school-form switch with a grade still open in its cell ends the edit under
// the school form it was typed for; a grade refused there is named and the menu stays shut.
TEST_F(SekiWindowTest, TheSchoolFormSwitchEndsTheOpenEditFirst)
{
    const struct {
        bool sts; // the list's school form
        QString typed; // a grade of a Gymnasium only
        bool refused;
    } cases[] = { { false, "2+", false }, { true, "2+", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sts ? "from StS" : "from Gy");
        NotenSEKI* w = openWith(
            c.sts ? list(kStsName, kStsHeader, stsStudents()) : list(kGyName, kGyHeader, gyStudents()));
        SekiGrid* g = w->ui.Listb;
        const QString before = g->text(1, 5);
        clickCell(w, 1, 5);
        typeOverInGrid(g, c.typed);
        bool opened = false;
        {
            ScriptedDialogs d;
            if (c.refused)
                d.message("Ungültige Eingabe");
            // the menu that opens on the press: the other school form is chosen in it
            QMenu* menu = w->ui.schulf->itemMenu();
            QTimer::singleShot(0, menu, [&] {
                opened = menu->isVisible();
                if (opened) {
                    menu->actions().value(c.sts ? 1 : 2)->trigger();
                    menu->hide();
                }
            });
            QTest::mousePress(w->ui.schulf, Qt::LeftButton);
            QTest::mouseRelease(w->ui.schulf, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(d.pending(), 0);
        }
        EXPECT_FALSE(g->isEditing());
        EXPECT_EQ(opened, !c.refused);
        EXPECT_EQ(g->text(1, 5), c.refused ? before : c.typed);
        EXPECT_EQ(w->kurs().Schulform, c.refused == c.sts ? "StS" : "Gy");
        TearDown();
        SetUp();
    }
}

TEST_F(SekiWindowTest, TheChosenSchoolFormIsTheWindowsUntilTheSave)
{
    const QString file = list(kGyName, kGyHeader, gyStudents());
    NotenSEKI* w = openWith(file);
    ASSERT_EQ(gm::Schulform, "Gy");
    w->ui.schulf->choose(2); // StS
    EXPECT_EQ(w->kurs().Schulform, "StS");
    EXPECT_EQ(gm::Schulform, "Gy") << "the program-wide course is not the window's before the save";
    {
        ScriptedDialogs d;
        d.saveFile(file, "Sichern Sie die Datei");
        ASSERT_TRUE(w->Sichern());
    }
    EXPECT_EQ(gm::Schulform, "StS");
    EXPECT_TRUE(QString::fromUtf8(readFile("SEK I/" + kGyName)).startsWith("StS;"));
}

TEST_F(SekiWindowTest, LevelsAGymnasiumDoesNotShowStayAsRead)
{
    // The levels of half-year 1 and 2 (fields 14 and 25) in a Gymnasium list.
    const QString gy = list(kGyName, kGyHeader,
        { studentLine("Adler, Ben", { { 11, "2" }, { 14, "1" }, { 25, "2" } }),
            studentLine("Celik, Ece", { { 11, "1" }, { 14, "1" }, { 25, "1" } }) });
    auto fields = [&](const QString& name) {
        for (const QString& l : QString::fromUtf8(readFile("SEK I/" + kGyName)).split('\n'))
            if (l.startsWith(name + ";")) {
                const QStringList f = l.split(';');
                return QStringList { f.value(13), f.value(24) };
            }
        return QStringList { "no line" };
    };
    NotenSEKI* w = openWith(gy);
    w->ui.Listb->setText(0, 11, "3");
    ScriptedDialogs d;
    d.saveFile(gy, "Sichern Sie die Datei");
    ASSERT_TRUE(w->Sichern());
    EXPECT_EQ(fields("Adler, Ben"), (QStringList { "1", "2" })) << "a Gymnasium shows no levels";
    // At a Stadtteilschule they are shown as the list holds them; the teacher clicks one.
    w->ui.schulf->choose(2);
    EXPECT_TRUE(w->ui.Listb->computedLower(0, SekiTable::LevelCell1));
    EXPECT_FALSE(w->ui.Listb->computedLower(0, SekiTable::LevelCell2));
    clickCell(w, 1, SekiTable::LevelCell2);
    d.saveFile(gy, "Sichern Sie die Datei");
    ASSERT_TRUE(w->Sichern());
    EXPECT_EQ(fields("Adler, Ben"), (QStringList { "1", "2" }));
    EXPECT_EQ(fields("Celik, Ece"), (QStringList { "1", "2" }));
    // Back at a Gymnasium the marks stay as clicked; shown again, as they were.
    w->ui.schulf->choose(1);
    w->ui.schulf->choose(2);
    EXPECT_FALSE(w->ui.Listb->computedLower(1, SekiTable::LevelCell2));
}

TEST_F(SekiWindowTest, TheEntryTargetAndTheSourceBoxesAreSavedData)
{
    const QString file = list("092-K Deu 1 (Xy).txt",
        "Gy;2;092;K;0;Deutsch 1;Frau Xy;4;;0;;;40:60;;;;;21;ABC", gyStudents());
    NotenSEKI* w = openWith(file);
    EXPECT_TRUE(w->ui.Radio1[1]->isChecked());
    EXPECT_TRUE(w->sicher());
    QTest::mouseClick(w->ui.Radio1[2], Qt::LeftButton);
    EXPECT_TRUE(w->ui.Radio1[2]->isChecked());
    EXPECT_TRUE(w->ui.ausallem1->isVisible());
    EXPECT_FALSE(w->ui.ausTeilnoten->isVisible());
    EXPECT_FALSE(w->sicher());
    w->ui.ausHj12->click();
    EXPECT_TRUE(w->ui.Gewauf2->isVisible());
    {
        ScriptedDialogs d;
        d.saveFile(file);
        ASSERT_TRUE(w->Sichern());
    }
    EXPECT_EQ(QString::fromUtf8(readFile("SEK I/092-K Deu 1 (Xy).txt")).section('\n', 0, 0).section(';', 17, 17), "32");
}

TEST_F(SekiWindowTest, AListWithoutStudentsShowsItsCourseDataAndSaysSo)
{
    const QString file = list(kGyName, kGyHeader, {});
    ScriptedDialogs d;
    d.message("Die Liste enthält keine Schüler.");
    NotenSEKI* w = openWith(file);
    EXPECT_EQ(d.pending(), 0) << d.transcript.join('|').toStdString();
    EXPECT_EQ(w->ui.Listb->rowCount(), 0);
    EXPECT_EQ(w->ui.Kursname->text(), "Deutsch 1");
    EXPECT_EQ(w->datei(), file);
    EXPECT_TRUE(w->sicher());
}

// A class-9 Deutsch list in half-year 2 whose half-year 1 holds two written grades and the
// weighting "50": one weight that stands for each of two written columns. The half-year 2
// proposal does not judge half-year 1's weighting, and the year from all written grades counts
// both of its columns at 50.
TEST_F(SekiWindowTest, TheWeightingOfTheListIsJudgedAsItHoldsItAndOnlyWhereTheRunReadsIt)
{
    struct Case {
        const char* kind; // header field 18: the entry target and source read
        int column; // the proposed cell
        const char* proposed;
    } cases[] = {
        // half-year 2: S2 of 2 and 4 is 3, with M2 3 at 40:60 the half-year grade is 3
        { "21", 22, "3 " },
        // the year from all written grades: 2 and 4 of half-year 1 at 50 each, 2 and 4 of
        // half-year 2 at 25 each give 8 (3); with M1 2 and M2 3 at 40:60 the year grade is 3+
        { "33", 23, "3+" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString file = list("092-K Deu 1 (Xy).txt",
            QStringLiteral("Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;50;;40:60;;;;;%1;ABC").arg(c.kind),
            { studentLine("Adler, Ben", { { 7, "2" }, { 8, "4" }, { 11, "3" }, { 12, "2" }, { 13, "2" },
                                            { 18, "2" }, { 19, "4" }, { 23, "3" } }) });
        NotenSEKI* w = openWith(file);
        ASSERT_EQ(w->ui.gewichtS->text(), "50");
        {
            ScriptedDialogs d;
            w->ui.Vorschlag->click();
            EXPECT_EQ(d.transcript, QStringList()) << "no message: every written grade has its weight";
        }
        EXPECT_EQ(w->ui.Listb->text(0, c.column), c.proposed);
        reportwindow::close<NotenSEKI>();
    }
}

// The total of year and exam grade stands only while they give it: a year or exam grade typed
// or imported after the proposal that gives another total takes it away; a total they did not
// give stays.
TEST_F(SekiWindowTest, AYearOrExamGradeChangedAfterTheProposalTakesTheTotalItGaveAway)
{
    struct Case {
        int col;
        const char* typed; // empty: the exam list's grade is imported instead
        const char* total; // the total after it
    } cases[] = {
        { 24, "E1", "" },
        { 23, "E1", "" },
        { 23, "", "" }, // the year grade deleted: no total
        { 24, nullptr, "" }, // the exam list gives Adler E2
    };
    // Mathematik is an exam subject of class 9 at a Stadtteilschule
    const QStringList subjects = gm::Faecher;
    gm::Faecher[1] = QStringLiteral("Mathematik");
    const auto restore = qScopeGuard([subjects] { gm::Faecher = subjects; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << " " << (c.typed ? c.typed : "import"));
        // class 9 at a Stadtteilschule: the exam columns; the year is half-year 2's grade
        const QString file = list("092-K Mat 1 (Xy).txt", "StS;2;092;K;0;Mathematik 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;30;ABC",
            { studentLine("Adler, Ben", { { 24, "G3" }, { 27, "G2" } }),
                studentLine("Celik, Ece", { { 24, "G3" }, { 27, "G2" } }) });
        NotenSEKI* w = openWith(file);
        SekiGrid* g = w->ui.Listb;
        ASSERT_EQ(g->columnCount(), 26);
        ASSERT_TRUE(w->ui.gleichHj2->isChecked());
        {
            ScriptedDialogs d;
            w->ui.Vorschlag->click();
        }
        ASSERT_EQ(g->text(0, 23), "G3");
        const QString total = g->text(0, 25);
        ASSERT_FALSE(total.isEmpty());
        g->setText(1, 25, "E1"); // not what G3 and G2 give: it stays
        {
            ScriptedDialogs d;
            if (c.typed) {
                typeInto(w, 0, c.col, c.typed, Qt::Key_Return);
                typeInto(w, 1, c.col, c.typed, Qt::Key_Return);
            } else {
                w->AutoButton8_Action();
                d.openFile(writeFile("SEK I/Pr-091-K Mat 1 (Xy).txt",
                               "StS;09;K;Mathematik 1;Frau Xy;Pr\nAdler, Ben;;;;;;;E2;\nCelik, Ece;;;;;;;E2;\n"),
                    "Wählen Sie die Datei mit den Prüfungsnoten");
                w->impor2_Action();
                ASSERT_EQ(g->text(0, 24), "E2");
            }
        }
        EXPECT_EQ(g->text(0, 25), c.total);
        EXPECT_EQ(g->text(1, 25), "E1");
        reportwindow::close<NotenSEKI>();
    }
}

// A grade typed after "Notenvorschlag" takes away the written mean S and the half-year grade
// the row's grades gave before, where they now give another; a result they still give, and one
// typed by hand, stays.
TEST_F(SekiWindowTest, AGradeTypedAfterTheProposalTakesTheResultsItNoLongerGivesAway)
{
    struct Case {
        int col;
        const char* typed;
        bool sStays, gradeStays;
    } cases[] = {
        { 5, "1", false, false }, // 1 and 4 give S 2-, with M 3 the grade 3+
        { 5, "2+", false, true }, // 2+ and 4 give S 3+, with M 3 still the grade 3
        { 10, "1", true, false }, // S 3 and M 1 give 2+
        { 6, "", false, false }, // s1 alone gives S 2 and the grade 3+
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << " " << c.typed);
        // class 8 at a Gymnasium, half-year 1 from all partial grades
        const QString file = list("081-K Deu 1 (Xy).txt", "Gy;1;081;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;11;ABC",
            { studentLine("Adler, Ben", { { 7, "2" }, { 8, "4" }, { 12, "3" } }),
                studentLine("Celik, Ece", { { 7, "2" }, { 8, "4" }, { 12, "3" } }) });
        NotenSEKI* w = openWith(file);
        SekiGrid* g = w->ui.Listb;
        {
            ScriptedDialogs d;
            w->ui.Vorschlag->click();
            EXPECT_EQ(d.transcript, QStringList());
        }
        const QString S = g->text(0, 9), grade = g->text(0, 11);
        ASSERT_EQ(S.trimmed(), "3");
        ASSERT_EQ(grade.trimmed(), "3");
        {
            ScriptedDialogs d;
            typeInto(w, 1, 11, "1", Qt::Key_Return); // Celik's grade by hand
            typeInto(w, 0, c.col, c.typed, Qt::Key_Return);
            typeInto(w, 1, c.col, c.typed, Qt::Key_Return);
        }
        EXPECT_EQ(g->text(0, 9), c.sStays ? S : QString());
        EXPECT_EQ(g->text(0, 11), c.gradeStays ? grade : QString());
        EXPECT_EQ(g->text(1, 11), "1") << "typed by hand: it stays";
        reportwindow::close<NotenSEKI>();
    }
}
