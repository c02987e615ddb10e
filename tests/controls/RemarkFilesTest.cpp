/*
 * Checks storing and reading notes directly on the files, without an editor window. Kind, student
 * and course place give the folder and the file name, and globalsModule::verschluesseltAnm picks
 * the plain .txt or the enciphered .bin form. A store asks before it removes the twin in the other
 * form and, when given the stamp and text of an earlier read, before it replaces a file whose
 * content changed since. Reading a plain note clears the flag, so the order of setting the flag,
 * reading and storing matters. Messages are scripted ahead of the call that raises them.
 */
#include "RemarkTestEnv.h"
#include "core/TwinFile.h"
#include "core/Cipher.h"
#include "core/Kurs.h"
#include "platform/FileIO.h"
#include "support/Said.h"

using RemarkFiles::Kind;
using RemarkFiles::StoreResult;

TEST_F(NoteTest, NamesOfFoldersAndFiles)
{
    QString s, f;
    // The split is at the comma and the first name keeps its leading blank. studentKey drops
    // blanks and the dot, so "Berg" and " Anna M." become BergAnnaM.
    RemarkFiles::splitName("Berg, Anna M.", s, f);
    EXPECT_EQ(s, "Berg");
    EXPECT_EQ(f, " Anna M.");
    const QString key = RemarkFiles::studentKey(s, f);
    EXPECT_EQ(key, "BergAnnaM");
    EXPECT_EQ(RemarkFiles::remarkFolderName(course), "Anm-091 Deu (Abc)");
    EXPECT_EQ(RemarkFiles::plainFileName(Kind::Remark, course, key), "AnmDeu BergAnnaM.txt");
    EXPECT_EQ(RemarkFiles::cipherFileName(Kind::Remark, course, key), "AnmDeu BergAnnaM.bin");
    // Only remark files carry the subject. A topic's name depends on the student alone, so every
    // course leads to the same topic file name.
    EXPECT_EQ(RemarkFiles::plainFileName(Kind::Topic, course, key), "PoP BergAnnaM.txt");
    EXPECT_EQ(RemarkFiles::cipherFileName(Kind::Topic, course, key), "PoP BergAnnaM.bin");
    EXPECT_EQ(QDir::cleanPath(RemarkFiles::remarkFolder(course)), remarkDir());

    // Without a comma the whole name counts as first name. The surname must come back empty
    // although s still holds "Berg" from the call above.
    RemarkFiles::splitName("Anna Lena", s, f);
    EXPECT_EQ(s, "");
    EXPECT_EQ(RemarkFiles::studentKey(s, f), "AnnaLena");

    // The naming functions do not check their input: empty fields simply leave gaps in the name.
    // Refusing an incomplete course is left to storeNote.
    RemarkFiles::Place none;
    EXPECT_EQ(RemarkFiles::remarkFolderName(none), "Anm-1  ()");
    EXPECT_EQ(RemarkFiles::plainFileName(Kind::Remark, none, "X"), "Anm X.txt");
}

TEST_F(NoteTest, NamesLoseSeparatorsAndControlCharacters)
{
    struct Case {
        QString surname, first, fach, teacher;
        QString folder, file;
    };
    const QVector<Case> cases = {
        {"Berg", " Anna M.", "Deu", "Abc", "Anm-091 Deu (Abc)", "AnmDeu BergAnnaM.txt"},
        {"Müller-Lüdenscheidt", " Jörg", "Ge-Po", "Bö", "Anm-091 Ge-Po (Bö)",
         "AnmGe-Po Müller-LüdenscheidtJörg.txt"},
        {"../../x", " y", "D/e\\u", "A\tb", "Anm-091 Deu (Ab)", "AnmDeu xy.txt"},
        {"Be\nrg", " An/na", "Deu", "Abc", "Anm-091 Deu (Abc)", "AnmDeu BergAnna.txt"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy of the fixture's course, so nothing carries over from
        // the case before.
        RemarkFiles::Place k = course;
        k.fachkurz = c.fach;
        k.lehrerkurz = c.teacher;
        const QString key = RemarkFiles::studentKey(c.surname, c.first);
        EXPECT_EQ(RemarkFiles::remarkFolderName(k), c.folder);
        EXPECT_EQ(RemarkFiles::plainFileName(Kind::Remark, k, key), c.file);
        // The expected strings above show what is removed; this asks separately whether the result
        // can serve as a single file name.
        EXPECT_TRUE(FileIO::isSafeFileName(RemarkFiles::remarkFolderName(k)));
        EXPECT_TRUE(FileIO::isSafeFileName(RemarkFiles::plainFileName(Kind::Remark, k, key)));
    }
    // a stored note with an unsafe name lands inside the remark folder
    ScriptedDialogs d;
    EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "../../evil", " x", "t", course), StoreResult::Stored);
    EXPECT_TRUE(exists(remarkDir() + "/AnmDeu evilx.txt"));
}

