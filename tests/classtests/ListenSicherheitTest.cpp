// What the class-test window's loads and saves do to other windows' courses and to files it did
// not write: a test-list load counts as a load, the exit leaves another window's course, a save
// asks before it replaces a changed file, an untouched list is written as read; and every way
// into a task cell against the values that are no task points.
#include "ArbeitTestEnv.h"

#include "classtests/Bewertung.h"
#include "classtests/Bewertungstext.h"
#include "classtests/NotenSkala.h"
#include "controls/AutoButton.h"
#include "core/CourseLoad.h"
#include "core/ShownCourse.h"
#include "platform/FileIO.h"
#include "support/GridInput.h"
#include "support/Said.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

namespace
{

const char* kTestList = "StS;081;K;Mathematik 1;Herr Xy;1;P\n"
                        "A1;A2;;;;;;;;\n"
                        "10;10;;;;;;;;\n"
                        "85;70;55;40;25;10;\n"
                        "Adam, Eva;9;9;;;;;;;;;18;E1 \n"
                        "Berg, Jan;5;4;;;;;;;;;9;E4-\n";

} // namespace

class ListenSicherheitTest : public ArbeitTest
{
protected:
    NoteArbeit* openNewList(const QString& course)
    {
        NoteArbeit::vergessen();
        return openNew(course);
    }
    // The window asks what to open (no list of the course remembered).
    NoteArbeit* openList(const QString& file)
    {
        NoteArbeit::vergessen();
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.message(kAsk, "Laden");
        d.openFile(file, "Wählen Sie eine Liste mit einer Arbeit");
        return open();
    }
    void TearDown() override
    {
        delete Bewertung::existing();
        ArbeitTest::TearDown();
    }
};

TEST_F(ListenSicherheitTest, ATestListLoadCountsAsALoad)
{
    ScriptedDialogs quiet;
    quiet.allowAnyMessage();
    ASSERT_TRUE(gm::LeseDaten("UTF-8", courseFile({ "Ahrens, Tim;8a", "Bauer, Ida;8a" })));
    const ShownCourse other = ShownCourse::nimmAktuellen(); // another window shows course A
    ASSERT_TRUE(other.istAktuell());
    NoteArbeit* w = openList(listFile("A1-Liste.txt", kTestList));
    ASSERT_EQ(w->ui.ListBox1->RowCount(), 2);
    EXPECT_FALSE(other.istAktuell()) << "the other window no longer holds the current course";
    EXPECT_EQ(gm::SchDat[1][1], "Adam, Eva");
    EXPECT_EQ(gm::KGroesse, 2);
}

TEST_F(ListenSicherheitTest, TheExitEmptiesOnlyTheWindowsOwnCourse)
{
    NoteArbeit* w = openList(listFile("A1-Liste.txt", kTestList));
    // Another window loads course B meanwhile: leaving the class test keeps B.
    {
        ScriptedDialogs d;
        ASSERT_TRUE(gm::LeseDaten("UTF-8", courseFile({ "Ahrens, Tim;8a" }, "B.txt")));
    }
    const ShownCourse b = ShownCourse::nimmAktuellen();
    w->Ausgang11_Action();
    EXPECT_EQ(gm::KGroesse, 1);
    EXPECT_EQ(gm::SchDat[1][1], "Ahrens, Tim");
    EXPECT_TRUE(b.istAktuell());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Its own course goes with it.
    w = openList(path("Arbeiten/A1-Liste.txt"));
    w->Ausgang11_Action();
    EXPECT_EQ(gm::KGroesse, 0);
}

