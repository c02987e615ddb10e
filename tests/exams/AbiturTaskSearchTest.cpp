// The written-Abitur window: which task a loaded list selects, the captions over the sub-task
// columns, and the markings from units.
#include "AbiturTestEnv.h"

namespace
{

const char* kHead = "GK;Biologie;3;Frau Xy;Bio;;;gA;Gymnasium Nord;B3;sAbi\n";

// A pupil line naming a task (field 23).
QByteArray pupil(const char* name, const char* task)
{
    QByteArray l = QByteArray(name) + ";";
    for (int k = 2; k <= 22; ++k)
        l += ";";
    return l + task + "\n";
}

class AbiturTaskSearch : public AbiturTest
{
protected:
    void tasksWithBrackets()
    {
        copyFixture("exams/Abituraufgaben Klammern.txt", "Abitur/Abituraufgaben 2025.txt");
    }
};

} // namespace

TEST_F(AbiturTaskSearch, TheListsTaskIsFoundWhateverItsLetterCase)
{
    const QString file = writeFile("Abitur/schrAbi-Bio2.txt",
        QByteArray(kHead) + pupil("1:Abel, Anna(w)", "BIOLOGIE GA ÖKOLOGIE")
            + pupil("2:Berg, Ben(m)", "biologie ga ökologie") + pupil("3:Celik, Cem(m)", ""));
    NotenschrAbitur* w = openOn(file);
    EXPECT_EQ(w->aufgabeText(), "Biologie gA Ökologie");
    EXPECT_EQ(w->z.AufgabeNr, 2);
    EXPECT_EQ(w->shownColumns(), 13);
    EXPECT_EQ(ticks(w), QStringList({ "x", "x", "-" }));
    // chosen again by hand: the ticks compare the task names without letter case as well
    choose(w, "");
    choose(w, "Biologie gA Ökologie");
    EXPECT_EQ(ticks(w), QStringList({ "x", "x", "-" }));
    // saved untouched: the ticked pupils get the pop-up's spelling, the others keep theirs
    ASSERT_TRUE(saveTo(w, path("Abitur/neu.txt")));
    const QStringList lines = text("Abitur/neu.txt").split('\n');
    EXPECT_TRUE(lines.value(1).endsWith(";Biologie gA Ökologie"));
    EXPECT_TRUE(lines.value(3).endsWith(";"));
}

TEST_F(AbiturTaskSearch, TheFirstPupilWhoNamesATaskDecides)
{
    // the first named task is not in the task file: nothing is selected, though the second
    // pupil names a task the file has
    const QString file = writeFile("Abitur/schrAbi-Bio2.txt",
        QByteArray(kHead) + pupil("1:Abel, Anna(w)", "") + pupil("2:Berg, Ben(m)", "Biologie gA Alt")
            + pupil("3:Celik, Cem(m)", "Biologie gA Genetik"));
    NotenschrAbitur* w = openOn(file);
    EXPECT_EQ(w->aufgabeText(), "");
    EXPECT_EQ(w->shownColumns(), 7);
}

TEST_F(AbiturTaskSearch, OfEqualTaskNamesTheLastOne)
{
    tasksWithBrackets();
    const QString file = writeFile("Abitur/schrAbi-Phy2.txt",
        QByteArray("LK;Physik;1;Herr Qu;Phy;;;gA;Gymnasium Nord;P1;sAbi\n")
            + pupil("1:Abel, Anna(w)", "Physik gA Doppelt"));
    NotenschrAbitur* w = openOn(file);
    EXPECT_EQ(w->z.AufgabeNr, 6);
    EXPECT_EQ(w->shownColumns(), 2 * 2 + 7);
    // chosen by hand, the first of the two rows lays out the last task as well
    choose(w, "");
    w->ui.PopupMenu3->setCurrentIndex(5);
    EXPECT_EQ(w->z.AufgabeNr, 6);
    EXPECT_EQ(w->shownColumns(), 11);
}

// A list naming no task (or only one the task file lacks), loaded after a list with a task:
// nothing is chosen, and a save writes no task into its lines.
TEST_F(AbiturTaskSearch, AListNamingNoTaskLeavesTheChoiceEmpty)
{
    struct Case {
        const char* before; // the list loaded first
        const char* task; // chosen there
        QByteArray after; // the list loaded next
    };
    const QByteArray deu = "GK;Deutsch;2;Frau Za;Deu;;;gA;Gymnasium Nord;D2;sAbi\n"
        + pupil("41:Abel, Anna(w)", "") + pupil("42:Berg, Ben(m)", "");
    const Case cases[] = {
        { "schrAbi-Deu.txt", "Deutsch gA Interpretation", deu },
        { "schrAbi-Bio.txt", "Biologie gA Ökologie", deu },
        { "schrAbi-Bio.txt", "Biologie gA Ökologie",
            QByteArray(kHead) + pupil("1:Abel, Anna(w)", "") + pupil("2:Berg, Ben(m)", "") },
        { "schrAbi-Bio.txt", "Biologie gA Ökologie",
            QByteArray(kHead) + pupil("1:Abel, Anna(w)", "Biologie gA Alt")
                + pupil("2:Berg, Ben(m)", "") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after.left(60).toStdString());
        NotenschrAbitur* w = openOn(list(c.before));
        choose(w, QString::fromUtf8(c.task));
        const QString file = writeFile("Abitur/schrAbi-Neu.txt", c.after);
        d.openFile(file, "Wählen Sie eine Prüfungsliste");
        w->LadeListe();
        EXPECT_EQ(w->ui.Listb->RowCount(), 2);
        EXPECT_EQ(w->aufgabeText(), "");
        EXPECT_EQ(w->shownColumns(), 7);
        EXPECT_FALSE(w->ui.TextTeilaufg->isVisible());
        ASSERT_TRUE(saveTo(w, file));
        EXPECT_EQ(readFile("Abitur/schrAbi-Neu.txt"), c.after);
        reopen();
    }
}

