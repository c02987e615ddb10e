#include "KursTestUtil.h"

#include "app/App.h"
#include "controls/AutoButton.h"
#include "core/Cipher.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/FileStamp.h"
#include "core/TwinFile.h"
#include "platform/FileIO.h"
#include "support/WriteFaults.h"
#include "support/Said.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>

// The course list reader of the core loads the file (a failure fails the test).
#define requireReader(p) ASSERT_TRUE(load(p)) << qPrintable(p)

class KursDateiTest : public KursTest {
protected:
    // Loads a file as the start window or another window would.
    bool load(const QString& p) { return gm::LeseDaten("UTF-8", p); }
    static QString empty28() { return QString(";").repeated(28); }
};

TEST_F(KursDateiTest, TypedCourseIsWrittenInTheListFormat)
{
    KursDaten* w = open();
    w->ui.KlassStuf->choose(3); // 7
    w->ui.schulf->choose(1); // Gy
    w->ui.Hj->choose(1);
    w->ui.Fach1->choose(2); // Mat
    w->ui.Kursart1->choose(5); // WP2
    w->ui.Kursnr1->choose(2);
    QTest::keyClicks(w->ui.LKuerzel, "Xy");
    QTest::keyClicks(w->ui.LName, "Frau Xy");
    QTest::keyClicks(w->ui.Wostu, "3");
    w->ui.Tag1Menu->choose(0);
    QTest::keyClicks(w->ui.Stund1, "2");
    w->ui.Tag2Menu->choose(3);
    QTest::keyClicks(w->ui.Stund2, "1");
    QTest::keyClicks(w->ui.Schule, "ABC");
    const char* students[][4] = {{"Meier", "Anna", "7a", "Mü"}, {"Berg", "Jan", "7b", ""},
                                 {"Celik", "Ece", "", ""}};
    for (int r = 0; r < 3; ++r) {
        QTest::keyClicks(w->ui.nam[r], QString::fromUtf8(students[r][0]));
        QTest::keyClicks(w->ui.vornam[r], QString::fromUtf8(students[r][1]));
        QTest::keyClicks(w->ui.kls[r], QString::fromUtf8(students[r][2]));
        type(w->ui.tut[r], QString::fromUtf8(students[r][3]));
    }
    EXPECT_FALSE(w->sicher());
    ScriptedDialogs d;
    const QString target = path("071-WP2 Mat 2 (Xy).txt");
    d.saveFile(target, "Sichern Sie die Datei");
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(d.transcript.join("|").contains("071-WP2 Mat 2 (Xy).txt"));
    const QString want = "Gy;1;Klasse 7;WP2;0;Mathematik 2;Frau Xy;3;Mo 1/2,Do 1;0;;;;;;;;;ABC\n"
                         "Meier, Anna;7a (Mü)" + empty28() + "\n" + "Berg, Jan;7b" + empty28()
                         + "\n" + "Celik, Ece;" + empty28() + "\n";
    EXPECT_EQ(QString::fromUtf8(readFile("071-WP2 Mat 2 (Xy).txt")), want);
    EXPECT_TRUE(w->sicher());
    EXPECT_EQ(gm::KGroesse, 3);
    EXPECT_EQ(gm::KursNam, "Mathematik 2");

    // reopen: every field comes back
    delete KursDaten::existing();
    gm::resetAllForTests();
    gm::Faecher = startSubjects();
    requireReader(target);
    w = open();
    EXPECT_EQ(w->ui.schulf->caption(), "Gy");
    EXPECT_EQ(w->ui.KlassStuf->caption(), "7");
    EXPECT_EQ(w->ui.Hj->caption(), "1");
    EXPECT_EQ(w->ui.Fach1->caption(), "Mat: Mathematik");
    EXPECT_EQ(w->ui.Kursart1->caption(), "WP2");
    EXPECT_EQ(w->ui.Kursnr1->caption(), "2");
    EXPECT_EQ(w->ui.LKuerzel->text(), "Xy");
    EXPECT_EQ(w->ui.LName->text(), "Frau Xy");
    EXPECT_EQ(w->ui.Wostu->text(), "3");
    EXPECT_EQ(w->ui.Tag1Menu->caption(), "Mo");
    EXPECT_EQ(w->ui.Stund1->text(), "2");
    EXPECT_EQ(w->ui.Tag2Menu->caption(), "Do");
    EXPECT_EQ(w->ui.Stund2->text(), "1");
    EXPECT_EQ(w->ui.Schule->text(), "ABC");
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(w->ui.nam[r]->text(), QString::fromUtf8(students[r][0]));
        EXPECT_EQ(w->ui.vornam[r]->text(), QString::fromUtf8(students[r][1]));
        EXPECT_EQ(w->ui.kls[r]->text(), QString::fromUtf8(students[r][2]));
        EXPECT_EQ(w->ui.tut[r]->text(), QString::fromUtf8(students[r][3]));
    }
    EXPECT_TRUE(w->sicher());
}

