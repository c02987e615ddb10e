// The course list read into a course and written from one, and the one save procedure.
#include "CoreTestEnv.h"
#include "core/TwinFile.h"
#include "core/Cipher.h"
#include "core/CourseList.h"
#include "core/CourseListFile.h"
#include "core/ExamList.h"
#include "core/FileStamp.h"
#include "core/Kurs.h"
#include "platform/FileIO.h"
#include "support/WriteFaults.h"
#include "support/Said.h"

#include <QDir>
#include <QFile>

namespace gm = globalsModule;

namespace {

// The file a save wrote, "" for none.
QString writtenTo(const std::optional<CourseList::Geschrieben>& w) { return w ? w->datei : QString(); }

CourseList::Sicherung request(const QStringList& zeilen)
{
    CourseList::Sicherung s;
    s.kopf = QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;;;;40:60;;;;;-1;HH");
    s.zeilen = zeilen;
    return s;
}

const QStringList kZwei { QStringLiteral("Adam, Eva;S1;;1"), QStringLiteral("Berg, Ann;S1;;2") };

} // namespace

class CourseListTest : public CoreTest {
protected:
    void TearDown() override
    {
        FileIO::setFailAfterBytes(-1);
        CoreTest::TearDown();
    }
};

TEST_F(CourseListTest, ReadsIntoACourseAndLeavesTheProgramWideTableAlone)
{
    gm::KGroesse = 1;
    gm::SchDat[1][1] = "Alt, Anna";
    Kurs vorher;
    vorher.StuPlan = "Fr 1"; // a blank header keeps nothing of the course before
    const Kurs k = CourseList::lies(sampleCourseLines(2), "102-P1 Mat 3 (Xyz).txt", vorher);
    EXPECT_EQ(k.KGroesse, 2);
    EXPECT_EQ(k.SchDat[2][1], "Name2, Vorname");
    EXPECT_EQ(k.SchDat[2][29], "2.29");
    EXPECT_EQ(k.StufeKurz, "10");
    EXPECT_TRUE(k.SEKI);
    EXPECT_EQ(k.Lehrerkurz, "Xyz");
    EXPECT_EQ(k.Fachnam, "Mathematik");
    EXPECT_EQ(k.sem, 2);
    EXPECT_EQ(k.KursNiveau, 1);
    EXPECT_EQ(k.StuPlan, "Mo 1/2,Do 1");
    EXPECT_TRUE(k.ausKursliste);
    EXPECT_EQ(gm::KGroesse, 1);
    EXPECT_EQ(gm::SchDat[1][1], "Alt, Anna");

    const Kurs blank = CourseList::lies({ QString(), "A, B;7a" }, {}, vorher);
    EXPECT_EQ(blank.StuPlan, "") << "a blank header names no timetable";
    EXPECT_EQ(blank.sem, 1);
    EXPECT_EQ(blank.SchDat[1][1], "A, B");
}

TEST_F(CourseListTest, TextWrittenFromACourseReadsBackAsThatCourse)
{
    const Kurs k = CourseList::lies(sampleCourseLines(3), "102-P1 Mat 3 (Xyz).txt", {});
    QStringList lines;
    for (int i = 1; i <= k.KGroesse; ++i)
        lines << CourseList::schuelerzeile(k.SchDat[i][1], k.SchDat[i], 30);
    const QString header = k.kopfzeile().text();
    const QString plain = CourseList::text(header, lines, false, "\r\n");
    EXPECT_EQ(plain, sampleCourseLines(3).join("\r\n") + "\r\n");
    const Kurs back = CourseList::lies(CourseList::plainLines(plain), "102-P1 Mat 3 (Xyz).txt", {});
    EXPECT_EQ(back.SchDat, k.SchDat);
    EXPECT_EQ(back.kopfzeile().text(), header);

    const QString enc = CourseList::text(header, lines, true, "\r\n");
    EXPECT_EQ(enc.count('\r'), 4);
    EXPECT_FALSE(enc.contains('\n'));
    // No ";" or line end of a cell reaches the line.
    EXPECT_EQ(CourseList::schuelerzeile("A;B", { "", "", "7\na" }, 3), "A B;7 a;");
}

