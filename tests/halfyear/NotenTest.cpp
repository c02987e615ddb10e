// The half-year grade ("Notenvorschlag") in grade and points mode, the percentage sum, and the
// keyboard in the grade grid.
#include "HalbjahrTestEnv.h"
#include "core/CourseLoad.h"
#include "support/QtWarnings.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// kSekI and kStS differ in the school form alone, which decides whether a grade needs a level such
// as E or G. kUpper is computed in points from 0 to 15.
const char* kSekI = "Gy;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;;0;;;;;;;;;";
const char* kStS = "StS;2;Klasse 8;K;0;Mathematik 1;Herr Xy;4;;0;;;;;;;;;";
const char* kUpper = "Gy;3;Studienstufe;GK;0;Bio;Frau Ab;4;;0;;;;;;;;;";
const char* kVJ = "Gy;1;Vorbereitungsjahr;K;0;Deutsch;Frau Ab;4;;0;;;;;;;;;";

} // namespace

class NotenTest : public HalbjahrTest {
protected:
    // The course list's name gives the class level, as the program's list names do.
    NotenHalbjahr* course(const char* header, int n = 1)
    {
        // Compares pointers, not text: a caller has to pass kUpper or kVJ itself. An equal header
        // written out as a literal would get the class 8 name, and with it the wrong level.
        const QString name = header == kUpper ? "S3-GK Bio 1 (Ab).txt"
                             : header == kVJ  ? "VJ1-K Deu 1 (Ab).txt"
                                              : "082-K Mat 1 (Xy).txt";
        return openNew(courseFile(students(n), name, header));
    }
    // Runs the proposal; returns the messages it showed.
    static QStringList propose(NotenHalbjahr* w)
    {
        // The scripted dialogs live just for this click. Whatever message the proposal shows is
        // accepted and recorded in order, so callers can compare the whole list, including that it
        // is empty.
        ScriptedDialogs d;
        d.allowAnyMessage();
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
        return d.messages();
    }
};

// Grades are averaged on the scale of points (1- is 13, 2 is 11, 3- is 7, kB is 0). The first case
// gives 0.3 * 11 + 0.3 * 7 + 0.4 * 13 = 10.6, rounded to 11, a 2. With the second grade left out,
// (30 * 11 + 40 * 13) / 70 = 12.1 gives 2+, and the result is marked because only 70 of 100
// percent counted.
TEST_F(NotenTest, ProposalOfOneRow)
{
    // A plain grade comes out with a trailing blank where the + or - would stand ("2 "), points
    // without one ("12"). An empty cell and "*" drop out of the mean together with their weight,
    // while kB, nb and, in points, a single blank count as 0 and leave the result unmarked.
    const struct {
        const char* what;
        const char* header;
        QStringList weights, grades;
        const char* result;
        bool marked;
    } cases[] = {
        {"grades, all weights", kSekI, {"30", "30", "40"}, {"2", "3-", "1-"}, "2 ", false},
        {"grades, one missing", kSekI, {"30", "30", "40"}, {"2", "", "1-"}, "2+", true},
        {"levels", kStS, {"50", "50"}, {"E3", "G2"}, "E4 ", false},
        {"kB counts as nothing", kSekI, {"40", "60"}, {"kB", "2"}, "3-", false},
        {"a mark does not count", kSekI, {"40", "60"}, {"*", "2"}, "2 ", true},
        {"no weighted entry", kSekI, {"40", "60", ""}, {"", "", "1"}, "", false},
        {"points", kUpper, {"60", "40"}, {"12", "9"}, "11", false},
        {"points, one missing", kUpper, {"60", "40"}, {"12", ""}, "12", true},
        {"points, half away from zero", kUpper, {"50", "50"}, {"12", "11"}, "12", false},
        {"points, only zeros", kUpper, {"50", "50"}, {"0", "nb"}, "", false},
        {"points, blanks count 0", kUpper, {"50", "50"}, {"10", " "}, "5", false},
        {"grades, mean exactly on a half", kSekI, {"50", "50"}, {"2", "2-"}, "2 ", false},
        {"levels, mean exactly on a half", kStS, {"50", "50"}, {"E2", "E2-"}, "E2 ", false},
        {"points, the bounds of the kind", kUpper, {"50", "50"}, {"15", "0"}, "8", false},
        {"Vorbereitungsjahr in points", kVJ, {"40", "60"}, {"2+", "3"}, "3", false},
    };
    // Each case gets a window of its own, so no weights, grades or marks carry over from the case
    // before.
    for (const auto& c : cases) {
        NotenHalbjahr* w = course(c.header);
        setWeights(w, c.weights);
        setRow(w, 0, c.grades);
        const QStringList shown = propose(w);
        EXPECT_TRUE(shown.isEmpty()) << c.what << ": " << shown.join('|').toStdString();
        EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), c.result) << c.what;
        EXPECT_EQ(w->resultMarked(0), c.marked) << c.what;
        // Weights and grades were entered and not saved, so the list is unsaved even where no
        // result came out.
        EXPECT_FALSE(w->sicher()) << c.what;
        delete w;
    }
}