TEST_F(NoteTest, PlainNoteRoundTripsUnchanged)
{
    ScriptedDialogs d;
    const QString text = "Zeile eins\nZeile zwei\n\nZeile vier";
    // The text read in one round is stored in the next. A line end gained or lost per round would
    // add up and show within three rounds.
    std::optional<QString> back = text;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", *back, course),
                  StoreResult::Stored);
        back = RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, text);
    }
    // The file holds exactly one line end more than the text, even after three saves.
    EXPECT_EQ(bytes(remark("txt")), (text + "\n").toUtf8());
    EXPECT_FALSE(exists(remark("bin")));
    EXPECT_TRUE(d.transcript.isEmpty()); // no message after a successful save
}

TEST_F(NoteTest, PlainReadAcceptsAnyLineEnd)
{
    QDir().mkpath(remarkDir());
    // CRLF counts as one line end, a lone CR as another, and the last line end is dropped, which
    // leaves three lines.
    writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt", "a\r\nb\rc\n");
    // The flag is raised first so that the read has something to clear.
    globalsModule::verschluesseltAnm = true;
    EXPECT_EQ(RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course), QString("a\nb\nc"));
    EXPECT_FALSE(globalsModule::verschluesseltAnm); // reading plain clears the flag
}

TEST_F(NoteTest, EncipheredNoteRoundTripsTrimmedAndKeepsFlag)
{
    ScriptedDialogs d;
    globalsModule::verschluesseltAnm = true;
    // The enciphered form loses the blank lines at both ends but keeps the line break inside, so
    // the text comes back as "Geheim", line break, "zwei".
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "\n\nGeheim\nzwei\n\n", course),
              StoreResult::Stored);
    EXPECT_TRUE(exists(remark("bin")));
    EXPECT_FALSE(exists(remark("txt")));
    // Looks at the raw bytes, because a read would decipher them and hide a note written in plain.
    EXPECT_FALSE(bytes(remark("bin")).contains("Geheim"));
    EXPECT_EQ(RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course), QString("Geheim\nzwei"));
    EXPECT_TRUE(globalsModule::verschluesseltAnm);
}

TEST_F(NoteTest, NoNoteWhenNothingStored)
{
    // An absent note is an empty optional and not an empty text, so a caller can tell the two
    // apart.
    EXPECT_FALSE(RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course).has_value());
    EXPECT_FALSE(exists(remarkDir())); // reading creates nothing
}

TEST_F(NoteTest, EncipheredSaveDeletesPlainAfterWriting)
{
    ScriptedDialogs d;
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "alt", course), StoreResult::Stored);
    // Raising the flag between the two stores is what turns the second into an enciphered save
    // beside an existing plain file.
    globalsModule::verschluesseltAnm = true;
    d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "neu", course), StoreResult::Stored);
    EXPECT_FALSE(exists(remark("txt")));
    // With the plain file gone, the text can only have come from the enciphered one.
    EXPECT_EQ(RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course), QString("neu"));
}

TEST_F(NoteTest, EncipheredSaveStopsWhenPlainIsKept)
{
    ScriptedDialogs d;
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "alt", course), StoreResult::Stored);
    globalsModule::verschluesseltAnm = true;
    d.message("Soll die Textdatei", "Abbruch");
    d.message("nicht gespeichert");
    EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "neu", course),
              StoreResult::Cancelled);
    // Keeping the plain file cancels the whole save: no enciphered file is left and the plain one
    // still holds the old text.
    EXPECT_FALSE(exists(remark("bin")));
    EXPECT_EQ(bytes(remark("txt")), QByteArray("alt\n"));
}

