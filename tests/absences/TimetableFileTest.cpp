// The timetable written into field 9 of a course list file, plain and enciphered.
#include "AbsTestEnv.h"
#include "support/CourseListText.h"
#include "support/Said.h"

#include "absences/FehlzeitenEingabe.h"
#include "absences/TimetableFile.h"
#include "controls/AutoButton.h"
#include "core/Cipher.h"
#include "core/CourseLoad.h"
#include "core/CurrentCourse.h"
#include "core/ShownCourse.h"
#include "platform/ChoiceButton.h"
#include "walk/WalkOracle.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

const QString kHeader = "StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2,Do 1;3;25:25:50;"
                        "30:70;40:60;50:50;;Funktionen;4;2;HH1; f20 ;f21;f22;f23;f24;f25;f26;f27";

// A list of 71 students, each line with its own line end, blank lines after them.
QString list(const QString& header, const QString& end)
{
    QStringList students;
    for (int i = 1; i <= 71; ++i)
        students << QStringLiteral("Name%1, Vorname; 10a (Xyz) ;;2;;").arg(i);
    return courseListText(header, students, end) + end + "  " + end;
}

// The course list at file loaded as the program-wide course and the absence entry opened on it.
FehlzeitenEingabe* openEntryOn(const QString& file)
{
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        EXPECT_TRUE(gm::LeseDaten("UTF-8", file));
    }
    auto* w = FehlzeitenEingabe::instance();
    w->show();
    return w;
}

} // namespace

TEST_F(AbsencesTest, OnlyFieldNineOfAPlainListChanges)
{
    for (const char* end : {"\n", "\r\n"}) {
        const QString before = list(kHeader, end);
        writeFile("Kurs.txt", before.toUtf8());
        ASSERT_EQ(TimetableFile::write(path("Kurs.txt"), "Di 1-3", FileStamp::of(path("Kurs.txt"))), TimetableFile::Result::Written);
        QString expected = before;
        expected.replace("Mo 1/2,Do 1", "Di 1-3");
        EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")), expected);
    }
    EXPECT_EQ(TimetableFile::withTimetable("a;b;c;d;e;f;g;h;", "Mo 1"), "a;b;c;d;e;f;g;h;Mo 1");
    EXPECT_EQ(TimetableFile::withTimetable("a;b;c;d;e;f;g;h", "Mo 1"), "");
    writeFile("Kurz.txt", "a;b;c\nName, V;10a\n");
    EXPECT_EQ(TimetableFile::write(path("Kurz.txt"), "Mo 1", FileStamp::of(path("Kurz.txt"))), TimetableFile::Result::HeaderTooShort);
    EXPECT_EQ(readFile("Kurz.txt"), "a;b;c\nName, V;10a\n");
    // A list in an 8-bit encoding is written in UTF-8, as the reader read it.
    writeFile("Latin.txt", "a;b;c;d;e;f;g;h;i;Gr\xfcn\r\nM\xfcller, Eva;9a\r\n");
    EXPECT_EQ(TimetableFile::write(path("Latin.txt"), "Mo 1", FileStamp::of(path("Latin.txt"))), TimetableFile::Result::Written);
    EXPECT_EQ(readFile("Latin.txt"), "a;b;c;d;e;f;g;h;Mo 1;Gr\xc3\xbcn\r\nM\xc3\xbcller, Eva;9a\r\n");
    writeFile("Utf16.txt", QByteArray("\xff\xfe" "a\0;\0", 6));
    EXPECT_EQ(TimetableFile::write(path("Utf16.txt"), "Mo 1", FileStamp::of(path("Utf16.txt"))), TimetableFile::Result::NotText);
}