TEST_F(ListenSicherheitTest, ASaveAsksBeforeItReplacesAListChangedSinceItWasRead)
{
    const QString file = listFile("A1-Liste.txt", kTestList);
    NoteArbeit* w = openList(file);
    const QByteArray theirs = QByteArray(kTestList).replace("Berg, Jan;5;4", "Berg, Jan;6;4");
    writeFile("Arbeiten/A1-Liste.txt", theirs); // another program's change
    w->ui.ListBox1->setCell(0, 1, "8");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Abbrechen");
        EXPECT_FALSE(w->Sichern());
    }
    EXPECT_EQ(readFile("Arbeiten/A1-Liste.txt"), theirs);
    {
        ScriptedDialogs d;
        d.saveFile(file);
        d.message("wurde geändert", "Ersetzen");
        EXPECT_TRUE(w->Sichern());
    }
    EXPECT_TRUE(QString::fromUtf8(readFile("Arbeiten/A1-Liste.txt")).contains("Adam, Eva;8;9"));
    // What it wrote is what it read now: the next save asks nothing.
    w->ui.ListBox1->setCell(0, 1, "7");
    ScriptedDialogs d;
    d.saveFile(file);
    EXPECT_TRUE(w->Sichern());
}

// The question over a list changed since it was read names what the other program changed that
// this save would undo; a change of form is not asked about.
TEST_F(ListenSicherheitTest, TheChangedQuestionNamesWhatTheSaveWouldDrop)
{
    const struct {
        const char* what;
        QByteArray theirs;
        const char* named; // "" for no question
    } cases[] = {
        { "a student added", QByteArray(kTestList) + "Cem, Ali;3;3;;;;;;;;;6;E5\n",
            "Cem, Ali: in der Datei neu; beim Ersetzen fehlt die Zeile wieder" },
        { "a grade changed", QByteArray(kTestList).replace("Berg, Jan;5;4", "Berg, Jan;6;4"),
            "Berg, Jan, Aufgabe 1: in der Datei \"6\" statt \"5\"; beim Ersetzen wieder \"5\"" },
        { "the course renamed", QByteArray(kTestList).replace("Mathematik 1", "Mathe 2"),
            "Kopf, Kursname: in der Datei \"Mathe 2\" statt \"Mathematik 1\"" },
        { "only the line ends", QByteArray(kTestList).replace("\n", "\r\n"), "" },
    };
    for (const auto& c : cases) {
        const QString file = listFile("A1-Liste.txt", kTestList);
        NoteArbeit* w = openList(file);
        writeFile("Arbeiten/A1-Liste.txt", c.theirs);
        ScriptedDialogs d;
        d.saveFile(file);
        if (*c.named) {
            d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Abbrechen");
            EXPECT_FALSE(w->Sichern()) << c.what;
            EXPECT_TRUE(d.transcript.join('\n').contains(QString::fromUtf8(c.named)))
                << c.what << ": " << d.transcript.join('\n').toStdString();
            EXPECT_EQ(readFile("Arbeiten/A1-Liste.txt"), c.theirs) << c.what;
        } else {
            EXPECT_TRUE(w->Sichern()) << c.what;
        }
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ListenSicherheitTest, AnUntouchedListIsWrittenAsItWasRead)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        { "CR LF", QByteArray(kTestList).replace("\n", "\r\n") },
        { "padded cells", "StS ; 081 ;K;Mathematik 1; Herr Xy ;1;P\nA1 ;A2;;;;;;;;\n10; 10;;;;;;;;\n"
                          "85;70;55;40;25;10;\nAdam, Eva ; 9;9 ;;;;;;;;;18;E1 \n" },
        { "short lines", "StS;081;K;Mathematik 1;Herr Xy;1;P\nA1;A2\n10;10;;;\n85;70;55;40;25;10\n"
                         "Adam, Eva;9;9\nBerg, Jan;5\n" },
        { "extra fields", "StS;081;K;Mathematik 1;Herr Xy;1;P;Extra\nA1;A2;;;;;;;;;X\n10;10;;;;;;;;\n"
                          "85;70;55;40;25;10;\nAdam, Eva;9;9;;;;;;;;;18;E1 ;Notiz\n" },
        { "a nameless line with data", QByteArray(kTestList) + ";3;3;;;;;;;;;6;\n" },
        { "an empty last field", "StS;081;K;Mathematik 1;Herr Xy;1;P;\nA1;A2;;;;;;;;;\n"
                                 "10;10;;;;;;;;;\n85;70;55;40;25;10;\nAdam, Eva;9;9;;;;;;;;;18;;\n" },
        { "no line end at the end", QByteArray(kTestList).chopped(1) },
        { "corner values the window completes",
          QByteArray(kTestList).replace("85;70;55;40;25;10;", "85;70;55;40;25;;") },
        { "no corner values", QByteArray(kTestList).replace("85;70;55;40;25;10;", "") },
        // A course without levels shows no level boxes.
        { "a level a course without levels does not show",
          QByteArray(kTestList).replace("StS;081;K;Mathematik 1;Herr Xy;1;P", "Gy;081;K;Mathematik 1;Herr Xy;2;P") },
        { "no level", QByteArray(kTestList).replace("StS;081;K;Mathematik 1;Herr Xy;1;P", "Gy;081;K;Mathematik 1;Herr Xy;;P") },
    };
    for (const auto& c : cases) {
        const QString file = listFile("A1-Form.txt", QString::fromUtf8(c.bytes));
        NoteArbeit* w = openList(file);
        {
            ScriptedDialogs d;
            d.saveFile(file);
            EXPECT_TRUE(w->Sichern()) << c.what;
        }
        EXPECT_EQ(QString::fromUtf8(readFile("Arbeiten/A1-Form.txt")), QString::fromUtf8(c.bytes))
            << c.what;
        delete w;
    }
}

