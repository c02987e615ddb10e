// The written-Abitur window's column "Aufg.": the task each pupil wrote, as the ticks give it and
// the save writes it, over several saves, task choices and loads.
#include "AbiturTestEnv.h"

namespace
{
// The task field (field 23) of every pupil line of a saved list.
QStringList taskFields(const QString& text)
{
    QStringList t;
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i)
        t << lines[i].split(';').value(22);
    return t;
}
QStringList column(NotenschrAbitur* w, int c)
{
    QStringList t;
    for (int r = 0; r < w->ui.Listb->RowCount(); ++r)
        t << w->ui.Listb->Cell(r, c);
    return t;
}
const char* const noTasks = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n"
                            "1:Abel, Anna(w);;;;;;;;;;;;;;;;;;;;;;\n"
                            "2:Berg, Ben(m);;;;;;;;;;;;;;;;;;;;;;\n"
                            "3:Celik, Cem(m);;;;;;;;;;;;;;;;;;;;;;\n";
} // namespace

// Every save writes the task each pupil has: a tick gives the chosen one, an unticked pupil
// keeps his own, and the column shows it before the save.
TEST_F(AbiturTest, EverySaveKeepsTheTaskEachPupilWrote)
{
    const QString file = writeFile("Abitur/schrAbi-Bio5.txt", noTasks);
    NotenschrAbitur* w = openOn(file);
    EXPECT_FALSE(w->ui.Listb->isColumnHidden(NotenschrAbitur::ColAufg));
    choose(w, "Biologie gA Genetik");
    d.message("Sollen die Zuordnungen sofort gesichert werden?", "Sichern");
    d.saveFile(file, "Sichern Sie die Prüfungsnoten");
    press(w->ui.AutoButton4);
    ASSERT_TRUE(w->sicher());
    const QStringList genetik(3, "Biologie gA Genetik");
    EXPECT_EQ(taskFields(text("Abitur/schrAbi-Bio5.txt")), genetik);
    EXPECT_EQ(column(w, NotenschrAbitur::ColAufg), genetik);

    choose(w, "Biologie gA Ökologie");
    EXPECT_EQ(ticks(w), QStringList({ "-", "-", "-" }));
    clickCell(w, 2, NotenschrAbitur::ColA);
    const QStringList expected { "Biologie gA Genetik", "Biologie gA Genetik", "Biologie gA Ökologie" };
    EXPECT_EQ(column(w, NotenschrAbitur::ColAufg), expected);
    ASSERT_TRUE(saveTo(w, file));
    EXPECT_EQ(taskFields(text("Abitur/schrAbi-Bio5.txt")), expected);

    // taken off again: the pupil's task of the list as saved, not nothing
    clickCell(w, 2, NotenschrAbitur::ColA);
    clickCell(w, 2, NotenschrAbitur::ColA);
    choose(w, "Biologie gA Genetik");
    clickCell(w, 2, NotenschrAbitur::ColA); // ticked: Genetik
    clickCell(w, 2, NotenschrAbitur::ColA); // off: Ökologie, as saved
    EXPECT_EQ(w->ui.Listb->Cell(2, NotenschrAbitur::ColAufg), "Biologie gA Ökologie");
    ASSERT_TRUE(saveTo(w, file));
    EXPECT_EQ(taskFields(text("Abitur/schrAbi-Bio5.txt")), expected);
}