TEST_F(KursDateiTest, OpeningAndSavingChangesNothing)
{
    int files = 0;
    for (const char* name :
         {"071-WP2 Mat 03 (Xy).txt", "082-K Ges 1 (Ab).txt", "S3-P3 Bio (Xy).txt"}) {
        delete KursDaten::existing();
        gm::resetAllForTests();
        gm::Faecher = startSubjects();
        const QString p = fixture(name);
        const QByteArray before = readFile(name);
        requireReader(p);
        KursDaten* w = open();
        ScriptedDialogs d;
        d.allowAnyMessage(); // the reader's and the timetable's notes
        d.saveFile(p);
        ASSERT_TRUE(w->sichern()) << name;
        EXPECT_TRUE(d.transcript.join("|").contains(name)) << "proposes the file it loaded";
        EXPECT_EQ(readFile(name), before) << name;
        EXPECT_EQ(QDir(dir()).entryList(QDir::Files).size(), ++files) << "no second file";
    }
}

TEST_F(KursDateiTest, ListWithoutCourseNumberKeepsItsNameParts)
{
    const QString p = fixture("S3-P3 Bio (Xy).txt");
    requireReader(p);
    KursDaten* w = open();
    EXPECT_TRUE(w->ui.Kursnr1->caption().isEmpty());
    EXPECT_TRUE(w->ui.Kursnr2->text().isEmpty());
    w->ui.Hj->choose(4);
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.saveFile(path("neu.txt"));
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(d.transcript.join("|").contains("[S4-P3 Bio (Xy).txt]"))
        << qPrintable(d.transcript.join("|"));
    EXPECT_EQ(QString::fromUtf8(readFile("neu.txt")).section(';', 5, 5), "Biologie ");
}

TEST_F(KursDateiTest, DecisionsOnLoadedValues)
{
    const QString p = fixture("082-K Ges 1 (Ab).txt");
    requireReader(p);
    KursDaten* w = open();
    EXPECT_EQ(w->ui.Fach1->caption(), "Ges: Gesellschaft");
    EXPECT_EQ(w->ui.Kursart1->caption(), "Klassenkurs");
    EXPECT_TRUE(w->ui.Niveau1->isVisible());
    EXPECT_TRUE(w->ui.st[13]->isVisible());
    // a kind picked anew is written by the kind table
    w->ui.Kursart1->choose(2); // Klassenkurs I
    ScriptedDialogs d;
    d.saveFile(path("neu.txt"));
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(d.transcript.join("|").contains("082-K1 Ges 1 (Ab).txt"));
    EXPECT_TRUE(QString::fromUtf8(readFile("neu.txt")).startsWith("StS;2;Klasse 8;K1;3;"));
}