// An edited list changes only the fields that changed: unknown fields, short lines and the
// line end stay as read, untouched lines byte for byte.
TEST_F(ListenSicherheitTest, AnEditedListKeepsItsLineEndAndTheFieldsItDoesNotKnow)
{
    // Line 3 holds more than two fields, so that the window takes the corner values of line 4.
    const QByteArray bytes = QByteArray("StS;081;K;Mathematik 1;Herr Xy;1;P;Extra\r\nA1;A2\r\n"
                                        "10;10;;\r\n85;70;55;40;25;10;\r\nAdam, Eva;9;9;;;;;;;;;;;Notiz\r\n"
                                        "Berg, Udo; 7;5\r\n");
    const QString file = listFile("A1-Form.txt", QString::fromUtf8(bytes));
    NoteArbeit* w = openList(file);
    w->ui.ListBox1->setCell(0, 1, "8");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        EXPECT_TRUE(w->Sichern());
    }
    QByteArray expected = bytes;
    expected.replace("Adam, Eva;9;9;", "Adam, Eva;8;9;");
    EXPECT_EQ(readFile("Arbeiten/A1-Form.txt"), expected);
    // Saved again unchanged: the same bytes.
    {
        ScriptedDialogs d;
        d.saveFile(file);
        EXPECT_TRUE(w->Sichern());
    }
    EXPECT_EQ(readFile("Arbeiten/A1-Form.txt"), expected);
}