// Means exactly on a half, over the weightings a list has: halves of equal and unequal
// weights, of many columns, and of the share of the weights that counted.
TEST_F(NotenTest, ExactHalvesRoundAwayFromZeroOverEveryWeighting)
{
    // Five times 15 and five times 14 at 10 percent each make exactly 14.5, which must give 15.
    // Shares such as 0.1 have no exact binary form, so a sum of rounded products can end just
    // below the half and give 14.
    const QStringList tenTens(10, "10");
    QStringList tenPoints;
    for (int i = 0; i < 10; ++i)
        tenPoints << (i < 5 ? "15" : "14");
    // 70 : 30 of 15 and 10 is 13.5 and gives 14. With 60 of 100 counted, the sum is divided by the
    // weights that counted: (30 * 15 + 30 * 14) / 60 = 14.5 gives 15, marked as incomplete.
    const struct {
        const char* what;
        const char* header;
        QStringList weights, grades;
        const char* result;
        bool marked;
    } cases[] = {
        {"50 : 50", kUpper, {"50", "50"}, {"15", "14"}, "15", false},
        {"70 : 30", kUpper, {"70", "30"}, {"15", "10"}, "14", false},
        {"30, 30, 40", kUpper, {"30", "30", "40"}, {"15", "0", "0"}, "5", false},
        {"four times 25", kUpper, {"25", "25", "25", "25"}, {"15", "15", "14", "14"}, "15", false},
        {"ten times 10", kUpper, tenTens, tenPoints, "15", false},
        {"60 of 100 counted", kUpper, {"30", "30", "40"}, {"15", "14", ""}, "15", true},
        {"grades, 60 of 100 counted", kSekI, {"30", "30", "40"}, {"2", "2-", ""}, "2 ", true},
        {"grades, ten times 10", kSekI, tenTens,
         {"2", "2", "2", "2", "2", "2-", "2-", "2-", "2-", "2-"}, "2 ", false},
        {"levels, 30 : 70", kStS, {"30", "70"}, {"E3-", "G5-"}, "G4+", false},
    };
    for (const auto& c : cases) {
        NotenHalbjahr* w = course(c.header);
        setWeights(w, c.weights);
        setRow(w, 0, c.grades);
        const QStringList shown = propose(w);
        EXPECT_TRUE(shown.isEmpty()) << c.what << ": " << shown.join('|').toStdString();
        EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), c.result) << c.what;
        EXPECT_EQ(w->resultMarked(0), c.marked) << c.what;
        delete w;
    }
}

TEST_F(NotenTest, AResultCompleteNowIsNoLongerMarked)
{
    // The entries 2 and 3 are valid both as grades and as points, so one set of rows serves both
    // modes. The second run has to take the mark away, not merely add new ones.
    for (const char* header : {kSekI, kUpper}) {
        NotenHalbjahr* w = course(header);
        setWeights(w, {"50", "50"});
        setRow(w, 0, {"2", ""});
        propose(w);
        ASSERT_TRUE(w->resultMarked(0)) << header;
        setRow(w, 0, {"2", "3"});
        propose(w);
        EXPECT_FALSE(w->resultMarked(0)) << header;
        delete w;
    }
}