TEST_F(CourseListTest, AListWithoutStudentsIsNotSavedAndTheUserIsTold)
{
    const QString file = writeFile("Kurse/S1-K Bio 2 (Xy).txt", "Kopf\nAdam, Eva\n");
    CourseList::Sicherung s = request({});
    s.datei = file;
    ScriptedDialogs d; // no save dialog
    d.message("Die Liste enthält keine Schüler. Es wurde nichts gesichert.");
    EXPECT_FALSE(CourseList::sichern(s));
    EXPECT_EQ(readFile("Kurse/S1-K Bio 2 (Xy).txt"), "Kopf\nAdam, Eva\n");
}

TEST_F(CourseListTest, ProposedNameAndFolder)
{
    QDir(dir()).mkpath("Kurse");
    QDir(dir()).mkpath("Start");
    struct C {
        const char* what;
        QString datei;
        bool clip;
        QString vorschlag;
        bool enc;
        QString proposed; // in the save dialog's transcript line
        QString folder;
    } table[] = {
        { "file, plain", path("Kurse/S1-K Bio 2 (Xy).txt"), false, {}, false,
            "S1-K Bio 2 (Xy).txt", path("Kurse") },
        { "file, enciphered", path("Kurse/S1-K Bio 2 (Xy).txt"), false, {}, true,
            "S1-K Bio 2 (Xy).bin", path("Kurse") },
        { "clipboard", {}, true, {}, true, "S1-K Bio 2 (?" "?).bin", path("Start") },
        { "the caller's name wins over the file's", path("Kurse/S1-K Bio 2 (Xy).txt"), false,
            "S2-K Bio 2 (Xy).txt", false, "S2-K Bio 2 (Xy).txt", path("Kurse") },
        { "nothing", {}, false, {}, false, "", path("Start") },
    };
    for (const C& c : table) {
        SCOPED_TRACE(c.what);
        CourseList::Sicherung s = request(kZwei);
        s.datei = c.datei;
        s.ausZwischenablage = c.clip;
        s.zwischenablageName = "S1-K Bio 2 (?" "?).bin";
        s.vorschlag = c.vorschlag;
        s.verschluesselt = c.enc;
        s.ordner = path("Start");
        ScriptedDialogs d;
        if (c.clip)
            d.message("in der Klammer durch das Lehrerkürzel");
        d.saveFile("", "Sichern Sie die Datei");
        EXPECT_FALSE(CourseList::sichern(s));
        EXPECT_TRUE(d.transcript.contains("save: Sichern Sie die Datei [" + c.proposed + "]"))
            << d.transcript.join(" / ").toStdString();
    }
}

// The program asks its own question, never the platform's: none over the file the window read
// unchanged, the changed-file question when it changed, and over an existing list the window
// did not read a question naming what that list holds and the save would not write (none when
// the save carries all of it).
TEST_F(CourseListTest, OverAnExistingFileTheProgramAsksItsOwnQuestion)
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
    const QString kopf = request({}).kopf;
    const QString mine = writeFile("S1-K Bio 2 (Xy).txt", (kopf + "\n" + kZwei.join('\n') + "\n").toUtf8());
    const QString real = writeFile("S1-K Bio 2 (Ab).txt",
        (QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau Ab;4;Mo 1/2;;;;40:60;;;;;11;HH\n"
                        "Adam, Eva;S1 (Ab);3;1\nBerg, Ann;S1;;2\nCem, Ali;S1;;4\n"))
            .toUtf8());
    const QString same = writeFile("S1-K Bio 2 (Cd).txt", (kopf + "\nAdam, Eva;S1\n").toUtf8());
    struct C {
        const char* what;
        QString target;
        const char* question; // nullptr: none
        QStringList named;
    } table[] = {
        { "the file read, unchanged", mine, nullptr, {} },
        { "a list holding more", real, "gibt es schon",
            { "Cem, Ali: nur in der Datei; beim Ersetzen fehlt die Zeile",
                "Adam, Eva, Klasse: in der Datei \"S1 (Ab)\"; beim Ersetzen \"S1\"",
                "Adam, Eva, Feld 3: in der Datei \"3\"; beim Ersetzen leer",
                "Kopfzeile, Lehrer: in der Datei \"Frau Ab\"", "Kopfzeile, Berechnungsart: in der Datei \"11\"" } },
        { "a list the save carries whole", same, nullptr, {} },
        { "a new file", path("neu.txt"), nullptr, {} },
    };
    for (const C& c : table) {
        SCOPED_TRACE(c.what);
        const QByteArray before = FileIO::readBytes(c.target);
        CourseList::Sicherung s = request(kZwei);
        s.datei = mine;
        s.gelesen = FileStamp::of(mine);
        Spy d;
        d.saveFile(c.target, "Sichern Sie die Datei");
        if (c.question)
            d.message(c.question, "Abbrechen");
        EXPECT_EQ(CourseList::sichern(s).has_value(), c.question == nullptr);
        EXPECT_EQ(d.confirm, QList<bool> { false }) << "the platform asks nothing";
        EXPECT_EQ(d.pending(), 0) << d.transcript.join(" / ").toStdString();
        for (const QString& n : c.named)
            EXPECT_TRUE(d.transcript.join('\n').contains(n)) << n.toStdString() << "\n"
                                                               << d.transcript.join('\n').toStdString();
        if (c.question) {
            EXPECT_EQ(FileIO::readBytes(c.target), before);
        }
    }
}