// Every way into a task cell in points mode against the values that are no task points of a
// task with the maximum 10: typed or imported, they are refused where they enter; read from a
// list, no total and no grade comes from them. The teacher is told either way.
TEST_F(ListenSicherheitTest, EveryWayIntoATaskCellRefusesWhatIsNoTaskPoints)
{
    const QString invalid = "kontrollieren - ungültige Eingaben.";
    const QString above = "größer als die Vorgabe.";
    const struct {
        QString value;
        QString message; // "" when the value is no entry at all
    } values[] = {
        { "-9", invalid }, { "11", above }, { "abc", invalid }, { "1e300", invalid },
        { "99999999999", invalid }, { "NaN", invalid }, { "7,5", "nur ganze Bewertungspunkte" },
        { QString(5000, u'9'), invalid }, { "E5", invalid }, { "3.5", invalid }, { "1.5", invalid },
    };
    const QString course = courseFile({ "Adam, Eva;8a" });
    enum class Way { Typed, TestList, AssessmentText };
    for (Way way : { Way::Typed, Way::TestList, Way::AssessmentText }) {
        for (const auto& v : values) {
            const std::string what = std::to_string(int(way)) + " " + v.value.left(12).toStdString();
            NoteArbeit* w = nullptr;
            if (way == Way::TestList) {
                w = openList(listFile("A1-Wert.txt",
                    QString("StS;081;K;M;X;1;P\nA1;A2\n10;10\n85;70;55;40;25;10;\nAdam, Eva;9;%1;;;;;;;;;19;E1+\n")
                        .arg(v.value)));
            } else {
                w = openNewList(course);
                w->ui.pz[0]->setText("10");
                w->ui.pz[1]->setText("10");
                w->ui.ListBox1->setCell(0, 1, "9");
            }
            if (way == Way::Typed) {
                ScriptedDialogs d;
                d.message("Ungültige Eingabe");
                clickCell(w, 0, 2);
                typeInCell(w, v.value);
                key(w, Qt::Key_Return);
                EXPECT_EQ(w->ui.ListBox1->Cell(0, 2), "") << what << ": refused where typed";
            } else if (way == Way::AssessmentText) {
                Bewertungstext::Inhalt t;
                t.punkte[1] = v.value;
                ScriptedDialogs d;
                d.allowAnyMessage();
                importAssessmentText(w, t, d);
                EXPECT_TRUE(d.shown("Bitte die Bewertungspunkte bei Adam, Eva kontrollieren"))
                    << what << ": the import names it";
                EXPECT_EQ(w->ui.ListBox1->Cell(0, 2), "") << what << ": not taken";
            }
            {
                ScriptedDialogs d;
                d.allowAnyMessage();
                QTest::mouseClick(w->ui.Prozent, Qt::LeftButton);
                QTest::mouseClick(w->ui.Berechne, Qt::LeftButton);
                // Read from a list, the value stays in its cell and the calculation names it.
                if (way == Way::TestList) {
                    EXPECT_EQ(w->ui.ListBox1->Cell(0, 2), v.value.trimmed()) << what << ": shown as read";
                    EXPECT_TRUE(d.shown(v.message))
                        << what << ": " << d.messages().join('|').toStdString();
                }
            }
            if (way != Way::TestList) {
                // The value never entered: the row is graded from the 9 alone.
                EXPECT_EQ(w->ui.ListBox1->Cell(0, 11), "9") << what;
            } else if (v.message.contains("nur ganze")) {
                EXPECT_NE(w->ui.ListBox1->Cell(0, 11), "16") << what;
            } else {
                EXPECT_EQ(w->ui.ListBox1->Cell(0, 11), "") << what << ": no total";
                EXPECT_EQ(w->ui.ListBox1->Cell(0, 12), "") << what << ": no grade";
            }
            delete w;
        }
    }
}

// ---- assessment texts ------------------------------------------------------------------------

TEST_F(ListenSicherheitTest, TwoStudentsOfOneAssessmentFileAreRefused)
{
    ASSERT_EQ(loadCourse({ "Meier, Anna.", "Meier, Anna", "Zorn, Cem" }), 3);
    ASSERT_TRUE(QDir().mkpath(path("Texte")));
    writeFile("Texte/Meier_Anna", "ihr Text\n7\n");
    Bewertung* b = nullptr;
    {
        ScriptedDialogs d; // no folder is asked for: nothing is read
        d.message("Die Bewertungstexte von „Meier, Anna.“ und „Meier, Anna“ kämen in dieselbe "
                  "Datei „Meier_Anna“.");
        b = Bewertung::instance();
    }
    EXPECT_EQ(b->ui.Note[0]->text(), "") << "the shared file is not read";
    QTest::keyClicks(b->ui.Note[0], "3");
    {
        ScriptedDialogs d;
        d.message("Der Bewertungstext wird nicht gesichert.");
        EXPECT_TRUE(b->sichern());
    }
    EXPECT_EQ(readFile("Texte/Meier_Anna"), "ihr Text\n7\n");
}