// The mark of an incomplete result stays with the computed rows: a run refused for its
// percentages leaves it; another list in the window holds none.
TEST_F(NotenTest, AMarkGoesWithAnotherListOrARefusedRun)
{
    // The list to load has itself a row with a weighted column left empty. It still shows no mark
    // after loading, since a mark comes from a run of the proposal and not from reading.
    const QString list = listFile("H-Liste.txt", "Gy;082;K;Mathematik 8a;Herr Xy;N\n"
                                                 "KA 1;KA 2;;;;;;;;;;;;\n50;50;;;;;;;;;;;;\n"
                                                 "Beispiel, Jana;2;;;;;;;;;;;;;\n");
    const QString other = courseFile(students(2), "082-K Mat 2 (Xy).txt", kSekI);
    const struct {
        const char* what;
        // The actions take the dialogs as an argument because each one has to script its answers
        // before it starts the command that asks. Two of them capture the files above by
        // reference, so these must outlive the table.
        std::function<void(NotenHalbjahr*, ScriptedDialogs&)> then;
        bool marked;
    } cases[] = {
        {"a run refused for its percentages",
         [](NotenHalbjahr* w, ScriptedDialogs& d) {
             // 50 and 40 make 90, so the run is refused. It takes the old result of row 0 away and
             // the mark with it.
             w->ui.p[1]->setText("40");
             d.message("Summe der Prozentzahlen <> 100");
             w->Berechne_Action();
         },
         false}, // the result goes with its mark
        {"a new list",
         [&](NotenHalbjahr* w, ScriptedDialogs& d) {
             d.message("Die Noten im Fenster sind nicht gesichert. Soll die Liste trotzdem "
                       "ersetzt werden?", "Ersetzen");
             d.openFile(other, "Wählen Sie eine Kursliste");
             w->BevelButton1_Action();
         },
         false},
        {"a loaded list",
         [&](NotenHalbjahr* w, ScriptedDialogs& d) {
             d.openFile(list, "Wählen Sie eine Datei");
             d.message("Die Noten im Fenster sind nicht gesichert. Soll die Liste trotzdem "
                       "ersetzt werden?", "Ersetzen");
             w->Import_Action();
         },
         false},
    };
    for (const auto& c : cases) {
        NotenHalbjahr* w = course(kSekI, 2);
        setWeights(w, {"50", "50"});
        setRow(w, 0, {"2", ""});
        // Row 1 is complete and serves as the counterpart: it must stay unmarked through each
        // command.
        setRow(w, 1, {"2", "3"});
        propose(w);
        ASSERT_TRUE(w->resultMarked(0)) << c.what;
        {
            ScriptedDialogs d;
            c.then(w, d);
            // Nothing pending means that the command really asked each scripted question;
            // otherwise the row could be unmarked merely because the command had stopped early.
            EXPECT_EQ(d.pending(), 0) << c.what;
        }
        EXPECT_EQ(w->resultMarked(0), c.marked) << c.what;
        EXPECT_FALSE(w->resultMarked(1)) << c.what;
        // Computed again, the list's rows get their marks from this run alone.
        setWeights(w, {"50", "50"});
        // Both weighted cells are filled now, so a mark found after this run could only be left
        // over from the first one.
        setRow(w, 0, {"2", "3"});
        propose(w);
        EXPECT_FALSE(w->resultMarked(0)) << c.what;
        delete w;
    }
}

TEST_F(NotenTest, GradeModeNormalisesNamesFaultsAndChecksLevels)
{
    NotenHalbjahr* w = course(kStS, 4);
    setWeights(w, {"50", "50"});
    // Two passes are told apart here. The grade pass rewrites accepted spellings (e2 to E2, k.B to
    // kB, Att to *) and names a fault by the student. The level pass then names a grade without
    // its level by the row number, counted from 1, so row index 3 is "Zeile 4".
    setRow(w, 0, {"e2", "k.B"});
    setRow(w, 1, {"Att", "G3"});
    setRow(w, 2, {"G2", "xyz"});
    setRow(w, 3, {"G2", "nb"});
    const QStringList shown = propose(w);
    // The first three cells of the row: the name, then the two entries as the check wrote them
    // back.
    EXPECT_EQ(row(w, 0, 3), QStringList({"Schüler01, Vorname01", "E2", "kB"}));
    EXPECT_EQ(w->ui.ListBox1->Cell(1, 1), "*");
    EXPECT_TRUE(shown.contains("Fehlerhafte Note bei Schüler03, Vorname03")) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains("Fehlerhafte Note in Zeile 4")) << "nb has no level";
    EXPECT_FALSE(shown.contains("Fehlerhafte Note in Zeile 1")) << "kB needs no level";
}

