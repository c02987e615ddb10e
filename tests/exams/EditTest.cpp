// Editing the exam table: target toggles, the check at the end of an edit, key moves, and the
// two computing buttons.
#include "ExamTestEnv.h"
#include "support/Shots.h"

TEST_F(ExamTest, TargetClicksToggleAndClearTheOtherColumn)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    // Abel: MSA marked
    clickCell(w, 0, NotenPrufungenSEKI::ColEsa);
    EXPECT_EQ(g->Cell(0, 6), "x");
    EXPECT_EQ(g->Cell(0, 7), "");
    EXPECT_FALSE(w->sicher()); // the save writes the target
    EXPECT_FALSE(g->editing());
    clickCell(w, 0, NotenPrufungenSEKI::ColEsa);
    EXPECT_EQ(g->Cell(0, 6), "");
    EXPECT_EQ(g->Cell(0, 7), "");
    clickCell(w, 0, NotenPrufungenSEKI::ColMsa);
    EXPECT_EQ(g->Cell(0, 7), "x");
    // other text is left alone
    g->setCell(1, 6, "alt");
    clickCell(w, 1, NotenPrufungenSEKI::ColEsa);
    EXPECT_EQ(g->Cell(1, 6), "alt");
    // a click into a grade column opens the editor, into column 1 nothing
    clickCell(w, 2, 1);
    EXPECT_FALSE(g->editing());
    clickCell(w, 2, NotenPrufungenSEKI::ColOral);
    ASSERT_TRUE(g->editing());
    EXPECT_EQ(g->editCol(), 4);
}

TEST_F(ExamTest, EndOfAnEditChecksTheCell)
{
    const struct {
        const char* list;
        int col;
        const char* typed;
        const char* result;
        bool invalid;
        // the save writes the line as read though the cell changed
        bool sameLine = false;
    } cases[] = {
        { kDeu, 3, "e 2+", "E2+", false }, // Stadtteilschule class 10: levels demanded
        { kDeu, 3, "3", "", true }, // no level letter
        { kDeu, 8, "g 4", "G4", false }, { kDeu, 6, "ja", "", false }, // targets take only "x"
        { kDeu, 7, "x", "x", false, true }, // Berg's ESA stays marked: the target written stays
        { kDeu, 9, "12,5", "12,5", false }, // task points up to the area's maximum
        { kMat, 2, "7", "", true }, // Gymnasium MSA list: levels demanded as well
        { kMat, 4, "E2-", "E2-", false },
        { kMat, 6, "x", "", false }, // at a Gymnasium column 6 is always emptied
        { kMat, 7, "ja", "x", false }, // and column 7 is under "Ziel MSA" as the list reads back
    };
    for (const auto& c : cases) {
        NotenPrufungenSEKI* w = openOn(list(c.list));
        ExamGrid* g = w->ui.Listb;
        const QString read = g->Cell(1, c.col);
        g->setCell(1, c.col, QString());
        g->EditCell(1, c.col);
        if (c.invalid)
            d.message("Ungültige Eingabe");
        typeInto(w, QString::fromUtf8(c.typed));
        EXPECT_EQ(g->Cell(1, c.col), QString::fromUtf8(c.result)) << c.typed;
        // unsaved exactly when the save would write another line than it read
        EXPECT_EQ(w->sicher(), c.sameLine || g->Cell(1, c.col) == read) << c.typed;
        EXPECT_EQ(d.pending(), 0) << c.typed;
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        delete w;
    }
}

TEST_F(ExamTest, NoSeparatorGetsIntoACell)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    g->EditCell(0, 9);
    typeOverInGrid(g, "1;2");
    ASSERT_FALSE(HasFatalFailure());
    d.message("Der eingefügte Text wurde nicht übernommen"); // the paste is named
    g->ActiveEditor()->insert("\n3;"); // pasted
    keyIntoGrid(g, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->Cell(0, 9), "12");
}

TEST_F(ExamTest, LeavingAnEmptyCellSaysNothing)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    g->EditCell(2, 3);
    keyIntoGrid(g, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(g->editing());
    EXPECT_EQ(g->Cell(2, 3), "");
    EXPECT_TRUE(w->sicher());
}

