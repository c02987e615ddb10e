// The written-Abitur window driven as the teacher drives it: opening with the task file and an
// exam list, the task choice, ticks and deductions, both markings, saving and the close paths.
#include <QPointer>
#include "AbiturTestEnv.h"
#include "core/TwinFile.h"

#include "core/CourseList.h"
#include "core/CurrentCourse.h"
#include "core/HalfYearList.h"
#include "core/TestList.h"
#include "support/Said.h"

namespace
{
// Ben's two markings combined: a change the window holds unsaved.
void unsaved(NotenschrAbitur* w)
{
    w->ui.Listb->setCell(0, 2, "10");
    w->ui.Listb->setCell(0, 3, "12");
    w->ui.Berechne1->click();
    ASSERT_FALSE(w->sicher());
}
} // namespace

TEST_F(AbiturTest, OpensOnTheHandedListAndChoosesItsTask)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    EXPECT_EQ(w->ui.Listb->RowCount(), 4);
    EXPECT_EQ(w->ui.Kursname->text(), "GK Biologie 3");
    EXPECT_EQ(w->ui.lehrername->text(), "Frau Xy");
    EXPECT_EQ(w->ui.Schulname->text(), "Gymnasium Nord");
    EXPECT_EQ(w->ui.Listb->Cell(2, 0), "Celik, Cem");
    // the first pupil's task; its pupils ticked
    EXPECT_EQ(w->aufgabeText(), "Biologie gA Genetik");
    EXPECT_EQ(w->shownColumns(), 11);
    EXPECT_EQ(ticks(w), QStringList({ "x", "-", "-", "x" }));
    EXPECT_EQ(w->z.AufgabeNr, 1);
    EXPECT_TRUE(w->z.Notenpunkte);
    EXPECT_TRUE(w->ui.Berechne->isVisible());
    EXPECT_FALSE(w->ui.InfoKomp12->isVisible()); // hidden at the end of the opening
    EXPECT_FALSE(w->ui.InfoKomp1->isVisible());
    EXPECT_FALSE(w->ui.verschlu->isChecked());
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(w->ui.ListBoxHeader2->headers().mid(7),
        QStringList({ "Teil A", " ", "Teil B", " " }));
    // deductions as read: Anna 1 point, Dana 2
    EXPECT_EQ(w->ui.Listb->abzug(1), 1);
    EXPECT_EQ(w->ui.Listb->abzug(3), 2);
    // the protocol buttons and the switch work
    EXPECT_TRUE(w->ui.AutoButton1->isEnabled());
    EXPECT_TRUE(w->ui.AutoButton2->isEnabled());
    EXPECT_TRUE(w->ui.Teilaufg->isEnabled());
}

TEST_F(AbiturTest, OpeningWays)
{
    // no folder: only the folder message
    gm::PfadAbitur.clear();
    d.message("Der Pfad zum Ordner mit den Prüfungslisten ist noch nicht festgelegt.");
    NotenschrAbitur* w = NotenschrAbitur::instance();
    EXPECT_EQ(w->ui.PopupMenu3->count(), 0);
    EXPECT_EQ(w->shownColumns(), 24);
    reopen();

    // the open dialog: a chosen list is read; the SEK I warning follows a handed list only
    gm::PfadAbitur = path("Abitur");
    d.openFile(list("schrAbi-Mat.txt"), "Wählen Sie eine Prüfungs-Kursliste");
    w = NotenschrAbitur::instance();
    EXPECT_EQ(w->ui.Listb->RowCount(), 2);
    EXPECT_TRUE(w->ui.InfoKomp1->isVisible() || !w->isVisible());
    EXPECT_EQ(w->pfad(), path("Abitur/schrAbi-Mat.txt"));
    reopen();

    // a SEK I course loaded before: the list handed over is read as it is, without a word
    ASSERT_TRUE(gm::LeseDaten("UTF-8", writeCourseList("Kurse/092-K Deu 1 (Xy).txt",
        "Gy;2;092;K;0;Deutsch 1;Frau Xy;4;Mo 1/2;0;;;40:60;;;;;;ABC", { "Adam, Eva;9a" })));
    ASSERT_TRUE(gm::SEKI);
    w = openOn(path("Abitur/schrAbi-Mat.txt"));
    EXPECT_EQ(w->ui.Listb->RowCount(), 2);
    EXPECT_EQ(w->pfad(), path("Abitur/schrAbi-Mat.txt"));
    reopen();

    // a path without a file: no list, said to be gone
    CurrentCourse::leeren(false);
    d.message("Die Liste \"fehlt.txt\" gibt es nicht mehr im Ordner");
    w = openOn(path("Abitur/fehlt.txt"));
    EXPECT_EQ(w->ui.Listb->RowCount(), 0);
    EXPECT_EQ(w->shownColumns(), 7);
}

TEST_F(AbiturTest, MissingTaskFileIsToldAndTheListStillRead)
{
    QFile::remove(path("Abitur/Abituraufgaben 2025.txt"));
    d.message("Abituraufgaben 2025.txt");
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    EXPECT_EQ(w->ui.Listb->RowCount(), 4);
    EXPECT_EQ(w->aufgabeText(), "");
    EXPECT_EQ(w->shownColumns(), 7);
    // the department's task fields go back as they were
    w->ui.Listb->setCell(0, 2, "10");
    ASSERT_TRUE(saveTo(w, path("Abitur/neu.txt")));
    const QStringList lines = text("Abitur/neu.txt").split('\n');
    EXPECT_TRUE(lines.value(1).startsWith("1234:Berg, Ben(m);10;"));
    EXPECT_TRUE(lines.value(1).endsWith(";Biologie gA Genetik"));
    EXPECT_TRUE(lines.value(2).endsWith(";Biologie gA Ökologie;-1"));
}