TEST_F(NotenTest, PercentagesNotAddingUpStopBeforeAnyResultAndClearTheOldOnes)
{
    for (const char* header : {kSekI, kUpper}) {
        NotenHalbjahr* w = course(header);
        // The sum is 90. The entry "k.B" shows how far the run got, as grade mode rewrites it
        // before the percentages are checked.
        setWeights(w, {"50", "40"});
        setRow(w, 0, {"k.B", "2"});
        // Stands for a result of an earlier run; a refused run has to clear it and not just skip
        // writing a new one.
        w->ui.ListBox1->setCell(0, NotenHalbjahr::Result, "alt");
        const QStringList shown = propose(w);
        EXPECT_EQ(shown.last(), "Summe der Prozentzahlen <> 100");
        EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "")
            << "no result of the percentages before stays beside these";
        // Grade mode still normalised the entries, points mode left them alone.
        EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), header == kSekI ? "kB" : "k.B");
        EXPECT_FALSE(w->sicher());
        delete w;
    }
}

TEST_F(NotenTest, PercentSumAndHeadingChanges)
{
    NotenHalbjahr* w = course(kSekI);
    setWeights(w, {"30", "30", "40"});
    EXPECT_FALSE(w->sicher()) << "percentages are saved with the list";
    QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
    EXPECT_EQ(w->ui.Gesamt->text(), "100");
    // The letter and the separator are dropped and do not use up the length, so 1, 2 and 3 fill
    // the field and the 4 is refused. The field takes 123 although it is over 100; the range is
    // judged by the proposal.
    QTest::keyClicks(w->ui.p[3], "12a3;4");
    EXPECT_EQ(w->ui.p[3]->text(), "123") << "digits only, three of them";
    QTest::keyClicks(w->ui.S[0], "Klassenarbeit;1");
    EXPECT_EQ(w->ui.S[0]->text(), "Klassenarbe") << "eleven characters, no separator";
    EXPECT_FALSE(w->sicher());
}

// A heading or a percentage pasted with a ";" or a line end is not taken, and the teacher is
// told why; a paste without one goes in as far as the field takes it.
TEST_F(NotenTest, APasteWithASeparatorIsRefusedWithAMessage)
{
    NotenHalbjahr* w = course(kSekI);
    // A refused paste is refused whole: of "KA;1" or "5\r\n" not even the valid part goes in. The
    // table holds pointers to fields of the window, so it can be built only after the window is
    // open.
    const struct {
        QLineEdit* field;
        const char* pasted;
        const char* result;
        bool told;
    } cases[] = {
        {w->ui.S[0], "KA;1", "KA", true},
        {w->ui.S[0], "KA\n1", "KA", true},
        {w->ui.S[0], " 1", "KA 1", false},
        {w->ui.p[0], "5;0", "2", true},
        {w->ui.p[0], "5\r\n", "2", true},
        {w->ui.p[0], "5", "25", false},
    };
    for (const auto& c : cases) {
        // The cases share one window, so the field is reset each time. The cursor goes to the end,
        // which makes "5" pasted after "2" read "25".
        c.field->setText(c.field == w->ui.S[0] ? "KA" : "2");
        c.field->setFocus();
        c.field->end(false);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        ScriptedDialogs d;
        if (c.told)
            d.message("Der eingefügte Text wurde nicht übernommen: ein Semikolon oder ein "
                      "Zeilenende kann in diesem Feld nicht stehen.");
        QTest::keySequence(c.field, QKeySequence::Paste);
        QApplication::processEvents();
        EXPECT_EQ(c.field->text(), QString::fromUtf8(c.result)) << c.pasted;
        EXPECT_EQ(d.pending(), 0) << c.pasted;
        // Checks the silent cases too: a paste that is taken must show no message at all.
        EXPECT_EQ(d.messages().size(), c.told ? 1 : 0) << c.pasted;
    }
    delete w;
}

