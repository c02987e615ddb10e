// Saving a Vorstufe course list: the text read back by the course list reader, the save
// dialog and file names, the plain twin, and the write-fault table.
#include "RulesTestEnv.h"
#include "core/FileStamp.h"
#include <QFileInfo>

#include "core/Cipher.h"
#include "core/CourseLoad.h"
#include "reportgrades/VorstufeSave.h"
#include "reportgrades/VorstufeTable.h"
#include "support/WriteFaults.h"
#include "support/Said.h"

#include <QDir>
#include <QFile>

namespace g = globalsModule;

namespace
{
// The third line is blank on purpose: it takes up student index 2, so table rows and student lines
// no longer match. Fields such as class, x29 and x30 have no cell in the table and must survive a
// save.
const QString kList = "Gy;1;VS1;G;0;Deutsch 1;Herr Xyz;4;Mo 1/2;2;20:40:40;;50:50;2;30:70;Lyrik;4/3;12;HH\n"
                      "Adam, Ana;VS (Tut);;1;0;0;09;11;;;10;11;10;;;;;;;;;;;;;;;;x29;x30\n"
                      "\n"
                      "Berg, Bo;VS;;;;;05;;;;;;;;;;;;;;;;;;;;;;;\n";

// rows[i] is the index in SchDat of the student shown in table row i. The three members belong
// together: fill, copyBack and the save functions need the same rows that the table was built
// from.
struct Loaded {
    Kurs kurs;
    QVector<int> rows;
    MemoryGradeTable table { 0, VorstufeTable::Cells };
};

// The reader fills globals, so they are reset first and the course is taken from them afterwards.
// The table can be sized only once shownRows has picked the students. EXPECT is used because
// ASSERT needs a function that returns void.
Loaded load(const QString& text, const QString& file = "VS1-G Deu 1 (Xy).txt")
{
    g::resetAllForTests();
    EXPECT_TRUE(g::LeseKurslisteText(text, file));
    Loaded l;
    l.kurs = Kurs::fromGlobals();
    l.rows = VorstufeTable::shownRows(l.kurs);
    l.table = MemoryGradeTable(int(l.rows.size()), VorstufeTable::Cells);
    VorstufeTable::fill(l.table, l.kurs, l.rows);
    return l;
}

// Creates the folder when needed and replaces any earlier content, since WriteOnly truncates. A
// failed ASSERT leaves only this helper, not the calling test.
void putFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}
} // namespace

TEST_F(RulesTest, VorstufeSaveAndReloadKeepsEveryGradeWithItsStudent)
{
    Loaded l = load(kList);
    ASSERT_EQ(l.rows, (QVector<int> { 1, 3 }));
    l.table.setText(1, 11, "08;x\n"); // a ";" or line end must not split the line
    l.table.setText(1, 23, "07");
    // The header fields are read, changed and put back with uebernehmen, and the cells with
    // copyBack, before the text is built, so that course and table agree when it is written.
    VorstufeTable::Kopf h = VorstufeTable::kopfVon(l.kurs);
    h.wostu1 = 2;
    h.wostu2 = 3;
    h.thema = "A;B";
    VorstufeTable::uebernehmen(l.kurs, h);
    VorstufeTable::copyBack(l.table, l.kurs, l.rows);

    const QString text = VorstufeSave::text(l.kurs, l.table, l.rows, false);
    const QStringList lines = text.split('\n');
    // Three written lines make four parts, because the line end after the last student leaves an
    // empty one. An unescaped line end in "08;x\n" would add a fifth.
    ASSERT_EQ(lines.size(), 4) << text.toStdString(); // header, two students, end
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(lines[i].count(';'), 29) << lines[i].toStdString();
    // The ";" in the topic must have become a blank, or the header would split into 20 fields and
    // shift all that follow.
    const QStringList hf = lines[0].split(';');
    ASSERT_EQ(hf.size(), 19) << lines[0].toStdString();
    EXPECT_EQ(hf[1], "1");
    EXPECT_EQ(hf[2], "VS1");
    EXPECT_EQ(hf[5], "Deutsch 1");
    EXPECT_EQ(hf[14], "30:70") << "the exam weighting is kept";
    EXPECT_EQ(hf[15], "A B");
    EXPECT_EQ(hf[16], "2/3");
    EXPECT_EQ(hf[17], "12");

    Loaded back = load(text);
    // Berg, Bo moves from student index 3 to 2 on reloading, because the lines are numbered anew
    // without the blank one.
    ASSERT_EQ(back.rows, (QVector<int> { 1, 2 })) << "the blank line is not saved";
    EXPECT_EQ(back.table.text(0, 6), "11");
    EXPECT_EQ(back.table.text(1, 11), "08 x");
    EXPECT_EQ(back.table.text(1, 23), "07");
    EXPECT_EQ(back.kurs.SchDat[1].value(2), "VS (Tut)") << "class and tutor stay";
    EXPECT_EQ(back.kurs.SchDat[1].value(29), "x29");
    EXPECT_EQ(back.kurs.SchDat[1].value(30), "x30");
    EXPECT_EQ(back.kurs.GewHj, "2");
    EXPECT_EQ(VorstufeTable::kopfVon(back.kurs).wostu2, 3);
}

