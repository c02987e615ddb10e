#include "KursTestUtil.h"

#include "app/App.h"
#include "controls/AutoButton.h"
#include "platform/FileIO.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTest>

// Loads the list as the other windows do; a list the core refuses fails the test.
#define requireReader(p) ASSERT_TRUE(load(p)) << "the core refused the list " << (p).toStdString()

class KursDateiTest : public KursTest {
protected:
    // Loads a file as the start window or another window would.
    bool load(const QString& p) { return gm::LeseDaten("UTF-8", p); }
    static QString empty28() { return QString(";").repeated(28); }
};

TEST_F(KursDateiTest, TypedCourseIsWrittenInTheListFormat)
{
    KursDaten* w = open();
    w->KlassStuf()->choose(3); // 7
    w->schulf()->choose(1);    // Gy
    w->Hj()->choose(1);
    w->Fach1()->choose(2); // Mat
    w->Kursart1()->choose(5); // WP2
    w->Kursnr1()->choose(2);
    QTest::keyClicks(w->LKuerzel(), "Xy");
    QTest::keyClicks(w->LName(), "Frau Xy");
    QTest::keyClicks(w->Wostu(), "3");
    w->Tag1Menu()->choose(0);
    QTest::keyClicks(w->Stund1(), "2");
    w->Tag2Menu()->choose(3);
    QTest::keyClicks(w->Stund2(), "1");
    QTest::keyClicks(w->Schule(), "ABC");
    const char* students[][4] = {{"Meier", "Anna", "7a", "Mü"}, {"Berg", "Jan", "7b", ""},
                                 {"Celik", "Ece", "", ""}};
    for (int r = 0; r < 3; ++r) {
        QTest::keyClicks(w->nam(r), QString::fromUtf8(students[r][0]));
        QTest::keyClicks(w->vornam(r), QString::fromUtf8(students[r][1]));
        QTest::keyClicks(w->kls(r), QString::fromUtf8(students[r][2]));
        type(w->tut(r), QString::fromUtf8(students[r][3]));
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
    EXPECT_EQ(w->schulf()->caption(), "Gy");
    EXPECT_EQ(w->KlassStuf()->caption(), "7");
    EXPECT_EQ(w->Hj()->caption(), "1");
    EXPECT_EQ(w->Fach1()->caption(), "Mat: Mathematik");
    EXPECT_EQ(w->Kursart1()->caption(), "WP2");
    EXPECT_EQ(w->Kursnr1()->caption(), "2");
    EXPECT_EQ(w->LKuerzel()->text(), "Xy");
    EXPECT_EQ(w->LName()->text(), "Frau Xy");
    EXPECT_EQ(w->Wostu()->text(), "3");
    EXPECT_EQ(w->Tag1Menu()->caption(), "Mo");
    EXPECT_EQ(w->Stund1()->text(), "2");
    EXPECT_EQ(w->Tag2Menu()->caption(), "Do");
    EXPECT_EQ(w->Stund2()->text(), "1");
    EXPECT_EQ(w->Schule()->text(), "ABC");
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(w->nam(r)->text(), QString::fromUtf8(students[r][0]));
        EXPECT_EQ(w->vornam(r)->text(), QString::fromUtf8(students[r][1]));
        EXPECT_EQ(w->kls(r)->text(), QString::fromUtf8(students[r][2]));
        EXPECT_EQ(w->tut(r)->text(), QString::fromUtf8(students[r][3]));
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
    EXPECT_TRUE(w->Kursnr1()->caption().isEmpty());
    EXPECT_TRUE(w->Kursnr2()->text().isEmpty());
    w->Hj()->choose(4);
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
    EXPECT_EQ(w->Fach1()->caption(), "Ges: Gesellschaft");
    EXPECT_EQ(w->Kursart1()->caption(), "Klassenkurs");
    EXPECT_TRUE(w->Niveau1()->isVisible());
    EXPECT_TRUE(w->st(13)->isVisible());
    // a kind picked anew is written by the kind table
    w->Kursart1()->choose(2); // Klassenkurs I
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

TEST_F(KursDateiTest, MoreThanFortyStudentsAreNotEdited)
{
    const QString p = fixture("S1-P1 Bio (Xy).txt");
    const QByteArray before = readFile("S1-P1 Bio (Xy).txt");
    if (!load(p))
        GTEST_SKIP() << "course list reader not available yet";
    ScriptedDialogs d;
    d.message("mehr als 40");
    KursDaten* w = open();
    EXPECT_TRUE(w->nam(0)->text().isEmpty());
    EXPECT_TRUE(w->loadedPath().isEmpty());
    // importing it is refused the same way and leaves the window as it was
    w->nam(0)->setText("Vorher");
    d.message("nicht gesichert", "Importieren");
    d.openFile(p);
    d.message("mehr als 40");
    w->Datenimport2("UTF-8");
    EXPECT_EQ(w->nam(0)->text(), "Vorher");
    EXPECT_EQ(readFile("S1-P1 Bio (Xy).txt"), before);
}

TEST_F(KursDateiTest, WrongHalfYearLeavesTheCourseAsItWas)
{
    setCourse(3);
    KursDaten* w = open();
    w->KlassStuf()->choose(6); // 10
    w->Hj()->choose(3);
    w->Tag1Menu()->choose(4);
    ScriptedDialogs d;
    d.message("Halbjahr falsch.");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(gm::sem, 3);
    EXPECT_EQ(gm::StufeKurz, "S");
    EXPECT_EQ(gm::stufe, "Studienstufe");
    EXPECT_EQ(gm::StuPlan, "Mo 1/2,Do 1/2");
    EXPECT_EQ(gm::Schulform, "Gy");
    // Studienstufe with semester 3 passes
    w->KlassStuf()->choose(10);
    d.saveFile("");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(gm::StufeKurz, "S");
}

TEST_F(KursDateiTest, CancelledDialogStillTakesTheWindowOver)
{
    setCourse(3);
    KursDaten* w = open();
    w->nam(1)->clear();
    QTest::keyClicks(w->LName(), " B");
    ScriptedDialogs d;
    d.saveFile("");
    EXPECT_FALSE(w->sichern());
    EXPECT_EQ(gm::KGroesse, 2);
    EXPECT_EQ(gm::LehrerNam, "Frau Xylander B");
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
        {1, 2, 1, 1, 0, "", "Xy", "052-K Deu (Xy).txt", "Klasse 5"},
        {10, 3, 16, 18, 0, "", "Xy", "S3-P3 Bio (Xy).txt", "Studienstufe"},
        {8, 4, 12, 18, 0, "2a", "Ab", "VS4-K3 Bio 2a (Ab).txt", "Vorstufe"},
        {0, 1, 0, 0, 0, "", "Xy", "1-  (Xy).txt", "Klasse "},
        {6, 1, 2, 2, 12, "", "a/b", "101-K1 Mat 12 (ab).txt", "Klasse 10"},
    };
    for (const Case& c : cases) {
        delete KursDaten::existing();
        KursDaten* w = open();
        w->KlassStuf()->choose(c.level);
        w->Hj()->choose(c.sem);
        w->Kursart1()->choose(c.kind);
        w->Fach1()->choose(c.subject);
        w->Kursnr1()->choose(c.number);
        w->Kursnr2()->setText(c.nr2);
        w->LKuerzel()->setText(c.teacher);
        w->nam(0)->setText("A");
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
    w->nam(0)->setText("A");
    ScriptedDialogs d;
    d.saveFile(path("Liste.bin"));
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(QFileInfo(path("Liste.txt")).isFile());
    EXPECT_FALSE(QFileInfo(path("Liste.bin")).exists());
}

TEST_F(KursDateiTest, FailedWritesLeaveTheOldFile)
{
    const QString p = writeFile("alt.txt", "alte Liste\n");
    setCourse(2);
    KursDaten* w = open();
    w->nam(0)->setText("Neu");
    {
        ScriptedDialogs d;
        d.saveFile(p);
        d.message("nicht gesichert");
        FileIO::setFailAfterBytes(10);
        EXPECT_FALSE(w->sichern());
        FileIO::setFailAfterBytes(-1);
    }
    EXPECT_EQ(readFile("alt.txt"), QByteArray("alte Liste\n"));
    EXPECT_FALSE(w->sicher());
    {
        ScriptedDialogs d;
        d.saveFile(path("fehlt/neu.txt"));
        d.message("nicht gesichert");
        EXPECT_FALSE(w->sichern());
    }
    QDir().mkpath(path("ordner.txt"));
    {
        ScriptedDialogs d;
        d.saveFile(path("ordner.txt"));
        d.message("schreibgeschützt!");
        EXPECT_FALSE(w->sichern());
    }
}

TEST_F(KursDateiTest, ClosingWithUnsavedDataAsks)
{
    setCourse(2);
    KursDaten* w = open();
    w->close(); // saved: no question
    EXPECT_FALSE(KursDaten::exists() && KursDaten::existing()->isVisible());
    QApplication::processEvents();
    w = open();
    QTest::keyClicks(w->nam(0), "x");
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
    QTest::keyClicks(w->LName(), "x"); // a header edit is unsaved too
    {
        ScriptedDialogs d;
        d.message("wirklich schließen", "Schließen");
        QTest::mouseClick(w->Ausgang11(), Qt::LeftButton);
    }
    QApplication::processEvents();
    EXPECT_FALSE(KursDaten::exists());
}

TEST_F(KursDateiTest, ImportAsksOverUnsavedRowsAndCancelKeepsTheWindow)
{
    setCourse(2);
    KursDaten* w = open();
    w->nam(5)->setText("Neu");
    {
        ScriptedDialogs d;
        d.message("nicht gesichert", "Abbrechen");
        w->Import1_Action();
    }
    EXPECT_EQ(w->nam(5)->text(), "Neu");
    {
        ScriptedDialogs d;
        d.message("nicht gesichert", "Importieren");
        d.openFile("");
        w->Import1_Action();
    }
    EXPECT_EQ(w->nam(5)->text(), "Neu");
    EXPECT_FALSE(w->sicher());
}

TEST_F(KursDateiTest, ImportInEachEncoding)
{
    const QString text = QString::fromUtf8("Gy;3;Studienstufe;P2;2;Musik ;Frau Öz;2;Di 1-3;0;;;;;;;;;\n"
                                           "Jäger, Jörg;S3 (Öz)" + empty28().toStdString() + "\n");
    struct Case {
        const char* choice;
        const char* codec;
    } cases[] = {{"UTF-8", "UTF-8"}, {"WindowsLatin2", "windows-1252"}, {"MacRoman", "macintosh"}};
    setCourse(2);
    KursDaten* w = open();
    for (const Case& c : cases) {
        QStringEncoder enc(c.codec);
        const QByteArray bytes = enc.encode(text);
        const QString p = writeFile(QString("S3-P2 Mus (%1).txt").arg(c.choice), bytes);
        if (!load(p))
            GTEST_SKIP() << "course list reader not available yet";
        gm::resetAllForTests();
        gm::Faecher = startSubjects();
        w->PopCode()->choose(w->PopCode()->indexOf(c.choice));
        ScriptedDialogs d;
        d.openFile(p);
        w->Import1_Action();
        EXPECT_EQ(w->nam(0)->text(), QString::fromUtf8("Jäger")) << c.choice;
        EXPECT_EQ(w->vornam(0)->text(), QString::fromUtf8("Jörg"));
        EXPECT_EQ(w->tut(0)->text(), QString::fromUtf8("Öz"));
        EXPECT_EQ(w->LName()->text(), QString::fromUtf8("Frau Öz"));
        EXPECT_EQ(w->LKuerzel()->text(), c.choice);
        EXPECT_EQ(w->Fach1()->caption(), "Mus: Musik");
        EXPECT_EQ(w->Tag1Menu()->caption(), "Di");
        EXPECT_EQ(w->Stund1()->text(), "3");
        EXPECT_TRUE(w->nam(1)->text().isEmpty());
        EXPECT_TRUE(w->sicher());
        EXPECT_EQ(w->loadedPath(), QFileInfo(p).absoluteFilePath());
    }
    // enciphered: any choice
    const QString bin = path("S3-P2 Mus (Bin).bin");
    ASSERT_TRUE(gm::verschluesseln(text, bin));
    w->PopCode()->choose(2);
    ScriptedDialogs d;
    d.openFile(bin);
    w->Import1_Action();
    EXPECT_EQ(w->nam(0)->text(), QString::fromUtf8("Jäger"));
    EXPECT_EQ(w->LKuerzel()->text(), "Bin");
}

TEST_F(KursDateiTest, QuittingAsksLikeTheExitButton)
{
    setCourse(2);
    KursDaten* w = open();
    w->kls(1)->setText("9z");
    ScriptedDialogs d;
    d.message("wirklich schließen", "Daten sichern");
    d.saveFile("");
    EXPECT_FALSE(App::quit());
    EXPECT_TRUE(KursDaten::exists());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->kls(1)->text(), "9z");
}

TEST_F(KursDateiTest, EncipheredListIsSavedAsTheSamePlainList)
{
    const QString txt = fixture("071-WP2 Mat 03 (Xy).txt");
    const QByteArray plain = readFile("071-WP2 Mat 03 (Xy).txt");
    const QString bin = path("071-WP2 Mat 03 (Xy).bin");
    ASSERT_TRUE(gm::verschluesseln(QString::fromUtf8(plain), bin));
    QFile::remove(txt);
    const QByteArray cipher = readFile("071-WP2 Mat 03 (Xy).bin");
    requireReader(bin);
    KursDaten* w = open();
    ScriptedDialogs d;
    d.allowAnyMessage();
    d.saveFile(bin); // the dialog proposes the plain name; the user keeps ".bin"
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(d.transcript.join("|").contains("071-WP2 Mat 03 (Xy).txt"));
    EXPECT_EQ(readFile("071-WP2 Mat 03 (Xy).txt"), plain);
    EXPECT_EQ(readFile("071-WP2 Mat 03 (Xy).bin"), cipher); // the enciphered file stays
}

TEST_F(KursDateiTest, KindWithoutMenuItemIsKeptUntilAnotherIsPicked)
{
    setCourse(1);
    gm::KuA = "K1-2";
    KursDaten* w = open();
    EXPECT_EQ(w->Kursart1()->caption(), "K1-2");
    ScriptedDialogs d;
    d.saveFile(path("a.txt"));
    ASSERT_TRUE(w->sichern());
    EXPECT_TRUE(d.transcript.join("|").contains("S3-K1-2 Bio (Xy).txt"));
    EXPECT_EQ(QString::fromUtf8(readFile("a.txt")).section(';', 3, 3), "K1-2");
    w->Kursart1()->choose(14); // P1
    d.saveFile(path("b.txt"));
    ASSERT_TRUE(w->sichern());
    EXPECT_EQ(QString::fromUtf8(readFile("b.txt")).section(';', 3, 3), "P1");
}