TEST_F(KursDateiTest, AnotherWindowsCourseLendsNothingToTheSave)
{
    const QString p = fixture("071-WP2 Mat 03 (Xy).txt");
    const QByteArray before = readFile("071-WP2 Mat 03 (Xy).txt");
    requireReader(p);
    ScriptedDialogs d;
    d.allowAnyMessage();
    KursDaten* w = open();
    // another window loads another course into the current course
    const QString other = fixture("082-K Ges 1 (Ab).txt");
    ASSERT_TRUE(load(other));
    d.saveFile(p);
    ASSERT_TRUE(w->sichern());
    EXPECT_EQ(readFile("071-WP2 Mat 03 (Xy).txt"), before);
}

// A course of more than forty students is refused on opening and on import; until a course
// the window can show is filled in, neither sorting nor saving touches the current course or
// a file.
TEST_F(KursDateiTest, MoreThanFortyStudentsAreNotEdited)
{
    const QString p = fixture("S1-P1 Bio (Xy).txt");
    const QByteArray before = readFile("S1-P1 Bio (Xy).txt");
    requireReader(p);
    const int students = gm::KGroesse;
    ASSERT_GT(students, 40);
    const QVector<QStringList> table = gm::SchDat;
    auto expectCourseUntouched = [&](const char* after) {
        EXPECT_EQ(gm::KGroesse, students) << after;
        EXPECT_EQ(gm::SchDat, table) << after;
        EXPECT_EQ(readFile("S1-P1 Bio (Xy).txt"), before) << after;
    };
    ScriptedDialogs d;
    d.message("mehr als 40");
    KursDaten* w = open();
    EXPECT_TRUE(w->ui.nam[0]->text().isEmpty());
    EXPECT_TRUE(w->loadedPath().isEmpty());
    EXPECT_TRUE(w->gesperrt());

    // Typed rows do not reach the course: sorting does nothing, saving is refused unasked.
    w->ui.nam[0]->setText("Neu");
    w->Ordnen_Action();
    expectCourseUntouched("sorting");
    d.message("mehr als 40");
    EXPECT_FALSE(w->sichern());
    expectCourseUntouched("saving");
    EXPECT_FALSE(w->ui.export_->isEnabled());
    EXPECT_FALSE(w->ui.Ordnen->isEnabled());

    // Importing it is refused the same way and leaves the window as it was.
    w->ui.nam[0]->setText("Vorher");
    d.message("nicht gesichert", "Importieren");
    d.openFile(p);
    d.message("mehr als 40");
    w->Datenimport2("UTF-8");
    EXPECT_EQ(w->ui.nam[0]->text(), "Vorher");
    w->Ordnen_Action();
    expectCourseUntouched("sorting after the import");
    d.message("mehr als 40");
    EXPECT_FALSE(w->sichern());
    expectCourseUntouched("saving after the import");

    // A course it can show unlocks the window.
    const QString small = fixture("082-K Ges 1 (Ab).txt");
    d.message("nicht gesichert", "Importieren");
    d.openFile(small);
    w->Datenimport2("UTF-8");
    EXPECT_FALSE(w->gesperrt());
    EXPECT_TRUE(w->ui.export_->isEnabled());
    EXPECT_FALSE(w->ui.nam[0]->text().isEmpty());
    d.saveFile(small);
    EXPECT_TRUE(w->sichern());
}

