// What the half-year window's loads and saves do to other windows' courses and to files it did
// not write: a list load counts as a load, a save asks before it replaces a list it did not load
// or one changed since, an untouched list is written as read; and the values that are no points
// or no grades of the list, typed or imported, give no result.
#include "HalbjahrTestEnv.h"

#include "core/CourseLoad.h"
#include "core/ShownCourse.h"

#include <QPushButton>
#include <QToolButton>
#include <tuple>

namespace {

const char* kList = "Gy;082;K;Mathematik 1;Herr Xy;N\n"
                    "KA 1(s);mdl;;;;;;;;;;;;\n"
                    "50;50;;;;;;;;;;;;\n"
                    "Adam, Eva;2;3;;;;;;;;;;;;\n"
                    "Berg, Jan;1;2;;;;;;;;;;;;\n";
const char* kUpperCourse = "Gy;3;Studienstufe;GK;0;Bio;Frau Ab;4;;0;;;;;;;;;";

} // namespace

class HalbjahrListenTest : public HalbjahrTest {
protected:
    static void save(NotenHalbjahr* w)
    {
        QTest::mouseClick(w->ui.exportButton, Qt::LeftButton);
    }
};

TEST_F(HalbjahrListenTest, AListLoadCountsAsALoad)
{
    {
        ScriptedDialogs d;
        ASSERT_TRUE(gm::LeseDaten("UTF-8", courseFile({"Zeh, Ute;8a", "Xu, Li;8a"}, "B.txt")));
    }
    const ShownCourse other = ShownCourse::nimmAktuellen(); // another window shows course A
    NotenHalbjahr* w = openList(listFile("H-Liste.txt", kList));
    ASSERT_EQ(w->ui.ListBox1->RowCount(), 2);
    EXPECT_FALSE(other.istAktuell()) << "the other window no longer holds the current course";
    EXPECT_EQ(gm::SchDat[1][1], "Adam, Eva");
    EXPECT_EQ(gm::SchDat[2][2], "") << "a names-only table";
    EXPECT_EQ(gm::KGroesse, 2);
}

TEST_F(HalbjahrListenTest, ANewListAsksBeforeItReplacesTheListOfThatName)
{
    listFile("H-082-K Mat 1 (Xy).txt", kList); // the course's list with grades
    gm::PfadHj = QDir::toNativeSeparators(path("Halbjahr"));
    const QString course = courseFile({"Adam, Eva;8a", "Berg, Jan;8a"});
    NotenHalbjahr* w = nullptr;
    {
        ScriptedDialogs d;
        d.message(kAsk, "Neue Liste"); // Escape answers so as well
        d.openFile(course, "Wählen Sie eine Kursliste");
        w = open();
    }
    clickCell(w, 0, 1);
    typeInCell(w, "4");
    key(w, Qt::Key_Return);
    {
        ScriptedDialogs d;
        d.message("gibt es schon, und sie ist nicht die Liste, die dieses Fenster geladen hat",
            "Abbrechen");
        save(w);
    }
    EXPECT_EQ(readFile("Halbjahr/H-082-K Mat 1 (Xy).txt"), QByteArray(kList)) << "Berg's grades stay";
    EXPECT_FALSE(w->sicher());
    {
        ScriptedDialogs d;
        d.message("gibt es schon", "Ersetzen");
        save(w);
    }
    EXPECT_TRUE(w->sicher());
    EXPECT_TRUE(QString::fromUtf8(readFile("Halbjahr/H-082-K Mat 1 (Xy).txt")).contains("Adam, Eva;4;"));
    // Its own list now: the next save asks nothing.
    w->ui.ListBox1->setCell(1, 1, "3");
    ScriptedDialogs d;
    save(w);
    EXPECT_TRUE(QString::fromUtf8(readFile("Halbjahr/H-082-K Mat 1 (Xy).txt")).contains("Berg, Jan;3;"));
}

TEST_F(HalbjahrListenTest, ASaveAsksBeforeItReplacesAListChangedSinceItWasRead)
{
    NotenHalbjahr* w = openList(listFile("H-Liste.txt", kList));
    const QByteArray theirs = QByteArray(kList).replace("Berg, Jan;1", "Berg, Jan;5");
    writeFile("Halbjahr/H-Liste.txt", theirs);
    w->ui.ListBox1->setCell(0, 1, "1");
    {
        ScriptedDialogs d;
        d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Abbrechen");
        save(w);
    }
    EXPECT_EQ(readFile("Halbjahr/H-Liste.txt"), theirs);
}