TEST_F(ListenSicherheitTest, AnAssessmentFileWrittenMeanwhileIsNotReplacedUnasked)
{
    ASSERT_EQ(loadCourse({ "Meier: Anna " }), 1);
    ASSERT_TRUE(QDir().mkpath(path("Texte")));
    Bewertung* b = nullptr;
    {
        ScriptedDialogs d;
        d.folder(path("Texte"));
        b = Bewertung::instance();
    }
    EXPECT_EQ(b->Name1, "Meier Anna");
    writeFile("Texte/Meier Anna", "anderswo geschrieben\n5\n");
    QTest::keyClicks(b->ui.Note[0], "3");
    {
        ScriptedDialogs d;
        d.message("wurde geändert", "Abbrechen");
        EXPECT_FALSE(b->sichern());
    }
    EXPECT_EQ(readFile("Texte/Meier Anna"), "anderswo geschrieben\n5\n");
}

// Another program changed the corner-value file since the window read it: the question names
// the value by its meaning and what "Ersetzen" does, not the teacher's own edit; a change of
// line end and byte-order mark alone asks nothing.
TEST_F(ListenSicherheitTest, TheCornerValueQuestionNamesWhatTheOtherSideChanged)
{
    NoteArbeit* w = openList(listFile("A1-Liste.txt", kTestList));
    ASSERT_TRUE(QDir().mkpath(path("Eck")));
    const QByteArray read = "Bewertungseckpunkte Herr Xy;85;70;55;40;25;10\n";
    const QString file = writeFile("Eck/Bew-A.txt", read);
    {
        ScriptedDialogs d;
        d.openFile(file);
        w->BewLaden_Action();
    }
    writeFile("Eck/Bew-A.txt", "Bewertungseckpunkte Herr Xy;85;;55;40;25;10\n");
    w->ui.E[0]->setText("80");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        d.message("wurde geändert", "Abbrechen");
        w->BewSpeichern_Action();
        EXPECT_EQ(d.pending(), 0);
        const QString asked = d.transcript.join('\n');
        EXPECT_TRUE(asked.contains("Eckwerte, Wert 2: in der Datei geleert (war \"70\"); beim Ersetzen wieder \"70\""))
            << asked.toStdString();
        EXPECT_FALSE(asked.contains("Wert 1")) << "the teacher's own edit is not named: " << asked.toStdString();
    }
    writeFile("Eck/Bew-A.txt", "\xEF\xBB\xBF" "Bewertungseckpunkte Herr Xy;85;70;55;40;25;10\r\n");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        w->BewSpeichern_Action();
        EXPECT_TRUE(d.messages().isEmpty()) << d.transcript.join(" / ").toStdString();
    }
    EXPECT_TRUE(readFile("Eck/Bew-A.txt").contains(";80;70;55")) << readFile("Eck/Bew-A.txt").toStdString();
    // a field after the values, which the window does not read, changed there
    writeFile("Eck/Bew-A.txt", "Bewertungseckpunkte Herr Xy;80;70;55;40;25;10;Extra\n");
    {
        ScriptedDialogs d;
        d.openFile(file);
        w->BewLaden_Action();
    }
    writeFile("Eck/Bew-A.txt", "Bewertungseckpunkte Herr Xy;80;70;55;40;25;10;Anders\n");
    w->ui.E[0]->setText("75");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        d.message("wurde geändert", "Abbrechen");
        w->BewSpeichern_Action();
        EXPECT_EQ(d.pending(), 0);
        const QString asked = d.transcript.join('\n');
        EXPECT_TRUE(asked.contains("Seit dieses Fenster die Eckwerte gelesen hat, wurde in der Datei geändert:\n"
                                   "Eckwerte, Feld 8: in der Datei \"Anders\" statt \"Extra\"; beim Ersetzen wieder "
                                   "\"Extra\"\nMit"))
            << asked.toStdString();
    }
    EXPECT_EQ(readFile("Eck/Bew-A.txt"), "Bewertungseckpunkte Herr Xy;80;70;55;40;25;10;Anders\n");
}