TEST_F(NotenTest, KeysMoveTheEditThroughTheWeightedColumns)
{
    NotenHalbjahr* w = course(kSekI, 3);
    // Columns 1, 2 and 5 are the stops: a weight of 0 counts as a weight, an empty one does not,
    // so columns 3 and 4 are passed over.
    setWeights(w, {"40", "0", "", "", "60"});
    Grid* g = w->ui.ListBox1;
    // EditCell() takes the row first, while editCell() returns the column as x and the row as y:
    // QPoint(2, 0) is column 2 of row 0.
    g->EditCell(0, 1);
    typeInCell(w, "2");
    key(w, Qt::Key_Tab);
    EXPECT_EQ(editCell(w), QPoint(2, 0)) << "a weight of 0 is a stop";
    key(w, Qt::Key_Right);
    EXPECT_EQ(editCell(w), QPoint(5, 0)) << "columns without weight are passed over";
    key(w, Qt::Key_Tab);
    EXPECT_EQ(editCell(w), QPoint(1, 1)) << "on to the next row";
    key(w, Qt::Key_Left);
    EXPECT_EQ(editCell(w), QPoint(1, 1)) << "column 1 is the left end";
    key(w, Qt::Key_Up);
    key(w, Qt::Key_Up);
    EXPECT_EQ(editCell(w), QPoint(1, 2)) << "up from row 0 to the last row";
    key(w, Qt::Key_Down);
    EXPECT_EQ(editCell(w), QPoint(1, 0)) << "down from the last row to row 0";
    // From the last stop of the last row Tab goes back to the first stop of the same row. It does
    // not wrap to row 0, as Down does.
    g->EditCell(2, 5);
    key(w, Qt::Key_Tab);
    EXPECT_EQ(editCell(w), QPoint(1, 2)) << "the last row stays";
    key(w, Qt::Key_Return);
    EXPECT_EQ(g->Cell(0, 1), "2");
    EXPECT_EQ(w->ui.name->text(), "Schüler03, Vorname03");
    // The separator cannot be typed into a cell.
    g->EditCell(1, 2);
    // The separator is dropped as it is typed and the keys after it still count. A ";" inside a
    // cell would split the field in the saved line.
    typeInCell(w, "2;3");
    key(w, Qt::Key_Return);
    EXPECT_EQ(g->Cell(1, 2), "23");
}

TEST_F(NotenTest, GradesTypedAfterASaveMakeTheListUnsavedAgain)
{
    NotenHalbjahr* w = course(kSekI, 2);
    setWeights(w, {"100"});
    // The folder for the lists is set before the first save, as both saves run with no dialog
    // scripted.
    gm::PfadHj = QDir::toNativeSeparators(dir());
    Grid* g = w->ui.ListBox1;
    g->EditCell(0, 1);
    typeInCell(w, "2");
    key(w, Qt::Key_Tab);
    ASSERT_TRUE(w->Sichern());
    ASSERT_TRUE(w->sicher());
    // Keyboard only, no click: the typed grade must not be lost at closing.
    g->EditCell(1, 1);
    typeInCell(w, "3");
    key(w, Qt::Key_Tab);
    EXPECT_EQ(g->Cell(1, 1), "3");
    EXPECT_FALSE(w->sicher());
    // Saved a second time so that the tick below is the only change. The file keeps that tick as
    // the "(s)" after the heading.
    ASSERT_TRUE(w->Sichern());
    w->ui.ImEx[0]->setChecked(true);
    EXPECT_FALSE(w->sicher()) << "the written-test mark is saved too";
}

TEST_F(NotenTest, ArrowsWithoutAnEditShowTheNextStudent)
{
    NotenHalbjahr* w = course(kSekI, 3);
    Grid* g = w->ui.ListBox1;
    // Without an open edit the arrows move the selection and stop at the first and last row,
    // whereas with one they wrap around.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(w->ui.name->text(), "Schüler02, Vorname02") << "no selection: row 0 is current";
    g->setListIndex(2);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(w->ui.name->text(), "Schüler03, Vorname03") << "the last row stays";
    g->setListIndex(0);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(w->ui.name->text(), "Schüler01, Vorname01");
}

TEST_F(NotenTest, AClickOnANameShowsTheStudentAndNeverEditsIt)
{
    NotenHalbjahr* w = openNew(courseFile({"Beispiel, Jana;8a"}));
    // The second click falls on a cell that is already selected, and it must not open an edit on
    // the name either.
    clickCell(w, 0, 0);
    clickCell(w, 0, 0);
    EXPECT_EQ(w->ui.name->text(), "Beispiel, Jana");
    EXPECT_FALSE(w->ui.ListBox1->isEditing());
    EXPECT_EQ(w->ui.ListBox1->cellType(0, 0), Grid::TypeNormal);
}

