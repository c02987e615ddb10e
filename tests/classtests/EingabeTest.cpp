// What enters a task cell of the class-test window, typed or imported from the assessment
// texts: one kind per column; a refused or empty value never empties a typed cell, and what was
// not taken is named. The saved flag follows the fields a save writes, and only them.
#include "ArbeitTestEnv.h"

#include "classtests/Bewertung.h"
#include "classtests/Bewertungstext.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

class EingabeTest : public ArbeitTest
{
protected:
    void TearDown() override
    {
        delete Bewertung::existing();
        ArbeitTest::TearDown();
    }
    // A window with a new list of one student, in points mode with maxima 10 or in the
    // task-grade mode with weights 25, and the row's first cells filled as typed.
    // The course is a Stadtteilschule class 8 (levels E and G), or with gymnasium a Gymnasium
    // class 8 (no levels).
    NoteArbeit* window(bool points, const QStringList& cells, bool gymnasium = false)
    {
        NoteArbeit::vergessen();
        NoteArbeit* w = gymnasium
            ? openNew(courseFile({ "Adam, Eva;8a" }, "081-K Mat 1 (Xy).txt",
                  "Gy;1;Klasse 8;K;1;Mathematik 1;Herr Xy;4;;0;;;;;;;;;"))
            : openNew(courseFile({ "Adam, Eva;8a" }));
        if (!points) {
            w->ui.RadioProzent->setChecked(true);
            for (int i = 0; i < 4; ++i)
                w->ui.pz[i]->setText("25");
        } else {
            for (int i = 0; i < 4; ++i)
                w->ui.pz[i]->setText("10");
        }
        for (int c = 0; c < cells.size(); ++c)
            w->ui.ListBox1->setCell(0, c + 1, cells[c]);
        return w;
    }
    // Types text over the cell as the teacher does: a click, the old text gone, the text,
    // Return.
    void typeOver(NoteArbeit* w, int column, const QString& text)
    {
        typeInto(w->ui.ListBox1, 0, column, text);
        key(w, Qt::Key_Return);
    }
};

// Every typed value of the table against a cell that holds "7" (points, maximum 10) or "E3"
// (task grades of the levelled course; "3" at the Gymnasium): a value of the column's kind, a
// task grade in the course's own notation, is taken and makes the list unsaved, another is
// refused with the message and the cell keeps its text.
TEST_F(EingabeTest, TypedTaskCellsTakeOnlyTheirKind)
{
    const struct {
        bool points;
        QString typed;
        bool taken;
        bool gymnasium = false;
    } cases[] = {
        { true, "8", true }, { true, "0", true }, { true, "10", true }, { true, "", true },
        { true, "1.5", false }, { true, "3.5", false }, { true, "7,5", false },
        { true, "11", false }, { true, "-1", false }, { true, "abc", false }, { true, "E2", false },
        { true, "1e3", false },
        { false, "E2-", true }, { false, "g3", true }, { false, "*", true }, { false, "", true },
        { false, "nb", false }, { false, "E2,5", false }, { false, "-", false },
        { false, "E7", false },
        // a grade without its level is none of a course with levels
        { false, "2-", false },
        { false, "2-", true, true }, { false, "6", true, true },
        // a level is none of a course without levels
        { false, "E2", false, true }, { false, "G3+", false, true }, { false, "7", false, true },
    };
    for (const auto& c : cases) {
        const std::string what = (c.points ? "points " : "grades ") + c.typed.toStdString()
            + (c.gymnasium ? " (Gymnasium)" : "");
        const QString before = c.points ? "7" : c.gymnasium ? "3" : "E3";
        NoteArbeit* w = window(c.points, { before }, c.gymnasium);
        ScriptedDialogs d;
        d.allowAnyMessage();
        typeOver(w, 1, c.typed);
        EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), c.taken ? c.typed : before) << what;
        EXPECT_EQ(d.shown("Ungültige Eingabe"), !c.taken) << what;
        if (!c.taken) {
            EXPECT_TRUE(d.transcript.join('|').contains("Aufgabe 1 bei Adam, Eva"))
                << what << ": " << d.transcript.join('|').toStdString();
        }
        delete w;
    }
}

