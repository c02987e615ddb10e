// Every way a value enters the exam windows, against the bad values of its kind: what is no
// value of the kind is named and nothing is computed or written from it.
#include "AbiturTestEnv.h"
#include "ExamTestEnv.h"

#include "core/ValueKinds.h"

namespace
{

// The bad values every entry point is run against, and two that are not bad everywhere.
const QStringList& values()
{
    static const QStringList v { "-3", "16", "99", "abc", "1e300", "99999999999", "NaN", "nan",
        "inf", "0x10", "1O", "12,5,5", "7,5", "", QString(5000, QLatin1Char('1')) };
    return v;
}

QString shown(const QString& v)
{
    return v.size() > 20 ? QStringLiteral("<%1 characters>").arg(v.size()) : v;
}

void typeCell(Grid* g, int row, int col, const QString& text)
{
    g->EditCell(row, col);
    typeOverInGrid(g, text);
    keyIntoGrid(g, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace

// SEK I: a typed grade, and the task points of the written German exam (area I: 0 to 29).
TEST_F(ExamTest, EveryEntryRefusesWhatIsNoValueOfItsKind)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    ASSERT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "E3");
    g->setCell(3, NotenPrufungenSEKI::ColPoints, "29"); // Dana's 40 lie above area I's 29
    for (const QString& v : values()) {
        SCOPED_TRACE(shown(v).toStdString());
        // a typed oral grade: only grades of the course's mode
        g->setCell(1, NotenPrufungenSEKI::ColOral, "G3");
        if (!v.isEmpty())
            d.message("Ungültige Eingabe");
        typeCell(g, 1, NotenPrufungenSEKI::ColOral, v);
        // refused: the cell holds what it held; typed empty it is empty
        EXPECT_EQ(g->Cell(1, NotenPrufungenSEKI::ColOral), v.isEmpty() ? "" : "G3");
        EXPECT_EQ(d.pending(), 0);

        // task points of area I: 0 to 29 (7,5 is 7.5; an empty cell counts nothing)
        g->setCell(0, NotenPrufungenSEKI::ColWritten, "E3");
        g->setCell(0, NotenPrufungenSEKI::ColPoints, v);
        const bool good = v.isEmpty() || v == "7,5" || v == "16";
        if (!good)
            d.message("Fehler :  Bewertung  Bereich I");
        w->ui.BerechneS->click();
        EXPECT_EQ(d.pending(), 0);
        const QString written = g->Cell(0, NotenPrufungenSEKI::ColWritten);
        if (v.isEmpty())
            EXPECT_EQ(written, "G3"); // 35 points
        else if (v == "7,5")
            EXPECT_EQ(written, "G2"); // 42.5 points
        else if (v == "16")
            EXPECT_EQ(written, "E4-"); // 51 points
        else
            EXPECT_EQ(written, "E3"); // refused: the row keeps its written grade
    }
}

// The points exactly on an area's maximum count; a half point above it is refused.
TEST_F(ExamTest, TaskPointsOnTheMaximumCount)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    g->setCell(3, NotenPrufungenSEKI::ColPoints, "29"); // Dana: 90 points, the table's top
    g->setCell(0, NotenPrufungenSEKI::ColPoints, "29");
    w->ui.BerechneS->click();
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "E3"); // 64 points
    EXPECT_EQ(g->Cell(3, NotenPrufungenSEKI::ColWritten), "E1");
    g->setCell(0, NotenPrufungenSEKI::ColWritten, "E4");
    g->setCell(0, NotenPrufungenSEKI::ColPoints, "29,5");
    d.message("Fehler :  Bewertung  Bereich I > 29");
    w->ui.BerechneS->click();
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "E4");
}

// Task points that add up exactly to a band's edge are on it (0,1 + 8,2 + 0,2 is 8.5: G5).
TEST_F(ExamTest, TaskPointsSummingToABandsEdgeAreOnIt)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    g->setCell(3, NotenPrufungenSEKI::ColPoints, "29"); // Dana's 40 lie above area I's 29
    const char* points[] = { "0,1", "8,2", "0,2", "" };
    for (int a = 0; a < 4; ++a)
        g->setCell(0, NotenPrufungenSEKI::ColPoints + a, points[a]);
    w->ui.BerechneS->click();
    EXPECT_EQ(d.pending(), 0);
    EXPECT_EQ(g->Cell(0, NotenPrufungenSEKI::ColWritten), "G5");
}