TEST_F(ExamTest, KeysMoveTheEditorWithWrap)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu)); // 4 rows, 13 columns
    ExamGrid* g = w->ui.Listb;
    const struct {
        int row, col;
        Qt::Key key;
        int toRow, toCol; // -1: the editor stays where it is
    } cases[] = {
        { 3, 4, Qt::Key_Down, 0, 4 },
        { 0, 4, Qt::Key_Up, 3, 4 },
        { 1, 4, Qt::Key_Up, 0, 4 },
        { 1, 2, Qt::Key_Left, 1, 1 },
        { 1, 1, Qt::Key_Left, -1, -1 },
        { 1, 3, Qt::Key_Right, 1, 4 },
        { 1, 3, Qt::Key_Tab, 1, 4 },
        { 1, 12, Qt::Key_Right, -1, -1 },
    };
    for (const auto& c : cases) {
        g->EditCell(c.row, c.col);
        keyIntoGrid(g, c.key);
        QApplication::processEvents();
        if (c.toRow < 0) {
            if (c.key != Qt::Key_Right) { // Right in the last column: the field keeps it
                EXPECT_EQ(g->editRow(), c.row);
            }
        } else {
            ASSERT_TRUE(g->editing()) << c.row << "," << c.col << " key " << c.key;
            EXPECT_EQ(g->editRow(), c.toRow) << c.row << "," << c.col << " key " << c.key;
            EXPECT_EQ(g->editCol(), c.toCol) << c.row << "," << c.col << " key " << c.key;
        }
        g->commitEdit();
    }
}

TEST_F(ExamTest, ExamGradeOfEveryRow)
{
    const QString f = writeFile("Pruefungen/Pr-Gy.txt",
        "Gy;10;Krs;Biologie;Xy;Pr\n"
        "A, A;;;2;;;3;;;;SEKII;;;;;;;\n"
        "B, B;;;3-;;;;;;;SEKII;;;;;;;\n"
        "C, C;;;;;;2;1;;;SEKII;;;;;;;\n"
        "D, D;;;nb;;;3;;;;SEKII;;;;;;;\n");
    NotenPrufungenSEKI* w = openOn(f);
    d.message("Aus der schriftlichen und der mündlichen Note ergibt sich keine Endnote bei: C, C");
    w->ui.BerechneG->click();
    ExamGrid* g = w->ui.Listb;
    EXPECT_EQ(g->Cell(0, 5), "2");
    EXPECT_EQ(g->Cell(1, 5), "3"); // written alone at a Gymnasium
    EXPECT_EQ(g->Cell(2, 5), "1"); // oral alone gives none: the grade it holds stays, named
    EXPECT_EQ(g->Cell(3, 5), "4"); // "nb" counts 0
    EXPECT_FALSE(w->sicher());
    // at a Stadtteilschule a written grade alone gives none
    NotenPrufungenSEKI* s = w;
    ASSERT_TRUE(s->Datenlesen(list(kDeu)));
    s->ui.Listb->setCell(1, 4, QString());
    d.message("keine Endnote bei: Berg, Ben");
    s->ui.BerechneG->click();
    EXPECT_EQ(s->ui.Listb->Cell(0, 5), "E4 "); // E3 and G2: 17 and 11, mean 14
    EXPECT_EQ(s->ui.Listb->Cell(1, 5), "G4");
    EXPECT_EQ(d.pending(), 0);
}

TEST_F(ExamTest, ComputingThatChangesNoCellLeavesTheListSaved)
{
    // Exam grades and the written grade from task points as the buttons give them.
    NotenPrufungenSEKI* w = openOn(writeFile("Pruefungen/Pr-Gy.txt",
        "Gy;10;Krs;Biologie;Xy;Pr\n"
        "A, A;;;2;;;3;2;;;SEKII;;;;;;;\n"
        "B, B;;;3-;;;;3;;;SEKII;;;;;;;\n"));
    w->ui.BerechneG->click();
    EXPECT_EQ(w->ui.Listb->Cell(0, 5), "2");
    EXPECT_TRUE(w->sicher()) << "nothing changed: closing asks nothing";
    w->ui.Listb->setCell(1, 3, "2");
    w->ui.BerechneG->click();
    EXPECT_FALSE(w->sicher());

    NotenPrufungenSEKI* s = w;
    ASSERT_TRUE(s->Datenlesen(list(kDeu)));
    d.message("Fehler :  Bewertung  Bereich I > 29"); // Dorn's 40
    s->ui.BerechneS->click(); // Abel's points are 14,5, 5, 20, 10: the comma goes
    EXPECT_FALSE(s->sicher());
    ASSERT_TRUE(s->Datenlesen(writeFile("Pruefungen/Pr-101-WP1 Deu 2 (Xy).txt",
        "StS;Klasse 10;WP1;Deutsch 2;Frau Xy;Pr\n"
        "Abel, Anna;;;E4-;;;G2;E4 ;;G2;MSA;14.5;5;20;10;;;\n")));
    s->ui.BerechneS->click(); // 49.5 points: E4-, as it stands
    EXPECT_EQ(s->ui.Listb->Cell(0, 3), "E4-");
    EXPECT_TRUE(s->sicher());
}