TEST_F(AbiturTest, TaskChoiceLaysOutTheTable)
{
    const struct {
        const char* list;
        const char* task;
        int shown;
        const char* transfer;
        bool berechne;
        bool abzugNote;
        const char* message;
    } cases[] = {
        { "schrAbi-Bio.txt", "Biologie gA Ökologie", 13, "Noten übertragen", true, true, nullptr },
        { "schrAbi-Mat.txt", "Mathematik eA Analysis", 15, "Punkte übertragen", true, true,
            nullptr },
        { "schrAbi-Deu.txt", "Deutsch gA Interpretation", 11, "Noten übertragen", false, false,
            nullptr },
        { "schrAbi-Bio.txt", "Mathematik eA Analysis", 15, "Punkte übertragen", true, true,
            "Die Liste ist nicht für das Fach vorgesehen." },
        { "schrAbi-Bio.txt", "Biologie zu breit", 7, nullptr, false, true,
            "Die Aufgabe \"Biologie zu breit\" passt nicht in die Tabelle" },
        { "schrAbi-Bio.txt", "", 7, nullptr, false, true, nullptr },
    };
    for (const auto& c : cases) {
        NotenschrAbitur* w = openOn(list(c.list));
        choose(w, ""); // the user's own choice, not the one the list made
        if (c.message)
            d.message(QString::fromUtf8(c.message));
        choose(w, QString::fromUtf8(c.task));
        EXPECT_EQ(w->shownColumns(), c.shown) << c.task;
        if (c.transfer) {
            EXPECT_EQ(w->ui.Uebertragen->text(), QString::fromUtf8(c.transfer)) << c.task;
        }
        EXPECT_EQ(w->ui.Berechne->isVisible(), c.berechne) << c.task;
        EXPECT_EQ(w->ui.TextAbzug->isVisible(), c.abzugNote) << c.task;
        EXPECT_EQ(w->ui.InfoKomp12->isVisible(), c.shown > 7 && QString(c.list) != "schrAbi-Deu.txt")
            << c.task;
        EXPECT_EQ(d.pending(), 0) << c.task;
        reopen();
    }
}

TEST_F(AbiturTest, HiddenCellsSurviveAChangeOfTask)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    w->ui.Listb->setCell(0, 11, "7"); // third sub-task of the second task
    choose(w, "");
    choose(w, "Biologie gA Ökologie");
    EXPECT_EQ(w->ui.Listb->Cell(0, 11), "7");
    EXPECT_EQ(w->z.eA, false);
    // a task the pupils did not write: nobody ticked except who wrote it
    EXPECT_EQ(ticks(w), QStringList({ "-", "x", "-", "-" }));
}

TEST_F(AbiturTest, TicksWriteTheTaskAndNameClicksCycleTheDeduction)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    for (int c : { 2, 3, 6, 7 })
        clickCell(w, 1, c);
    g->commitEdit();
    EXPECT_TRUE(w->sicher()) << "a click into a cell changes nothing";
    clickCell(w, 2, 1); // Celik ticked: gets the task
    EXPECT_TRUE(g->CellCheck(2, 1));
    EXPECT_EQ(g->Cell(2, 23), "Biologie gA Genetik");
    EXPECT_FALSE(w->sicher());
    clickCell(w, 2, 1); // unticked: emptied
    EXPECT_FALSE(g->CellCheck(2, 1));
    EXPECT_EQ(g->Cell(2, 23), "");
    clickCell(w, 1, 1); // Anna wrote another task: untick leaves it, a tick replaces it
    EXPECT_EQ(g->Cell(1, 23), "Biologie gA Genetik");

    QVector<int> seen;
    for (int i = 0; i < 3; ++i) {
        clickCell(w, 2, 0);
        seen << g->abzug(2);
    }
    EXPECT_EQ(seen, QVector<int>({ 1, 2, 0 }));
    clickCell(w, 3, 0); // loaded bold: one click makes it plain
    EXPECT_EQ(g->abzug(3), 0);

    // a language task: the click changes nothing, and the window stays saved
    reopen();
    w = openOn(list("schrAbi-Deu.txt"));
    clickCell(w, 0, 0);
    EXPECT_EQ(w->ui.Listb->abzug(0), 0);
    EXPECT_TRUE(w->sicher());
}

TEST_F(AbiturTest, MarkingButtonTicksPupilsWithoutTask)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    d.message("Sollen die Zuordnungen sofort gesichert werden?", "Nein, weiter");
    press(w->ui.AutoButton4);
    EXPECT_EQ(ticks(w), QStringList({ "x", "-", "x", "x" }));
    EXPECT_FALSE(w->sicher());
    // the question names the task and the pupils the save would assign to it
    ASSERT_EQ(d.transcript.size(), 1);
    EXPECT_TRUE(d.transcript[0].contains("Der Aufgabe „Biologie gA Genetik“ neu zugeordnet: Celik, Cem."))
        << d.transcript[0].toStdString();
    // nothing left to tick: no question
    press(w->ui.AutoButton4);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(d.transcript.size(), 1);
}

// Without a chosen task the ticks give no pupil a task: nothing a save would write, no question.
TEST_F(AbiturTest, MarkingButtonWithoutTaskAsksNothing)
{
    const QString file = writeFile("Abitur/schrAbi-Bio5.txt",
        "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
        "1:Abel, Anna(w);;;;;;;;;;;;;;;;;;;;;;\n"
        "2:Berg, Ben(m);;;;;;;;;;;;;;;;;;;;;;\n");
    NotenschrAbitur* w = openOn(file);
    ASSERT_EQ(w->ui.PopupMenu3->currentText(), "");
    press(w->ui.AutoButton4);
    EXPECT_EQ(ticks(w), QStringList({ "x", "x" }));
    EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join(" / ").toStdString();
    EXPECT_TRUE(w->sicher());
}

