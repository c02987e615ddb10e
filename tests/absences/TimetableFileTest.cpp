// The timetable written into field 9 of a course list file, plain and enciphered.
#include "AbsTestEnv.h"
#include "support/CourseListText.h"

#include "absences/FehlzeitenEingabe.h"
#include "absences/TimetableFile.h"
#include "controls/AutoButton.h"
#include "core/Cipher.h"
#include "core/CourseLoad.h"
#include "platform/ChoiceButton.h"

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

} // namespace

TEST_F(AbsencesTest, OnlyFieldNineOfAPlainListChanges)
{
    for (const char* end : {"\n", "\r\n"}) {
        const QString before = list(kHeader, end);
        writeFile("Kurs.txt", before.toUtf8());
        ASSERT_EQ(TimetableFile::write(path("Kurs.txt"), "Di 1-3"), TimetableFile::Result::Written);
        QString expected = before;
        expected.replace("Mo 1/2,Do 1", "Di 1-3");
        EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")), expected);
    }
    EXPECT_EQ(TimetableFile::withTimetable("a;b;c;d;e;f;g;h;", "Mo 1"), "a;b;c;d;e;f;g;h;Mo 1");
    EXPECT_EQ(TimetableFile::withTimetable("a;b;c;d;e;f;g;h", "Mo 1"), "");
    writeFile("Kurz.txt", "a;b;c\nName, V;10a\n");
    EXPECT_EQ(TimetableFile::write(path("Kurz.txt"), "Mo 1"), TimetableFile::Result::HeaderTooShort);
    EXPECT_EQ(readFile("Kurz.txt"), "a;b;c\nName, V;10a\n");
    writeFile("Latin.txt", "a;b;c;d;e;f;g;h;i;Gr\xfcn\n");
    EXPECT_EQ(TimetableFile::write(path("Latin.txt"), "Mo 1"), TimetableFile::Result::NotText);
}

TEST_F(AbsencesTest, AnEncipheredListKeepsEveryLine)
{
    const QString before = list(kHeader, "\n");
    ASSERT_TRUE(gm::verschluesseln(before, path("Kurs.bin")));
    ASSERT_EQ(TimetableFile::write(path("Kurs.bin"), "Fr 1"), TimetableFile::Result::Written);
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
    ScriptedDialogs d;
    d.message("Die Datei lässt sich nicht entschlüsseln");
    EXPECT_EQ(TimetableFile::write(path("Kaputt.bin"), "Fr 1"), TimetableFile::Result::Refused);
    EXPECT_EQ(readFile("Kaputt.bin"), QByteArray(13, 'x'));
}

// An enciphered text whose white space at the start hides a byte-order mark: the mark is no
// part of the school form, before the write-back or after it.
TEST_F(AbsencesTest, AMarkBehindWhiteSpaceInAnEncipheredListIsNoText)
{
    const QString before = list(kHeader, "\n");
    ASSERT_TRUE(gm::verschluesseln(QStringLiteral(" \t\uFEFF") + before, path("Kurs.bin")));
    bool ok = false;
    EXPECT_TRUE(gm::Entschluesseln(path("Kurs.bin"), &ok).startsWith("StS;2;"));
    ASSERT_EQ(TimetableFile::write(path("Kurs.bin"), "Fr 1"), TimetableFile::Result::Written);
    QString expected = before;
    gm::reinerText(expected);
    expected.replace("Mo 1/2,Do 1", "Fr 1");
    EXPECT_EQ(gm::Entschluesseln(path("Kurs.bin"), &ok), expected);
}

TEST_F(AbsencesTest, TheWindowWritesItsTimetableIntoTheChosenList)
{
    gm::Schulform = "Gy";
    gm::StufeKurz = "10";
    gm::KursNam = "Mathematik 10";
    gm::sem = gm::Hj = 1;
    gm::StuPlan = "Mo 1/2,Do 1";
    gm::SchDat[1][1] = "Berg, Anna";
    gm::KGroesse = 1;
    gm::PfadNoten = dir();
    writeFile("Kurs.txt", list(kHeader, "\n").toUtf8());
    auto* w = FehlzeitenEingabe::instance();
    w->show();
    for (QAction* a : w->ui.Tag2Menu->itemMenu()->actions())
        if (a->text() == "Mi")
            a->trigger();
    w->ui.stund2->setText("3");
    {
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        w->ui.KursdatSpeichern->Action();
    }
    EXPECT_TRUE(QString::fromUtf8(readFile("Kurs.txt")).startsWith(
        "StS;2;Klasse 10;P1;1;Mathematik 3;Herr Xyz;4;Mo 1/2,Mi 1-3;3;"));
    EXPECT_EQ(gm::StuPlan, "Mo 1/2,Mi 1-3");
    EXPECT_EQ(gm::pfad, ""); // a list the window did not load is no course loaded
    EXPECT_EQ(w->ui.Tag2Menu->caption(), "Mi");
    EXPECT_EQ(w->start, 0);
    delete w;
}

TEST_F(AbsencesTest, ATimetableChangedOnDiskSinceTheWindowReadItIsReplacedOnlyWhenTheTeacherSays)
{
    gm::PfadNoten = dir();
    const QString header = "Gy;2;Klasse 8;K;1;Deutsch 8a;Herr Xyz;4;Do 1/2;3";
    writeFile("Kurs.txt", courseListText(header, {"Berg, Anna;8a"}).toUtf8());
    {
        ScriptedDialogs quiet;
        quiet.allowAnyMessage();
        ASSERT_TRUE(gm::LeseDaten("UTF-8", path("Kurs.txt")));
    }
    auto* w = FehlzeitenEingabe::instance();
    w->show();
    ASSERT_EQ(w->ui.Stund1->text(), "2");
    // The course editor writes another timetable and another student meanwhile.
    const QString edited = courseListText("Gy;2;Klasse 8;K;1;Deutsch 8a;Herr Xyz;4;Do 1-3;3",
                                          {"Berg, Anna;8a", "Neumann, Ida;8a"});
    writeFile("Kurs.txt", edited.toUtf8());
    w->ui.Stund1->setText("1");
    {
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        d.message("Der Stundenplan in \"Kurs.txt\" wurde geändert, seit dieses Fenster die "
                  "Kursliste gelesen hat: jetzt \"Do 1-3\".",
                  "Abbrechen");
        w->ui.KursdatSpeichern->Action();
        EXPECT_EQ(d.transcript.value(1).section(" | ", 1), "Soll er durch \"Do 1\" ersetzt werden?");
    }
    EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")), edited);
    {
        ScriptedDialogs d;
        d.openFile(path("Kurs.txt"), "Wählen Sie die Kursliste");
        d.message("Der Stundenplan in \"Kurs.txt\" wurde geändert", "Ersetzen");
        w->ui.KursdatSpeichern->Action();
    }
    QString expected = edited;
    expected.replace("Do 1-3", "Do 1");
    EXPECT_EQ(QString::fromUtf8(readFile("Kurs.txt")), expected); // Neumann stays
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