// The exam grade has no tendency, typed as formed by the exam grade rule; the other grade
// columns keep theirs.
TEST_F(ExamTest, ATypedExamGradeLosesItsTendency)
{
    NotenPrufungenSEKI* w = openOn(list(kDeu));
    ExamGrid* g = w->ui.Listb;
    const struct {
        int col;
        const char *typed, *held;
    } cases[] = {
        { NotenPrufungenSEKI::ColExam, "E3-", "E3" },
        { NotenPrufungenSEKI::ColExam, "G2+", "G2" },
        { NotenPrufungenSEKI::ColExam, "E4", "E4" },
        { NotenPrufungenSEKI::ColOral, "E3-", "E3-" },
        { NotenPrufungenSEKI::ColWritten, "G2+", "G2+" },
    };
    for (const auto& c : cases) {
        typeCell(g, 0, c.col, c.typed);
        EXPECT_EQ(g->Cell(0, c.col), c.held) << c.typed;
    }
    EXPECT_EQ(d.pending(), 0);
}

// Written Abitur: a typed marking, the combining of the two markings, the sub-task marks of a
// task marked in points and the units of a task marked in units.
TEST_F(AbiturTest, EveryEntryRefusesWhatIsNoValueOfItsKind)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Bio.txt"));
    AbiturGrid* g = w->ui.Listb;
    ASSERT_EQ(w->aufgabeText(), "Biologie gA Genetik");
    ASSERT_EQ(g->Cell(0, 0), "Berg, Ben");
    ASSERT_TRUE(g->CellCheck(0, NotenschrAbitur::ColA));
    for (const QString& v : values()) {
        SCOPED_TRACE(shown(v).toStdString());
        ASSERT_FALSE(ValueKinds::punkte(v).has_value());
        // typed marking
        if (!v.isEmpty())
            d.message("Ungültige Eingabe");
        typeCell(g, 0, NotenschrAbitur::ColRef, v);
        EXPECT_EQ(d.pending(), 0);

        // combining: the row stays as it was
        for (int c = 4; c <= 6; ++c)
            g->setCell(0, c, "alt");
        g->setCell(0, NotenschrAbitur::ColRef, v);
        g->setCell(0, NotenschrAbitur::ColKorr, "10");
        if (!v.isEmpty())
            d.message("Erstkorrektur: Note bei Berg, Ben falsch.");
        w->ui.Berechne1->click();
        EXPECT_EQ(d.pending(), 0);
        for (int c = 4; c <= 6; ++c)
            EXPECT_EQ(g->Cell(0, c), "alt") << c;

        // sub-task marks: the first examiner's marking stays; the second one is computed
        g->setCell(0, NotenschrAbitur::ColRef, "5");
        g->setCell(0, NotenschrAbitur::ColKorr, "");
        g->setCell(0, 7, v);
        g->setCell(0, 9, "12");
        g->setCell(0, 8, "10");
        g->setCell(0, 10, "10");
        if (!v.isEmpty())
            d.message("Erstkorrektur: Note 1 bei Berg, Ben falsch.");
        w->ui.Berechne->click();
        EXPECT_EQ(d.pending(), 0);
        // an empty sub-task leaves the examiner without a marking, as before
        EXPECT_EQ(g->Cell(0, NotenschrAbitur::ColRef), v.isEmpty() ? "" : "5");
        EXPECT_EQ(g->Cell(0, NotenschrAbitur::ColKorr), "10");
    }
}

TEST_F(AbiturTest, UnitsThatAreNoNumberUpToTheMaximumAreRefused)
{
    NotenschrAbitur* w = openOn(list("schrAbi-Mat.txt"));
    AbiturGrid* g = w->ui.Listb;
    ASSERT_EQ(w->aufgabeText(), "Mathematik eA Analysis");
    ASSERT_FALSE(w->z.Notenpunkte);
    ASSERT_EQ(w->z.Gew(1, 1, 1), 20);
    for (const QString& v : values()) {
        SCOPED_TRACE(shown(v).toStdString());
        g->setCell(0, NotenschrAbitur::ColRef, "7");
        g->setCell(0, 7, v);
        g->setCell(0, 9, "20");
        g->setCell(0, 11, "20");
        const std::optional<double> u = ValueKinds::zahl(v);
        const bool good = v.isEmpty() || (u && *u >= 0 && *u <= 20);
        if (!good)
            d.message("Fehler Erstkorrektur: BWE 1 bei Abel, Anna");
        w->ui.Berechne->click();
        EXPECT_EQ(d.pending(), 0);
        if (good) {
            // the units total of the three sub-tasks
            EXPECT_EQ(g->Cell(0, 13), v == "7,5" ? "47.5" : v == "16" ? "56" : "40");
        } else {
            EXPECT_EQ(g->Cell(0, NotenschrAbitur::ColRef), "7"); // the marking stays
        }
    }
}