TEST_F(ListenSicherheitTest, MaximaThatAreNoNumbersRefuseTheListAndCornerValuesTakeADecimalComma)
{
    NoteArbeit* w = openList(listFile("A1-Liste.txt", kTestList));
    for (const char* bad : { "-5", "abc", "7,5", "1e300", "99999999999", "NaN" }) {
        const QString file = listFile("A2-Bad.txt",
            QString(kTestList).replace("10;10;;;;;;;;", QString("10;%1;;;;;;;;").arg(bad)));
        ScriptedDialogs d;
        d.message(QString("ungültige Höchstpunkte oder Prozentzahlen bei Aufgabe 2 („%1“)").arg(bad));
        EXPECT_FALSE(w->Datenlesen(file)) << bad;
        EXPECT_EQ(w->ui.pz[1]->text(), "10") << bad << ": the window keeps its list";
    }
    // "87,5" is 87.5, not 87: the steps below follow from it.
    w->ui.E[0]->setText("87,5");
    ScriptedDialogs d;
    d.allowAnyMessage();
    w->Punkteliste();
    EXPECT_EQ(w->ui.E[0]->text(), NotenSkala::zahlText(87.5));
}

TEST_F(ListenSicherheitTest, ACornerValueFileSavedUntouchedStaysAsItWas)
{
    NoteArbeit* w = openNewList(courseFile({ "Adam, Eva;8a" }));
    w->ui.pz[0]->setText("10");
    const QByteArray bytes = "Bewertungseckpunkte Herr Xy;85;70;55;40;25;10\r\nNotiz\r\n";
    const QString file = writeFile("Eck/Bew-A.txt", bytes);
    {
        ScriptedDialogs d;
        d.openFile(file);
        w->BewLaden_Action();
    }
    {
        ScriptedDialogs d;
        d.saveFile(file);
        w->BewSpeichern_Action();
    }
    EXPECT_EQ(readFile("Eck/Bew-A.txt"), bytes);
    // Values the window completes on reading are written as the file held them.
    const QByteArray missing = "Bewertungseckpunkte Herr Xy;85;70;55;40;25;;\n";
    writeFile("Eck/Bew-A.txt", missing);
    {
        ScriptedDialogs d;
        d.openFile(file);
        w->BewLaden_Action();
    }
    ASSERT_EQ(w->ui.E[5]->text(), "0");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        w->BewSpeichern_Action();
    }
    EXPECT_EQ(readFile("Eck/Bew-A.txt"), missing);
    // Changed by another program since: asked first.
    writeFile("Eck/Bew-A.txt", "Bewertungseckpunkte Frau Z;90;80;70;60;50;40\n");
    w->ui.E[0]->setText("80");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        d.message("wurde geändert", "Abbrechen");
        w->BewSpeichern_Action();
    }
    EXPECT_EQ(readFile("Eck/Bew-A.txt"), "Bewertungseckpunkte Frau Z;90;80;70;60;50;40\n");
    // Edited, over the file read: only the changed field changes; the line it does not read
    // and the line end stay.
    writeFile("Eck/Bew-A.txt", bytes);
    {
        ScriptedDialogs d;
        d.openFile(file);
        w->BewLaden_Action();
    }
    w->ui.E[0]->setText("80");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        w->BewSpeichern_Action();
    }
    EXPECT_EQ(readFile("Eck/Bew-A.txt"), "Bewertungseckpunkte Herr Xy;80;70;55;40;25;10\r\nNotiz\r\n");
}