TEST_F(AbiturTest, MarkingsFromSubTaskPoints)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    // Ben: 10 and 13 weighted 50:50 give 12 (11.5 away from zero); second examiner 9 and 9
    g->setCell(0, 7, "10");
    g->setCell(0, 9, "13");
    g->setCell(0, 8, "9");
    g->setCell(0, 10, "9");
    // Dana: first examiner's sub-task 2 empty (no marking), second out of range (the marking
    // stays as it was)
    g->setCell(3, 2, "old");
    g->setCell(3, 7, "8");
    g->setCell(3, 8, "16");
    g->setCell(3, 10, "3");
    // Anna is not ticked: untouched
    d.message("Zweitkorrektur: Note 1 bei Dorn, Dana falsch.");
    w->ui.Berechne->click();
    EXPECT_EQ(g->Cell(0, 2), "12");
    EXPECT_EQ(g->Cell(0, 3), "9");
    EXPECT_EQ(g->Cell(3, 2), "");
    EXPECT_EQ(g->Cell(3, 3), "");
    EXPECT_EQ(g->Cell(1, 2), "11");
    EXPECT_FALSE(w->sicher());
}

TEST_F(AbiturTest, AnExaminerWithoutSubTaskResultsKeepsTheMarking)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    // Ben: the first examiner's results give 12; the second typed his marking alone.
    g->setCell(0, 7, "10");
    g->setCell(0, 9, "13");
    g->setCell(0, 3, "11");
    w->ui.Berechne->click();
    EXPECT_EQ(g->Cell(0, 2), "12");
    EXPECT_EQ(g->Cell(0, 3), "11");
    EXPECT_EQ(g->Cell(3, 2), "9") << "Dana's marking as read: no results to compute it from";
}

TEST_F(AbiturTest, MarkingsFromUnitsAtTheRaisedLevel)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Mat.txt"));
    AbiturGrid* g = w->ui.Listb;
    EXPECT_TRUE(w->z.eA);
    EXPECT_FALSE(w->z.Notenpunkte);
    for (int c : { 7, 9, 11 })
        g->setCell(0, c, "20"); // 60 of 120: 6 points
    g->setCell(0, 8, "7,5");
    g->setCell(0, 10, "21"); // above the maximum of 20
    g->setCell(0, 14, "keep");
    g->setCell(1, 7, "16");
    g->setCell(1, 9, "16"); // 32 of 120 = 0.2667: 2 points
    g->setCell(1, 3, "4"); // typed by hand: the second examiner entered no units
    d.message("Fehler Zweitkorrektur: BWE 2 bei Abel, Anna > 20");
    w->ui.Berechne->click();
    EXPECT_EQ(g->Cell(0, 13), "60");
    EXPECT_EQ(g->Cell(0, 2), "6");
    EXPECT_EQ(g->Cell(0, 14), "keep"); // the failed examiner keeps the earlier texts
    EXPECT_EQ(g->Cell(1, 13), "32");
    EXPECT_EQ(g->Cell(1, 2), "2");
    EXPECT_EQ(g->Cell(1, 14), "");
    EXPECT_EQ(g->Cell(1, 3), "4");
    // units summing exactly to a threshold (24 of 120 = 0.2) reach it
    g->setCell(1, 7, "0,2");
    g->setCell(1, 9, "19,9");
    g->setCell(1, 11, "3,9");
    g->setCell(1, 3, "");
    d.message("Fehler Zweitkorrektur: BWE 2 bei Abel, Anna > 20");
    w->ui.Berechne->click();
    EXPECT_EQ(g->Cell(1, 13), "24");
    EXPECT_EQ(g->Cell(1, 2), "1");
    // nobody marked: no final points from "Endnoten aus Ref./Korr."
    reopen();
    w = openOn(list("schrAbi-Mat.txt"));
    w->ui.Berechne->click();
    d.allowAnyMessage();
    w->ui.Berechne1->click();
    for (int c = 2; c <= 6; ++c)
        EXPECT_EQ(w->ui.Listb->Cell(0, c), "") << c;
}

TEST_F(AbiturTest, NoTickedPupilNoComputation)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    ASSERT_EQ(w->aufgabeText(), "Biologie gA Genetik");
    // Ben's sub-task marks would give both markings 10, were he ticked
    for (int c = 7; c <= 10; ++c)
        g->setCell(0, c, "10");
    g->setCell(3, 2, "9");
    for (int r = 0; r < 4; ++r)
        g->setCellCheck(r, 1, false);
    QVector<QStringList> before;
    for (int r = 0; r < 4; ++r) {
        QStringList row;
        for (int c = 0; c < NotenschrAbitur::Columns; ++c)
            row << g->Cell(r, c);
        before << row;
    }
    d.message("Es sind keine Schüler für diese Aufgabe gekennzeichnet (Spalte 'A' ).");
    w->ui.Berechne->click();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < NotenschrAbitur::Columns; ++c)
            EXPECT_EQ(g->Cell(r, c), before[r][c]) << r << "," << c;
    EXPECT_TRUE(w->sicher());
}

TEST_F(AbiturTest, CombiningAndTransferThroughTheButtons)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    g->setCell(0, 2, "10");
    g->setCell(0, 3, "13");
    g->setCell(3, 2, "14");
    g->setCell(3, 3, "10");
    g->setCell(1, 2, "10"); // Anna not ticked (another task): combined all the same
    g->setCell(1, 3, "10");
    w->ui.Berechne1->click();
    EXPECT_EQ(g->Cell(0, 4), "+3");
    EXPECT_EQ(g->Cell(0, 6), "12");
    EXPECT_EQ(g->Cell(3, 4), "-4");
    EXPECT_EQ(g->Cell(3, 5), "ja");
    EXPECT_EQ(g->Cell(1, 4), "0");
    EXPECT_EQ(g->Cell(1, 6), "10");
    EXPECT_FALSE(w->sicher());

    g->setCell(0, 3, "10");
    g->setCell(0, 7, "3");
    g->setCell(0, 9, "5");
    w->ui.Uebertragen->click();
    EXPECT_EQ(g->Cell(0, 8), "3");
    EXPECT_EQ(g->Cell(0, 10), "5");

    // Deutsch: the pairs go forward into the markings
    reopen();
    w = openOn(list("schrAbi-Deu.txt"));
    w->ui.Listb->setCell(0, 7, "9");
    w->ui.Listb->setCell(0, 10, "11");
    w->ui.Uebertragen->click();
    EXPECT_EQ(w->ui.Listb->Cell(0, 2), "9");
    EXPECT_EQ(w->ui.Listb->Cell(0, 3), "11");
}