// A typed entry outside its column's kind is named and the cell gets back what it held (the
// cells start filled, so a refusal that wipes the value shows); what is taken stays as typed.
// The save writes what the cells hold.
TEST_F(AbiturTest, ATypedEntryOutsideItsKindGivesTheCellBack)
{
    struct Case {
        const char* list;
        int col;
        const char* before;
        const char* typed;
        bool taken;
    };
    const Case cases[] = {
        // the markings: points 0 to 15
        { "schrAbi-Bio.txt", NotenschrAbitur::ColRef, "11", "16", false },
        { "schrAbi-Bio.txt", NotenschrAbitur::ColVorsitz, "11", "16", false },
        { "schrAbi-Bio.txt", NotenschrAbitur::ColKorr, "11", "abc", false },
        { "schrAbi-Bio.txt", NotenschrAbitur::ColVorsitz, "11", "99999999999", false },
        { "schrAbi-Bio.txt", NotenschrAbitur::ColRef, "11", "-1", false },
        { "schrAbi-Bio.txt", NotenschrAbitur::ColRef, "11", "15", true },
        // sub-tasks of a task marked in points (Genetik: two, columns 7 to 10)
        { "schrAbi-Bio.txt", 7, "9", "16", false },
        { "schrAbi-Bio.txt", 10, "9", "abc", false },
        { "schrAbi-Bio.txt", 8, "9", "12", true },
        // sub-tasks of a task marked in units (Analysis: three of 20 units, sums in 13 and 14)
        { "schrAbi-Mat.txt", 7, "10", "51300", false },
        { "schrAbi-Mat.txt", 8, "10", "-4", false },
        { "schrAbi-Mat.txt", 12, "10", "abc", false },
        { "schrAbi-Mat.txt", 9, "10", "21", false },
        { "schrAbi-Mat.txt", 9, "10", "7,5", true },
        { "schrAbi-Mat.txt", 13, "40", "130", false },
        { "schrAbi-Mat.txt", 13, "40", "60", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " column " + std::to_string(c.col) + " " + c.typed);
        NotenschrAbitur* w = openOn(list(c.list));
        AbiturGrid* g = w->ui.Listb;
        ASSERT_GT(w->shownColumns(), c.col);
        g->setCell(0, c.col, c.before);
        if (!c.taken)
            d.message("Ungültige Eingabe");
        typeCell(g, 0, c.col, c.typed);
        EXPECT_EQ(d.pending(), 0);
        const QString held = c.taken ? c.typed : c.before;
        EXPECT_EQ(g->Cell(0, c.col), held);
        QFile::remove(path("Abitur/neu.txt")); // the case before's
        ASSERT_TRUE(saveTo(w, path("Abitur/neu.txt")));
        const QStringList fields = text("Abitur/neu.txt").split('\n').value(1).split(';');
        EXPECT_EQ(fields.value(c.col - 1), held);
        EXPECT_EQ(w->protokoll().zeilen.value(0).value(c.col), held);
        reopen();
    }
}