TEST_F(NoteTest, PlainSaveBesideEncipheredAsksAndDeletesOnlyOnLoeschen)
{
    ScriptedDialogs d;
    globalsModule::verschluesseltAnm = true;
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "geheim", course), StoreResult::Stored);
    globalsModule::verschluesseltAnm = false;
    // the question names the enciphered file, the one that would go
    d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Abbruch");
    // Unlike in the enciphered save, "Abbruch" here spares only the other file: the plain text is
    // stored all the same. Both forms now exist, which is why the next save asks again.
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "offen", course), StoreResult::Stored);
    EXPECT_TRUE(exists(remark("bin")));
    EXPECT_EQ(bytes(remark("txt")), QByteArray("offen\n"));
    d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Löschen");
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "offen2", course), StoreResult::Stored);
    EXPECT_FALSE(exists(remark("bin")));
}

// The note read from the enciphered file, saved plain: the question names the enciphered file
// as the one read (no warning); a plain file the editor did not read is named as such.
TEST_F(NoteTest, TheTwinQuestionSaysWhetherTheEditorReadTheOtherForm)
{
    ScriptedDialogs d;
    globalsModule::verschluesseltAnm = true;
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "geheim", course), StoreResult::Stored);
    FileStamp stamp;
    // The stamp is filled by this read. Handed to storeNote together with the text, it shows that
    // the enciphered file is the one the editor had read.
    const std::optional<QString> read = RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course, nullptr, &stamp);
    ASSERT_EQ(read, QString("geheim"));
    globalsModule::verschluesseltAnm = false;
    d.message("Soll die verschlüsselte Datei mit dem selben Namen gelöscht werden?", "Löschen");
    // The flag is off by now, so this writes the plain form, and the enciphered file becomes the
    // twin that is asked about.
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "offen", course, &stamp, read),
        StoreResult::Stored);
    EXPECT_FALSE(d.transcript.join("\n").contains("Achtung"));
    EXPECT_FALSE(exists(remark("bin")));

    // enciphered again beside a plain file another program wrote after the read
    globalsModule::verschluesseltAnm = true;
    // The plain file appears without having been read, so the question about removing it has to
    // carry the warning.
    writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt", "fremd\n");
    d.transcript.clear();
    d.message("Soll die Textdatei mit dem selben Namen gelöscht werden?", "Löschen");
    // The enciphered file was deleted by the save above, so this stamp describes a file that does
    // not exist.
    FileStamp none = FileStamp::of(remark("bin")); // the note is new here
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "neu", course, &none), StoreResult::Stored);
    EXPECT_TRUE(d.transcript.join("\n").contains(Said::twinForeign(false, false)));
}

TEST_F(NoteTest, RefusesWithoutCourseOrListFolder)
{
    struct Case {
        const char* name;
        // Changes a copy of the course in one respect, so that each case has a single reason to be
        // refused.
        std::function<void(RemarkFiles::Place&)> change;
        const char* message;
    };
    // A teacher of one blank counts as missing. The last case captures this because path() belongs
    // to the fixture.
    const QVector<Case> cases = {
        {"no stage", [](RemarkFiles::Place& c) { c.stufeKurz.clear(); }, "Stufe, Fach oder Lehrerkürzel"},
        {"no subject", [](RemarkFiles::Place& c) { c.fachkurz.clear(); }, "Stufe, Fach oder Lehrerkürzel"},
        {"no teacher", [](RemarkFiles::Place& c) { c.lehrerkurz = " "; }, "Stufe, Fach oder Lehrerkürzel"},
        {"no list folder", [](RemarkFiles::Place& c) { c.pfadNoten.clear(); }, "dem Programm nicht bekannt"},
        {"list folder missing", [this](RemarkFiles::Place& c) { c.pfadNoten = path("fehlt"); },
         "existiert nicht"},
    };
    for (const Case& c : cases) {
        RemarkFiles::Place k = course;
        c.change(k);
        ScriptedDialogs d;
        d.message(c.message);
        EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "t", k), StoreResult::Refused)
            << c.name;
        // A refused store must not leave a half-made folder behind: the list folder from SetUp is
        // still the only entry.
        EXPECT_EQ(QDir(path("Listen")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"SEKI"}))
            << c.name;
    }
}