TEST_F(AbiturTest, CombiningOrTransferThatChangesNoCellLeavesTheListSaved)
{
    // The ticked pupils (Ben, Dana) have no two markings and nothing to transfer.
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    w->ui.Berechne1->click();
    w->ui.Uebertragen->click();
    EXPECT_TRUE(w->sicher()) << "closing asks nothing";
    // Ben's markings combined once; a second pass writes what the cells hold.
    w->ui.Listb->setCell(0, 2, "10");
    w->ui.Listb->setCell(0, 3, "12");
    w->ui.Berechne1->click();
    EXPECT_EQ(w->ui.Listb->Cell(0, 6), "11");
    EXPECT_FALSE(w->sicher());
    d.saveFile(path("Abitur/schrAbi-Bio.txt"), "Sichern Sie die Prüfungsnoten");
    ASSERT_TRUE(w->Sichern());
    w->ui.Berechne1->click();
    EXPECT_TRUE(w->sicher());
}

TEST_F(AbiturTest, EntryCheckAndKeyMoves)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    clickCell(w, 3, 2);
    ASSERT_TRUE(g->ActiveEditor());
    EXPECT_EQ(g->ActiveEditor()->selectedText(), "9"); // under the keys: typing replaces
    g->ActiveEditor()->clear();
    d.message("Ungültige Eingabe");
    typeIntoGrid(g, "15.5;");
    keyIntoGrid(g, Qt::Key_Down); // wraps to the first row
    QApplication::processEvents();
    EXPECT_EQ(g->Cell(3, 2), "9"); // refused: the cell holds what it held
    ASSERT_TRUE(g->ActiveEditor());
    EXPECT_EQ(g->editRow(), 0);
    EXPECT_EQ(g->editCol(), 2);
    typeIntoGrid(g, "7");
    keyIntoGrid(g, Qt::Key_Up); // wraps to the last row
    QApplication::processEvents();
    EXPECT_EQ(g->Cell(0, 2), "7");
    EXPECT_EQ(g->editRow(), 3);
    keyIntoGrid(g, Qt::Key_Return); // the 9 given back is taken
    EXPECT_FALSE(w->sicher());
}

TEST_F(AbiturTest, SaveReloadSaveGivesTheSameFile)
{
    for (const char* name : { "schrAbi-Bio.txt", "schrAbi-Phy.txt" }) {
        const QString file = list(name);
        const QByteArray before = readFile(QStringLiteral("Abitur/") + name);
        QFile::remove(path("Abitur/eins.txt")); // the lists of the case before
        QFile::remove(path("Abitur/zwei.txt"));
        NotenschrAbitur* w = openOn(file);
        ASSERT_TRUE(saveTo(w, path("Abitur/eins.txt")));
        EXPECT_EQ(readFile("Abitur/eins.txt"), before) << name;
        reopen();
        w = openOn(path("Abitur/eins.txt"));
        ASSERT_TRUE(saveTo(w, path("Abitur/zwei.txt")));
        EXPECT_EQ(readFile("Abitur/zwei.txt"), before) << name;
        reopen();
    }
}

TEST_F(AbiturTest, EditsAreSavedAndTheProposalIsTheWindowsOwnList)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    clickCell(w, 2, 1); // Celik wrote the chosen task
    g->setCell(2, 2, "8");
    clickCell(w, 2, 0); // 1 point deducted
    loadCourseList("Kurse/S3-G Bio (Xy).txt", "Gy;3;Studienstufe;G;1;Biologie 1;Frau Xy;4;;;;;;;;;;;", { "Adam, Eva;S3" }); // another window's list
    d.saveFile(path("Abitur/schrAbi-Bio.txt"), "Sichern Sie die Prüfungsnoten");
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(w->sicher());
    const QStringList lines = text("Abitur/schrAbi-Bio.txt").split('\n');
    EXPECT_EQ(lines.value(3), "Celik, Cem;8;;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik;-1");
}

TEST_F(AbiturTest, EncipheredListOfEightyPupils)
{
    QByteArray plain = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n";
    for (int i = 1; i <= 80; ++i)
        plain += QByteArray::number(1000 + i) + ":Schüler " + QByteArray::number(i)
            + "(m);" + QByteArray::number(i % 16) + ";;;;;;;;;;;;;;;;;;;;;Biologie gA Genetik\n";
    NotenschrAbitur* w = openOn(writeFile("Abitur/schrAbi-Gross.txt", plain));
    ASSERT_EQ(w->ui.Listb->RowCount(), 80);
    w->ui.verschlu->setChecked(true);
    d.saveFile(path("Abitur/schrAbi-Gross.txt"), "Sichern Sie die Prüfungsnoten");
    d.message("", "Löschen"); // the plain twin
    ASSERT_TRUE(w->Sichern());
    EXPECT_TRUE(QFile::exists(path("Abitur/schrAbi-Gross.bin")));
    EXPECT_FALSE(QFile::exists(path("Abitur/schrAbi-Gross.txt")));
    reopen();
    w = openOn(path("Abitur/schrAbi-Gross.bin"));
    ASSERT_EQ(w->ui.Listb->RowCount(), 80);
    EXPECT_TRUE(w->ui.verschlu->isChecked());
    EXPECT_EQ(w->ui.Listb->Cell(79, 2), "0");
    w->ui.verschlu->setChecked(false);
    // plain again: the enciphered list read goes on "Löschen"
    d.saveFile(path("Abitur/schrAbi-Gross.txt"), "Sichern Sie die Prüfungsnoten");
    d.message("Soll die verschlüsselte Datei", "Löschen");
    ASSERT_TRUE(w->Sichern());
    EXPECT_EQ(readFile("Abitur/schrAbi-Gross.txt"), plain);
    EXPECT_FALSE(QFile::exists(path("Abitur/schrAbi-Gross.bin")));
}