// Without a subject the list would be named "091-K  2 (Mü).txt" and read back with the course
// number as its subject: the save is refused before anything changes.
TEST_F(KursDateiTest, SavingWithoutSubjectIsRefused)
{
    KursDaten* w = open();
    w->ui.KlassStuf->choose(5); // 9
    w->ui.Hj->choose(1);
    w->ui.Kursart1->choose(1); // Klassenkurs
    w->ui.Kursnr1->choose(2);
    w->ui.LKuerzel->setText(QString::fromUtf8("Mü"));
    w->ui.nam[0]->setText("Meier");
    {
        ScriptedDialogs d; // a save dialog here would fail the test
        d.message("Fach");
        EXPECT_FALSE(w->sichern());
    }
    EXPECT_TRUE(QDir(dir()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(gm::KGroesse, 0) << "the rows did not reach the current course";
    EXPECT_FALSE(w->sicher());

    // A subject typed by hand is a subject.
    w->ui.Fach2kurz->setText("Deu");
    w->ui.Fach2->setText("Deutsch");
    ScriptedDialogs d;
    d.saveFile(path("x.txt"));
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(d.transcript.join("|").contains(QString::fromUtf8("091-K Deu 2 (Mü).txt")));
}

// A list cut off inside its last line is marked by the reader; the editor asks before it
// replaces that file, and not before it writes another one.
TEST_F(KursDateiTest, ListThatLooksCutOffIsNotReplacedUnasked)
{
    const QString p = fixture("082-K Ges 1 (Ab).txt");
    QByteArray bytes = readFile("082-K Ges 1 (Ab).txt");
    // Cut inside the last student line, after its fifth field.
    qsizetype cut = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    for (int i = 0; i < 5; ++i)
        cut = bytes.indexOf(';', cut) + 1;
    bytes.truncate(cut);
    writeFile("082-K Ges 1 (Ab).txt", bytes);
    {
        ScriptedDialogs d;
        d.message("unvollständig");
        requireReader(p);
    }
    KursDaten* w = open();
    {
        ScriptedDialogs d;
        d.saveFile(p);
        d.message("unvollständig", "Abbrechen");
        EXPECT_FALSE(w->sichern());
        EXPECT_EQ(readFile("082-K Ges 1 (Ab).txt"), bytes);
    }
    {
        ScriptedDialogs d;
        d.saveFile(path("anders.txt"));
        EXPECT_TRUE(w->sichern());
        EXPECT_EQ(readFile("082-K Ges 1 (Ab).txt"), bytes);
    }
    // Filled from the cut file anew, the window asks again; "Ersetzen" replaces the file.
    delete KursDaten::existing();
    {
        ScriptedDialogs d;
        d.message("unvollständig");
        requireReader(p);
    }
    w = open();
    ScriptedDialogs d;
    d.saveFile(p);
    d.message("unvollständig", "Ersetzen");
    EXPECT_TRUE(w->sichern());
    EXPECT_NE(readFile("082-K Ges 1 (Ab).txt"), bytes);
    EXPECT_FALSE(gm::ListeUnvollstaendig);
}

TEST_F(KursDateiTest, WrongHalfYearLeavesTheCourseAsItWas)
{
    setCourse(3);
    KursDaten* w = open();
    w->ui.KlassStuf->choose(6); // 10
    w->ui.Hj->choose(3);
    w->ui.Tag1Menu->choose(4);
    ScriptedDialogs d;
    d.message("Halbjahr falsch.");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(gm::sem, 3);
    EXPECT_EQ(gm::StufeKurz, "S");
    EXPECT_EQ(gm::stufe, "Studienstufe");
    EXPECT_EQ(gm::StuPlan, "Mo 1/2,Do 1/2");
    EXPECT_EQ(gm::Schulform, "Gy");
    // Studienstufe with semester 3 passes
    w->ui.KlassStuf->choose(10);
    d.saveFile("");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(gm::StufeKurz, "S");
}

TEST_F(KursDateiTest, CancelledDialogLeavesTheCurrentCourse)
{
    setCourse(3);
    KursDaten* w = open();
    w->ui.nam[1]->clear();
    QTest::keyClicks(w->ui.LName, " B");
    ScriptedDialogs d;
    d.message("ohne Nachnamen", "Ohne diese Zeilen sichern");
    d.saveFile("");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(gm::KGroesse, 3);
    EXPECT_EQ(gm::LehrerNam, "Frau Xylander");
    EXPECT_EQ(QDir(dir()).entryList(QDir::Files).size(), 0);
    EXPECT_FALSE(w->sicher());
}

TEST_F(KursDateiTest, ProposedNames)
{
    struct Case {
        int level, sem, kind, subject, number;
        const char* nr2;
        const char* teacher;
        const char* name;
        const char* field3;
    } cases[] = {
        { 1, 2, 1, 1, 0, "", "Xy", "052-K Deu (Xy).txt", "Klasse 5" },
        { 10, 3, 16, 18, 0, "", "Xy", "S3-P3 Bio (Xy).txt", "Studienstufe" },
        { 8, 4, 12, 18, 0, "2a", "Ab", "VS4-K3 Bio 2a (Ab).txt", "Vorstufe" },
        { 0, 1, 0, 2, 0, "", "Xy", "1- Mat (Xy).txt", "Klasse " },
        { 6, 1, 2, 2, 12, "", "a/b", "101-K1 Mat 12 (ab).txt", "Klasse 10" },
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        CurrentCourse::leeren(); // each case is a new list typed into the empty window
        QFile::remove(path("x.txt"));
        KursDaten* w = open();
        w->ui.KlassStuf->choose(c.level);
        w->ui.Hj->choose(c.sem);
        w->ui.Kursart1->choose(c.kind);
        w->ui.Fach1->choose(c.subject);
        w->ui.Kursnr1->choose(c.number);
        w->ui.Kursnr2->setText(c.nr2);
        w->ui.LKuerzel->setText(c.teacher);
        w->ui.nam[0]->setText("A");
        ScriptedDialogs d;
        d.saveFile(path("x.txt"));
        ASSERT_TRUE(w->sichern());
        EXPECT_TRUE(d.transcript.join("|").contains(c.name))
            << c.name << " / " << d.transcript.join("|").toStdString();
        EXPECT_EQ(QString::fromUtf8(readFile("x.txt")).section(';', 2, 2), c.field3);
    }
}

TEST_F(KursDateiTest, ChosenNameGetsTxt)
{
    KursDaten* w = open();
    w->ui.Fach1->choose(1);
    w->ui.nam[0]->setText("A");
    ScriptedDialogs d;
    d.saveFile(path("Liste.bin"));
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(QFileInfo(path("Liste.txt")).isFile());
    EXPECT_FALSE(QFileInfo(path("Liste.bin")).exists());
}

class ListSaveFaults : public KursTest, public WriteFaultParam {};

TEST_P(ListSaveFaults, KeepTheOldListAndSaySo)
{
    setCourse(2);
    KursDaten* w = open();
    w->ui.nam[2]->setText("Neu");
    const QString target = path("Listen/alt.txt");
    expectWriteFault(
        target,
        [&](ScriptedDialogs& d) {
            d.saveFile(target);
            if (QFileInfo(target).isFile())
                d.message(Said::foreign(target), "Ersetzen"); // a file the editor did not read
            EXPECT_FALSE(w->sichern());
            EXPECT_FALSE(w->sicher());
        },
        QStringList{"nicht gesichert", "schreibgeschützt!"}, WriteFaults::Setup{"alte Liste\n", {}});
}
ZEL_WRITE_FAULTS(ListSaveFaults);

TEST_F(KursDateiTest, ClosingWithUnsavedDataAsks)
{
    setCourse(2);
    KursDaten* w = open();
    w->close(); // saved: no question
    EXPECT_FALSE(KursDaten::exists() && KursDaten::existing()->isVisible());
    QApplication::processEvents();
    w = open();
    QTest::keyClicks(w->ui.kls[0], "x");
    {
        ScriptedDialogs d;
        d.message("wirklich schließen", "Daten sichern");
        d.saveFile(""); // cancelled save: stays open
        EXPECT_FALSE(w->close());
    }
    {
        ScriptedDialogs d;
        d.message("wirklich schließen", "Daten sichern");
        d.saveFile(path("z.txt"));
        EXPECT_TRUE(w->close()); // saved, then closed
    }
    EXPECT_TRUE(QFileInfo(path("z.txt")).isFile());
    QApplication::processEvents();
    w = open();
    QTest::keyClicks(w->ui.LName, "x"); // a header edit is unsaved too
    {
        ScriptedDialogs d;
        d.message("wirklich schließen", "Schließen");
        QTest::mouseClick(w->ui.Ausgang11, Qt::LeftButton);
    }
    QApplication::processEvents();
    EXPECT_FALSE(KursDaten::exists());
}

TEST_F(KursDateiTest, ImportAsksOverUnsavedRowsAndCancelKeepsTheWindow)
{
    setCourse(2);
    KursDaten* w = open();
    w->ui.nam[5]->setText("Neu");
    {
        ScriptedDialogs d;
        d.message("nicht gesichert", "Abbrechen");
        w->Import1_Action();
    }
    EXPECT_EQ(w->ui.nam[5]->text(), "Neu");
    {
        ScriptedDialogs d;
        d.message("nicht gesichert", "Importieren");
        d.openFile("");
        w->Import1_Action();
    }
    EXPECT_EQ(w->ui.nam[5]->text(), "Neu");
    EXPECT_FALSE(w->sicher());
}

TEST_F(KursDateiTest, ImportInEachEncoding)
{
    // Each pick on a file in its encoding, and on a UTF-8 file (read as UTF-8 whatever the pick);
    // "WindowsLatin2" reads windows-1252, so a windows-1250 "ř" (0xF8) reads "ø", and the
    // teacher is shown the line as Windows Latin 2 gives it.
    const auto text = [](const char* second) {
        return QString::fromUtf8("Gy;3;Studienstufe;P2;2;Musik ;Frau Öz;2;Di 1-3;0;;;;;;;;;\n"
                                 "Jäger, Jörg;S3 (Öz)"
                   + empty28().toStdString() + "\n" + second + ";S3" + empty28().toStdString() + "\n");
    };
    struct Case {
        const char* choice;
        const char* codec;
        const char* second; // the second student's surname and first name
        const char* read = nullptr; // ... as read, where the pick reads it otherwise
    } cases[] = { { "UTF-8", "UTF-8", "Salà, Tommaso" }, { "WindowsLatin2", "windows-1252", "Salà, Tommaso" },
        { "WindowsLatin2", "windows-1250", "Dvořák, Antonín", "Dvoøák, Antonín" },
        { "MacRoman", "macintosh", "Salà, Tommaso" }, { "WindowsLatin2", "UTF-8", "Wałęsa, Łucja" },
        { "MacRoman", "UTF-8", "Wałęsa, Łucja" } };
    setCourse(2);
    KursDaten* w = open();
    for (const Case& c : cases) {
        QStringEncoder enc(c.codec);
        const QByteArray bytes = enc.encode(text(c.second));
        ASSERT_FALSE(enc.hasError()) << c.codec;
        const QString p = writeFile(QString("S3-P2 Mus (%1).txt").arg(c.choice), bytes);
        {
            ScriptedDialogs told;
            told.allowAnyMessage(); // 8-bit bytes read under "UTF-8" are reported
            ASSERT_TRUE(load(p)) << c.choice;
        }
        gm::resetAllForTests();
        gm::Faecher = startSubjects();
        w->ui.PopCode->choose(w->ui.PopCode->indexOf(c.choice));
        ScriptedDialogs d;
        d.openFile(p);
        // a UTF-8 file under an 8-bit pick is read as UTF-8, and the teacher told
        if (QByteArray(c.codec) == "UTF-8" && QByteArray(c.choice) != "UTF-8")
            d.message("ist in UTF-8 geschrieben und wurde als UTF-8 gelesen, nicht wie gewählt als");
        if (c.read)
            d.message("wurde wie gewählt als Windows Latin 1 gelesen, als Windows Latin 2 "
                      "(mitteleuropäisch) gelesen passen ihre Zeichen aber deutlich besser. Als "
                      "Windows Latin 1 heißt Zeile 3 \"Dvoøák, Antonín;S3");
        // "à" is "ŕ" in Windows Latin 2, which fits the name as well: that reading is shown
        if (QByteArray(c.codec) == "windows-1252" && QByteArray(c.choice) == "WindowsLatin2")
            d.message(QString::fromUtf8(
                "Die Datei \"S3-P2 Mus (WindowsLatin2).txt\" wurde wie gewählt als Windows Latin 1 "
                "gelesen, als Windows Latin 2 (mitteleuropäisch) gelesen passen ihre Zeichen aber "
                "ebenso gut. Als Windows Latin 1 heißt Zeile 3 \"Salà, Tommaso;S3") + empty28()
                + QString::fromUtf8("\", als Windows Latin 2 (mitteleuropäisch) hieße sie \"Salŕ, "
                                    "Tommaso;S3") + empty28()
                + QString::fromUtf8("\". Bitte prüfen Sie die gewählte Codierung."));
        w->Import1_Action();
        EXPECT_EQ(w->ui.nam[0]->text(), QString::fromUtf8("Jäger")) << c.choice;
        EXPECT_EQ(w->ui.vornam[0]->text(), QString::fromUtf8("Jörg"));
        EXPECT_EQ(w->ui.tut[0]->text(), QString::fromUtf8("Öz"));
        EXPECT_EQ(w->ui.LName->text(), QString::fromUtf8("Frau Öz"));
        EXPECT_EQ(w->ui.LKuerzel->text(), c.choice);
        EXPECT_EQ(w->ui.Fach1->caption(), "Mus: Musik");
        EXPECT_EQ(w->ui.Tag1Menu->caption(), "Di");
        EXPECT_EQ(w->ui.Stund1->text(), "3");
        const QStringList second = QString::fromUtf8(c.read ? c.read : c.second).split(", ");
        EXPECT_EQ(w->ui.nam[1]->text(), second[0]) << c.choice << " " << c.codec;
        EXPECT_EQ(w->ui.vornam[1]->text(), second[1]) << c.choice << " " << c.codec;
        EXPECT_TRUE(w->ui.nam[2]->text().isEmpty());
        EXPECT_TRUE(w->sicher());
        EXPECT_EQ(w->loadedPath(), QFileInfo(p).absoluteFilePath());
    }
    // enciphered: any choice
    const QString bin = path("S3-P2 Mus (Bin).bin");
    ASSERT_TRUE(gm::verschluesseln(text("Salà, Tommaso"), bin));
    w->ui.PopCode->choose(2);
    ScriptedDialogs d;
    d.openFile(bin);
    w->Import1_Action();
    EXPECT_EQ(w->ui.nam[0]->text(), QString::fromUtf8("Jäger"));
    EXPECT_EQ(w->ui.LKuerzel->text(), "Bin");
}

TEST_F(KursDateiTest, QuittingAsksLikeTheExitButton)
{
    setCourse(2);
    KursDaten* w = open();
    w->ui.kls[1]->setText("9z");
    ScriptedDialogs d;
    d.message("wirklich schließen", "Daten sichern");
    d.saveFile("");
    EXPECT_FALSE(App::quit());
    EXPECT_TRUE(KursDaten::exists());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ui.kls[1]->text(), "9z");
}

// A list read from ".bin" is saved as the same plain list; the enciphered twin then goes only
// when the teacher says so, and only after the plain list is written.
TEST_F(KursDateiTest, EncipheredListIsSavedAsTheSamePlainList)
{
    const QString txt = fixture("071-WP2 Mat 03 (Xy).txt");
    const QByteArray plain = readFile("071-WP2 Mat 03 (Xy).txt");
    const QString bin = path("071-WP2 Mat 03 (Xy).bin");
    ASSERT_TRUE(gm::verschluesseln(QString::fromUtf8(plain), bin));
    QFile::remove(txt);
    const QByteArray cipher = readFile("071-WP2 Mat 03 (Xy).bin");
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        requireReader(bin);
    }
    KursDaten* w = open();
    {
        ScriptedDialogs d;
        d.allowAnyMessage(); // the timetable's note
        d.saveFile(bin); // the dialog proposes the plain name; the user keeps ".bin"
        d.message("verschlüsselte Datei mit dem selben Namen gelöscht", "Abbruch");
        ASSERT_TRUE(w->sichern());
        EXPECT_TRUE(d.transcript.join("|").contains("[071-WP2 Mat 03 (Xy).txt]"));
    }
    EXPECT_EQ(readFile("071-WP2 Mat 03 (Xy).txt"), plain);
    EXPECT_EQ(readFile("071-WP2 Mat 03 (Xy).bin"), cipher); // "Abbruch": it stays

    // The second save of the same list names the kept ".bin" as its older form, not as a
    // list another window may have written.
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        d.saveFile(txt);
        d.message("verschlüsselte Datei mit dem selben Namen gelöscht", "Abbruch");
        ASSERT_TRUE(w->sichern());
        const QString said = d.transcript.join("|");
        EXPECT_TRUE(said.contains(Said::twinOlder(true))) << qPrintable(said);
        EXPECT_FALSE(said.contains("nicht die Liste, die dieses Fenster geladen hat")) << qPrintable(said);
    }
    EXPECT_EQ(readFile("071-WP2 Mat 03 (Xy).bin"), cipher);

    // Read from ".bin" anew and saved with "Löschen": the twin goes after the write.
    QFile::remove(txt);
    delete KursDaten::existing();
    {
        ScriptedDialogs d;
        d.allowAnyMessage();
        requireReader(bin);
    }
    w = open();
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.saveFile(txt);
    d.message("verschlüsselte Datei mit dem selben Namen gelöscht", "Löschen");
    ASSERT_TRUE(w->sichern());
    EXPECT_EQ(readFile("071-WP2 Mat 03 (Xy).txt"), plain);
    EXPECT_FALSE(QFileInfo::exists(bin));
}