TEST_F(NoteTest, TopicNeedsOnlyTheStudentAndItsFolder)
{
    // stage, subject and teacher name remarks only: a topic is stored without them
    RemarkFiles::Place bare = course;
    // All three fields that a remark needs are emptied, the last with a blank.
    bare.stufeKurz.clear();
    bare.fachkurz.clear();
    bare.lehrerkurz = " ";
    {
        ScriptedDialogs d;
        ASSERT_EQ(RemarkFiles::storeNote(Kind::Topic, "Berg", " Anna M.", "Thema", bare), StoreResult::Stored);
        // No topic folder is set yet, so the default PoP-Themen beside the list folder is used. It
        // is derived from pfadNoten, which still has to be there in this step.
        EXPECT_TRUE(exists(path("Listen/PoP-Themen/PoP BergAnnaM.txt")));
    }
    // with the topic folder set, the list folder is not needed either
    QDir().mkpath(path("Themen"));
    // The folder is created before it is set, because a setting that names a missing folder is not
    // used, as the last step shows.
    globalsModule::PfadPoP = path("Themen");
    bare.pfadNoten.clear();
    {
        ScriptedDialogs d;
        ASSERT_EQ(RemarkFiles::storeNote(Kind::Topic, "Berg", " Anna M.", "Thema2", bare), StoreResult::Stored);
        EXPECT_EQ(RemarkFiles::readNote(Kind::Topic, "Berg, Anna M.", bare), QString("Thema2"));
    }
    // what the topic's own name and folder need is still checked
    {
        ScriptedDialogs d;
        d.message("Name des Schülers fehlt");
        // An empty surname and a blank first name leave no key to name the file with.
        EXPECT_EQ(RemarkFiles::storeNote(Kind::Topic, "", " ", "t", bare), StoreResult::Refused);
    }
    // The setting names a missing folder and the list folder is cleared, so there is no default to
    // fall back on. The store is refused and does not create the folder named in the setting.
    globalsModule::PfadPoP = path("geloescht");
    {
        ScriptedDialogs d;
        d.message("dem Programm nicht bekannt");
        EXPECT_EQ(RemarkFiles::storeNote(Kind::Topic, "Berg", " Anna M.", "t", bare), StoreResult::Refused);
        EXPECT_FALSE(exists(path("geloescht")));
    }
}

TEST_F(NoteTest, TopicGoesToDefaultFolderWhenSettingIsGone)
{
    ScriptedDialogs d;
    // The setting points to a folder that does not exist, while the course still has its list
    // folder, so the store can fall back to the default.
    globalsModule::PfadPoP = path("geloescht");
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Topic, "Berg", " Anna M.", "Thema", course), StoreResult::Stored);
    EXPECT_TRUE(exists(path("Listen/PoP-Themen/PoP BergAnnaM.txt")));
    // The fallback also corrects the setting, so later calls find the default there. Separators
    // are normalised because the setting may hold the platform's own.
    EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(globalsModule::PfadPoP)), path("Listen/PoP-Themen"));
    EXPECT_EQ(prefsWrites, 1);

    QDir().mkpath(path("Themen"));
    // With an existing folder the setting is used as it stands, and the read at the end has to
    // look in the same place.
    globalsModule::PfadPoP = path("Themen");
    ASSERT_EQ(RemarkFiles::storeNote(Kind::Topic, "Berg", " Anna M.", "Thema2", course), StoreResult::Stored);
    EXPECT_TRUE(exists(path("Themen/PoP BergAnnaM.txt")));
    EXPECT_EQ(prefsWrites, 1);
    EXPECT_EQ(RemarkFiles::readNote(Kind::Topic, "Berg, Anna M.", course), QString("Thema2"));
}