TEST_F(AbiturTest, RefusedFileChangesNothing)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    for (const QByteArray& bad : { QByteArray("\nA;B\n"), QByteArray("GK;Bio;3;X;Bio;;;gA;S;C;sAbi\n\n"),
             QByteArray("kein Schlüssel") }) {
        const bool bin = bad == "kein Schlüssel";
        const QString file = writeFile(bin ? "Abitur/schrAbi-Kaputt.bin" : "Abitur/schrAbi-Kaputt.txt", bad);
        d.openFile(file, "Wählen Sie eine Prüfungsliste");
        d.allowAnyMessage();
        w->LadeListe();
        EXPECT_TRUE(d.shown("Fehler ???"));
        EXPECT_EQ(w->ui.Listb->RowCount(), 4);
        EXPECT_EQ(w->ui.Kursname->text(), "GK Biologie 3");
        EXPECT_EQ(w->pfad(), path("Abitur/schrAbi-Bio.txt"));
        EXPECT_EQ(w->aufgabeText(), "Biologie gA Genetik");
        d.allowAnyMessage(false);
        d.transcript.clear();
    }
}

// A course, SEK I exam, test or half-year list is no written-Abitur list: read as one, its save
// would write the Abitur lines over the students and grades it holds. The lists are those the
// program writes (and a course list of ten header fields, a test list whose header ends in ";").
TEST_F(AbiturTest, AListOfAnotherKindIsRefusedAndStaysAsItIs)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    TestList::Content test;
    test.header = QStringList { "Gy", "081", "081-K Deu 1 (Xy)", "Deutsch", "Xy", "1", "P" };
    test.taskNames = QStringList { "A1", "A2" };
    test.taskValues = QStringList { "10", "10" };
    test.corners = QStringList { "85", "70", "55", "40", "25", "0" };
    for (int i = 0; i < 3; ++i) {
        TestList::Row r;
        r.line = 5 + i;
        r.cells = QStringList { QStringLiteral("Abel%1, Anna").arg(i), "5", "7" };
        test.rows << r;
    }
    HalfYearList::Content half;
    half.header = QStringList { "Gy", "081", "081-K Deu 1 (Xy)", "Deutsch", "Xy", "K" };
    half.headings = QStringList { "Arbeit 1", "Mündlich" };
    half.percentages = QStringList { "50", "50" };
    half.studentLines = 2;
    for (int i = 0; i < 2; ++i) {
        HalfYearList::Row r;
        r.line = i + 1;
        r.cells = QStringList { QStringLiteral("Berg%1, Ben").arg(i), "2", "3" };
        half.rows << r;
    }
    const QString courseHeader = "Gy;1;Klasse 8;K;0;Deutsch 1;Frau Abel;4;Mo 1/2;0";
    const QStringList courseLines { CourseList::schuelerzeile("Ohm, Udo", QStringList(30, ""), 30),
        CourseList::schuelerzeile("Abel, Anna", QStringList(30, ""), 30) };
    const QString testText = TestList::write(test, "\n");
    const QStringList lists = {
        CourseList::text(courseHeader, courseLines, false),
        CourseList::text("Gy;2;Klasse 9;K;0;Deutsch 1;Frau X;4;Mo 1/2;0;;;;;;;;;HH", courseLines, false),
        testText,
        QString(testText).replace("Xy;1;P\n", "Xy;1;P;\n"),
        HalfYearList::write(half, "\n"),
        "StS;Klasse 10;WP1;Deu;Xy;Pr\nAbel, Anna;;;E3;;;;;;;ESA;;;;;;;\n",
    };
    for (const QString& other : lists) {
        const QString file = writeFile("Abitur/walk-2.txt", other.toUtf8());
        d.openFile(file, "Wählen Sie eine Prüfungsliste");
        d.allowAnyMessage();
        w->LadeListe();
        EXPECT_TRUE(d.shown("keine Liste des schriftlichen Abiturs"))
            << other.toStdString() << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(w->ui.Listb->RowCount(), 4);
        EXPECT_EQ(w->pfad(), path("Abitur/schrAbi-Bio.txt"));
        EXPECT_EQ(readFile("Abitur/walk-2.txt"), other.toUtf8());
        d.allowAnyMessage(false);
        d.transcript.clear();
    }
    // the yearly task file, which has no header of a list
    const QByteArray tasks = "Biologie gA Genetik;3;1;50;30;20;A+B+C;Noten\nBiologie eA;2;1;60;40;;A+B;Noten\n";
    const QString file = writeFile("Abitur/Abituraufgaben 2031.txt", tasks);
    d.openFile(file, "Wählen Sie eine Prüfungsliste");
    d.allowAnyMessage();
    w->LadeListe();
    EXPECT_TRUE(d.shown("Aufgabendatei des Abiturs")) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(w->pfad(), path("Abitur/schrAbi-Bio.txt"));
    EXPECT_EQ(readFile("Abitur/Abituraufgaben 2031.txt"), tasks);
}

TEST_F(AbiturTest, ClosePaths)
{
    const struct {
        const char* answer;
        const char* saveTo; // "" cancels the save dialog
        bool closed;
        bool written;
    } cases[] = {
        { "Schließen", nullptr, true, false },
        { "Daten sichern", "Abitur/gesichert.txt", true, true },
        { "Daten sichern", "", false, false },
    };
    for (const auto& c : cases) {
        QFile::remove(path("Abitur/gesichert.txt"));
        // A window that closes is deleted: the pointer is held as one that knows.
        QPointer<NotenschrAbitur> w = openOn(list("schrAbi-Bio.txt"));
        unsaved(w);
        d.message("Wollen Sie das Fenster wirklich schließen?", QString::fromUtf8(c.answer));
        if (c.saveTo)
            d.saveFile(*c.saveTo ? path(c.saveTo) : QString(), "Sichern Sie die Prüfungsnoten");
        press(w->ui.Ausgang1);
        QApplication::processEvents();
        EXPECT_EQ(w && w->isVisible(), !c.closed) << c.answer << c.saveTo;
        EXPECT_EQ(QFile::exists(path("Abitur/gesichert.txt")), c.written);
        EXPECT_EQ(d.pending(), 0);
        reopen();
    }
}