TEST_F(CourseListTest, TheTwinIsAskedForBeforeTheWriteAndDeletedOnlyAfterIt)
{
    QDir(dir()).mkpath("Kurse");
    const QString plain = path("Kurse/S1-K Bio 2 (Xy).txt");
    const QString bin = path("Kurse/S1-K Bio 2 (Xy).bin");
    CourseList::Sicherung s = request(kZwei);
    s.datei = plain;
    s.verschluesselt = true;

    // The write fails: the question came before it, and the twin (the list the window read)
    // stays.
    writeFile("Kurse/S1-K Bio 2 (Xy).txt", "alt\n");
    s.gelesen = FileStamp::of(plain);
    FileIO::setFailAfterBytes(1);
    {
        ScriptedDialogs d;
        d.saveFile(bin);
        d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
        d.message("Die Kursliste konnte nicht gesichert werden.");
        EXPECT_FALSE(CourseList::sichern(s));
        ASSERT_EQ(d.messages().size(), 2);
        EXPECT_TRUE(d.messages()[0].contains("Textdatei mit dem selben Namen"));
    }
    EXPECT_EQ(readFile("Kurse/S1-K Bio 2 (Xy).txt"), "alt\n");
    FileIO::setFailAfterBytes(-1);

    for (const char* answer : { "Abbruch", "Löschen" }) {
        ScriptedDialogs d;
        d.saveFile(bin);
        d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", answer);
        EXPECT_EQ(writtenTo(CourseList::sichern(s)), bin);
        EXPECT_EQ(QFile::exists(plain), QString(answer) == "Abbruch") << answer;
        bool ok = false;
        EXPECT_EQ(gm::Entschluesseln(bin, &ok), s.kopf + "\n" + kZwei.join("\n"));
    }
    // A plain save beside a ".bin" asks the same in the other direction; a twin the window did
    // not read is named as such and kept by default.
    s.verschluesselt = false;
    s.gelesen = FileStamp();
    {
        ScriptedDialogs d;
        d.saveFile(plain);
        d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Abbruch");
        EXPECT_TRUE(CourseList::sichern(s));
        EXPECT_TRUE(d.messages().value(0).contains("nicht die Liste, die dieses Fenster geladen hat"));
        EXPECT_TRUE(QFile::exists(bin));
    }
    s.gelesen = FileStamp::of(bin);
    ScriptedDialogs d;
    d.saveFile(plain);
    d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Löschen");
    EXPECT_TRUE(CourseList::sichern(s));
    EXPECT_FALSE(d.messages().value(0).contains("Achtung"));
    EXPECT_FALSE(QFile::exists(bin));
    EXPECT_TRUE(QFile::exists(plain));
}