TEST_F(AbiturTaskSearch, TheLoadDialogStartsBesideTheProgramBeforeAListWasRead)
{
    struct Seen : ScriptedDialogs {
        using ScriptedDialogs::openFile;
        QStringList folders;
        QString openFile(const Dialogs::FileRequest& r) override
        {
            folders << r.folder;
            return ScriptedDialogs::openFile(r);
        }
    };
    NotenschrAbitur* w = nullptr;
    {
        ScriptedDialogs gone;
        gone.message("Die Liste \"fehlt.txt\" gibt es nicht mehr im Ordner");
        w = NotenschrAbitur::instanceWith(path("Abitur/fehlt.txt"));
    }
    ASSERT_TRUE(w->pfad().isEmpty());
    Seen seen;
    seen.openFile(QString(), "Wählen Sie eine Prüfungsliste");
    seen.openFile(QString(), "Wählen Sie eine Prüfungsliste");
    w->LadeListe();
    ASSERT_TRUE(w->Datenlesen(list("schrAbi-Bio.txt")));
    w->LadeListe();
    ASSERT_EQ(seen.folders.size(), 2);
    EXPECT_EQ(QDir(seen.folders[0]), QDir(dir()));
    EXPECT_EQ(QDir(seen.folders[1]), QDir(path("Abitur")));
}

TEST_F(AbiturTaskSearch, CaptionsOverTheSubTaskColumns)
{
    tasksWithBrackets();
    const QString b = " ";
    const struct {
        const char* list;
        const char* task;
        QStringList captions; // after the seven blanks
    } cases[] = {
        // (b) a closing bracket at the end; units mode: "Summe" over both sum columns
        { "schrAbi-Phy.txt", "Physik gA Mechanik",
            { "1a", b, "(2a", b, "2b", "   )", "Summe", "Summe" } },
        // (a) and (b) before further headings get " +"; marks mode: no sums
        { "schrAbi-Phy.txt", "Physik gA Optik",
            { "(1a", b, "1b", "   ) +", "(2a", b, "2b", "   ))" } },
        // a single heading: no captions
        { "schrAbi-Phy.txt", "Physik gA Einzeln", {} },
        // (c) Mathematik: split at the first blank, a word alone over the second examiner
        { "schrAbi-Mat.txt", "Mathematik eA Analysis",
            { "", "I", "", "II", "", "III", "Summe", "Summe" } },
        { "schrAbi-Mat.txt", "Mathematik gA Stochastik",
            { "Teil", "A", "Teil B", "   )", "Summe", "Summe" } },
    };
    for (const auto& c : cases) {
        NotenschrAbitur* w = openOn(list(c.list));
        d.allowAnyMessage(); // a task of another subject says so
        choose(w, QString::fromUtf8(c.task));
        d.allowAnyMessage(false);
        const QStringList h = w->ui.ListBoxHeader2->headers();
        EXPECT_EQ(h.mid(0, 7), QStringList(7, b)) << c.task;
        EXPECT_EQ(h.mid(7), c.captions) << c.task;
        reopen();
    }
}

TEST_F(AbiturTaskSearch, ATaskWithoutSubTaskColumnsIsRefused)
{
    tasksWithBrackets();
    NotenschrAbitur* w = openOn(list("schrAbi-Phy.txt"));
    d.message("Die Aufgabe \"Physik gA Leer\" passt nicht in die Tabelle");
    choose(w, "Physik gA Leer");
    EXPECT_EQ(w->shownColumns(), 7);
    EXPECT_EQ(w->gewaehlt(), nullptr);
    EXPECT_FALSE(w->ui.Berechne->isVisible());
    // the ticked pupil keeps the markings: nothing computed
    w->ui.Listb->setCellCheck(0, 1, true);
    w->Berechne_Action();
    EXPECT_EQ(w->ui.Listb->Cell(0, 2), "10");
    EXPECT_EQ(w->ui.Listb->Cell(0, 3), "11");
}

TEST_F(AbiturTaskSearch, UnitsBelowZeroAreRefusedAsUnitsAboveTheMaximum)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Mat.txt"));
    AbiturGrid* g = w->ui.Listb;
    g->setCell(0, 2, "9");
    g->setCell(0, 7, "-5");
    g->setCell(0, 9, "20");
    g->setCell(0, 11, "20");
    d.message("Fehler Erstkorrektur: BWE 1 bei Abel, Anna");
    w->ui.Berechne->click();
    EXPECT_TRUE(d.messages().value(0).endsWith("< 0"));
    EXPECT_EQ(g->Cell(0, 2), "9");
    EXPECT_EQ(g->Cell(0, 13), "");
}

TEST_F(AbiturTaskSearch, AListNotInUtf8IsReadAsLatin1AndSaid)
{
    const QString file = writeFile("Abitur/schrAbi-Bio2.txt",
        QByteArray("GK;Biologie;3;Frau M\xFCller;Bio;;;gA;Gymnasium S\xFC" "d;B3;sAbi\n")
            + pupil("1:M\xFCller, J\xF6rg(m)", "Biologie gA \xD6kologie"));
    d.message("Windows Latin 1");
    NotenschrAbitur* w = openOn(file);
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(w->ui.Listb->Cell(0, 0), "Müller, Jörg");
    EXPECT_EQ(w->ui.lehrername->text(), "Frau Müller");
    EXPECT_EQ(w->aufgabeText(), "Biologie gA Ökologie");
}