// Points typed into a task without a maximum are refused, naming the missing maximum, as grading
// would refuse them.
TEST_F(EingabeTest, PointsTypedIntoATaskWithoutAMaximumAreRefused)
{
    NoteArbeit* w = window(true, { "7" });
    ScriptedDialogs d;
    d.allowAnyMessage();
    typeOver(w, 5, "4");
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 5), "");
    EXPECT_TRUE(d.transcript.join('|').contains(
        "Aufgabe 5 bei Adam, Eva: „4“ nicht übernommen, für Aufgabe 5 ist keine Höchstpunktzahl eingetragen."))
        << d.transcript.join('|').toStdString();
    delete w;
}

// A typed value that is refused leaves a saved list saved; one taken makes it unsaved.
TEST_F(EingabeTest, ARefusedEntryLeavesTheListSaved)
{
    const QString list = listFile("A1-Eingabe.txt",
        "Gy;091;K;M;X;1;P\nA1;A2\n10;10\n\nAdam, Eva;7;8;;;;;;;;;15;2\n");
    NoteArbeit::vergessen();
    NoteArbeit* w = nullptr;
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message(kAsk, "Laden");
        d.openFile(list, "Wählen Sie eine Liste mit einer Arbeit");
        w = open();
    }
    ASSERT_EQ(w->ui.ListBox1->Cell(0, 1), "7");
    ASSERT_TRUE(w->sicher());
    {
        ScriptedDialogs d;
        d.message("Ungültige Eingabe");
        typeOver(w, 1, "1.5");
    }
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), "7");
    EXPECT_TRUE(w->sicher());
    typeOver(w, 1, "7");
    EXPECT_TRUE(w->sicher()) << "the same text again changes nothing";
    typeOver(w, 2, "9");
    EXPECT_FALSE(w->sicher());
}

// A click into the table changes nothing: closing asks nothing.
TEST_F(EingabeTest, AClickIntoTheTableLeavesTheListSaved)
{
    NoteArbeit::vergessen();
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
    ASSERT_TRUE(w->sicher());
    clickCell(w, 0, 0);
    clickCell(w, 0, 2);
    key(w, Qt::Key_Return);
    EXPECT_TRUE(w->sicher());
    ScriptedDialogs none;
    EXPECT_TRUE(w->close());
}

// The level boxes and the corner values are saved with the list: the teacher's change of one
// asks before closing.
TEST_F(EingabeTest, CornerValuesAndLevelBoxesAreUnsavedData)
{
    enum class Change { Corner, KursI, KursII, ClearCorners };
    for (Change change : { Change::Corner, Change::KursI, Change::KursII, Change::ClearCorners }) {
        NoteArbeit::vergessen();
        NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }));
        w->ui.pz[0]->setText("10");
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
        }
        // As saved: nothing unsaved.
        ASSERT_TRUE(QDir().mkpath(path("Arbeiten")));
        const QString list = path("Arbeiten/A1-Eck.txt");
        QFile::remove(list); // the list of the case before: a file this window did not read
        {
            ScriptedDialogs d;
            d.allowAnyMessage();
            d.saveFile(list);
            ASSERT_TRUE(w->Sichern());
        }
        ASSERT_TRUE(w->sicher());
        ASSERT_TRUE(w->ui.CheckBox1->isVisible());
        switch (change) {
        case Change::Corner:
            w->ui.E[1]->selectAll();
            QTest::keyClicks(w->ui.E[1], "60");
            break;
        case Change::KursI:
            QTest::mouseClick(w->ui.CheckBox1, Qt::LeftButton);
            break;
        case Change::KursII:
            QTest::mouseClick(w->ui.CheckBox2, Qt::LeftButton);
            break;
        case Change::ClearCorners:
            w->PushButton1_Action();
            break;
        }
        EXPECT_FALSE(w->sicher()) << int(change);
        {
            ScriptedDialogs d;
            d.message("Wollen Sie das Fenster wirklich schließen?", "Schließen");
            EXPECT_TRUE(w->close());
        }
        delete NoteArbeit::existing();
    }
}