// A course without a file (names only, or the clipboard's) saved as "X.bin" beside the real
// "X.txt": the other form is that list, so the program's own question naming its students and
// grades comes first, "Abbrechen" by default, before the question whether the twin goes.
TEST_F(CourseListTest, TheOtherFormOfAListTheWindowDidNotReadIsNamedFirst)
{
    QDir(dir()).mkpath("Kurse");
    const QString plain = path("Kurse/081-K Mat 1 (Xy).txt");
    const QString bin = path("Kurse/081-K Mat 1 (Xy).bin");
    const QByteArray grades = "Gy;1;Klasse 8;K;0;Biologie 2;Frau X;4;Mo 1/2;;;;40:60;;;;;-1;HH\n"
                              "Adam, Eva;S1;;1;3;2\nBerg, Ann;S1;;2\nCelik, Cem;S1;;4\n";
    writeFile("Kurse/081-K Mat 1 (Xy).txt", grades);
    CourseList::Sicherung s = request(kZwei);
    s.ausZwischenablage = true;
    s.zwischenablageName = "081-K Mat 1 (?" "?).bin";
    s.verschluesselt = true;
    {
        ScriptedDialogs d;
        d.message("Bitte ersetzen Sie beim Sichern");
        d.saveFile(bin);
        d.allowAnyMessage(); // the question answered with its default
        EXPECT_FALSE(CourseList::sichern(s));
        const QString asked = d.transcript.join('\n');
        ASSERT_EQ(d.messages().size(), 2) << asked.toStdString();
        // it lies beside the new file, the other form of this list; its deletion is asked next
        EXPECT_TRUE(d.messages()[1].startsWith(Said::foreignTwin(bin, plain))) << asked.toStdString();
        EXPECT_TRUE(d.messages()[1].contains("Neben der neuen Datei \"081-K Mat 1 (Xy).bin\" liegt "
                                             "\"081-K Mat 1 (Xy).txt\", die andere Form dieser Liste"));
        EXPECT_TRUE(asked.contains("danach fragt das Programm, ob \"081-K Mat 1 (Xy).txt\" gelöscht "
                                   "werden soll")) << asked.toStdString();
        EXPECT_TRUE(asked.contains("Celik, Cem: nur in der Datei")) << asked.toStdString();
        EXPECT_TRUE(asked.contains("Adam, Eva, unentschuldigt 1. Halbjahr: in der Datei \"3\"")) << asked.toStdString();
    }
    EXPECT_EQ(readFile("Kurse/081-K Mat 1 (Xy).txt"), grades);
    EXPECT_FALSE(QFile::exists(bin));
    // "Weiter" leads to the twin question, which keeps the list by default.
    ScriptedDialogs d;
    d.message("Bitte ersetzen Sie beim Sichern");
    d.saveFile(bin);
    d.message(Said::foreignTwin(bin, plain), "Weiter");
    d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Abbruch");
    EXPECT_EQ(writtenTo(CourseList::sichern(s)), bin);
    EXPECT_EQ(readFile("Kurse/081-K Mat 1 (Xy).txt"), grades);
    // A twin that holds nothing more than the save writes is not named.
    writeFile("Kurse/081-K Mat 1 (Xy).txt", (s.kopf + "\n" + kZwei.join("\n") + "\n").toUtf8());
    ScriptedDialogs again;
    again.message("Bitte ersetzen Sie beim Sichern");
    again.saveFile(bin);
    again.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
    EXPECT_EQ(writtenTo(CourseList::sichern(s)), bin);
    EXPECT_FALSE(QFile::exists(plain));
}

// Only a last line that stops without its line end, with fewer fields than the line before,
// looks cut off; a last student who merely has fewer grade cells does not.
TEST_F(CourseListTest, OnlyALastLineThatStopsShortWithoutItsLineEndLooksCutOff)
{
    const QString head = "Gy;1;Klasse 9;K;0;Mathematik 1;Herr Xy;4;Mo 1/2;;;;40:60;;;;;-1;HH\n"
                         "Adam, Eva;9a;2;3;4;;;;;;;;2\n";
    const struct {
        const char* last;
        bool cutOff;
    } cases[] = {
        { "Cem, Can;9a\n", false },
        { "Cem, Can;9a\r\n", false },
        { "Cem, Can;9a\n\n", false },
        { "Cem, Can;9a\n  ", false },
        { "Cem, Can;9a", true },
        { "Cem, C", true },
        { "Cem, Can;9a;1;2;3;;;;;;;;4", false }, // as many fields as the line before
    };
    for (const auto& c : cases) {
        writeFile("liste.txt", (head + c.last).toUtf8());
        const CourseList::Datei d = CourseList::leseDatei(path("liste.txt"), "UTF-8", Kurs());
        ASSERT_TRUE(d.gelesen) << c.last;
        EXPECT_EQ(d.kurs.ListeUnvollstaendig, c.cutOff) << c.last;
    }
}