TEST_F(NoteTest, ReadingTellsAnUnreadableNoteFromNoNote)
{
    ScriptedDialogs d;
    // Starts as true so that the call has to set it to false itself when there is simply no note.
    bool unreadable = true;
    EXPECT_FALSE(RemarkFiles::readNote(RemarkFiles::Kind::Remark, "Berg, Anna M.", course, &unreadable));
    EXPECT_FALSE(unreadable);
    QDir().mkpath(remarkDir());
    QFile f(remark("bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kaputt");
    f.close();
    d.message("lässt sich nicht entschlüsseln");
    // Both reads return no text; only the flag tells the damaged file from the missing one, and a
    // caller needs it to avoid saving over the damaged file.
    EXPECT_FALSE(RemarkFiles::readNote(RemarkFiles::Kind::Remark, "Berg, Anna M.", course, &unreadable));
    EXPECT_TRUE(unreadable);
}

// A remark file not in UTF-8: Latin 1 read with a message; UTF-16 refused and never saved over.
TEST_F(NoteTest, RemarksNotInUtf8)
{
    QDir().mkpath(remarkDir());
    // FC is "ü" in Latin 1 but not valid in UTF-8, so the first file is read as Latin 1. EF BB BF
    // is the UTF-8 mark, which is dropped without a message. FF FE marks UTF-16; its length of 8
    // is given because the zero bytes would otherwise end the literal.
    const struct {
        QByteArray bytes;
        std::optional<QString> text;
        bool unreadable;
        const char* message;
    } cases[] = {
        { "Sch\xFCler arbeitet gut\n", QString::fromUtf8("Schüler arbeitet gut"), false,
            "als Windows Latin 1" },
        { "\xEF\xBB\xBF" "Sch\xC3\xBCler\n", QString::fromUtf8("Schüler"), false, nullptr },
        { QByteArray("\xFF\xFES\0c\0h\0", 8), std::nullopt, true, "UTF-16" },
    };
    for (const auto& c : cases) {
        writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt", c.bytes);
        ScriptedDialogs d;
        if (c.message)
            d.message(c.message);
        bool unreadable = false;
        const std::optional<QString> back
            = RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course, &unreadable);
        EXPECT_EQ(back, c.text) << c.bytes.toStdString();
        EXPECT_EQ(unreadable, c.unreadable) << c.bytes.toStdString();
        // Counts the messages as well, so that the null case proves silence and the others a
        // single message.
        EXPECT_EQ(d.messages().size(), c.message ? 1 : 0) << c.bytes.toStdString();
    }
}

// A remark and a topic file in Windows Latin 1 name their line first so read by what they hold.
TEST_F(NoteTest, ANoteNotInUtf8NamesTheLineOfWhatItHolds)
{
    // Both kinds give the same report and differ only in the file name and in how they call their
    // content.
    const struct {
        Kind kind;
        const char* file;
        const char* said;
    } cases[] = {
        { Kind::Remark, "Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt",
            "Die Datei \"AnmDeu BergAnnaM.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als "
            "Windows Latin 1 gelesen; beim nächsten Sichern wird sie in UTF-8 geschrieben. "
            "Betroffen: Zeile 2. Die erste so gelesene Zeile der Anmerkungen ist Zeile 2: \"Schön "
            "gelöst\"; bitte prüfen Sie vor dem Sichern, ob sie stimmt. Als Mac Roman gelesen hieße "
            "Zeile 2 \"Schˆn gelˆst\" statt \"Schön gelöst\"." },
        { Kind::Topic, "Listen/PoP-Themen/PoP BergAnnaM.txt",
            "Die Datei \"PoP BergAnnaM.txt\" ist nicht in UTF-8 geschrieben. Sie wurde als "
            "Windows Latin 1 gelesen; beim nächsten Sichern wird sie in UTF-8 geschrieben. "
            "Betroffen: Zeile 2. Die erste so gelesene Zeile des PoP-Themas ist Zeile 2: \"Schön "
            "gelöst\"; bitte prüfen Sie vor dem Sichern, ob sie stimmt. Als Mac Roman gelesen hieße "
            "Zeile 2 \"Schˆn gelˆst\" statt \"Schön gelöst\"." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(c.file, "Erste Zeile\nSch\xF6n gel\xF6st\n");
        ScriptedDialogs d;
        d.message("nicht in UTF-8 geschrieben");
        EXPECT_EQ(RemarkFiles::readNote(c.kind, "Berg, Anna M.", course),
            QString::fromUtf8("Erste Zeile\nSchön gelöst"));
        ASSERT_EQ(d.messages().size(), 1);
        // Takes the part before the first separator, so the whole main text is compared word for
        // word.
        EXPECT_EQ(d.messages().first().section(" | ", 0, 0), QString::fromUtf8(c.said));
    }
}

// "van Beispiel, Anna" and "vanBeispiel, Anna" give one file name: neither note is read or
// stored, and the message names both students and the file; a course with one of them stores.
TEST_F(NoteTest, TwoStudentsWhoseNamesGiveOneFileAreRefused)
{
    // The fixture's course has no list of names, so a clash can only come up once namen is filled,
    // as here.
    RemarkFiles::Place c = course;
    c.namen = QStringList { "Adler, Ben", "van Beispiel, Anna", "vanBeispiel, Anna" };
    const QString file = remarkDir() + "/AnmDeu vanBeispielAnna.txt";
    for (const Kind kind : { Kind::Remark, Kind::Topic }) {
        const QString noun = kind == Kind::Remark ? "Anmerkungen" : "PoP-Themen";
        const QString name = kind == Kind::Remark ? "AnmDeu vanBeispielAnna.txt" : "PoP vanBeispielAnna.txt";
        ScriptedDialogs d;
        d.message(QString("Die %1 von „van Beispiel, Anna“ und „vanBeispiel, Anna“ kämen in "
                          "dieselbe Datei „%2“.").arg(noun, name));
        // The student being stored is named first in the message; the read below asks for the
        // other one and gets the names in reverse order.
        EXPECT_EQ(RemarkFiles::storeNote(kind, "van Beispiel", " Anna", "Gut.", c), StoreResult::Refused);
        d.message(QString("Die %1 von „vanBeispiel, Anna“ und „van Beispiel, Anna“ kämen in "
                          "dieselbe Datei „%2“.").arg(noun, name));
        bool unreadable = false;
        // Reading is refused too, since the file could belong to either student.
        EXPECT_FALSE(RemarkFiles::readNote(kind, "vanBeispiel, Anna", c, &unreadable).has_value());
        EXPECT_TRUE(unreadable) << "the editor offers no save over the shared file";
    }
    EXPECT_FALSE(exists(file));
    {
        ScriptedDialogs d; // the same student only once: no clash, whatever the other rows
        c.namen = QStringList { "Adler, Ben", "van Beispiel, Anna" };
        EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "van Beispiel", " Anna", "Gut.", c), StoreResult::Stored);
        EXPECT_EQ(RemarkFiles::readNote(Kind::Remark, "van Beispiel, Anna", c), "Gut.");
    }
    // A place made from an empty course has an empty list of names, so it finds no clash.
    EXPECT_EQ(RemarkFiles::Place::of(Kurs(), QString()).namen, QStringList());
}