// "Stdn speich." over a Windows Latin 1 list writes it in UTF-8, as its reading said: the
// window's own list without a word, another list after the reading's message and before the
// question over it.
TEST_F(AbsencesTest, AListInAnEightBitEncodingGetsTheTimetableInUtf8)
{
    gm::PfadNoten = dir();
    const QByteArray latin = "Gy;2;Klasse 8;K;1;Deutsch 8a;Herr Xyz;4;Do 1/2;3\r\n"
                             "M\xfcller, J\xfcrgen;8a\r\nBerg, Anna;8a\r\n";
    const QByteArray utf8 = QByteArray(latin).replace("\xfc", "\xc3\xbc");
    writeFile("Kurs.txt", latin);
    writeFile("Fremd.txt", latin);
    auto* w = openEntryOn(path("Kurs.txt"));
    ASSERT_EQ(w->ui.Stund1->text(), "2");
    w->ui.Stund1->setText("3");
    {
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        w->ui.KursdatSpeichern->Action();
    }
    EXPECT_EQ(readFile("Kurs.txt"), QByteArray(utf8).replace("Do 1/2", "Do 1-3"));
    {
        ScriptedDialogs d;
        d.openFile(path("Fremd.txt"), "Wählen Sie die Kursliste");
        d.message("\"Fremd.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als Windows Latin 1 "
                  "gelesen; beim nächsten Sichern wird sie in UTF-8 geschrieben.");
        d.message(Said::foreign(path("Fremd.txt")), "Ersetzen");
        w->ui.KursdatSpeichern->Action();
        EXPECT_EQ(d.messages().size(), 2) << d.transcript.join("\n").toStdString();
    }
    EXPECT_EQ(readFile("Fremd.txt"), QByteArray(utf8).replace("Do 1/2", "Do 1-3"));
    delete w;
}

TEST_F(AbsencesTest, AnEncipheredListKeepsEveryLine)
{
    const QString before = list(kHeader, "\n");
    ASSERT_TRUE(gm::verschluesseln(before, path("Kurs.bin")));
    ASSERT_EQ(TimetableFile::write(path("Kurs.bin"), "Fr 1", FileStamp::of(path("Kurs.bin"))), TimetableFile::Result::Written);
    bool ok = false;
    const QString back = gm::Entschluesseln(path("Kurs.bin"), &ok);
    ASSERT_TRUE(ok);
    QString expected = before;
    gm::reinerText(expected);
    expected.replace("Mo 1/2,Do 1", "Fr 1");
    EXPECT_EQ(back, expected);
    EXPECT_EQ(back.split('\n').size(), 72); // header and 71 students

    // A file that does not decipher is refused (with its message) and left alone.
    writeFile("Kaputt.bin", QByteArray(13, 'x'));
    TimetableFile::Liste l;
    EXPECT_EQ(TimetableFile::lies(path("Kaputt.bin"), l), TimetableFile::Result::Refused);
    EXPECT_TRUE(l.datei.meldung.contains("lässt sich nicht entschlüsseln"));
    EXPECT_EQ(TimetableFile::write(path("Kaputt.bin"), "Fr 1", FileStamp::of(path("Kaputt.bin"))),
              TimetableFile::Result::Refused);
    EXPECT_EQ(readFile("Kaputt.bin"), QByteArray(13, 'x'));
    // Bytes other than those read are not written over.
    const FileStamp read = FileStamp::of(path("Kurs.bin"));
    ASSERT_TRUE(gm::verschluesseln(before, path("Kurs.bin")));
    EXPECT_EQ(TimetableFile::write(path("Kurs.bin"), "Mo 1", read), TimetableFile::Result::Changed);
}

// An enciphered text whose white space at the start hides a byte-order mark: the mark is no
// part of the school form, before the write-back or after it.
TEST_F(AbsencesTest, AMarkBehindWhiteSpaceInAnEncipheredListIsNoText)
{
    const QString before = list(kHeader, "\n");
    ASSERT_TRUE(gm::verschluesseln(QStringLiteral(" \t\uFEFF") + before, path("Kurs.bin")));
    bool ok = false;
    EXPECT_TRUE(gm::Entschluesseln(path("Kurs.bin"), &ok).startsWith("StS;2;"));
    ASSERT_EQ(TimetableFile::write(path("Kurs.bin"), "Fr 1", FileStamp::of(path("Kurs.bin"))), TimetableFile::Result::Written);
    QString expected = before;
    gm::reinerText(expected);
    expected.replace("Mo 1/2,Do 1", "Fr 1");
    EXPECT_EQ(gm::Entschluesseln(path("Kurs.bin"), &ok), expected);
}