// SEK I: a typed grade that is no grade as written ("-E2", "E22") is refused with the cell
// kept; typed task points above the area's maximum are named when the cell is left.
TEST_F(ExamTest, ATypedEntryOutsideItsKindGivesTheCellBack)
{
    struct Case {
        int col;
        const char* typed;
        const char* message; // "" when taken
    };
    const Case cases[] = {
        { NotenPrufungenSEKI::ColWritten, "-E2", "Ungültige Eingabe" },
        { NotenPrufungenSEKI::ColWritten, "E22", "Ungültige Eingabe" },
        { NotenPrufungenSEKI::ColWritten, "EE2", "Ungültige Eingabe" },
        { NotenPrufungenSEKI::ColOral, "nbxyz", "Ungültige Eingabe" },
        { NotenPrufungenSEKI::ColWritten, "e2", "" },
        { NotenPrufungenSEKI::ColPoints, "30", "Bereich I > 29" },
        { NotenPrufungenSEKI::ColPoints, "-1", "Bereich I" },
        { NotenPrufungenSEKI::ColPoints, "abc", "Bereich I" },
        { NotenPrufungenSEKI::ColPoints, "29", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed));
        NotenPrufungenSEKI* w = openOn(list(kDeu));
        ExamGrid* g = w->ui.Listb;
        g->setCell(0, c.col, c.col == NotenPrufungenSEKI::ColPoints ? "14,5" : "E3");
        const QString before = g->Cell(0, c.col);
        if (*c.message)
            d.message(c.message);
        typeCell(g, 0, c.col, c.typed);
        EXPECT_EQ(d.pending(), 0);
        EXPECT_EQ(g->Cell(0, c.col), *c.message ? before : c.col == NotenPrufungenSEKI::ColPoints ? "29" : "E2");
        discard(NotenPrufungenSEKI::existing());
    }
}

// Cells a file brings outside their kind ("16", "abc" as markings, 51300 units) print as no
// value on the protocol; the file keeps them as read.
TEST_F(AbiturTest, TheProtocolPrintsNoCellOutsideItsKind)
{
    const QByteArray bytes = "GK;Mathematik;1;Herr Qu;Mat;;;eA;Gymnasium Nord;M1;sAbi\n"
                             "1:Abel, Anna(w);16;abc;;;99999999999;51300;5;10;;;;;;;;;;;;;;"
                             "Mathematik eA Analysis\n";
    const QString file = writeFile("Abitur/schrAbi-Mat.txt", bytes);
    NotenschrAbitur* w = openOn(file);
    ASSERT_EQ(w->aufgabeText(), "Mathematik eA Analysis");
    const QStringList printed = w->protokoll().zeilen.value(0);
    for (int c : { int(NotenschrAbitur::ColRef), int(NotenschrAbitur::ColKorr), int(NotenschrAbitur::ColVorsitz), 7 })
        EXPECT_EQ(printed.value(c), "") << c;
    EXPECT_EQ(printed.value(8), "5");
    EXPECT_EQ(printed.value(9), "10");
    ASSERT_TRUE(saveTo(w, file));
    EXPECT_EQ(readFile("Abitur/schrAbi-Mat.txt"), bytes);
}