class AbiturSaveFaults : public AbiturTest, public WriteFaultParam
{
};

TEST_P(AbiturSaveFaults, KeepTheOldListAndSaySo)
{
    for (const bool enciphered : { false, true }) {
        NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
        unsaved(w);
        w->ui.verschlu->setChecked(enciphered);
        const QString target = path(enciphered ? "Fehler/schrAbi-L.bin" : "Fehler/schrAbi-L.txt");
        WriteFaults::Setup setup;
        if (enciphered)
            setup.beside = { { "schrAbi-L.txt", "alte Textliste\n" } };
        expectWriteFault(
            target,
            [&](ScriptedDialogs& s) {
                s.saveFile(target, "Sichern Sie die Prüfungsnoten");
                if (QFileInfo::exists(target)) // a file this window did not read
                    s.message("gibt es schon", "Ersetzen");
                // the plain list beside, which is no Abitur list, is named before it may go
                const QString twin = path("Fehler/schrAbi-L.txt");
                if (enciphered && QFileInfo::exists(twin))
                    s.message(Said::foreignTwin(target, twin), "Weiter");
                s.allowAnyMessage();
                EXPECT_FALSE(w->Sichern());
                EXPECT_FALSE(w->sicher());
            },
            QStringList { "Die Prüfungsliste wurde nicht gesichert.", "schreibgeschützt" }, setup);
        reopen();
        if (HasFatalFailure() || IsSkipped())
            return;
    }
}
ZEL_WRITE_FAULTS(AbiturSaveFaults);

TEST_F(AbiturTest, FailedWriteAfterBytesKeepsTheWindowOpen)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    unsaved(w);
    const QByteArray before = readFile("Abitur/schrAbi-Bio.txt");
    FileIO::setFailAfterBytes(10);
    d.message("Wollen Sie das Fenster wirklich schließen?", "Daten sichern");
    d.saveFile(path("Abitur/schrAbi-Bio.txt"), "Sichern Sie die Prüfungsnoten");
    d.message("Die Prüfungsliste wurde nicht gesichert.");
    w->close();
    FileIO::setFailAfterBytes(-1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(readFile("Abitur/schrAbi-Bio.txt"), before);
}

TEST_F(AbiturTest, Picture)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Mat.txt"));
    w->ui.Listb->setCell(0, 7, "20");
    w->ui.Listb->setCell(0, 2, "12");
    w->ui.Listb->setAbzug(1, 1);
    const QImage shot = w->grab().toImage();
    EXPECT_TRUE(saveShot(shot, "exams/abitur-window.png"));
    ASSERT_EQ(shot.size(), w->size() * shot.devicePixelRatio());
    // what the grab shows: the first examiner's column in its colour, the italic name in green
    AbiturGrid* g = w->ui.Listb;
    auto cell = [&](int r, int c) {
        const QRect rc = g->visualRect(g->model()->index(r, c));
        return QRect(g->viewport()->mapTo(w, rc.topLeft()), rc.size());
    };
    EXPECT_EQ(shot.pixelColor(cell(1, 2).topLeft() + QPoint(4, 4)), QColor(255, 255, 220));
    int green = 0;
    const QRect name = cell(1, 0);
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = name.left(); x <= name.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            green += c.green() > 200 && c.red() < 120 && c.blue() < 120;
        }
    EXPECT_GT(green, 10);
}

TEST_F(AbiturTest, SubjectWordAndRaisedLevel)
{
    writeFile("Abitur/Abituraufgaben 2025.txt",
        "PGW eA Aufgabe 1;1;1;100=100;0;0;A;Noten\n"
        "Spanisch eA;1;1;100=100;0;0;A;Noten\n"
        "Span. gA Theater;1;1;100=100;0;0;A;Noten\n");
    const struct {
        const char* fach;
        const char* kurz;
        const char* task;
        bool message;
        bool eA;
    } cases[] = {
        { "politik", "PGW", "PGW eA Aufgabe 1", false, true },
        { "Spanisch", "Spn", "Spanisch eA", true, true },
        { "Spanisch", "Spn", "Span. gA Theater", false, true }, // "ea" inside a word
    };
    for (const auto& c : cases) {
        const QString file = writeFile("Abitur/schrAbi-X.txt",
            QByteArray("GK;") + c.fach + ";1;X;" + c.kurz + ";;;eA;S;C;sAbi\n1:A, B(m)"
                + QByteArray(22, ';') + "\n");
        NotenschrAbitur* w = openOn(file);
        if (c.message)
            d.message("Die Liste ist nicht für das Fach vorgesehen.");
        choose(w, QString::fromUtf8(c.task));
        EXPECT_EQ(w->z.eA, c.eA) << c.task;
        EXPECT_EQ(w->shownColumns(), 9) << c.task; // laid out all the same
        EXPECT_EQ(d.pending(), 0) << c.task;
        reopen();
    }
}

TEST_F(AbiturTest, EncipheringLabelFlipsTheBox)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    QTest::keyClick(w->ui.StaticText232, Qt::Key_Space);
    EXPECT_TRUE(w->ui.verschlu->isChecked());
    QTest::keyClick(w->ui.StaticText232, Qt::Key_Space);
    EXPECT_FALSE(w->ui.verschlu->isChecked());
}