TEST_F(AbsencesTest, TheWindowWritesItsTimetableIntoTheChosenList)
{
    // the window's course from the clipboard: it names no list of its own
    ASSERT_TRUE(gm::LeseKurslisteText(
        courseListText("Gy;1;Klasse 10;K;0;Mathematik 10;;;Mo 1/2,Do 1;;;;;;;;;;", { "Berg, Anna;10a" }), QString()));
    gm::PfadNoten = dir();
    writeFile("Kurs.txt", list(kHeader, "\n").toUtf8());
    auto* w = FehlzeitenEingabe::instance();
    w->show();
    for (QAction* a : w->ui.Tag2Menu->itemMenu()->actions())
        if (a->text() == "Mi")
            a->trigger();
    w->ui.stund2->setText("3");
    // A list the window did not read: the question of every save over such a list, naming
    // the timetable that goes.
    const QByteArray before = readFile("Kurs.txt");
    for (const char* answer : {"Abbrechen", "Ersetzen"}) {
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        d.message(Said::foreign(path("Kurs.txt")), answer);
        w->ui.KursdatSpeichern->Action();
        EXPECT_TRUE(d.transcript.join("\n").contains("Kopfzeile, Stundenplan: in der Datei \"Mo 1/2,Do 1\""));
        if (QString(answer) == "Abbrechen") {
            EXPECT_EQ(readFile("Kurs.txt"), before);
        }
    }
    EXPECT_TRUE(QString::fromUtf8(readFile("Kurs.txt")).startsWith(
        "StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2,Mi 1-3;3;"));
    // A list the window did not load is no course loaded: the program-wide course, of no
    // file, keeps its own timetable.
    EXPECT_EQ(gm::StuPlan, "Mo 1/2,Do 1");
    EXPECT_EQ(gm::pfad, "");
    EXPECT_EQ(w->kurs().StuPlan, "Mo 1/2,Mi 1-3");
    EXPECT_EQ(w->ui.Tag2Menu->caption(), "Mi");
    EXPECT_EQ(w->start, 0);
    delete w;
}

TEST_F(AbsencesTest, ATimetableChangedOnDiskSinceTheWindowReadItIsReplacedOnlyWhenTheTeacherSays)
{
    gm::PfadNoten = dir();
    const QString header = "Gy;2;Klasse 8;K;1;Deutsch 8a;Herr Xyz;4;Do 1/2;3";
    writeFile("Kurs.txt", courseListText(header, {"Berg, Anna;8a"}).toUtf8());
    auto* w = openEntryOn(path("Kurs.txt"));
    ASSERT_EQ(w->ui.Stund1->text(), "2");
    // The course editor writes another timetable and another student meanwhile.
    const QString edited = courseListText("Gy;2;Klasse 8;K;1;Deutsch 8a;Herr Xyz;4;Do 1-3;3",
                                          {"Berg, Anna;8a", "Neumann, Ida;8a"});
    writeFile("Kurs.txt", edited.toUtf8());
    w->ui.Stund1->setText("1");
    {
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        d.message(Said::changed(path("Kurs.txt")), "Abbrechen");
        w->ui.KursdatSpeichern->Action();
    }
    EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")), edited);
    EXPECT_EQ(gm::StuPlan, "Do 1/2");
    {
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        d.message(Said::changed(path("Kurs.txt")), "Ersetzen");
        w->ui.KursdatSpeichern->Action();
    }
    QString expected = edited;
    expected.replace("Do 1-3", "Do 1");
    EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")), expected); // Neumann stays
    // The program-wide course is not what the file holds now: it keeps the stamp of its read.
    EXPECT_FALSE(CurrentCourse::gelesen().unchanged());
    // What the window wrote is what it read now: the next change of its own asks nothing,
    // and another program's change elsewhere in the file stays.
    writeFile("Kurs.txt", (expected + "Uhl, Max;8a\n").toUtf8());
    w->ui.Stund1->setText("2");
    {
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        w->ui.KursdatSpeichern->Action();
    }
    EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")),
              courseListText(header, {"Berg, Anna;8a", "Neumann, Ida;8a", "Uhl, Max;8a"}));
    EXPECT_EQ(gm::pfad, path("Kurs.txt"));
    delete w;
}