// Entries a proposal cannot use: each named once, and the row gets no result from them.
TEST_F(NotenTest, FaultyEntriesAreNamedOnceAndGiveNoResult)
{
    const QString named = "Fehlerhafte Note bei Schüler01, Vorname01";
    // The messages are compared as a whole list, so a fault named twice, or by both passes, fails
    // the case. Values such as 1e300 must be refused as points and not be cut down to some number
    // within the range.
    const struct {
        const char* what;
        const char* header;
        QStringList grades;
        QStringList messages;
        const char* result;
    } cases[] = {
        {"points far beyond any number", kUpper, {"1e300", "10"}, {named}, ""},
        {"points above 15", kUpper, {"15", "99999"}, {named}, ""},
        {"negative points", kUpper, {"-1", "10"}, {named}, ""},
        {"16 points", kUpper, {"16", "10"}, {named}, ""},
        {"points at the ends", kUpper, {"15", "0"}, {}, "8"},
        {"a 7 among levelled grades", kStS, {"E3", "7"}, {named}, ""},
        {"a 7 among plain grades", kSekI, {"2", "7"}, {named}, ""},
        // A row the level pass names gets no result, as one the grade pass names.
        {"nb among levelled grades", kStS, {"E3", "nb"}, {"Fehlerhafte Note in Zeile 1"}, ""},
        {"a grade without its level beside a levelled one", kStS, {"E2", "3"},
         {"Fehlerhafte Note in Zeile 1"}, ""},
    };
    for (const auto& c : cases) {
        NotenHalbjahr* w = course(c.header);
        setWeights(w, {"50", "50"});
        setRow(w, 0, c.grades);
        // An old result stands in the row beforehand, so an empty cell afterwards proves that the
        // run cleared it.
        w->ui.ListBox1->setCell(0, NotenHalbjahr::Result, "alt");
        const QStringList shown = propose(w);
        EXPECT_EQ(shown, c.messages) << c.what;
        EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), c.result) << c.what;
        delete w;
    }
}

// In a course with levels every grade carries one: a row with a grade without its level is named
// and gets no result, whatever stands in the first cell of the list and whatever the row's place.
TEST_F(NotenTest, AGradeWithoutItsLevelIsNamedWhereverItStands)
{
    // Each cell without a level gets a message of its own, in row order: 3 and 3 in row 1 name
    // "Zeile 1" twice. Empty cells, "*" and kB need no level. E3 and E2 lie three steps apart, so
    // their mean falls on a half and goes to the better side, E2-.
    const struct {
        const char* what;
        std::vector<QStringList> rows;
        QStringList results, messages;
    } cases[] = {
        {"first cell empty", {{"", "E3"}, {"3", "E2"}}, {"E3 ", ""}, {"Fehlerhafte Note in Zeile 2"}},
        {"first cell a mark", {{"*", "E3"}, {"3", "E2"}}, {"E3 ", ""}, {"Fehlerhafte Note in Zeile 2"}},
        {"first cell plain", {{"3", "E2"}, {"E3", "E2"}}, {"", "E2-"}, {"Fehlerhafte Note in Zeile 1"}},
        {"first cell levelled", {{"E3", "E2"}, {"3", "E2"}}, {"E2-", ""}, {"Fehlerhafte Note in Zeile 2"}},
        {"plain grades only", {{"3", "3"}, {"2", ""}}, {"", ""},
         {"Fehlerhafte Note in Zeile 1", "Fehlerhafte Note in Zeile 1", "Fehlerhafte Note in Zeile 2"}},
        {"kB alone", {{"kB", ""}, {"G3", "E2"}}, {"G6", "E4 "}, {}},
    };
    for (const auto& c : cases) {
        NotenHalbjahr* w = course(kStS, int(c.rows.size()));
        setWeights(w, {"50", "50"});
        for (int r = 0; r < int(c.rows.size()); ++r)
            setRow(w, r, c.rows[r]);
        const QStringList shown = propose(w);
        EXPECT_EQ(shown, c.messages) << c.what;
        QStringList results;
        for (int r = 0; r < int(c.rows.size()); ++r)
            results << w->ui.ListBox1->Cell(r, NotenHalbjahr::Result);
        EXPECT_EQ(results, c.results) << c.what;
        delete w;
    }
}