// A list read ticks the pupils who name its task, and a pupil naming none keeps none; the
// all-tick of a Mathematik or Deutsch task chosen ticks the pupils who name the task or none; a
// pupil naming another task keeps it.
TEST_F(AbiturTest, TheAllTickLeavesAnotherTaskToItsPupil)
{
    writeFile("Abitur/Abituraufgaben 2025.txt",
        "Deutsch gA Interpretation;2;1;0;0;0;Ref+Korr;Noten\n"
        "Deutsch gA Erörterung;2;1;0;0;0;Ref+Korr;Noten\n"
        "Mathematik eA Analysis;3;1;100=20-20-20;0;0;I+II+III;BWE\n");
    const struct {
        const char* header;
        const char* choose; // nullptr: the task the load chose
        const char* chosen;
        const char* ticks;
        const char* saved[3];
    } cases[] = {
        // read: Ernst, naming none, keeps none (absent)
        { "GK;Deutsch;2;Frau Za;Deu;;;gA;Gymnasium Nord;D2;sAbi", nullptr, "Deutsch gA Interpretation",
            "x--", { "Deutsch gA Interpretation", "Deutsch gA Erörterung", "" } },
        { "GK;Mathematik;1;Herr Qx;Mat;;;eA;Gymnasium Nord;M1;sAbi", nullptr, "Deutsch gA Interpretation",
            "x--", { "Deutsch gA Interpretation", "Deutsch gA Erörterung", "" } },
        // a task chosen: its all-tick gives it to him
        { "GK;Deutsch;2;Frau Za;Deu;;;gA;Gymnasium Nord;D2;sAbi", "Deutsch gA Erörterung",
            "Deutsch gA Erörterung", "-xx",
            { "Deutsch gA Interpretation", "Deutsch gA Erörterung", "Deutsch gA Erörterung" } },
        { "GK;Mathematik;1;Herr Qx;Mat;;;eA;Gymnasium Nord;M1;sAbi", "Mathematik eA Analysis",
            "Mathematik eA Analysis", "--x",
            { "Deutsch gA Interpretation", "Deutsch gA Erörterung", "Mathematik eA Analysis" } },
    };
    for (const auto& c : cases) {
        d.allowAnyMessage(); // the subject word of a Deutsch task in the Mathematik list
        const QString file = writeFile("Abitur/schrAbi-Deu5.txt",
            QByteArray(c.header) + "\n41:Cohn, Clara(w);;;;;;;;;;;;;;;;;;;;;;Deutsch gA Interpretation\n"
                                  "42:Dahl, Dirk(m);;;;;;;;;;;;;;;;;;;;;;Deutsch gA Erörterung\n"
                                  "43:Ernst, Eva(w);;;;;;;;;;;;;;;;;;;;;;\n");
        NotenschrAbitur* w = openOn(file);
        EXPECT_TRUE(w->sicher()) << "read as saved";
        if (c.choose)
            choose(w, QString::fromUtf8(c.choose));
        d.allowAnyMessage(false);
        EXPECT_EQ(w->aufgabeText(), QString::fromUtf8(c.chosen));
        EXPECT_EQ(ticks(w).join(""), c.ticks) << c.chosen;
        const QStringList saved { QString::fromUtf8(c.saved[0]), QString::fromUtf8(c.saved[1]),
            QString::fromUtf8(c.saved[2]) };
        EXPECT_EQ(column(w, NotenschrAbitur::ColAufg), saved) << c.chosen;
        ASSERT_TRUE(saveTo(w, file));
        EXPECT_EQ(taskFields(text("Abitur/schrAbi-Deu5.txt")), saved) << c.chosen;
        reopen();
    }
}

// A Deu list in which no pupil names a task leaves the choice empty and ticks nobody.
TEST_F(AbiturTest, ADeuListNamingNoTaskTicksNobody)
{
    NotenschrAbitur* w = openOn(writeFile("Abitur/schrAbi-Deu6.txt",
        "GK;Deutsch;2;Frau Za;Deu;;;gA;Gymnasium Nord;D2;sAbi\n"
        "41:Cohn, Clara(w);;;;;;;;;;;;;;;;;;;;;;\n"
        "43:Ernst, Eva(w);;;;;;;;;;;;;;;;;;;;;;\n"));
    EXPECT_EQ(w->aufgabeText(), "");
    EXPECT_EQ(ticks(w), QStringList({ "-", "-" }));
    EXPECT_TRUE(w->sicher());
}