// The list the window read changed since: the question names what the file holds that the save
// drops (the student and the grade another window added), as over a list the window did not
// read; "Abbrechen" leaves it.
TEST_F(CourseListTest, TheChangedFileQuestionNamesWhatReplacingDrops)
{
    QDir(dir()).mkpath("Kurse");
    const QString plain = path("Kurse/S1-K Bio 2 (Xy).txt");
    CourseList::Sicherung s = request(kZwei);
    s.datei = plain;
    writeFile("Kurse/S1-K Bio 2 (Xy).txt", (s.kopf + "\n" + kZwei.join("\n") + "\n").toUtf8());
    s.gelesen = FileStamp::of(plain);
    s.inDatei = QStringList { s.kopf } + kZwei;
    // another window saved a grade and added a student
    const QByteArray other = (s.kopf + "\nAdam, Eva;S1;;1;12\nBerg, Ann;S1;;2\nCem, Can;S1\n").toUtf8();
    writeFile("Kurse/S1-K Bio 2 (Xy).txt", other);
    {
        ScriptedDialogs d;
        d.saveFile(plain);
        d.message(Said::changed(plain), "Abbrechen");
        EXPECT_FALSE(CourseList::sichern(s));
        ASSERT_EQ(d.messages().size(), 1);
        const QString asked = d.messages()[0];
        EXPECT_TRUE(asked.startsWith(Said::changed(plain))) << asked.toStdString();
        EXPECT_TRUE(asked.contains("Cem, Can: in der Datei neu; beim Ersetzen fehlt die Zeile wieder")) << asked.toStdString();
        EXPECT_TRUE(asked.contains("Adam, Eva, unentschuldigt 1. Halbjahr: in der Datei neu \"12\"; beim Ersetzen wieder leer"))
            << asked.toStdString();
    }
    EXPECT_EQ(readFile("Kurse/S1-K Bio 2 (Xy).txt"), other);

    // Another window saved the list in its other form and removed the one read: the question
    // says so and names that form; the twin, not read, is then named as every foreign list is.
    QFile::remove(plain);
    writeFile("Kurse/S1-K Bio 2 (Xy).bin", "ignored");
    ASSERT_TRUE(gm::verschluesseln(QString::fromUtf8(other), path("Kurse/S1-K Bio 2 (Xy).bin")));
    ScriptedDialogs d;
    d.saveFile(plain);
    d.message(Said::replaced(plain, path("Kurse/S1-K Bio 2 (Xy).bin")), "Ersetzen");
    d.message(Said::foreignTwin(plain, path("Kurse/S1-K Bio 2 (Xy).bin")), "Abbrechen");
    EXPECT_FALSE(CourseList::sichern(s));
    EXPECT_FALSE(QFile::exists(plain));
}

class CourseListSaveFaults : public CourseListTest, public WriteFaultParam {};

TEST_P(CourseListSaveFaults, KeepTheOldListAndSaySo)
{
    const QString target = path("Ziel/S1-K Bio 2 (Xy).txt");
    expectWriteFault(target,
        [&](ScriptedDialogs& d) {
            d.saveFile(target);
            CourseList::Sicherung s = request(kZwei);
            s.datei = target;
            s.gelesen = FileStamp::of(target); // the window's own list: no question before the write
            EXPECT_FALSE(CourseList::sichern(s));
        },
        QStringList { "Die Kursliste konnte nicht gesichert werden. Die bisherige Datei ist unverändert.",
            "Datei oder Ordner ist schreibgeschützt!" });
}
ZEL_WRITE_FAULTS(CourseListSaveFaults);