// Percentages go in only as percentages (whole numbers 0 to 100): the proposal names the
// others and gives no result, never one from the number a text starts with.
TEST_F(NotenTest, PercentagesThatAreNoPercentagesGiveNoResult)
{
    // 50.5 + 49.5 and 150 - 50 both make 100, so a check of the sum alone would let them through.
    // "50abc" would pass as 50 if just the leading digits were read.
    for (const char* header : {kSekI, kUpper}) {
        for (const QStringList& weights : {QStringList{"50.5", "49.5"}, QStringList{"50abc", "5x"},
                                           QStringList{"150", "-50"}}) {
            NotenHalbjahr* w = course(header);
            // Set directly and not typed, as typing lets only digits into these fields.
            setWeights(w, weights);
            setRow(w, 0, header == kSekI ? QStringList{"2", "3"} : QStringList{"10", "12"});
            w->ui.ListBox1->setCell(0, NotenHalbjahr::Result, "alt");
            const QStringList shown = propose(w);
            // One message names the faulty columns together, each with its text as it stands in
            // the field.
            EXPECT_EQ(shown, QStringList{"Ungültige Prozentzahl bei Spalte 1 („" + weights[0]
                                         + "“), Spalte 2 („" + weights[1] + "“)."})
                << weights.join('|').toStdString();
            EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "");
            delete w;
        }
    }
}

// Typing from cell to cell and proposing with an edit field open: each field is committed and
// closed once, so Qt reports nothing.
TEST_F(NotenTest, TypingAndProposingLeaveNoQtWarnings)
{
    NotenHalbjahr* w = course(kSekI, 2);
    setWeights(w, {"50", "50"});
    QString warned;
    {
        // Collects the warnings for as long as it lives, so the clicks, the proposal and the
        // events posted by closing the edit fields all have to run inside this block.
        QtWarnings warnings;
        clickCell(w, 0, 1);
        typeInCell(w, "2");
        clickCell(w, 0, 2);
        typeInCell(w, "3");
        clickCell(w, 1, 1);
        // This edit is left open on purpose: the click on the button has to commit the 1 before
        // the proposal reads the row.
        typeInCell(w, "1");
        {
            ScriptedDialogs d;
            QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
        }
        QApplication::processEvents();
        warned = warnings.text();
    }
    EXPECT_EQ(warned.toStdString(), "");
    EXPECT_EQ(row(w, 0, 3), QStringList({"Schüler01, Vorname01", "2", "3"}));
    // 2 and 3 are 11 and 8 points, the mean 9.5 rounds to 10, a 2-. Row 1 has the 1 alone.
    EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "2-");
    EXPECT_EQ(w->ui.ListBox1->Cell(1, NotenHalbjahr::Result), "1 ");
}

// The proposal of a loaded list follows the list's school form and level, whatever course
// another window loaded into the program-wide table since.
TEST_F(NotenTest, ProposalFollowsTheListShownAfterAnotherCourseWasLoaded)
{
    const QString list = listFile("H-082-K Mat 1 (Xy).txt",
                                  "StS;082;K;Mathematik 1;Herr Xy;N\n"
                                  "A;B;C;;;;;;;;;;;\n"
                                  "30;30;40;;;;;;;;;;;\n"
                                  "Beispiel, Jana;G2;G3-;G1-;;;;;;;;;;;\n"
                                  "Levelled, Lea;E3;G2;E2;;;;;;;;;;;\n");
    NotenHalbjahr* w = openList(list);
    // Each course would change the outcome if the proposal followed it: the first has grades
    // without levels, the second is computed in points. The window with the StS list stays open
    // throughout.
    const struct {
        const char* course;
        const char* header;
    } elsewhere[] = {
        {"081-K Mat 1 (Xy).txt", "Gy;1;Klasse 8;K;0;Mathematik 1;Herr Xy;4;;0;;;;;;;;;"},
        {"S3-GK Bio 1 (Ab).txt", kUpper},
    };
    for (const auto& e : elsewhere) {
        ASSERT_TRUE(gm::LeseDaten("UTF-8", courseFile({"Zorn, Ina;9a"}, e.course, e.header)));
        const QStringList shown = propose(w);
        EXPECT_TRUE(shown.isEmpty()) << e.course << ": " << shown.join('|').toStdString();
        EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "G2 ") << e.course;
        EXPECT_EQ(w->ui.ListBox1->Cell(1, NotenHalbjahr::Result), "E3-") << e.course;
    }
}