namespace {

class TimetableIntoTheList : public AbsencesTest {
protected:
    void SetUp() override
    {
        AbsencesTest::SetUp();
        gm::PfadNoten = dir();
        writeFile("092-K Deu 1 (Xy).txt", text.toUtf8());
        w = openEntryOn(file());
        ASSERT_EQ(w->ui.Stund1->text(), "2");
    }
    void TearDown() override
    {
        delete w;
        AbsencesTest::TearDown();
    }
    QString file() const { return path("092-K Deu 1 (Xy).txt"); }
    // "Stdn speich." with the list chosen in the open dialog ("" cancels it).
    void writeInto(const QString& chosen, const QString& question = {},
                   const QString& answer = {})
    {
        ScriptedDialogs d;
        d.openFile(chosen, "Wählen Sie die Kursliste");
        if (!question.isEmpty())
            d.message(question, answer);
        w->ui.KursdatSpeichern->Action();
    }
    // The course another window takes now, and whether its save over the list asks first.
    static bool nextSaveAsks(const QString& f)
    {
        const ShownCourse taken = ShownCourse::nimmAktuellen();
        ScriptedDialogs d;
        d.allowAnyMessage(); // "Abbrechen", the default, to any question
        SaveCheck::mayWrite(f, taken.gelesen, SaveCheck::Target::Named);
        return d.shown(Said::changed(f));
    }
    const QString text = courseListText("Gy;2;Klasse 9;K;1;Deutsch 9a;Herr Xyz;4;Do 1/2;3",
                                        {"Adam, Eva;9a", "Berg, Anna;9a"});
    FehlzeitenEingabe* w = nullptr;
};

} // namespace

TEST_F(TimetableIntoTheList, TheListAsReadTakesTheTimetableAndTheCourseItsStamp)
{
    w->ui.Stund1->setText("1");
    writeInto(file());
    QString expected = text;
    expected.replace("Do 1/2", "Do 1");
    ASSERT_EQ(QString::fromUtf8(readFile("092-K Deu 1 (Xy).txt")), expected);
    // The program-wide course is what the file holds: its next save asks nothing.
    EXPECT_EQ(gm::StuPlan, "Do 1");
    EXPECT_TRUE(CurrentCourse::gelesen().isFile(file()));
    EXPECT_TRUE(CurrentCourse::gelesen().unchanged());
    EXPECT_FALSE(nextSaveAsks(file()));
}

// The program-wide course after the write is the file as it reads back, its header line as
// read included: a window that writes the header fields it did not change as read (the course
// editor) would otherwise write the old timetable back.
TEST_F(TimetableIntoTheList, TheProgramWideCourseIsTheWrittenFileAsItReadsBack)
{
    w->ui.Stund1->setText("1");
    writeInto(file());
    const QString written = QString::fromUtf8(readFile("092-K Deu 1 (Xy).txt"));
    ASSERT_TRUE(written.startsWith("Gy;2;Klasse 9;K;1;Deutsch 9a;Herr Xyz;4;Do 1;3\n"));
    EXPECT_EQ(ShownCourse::nimmAktuellen().kurs.KopfzeileGelesen, written.section('\n', 0, 0));
    EXPECT_EQ(WalkOracle::currentCourseFaults(), QStringList());
}

TEST_F(TimetableIntoTheList, AnotherProgramsStudentMergedInIsNotLostAtTheNextSave)
{
    // Another program adds a student; the window's timetable goes in beside her.
    QString outside = text + "Neumann, Ida;9a\n";
    writeFile("092-K Deu 1 (Xy).txt", outside.toUtf8());
    w->ui.Stund1->setText("1");
    writeInto(file());
    outside.replace("Do 1/2", "Do 1");
    ASSERT_EQ(QString::fromUtf8(readFile("092-K Deu 1 (Xy).txt")), outside);
    // The program-wide course does not hold her yet; a window that takes it next reads the file
    // again, so it holds her and its save asks nothing.
    EXPECT_EQ(gm::KGroesse, 2);
    EXPECT_FALSE(nextSaveAsks(file()));
    EXPECT_EQ(gm::KGroesse, 3);
}

TEST_F(TimetableIntoTheList, ATimetableNotWrittenLeavesTheProgramWideCourseAsItWas)
{
    w->ui.Stund1->setText("1");
    writeInto(""); // the list chooser cancelled
    EXPECT_EQ(gm::StuPlan, "Do 1/2");
    EXPECT_EQ(w->ui.Stund1->text(), "1"); // the window keeps what was typed
    // The timetable changed on disk: "Abbrechen" at the question.
    writeFile("092-K Deu 1 (Xy).txt", QString(text).replace("Do 1/2", "Fr 1-3").toUtf8());
    writeInto(file(), Said::changed(file()), "Abbrechen");
    EXPECT_EQ(gm::StuPlan, "Do 1/2");
    // A list whose header is too short.
    writeFile("Kurz.txt", "Gy;2;Klasse 9\nAdam, Eva;9a\n");
    writeInto(path("Kurz.txt"), "weniger als neun Felder", "OK");
    EXPECT_EQ(gm::StuPlan, "Do 1/2");
    EXPECT_EQ(readFile("Kurz.txt"), "Gy;2;Klasse 9\nAdam, Eva;9a\n");
}