// The question over a list changed since it was read names what the other program changed that
// this save would undo; a change of form is not asked about.
TEST_F(HalbjahrListenTest, TheChangedQuestionNamesWhatTheSaveWouldDrop)
{
    const struct {
        const char* what;
        QByteArray theirs;
        const char* named; // "" for no question
    } cases[] = {
        { "a student added", QByteArray(kList) + "Cem, Ali;4;4;;;;;;;;;;;;\n",
            "Cem, Ali: in der Datei neu; beim Ersetzen fehlt die Zeile wieder" },
        { "a grade changed", QByteArray(kList).replace("Berg, Jan;1;2", "Berg, Jan;1;5"),
            "Berg, Jan, Spalte 2 \"mdl\": in der Datei \"5\" statt \"2\"; beim Ersetzen wieder \"2\"" },
        { "the teacher changed", QByteArray(kList).replace("Herr Xy", "Frau Ab"),
            "Kopf, Lehrer: in der Datei \"Frau Ab\" statt \"Herr Xy\"" },
        { "only padding", QByteArray(kList).replace("Adam, Eva;2", "Adam, Eva ; 2"), "" },
    };
    for (const auto& c : cases) {
        NotenHalbjahr* w = openList(listFile("H-Liste.txt", kList));
        writeFile("Halbjahr/H-Liste.txt", c.theirs);
        ScriptedDialogs d;
        if (*c.named)
            d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Abbrechen");
        save(w);
        if (*c.named) {
            EXPECT_TRUE(d.transcript.join('\n').contains(QString::fromUtf8(c.named)))
                << c.what << ": " << d.transcript.join('\n').toStdString();
            EXPECT_EQ(readFile("Halbjahr/H-Liste.txt"), c.theirs) << c.what;
        } else {
            EXPECT_EQ(readFile("Halbjahr/H-Liste.txt"), QByteArray(kList)) << c.what;
        }
        delete w;
    }
}

TEST_F(HalbjahrListenTest, AnUntouchedListIsWrittenAsItWasRead)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", QByteArray(kList).replace("\n", "\r\n")},
        {"padded cells", "Gy ; 082;K; Mathematik 1;Herr Xy ;N\nKA 1(s) ; mdl;;;;;;;;;;;;\n50 ;50;;;;;;;;;;;;\n"
                         "Adam, Eva ;2 ; 3;;;;;;;;;;;;\n"},
        {"short lines", "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl\n50;50\nAdam, Eva;2;3\nBerg, Jan\n"},
        {"extra fields", "Gy;082;K;Mathematik 1;Herr Xy;N;Extra\nKA 1(s);mdl;;;;;;;;;;;;;X\n50;50;;;;;;;;;;;;\n"
                         "Adam, Eva;2;3;;;;;;;;;;;;;Notiz\n"},
        {"a nameless line with data", QByteArray(kList) + ";4;4;;;;;;;;;;;;\n"},
        {"blank lines between students", "Gy;082;K;M;X;N\nA;B\n50;50\nAdam, Eva;2;3\n\nBerg, Jan;1;2\n"},
        {"an empty last field", "Gy;082;K;Mathematik 1;Herr Xy;N;\nKA 1(s);mdl;;;;;;;;;;;;;\n"
                                "50;50;;;;;;;;;;;;;\nAdam, Eva;2;3;;;;;;;;;;;;;\n"},
        {"no line end at the end", QByteArray(kList).chopped(1)},
        // The grade kind of header field 6 is the level's, which the window shows.
        {"another grade kind", QByteArray(kList).replace(";Herr Xy;N\n", ";Herr Xy;P\n")},
        {"no grade kind", QByteArray(kList).replace(";Herr Xy;N\n", ";Herr Xy\n")},
    };
    for (const auto& c : cases) {
        const QString file = listFile("H-Form.txt", QString::fromUtf8(c.bytes));
        NotenHalbjahr* w = openList(file);
        {
            ScriptedDialogs d;
            save(w);
        }
        EXPECT_TRUE(w->sicher()) << c.what;
        EXPECT_EQ(QString::fromUtf8(readFile("Halbjahr/H-Form.txt")), QString::fromUtf8(c.bytes))
            << c.what;
        delete w;
    }
}

// An edited list changes only the fields that changed: unknown fields, short lines, a blank
// last line and the line end stay as read, untouched lines byte for byte.
TEST_F(HalbjahrListenTest, AnEditedListKeepsItsLineEndAndTheFieldsItDoesNotKnow)
{
    const QByteArray bytes = "Gy;082;K;Mathematik 1;Herr Xy;N;Extra\r\nKA 1(s);mdl\r\n50;50\r\n"
                             "Adam, Eva;2;3;;;;;;;;;;;;;Notiz\r\nBerg, Udo; 4;2\r\n\r\n";
    NotenHalbjahr* w = openList(listFile("H-Form.txt", QString::fromUtf8(bytes)));
    w->ui.ListBox1->setCell(0, 1, "1");
    {
        ScriptedDialogs d;
        save(w);
    }
    QByteArray expected = bytes;
    expected.replace("Adam, Eva;2;3;", "Adam, Eva;1;3;");
    EXPECT_EQ(readFile("Halbjahr/H-Form.txt"), expected);
    EXPECT_TRUE(w->sicher());
}