// A typed entry a column refuses is named as the report windows name it: the pupil, the column,
// what was typed and what the column takes; in the SEK I and the Abitur grid.
TEST_F(ExamTest, ARefusedEntryNamesPupilColumnTextAndKind)
{
    const QString levelled = "Die Spalte nimmt Noten mit dem Niveau davor (E1 bis E6, G1 bis G6, "
                             "mit + oder -), „nb“, „kB“ oder „*“.";
    const struct {
        const char* list;
        int col;
        const char* typed;
        QString message;
    } cases[] = {
        { kDeu, NotenPrufungenSEKI::ColWritten, "7",
            "Ungültige Eingabe | Abel, Anna, Spalte „schriftl.“: „7“ wird nicht übernommen. " + levelled },
        { kDeu, NotenPrufungenSEKI::ColOral, "2++",
            "Ungültige Eingabe | Abel, Anna, Spalte „mündlich“: „2++“ wird nicht übernommen. " + levelled },
        { kDeu, NotenPrufungenSEKI::ColExam, "abc",
            "Ungültige Eingabe | Abel, Anna, Spalte „Endnote“: „abc“ wird nicht übernommen. " + levelled },
        { kDeu, NotenPrufungenSEKI::ColPop, "G7",
            "Ungültige Eingabe | Abel, Anna, Spalte „PoP-Note“: „G7“ wird nicht übernommen. " + levelled },
        { kDeu, NotenPrufungenSEKI::ColPoints, "30",
            "Fehler :  Bewertung  Bereich I > 29 | Abel, Anna, Spalte „I. Lesekomp.“: „30“ wird nicht "
            "übernommen. Die Spalte nimmt Punkte von 0 bis 29." },
        { kDeu, NotenPrufungenSEKI::ColPoints + 1, "x",
            "Fehler :  Bewertung E1 keine Punktzahl | Abel, Anna, Spalte „I. E1“: „x“ wird nicht "
            "übernommen. Die Spalte nimmt Punkte von 0 bis 10." },
        { kMat, NotenPrufungenSEKI::ColPoints + 3, "-1",
            "Fehler :  Bewertung Aufgabe IV < 0 | Ebert, Emil, Spalte „IV. Zufall“: „-1“ wird nicht "
            "übernommen. Die Spalte nimmt Punkte von 0 bis 22." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        NotenPrufungenSEKI* w = openOn(list(c.list));
        d.message(c.message.section(" | ", 0, 0));
        typeCell(w->ui.Listb, 0, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(d.transcript.value(d.transcript.size() - 1), c.message);
        discard(NotenPrufungenSEKI::existing());
    }
    // a Gymnasium list without levels
    NotenPrufungenSEKI* w = openOn(writeFile("Pruefungen/Pr-Gy.txt",
        "Gy;Klasse 10;Krs;Physik 1;Frau Zu;Pr\nAdam, Ali;;;3;;;2;;;;SEKII;;;;;;;\n"));
    d.message("Ungültige Eingabe");
    typeCell(w->ui.Listb, 0, NotenPrufungenSEKI::ColYear, "E2");
    EXPECT_EQ(d.transcript.value(d.transcript.size() - 1),
        "Ungültige Eingabe | Adam, Ali, Spalte „vorl.Jahresn.“: „E2“ wird nicht übernommen. Die "
        "Spalte nimmt Noten von 1 bis 6 (mit + oder -), „nb“, „kB“ oder „*“.");
    // what the message says the column takes, it takes
    for (const char* v : { "2-", "nb", "kB", "*" }) {
        typeCell(w->ui.Listb, 0, NotenPrufungenSEKI::ColYear, QString::fromUtf8(v));
        EXPECT_EQ(w->ui.Listb->Cell(0, NotenPrufungenSEKI::ColYear), QString::fromUtf8(v));
    }
    EXPECT_EQ(d.pending(), 0);
    discard(NotenPrufungenSEKI::existing());
    w = openOn(list(kDeu));
    for (const char* v : { "E2-", "G3+", "nb", "kB", "*" }) {
        typeCell(w->ui.Listb, 0, NotenPrufungenSEKI::ColOral, QString::fromUtf8(v));
        EXPECT_EQ(w->ui.Listb->Cell(0, NotenPrufungenSEKI::ColOral), QString::fromUtf8(v));
    }
}

TEST_F(AbiturTest, ARefusedEntryNamesPupilColumnTextAndKind)
{
    writeFile("Abitur/Abituraufgaben 2025.txt",
        "Biologie gA Genetik;2;1;100=50-50;0;0;Teil A+Teil B;Noten\n"
        "Mathematik eA Analysis;3;1;100=20-20-20;0;0;I+II+III;BWE\n");
    const struct {
        const char* list;
        int col;
        const char* typed;
        const char* explanation;
    } cases[] = {
        { "schrAbi-Bio.txt", NotenschrAbitur::ColRef, "16",
            "Berg, Ben, Spalte „Refer.“: „16“ wird nicht übernommen. Erlaubt sind 0 bis 15 Punkte." },
        { "schrAbi-Bio.txt", NotenschrAbitur::ColVorsitz, "abc",
            "Berg, Ben, Spalte „Vorsitz“: „abc“ wird nicht übernommen. Erlaubt sind 0 bis 15 Punkte." },
        { "schrAbi-Bio.txt", NotenschrAbitur::ColSub + 3, "7,5",
            "Berg, Ben, Spalte „Teilaufgabe 2 Korr.“: „7,5“ wird nicht übernommen. Erlaubt sind 0 bis "
            "15 Punkte." },
        { "schrAbi-Mat.txt", NotenschrAbitur::ColSub + 4, "21",
            "Abel, Anna, Spalte „Teilaufgabe 3 Ref.“: „21“ wird nicht übernommen. Erlaubt sind 0 bis 20 "
            "BWE." },
        { "schrAbi-Mat.txt", NotenschrAbitur::ColSub + 7, "121",
            "Abel, Anna, Spalte „Summe Korr.“: „121“ wird nicht übernommen. Erlaubt sind 0 bis 120 BWE." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        NotenschrAbitur* w = openOn(list(c.list));
        d.message("Ungültige Eingabe");
        typeCell(w->ui.Listb, 0, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(d.transcript.value(d.transcript.size() - 1),
            "Ungültige Eingabe | " + QString::fromUtf8(c.explanation));
        reopen();
    }
}