// The last argument of text() selects the line end: a carriage return here, a line feed for the
// plain list. The three are the header and two students.
TEST_F(RulesTest, VorstufeSaveEncipheredEndsEveryLineWithCarriageReturn)
{
    Loaded l = load(kList);
    const QString text = VorstufeSave::text(l.kurs, l.table, l.rows, true);
    EXPECT_EQ(text.count('\r'), 3);
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_TRUE(text.endsWith('\r'));
}

// The ending follows the encipherment and not the name chosen: "A.bin" saved plain becomes
// "A.txt", and "B" gets ".bin". Only the last suffix is exchanged, so the dot in "C 2.1.txt"
// survives.
TEST_F(RulesTest, VorstufeSaveNamesTheFileForTheEncipherment)
{
    Loaded l = load(kList);
    const QString dir = path("Noten");
    QDir().mkpath(dir);
    struct Case {
        const char* chosen;
        bool enc;
        const char* written;
    };
    const std::vector<Case> cases { { "A.bin", false, "A.txt" }, { "B", true, "B.bin" },
        { "C 2.1.txt", true, "C 2.1.bin" }, { "D.txt", false, "D.txt" } };
    for (const Case& c : cases) {
        ScriptedDialogs d;
        d.saveFile(dir + "/" + c.chosen, "Sichern Sie die Datei");
        CourseList::Sicherung r;
        r.verschluesselt = c.enc;
        const auto written = VorstufeSave::sichern(l.kurs, l.table, l.rows, r);
        // ASSERT and not EXPECT, because the next line dereferences the optional, which must not
        // be empty.
        ASSERT_TRUE(written) << c.chosen;
        EXPECT_EQ(*written, dir + "/" + c.written);
        EXPECT_TRUE(QFile::exists(*written));
    }
    // Reads both kinds back, so that not just the name but also the content fits the ending; the
    // enciphered one has to go through Entschluesseln first.
    Loaded back = load(FileIO::readText(dir + "/A.txt"));
    EXPECT_EQ(back.rows.size(), 2);
    bool ok = false;
    Loaded enc = load(g::Entschluesseln(dir + "/B.bin", &ok), "VS1-G Deu 1 (Xy).bin");
    EXPECT_TRUE(ok);
    EXPECT_EQ(enc.table.text(0, 6), "11");
}

// An empty path from the dialog stands for cancelling: sichern then returns no value and creates
// no list.
TEST_F(RulesTest, VorstufeSaveCancelledWritesNothing)
{
    Loaded l = load(kList);
    ScriptedDialogs d;
    d.saveFile("", "Sichern Sie die Datei");
    EXPECT_FALSE(VorstufeSave::sichern(l.kurs, l.table, l.rows, CourseList::Sicherung {}));
    EXPECT_TRUE(QDir(dir()).entryList({ "*.txt", "*.bin" }, QDir::Files).isEmpty());
}

TEST_F(RulesTest, VorstufeSavePlainTwinGoesOnlyAfterTheEncipheredListIsWritten)
{
    Loaded l = load(kList);
    const QString plain = path("Noten/VS1-G Deu 1 (Xy).txt");
    for (const char* answer : { "Abbruch", "Löschen" }) {
        // The plain file is put back for each answer, since "Löschen" removes it. It must exist
        // before its stamp is taken below.
        putFile(plain, "alt\n");
        ScriptedDialogs d;
        d.saveFile(path("Noten/VS1-G Deu 1 (Xy).bin"), "Sichern Sie die Datei");
        d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", answer);
        CourseList::Sicherung r;
        r.datei = plain;
        r.gelesen = FileStamp::of(plain); // the list the window read
        r.verschluesselt = true;
        // Declining the deletion does not undo the save: sichern returns a path for both answers,
        // and only the fate of the plain file differs.
        ASSERT_TRUE(VorstufeSave::sichern(l.kurs, l.table, l.rows, r));
        EXPECT_TRUE(QFile::exists(path("Noten/VS1-G Deu 1 (Xy).bin")));
        EXPECT_EQ(QFile::exists(plain), QString(answer) == "Abbruch") << answer;
    }
}

TEST_F(RulesTest, VorstufeSaveFromTheClipboardProposesTheQuestionMarkName)
{
    Loaded l = load(kList);
    ScriptedDialogs d;
    d.message("in der Klammer durch das Lehrerkürzel");
    d.saveFile("", "Sichern Sie die Datei");
    CourseList::Sicherung r;
    r.ausZwischenablage = true;
    VorstufeSave::sichern(l.kurs, l.table, l.rows, r);
    EXPECT_EQ(VorstufeSave::clipboardName(l.kurs).right(9), QString(" (?") + "?).bin");
    EXPECT_TRUE(VorstufeSave::clipboardName(l.kurs).startsWith("VS1-G "));
}