// An enciphered twin the window did not read may hold another window's work: the program's own
// question names it first, and the twin question says so and defaults to keeping it.
TEST_F(KursDateiTest, ForeignEncipheredTwinIsKeptUnlessTheTeacherSaysSo)
{
    const QString txt = fixture("082-K Ges 1 (Ab).txt");
    const QString bin = path("082-K Ges 1 (Ab).bin");
    ASSERT_TRUE(gm::verschluesseln(QStringLiteral("StS;2;Klasse 8;K;3;Gesellschaft 1;Herr Abel;2;"
                                                  "Mo 1/2;0;;;;;;;;;\nKaya, Deniz;8c;1;2\n"),
        bin));
    const QByteArray cipher = readFile("082-K Ges 1 (Ab).bin");
    requireReader(txt);
    KursDaten* w = open();
    QTest::keyClicks(w->ui.LName, "x");
    ScriptedDialogs d;
    d.saveFile(txt);
    d.message(Said::foreignTwin(txt, bin), "Weiter");
    d.message("gelöscht", "Abbruch");
    ASSERT_TRUE(w->sichern());
    ASSERT_EQ(d.transcript.size(), 3);
    EXPECT_TRUE(d.transcript[1].contains("Kaya, Deniz, ")) << d.transcript[1].toStdString();
    EXPECT_TRUE(d.transcript[2].contains("nicht die Liste, die dieses Fenster geladen hat"));
    EXPECT_EQ(readFile("082-K Ges 1 (Ab).bin"), cipher);
}

TEST_F(KursDateiTest, KindWithoutMenuItemIsKeptUntilAnotherIsPicked)
{
    setCourse(1);
    gm::KuA = "K1-2";
    KursDaten* w = open();
    EXPECT_EQ(w->ui.Kursart1->caption(), "K1-2");
    ScriptedDialogs d;
    d.saveFile(path("a.txt"));
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(d.transcript.join("|").contains("S3-K1-2 Bio (Xy).txt"));
    EXPECT_EQ(QString::fromUtf8(readFile("a.txt")).section(';', 3, 3), "K1-2");
    w->ui.Kursart1->choose(14); // P1
    d.saveFile(path("b.txt"));
    ASSERT_TRUE(w->sichern());
    EXPECT_EQ(QString::fromUtf8(readFile("b.txt")).section(';', 3, 3), "P1");
}