// In the task-grade mode an assessment text's entry goes into a task cell only when it is a
// task grade; anything else is named and the cell keeps what it held.
TEST_F(ListenSicherheitTest, AnImportedTaskGradeIsAGradeOrIsRefused)
{
    NoteArbeit* w = openNewList(courseFile({ "Adam, Eva;8a" }));
    w->ui.RadioProzent->setChecked(true);
    ASSERT_FALSE(w->ui.RadioPunkte->isChecked());
    ASSERT_TRUE(QDir().mkpath(path("Texte")));
    for (const QString& bad : { QString("-9"), QString("abc"), QString("7"), QString("1e300"), QString("2-") }) {
        w->ui.ListBox1->setCell(0, 2, "3");
        Bewertungstext::Inhalt t;
        t.punkte[1] = bad;
        ScriptedDialogs d;
        d.allowAnyMessage();
        importAssessmentText(w, t, d);
        EXPECT_TRUE(d.shown("Bitte die Bewertungspunkte bei Adam, Eva kontrollieren")) << bad.toStdString();
        EXPECT_EQ(w->ui.ListBox1->Cell(0, 2), "3") << bad.toStdString();
    }
    Bewertungstext::Inhalt t;
    t.punkte[1] = "E2-"; // a grade of this course, which has levels
    ScriptedDialogs d;
    importAssessmentText(w, t, d);
    EXPECT_EQ(w->ui.ListBox1->Cell(0, 2), "E2-");
}

// A blank line between two students stays where it was, untouched or edited, and the fields a
// line holds beyond the program's stay on that line, not on the next student's.
TEST_F(ListenSicherheitTest, ABlankLineBetweenStudentsStaysAndMovesNoField)
{
    const QByteArray bytes = "StS;081;K;Mathematik 1;Herr Xy;1;P\r\nA1;A2;;;;;;;;\r\n"
                             "10;10;;;;;;;;\r\n85;70;55;40;25;10;\r\nAdam, Eva;9;9;;;;;;;;;18;E1\r\n"
                             "\r\nBerg, Jan;5;4;;;;;;;;;9;E4-;Notiz\r\nCem, Ali;3;3;;;;;;;;;6;E5\r\n";
    const QString file = listFile("A1-Form.txt", QString::fromUtf8(bytes));
    NoteArbeit* w = openList(file);
    ASSERT_EQ(w->ui.ListBox1->RowCount(), 3);
    {
        ScriptedDialogs d;
        d.saveFile(file);
        EXPECT_TRUE(w->Sichern());
    }
    EXPECT_EQ(readFile("Arbeiten/A1-Form.txt"), bytes) << "untouched";
    w->ui.ListBox1->setCell(0, 1, "8");
    w->ui.ListBox1->setCell(2, 1, "2");
    {
        ScriptedDialogs d;
        d.saveFile(file);
        EXPECT_TRUE(w->Sichern());
    }
    QByteArray expected = bytes;
    expected.replace("Adam, Eva;9;9;", "Adam, Eva;8;9;").replace("Cem, Ali;3;3;", "Cem, Ali;2;3;");
    EXPECT_EQ(QString::fromUtf8(readFile("Arbeiten/A1-Form.txt")), QString::fromUtf8(expected)) << "edited";
}