TEST_F(ExamTest, WrittenGradeFromGermanTaskPoints)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    g->setCell(1, 9, "3,5"); // Berg is an ESA pupil: not computed, comma kept
    d.message("Fehler :  Bewertung  Bereich I > 29");
    w->ui.BerechneS->click();
    // Abel: 14,5 + 5 + 20 + 10 = 49.5
    EXPECT_EQ(g->Cell(0, 9), "14.5");
    EXPECT_EQ(g->Cell(0, 3), "E4-");
    EXPECT_EQ(g->Cell(1, 9), "3,5");
    EXPECT_EQ(g->Cell(1, 3), "G4");
    // Dorn: 40 points lie above area I's 29: refused, the written grade stays
    EXPECT_EQ(g->Cell(3, 3), "");
    EXPECT_FALSE(w->sicher());
    EXPECT_EQ(d.pending(), 0);
}

TEST_F(ExamTest, WrittenGradeFromMathematicsTaskPoints)
{
    NotenPrufungenSEKI* w = openOn(list(kMat));
    ExamGrid* g = w->ui.Listb;
    // Ebert: 30 + 20 + 0 + 10; Fuchs: no points, keeps E2
    w->ui.BerechneS->click();
    EXPECT_EQ(g->Cell(0, 3), "E3-");
    EXPECT_EQ(g->Cell(1, 3), "E2");
    const struct {
        const char* points[4];
        const char* grade;
        int messages;
    } cases[] = {
        { { "0,5", "", "", "" }, "G6", 0 }, // 0.5 is looked up as 0
        { { "34", "22", "22", "22" }, "E1", 0 }, // every area on its maximum: 100
        // points above an area's maximum, or no number, are refused: the grade stays
        { { "57.5", "", "", "" }, "E2", 1 },
        { { "34.5", "22", "22", "22" }, "E2", 1 },
        { { "0", "", "", "" }, "E2", 0 }, // a total of 0 keeps the grade
        { { "nb", "-", "", "" }, "E2", 2 },
        { { "40", "22", "22", "22" }, "E2", 1 },
    };
    for (const auto& c : cases) {
        g->setCell(1, 3, "E2");
        for (int a = 0; a < 4; ++a)
            g->setCell(1, 9 + a, QString::fromLatin1(c.points[a]));
        d.allowAnyMessage();
        const int before = int(d.messages().size());
        w->ui.BerechneS->click();
        EXPECT_EQ(g->Cell(1, 3), QString::fromLatin1(c.grade)) << c.points[0];
        EXPECT_EQ(int(d.messages().size()) - before, c.messages) << c.points[0];
    }
}

TEST_F(ExamTest, OtherSubjectsComputeNothingAndLeaveTheListSaved)
{
    const QString f = writeFile("Pruefungen/Pr-Eng.txt",
        "Gy;10;Krs;Englisch;Xy;Pr;MSAGy\nA, A;;;3;;;;;;;MSAGy;50;50;;;;;\n");
    NotenPrufungenSEKI* w = openOn(f);
    w->ui.BerechneS->click();
    EXPECT_EQ(w->ui.Listb->Cell(0, 3), "3");
    EXPECT_TRUE(w->sicher()) << "nothing changed: closing asks nothing";
}

// A read list as the window shows it: the cells a line leaves empty show nothing, the others
// their text; a picture of it is kept when pictures are asked for.
TEST_F(ExamTest, Picture)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColYear), "");
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "E3");
    const QImage shot = w->grab().toImage();
    EXPECT_TRUE(saveShot(shot, "exams/exam-window.png"));
    ASSERT_EQ(shot.size(), w->size() * shot.devicePixelRatio());
    // an empty cell is edited as any other
    g->EditCell(0, NotenPrufungenSEKI::ColYear);
    ASSERT_NE(g->ActiveEditor(), nullptr);
    g->ActiveEditor()->setText(QStringLiteral("E2"));
    g->commitEdit();
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColYear), "E2");
    EXPECT_FALSE(w->sicher());
}