// A note file changed by another program since the editor read it is not replaced without the
// question; an untouched note is not written again (the file stays byte for byte, CRLF and a
// byte-order mark included); after a save the written file is the one read.
TEST_F(NoteTest, ASaveAsksBeforeReplacingAFileChangedSinceAndLeavesAnUntouchedOne)
{
    // Saving any of the first four afresh would change its bytes: CRLF would become a plain line
    // end, the mark would go, the missing line end would be added and Latin 1 would turn into
    // UTF-8. Equal bytes therefore show that nothing was written.
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"CRLF", "Zeile eins\r\nZeile zwei\r\n"},
        {"byte-order mark", "\xEF\xBB\xBFSch\xC3\xB6n\n"},
        {"no line end", "ohne Ende"},
        {"Windows Latin 1", "Sch\xF6n gel\xF6st\n"},
        {"blank lines", "a\n\n\nb\n\n"},
    };
    QDir().mkpath(remarkDir());
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt", f.bytes);
        ScriptedDialogs d;
        // Only the Latin 1 file brings up a message; allowing it for all keeps the loop uniform.
        d.allowAnyMessage(); // the Latin 1 note
        FileStamp stamp;
        const std::optional<QString> text = RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course, nullptr, &stamp);
        ASSERT_TRUE(text.has_value());
        // The text to store equals the text as read, passed last, and this is how the store knows
        // that the note was not touched.
        EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", *text, course, &stamp, text), StoreResult::Stored);
        EXPECT_EQ(bytes(remark("txt")), f.bytes);
    }
    ScriptedDialogs d;
    FileStamp stamp;
    const std::optional<QString> text = RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course, nullptr, &stamp);
    // Written after the read, so the stamp no longer fits the file on disk.
    writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM.txt", "von einem anderen Programm\n");
    d.message(Said::changed(remark("txt")), "Abbrechen");
    // Cancelling keeps the other program's text and leaves the stamp out of date, so the next
    // attempt has to ask again.
    EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "neu", course, &stamp, text), StoreResult::Cancelled);
    EXPECT_EQ(bytes(remark("txt")), "von einem anderen Programm\n");
    d.message(Said::changed(remark("txt")), "Ersetzen");
    // The stamp is passed by pointer and brought up to date by a successful store, so the save
    // after this one raises no question although text still holds the first read.
    EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "neu", course, &stamp, text), StoreResult::Stored);
    EXPECT_EQ(bytes(remark("txt")), "neu\n");
    // the file written is now the one read: the next save asks nothing
    EXPECT_EQ(RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "neuer", course, &stamp, text), StoreResult::Stored);
    EXPECT_EQ(bytes(remark("txt")), "neuer\n");
}