// Two tasks written in one sitting, entered in one go: a pupil given the first task by a tick,
// the all-tick included, keeps it when the second is chosen; the second's all-tick takes only
// the pupil who still names none.
TEST_F(AbiturTest, ThePupilsOfTheFirstTaskKeepItWhenTheSecondIsChosen)
{
    writeFile("Abitur/Abituraufgaben 2025.txt",
        "Deutsch gA Interpretation;2;1;0;0;0;Ref+Korr;Noten\n"
        "Deutsch gA Erörterung;2;1;0;0;0;Ref+Korr;Noten\n"
        "Mathematik gA Analysis;3;1;100=20-20-20;0;0;I+II+III;BWE\n"
        "Mathematik gA Geometrie;3;1;100=40-40-40;0;0;I+II+III;BWE\n");
    const struct {
        const char* header;
        const char* first;
        const char* second;
    } cases[] = {
        { "GK;Deutsch;2;Frau Za;Deu;;;gA;Gymnasium Nord;D2;sAbi", "Deutsch gA Interpretation",
            "Deutsch gA Erörterung" },
        { "GK;Mathematik;1;Herr Qx;Mat;;;gA;Gymnasium Nord;M1;sAbi", "Mathematik gA Analysis",
            "Mathematik gA Geometrie" },
    };
    for (const auto& c : cases) {
        const QString first = QString::fromUtf8(c.first), second = QString::fromUtf8(c.second);
        const QString file = writeFile("Abitur/schrAbi-Zwei.txt",
            QByteArray(c.header) + "\n31:Abel, Ada(w);;;;;;;;;;;;;;;;;;;;;;\n"
                                  "32:Berg, Ben(m);;;;;;;;;;;;;;;;;;;;;;\n"
                                  "33:Cohn, Cem(m);;;;;;;;;;;;;;;;;;;;;;\n");
        NotenschrAbitur* w = openOn(file);
        ASSERT_EQ(w->aufgabeText(), "");
        choose(w, first);
        EXPECT_EQ(ticks(w).join(""), "xxx") << c.first;
        clickCell(w, 0, NotenschrAbitur::ColA); // Abel wrote the other task
        const char* marks[][2] = { { "10", "11" }, { "7", "8" } };
        for (int r = 1; r <= 2; ++r)
            for (int e = 0; e < 2; ++e) {
                clickCell(w, r, NotenschrAbitur::ColRef + e);
                typeIntoGrid(w->ui.Listb, QString::fromUtf8(marks[r - 1][e]));
                keyIntoGrid(w->ui.Listb, Qt::Key_Return);
            }
        w->ui.Berechne1->click();
        choose(w, second);
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
        EXPECT_EQ(ticks(w).join(""), "x--") << c.second;
        const QStringList tasks { second, first, first };
        EXPECT_EQ(column(w, NotenschrAbitur::ColAufg), tasks) << c.second;
        // ticked under the second task by mistake and unticked: his first task again
        clickCell(w, 1, NotenschrAbitur::ColA);
        EXPECT_EQ(w->ui.Listb->Cell(1, NotenschrAbitur::ColAufg), second);
        clickCell(w, 1, NotenschrAbitur::ColA);
        EXPECT_EQ(column(w, NotenschrAbitur::ColAufg), tasks) << c.second;
        ASSERT_TRUE(saveTo(w, file));
        const QString saved = text("Abitur/schrAbi-Zwei.txt");
        EXPECT_EQ(taskFields(saved), tasks) << c.second;
        EXPECT_TRUE(saved.contains("32:Berg, Ben(m);10;11;+1;;11;")) << saved.toStdString();
        reopen();
    }
}