TEST(CourseListFields, FieldsAfterTheLastKnownOneAreKeptAsRead)
{
    // A header as the writers write it, with three fields after the 19th.
    const QString known = QStringLiteral("Gy;1;Studienstufe;K;0;Biologie 2;Frau X;4;Mo 1/2;;;;40:60;;;;;;HH");
    const QString header = known + QStringLiteral(";Zusatz; frei ;");
    QStringList student;
    student << QStringLiteral("Adam, Eva") << QStringLiteral("S1");
    for (int c = 3; c <= 30; ++c)
        student << QString::number(c);
    student << QStringLiteral("x31") << QString() << QStringLiteral(" y33 ");
    const QStringList lines { header, student.join(u';'), QStringLiteral("Berg, Ann;S1;;2") };
    const Kurs k = CourseList::lies(lines, QStringLiteral("S1-K Bio 2 (Xy).txt"), Kurs());

    EXPECT_EQ(k.kopfzeile().text(), header);
    EXPECT_EQ(CourseList::schuelerzeile("Adam, Eva", k.SchDat[1], 30), student.join(u';'));
    // A writer that writes fewer fields keeps the ones after the 30th with those before them.
    EXPECT_EQ(CourseList::schuelerzeile("Adam, Eva", k.SchDat[1], 28), student.join(u';'));
    // A line without further fields is written as before.
    EXPECT_EQ(CourseList::schuelerzeile("Berg, Ann", k.SchDat[2], 4), "Berg, Ann;S1;;2");
    EXPECT_TRUE(CourseList::weitereFelder(k.SchDat[2]).isEmpty());
    // A 19-field header gains nothing.
    const Kurs plain = CourseList::lies({ known, lines[2] }, QStringLiteral("S1-K Bio 2 (Xy).txt"), Kurs());
    EXPECT_EQ(plain.kopfzeile().text(), known);
}