// A save over a note another program changed since names the lines it added (not the teacher's
// text); the note rewritten in another form alone (line ends, a byte-order mark, the cipher's
// padding) asks nothing. An enciphered note is deciphered as read and as it is now.
TEST_F(NoteTest, ASaveOverAChangedNoteNamesTheirLinesAndAChangeOfFormAsksNothing)
{
    // Part of the question's text: the line that the other program added and that replacing would
    // drop.
    const QString added
        = "Zeile in der Datei neu: \"von einem anderen Programm\"; beim Ersetzen fehlt sie wieder";
    // Produces the bytes of an enciphered note directly, so that the test can play the other
    // program without storeNote.
    const auto cipher = [](const char* text) { return globalsModule::VerschluesselnBytes(QString::fromUtf8(text)); };
    // An empty "named" means that no question is expected. A CR inside an enciphered text counts
    // as a line break, so the third case adds a line, while trailing line ends and blanks in the
    // fourth change the form only.
    const struct {
        const char* name;
        bool enciphered;
        QByteArray theirs;
        QString named;
    } cases[] = {
        { "plain, changed", false, "Zeile eins\nvon einem anderen Programm\n", added },
        { "plain, form only", false, "\xEF\xBB\xBFZeile eins\r\n", {} },
        { "enciphered, changed", true, cipher("Zeile eins\rvon einem anderen Programm"), added },
        { "enciphered, form only", true, cipher("Zeile eins\r\n  "), {} },
        { "enciphered, no longer decipherable", true, "sieben!",
            "Die Datei lässt sich nicht entschlüsseln." },
    };
    QDir().mkpath(remarkDir());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ext = c.enciphered ? "bin" : "txt";
        // Both forms are removed, because a file left by the case before could be read in place of
        // the new one or bring up the question about the twin.
        QFile::remove(remark("txt"));
        QFile::remove(remark("bin"));
        writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM." + ext,
            c.enciphered ? cipher("Zeile eins") : QByteArray("Zeile eins\n"));
        // Set anew in each case, since a plain read clears it. It has to match the form of the
        // file, or the store would write the other form beside it.
        globalsModule::verschluesseltAnm = c.enciphered;
        ScriptedDialogs d;
        FileStamp stamp;
        const std::optional<QString> text = RemarkFiles::readNote(Kind::Remark, "Berg, Anna M.", course, nullptr, &stamp);
        ASSERT_EQ(text, QString("Zeile eins"));
        // Replaces the file after the stamp was taken, so every case looks changed from outside
        // and only the content can decide whether to ask.
        writeFile("Listen/Anm-091 Deu (Abc)/AnmDeu BergAnnaM." + ext, c.theirs);
        if (!c.named.isEmpty())
            d.message(Said::changed(remark(ext)), "Abbrechen");
        // The stored text adds a line of its own after "Zeile eins", the same place where the
        // other program added its line.
        const StoreResult r = RemarkFiles::storeNote(Kind::Remark, "Berg", " Anna M.", "Zeile eins\nmeine", course, &stamp, text);
        if (c.named.isEmpty()) {
            EXPECT_EQ(r, StoreResult::Stored);
            // The file differs from its stamp, yet the store goes through silently, because its
            // text is still the one that was read.
            EXPECT_TRUE(d.transcript.isEmpty()) << d.transcript.join("\n").toStdString();
        } else {
            EXPECT_EQ(r, StoreResult::Cancelled);
            ASSERT_EQ(d.transcript.size(), 1);
            EXPECT_TRUE(d.transcript[0].contains(c.named)) << d.transcript[0].toStdString();
            // the teacher's own line is named only where both sides wrote at one place
            EXPECT_FALSE(d.transcript[0].section("Beide Seiten haben geändert:", 0, 0).contains("meine"))
                << d.transcript[0].toStdString();
            // After cancelling, the other program's bytes are still there, even those that cannot
            // be deciphered.
            EXPECT_EQ(bytes(remark(ext)), c.theirs);
        }
    }
}