TEST_F(AbiturTest, TaskHelpText)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    press(w->ui.InfoKomp11);
    ASSERT_TRUE(InfoWindow::exists());
    EXPECT_EQ(InfoWindow::instance()->ui.message->text(),
        "\nWenn für die Abituraufgabe ein festes Bewertungsschema mit den Gewichtungen der "
        "Teilaufgaben vorliegt, kann damit die Endpunktzahl für die Aufgabe berechnet werden. Für "
        "viele zentrale Fächer ist ein Bewertungsschema von der Behörde festgelegt, (zu finden im "
        "Download).\nStehen in einem Fach mehrere Aufgaben zur Wahl, dann kennzeichnen Sie bitte "
        "die Schüler in der Spalte 'A', die eine bestimmte Aufgabe behandelt haben.\nIn Deutsch "
        "und Mathematik tragen Sie bitte nur die Endergebnisse in der zur Aufgabe gehörigen "
        "Spalten ein. Mit 'Noten übertragen' können Sie in Deutsch das Ergebnis vorne in die "
        "Hauptergebnisspalten übernehmen.\n\nSie können die Datei 'Abituraufgaben 2025' mit den "
        "Bewertungen auch mit eigenen Schemata für weitere Fächer ergänzen, um so eine gleiche "
        "Bewertung aller Schüler im Fach zu erreichen.");
    delete InfoWindow::instance();
}

// "Endnoten aus Ref./Korr." combines the markings of every pupil, of whatever task: the final
// points come from the two markings alone.
TEST_F(AbiturTest, FinalPointsForThePupilsOfEveryTask)
{
    writeFile("Abitur/Abituraufgaben 2025.txt",
        "Deutsch gA Interpretation;2;1;0;0;0;Ref+Korr;Noten\n"
        "Deutsch gA Erörterung;2;1;0;0;0;Ref+Korr;Noten\n"
        "Biologie gA Genetik;2;1;100=50-50;0;0;Teil A+Teil B;Noten\n"
        "Biologie gA Ökologie;3;1;100=20-30-50;0;0;A+B+C;Noten\n");
    const struct {
        const char* header;
        const char* task[2];
    } cases[] = {
        { "GK;Deutsch;2;Frau Za;Deu;;;gA;Gymnasium Nord;D2;sAbi",
            { "Deutsch gA Interpretation", "Deutsch gA Erörterung" } },
        { "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi",
            { "Biologie gA Genetik", "Biologie gA Ökologie" } },
    };
    for (const auto& c : cases) {
        NotenschrAbitur* w = openOn(writeFile("Abitur/schrAbi-End.txt",
            QByteArray(c.header) + "\n41:Cohn, Clara(w);10;12;;;;;;;;;;;;;;;;;;;;" + c.task[0]
                + "\n42:Dahl, Dirk(m);9;10;;;;;;;;;;;;;;;;;;;;" + c.task[1]
                + "\n43:Ernst, Eva(w);7;8;;;;;;;;;;;;;;;;;;;;\n"));
        ASSERT_EQ(w->aufgabeText(), QString::fromUtf8(c.task[0]));
        w->ui.Berechne1->click();
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        QStringList finals, diffs;
        for (int r = 0; r < 3; ++r) {
            finals << w->ui.Listb->Cell(r, NotenschrAbitur::ColVorsitz);
            diffs << w->ui.Listb->Cell(r, NotenschrAbitur::ColAbw);
        }
        EXPECT_EQ(finals.join(","), "11,10,8") << c.header;
        EXPECT_EQ(diffs.join(","), "+2,+1,+1") << c.header;
        reopen();
    }
}

namespace
{
// Two Mathematik tasks in units and a list with a pupil of each: Berg (Analysis, three
// sub-tasks) and Dahl (Geometrie, four), the first examiner's units and sum entered.
const char* const kZweiMatheAufgaben
    = "Mathematik eA Analysis;3;1;100=20-20-20;0;0;I+II+III;BWE\n"
      "Mathematik eA Geometrie;4;1;100=25-25-25-25;0;0;G1+G2+G3+G4;BWE\n";
QByteArray zweiMatheSchueler(const char* dahlKorr = "")
{
    auto line = [](const char* pupil, const QStringList& cells, const char* task) {
        QStringList f(21); // columns 2..22
        for (int i = 0; i < cells.size(); ++i)
            f[i] = cells[i];
        return QByteArray(pupil) + ";" + f.join(';').toUtf8() + ";" + task + "\n";
    };
    return QByteArray("LK;Mathematik;1;Herr Yi;Mat;;;eA;Gymnasium Nord;M1;sAbi\n")
        + line("32:Berg, Ben(m)", { "5", "5", "", "", "", "18", "", "17", "", "19", "", "54" },
            "Mathematik eA Analysis")
        + line("33:Dahl, Dirk(m)",
            { "10", "10", "", "", "", "20", dahlKorr, "18", "", "22", "", "24", "", "84" },
            "Mathematik eA Geometrie");
}
QStringList cells(NotenschrAbitur* w, int r, int from, int to)
{
    QStringList c;
    for (int col = from; col <= to; ++col)
        c << w->ui.Listb->Cell(r, col);
    return c;
}
} // namespace

// "Punkte übertragen" carries the units with their sum, each pupil by his own task's sub-tasks:
// a pupil of the task not chosen gets all four of his and his sum, none of them taken for the
// chosen task's sum column.
TEST_F(AbiturTest, TheTransferOfUnitsCarriesTheSumByEachPupilsTask)
{
    writeFile("Abitur/Abituraufgaben 2025.txt", kZweiMatheAufgaben);
    NotenschrAbitur* w = openOn(writeFile("Abitur/schrAbi-Mat2.txt", zweiMatheSchueler()));
    ASSERT_EQ(w->aufgabeText(), "Mathematik eA Analysis");
    ASSERT_EQ(w->ui.Uebertragen->text(), "Punkte übertragen");
    w->ui.Uebertragen->click();
    EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    EXPECT_EQ(cells(w, 0, 7, 14), QStringList({ "18", "18", "17", "17", "19", "19", "54", "54" }));
    EXPECT_EQ(cells(w, 1, 7, 16),
        QStringList({ "20", "20", "18", "18", "22", "22", "24", "24", "84", "84" }));
}