// A line whose fields are empty up to the 30th keeps what its 31st holds at the 31st place,
// whatever field the writer writes last.
TEST(CourseListFields, AKeptFieldAfterEmptyFieldsStaysInItsPlace)
{
    QStringList student(30);
    student[0] = QStringLiteral("Cem, Ali");
    student << QStringLiteral("x31");
    const QString line = student.join(u';');
    const Kurs k = CourseList::lies({ QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;;;;;;;;;;HH"), line },
        QStringLiteral("S1-K Bio 2 (Xy).txt"), Kurs());
    for (int last : { 4, 14, 28, 30 }) {
        const QString written = CourseList::schuelerzeile("Cem, Ali", k.SchDat[1], last);
        EXPECT_EQ(written, line) << last;
        EXPECT_EQ(written.split(u';').value(30), "x31") << last;
    }
}

// A line that holds every field a writer writes is never taken for a cut-off line, even after
// lines that kept fields after the 30th; a shorter last line without its line end is.
TEST(CourseListFields, ALineOfThirtyFieldsIsNeverCutOff)
{
    const QString header = QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;;;;;;;;;;HH");
    const auto line = [](const QString& name, int fields) {
        QStringList f(fields);
        f[0] = name;
        return f.join(u';');
    };
    EXPECT_FALSE(CourseList::looksCutOff({ header, line("A, B", 33), line("C, D", 30) }, false));
    EXPECT_FALSE(CourseList::looksCutOff({ header, line("A, B", 30), line("C, D", 30), QString() }, false));
    EXPECT_FALSE(CourseList::looksCutOff({ header, line("A, B", 33), line("C, D", 31) }, false));
    EXPECT_TRUE(CourseList::looksCutOff({ header, line("A, B", 33), line("C, D", 12) }, false));
    EXPECT_TRUE(CourseList::looksCutOff({ header, line("A, B", 30), line("C, D", 29) }, false));
}

TEST(CourseListFields, AFieldAfterTheWritersLastOneIsKeptWhenItHoldsSomething)
{
    QStringList row(32);
    row[1] = "Adam, Eva";
    row[3] = "2";
    row[29] = "Notiz";
    EXPECT_EQ(CourseList::schuelerzeile("Adam, Eva", row, 28).count(u';'), 28);
    EXPECT_TRUE(CourseList::schuelerzeile("Adam, Eva", row, 28).endsWith(";Notiz"));
    // The clipboard's fixed form writes the writer's fields alone.
    EXPECT_EQ(CourseList::schuelerzeile("Adam, Eva", row, 28, false).count(u';'), 27);
    row[29].clear();
    EXPECT_EQ(CourseList::schuelerzeile("Adam, Eva", row, 28).count(u';'), 27);
}

TEST_F(CourseListTest, LinesWithoutANameThatHoldDataAreNamedBeforeAnythingIsWritten)
{
    const Kurs k = CourseList::lies({ QStringLiteral("Gy;1;S1;K;0;Biologie 2;Frau X;4;Mo 1/2;;;;;;;;;;HH"),
                                        QStringLiteral("Adam, Eva;S1;;1"), QStringLiteral(";9a;x;;11"),
                                        QStringLiteral(";;"), QStringLiteral("Berg, Ann;S1;;2") },
        QStringLiteral("S1-K Bio 2 (Xy).txt"), Kurs());
    EXPECT_EQ(CourseList::namenloseZeilen(k), QStringList { "Zeile 3: 9a, x, 11" });
    QDir(dir()).mkpath("Kurse");
    const QString target = path("Kurse/S1-K Bio 2 (Xy).txt");
    CourseList::Sicherung s = request(kZwei);
    s.datei = target;
    s.ohneNamen = CourseList::namenloseZeilen(k);
    {
        ScriptedDialogs d;
        d.message("Diese Zeilen stehen ohne Namen und werden nicht gesichert: Zeile 3: 9a, x, 11", "Abbrechen");
        EXPECT_FALSE(CourseList::sichern(s));
        EXPECT_FALSE(QFile::exists(target));
    }
    ScriptedDialogs d;
    d.message("Diese Zeilen stehen ohne Namen", "Ohne diese Zeilen sichern");
    d.saveFile(target);
    EXPECT_TRUE(CourseList::sichern(s));
}

// An exam list and a written-Abitur list are no course lists: a window reading one as such
// would write its pupils back in course-list form.
TEST_F(CourseListTest, AnExamOrAbiturListIsRefusedAndNamed)
{
    ExamList::Header h;
    h.schoolForm = QStringLiteral("StS");
    h.level = QStringLiteral("Klasse 10");
    h.courseKind = QStringLiteral("WP1");
    h.courseName = QStringLiteral("Deutsch 1");
    h.teacher = QStringLiteral("Frau Xy");
    ExamList::Pupil p;
    p.name = QStringLiteral("Adam, Eva");
    p.written = QStringLiteral("3");
    const QByteArray exam = (ExamList::headerLine(h) + u'\n' + ExamList::pupilLine(p) + u'\n').toUtf8();
    const QByteArray abitur = "Gy;GK;Biologie;Frau Xy;Biologie gA;;;;;;sAbi\n1:Adam, Eva();;;;\n";
    for (const auto& [name, bytes] : { std::pair { "Pr-101-WP1 Deu 1 (Xy).txt", exam },
             std::pair { "schrAbi-Bio.txt", abitur } }) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(FileIO::writeBytes(path(name), bytes));
        const CourseList::Datei d = CourseList::leseDatei(path(name), "UTF-8", Kurs());
        EXPECT_FALSE(d.gelesen);
        EXPECT_EQ(d.meldung, "Die Datei enthält keine Kursliste.");
        EXPECT_TRUE(d.erklaerung.startsWith("Die Datei ist eine Prüfungsliste oder eine Liste des "
                                            "schriftlichen Abiturs."))
            << d.erklaerung.toStdString();
    }
    // The marks count only as whole fields: a course whose name begins so stays a course list.
    const QByteArray course = "Gy;1;S1;K;0;Praxis 1;Frau X;4;Mo 1/2;sAbitur;;;40:60;;;;;-1;HH\nAdam, Eva;S1\n";
    ASSERT_TRUE(FileIO::writeBytes(path("S1-K Pra 1 (X).txt"), course));
    EXPECT_TRUE(CourseList::leseDatei(path("S1-K Pra 1 (X).txt"), "UTF-8", Kurs()).gelesen);
}