// The proposal's results are no part of the list: a run leaves a saved list saved unless the
// grade check wrote an entry anew, and closing then asks nothing.
TEST_F(NotenTest, AProposalLeavesASavedListSavedUnlessItRewroteAnEntry)
{
    // Only the "k.B" row changes what a save would write, since it becomes "kB". The run refused
    // for its sum of 90 clears results at most, and those are not saved.
    const struct {
        const char* what;
        const char* header;
        const char* weights;
        const char* row;
        bool unsaved;
    } cases[] = {
        {"grades as the check writes them", "Gy;082;K;Mathematik 1;Herr Xy;N", "50;50", "Adam, Eva;2;3-", false},
        {"a grade the check writes anew", "Gy;082;K;Mathematik 1;Herr Xy;N", "50;50", "Adam, Eva;k.B;3-", true},
        {"percentages not adding up", "Gy;082;K;Mathematik 1;Herr Xy;N", "50;40", "Adam, Eva;2;3-", false},
        {"points", "Gy;S3;GK;Bio 1;Frau Ab;P", "50;50", "Adam, Eva;12;9", false},
        {"points not adding up", "Gy;S3;GK;Bio 1;Frau Ab;P", "50;40", "Adam, Eva;12;9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotenHalbjahr* w = openList(listFile("H-Vorschlag.txt", QString(c.header) + "\nKA;mdl\n"
                                                                  + c.weights + "\n" + c.row + "\n"));
        // Loading alone must leave the list saved, or the check after the proposal would say
        // nothing about the proposal.
        ASSERT_TRUE(w->sicher());
        propose(w);
        EXPECT_EQ(!w->sicher(), c.unsaved);
        if (!c.unsaved) {
            // Nothing is scripted, as no question may come. The unsaved case is left out because
            // closing it would ask.
            ScriptedDialogs none;
            EXPECT_TRUE(w->close()) << "closing asks nothing";
        }
        delete w;
    }
}

// In points mode no command that changes nothing the save writes leaves a saved list unsaved:
// the proposal, refused or run, with an edit left open unchanged, and the sum of percentages.
TEST_F(NotenTest, PointsModeCommandsLeaveASavedListSaved)
{
    // nb and kB stay as written in points mode, 17 lies above the 15 points allowed, and "4x" is
    // no percentage. Run or refused, the proposal touches the result column alone.
    const struct {
        const char* what;
        const char* weights;
        const char* row;
        std::function<void(NotenHalbjahr*)> command;
    } cases[] = {
        {"a proposal", "50;50", "Adam, Eva;12;9", [](NotenHalbjahr* w) { propose(w); }},
        {"a proposal over nb and kB", "50;50", "Adam, Eva;nb;kB", [](NotenHalbjahr* w) { propose(w); }},
        {"a proposal refused for faulty points", "50;50", "Adam, Eva;17;9", [](NotenHalbjahr* w) { propose(w); }},
        {"a proposal refused for its percentages", "50;4x", "Adam, Eva;12;9", [](NotenHalbjahr* w) { propose(w); }},
        {"a proposal with an edit left open", "50;50", "Adam, Eva;12;9", [](NotenHalbjahr* w) {
             // The edit opens on the 12 and is committed unchanged by the proposal; writing the
             // same text back must not count as a change.
             w->ui.ListBox1->EditCell(0, 1);
             propose(w);
         }},
        {"the sum of percentages", "50;50", "Adam, Eva;12;9", [](NotenHalbjahr* w) {
             // The sum goes into a field of the window that is no part of the list.
             QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotenHalbjahr* w = openList(listFile("H-Punkte.txt", QString("Gy;S3;GK;Bio 1;Frau Ab;P\nKA;mdl\n")
                                                                + c.weights + "\n" + c.row + "\n"));
        ASSERT_TRUE(w->sicher());
        c.command(w);
        EXPECT_TRUE(w->sicher());
        ScriptedDialogs none;
        EXPECT_TRUE(w->close()) << "closing asks nothing";
        delete w;
    }
}