// Joins the course list fixture with the fault parameter, so that the TEST_P below runs once for
// each fault in the table.
class VorstufeSaveFaults : public RulesTest, public WriteFaultParam {};

TEST_P(VorstufeSaveFaults, KeepTheOldListAndSaySo)
{
    Loaded l = load(kList);
    const QString target = path("Noten/VS1-G Deu 1 (Xy).txt");
    expectWriteFault(target,
        [&](ScriptedDialogs& d) {
            d.saveFile(target, "Sichern Sie die Datei");
            // Looked up inside the callback, when the fault is already set up. The question is
            // scripted only if a regular file stands at the target; r carries no stamp in gelesen,
            // so such a file counts as one not read here.
            if (QFileInfo(target).isFile()) // a file this window did not read
                d.message(Said::foreign(target), "Ersetzen");
            CourseList::Sicherung r;
            r.datei = target;
            EXPECT_FALSE(VorstufeSave::sichern(l.kurs, l.table, l.rows, r));
        },
        QStringList { "Die Kursliste konnte nicht gesichert werden. Die bisherige Datei ist unverändert.",
            "Datei oder Ordner ist schreibgeschützt!" });
}
ZEL_WRITE_FAULTS(VorstufeSaveFaults);

// Clipboard text differs from the file text in two ways: no line end after the last student, and a
// header of 18 fields that ends with ArtBerechn. The reader must accept both.
TEST_F(RulesTest, VorstufeClipboardTextReadsBackAsTheSameCourse)
{
    Loaded l = load(kList);
    l.table.setText(0, 11, "12");
    l.kurs.ArtBerechn = -1;
    VorstufeTable::copyBack(l.table, l.kurs, l.rows);
    const QString text = VorstufeSave::clipboardText(l.kurs, l.table, l.rows);
    const QStringList lines = text.split('\n');
    ASSERT_EQ(lines.size(), 3) << "no line end after the last student";
    EXPECT_EQ(lines[0].count(';'), 17);
    EXPECT_EQ(lines[0].section(';', 17, 17), "-1");
    EXPECT_EQ(lines[2].count(';'), 29);

    // A row whose name was emptied gives no line.
    l.table.setText(0, 0, "");
    // The name was emptied in the table only, without copyBack, so it is the table's name that
    // decides whether a row is written. That leaves the header and one student.
    EXPECT_EQ(VorstufeSave::clipboardText(l.kurs, l.table, l.rows).split('\n').size(), 2);

    Loaded back = load(text);
    ASSERT_EQ(back.rows.size(), 2);
    EXPECT_EQ(back.table.text(0, 11), "12");
    EXPECT_EQ(back.table.text(1, 0), "Berg, Bo");
    EXPECT_EQ(back.kurs.ArtBerechn, -1);
}
// A list of the same course the window did not read holds a field the window does not show
// (field 14, a SEK I level): the question before it is replaced names that field, and only
// "Ersetzen" writes the window's line without it.
TEST_F(RulesTest, VorstufeSaveOverAForeignListNamesTheFieldItDoesNotShow)
{
    const QString head = "Gy;1;VS1;G;0;Deutsch 1;Herr Xyz;4;Mo 1/2;2;20:40:40;;50:50;2;30:70;Lyrik;4/3;12;HH\n";
    const QByteArray foreign = (head + "Adam, Ana;VS (Tut);;1;0;0;09;;;;;;;1;;;;;;;;;;;;;;;;\n").toUtf8();
    const QString target = path("Noten/VS1-G Deu 1 (Xy).txt");
    for (const char* answer : { "Abbrechen", "Ersetzen" }) {
        SCOPED_TRACE(answer);
        Loaded l = load(head + "Adam, Ana;VS (Tut);;1;0;0;09\n");
        putFile(target, foreign);
        ScriptedDialogs d;
        d.saveFile(target, "Sichern Sie die Datei");
        d.message(Said::foreign(target), answer);
        CourseList::Sicherung r;
        // r names another file as the one read, which makes the existing target a foreign list and
        // brings up the question.
        r.datei = path("Noten/andere.txt");
        // One side has to be a QString: comparing two plain char pointers would compare addresses
        // and not text.
        EXPECT_EQ(VorstufeSave::sichern(l.kurs, l.table, l.rows, r).has_value(), answer == QString("Ersetzen"));
        EXPECT_TRUE(d.shown(QString::fromUtf8(
            "Adam, Ana, Kursniveau 1. Halbjahr: in der Datei \"1\"; beim Ersetzen leer")))
            << d.transcript.join(" / ").toStdString();
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared byte by byte: "Abbrechen" leaves the foreign list as it was, and "Ersetzen"
        // writes the student line with the seven fields it was loaded with, not filled up to 30.
        EXPECT_EQ(f.readAll(), answer == QString("Ersetzen") ? (head + "Adam, Ana;VS (Tut);;1;0;0;09\n").toUtf8() : foreign);
    }
}