// A corner value that is no number is named and completed as a missing one, never read as the
// number it starts with.
TEST_F(EingabeTest, ACornerValueThatIsNoNumberIsNamedNotRepaired)
{
    NoteArbeit::vergessen();
    NoteArbeit* w = openNew(courseFile({ "Adam, Eva;8a" }, "091-K Mat 1 (Xy).txt",
        "Gy;1;Klasse 9;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;0;;;;;;;;;"));
    w->ui.pz[0]->setText("100");
    for (QLineEdit* e : w->ui.E)
        e->clear();
    w->ui.E[2]->setText("50abc");
    {
        ScriptedDialogs d;
        d.message("Ungültige Eckwerte: „50abc“");
        QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    }
    EXPECT_NE(w->ui.E[2]->text(), "50") << "no repair into the number it starts with";
    EXPECT_EQ(w->ui.E[2]->text(), "43.8") << "completed as an empty corner value";
    // A decimal comma is that number.
    for (QLineEdit* e : w->ui.E)
        e->clear();
    w->ui.E[2]->setText("50,5");
    {
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    }
    EXPECT_EQ(w->ui.E[2]->text(), "50.5");
}

// The assessment-text import into cells typed before: every way a points line can read, in
// both modes. An empty line brings nothing, a refused value is named with its task and not
// taken; the typed value stays in both cases.
TEST_F(EingabeTest, AssessmentTextImportKeepsWhatItDoesNotBring)
{
    const struct {
        const char* what;
        bool points;
        QStringList typed; // tasks 1 to 4 before the import
        QStringList file;  // the points lines of tasks 1 to 4
        QStringList after;
        QStringList named; // tasks named as not taken
    } cases[] = {
        { "the issue's row", true, { "7", "8" }, { "", "6" }, { "7", "6" }, {} },
        { "blanks only", true, { "7", "8" }, { "  ", "6" }, { "7", "6" }, {} },
        { "refused points", true, { "7", "8", "9", "5" }, { "3.5", "abc", "11", "4" },
            { "7", "8", "9", "4" }, { "Aufgabe 1", "Aufgabe 2", "Aufgabe 3" } },
        { "a decimal comma", true, { "7" }, { "7,5" }, { "7" }, { "Aufgabe 1" } },
        { "into empty cells", true, {}, { "2", "", "0" }, { "2", "", "0" }, {} },
        { "task grades", false, { "E2", "E3", "E4" }, { "", "E1-", "nb" }, { "E2", "E1-", "E4" },
            { "Aufgabe 3" } },
        // the course has levels: a grade without one is none of its grades, as typed
        { "a task grade without its level", false, { "E2", "E3" }, { "", "1-" }, { "E2", "E3" },
            { "Aufgabe 2" } },
    };
    for (const auto& c : cases) {
        NoteArbeit* w = window(c.points, c.typed);
        Bewertungstext::Inhalt t;
        for (int k = 0; k < c.file.size(); ++k) {
            t.kommentar[k] = QString("Kommentar %1").arg(k + 1);
            t.punkte[k] = c.file[k];
        }
        ScriptedDialogs d;
        d.allowAnyMessage();
        importAssessmentText(w, t, d);
        QStringList cells;
        for (int k = 1; k <= c.after.size(); ++k)
            cells << w->ui.ListBox1->Cell(0, k);
        EXPECT_EQ(cells, c.after) << c.what;
        const QString said = d.transcript.join('|');
        for (const QString& task : c.named)
            EXPECT_TRUE(said.contains(task + " bei Adam, Eva")) << c.what << ": " << said.toStdString();
        EXPECT_EQ(d.shown("kontrollieren - ungültige Eingaben"), !c.named.isEmpty()) << c.what;
        delete w;
    }
}