// Only a course list takes the timetable: a written Abitur list, an exam list, a UTF-16 file
// are refused as the course-list reader refuses them, and stay as they are.
TEST_F(TimetableIntoTheList, AFileThatIsNoCourseListIsLeftAlone)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"schrAbi-Deu.txt", "Gy;S4;Deutsch;Herr Xyz;2026;a;b;c;Schule am See;10;sAbi\nBerg, Anna;1;2\n"},
        {"Pr-10 Deu.txt", "StS;10;K;Deutsch;Herr Xyz;Pr;;;Schule am See;\nBerg, Anna;1\n"},
        {"Kurs16.txt", QByteArray("\xff\xfe", 2)
                           + QByteArray(reinterpret_cast<const char*>(
                                            u"Gy;2;Klasse 9;K;1;Deutsch 9a;Herr Xyz;4;Do 1/2;3\n"),
                                        2 * 49)},
    };
    w->ui.Stund1->setText("1");
    for (const auto& c : cases) {
        writeFile(c.name, c.bytes);
        ScriptedDialogs d;
        d.openFile(path(c.name), "Wählen Sie die Kursliste");
        d.message("Die Datei enthält keine Kursliste.", "OK");
        w->ui.KursdatSpeichern->Action();
        EXPECT_EQ(readFile(c.name), c.bytes) << c.name;
    }
}

// The timetable written holds the lessons the fields show: a day left as read keeps its text
// (the lessons it names), and five or more lessons are written as lessons, not as the day alone.
TEST_F(AbsencesTest, TheTimetableWrittenKeepsTheDaysLeftAsReadAndCountsEveryLesson)
{
    gm::PfadNoten = dir();
    const auto header = [](const QString& plan) {
        return "Gy;2;Klasse 8;K;1;Deutsch 8a;Herr Xyz;4;" + plan + ";3";
    };
    writeFile("Kurs.txt", courseListText(header("Mo 3/4,Do 1-6"), {"Berg, Anna;8a"}).toUtf8());
    auto* w = openEntryOn(path("Kurs.txt"));
    ASSERT_EQ(w->ui.Stund1->text(), "2");
    ASSERT_EQ(w->ui.stund2->text(), "6");
    const struct {
        const char *stund1, *stund2, *plan;
    } cases[] = {
        {"2", "6", "Mo 3/4,Do 1-6"}, // nothing changed: the file stays as it is
        {"2", "5", "Mo 3/4,Do 1-5"},
        {"1", "5", "Mo 1,Do 1-5"},
    };
    for (const auto& c : cases) {
        w->ui.Stund1->setText(c.stund1);
        w->ui.stund2->setText(c.stund2);
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        w->ui.KursdatSpeichern->Action();
        EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")),
                  courseListText(header(c.plan), {"Berg, Anna;8a"}))
            << c.plan;
        EXPECT_EQ(w->kurs().StuPlan, c.plan);
        EXPECT_EQ(w->ui.Stund1->text(), c.stund1) << c.plan;
        EXPECT_EQ(w->ui.stund2->text(), c.stund2) << c.plan;
    }
    delete w;
}

// A timetable may name more days than the page shows: the entries after the second stay.
TEST_F(AbsencesTest, TheTimetableWrittenKeepsTheEntriesAfterTheSecondDay)
{
    gm::PfadNoten = dir();
    const auto text = [](const QString& plan) {
        return courseListText("Gy;2;Klasse 8;K;1;Deutsch 8a;Herr Xyz;4;" + plan + ";3", {"Berg, Anna;8a"});
    };
    // A blank entry is none: the second day is not written again among the later ones.
    const struct {
        const char *plan, *written;
    } cases[] = {{"Mo 3/4,Do 1,Fr 3", "Mo 3/4,Do 1/2,Fr 3"},
                 {"Mo 3/4, ,Do 1,Fr 3", "Mo 3/4,Do 1/2,Fr 3"},
                 {" ,Mo 3/4,Do 1,Fr 3, Di 4", "Mo 3/4,Do 1/2,Fr 3, Di 4"}};
    for (const auto& c : cases) {
        writeFile("Kurs.txt", text(c.plan).toUtf8());
        auto* w = openEntryOn(path("Kurs.txt"));
        w->ui.stund2->setText("2");
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        w->ui.KursdatSpeichern->Action();
        EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")), text(c.written)) << c.plan;
        delete w;
    }
}