namespace
{
// The teacher types over a cell's text (an empty text deletes it) and leaves it with Return.
void typeOver(NotenPrufungenSEKI* w, int row, int col, const QString& text)
{
    typeInto(w->ui.Listb, row, col, text);
    keyIntoGrid(w->ui.Listb, Qt::Key_Return);
    QApplication::processEvents();
}
} // namespace

// A grade typed after "Gesamtnote" takes away the exam grade the grades gave before, where they
// now give another or none; an exam grade they did not give (typed by hand) and one they still
// give stay. The save then writes no exam grade the grades no longer give.
TEST_F(ExamTest, AGradeTypedAfterTheExamGradeTakesTheExamGradeItNoLongerGivesAway)
{
    struct Case {
        int col;
        const char* typed;
        const char* exam; // the exam grade after the entry
    } cases[] = {
        { NotenPrufungenSEKI::ColWritten, "4", "" }, // 4 and 3: 3
        { NotenPrufungenSEKI::ColOral, "5", "" }, // 2 and 5: 3
        { NotenPrufungenSEKI::ColWritten, "", "" }, // the oral grade alone gives none
        { NotenPrufungenSEKI::ColWritten, "2+", "2" }, // 2+ and 3 still give 2
        { NotenPrufungenSEKI::ColWritten, "x", "2" }, // refused: the grade stays, so does the result
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << " " << c.typed);
        const QString f = writeFile("Pruefungen/Pr-Gy.txt",
            "Gy;10;Krs;Biologie;Xy;Pr\n"
            "A, A;;;2;;;3;;;;SEKII;;;;;;;\n"
            "B, B;;;3;;;4;1;;;SEKII;;;;;;;\n");
        NotenPrufungenSEKI* w = openOn(f);
        ExamGrid* g = w->ui.Listb;
        w->ui.BerechneG->click();
        ASSERT_EQ(g->Cell(0, NotenPrufungenSEKI::ColExam), "2");
        g->setCell(1, NotenPrufungenSEKI::ColExam, "1"); // by hand: 3 and 4 do not give it
        if (QString(c.typed) == "x")
            d.message("Ungültige Eingabe");
        typeOver(w, 0, c.col, c.typed);
        EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColExam), c.exam);
        typeOver(w, 1, NotenPrufungenSEKI::ColWritten, "4");
        EXPECT_EQ(g->Cell(1, NotenPrufungenSEKI::ColExam), "1") << "typed by hand: it stays";

        d.saveFile(f, "Sichern Sie die Noten");
        ASSERT_TRUE(w->Sichern());
        EXPECT_EQ(text("Pruefungen/Pr-Gy.txt").split('\n').value(1).split(';').value(7), c.exam);
        discard(w);
    }
}

// Task points typed after "berechnen" take away the written grade they gave before, and the exam
// grade that written grade gave with it; points that still give the grade keep both.
TEST_F(ExamTest, TaskPointsTypedAfterTheWrittenGradeTakeItAndTheExamGradeAway)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    d.message("Fehler :  Bewertung  Bereich I > 29"); // Dorn's 40
    w->ui.BerechneS->click(); // Abel: 49.5 points give E4-
    w->ui.BerechneG->click();
    ASSERT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "E4-");
    const QString exam = g->Cell(0, NotenPrufungenSEKI::ColExam);
    ASSERT_FALSE(exam.isEmpty());

    typeOver(w, 0, NotenPrufungenSEKI::ColPoints + 3, "10.5"); // 50 points: still E4-
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "E4-");
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColExam), exam);

    typeOver(w, 0, NotenPrufungenSEKI::ColPoints + 3, "20"); // 59.5 points give another grade
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "");
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColExam), "");
    // typed back: both come back
    typeOver(w, 0, NotenPrufungenSEKI::ColPoints + 3, "10.5");
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "E4-");
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColExam), exam);
    typeOver(w, 0, NotenPrufungenSEKI::ColPoints + 3, "20");
    d.message("Fehler :  Bewertung  Bereich I > 29");
    w->ui.BerechneS->click();
    EXPECT_FALSE(g->Cell(0, NotenPrufungenSEKI::ColWritten).isEmpty());
    EXPECT_NE(g->Cell(0, NotenPrufungenSEKI::ColWritten), "E4-");
}