// Both examiners' sums follow the units: a first sum typed wrong (45 for 18 + 17 + 19) is made
// anew with the second one, so the protocol never prints 45 beside 54 for the same units.
TEST_F(AbiturTest, TheTransferOfUnitsMakesBothSumsAnew)
{
    writeFile("Abitur/Abituraufgaben 2025.txt", kZweiMatheAufgaben);
    QByteArray list = zweiMatheSchueler();
    list.replace("18;;17;;19;;54;", "18;;17;;19;;45;");
    ASSERT_TRUE(list.contains(";45;"));
    NotenschrAbitur* w = openOn(writeFile("Abitur/schrAbi-Mat2.txt", list));
    ASSERT_EQ(w->ui.Listb->Cell(0, 13), "45");
    w->ui.Uebertragen->click();
    EXPECT_EQ(cells(w, 0, 13, 14), QStringList({ "54", "54" }));
    const AbiturProtokoll p = w->protokoll();
    EXPECT_EQ(p.zeilen[0].mid(13, 2), QStringList({ "54", "54" }));
    EXPECT_FALSE(w->sicher());
}

// "Noten übertragen" treats the pupils of every task, each by the sub-tasks of his own, in
// every subject.
TEST_F(AbiturTest, TheTransferTreatsThePupilsOfTheTaskNotChosen)
{
    NotenschrAbitur* w = openOn(writeFile("Abitur/schrAbi-Bio6.txt",
        "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
        "1234:Berg, Ben(m);10;10;;;;7;;8;;;;;;;;;;;;;;Biologie gA Genetik\n"
        "12:Muster, Anna(w);11;11;;;;4;;5;;6;;;;;;;;;;;;Biologie gA Ökologie\n"));
    ASSERT_EQ(w->aufgabeText(), "Biologie gA Genetik");
    ASSERT_EQ(ticks(w), QStringList({ "x", "-" }));
    w->ui.Uebertragen->click();
    EXPECT_EQ(cells(w, 0, 7, 10), QStringList({ "7", "7", "8", "8" }));
    EXPECT_EQ(cells(w, 1, 7, 12), QStringList({ "4", "4", "5", "5", "6", "6" }));
}

// Choosing another task with a value still open in its cell: the value is ended through its
// cell's check under the task it was typed for; a refused one is named and the task stays.
TEST_F(AbiturTest, ChoosingATaskEndsTheOpenEditFirst)
{
    const struct {
        const char* typed;
        bool refused;
    } cases[] = { { "16", true }, { "9", false } };
    for (const auto& c : cases) {
        NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
        const QString before = w->ui.PopupMenu3->currentText();
        ASSERT_FALSE(before.isEmpty());
        typeInto(w->ui.Listb, 0, 2, c.typed);
        {
            ScriptedDialogs s;
            if (c.refused)
                s.message("");
            choose(w, "");
            EXPECT_EQ(s.pending(), 0) << c.typed;
        }
        EXPECT_EQ(w->ui.Listb->ActiveEditor(), nullptr) << c.typed;
        EXPECT_EQ(w->ui.PopupMenu3->currentText(), c.refused ? before : QString()) << c.typed;
        if (!c.refused) {
            EXPECT_EQ(w->ui.Listb->Cell(0, 2), c.typed);
        }
        reopen();
        QApplication::processEvents();
    }
}

// A sub-task result typed after "Berechne" and "Endnoten aus Ref./Korr." takes the marking it
// no longer gives, and the difference and final points with it; typed back, it gives them back.
// The other examiner's marking stays.
TEST_F(AbiturTest, ASubTaskTypedAfterTheRunTakesTheMarkingAndFinalPointsItNoLongerGives)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    // Ben: 10 and 13 give the first examiner 12, 9 and 9 the second 9
    g->setCell(0, 7, "10");
    g->setCell(0, 9, "13");
    g->setCell(0, 8, "9");
    g->setCell(0, 10, "9");
    w->ui.Berechne->click();
    w->ui.Berechne1->click();
    const QStringList run = { g->Cell(0, 2), g->Cell(0, 3), g->Cell(0, 4), g->Cell(0, 6) };
    ASSERT_EQ(run, QStringList({ "12", "9", "-3", "11" }));
    auto type = [&](const QString& text) {
        clickCell(w, 0, 7);
        ASSERT_TRUE(g->ActiveEditor());
        typeIntoGrid(g, text);
        keyIntoGrid(g, Qt::Key_Return);
        QApplication::processEvents();
    };
    type("4"); // 4 and 13 give 9
    EXPECT_EQ(QStringList({ g->Cell(0, 2), g->Cell(0, 3), g->Cell(0, 4), g->Cell(0, 6) }),
        QStringList({ "", "9", "", "" }));
    type("10");
    EXPECT_EQ(QStringList({ g->Cell(0, 2), g->Cell(0, 3), g->Cell(0, 4), g->Cell(0, 6) }), run);
}

// "Noten übertragen" in Deutsch writes the markings anew from the sub-task points: the
// difference and final points the old markings gave go, and are not printed beside the new ones.
TEST_F(AbiturTest, TheTransferTakesTheResultsTheOldMarkingsGave)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Deu.txt"));
    AbiturGrid* g = w->ui.Listb;
    g->setCell(0, 2, "10");
    g->setCell(0, 3, "13");
    w->ui.Berechne1->click();
    ASSERT_EQ(cells(w, 0, 2, 6), QStringList({ "10", "13", "+3", "", "12" }));
    g->setCell(0, 7, "9");
    g->setCell(0, 10, "11");
    w->ui.Uebertragen->click();
    EXPECT_EQ(cells(w, 0, 2, 6), QStringList({ "9", "11", "", "", "" }));
    EXPECT_EQ(w->protokoll().zeilen[0].mid(2, 5), QStringList({ "9", "11", "", "", "" }));
    w->ui.Berechne1->click();
    EXPECT_EQ(cells(w, 0, 4, 6), QStringList({ "+2", "", "10" }));
}
