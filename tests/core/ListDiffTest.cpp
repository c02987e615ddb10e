// What another window or program changed in a list file, and the question over a changed file.
#include "CoreTestEnv.h"
#include "core/ListDiff.h"
#include "core/ListFile.h"
#include "support/ScriptedDialogs.h"

namespace {

// Three header lines, then students by name.
const QStringList kRead = { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;2;3", "Berg, Jan;1;2" };

// Names for the fields of the sample list: the fourth field of the first header line and the
// second field of a student line. The other fields return an empty name and are then reported by
// number counted from 1, so index 3 of a student line appears as "Feld 4".
ListDiff::Felder felder()
{
    ListDiff::Felder f;
    // The sample has three lines before the first student. Tests that leave this unset use lists
    // with one header line.
    f.kopfZeilen = 3;
    f.kopf = [](int z, int i) { return z == 0 && i == 3 ? QStringLiteral("Kursname") : QString(); };
    f.feld = [](int i) { return i == 1 ? QStringLiteral("Note") : QString(); };
    return f;
}

// Compares three states: the list as read, the file as it is now, and the lines about to be saved.
// A difference between the first two is named only if the save would not leave it in place, and
// each sentence says what replacing the file does to it.
TEST(ListDiffTest, NamesWhatTheOtherSideChangedAndTheSaveWouldUndo)
{
    // the teacher typed 4 for Adam's "Note" in every case
    const QStringList save = { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;4;3", "Berg, Jan;1;2" };
    // Padding, the letter case of a name, blank lines and empty fields at a line's end do not
    // count as changes. With "Note" read as 2 and saved as 4, a 4 in the file names nothing, since
    // both sides agree, while a 5 is named together with the 4 that would replace it. A field the
    // window left alone is announced as going back to the value read.
    const struct {
        const char* what;
        // The file as the other side left it, compared with kRead to find that side's changes.
        QStringList jetzt;
        // The sentences expected, in order; an empty list means that the save undoes nothing.
        QStringList named;
    } cases[] = {
        { "nothing changed", kRead, {} },
        { "padding, letter case of a name, a blank line",
            { "Gy ; 082;K;Mathematik 1", "KA 1;mdl", "50;50", "adam, eva ;2;3", "", "Berg, Jan;1;2;;" }, {} },
        { "another order, which the save puts back",
            { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Berg, Jan;1;2", "Adam, Eva;2;3" },
            { "Reihenfolge der Zeilen: in der Datei \"Berg, Jan\" vor \"Adam, Eva\"; beim Ersetzen wieder "
              "\"Adam, Eva\" vor \"Berg, Jan\"" } },
        { "a student added", kRead + QStringList { "Cem, Ali;4" },
            { "Cem, Ali: in der Datei neu; beim Ersetzen fehlt die Zeile wieder" } },
        { "a nameless line added", kRead + QStringList { ";4" },
            { "Zeile ohne Namen (4): in der Datei neu; beim Ersetzen fehlt die Zeile wieder" } },
        { "a student removed", kRead.mid(0, 4),
            { "Berg, Jan: aus der Datei gelöscht; beim Ersetzen steht die Zeile wieder darin" } },
        { "a field changed, a field without a name",
            { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;2;3", "Berg, Jan;5;2;6" },
            { "Berg, Jan, Note: in der Datei \"5\" statt \"1\"; beim Ersetzen wieder \"1\"",
                "Berg, Jan, Feld 4: in der Datei neu \"6\"; beim Ersetzen wieder leer" } },
        { "a field emptied",
            { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;2;3", "Berg, Jan;;2" },
            { "Berg, Jan, Note: in der Datei geleert (war \"1\"); beim Ersetzen wieder \"1\"" } },
        { "the field the teacher changed, changed the same way: nothing to lose",
            { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;4;3", "Berg, Jan;1;2" }, {} },
        { "the field the teacher changed, changed otherwise",
            { "Gy;082;K;Mathematik 1", "KA 1;mdl", "50;50", "Adam, Eva;5;3", "Berg, Jan;1;2" },
            { "Adam, Eva, Note: in der Datei \"5\" statt \"2\"; beim Ersetzen \"4\" wie in diesem Fenster" } },
        { "header fields on two header lines",
            { "Gy;082;K;Mathe 2", "KA 1;mdl;Test", "50;50", "Adam, Eva;2;3", "Berg, Jan;1;2" },
            { "Kopf, Kursname: in der Datei \"Mathe 2\" statt \"Mathematik 1\"; beim Ersetzen wieder \"Mathematik 1\"",
                "Kopf, Feld 3: in der Datei neu \"Test\"; beim Ersetzen wieder leer" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListDiff::fremdeAenderungen(kRead, c.jetzt, save, felder()), c.named) << c.what;
}

// Of two namesakes the other side removed one: the one it removed is named, by what the lines
// hold, and the other keeps its fields; the save's own order, put in the file too, names nothing.
TEST(ListDiffTest, NamesakesArePairedByWhatTheyHold)
{
    // Two lines share one name and differ in the grade alone, so the name cannot tell which of
    // them is gone.
    const QStringList read = { "K", "Adam, Eva;2", "Adam, Eva;5", "Berg, Jan;1" };
    ListDiff::Felder f;
    f.feld = [](int i) { return i == 1 ? QStringLiteral("Note") : QString(); };
    // The line with 5 is paired with the 5 that was read, which leaves the 2 as the one removed.
    // Pairing by position would instead report a grade changed from 2 to 5 and a removal of the
    // wrong line.
    EXPECT_EQ(ListDiff::fremdeAenderungen(read, { "K", "Adam, Eva;5", "Berg, Jan;1" }, read, f),
        QStringList { "Adam, Eva: aus der Datei gelöscht; beim Ersetzen steht die Zeile wieder darin" });
    EXPECT_EQ(ListDiff::fremdeAenderungen(read, { "K", "Adam, Eva;2", "Berg, Jan;1" }, read, f),
        QStringList { "Adam, Eva: aus der Datei gelöscht; beim Ersetzen steht die Zeile wieder darin" });
    // Both lines read are found again by their content, so the third namesake, with 3, is the new
    // one.
    EXPECT_EQ(ListDiff::fremdeAenderungen(read, { "K", "Adam, Eva;2", "Adam, Eva;5", "Adam, Eva;3", "Berg, Jan;1" },
                  read, f),
        QStringList { "Adam, Eva: in der Datei neu; beim Ersetzen fehlt die Zeile wieder" });
    // File and save hold the same new order here, so replacing the file would not undo it.
    const QStringList sorted = { "K", "Berg, Jan;1", "Adam, Eva;2", "Adam, Eva;5" };
    EXPECT_EQ(ListDiff::fremdeAenderungen(read, sorted, sorted, f), QStringList());
    // kept both: the grade typed for the one removed does not go to the other
    const QStringList typed = { "K", "Adam, Eva;3", "Adam, Eva;5", "Berg, Jan;1" };
    // The window changed 2 to 3 on the very line the other side removed. That is a clash between a
    // deletion and a change, and the 3 must not land on the remaining namesake, who has 5.
    const QStringList now = { "K", "Adam, Eva;5", "Berg, Jan;1" };
    const ListDiff::Zusammen fenster = ListDiff::zusammen(read, now, typed, f, ListDiff::Vorrang::Fenster);
    // With the window's side chosen the removed line comes back with its typed 3, placed after the
    // lines the file still has.
    EXPECT_EQ(fenster.zeilen, (QStringList { "K", "Adam, Eva;5", "Berg, Jan;1", "Adam, Eva;3" }));
    EXPECT_EQ(fenster.beide, QStringList { "Adam, Eva: aus der Datei gelöscht, in diesem Fenster geändert (Note)" });
    // With the file's side chosen the deletion stands, and as the window changed nothing else, the
    // result is the file as it is now.
    EXPECT_EQ(ListDiff::zusammen(read, now, typed, f, ListDiff::Vorrang::Datei).zeilen, now);
    // and the window's own change is named for the one it holds
    EXPECT_EQ(ListDiff::eigeneAenderungen(read, { "K", "Adam, Eva;5", "Berg, Jan;1" }, f),
        QStringList { "entfernt: Adam, Eva" });
}

// The teacher's changes written onto the file as it is now: the other side's changes, order
// and form stay; what both changed is named and taken from the side chosen.
TEST(ListDiffTest, KeepingBothWritesTheWindowsChangesOntoTheFileAsItIsNow)
{
    // The three header lines are the same in the cases of this table, so each case spells out the
    // students alone and the header is put in front again when comparing.
    const QStringList head = kRead.mid(0, 3);
    // The merge works field by field on the file's lines. In the padding case the file has "Adam,
    // Eva ;2;1;X" and the window changed 2 to 4, so the result is "Adam, Eva ;4;1;X": one field
    // replaced, the blank, the 1 and the X left alone. A line removed by one side and untouched by
    // the other stays removed, and a line the window added goes in before the blank line at the
    // end.
    const struct {
        const char* what;
        QStringList jetzt, save;
        QStringList fenster, datei; // the lines written (students) with each side chosen
        // What both sides changed differently; the same value typed on both sides is no entry.
        QStringList beide;
    } cases[] = {
        { "other students", head + QStringList { "Adam, Eva;2;3", "Berg, Jan;5;2" },
            head + QStringList { "Adam, Eva;4;3", "Berg, Jan;1;2" },
            { "Adam, Eva;4;3", "Berg, Jan;5;2" }, { "Adam, Eva;4;3", "Berg, Jan;5;2" }, {} },
        { "other fields of one student, padding and a field after the last kept",
            head + QStringList { "Adam, Eva ;2;1;X", "Berg, Jan;1;2" },
            head + QStringList { "Adam, Eva;4;3", "Berg, Jan;1;2" },
            { "Adam, Eva ;4;1;X", "Berg, Jan;1;2" }, { "Adam, Eva ;4;1;X", "Berg, Jan;1;2" }, {} },
        { "the same field", head + QStringList { "Adam, Eva;5;3", "Berg, Jan;1;2" },
            head + QStringList { "Adam, Eva;4;3", "Berg, Jan;1;2" },
            { "Adam, Eva;4;3", "Berg, Jan;1;2" }, { "Adam, Eva;5;3", "Berg, Jan;1;2" },
            { "Adam, Eva, Note: in der Datei \"5\", in diesem Fenster \"4\"" } },
        { "the same value in both", head + QStringList { "Adam, Eva;4;3", "Berg, Jan;1;2" },
            head + QStringList { "Adam, Eva;4;3", "Berg, Jan;1;2" },
            { "Adam, Eva;4;3", "Berg, Jan;1;2" }, { "Adam, Eva;4;3", "Berg, Jan;1;2" }, {} },
        { "a line the other side removed, one the window added", head + QStringList { "Adam, Eva;2;3", "" },
            head + QStringList { "Adam, Eva;4;3", "Berg, Jan;1;2", "Cem, Ali;1" },
            { "Adam, Eva;4;3", "Cem, Ali;1", "" }, { "Adam, Eva;4;3", "Cem, Ali;1", "" }, {} },
        { "a line the other side removed and the window changed", head + QStringList { "Adam, Eva;2;3" },
            head + QStringList { "Adam, Eva;2;3", "Berg, Jan;6;2" },
            { "Adam, Eva;2;3", "Berg, Jan;6;2" }, { "Adam, Eva;2;3" },
            { "Berg, Jan: aus der Datei gelöscht, in diesem Fenster geändert (Note)" } },
        { "a line the window removed and the other side changed, one it added",
            head + QStringList { "Adam, Eva;2;3", "Berg, Jan;1;4", "Dorn, Ida;3" },
            head + QStringList { "Adam, Eva;2;3" },
            { "Adam, Eva;2;3", "Dorn, Ida;3" }, { "Adam, Eva;2;3", "Berg, Jan;1;4", "Dorn, Ida;3" },
            { "Berg, Jan: in diesem Fenster entfernt, in der Datei geändert (Feld 3)" } },
    };
    for (const auto& c : cases) {
        // Each case is merged twice, once for each side. Where nothing clashes the two results
        // must be equal, as the side chosen matters for clashes alone.
        const ListDiff::Zusammen f = ListDiff::zusammen(kRead, c.jetzt, c.save, felder(), ListDiff::Vorrang::Fenster);
        const ListDiff::Zusammen d = ListDiff::zusammen(kRead, c.jetzt, c.save, felder(), ListDiff::Vorrang::Datei);
        EXPECT_EQ(f.zeilen, head + c.fenster) << c.what;
        EXPECT_EQ(d.zeilen, head + c.datei) << c.what;
        EXPECT_EQ(f.beide, c.beide) << c.what;
        // The clashes named do not depend on the side chosen; the choice field by field further
        // down builds on this, as it merges once to learn them and a second time to apply the
        // answers.
        EXPECT_EQ(d.beide, c.beide) << c.what;
    }
    // a header field: the window's course name, the other side's teacher
    const ListDiff::Zusammen k = ListDiff::zusammen({ "Gy;082;K;Mathe;Herr X", "a", "b" },
        { "Gy;082;K;Mathe;Frau Y", "a", "b" }, { "Gy;082;K;Mathematik;Herr X", "a", "b" }, felder(),
        ListDiff::Vorrang::Fenster);
    EXPECT_EQ(k.zeilen.value(0), "Gy;082;K;Mathematik;Frau Y");
}

// The window's own changes, by field and student.
TEST(ListDiffTest, NamesTheWindowsOwnChangesByFieldAndStudent)
{
    // The students are grouped under the field that changed, so two changed grades make one entry,
    // and an added student gets an entry of its own.
    const QStringList save = { "Gy;082;K;Mathematik 2", "KA 1;mdl", "50;50", "Adam, Eva;4;3", "Berg, Jan;4;2",
        "Cem, Ali;1" };
    EXPECT_EQ(ListDiff::eigeneAenderungen(kRead, save, felder()),
        (QStringList { "Kopf, Kursname", "Note: Adam, Eva; Berg, Jan", "neu: Cem, Ali" }));
    // Four more students with one changed grade each, to reach the point where names give way to a
    // number.
    QStringList many = kRead;
    QStringList manySave = kRead;
    for (const char* n : { "Cem, A", "Dorn, B", "Ernst, C", "Funk, D" }) {
        many << QString(n) + ";1";
        manySave << QString(n) + ";2";
    }
    // Index 5 is the first student added above, as kRead fills 0 to 4. Leaving that line out makes
    // it a removal, and three changed grades remain, which are still listed by name.
    EXPECT_EQ(ListDiff::eigeneAenderungen(many, manySave.mid(0, 5) + manySave.mid(6), felder()),
        (QStringList { "Note: Dorn, B; Ernst, C; Funk, D", "entfernt: Cem, A" }));
    // With four students changed in one field the entry gives the count instead of the names.
    EXPECT_EQ(ListDiff::eigeneAenderungen(many, manySave, felder()), QStringList { "Note: 4 Schüler" });
}

TEST(ListDiffTest, NotKnowingTheListAsReadNamesWhatTheFileHoldsThatTheSaveDoesNot)
{
    // The number of header lines is left at its default here, and the first line is treated as the
    // header.
    ListDiff::Felder f;
    f.feld = [](int i) { return i == 1 ? QStringLiteral("Note") : QString(); };
    // An empty first list stands for a list as read that is not known, so file and save are
    // compared directly and the sentences say nothing of who changed what. The missing grade of
    // "Berg, Jan" in the file is not named although the save has a 1 there, because replacing the
    // file loses nothing by it; the 3 behind it would be lost and is named.
    EXPECT_EQ(ListDiff::fremdeAenderungen({}, { "Gy;Pr;X", "Adam, Eva;2", "Berg, Jan;;3", "Cem, Ali" },
                  { "Gy;Pr", "Adam, Eva;4", "Berg, Jan;1" }, f),
        (QStringList { "Kopfzeile, Feld 3: in der Datei \"X\"; beim Ersetzen leer",
            "Adam, Eva, Note: in der Datei \"2\"; beim Ersetzen \"4\"",
            "Berg, Jan, Feld 3: in der Datei \"3\"; beim Ersetzen leer",
            "Cem, Ali: nur in der Datei; beim Ersetzen fehlt die Zeile" }));
}

// Up to 15 changes are spelled out and the rest is summed up in one last line. Twenty new lines
// therefore give 15 + 1 = 16 entries, the last of them counting 20 - 15 = 5.
TEST(ListDiffTest, ManyChangesAreCounted)
{
    QStringList read { "Kopf" }, now { "Kopf" };
    for (int i = 0; i < 20; ++i)
        now << QStringLiteral("Neu %1").arg(i);
    const QStringList named = ListDiff::fremdeAenderungen(read, now, read, {});
    ASSERT_EQ(named.size(), 16);
    EXPECT_EQ(named.last(), "… und 5 weitere Änderungen");
}

// Fixture for the tests that need a real file on disk, written through writeFile.
class ListDiffFileTest : public CoreTest {};

// No stamp is passed here: mayReplaceChanged is called for a file already found to have changed.
// It asks its callback for the losses, shows them within the question, and returns whether the
// save may go on.
TEST_F(ListDiffFileTest, TheChangedQuestionNamesWhatIsLostAndIsNotAskedWhenNothingIs)
{
    const QString file = writeFile("L.txt", "x\n");
    {
        ScriptedDialogs d;
        d.message("wurde geändert, seit dieses Fenster sie gelesen hat", "Abbrechen");
        EXPECT_FALSE(ListDiff::mayReplaceChanged(file, [] { return QStringList { "Cem, Ali: in der Datei neu" }; }));
        // The losses must stand between the opening sentence and the explanation of the buttons,
        // so the check covers the text on both sides of them.
        EXPECT_TRUE(d.transcript.join('\n').contains("geändert:\nCem, Ali: in der Datei neu\nMit \"Abbrechen\""))
            << d.transcript.join('\n').toStdString();
    }
    {
        ScriptedDialogs d; // nothing lost: no question
        EXPECT_TRUE(ListDiff::mayReplaceChanged(file, [] { return QStringList(); }));
    }
    // a file gone since offers to write it anew, without naming
    QFile::remove(file);
    ScriptedDialogs d;
    d.message("Die Datei \"L.txt\" gibt es nicht mehr", "Neu sichern");
    // Notes whether the callback ran. With the file gone there is nothing to compare, so the
    // losses must not be worked out.
    bool called = false;
    EXPECT_TRUE(ListDiff::mayReplaceChanged(file, [&] { called = true; return QStringList(); }));
    EXPECT_FALSE(called);
}

// Given the stamp, the keep-both step reads the file as it is now only over a file changed since
// it was read: one unchanged since goes through the gate unasked.
TEST_F(ListDiffFileTest, TheStampDecidesWhetherTheFileIsReadAndMerged)
{
    // The window's change is the first student's grade, from 2 to 4. The other side will later
    // change the second student's, so the two can be merged without a clash.
    const QStringList read { "Gy;082;K;Mathematik 1", "Adam, Eva;2", "Berg, Jan;1" };
    const QStringList save { "Gy;082;K;Mathematik 1", "Adam, Eva;4", "Berg, Jan;1" };
    const QString file = writeFile("L.txt", read.join('\n').append('\n').toUtf8());
    // The stamp has to be taken before the file is rewritten below, as it stands for the moment
    // the window read the list.
    const FileStamp stamp = FileStamp::of(file);
    int reads = 0;
    // Reading the current file is handed over as a function, so it happens only when needed, and
    // the counter shows whether it did.
    const auto jetzt = [&]() -> std::optional<QStringList> {
        ++reads;
        return ListFile::lines(FileIO::readBytes(file));
    };
    const auto none = [] { return QStringList(); };
    {
        ScriptedDialogs d; // unchanged: no question, the save's lines
        const std::optional<ListDiff::Ueber> u
            = ListDiff::ueberGeaendert(file, stamp, SaveCheck::Target::Named, read, jetzt, save, felder(), none);
        ASSERT_TRUE(u);
        EXPECT_EQ(u->zeilen, save);
        EXPECT_FALSE(u->zusammen);
        // An unchanged stamp settles the matter before the file's content is looked at.
        EXPECT_EQ(reads, 0);
    }
    // Changes the second student's grade behind the window's back, so the stamp taken above no
    // longer fits.
    writeFile("L.txt", "Gy;082;K;Mathematik 1\nAdam, Eva;2\nBerg, Jan;5\n");
    ScriptedDialogs d;
    // Pressing Return at the question leads to the merge, so keeping both sides is what the
    // default button does.
    d.message("wurde geändert, seit dieses Fenster sie gelesen hat", ScriptedDialogs::Return);
    const std::optional<ListDiff::Ueber> u
        = ListDiff::ueberGeaendert(file, stamp, SaveCheck::Target::Named, read, jetzt, save, felder(), none);
    ASSERT_TRUE(u);
    EXPECT_TRUE(u->zusammen);
    // The 4 comes from the window and the 5 from the file. Writing the save's lines as they were
    // would have put the 1 back.
    EXPECT_EQ(u->zeilen, (QStringList { "Gy;082;K;Mathematik 1", "Adam, Eva;4", "Berg, Jan;5" }));
    // One call reads the file once, although the question and the merge both depend on a file that
    // changed.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(d.pending(), 0);
}

// Kept both, a list is written in the form the file has now: its line end, whether its last
// line ended, its byte-order mark; and in UTF-8 where the other side wrote another encoding.
TEST_F(ListDiffFileTest, KeptBothTheFileKeepsItsFormNow)
{
    // Both sides of the window's state are plain "\n" text without a byte-order mark, so a
    // different form in a result can only come from the file as it is now.
    const QByteArray read = "Gy;082;K;Mathematik 1\nKA 1;mdl\n50;50\nAdam, Eva;2;3\nBerg, Jan;1;2\n";
    const QByteArray save = "Gy;082;K;Mathematik 1\nKA 1;mdl\n50;50\nAdam, Eva;4;3\nBerg, Jan;1;2\n";
    // The window's 4 has to appear in each result, along with the other side's change. In the
    // Latin 1 case the single byte F6 becomes the two bytes C3 B6. A hex escape in a C++ literal
    // takes in as many hex digits as follow it, which works here because "G" and "r" are none; a
    // letter from A to F directly behind one would be swallowed.
    const struct {
        const char* what;
        QByteArray now, written;
    } cases[] = {
        { "CR LF", "Gy;082;K;Mathematik 1\r\nKA 1;mdl\r\n50;50\r\nAdam, Eva;2;3\r\nBerg, Jan;1;5\r\n",
            "Gy;082;K;Mathematik 1\r\nKA 1;mdl\r\n50;50\r\nAdam, Eva;4;3\r\nBerg, Jan;1;5\r\n" },
        { "CR, no last line end", "Gy;082;K;Mathematik 1\rKA 1;mdl\r50;50\rAdam, Eva;2;3\rBerg, Jan;1;5",
            "Gy;082;K;Mathematik 1\rKA 1;mdl\r50;50\rAdam, Eva;4;3\rBerg, Jan;1;5" },
        { "byte-order mark", "\xEF\xBB\xBFGy;082;K;Mathematik 1\nKA 1;mdl\n50;50\nAdam, Eva;2;3\nBerg, Jan;1;5\n",
            "\xEF\xBB\xBFGy;082;K;Mathematik 1\nKA 1;mdl\n50;50\nAdam, Eva;4;3\nBerg, Jan;1;5\n" },
        { "Windows Latin 1", "Gy;082;K;Mathematik 1\nKA 1;mdl\n50;50\nAdam, Eva;2;3\nBerg, J\xF6rn;1;2\n",
            "Gy;082;K;Mathematik 1\nKA 1;mdl\n50;50\nAdam, Eva;4;3\nBerg, J\xC3\xB6rn;1;2\n" },
    };
    for (const auto& c : cases) {
        const QString file = writeFile("L.txt", c.now);
        ScriptedDialogs d;
        d.message("wurde geändert, seit dieses Fenster sie gelesen hat", ScriptedDialogs::Return);
        // This overload takes the bytes of both states instead of lines and a stamp. The check
        // passed in accepts any content, so each case gets as far as the merge.
        const std::optional<ListDiff::UeberBytes> u = ListDiff::ueberGeaendert(
            file, read, save, [](const QByteArray&) { return true; }, felder(), "keine Liste");
        ASSERT_TRUE(u) << c.what;
        EXPECT_TRUE(u->zusammen) << c.what;
        // Compared as bytes, because a comparison line by line would not notice a changed line
        // end, a lost byte-order mark or another encoding.
        EXPECT_EQ(u->bytes, c.written) << c.what;
        EXPECT_EQ(d.pending(), 0) << c.what;
    }
}

} // namespace

// A free text line by line: what the other side added or removed and the save would undo, and
// nothing the save does not undo.
TEST(ListDiffTest, AFreeTextNamesOnlyTheLinesTheSaveWouldUndo)
{
    // The text as read is optional: without it the comparison cannot tell an added line from one
    // the window deleted, and says only that the line is in the file alone.
    struct Case {
        const char* name;
        std::optional<QString> read;
        QString now, save;
        QStringList said;
    };
    // In the first case "b" is gone from the file but still in the save, so replacing would bring
    // it back; in the second the save lacks it too and nothing is said. Lines that merely changed
    // places have no single line to name, so the whole text is quoted on one line as "b a".
    const Case cases[] = {
        { "a line the other side deleted that the save brings back", QString("a\nb\nc"), "a\nc",
          "a\nb\nc\nx", { "Zeile aus der Datei gelöscht: \"b\"; beim Ersetzen steht sie wieder darin" } },
        { "a line the other side deleted that the save leaves out too", QString("a\nb\nc"), "a\nc",
          "a\nc\nx", {} },
        { "a line the other side added", QString("a"), "a\nz", "a\ny",
          { "Zeile in der Datei neu: \"z\"; beim Ersetzen fehlt sie wieder" } },
        { "the same lines in another order", QString("a\nb"), "b\na", "a\nb\nc",
          { "Text in der Datei geändert: \"b a\"; beim Ersetzen steht der Text dieses Fensters darin" } },
        { "only line ends and blanks at line ends changed", QString("a\nb"), "a  \r\nb\r\n", "a\nb\nc", {} },
        { "the text as read not known", std::nullopt, "a\nq", "a",
          { "Zeile nur in der Datei: \"q\"; beim Ersetzen fehlt sie" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListDiff::textAenderungen(c.read, c.now, c.save), c.said) << c.name;
}

namespace {
// Turns lines such as "a=1" into records for the tests below: the part before "=" is the key used
// for pairing, "Eintrag a" is how a message names the record, and the whole line is its text. The
// last argument is the German pronoun that fits the name, as in "beim Ersetzen fehlt er".
ListDiff::Saetze saetze(const QStringList& l)
{
    return ListDiff::zeilenSaetze(l, [](const QString& z) { return z.section(u'=', 0, 0); },
        [](const QString& z) { return "Eintrag " + z.section(u'=', 0, 0); }, "er");
}
// Takes the texts back out, so that a merged result can be compared with plain lines.
QStringList texte(const ListDiff::Saetze& s)
{
    QStringList out;
    for (const ListDiff::Satz& x : s)
        out << x.text;
    return out;
}
} // namespace

// Records paired by key: the window's changes go onto the file as it is now, the other side's
// stay; a record both changed is named and taken from the side asked for.
TEST(ListDiffTest, RecordsKeepBothSidesChanges)
{
    // The first three lists are the inputs of the merge, the other three its expected results.
    struct Case {
        const char* name;
        QStringList read, now, save;
        QStringList fenster, datei; // written with the window's or the file's side of a clash
        QStringList beide;
    };
    const QStringList r = { "a=1", "b=2", "c=3" };
    // A record is taken whole, so two changes to one key always clash, unlike two fields of one
    // student. The window's new "n=4" follows "a=1", its neighbour in the save, while the file's
    // "x=0" keeps its place at the end. After a reordering in the file the result follows the
    // file's order and takes in just the changed text, "b=5".
    const Case cases[] = {
        { "different records changed", r, { "a=1", "b=9", "c=3" }, { "a=5", "b=2", "c=3" },
            { "a=5", "b=9", "c=3" }, { "a=5", "b=9", "c=3" }, {} },
        { "the same record changed", r, { "a=7", "b=2", "c=3" }, { "a=5", "b=2", "c=3" },
            { "a=5", "b=2", "c=3" }, { "a=7", "b=2", "c=3" },
            { "Eintrag a: in der Datei \"a=7\", in diesem Fenster \"a=5\"" } },
        { "one added on each side, the window's after the one before it", r, { "a=1", "b=2", "c=3", "x=0" },
            { "a=1", "n=4", "b=2", "c=3" }, { "a=1", "n=4", "b=2", "c=3", "x=0" },
            { "a=1", "n=4", "b=2", "c=3", "x=0" }, {} },
        { "removed there, untouched here: stays removed", r, { "a=1", "c=3" }, { "a=5", "b=2", "c=3" },
            { "a=5", "c=3" }, { "a=5", "c=3" }, {} },
        { "removed there, changed here", r, { "a=1", "c=3" }, { "a=1", "b=8", "c=3" },
            { "a=1", "b=8", "c=3" }, { "a=1", "c=3" }, { "Eintrag b: in der Datei gelöscht, in diesem Fenster \"b=8\"" } },
        { "removed here, changed there", r, { "a=1", "b=9", "c=3" }, { "a=1", "c=3" },
            { "a=1", "c=3" }, { "a=1", "b=9", "c=3" }, { "Eintrag b: in der Datei geändert, in diesem Fenster entfernt" } },
        { "reordered there", r, { "c=3", "a=1", "b=2" }, { "a=1", "b=5", "c=3" },
            { "c=3", "a=1", "b=5" }, { "c=3", "a=1", "b=5" }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clashes are checked on this merge alone; the one with the file's side is compared by
        // its lines.
        const auto f = ListDiff::zusammen(saetze(c.read), saetze(c.now), saetze(c.save), ListDiff::Vorrang::Fenster);
        EXPECT_EQ(texte(f.saetze), c.fenster);
        EXPECT_EQ(f.beide, c.beide);
        EXPECT_EQ(texte(ListDiff::zusammen(saetze(c.read), saetze(c.now), saetze(c.save), ListDiff::Vorrang::Datei).saetze),
            c.datei);
    }
}

TEST(ListDiffTest, RecordsNameWhatTheOtherSideChangedWithWhatReplacingDoes)
{
    // The window's own changes are no loss and must not show up in the sentences, which is why
    // some of the saves below change a record as well.
    const QStringList r = { "a=1", "b=2" };
    EXPECT_EQ(ListDiff::fremdeAenderungen(saetze(r), saetze({ "a=1", "b=2", "x=0" }), saetze(r)),
        QStringList { "Eintrag x: in der Datei neu; beim Ersetzen fehlt er" });
    // The window changed "b" and the file did not, so only the deleted "a" is named.
    EXPECT_EQ(ListDiff::fremdeAenderungen(saetze(r), saetze({ "b=2" }), saetze({ "a=1", "b=3" })),
        QStringList { "Eintrag a: aus der Datei gelöscht; beim Ersetzen steht er wieder darin" });
    // The window never touched "a", so replacing brings back the text as read. In the next check
    // it typed a 5, and both values are given instead.
    EXPECT_EQ(ListDiff::fremdeAenderungen(saetze(r), saetze({ "a=4", "b=2" }), saetze(r)),
        QStringList { "Eintrag a: in der Datei geändert; beim Ersetzen wieder der Text, den dieses Fenster gelesen hat" });
    EXPECT_EQ(ListDiff::fremdeAenderungen(saetze(r), saetze({ "a=4", "b=2" }), saetze({ "a=5", "b=2" })),
        QStringList { "Eintrag a: in der Datei \"a=4\"; beim Ersetzen \"a=5\" wie in diesem Fenster" });
    // The window removed the record the other side changed, so replacing loses it altogether.
    EXPECT_EQ(ListDiff::fremdeAenderungen(saetze(r), saetze({ "a=4", "b=2" }), saetze({ "b=2" })),
        QStringList { "Eintrag a: in der Datei geändert; beim Ersetzen fehlt er" });
    // what the save writes as the file now holds it names nothing
    EXPECT_TRUE(ListDiff::fremdeAenderungen(saetze(r), saetze({ "a=4", "b=2" }), saetze({ "a=4", "b=2" })).isEmpty());
}

// A free text: lines changed on each side with a line between them are both kept; the same or
// neighbouring lines changed on both sides are named and taken from the side asked for.
TEST(ListDiffTest, AFreeTextKeepsBothSidesLinesApart)
{
    // For a text the test checks just whether a clash was named, not its wording.
    struct Case {
        const char* name;
        QStringList read, now, save, fenster, datei;
        bool beide;
    };
    const QStringList r = { "eins", "zwei", "drei", "vier" };
    // Changes are merged separately only if an unchanged line lies between them. "ZWEI" in the
    // file and "DREI" in the window touch, so they count as one clash and the block of both lines
    // comes from a single side: "zwei", "DREI" or "ZWEI", "drei". Lines added at the same place
    // are no clash; both are kept, the file's "fünf" before the window's "sechs".
    const Case cases[] = {
        { "lines apart", r, { "EINS", "zwei", "drei", "vier" }, { "eins", "zwei", "drei", "VIER" },
            { "EINS", "zwei", "drei", "VIER" }, { "EINS", "zwei", "drei", "VIER" }, false },
        { "a line added there, one removed here", r, { "eins", "zwei", "drei", "vier", "fünf" },
            { "zwei", "drei", "vier" }, { "zwei", "drei", "vier", "fünf" }, { "zwei", "drei", "vier", "fünf" }, false },
        { "the same line", r, { "eins", "ZWEI", "drei", "vier" }, { "eins", "Zwei!", "drei", "vier" },
            { "eins", "Zwei!", "drei", "vier" }, { "eins", "ZWEI", "drei", "vier" }, true },
        { "neighbouring lines", r, { "eins", "ZWEI", "drei", "vier" }, { "eins", "zwei", "DREI", "vier" },
            { "eins", "zwei", "DREI", "vier" }, { "eins", "ZWEI", "drei", "vier" }, true },
        { "lines added at one place on both sides", r, { "eins", "zwei", "drei", "vier", "fünf" },
            { "eins", "zwei", "drei", "vier", "sechs" }, { "eins", "zwei", "drei", "vier", "fünf", "sechs" },
            { "eins", "zwei", "drei", "vier", "fünf", "sechs" }, false },
        { "both wrote the same", r, { "eins", "ZWEI", "drei", "vier" }, { "eins", "ZWEI", "drei", "vier" },
            { "eins", "ZWEI", "drei", "vier" }, { "eins", "ZWEI", "drei", "vier" }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ListDiff::Zusammen f = ListDiff::textZusammen(c.read, c.now, c.save, ListDiff::Vorrang::Fenster);
        EXPECT_EQ(f.zeilen, c.fenster);
        EXPECT_EQ(!f.beide.isEmpty(), c.beide) << f.beide.join("\n").toStdString();
        EXPECT_EQ(ListDiff::textZusammen(c.read, c.now, c.save, ListDiff::Vorrang::Datei).zeilen, c.datei);
    }
}

namespace {
// Common result of the three kinds of merge used below, for lists, records and texts, so that one
// loop can check them all.
struct Gemischt {
    QStringList zeilen, beide;
};
} // namespace

// "Einzeln wählen": each field both sides changed is asked in turn, named as the question names
// it, and the merge takes each from the side chosen; Escape at any of them cancels the save.
TEST(ListDiffTest, WhatBothChangedIsChosenFieldByField)
{
    const QStringList head = kRead.mid(0, 3);
    const QStringList r = { "a=1", "b=2", "c=3" };
    const QStringList t = { "eins", "zwei", "drei", "vier", "fünf" };
    struct Case {
        const char* name;
        // Runs the case's merge with a given choice. It is called once to learn the clashes and
        // again with the answers, so it must give the same clashes in the same order both times.
        std::function<Gemischt(const ListDiff::Vorrang&)> merge;
        QStringList answers; // per clash, in the order named
        QStringList written;
    };
    // The lambdas refer to the lists above by reference, so those have to outlive the table.
    const Case cases[] = {
        { "two students' grades",
            [&](const ListDiff::Vorrang& v) {
                // Both grades clash: 5 against 4 and 6 against 3. The answers take the window's 4
                // for the first and the file's 6 for the second.
                const auto z = ListDiff::zusammen(kRead, head + QStringList { "Adam, Eva;5;3", "Berg, Jan;6;2" },
                    head + QStringList { "Adam, Eva;4;3", "Berg, Jan;3;2" }, felder(), v);
                return Gemischt { z.zeilen, z.beide };
            },
            { "Wie in diesem Fenster", "Wie in der Datei" }, head + QStringList { "Adam, Eva;4;3", "Berg, Jan;6;2" } },
        { "a header field and a student the file removed and the window changed",
            [&](const ListDiff::Vorrang& v) {
                // The header clash is asked before the student's. Choosing the window for the
                // student brings back the line that the file no longer has.
                const auto z = ListDiff::zusammen(kRead, { "Gy;082;K;Mathe 2", "KA 1;mdl", "50;50", "Adam, Eva;2;3" },
                    { "Gy;082;K;Mathe 3", "KA 1;mdl", "50;50", "Adam, Eva;2;3", "Berg, Jan;6;2" }, felder(), v);
                return Gemischt { z.zeilen, z.beide };
            },
            { "Wie in der Datei", "Wie in diesem Fenster" },
            { "Gy;082;K;Mathe 2", "KA 1;mdl", "50;50", "Adam, Eva;2;3", "Berg, Jan;6;2" } },
        { "two namesakes named alike",
            [&](const ListDiff::Vorrang& v) {
                // Both clashes carry the same wording here, so an answer must be tied to its
                // position. Looked up by text, both lines would get the same side instead of 5
                // from the file and 4 from the window.
                const QStringList read = { "K", "Adam, Eva;2", "Adam, Eva;2" };
                const auto z = ListDiff::zusammen(read, { "K", "Adam, Eva;5", "Adam, Eva;5" },
                    { "K", "Adam, Eva;4", "Adam, Eva;4" }, {}, v);
                return Gemischt { z.zeilen, z.beide };
            },
            { "Wie in der Datei", "Wie in diesem Fenster" }, { "K", "Adam, Eva;5", "Adam, Eva;4" } },
        { "two records",
            [&](const ListDiff::Vorrang& v) {
                // The clashes come in the order a, c, b: the record missing from the file is asked
                // about last, although it stands second in the result. The third answer, the
                // window's, therefore belongs to "b=8", and the first two give "a=7" and "c=9"
                // from the file.
                const auto z = ListDiff::zusammen(saetze(r), saetze({ "a=7", "c=9" }), saetze({ "a=5", "b=8", "c=4" }), v);
                return Gemischt { texte(z.saetze), z.beide };
            },
            { "Wie in der Datei", "Wie in der Datei", "Wie in diesem Fenster" }, { "a=7", "b=8", "c=9" } },
        { "two places of a text",
            [&](const ListDiff::Vorrang& v) {
                // Three unchanged lines separate the two places, so they are asked about
                // separately.
                const auto z = ListDiff::textZusammen(t, { "EINS", "zwei", "drei", "vier", "FÜNF" },
                    { "Eins!", "zwei", "drei", "vier", "Fünf!" }, v);
                return Gemischt { z.zeilen, z.beide };
            },
            { "Wie in diesem Fenster", "Wie in der Datei" }, { "Eins!", "zwei", "drei", "vier", "FÜNF" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This first merge serves to collect the clashes; its lines are not used.
        const QStringList beide = c.merge(ListDiff::Vorrang::Fenster).beide;
        // The answers are read by the index of the clash below, so the two lists must have the
        // same length before going on.
        ASSERT_EQ(beide.size(), c.answers.size()) << beide.join('\n').toStdString();
        {
            ScriptedDialogs d;
            d.message("wurde geändert", "Einzeln wählen");
            // Each question must carry its number, the total and the wording of its clash, in the
            // order of the merge. The wording is appended after the arg() calls, so a percent sign
            // in it would not be taken for a placeholder.
            for (qsizetype i = 0; i < beide.size(); ++i)
                d.message(QStringLiteral("Beide Seiten haben geändert (%1 von %2). Was soll in der Datei stehen? | ")
                              .arg(i + 1)
                              .arg(beide.size())
                        + beide[i] + "\n",
                    c.answers[i]);
            const ListDiff::Wahl w = ListDiff::frageBeide("Die Datei wurde geändert", "/x/L.txt", { "etwas" }, beide);
            EXPECT_EQ(d.pending(), 0);
            ASSERT_EQ(w.antwort, ListDiff::Antwort::Beide);
            // The answer holds one side per clash, in the order asked, and goes into the merge in
            // the place where a single side was passed before.
            const Gemischt g = c.merge(w.vorrang);
            EXPECT_EQ(g.zeilen, c.written);
            EXPECT_EQ(g.beide, beide);
        }
        // Escape at the last field cancels
        ScriptedDialogs d;
        d.message("wurde geändert", "Einzeln wählen");
        // Answers all questions but the last, so that Escape comes after choices have already been
        // made. For a case with two clashes that is one answer.
        for (qsizetype i = 0; i + 1 < beide.size(); ++i)
            d.message("Was soll in der Datei stehen?", "Wie in der Datei");
        d.message("Was soll in der Datei stehen?", ScriptedDialogs::Escape);
        // The choices made before Escape are not applied in part: the result as a whole is a
        // cancel.
        EXPECT_EQ(ListDiff::frageBeide("Die Datei wurde geändert", "/x/L.txt", { "etwas" }, beide).antwort,
            ListDiff::Antwort::Abbrechen);
        EXPECT_EQ(d.pending(), 0);
    }
}