// The test-list and corner-value saves ask no platform question before a file is replaced: the
// window asks its own, none over the file it read or wrote, and over another existing file the
// question that it is not this window's.
TEST_F(ListenSicherheitTest, OverAnExistingFileTheSavesAskTheirOwnQuestion)
{
    struct Spy : ScriptedDialogs {
        using ScriptedDialogs::saveFile;
        QList<bool> confirm;
        QString saveFile(const Dialogs::FileRequest& r) override
        {
            confirm << r.confirmOverwrite;
            return ScriptedDialogs::saveFile(r);
        }
    };
    const QString file = listFile("A1-Liste.txt", kTestList);
    const QByteArray otherList = QByteArray(kTestList).replace("Adam, Eva;9;9", "Adam, Eva;1;1");
    const QString other = writeFile("Arbeiten/A2-Liste.txt", otherList);
    NoteArbeit* w = openList(file);
    {
        Spy spy;
        w->ui.ListBox1->setCell(0, 1, "8");
        spy.saveFile(file);
        EXPECT_TRUE(w->Sichern());
        spy.saveFile(file);
        EXPECT_TRUE(w->Sichern()); // the file it wrote
        spy.saveFile(other);
        // another test's list is named as that test
        spy.message(QString::fromUtf8("Die Datei \"A2-Liste.txt\" ist die Liste der Arbeit 2 mit den Punkten "
                                      "von 2 Schülern. Wollen Sie sie durch die Liste der Arbeit 1 ersetzen?"),
            "Abbrechen");
        EXPECT_FALSE(w->Sichern());
        EXPECT_EQ(spy.pending(), 0);
        EXPECT_EQ(readFile("Arbeiten/A2-Liste.txt"), otherList);
        EXPECT_EQ(spy.confirm, QList<bool>({ false, false, false }));
    }

    ASSERT_TRUE(QDir().mkpath(path("Eck")));
    const QByteArray read = "Bewertungseckpunkte Herr Xy;85;70;55;40;25;10\n";
    const QByteArray foreign = "Bewertungseckpunkte Frau Z;90;80;70;60;50;40\n";
    const QString corners = writeFile("Eck/Bew-A.txt", read);
    const QString otherCorners = writeFile("Eck/Bew-B.txt", foreign);
    {
        ScriptedDialogs d;
        d.openFile(corners);
        w->BewLaden_Action();
    }
    Spy spy;
    w->ui.E[0]->setText("80");
    spy.saveFile(corners, "Sichern Sie die Datei (Bew-...)");
    w->BewSpeichern_Action();
    spy.saveFile(corners);
    w->BewSpeichern_Action();
    spy.saveFile(otherCorners);
    spy.message(Said::foreign(otherCorners), "Abbrechen");
    w->BewSpeichern_Action();
    EXPECT_EQ(spy.pending(), 0);
    EXPECT_TRUE(readFile("Eck/Bew-A.txt").contains(";80;70;55"));
    EXPECT_EQ(readFile("Eck/Bew-B.txt"), foreign);
    EXPECT_EQ(spy.confirm, QList<bool>({ false, false, false }));
}

// A click on the "Punkte" or "Prozent" caption, or on its radio button, switches the input
// mode: a value still open in its cell is ended through the cell's check first; a refused one
// is named and the mode stays.
TEST_F(ListenSicherheitTest, TheModeCaptionsAndButtonsEndTheOpenEditFirst)
{
    const struct {
        bool toPercent; // else from the percent mode to points
        const char* typed;
        bool refused;
    } cases[] = { { true, "12", true }, { true, "7", false }, { false, "abc", true },
        { false, "E2", false } };
    for (const bool onButton : { false, true }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(onButton ? "button, " : "caption, ") + c.typed);
            const bool toPercent = c.toPercent;
            NoteArbeit* w = openList(listFile("A1-Liste.txt", kTestList));
            w->show();
            // an active window: a click may move the focus out of the open edit
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            if (!toPercent) {
                ScriptedDialogs quiet;
                quiet.allowAnyMessage();
                w->ui.RadioProzent->setChecked(true);
            }
            typeInto(w->ui.ListBox1, 0, 1, c.typed);
            ScriptedDialogs d;
            if (c.refused)
                d.message("Ungültige Eingabe");
            else
                d.allowAnyMessage();
            QWidget* target = onButton ? static_cast<QWidget*>(toPercent ? w->ui.RadioProzent : w->ui.RadioPunkte)
                                       : static_cast<QWidget*>(toPercent ? w->ui.Label2 : w->ui.Label1);
            QTest::mouseClick(target, Qt::LeftButton);
            EXPECT_EQ(d.pending(), 0);
            EXPECT_EQ(w->ui.ListBox1->ActiveEditor(), nullptr);
            EXPECT_EQ(w->ui.RadioProzent->isChecked(), toPercent != c.refused);
            if (!c.refused) {
                EXPECT_EQ(w->ui.ListBox1->Cell(0, 1), c.typed);
            }
            delete w;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