// Biologie alike: a pupil ticked under one task, ticked under another by mistake and unticked,
// has his first task again, and the save writes it.
TEST_F(AbiturTest, TakingATickBackGivesBackTheTaskBeforeIt)
{
    const QString file = writeFile("Abitur/schrAbi-Bio5.txt", noTasks);
    NotenschrAbitur* w = openOn(file);
    choose(w, "Biologie gA Genetik");
    clickCell(w, 1, NotenschrAbitur::ColA);
    ASSERT_EQ(w->ui.Listb->Cell(1, NotenschrAbitur::ColAufg), "Biologie gA Genetik");
    choose(w, "Biologie gA Ökologie");
    clickCell(w, 1, NotenschrAbitur::ColA);
    ASSERT_EQ(w->ui.Listb->Cell(1, NotenschrAbitur::ColAufg), "Biologie gA Ökologie");
    clickCell(w, 1, NotenschrAbitur::ColA);
    EXPECT_EQ(w->ui.Listb->Cell(1, NotenschrAbitur::ColAufg), "Biologie gA Genetik");
    ASSERT_TRUE(saveTo(w, file));
    EXPECT_EQ(taskFields(text("Abitur/schrAbi-Bio5.txt")), QStringList({ "", "Biologie gA Genetik", "" }));
}

// "Berechne" works out the pupils of the chosen task alone: a pupil without a task (never
// ticked, or ticked by mistake and unticked, or ticked while no task was chosen) keeps his
// markings, whatever his sub-task cells hold.
TEST_F(AbiturTest, BerechneWorksOutNoPupilWithoutATask)
{
    const QString file = writeFile("Abitur/schrAbi-Bio5.txt", noTasks);
    NotenschrAbitur* w = openOn(file);
    AbiturGrid* g = w->ui.Listb;
    clickCell(w, 2, NotenschrAbitur::ColA); // no task chosen yet: a tick without a task
    choose(w, "Biologie gA Genetik");
    clickCell(w, 0, NotenschrAbitur::ColA);
    clickCell(w, 1, NotenschrAbitur::ColA);
    clickCell(w, 1, NotenschrAbitur::ColA); // taken back
    for (int r = 0; r < 3; ++r) {
        for (int c : { 7, 8, 9, 10 })
            g->setCell(r, c, "10");
        g->setCell(r, NotenschrAbitur::ColRef, "3");
    }
    EXPECT_EQ(column(w, NotenschrAbitur::ColAufg), QStringList({ "Biologie gA Genetik", "", "" }));
    w->ui.Berechne->click();
    EXPECT_EQ(column(w, NotenschrAbitur::ColRef), QStringList({ "10", "3", "3" }));
}

// A Deutsch pupil unticked after "Berechne" (absent: no task) is worked out by no later run,
// the ticked ones are as before.
TEST_F(AbiturTest, BerechneLeavesAPupilUntickedAfterTheGrading)
{
    writeFile("Abitur/Abituraufgaben 2025.txt", "Deutsch gA Interpretation;2;1;0;0;0;Ref+Korr;Noten\n");
    NotenschrAbitur* w = openOn(writeFile("Abitur/schrAbi-Deu5.txt",
        "GK;Deutsch;2;Frau Za;Deu;;;gA;Gymnasium Nord;D2;sAbi\n"
        "41:Cohn, Clara(w);;;;;;;;;;;;;;;;;;;;;;Deutsch gA Interpretation\n"
        "42:Dahl, Dirk(m);;;;;;;;;;;;;;;;;;;;;;Deutsch gA Interpretation\n"));
    AbiturGrid* g = w->ui.Listb;
    ASSERT_EQ(ticks(w), QStringList({ "x", "x" }));
    for (int r = 0; r < 2; ++r)
        for (int c : { 7, 8, 9, 10 })
            g->setCell(r, c, "10");
    w->ui.Berechne->click();
    const QStringList graded = column(w, NotenschrAbitur::ColRef);
    ASSERT_FALSE(graded[1].isEmpty());
    clickCell(w, 1, NotenschrAbitur::ColA); // Dahl absent
    ASSERT_EQ(ticks(w), QStringList({ "x", "-" }));
    EXPECT_EQ(g->Cell(1, NotenschrAbitur::ColAufg), "");
    for (int r = 0; r < 2; ++r)
        g->setCell(r, NotenschrAbitur::ColRef, "");
    w->ui.Berechne->click();
    EXPECT_EQ(column(w, NotenschrAbitur::ColRef), QStringList({ graded[0], "" }));
}