// The heading line holds fourteen fields: a fifteenth is one the program does not know, and the
// window's list is what it shows; an edited save keeps it.
TEST_F(HalbjahrListenTest, AFifteenthHeadingStaysOnAnEditedSave)
{
    const QByteArray bytes = "Gy;082;K;Mathematik 1;Herr Xy;N\nKA 1(s);mdl" + QByteArray(12, ';')
        + ";Extra\n50;50\nAdam, Eva;2;3\n";
    NotenHalbjahr* w = openList(listFile("H-Form.txt", QString::fromUtf8(bytes)));
    w->ui.ListBox1->setCell(0, 1, "1");
    const HalfYearList::Content c = w->liste();
    EXPECT_EQ(c.header.value(3), "Mathematik 1");
    EXPECT_EQ(c.headings.value(0), "KA 1");
    EXPECT_TRUE(c.written[0]);
    EXPECT_EQ(c.percentages.value(1), "50");
    ASSERT_EQ(c.rows.size(), 1);
    EXPECT_EQ(c.rows[0].line, 1);
    EXPECT_EQ(c.rows[0].cells.mid(0, 3), QStringList({"Adam, Eva", "1", "3"}));
    {
        ScriptedDialogs d;
        save(w);
    }
    QByteArray expected = bytes;
    expected.replace("Adam, Eva;2;3", "Adam, Eva;1;3");
    EXPECT_EQ(readFile("Halbjahr/H-Form.txt"), expected);
}

// The values that are no points of an upper-school list (or no grades of a SEK I list), typed
// into a cell or imported from a test list: named, and no result comes from them.
TEST_F(HalbjahrListenTest, WhatIsNoPointsOrGradeGivesNoResult)
{
    const QStringList bad = {"-1", "16", "abc", "1e300", "99999999999", "NaN", "7,5", "7.5",
                             QString(5000, u'2'), "E3"};
    for (const QString& value : bad) {
        const std::string what = value.left(12).toStdString();
        NotenHalbjahr* w = openNew(courseFile({"Berg, Ann;S3"}, "S3-GK Bio 1 (Ab).txt", kUpperCourse));
        setWeights(w, {"50", "50"});
        setRow(w, 0, {"12", value});
        ScriptedDialogs d;
        d.allowAnyMessage();
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
        EXPECT_TRUE(d.shown("Fehlerhafte Note bei Berg, Ann")) << what;
        EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), "") << what;
        delete w;
    }
    // The bounds of the kind and the marks the list allows count.
    for (const auto& [a, b, result] : {std::tuple{"0", "15", "8"}, {"nb", "12", "6"},
                                       {"kB", "12", "6"}, {"12", "", "12"}}) {
        NotenHalbjahr* w = openNew(courseFile({"Berg, Ann;S3"}, "S3-GK Bio 1 (Ab).txt", kUpperCourse));
        setWeights(w, {"50", "50"});
        setRow(w, 0, {a, b});
        ScriptedDialogs d;
        QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
        EXPECT_EQ(w->ui.ListBox1->Cell(0, NotenHalbjahr::Result), result) << a << " " << b;
        delete w;
    }

    // Imported from a test list: the grade field of each student, points into a points list and
    // grades into a SEK I list; the rest is named and not taken.
    for (const bool points : {true, false}) {
        const QStringList good = points ? QStringList{"0", "15"} : QStringList{"2-", "kB"};
        QStringList values = bad;
        if (!points)
            values = QStringList{"-1", "7", "abc", "1e300", "99999999999", "NaN", "7,5",
                                 QString(5000, u'2'), "E3", "222222222222"};
        QString test = "Gy;S31;GK;Bio;X;1;P\nA1\n10\n;;;;;;\n";
        QStringList students;
        for (int i = 0; i < values.size() + good.size(); ++i) {
            const QString grade = i < values.size() ? values[i] : good[i - values.size()];
            test += QString("S%1, V;;;;;;;;;;;;%2\n").arg(i).arg(grade);
            students << QString("S%1, V;x").arg(i);
        }
        const QString file = writeFile("Arbeiten/A1-Import.txt", test.toUtf8());
        NotenHalbjahr* w = points
            ? openNew(courseFile(students, "S3-GK Bio 1 (Ab).txt", kUpperCourse))
            : openNew(courseFile(students));
        w->ui.ImEx[0]->setChecked(true);
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.openFile(file, "Wählen Sie die Datei mit den Noten der Arbeit");
        QTest::mouseClick(w->ui.impor, Qt::LeftButton);
        for (int i = 0; i < values.size(); ++i) {
            EXPECT_TRUE(d.shown(QString("Fehlerhafte Note bei S%1, V").arg(i)))
                << points << " " << values[i].left(12).toStdString();
            EXPECT_EQ(w->ui.ListBox1->Cell(i, 1), "") << values[i].left(12).toStdString();
        }
        for (int i = 0; i < good.size(); ++i)
            EXPECT_EQ(w->ui.ListBox1->Cell(values.size() + i, 1), good[i]);
        EXPECT_EQ(d.messages().size(), values.size());
        delete w;
    }
}
