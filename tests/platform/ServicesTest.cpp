/*
 * Runs the platform services through their public calls: text encodings, the clock and its date
 * texts, file writes, the database wrapper, page layouts as text and the window registry. The file
 * and database tests build on ProgramFolderTest, whose folder holds the real files they write and
 * open. State that outlives a test body is put back by hand: a fixed time with Clock::setNow({}),
 * a write limit with setFailAfterBytes(-1), a registered window with remove(). Some database tests
 * open a second connection to the same file to show locks and table changes, and one clock test
 * starts this binary again under another locale.
 */
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/Encodings.h"
#include "platform/FileIO.h"
#include "platform/ProgramFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Encodings, AllFiveRoundTrip)
{
    const QString german = QStringLiteral("Äpfel Öl Übermut süß");
    // Ł and Č have no place in windows-1252 or macintosh, so this text makes the round trip only
    // in the three encodings named in the loop.
    const QString central = QStringLiteral("Łódź Čeština Šťastný");
    for (const QString& name : Encodings::names()) {
        ASSERT_TRUE(Encodings::isSupported(name)) << name.toStdString();
        const QByteArray b = Encodings::encode(german, name);
        EXPECT_EQ(Encodings::decode(b, name), german) << name.toStdString();
        if (name == "windows-1250" || name == "x-mac-ce" || name == "UTF-8") {
            EXPECT_EQ(Encodings::decode(Encodings::encode(central, name), name), central)
                << name.toStdString();
        }
    }
    // single-byte encodings really are single-byte
    EXPECT_EQ(Encodings::encode(QStringLiteral("ä"), "windows-1252"), QByteArray("\xe4"));
    // The same letter has a different byte here, 0x8a against 0xe4 in windows-1252, so mixing up
    // the two tables would show.
    EXPECT_EQ(Encodings::encode(QStringLiteral("ä"), "macintosh"), QByteArray("\x8a"));
}

// canEncode() judges characters and canDecode() judges bytes. One character without a place is
// enough for a no: Ω exists in macintosh but not in windows-1252, and 中 in neither.
TEST(Encodings, TellWhatAnEncodingCanHoldAndRead)
{
    const struct {
        const char* name;
        QString text;
        bool encodes;
    } enc[] = {
        {"UTF-8", QStringLiteral("Ω 中 ü"), true},
        {"windows-1252", QStringLiteral("Grüße €"), true},
        {"windows-1252", QStringLiteral("Ω"), false},
        {"macintosh", QStringLiteral("Grüße Ω"), true},
        {"macintosh", QStringLiteral("中"), false},
    };
    for (const auto& c : enc)
        EXPECT_EQ(Encodings::canEncode(c.text, c.name), c.encodes) << c.name;

    EXPECT_TRUE(Encodings::canDecode(QByteArray("a\xc3\xbc"), "UTF-8"));
    // 0xfc cannot begin a UTF-8 sequence, while the pair c3 bc above is a complete ü.
    EXPECT_FALSE(Encodings::canDecode(QByteArray("a\xfc"), "UTF-8"));
    EXPECT_FALSE(Encodings::canDecode(QByteArray("a\xc3"), "UTF-8")); // cut in a character
    // A file with NUL bytes (a picture, UTF-16) is no text in any of the encodings.
    for (const char* enc : { "UTF-8", "windows-1252", "macintosh" })
        EXPECT_FALSE(Encodings::canDecode(QByteArray("a\0b", 3), enc)) << enc;
    // The byte refused as UTF-8 above is an ordinary ü here; in macintosh ü is 0x9f.
    EXPECT_TRUE(Encodings::canDecode(QByteArray("a\xfc"), "windows-1252"));
    EXPECT_TRUE(Encodings::canDecode(QByteArray("a\x9f"), "macintosh"));
}

TEST(ClockTest, DateTextsAreDayMonthYear)
{
    // A fixed time makes today() give 5 March 2026 on whatever day the test runs. It would stay
    // set for later tests in the same process, hence the reset at the end.
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(8, 0)));
    EXPECT_EQ(Clock::dateText(Clock::today()), "05.03.2026");
    EXPECT_EQ(Clock::parseDateText("5.3.2026"), QDate(2026, 3, 5));
    // A two-digit year is refused rather than completed with a guessed century.
    EXPECT_FALSE(Clock::parseDateText("05.03.26").isValid());
    // The right shape is not enough: the day must exist in the calendar.
    EXPECT_FALSE(Clock::parseDateText("31.02.2026").isValid());
    Clock::setNow({});
}

// The year is filled up to four characters with a minus sign counted among them, so 999 gives
// "0999" and -44 gives "-044". A longer year is written in full, and a null date gives an empty
// text.
TEST(ClockTest, DateTextEdges)
{
    const struct {
        QDate date;
        const char* text;
    } cases[] = {{QDate(2026, 12, 31), "31.12.2026"}, {QDate(999, 1, 9), "09.01.0999"},
                 {QDate(12345, 6, 7), "07.06.12345"}, {QDate(-44, 3, 15), "15.03.-044"},
                 {QDate(), ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Clock::dateText(c.date), QString::fromUtf8(c.text)) << c.text;
}

// Day and month take one or two digits and the year exactly four. ASCII blanks around the date are
// dropped, but a blank inside it ("5 .3.2026") or a character left over after it makes the text
// invalid. Year 0 is refused too, as QDate has no such year.
TEST(ClockTest, ParseDateTextTable)
{
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {" 5.3.2026 ", QDate(2026, 3, 5)},   {"\t05.03.2026\r\n", QDate(2026, 3, 5)},
        {"\v1.1.2000\f", QDate(2000, 1, 1)}, {"29.2.2024", QDate(2024, 2, 29)},
        {"29.2.2023", QDate()},             {"5.3.2026x", QDate()},
        {"123.4.2026", QDate()},            {"1.123.2026", QDate()},
        {"1.1.20261", QDate()},             {"1.1.999", QDate()},
        {"1..2026", QDate()},               {".1.2026", QDate()},
        {"1.1.0000", QDate()},              {"0.1.2026", QDate()},
        {"5 .3.2026", QDate()},             {"", QDate()},
        {"   ", QDate()},                   {"5.3.2026\n\n", QDate(2026, 3, 5)},
        // blanks and digits outside ASCII
        {"\u00a05.3.2026", QDate()},         {"5.3.2026\u2003", QDate()},
        {"\u0665.3.2026", QDate()},          {"5.3.\uff12\uff10\uff12\uff16", QDate()},
        {"5.3.2026\u00e4", QDate()},         {"\U0001D7D3.3.2026", QDate()},
    };
    // A refused text must come back as the null QDate(), so one comparison serves both the
    // accepted and the refused rows.
    for (const auto& c : cases)
        EXPECT_EQ(Clock::parseDateText(QString::fromUtf8(c.text)), c.date) << c.text;
    // The NUL is appended to a QString because a const char* row in the table would end at it and
    // test the plain date instead.
    QString withNul = QStringLiteral("5.3.2026");
    withNul += QChar(0);
    EXPECT_FALSE(Clock::parseDateText(withNul).isValid());
}

class FileIOTest : public ProgramFolderTest {};

TEST_F(FileIOTest, FailedWriteKeepsOldFileWhole)
{
    const QString f = writeFile("liste.txt", "alt");
    // From here a write breaks off after 2 bytes, which "neuer Inhalt" exceeds. The limit has to
    // be lifted with -1 before the second write, whose 4 bytes would exceed it as well.
    FileIO::setFailAfterBytes(2);
    auto r = FileIO::writeText(f, "neuer Inhalt");
    FileIO::setFailAfterBytes(-1);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.written.isEmpty()) << "a failed write wrote nothing";
    EXPECT_EQ(readFile("liste.txt"), "alt");
    // Three characters become four bytes, since ü takes two in UTF-8; written holds the encoded
    // bytes, not the characters.
    r = FileIO::writeText(f, "neü");
    EXPECT_TRUE(r);
    EXPECT_EQ(r.written, QByteArray("ne\xc3\xbc")) << "the bytes the file now holds";
    EXPECT_EQ(readFile("liste.txt"), "neü");
}

// The two targets fail for different reasons, and the caller can tell them apart by the error
// value. The missing parent folder is reported, not created.
TEST_F(FileIOTest, FolderTargetAndMissingParentAreErrors)
{
    QDir(dir()).mkdir("ordner");
    EXPECT_EQ(FileIO::writeText(path("ordner"), "x").error, FileIO::Error::IsFolder);
    EXPECT_EQ(FileIO::writeText(path("fehlt/x.txt"), "x").error, FileIO::Error::ParentMissing);
    EXPECT_EQ(ProgramFolder::path(), QDir(dir()).absolutePath());
}

// Joins the folder fixture with the fault parameter, so the TEST_P body below runs once for each
// fault the suite is instantiated with.
class FileIOWriteFaults : public ProgramFolderTest, public WriteFaultParam {};

TEST_P(FileIOWriteFaults, AreErrorsWithAReasonAndKeepTheOldFile)
{
    const QString target = path("Listen/liste.txt");
    // Two sizes let each fault meet a short and a much longer write.
    for (const int size : {700, 40000}) {
        SCOPED_TRACE(size);
        // The write goes in as a callback so that expectWriteFault() can run it against the target
        // while the fault is in place.
        expectWriteFault(target, [&](ScriptedDialogs&) {
            const FileIO::WriteResult r = FileIO::writeBytes(target, QByteArray(size, 'n'));
            EXPECT_FALSE(r);
            EXPECT_FALSE(r.message.isEmpty());
        }, QString());
    }
}
ZEL_WRITE_FAULTS(FileIOWriteFaults);

TEST(FileIONames, SafeNames)
{
    // A name that a folder path joined with it would not keep inside the folder.
    const QString folder = QDir::tempPath();
    // Each row gives a name, whether it may be used as it stands, and what sanitizing leaves of
    // it. A colon matters only at the front, where Qt takes the name for a resource path: "a:b" is
    // kept, ":55" becomes "55". Control characters go as well, so "\t:a" must lose both the tab
    // and the colon that would then lead the name.
    const struct {
        const char* name;
        bool safe;
        const char* sanitized;
    } cases[] = {
        {":55", false, "55"}, {":\v55\v", false, "55"}, {"::/x", false, "x"}, {":", false, ""},
        {"\t:a", false, "a"}, {"a:b", true, "a:b"}, {".:", true, ".:"}, {"/..:", false, "..:"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileIO::isSafeFileName(QString::fromUtf8(c.name)), c.safe) << c.name;
        const QString name = FileIO::sanitizeFileName(QString::fromUtf8(c.name));
        EXPECT_EQ(name, QString::fromUtf8(c.sanitized)) << c.name;
        // Sanitizing can leave a name that is still unusable, so only results that pass
        // isSafeFileName() are joined with the folder. Those must land directly in it, which
        // absolutePath() of the joined path shows.
        if (FileIO::isSafeFileName(name)) {
            EXPECT_EQ(QFileInfo(QDir(folder).filePath(name)).absolutePath(), folder) << c.name;
        }
    }
    EXPECT_TRUE(FileIO::isSafeFileName("Meier, Anna"));
    EXPECT_FALSE(FileIO::isSafeFileName("../x"));
    EXPECT_FALSE(FileIO::isSafeFileName(".."));
    EXPECT_FALSE(FileIO::isSafeFileName("a\nb"));
    // Separators and control characters are left out, not replaced, so different names can end up
    // the same.
    EXPECT_EQ(FileIO::sanitizeFileName("a/b\\c\td"), "abcd");
    // "\r\n" counts as one line end, not two; a lone "\r" or "\n" ends a line as well.
    EXPECT_EQ(FileIO::splitLines("a\r\nb\rc\nd"), QStringList({"a", "b", "c", "d"}));
}

class DatabaseTest : public ProgramFolderTest {};

TEST_F(DatabaseTest, BoundParametersAndRollback)
{
    Database db;
    ASSERT_TRUE(db.open(path("t.rbd"), true));
    ASSERT_TRUE(db.exec("CREATE TABLE T (name TEXT, n INTEGER)"));
    // The quote and the semicolon are bound as a value, so they stay data; the query below reads
    // the name back unchanged.
    EXPECT_TRUE(db.exec("INSERT INTO T VALUES (?, ?)", {QString("O'Brien; DROP TABLE T"), 3}));
    {
        // There is no commit() in this block, so the destructor undoes the insert. The single row
        // counted afterwards proves it.
        Transaction t(db);
        db.exec("INSERT INTO T VALUES (?, ?)", {QString("weg"), 1});
    } // rolled back
    auto rows = db.query("SELECT name, n FROM T");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toString(), "O'Brien; DROP TABLE T");
    EXPECT_EQ(rows[0][1].toInt(), 3);
    EXPECT_TRUE(db.tableExists("T"));
    EXPECT_FALSE(db.exec("INSERT INTO Nope VALUES (1)"));
    EXPECT_EQ(db.error(), QString::fromUtf8("Die Datenbankanweisung ist fehlerhaft."));
    // a call runs exactly one statement, or none and fails
    EXPECT_TRUE(db.exec("INSERT INTO T VALUES ('a', 1);  \n"));
    // Neither half may run: the count of 2 below is the O'Brien row and 'a', without 'b' or 'c'.
    EXPECT_FALSE(db.exec("INSERT INTO T VALUES ('b', 2); INSERT INTO T VALUES ('c', 3)"));
    EXPECT_FALSE(db.exec("  "));
    EXPECT_FALSE(db.error().isEmpty());
    EXPECT_EQ(db.query("SELECT name FROM T").size(), 2);
    Database missing;
    // With false as the second argument a file that does not exist is an error, where true above
    // let open() create it.
    EXPECT_FALSE(missing.open(path("none.rbd"), false));
}

#include "platform/PageSetupText.h"
#include "platform/WindowRegistry.h"

TEST(PageSetupTextTest, RoundTripsLandscapeA4)
{
    QPageLayout l(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 20, 30, 40),
                  QPageLayout::Point);
    QPageLayout back = PageSetupText::fromText(PageSetupText::toText(l));
    ASSERT_TRUE(back.isValid());
    EXPECT_EQ(back.orientation(), QPageLayout::Landscape);
    // A4 is about 595 by 842 points, and landscape makes the long side the width.
    EXPECT_NEAR(back.fullRectPoints().width(), 842, 1);
    // 20 points are 7.056 mm, stored as 706 hundredths and read back as 20.013 points, so an exact
    // comparison would fail.
    EXPECT_NEAR(back.margins(QPageLayout::Point).top(), 20, 0.03); // 1/100 mm steps
    QPageLayout mm(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                   QPageLayout::Millimeter);
    // Margins are written in hundredths of a millimetre: 25 mm becomes 2500.
    EXPECT_TRUE(PageSetupText::toText(mm).contains("MarginLeft=2500;MarginTop=2500"));
    EXPECT_NEAR(
        PageSetupText::fromText("Paper=A4;MarginLeft=2500").margins(QPageLayout::Millimeter).left(),
        25.0, 0.001);
    // A value that is no number makes the whole layout invalid instead of falling back to a
    // default margin.
    EXPECT_FALSE(PageSetupText::fromText("Paper=A4;MarginLeft=zwei").isValid());
    EXPECT_FALSE(PageSetupText::fromText("Unsinn").isValid());
    // blanks around keys and values, empty fields; a key without "=" has an empty value
    const QPageLayout spaced = PageSetupText::fromText(" Paper = A5 ;; Orientation = landscape ;");
    ASSERT_TRUE(spaced.isValid());
    EXPECT_EQ(spaced.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(spaced.pageSize().id(), QPageSize::A5);
    EXPECT_FALSE(PageSetupText::fromText("Paper=A4;Width").isValid());
    EXPECT_FALSE(PageSetupText::fromText("Paper=A4=A5").isValid()); // the value is all after the first "="
    EXPECT_FALSE(PageSetupText::fromText("").isValid());
    // A size that cannot serve as a sheet needs a named paper to fall back on. Without one the
    // text is refused; with Paper=A5 the next check gets that paper's width of 420 points.
    EXPECT_FALSE(PageSetupText::fromText("Width=100;Height=1").isValid());
    EXPECT_NEAR(PageSetupText::fromText("Paper=A5;Width=100;Height=1").fullRectPoints().width(),
                420, 1);
    // A sheet larger than any paper size (a damaged file) would make a preview page picture of
    // gigabytes: it is read as its named paper, or not at all.
    EXPECT_FALSE(PageSetupText::fromText("Qaper=A4;Width=099999;Height=099999").isValid());
    EXPECT_NEAR(PageSetupText::fromText("Paper=A5;Width=99999;Height=595").fullRectPoints().width(),
                420, 1);
    // The upper limit must still let the full A0 sheet through, so its own size is written as text
    // and read back.
    const QSizeF a0 = QPageSize(QPageSize::A0).size(QPageSize::Point);
    EXPECT_NEAR(PageSetupText::fromText(QStringLiteral("Paper=A0;Width=%1;Height=%2")
                                            .arg(a0.width()).arg(a0.height()))
                    .fullRectPoints().height(),
                a0.height(), 1);
}

TEST(WindowRegistryTest, OpensRegisteredWindowsOnly)
{
    int opened = 0;
    // The probe makes no widget; it counts its openings, and the second callback reports it open
    // once the count is above zero. The lambdas refer to the local counter, so remove() has to run
    // before the test returns or the registry would keep references to a dead variable.
    WindowRegistry::add("Probe", {[&]() -> QWidget* { ++opened; return nullptr; },
                                  [&] { return opened > 0; }, {}});
    EXPECT_FALSE(WindowRegistry::has("Fehlt"));
    EXPECT_EQ(WindowRegistry::open("Fehlt"), nullptr);
    EXPECT_FALSE(WindowRegistry::isOpen("Probe"));
    WindowRegistry::open("Probe");
    EXPECT_TRUE(WindowRegistry::isOpen("Probe"));
    EXPECT_FALSE(WindowRegistry::openFile("Probe", "/x"));
    {
        ScriptedDialogs d;
        // The two messages are scripted in the order of the calls below: first for the window that
        // is open already, then for the name nobody registered.
        d.message("schon geöffnet").message("noch nicht");
        EXPECT_FALSE(WindowRegistry::readyForList("Probe"));
        EXPECT_FALSE(WindowRegistry::readyForList("Fehlt"));
    }
    WindowRegistry::remove("Probe");
}

TEST(Encodings, BrokenSequenceAtTheEndIsNotDropped)
{
    // a Latin-1 letter at the very end of a file read as UTF-8
    EXPECT_EQ(Encodings::decode(QByteArray("Jan M\xfc"), "UTF-8"), QString("Jan M") + QChar(0xFFFD));
    // 0xc3 announces a second byte that never comes. A decoder that waits for it would return just
    // "ab", so the end of the input must turn the open sequence into U+FFFD.
    EXPECT_EQ(Encodings::decode(QByteArray("ab\xc3"), "UTF-8"), QString("ab") + QChar(0xFFFD));
    EXPECT_EQ(Encodings::decode(QByteArray("M\xfc"), "windows-1252"), QStringLiteral("Mü"));
}

TEST_F(DatabaseTest, FailedCommitRollsBack)
{
    Database db;
    ASSERT_TRUE(db.open(path("t.rbd"), true));
    // SQLite checks foreign keys only on connections that ask for it; without this line the commit
    // below would succeed.
    ASSERT_TRUE(db.exec("PRAGMA foreign_keys = ON"));
    ASSERT_TRUE(db.exec("CREATE TABLE P (id INTEGER PRIMARY KEY)"));
    // DEFERRABLE INITIALLY DEFERRED moves the check from the statement to the commit. That is why
    // inserting 42 succeeds although P is empty.
    ASSERT_TRUE(db.exec("CREATE TABLE C (p INTEGER REFERENCES P(id) DEFERRABLE INITIALLY DEFERRED)"));
    {
        Transaction t(db);
        ASSERT_TRUE(t.active());
        ASSERT_TRUE(db.exec("INSERT INTO C VALUES (?)", {42}));
        EXPECT_FALSE(t.commit()); // the deferred check fails at commit
        EXPECT_FALSE(db.error().isEmpty());
    }
    EXPECT_TRUE(db.query("SELECT p FROM C").isEmpty());
    // SQLite leaves the transaction open when a commit fails on a deferred key, and it does not
    // nest transactions. This one can become active only if the failed one was rolled back.
    Transaction next(db); // no transaction is left open
    EXPECT_TRUE(next.active());
    EXPECT_TRUE(db.exec("INSERT INTO P VALUES (?)", {1}));
    EXPECT_TRUE(next.commit());
    EXPECT_EQ(db.query("SELECT id FROM P").size(), 1);
}

// A database another connection holds locked: a statement waits about a second, then fails
// with SQLite's message; a transaction that met the lock waits once, not per statement.
TEST_F(DatabaseTest, LockedByAnotherConnectionFailsAfterAboutASecond)
{
    Database mine, other;
    ASSERT_TRUE(mine.open(path("t.rbd"), true));
    ASSERT_TRUE(mine.exec("CREATE TABLE T (n INTEGER)"));
    ASSERT_TRUE(other.open(path("t.rbd")));
    // BEGIN IMMEDIATE takes the write lock at once, and it is held until the COMMIT near the end
    // of the test.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    ASSERT_TRUE(other.exec("INSERT INTO T VALUES (1)"));

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(mine.exec("INSERT INTO T VALUES (2)"));
    const qint64 once = clock.elapsed();
    // The lower bound shows that the statement did wait for the lock, the upper one that it did
    // not wait a second time.
    EXPECT_GE(once, 800);
    EXPECT_LT(once, 1800);
    EXPECT_EQ(mine.error(), QString::fromUtf8("Die Datenbank wird gerade von einem anderen Programm benutzt."));
    EXPECT_TRUE(mine.busy());

    clock.restart();
    {
        Transaction t(mine);
        // Beginning succeeds despite the foreign lock, so it is the first insert that meets it.
        ASSERT_TRUE(t.active());
        // If each of the ten inserts waited its own second, the loop would take about ten; the
        // limit of 2500 ms below leaves room for one wait and some slack.
        for (int i = 0; i < 10; ++i)
            EXPECT_FALSE(mine.exec("INSERT INTO T VALUES (?)", {i}));
        EXPECT_EQ(mine.error(), QString::fromUtf8("Die Datenbank wird gerade von einem anderen Programm benutzt."));
        EXPECT_FALSE(t.commit());
    }
    EXPECT_LT(clock.elapsed(), 2500);

    // once the lock is gone the same connection writes again
    ASSERT_TRUE(other.exec("COMMIT"));
    EXPECT_TRUE(mine.exec("INSERT INTO T VALUES (3)"));
    // The two rows are 1 from the other connection and 3 from this one; the refused inserts left
    // nothing behind.
    EXPECT_EQ(mine.query("SELECT n FROM T ORDER BY n").size(), 2);
}

// Dates take the German short form whatever the system's locale. The system locale is read
// once per process, so the check runs in a child process of this test binary under English.
TEST(ClockTest, ShortDateIsGermanUnderAnEnglishSystemLocale)
{
    // The variable marks the child process. It must be tested first, since the child runs this
    // same test and would otherwise start a child of its own.
    if (qEnvironmentVariableIsSet("ZEL_ENGLISH_CHILD")) {
        // Makes sure the child really sees an English system; under any other the checks that
        // follow would prove little.
        ASSERT_EQ(QLocale::system().language(), QLocale::English);
        Clock::setNow(QDateTime(QDate(2026, 12, 19), QTime(8, 0)));
        EXPECT_EQ(Clock::shortDateFormat(), "dd.MM.yyyy");
        EXPECT_EQ(Clock::today().toString(Clock::shortDateFormat()), "19.12.2026");
        EXPECT_EQ(QDate::fromString("05.03.2026", Clock::shortDateFormat()), QDate(2026, 3, 5));
        Clock::setNow({});
        return;
    }
    EXPECT_EQ(Clock::shortDateFormat(), "dd.MM.yyyy");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZEL_ENGLISH_CHILD", "1");
    // LC_ALL outranks LANG and the single LC_ variables, so settings inherited from the parent
    // cannot win.
    env.insert("LC_ALL", "en_US.UTF-8");
    env.insert("LANG", "en_US.UTF-8");
    env.insert("LANGUAGE", "en_US");
    child.setProcessEnvironment(env);
    // The filter repeats this test's suite and name and has to follow when either is renamed.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ClockTest.ShortDateIsGermanUnderAnEnglishSystemLocale"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitCode(), 0) << out.constData();
    // The exit code alone is not enough: googletest also returns 0 when a filter matches no test.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.constData();
}

// A statement run again and again (its compiled form kept) gives each call's own rows, holds
// no lock between calls, follows a changed table, and still runs after one of its calls
// failed; more statements than are kept run as well.
TEST_F(DatabaseTest, AStatementRunAgainGivesEachCallsOwnRows)
{
    Database db, other;
    ASSERT_TRUE(db.open(path("t.rbd"), true));
    ASSERT_TRUE(db.exec("CREATE TABLE T (name TEXT UNIQUE, n INTEGER)"));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(db.exec("INSERT INTO T VALUES (?1, ?2)", {QStringLiteral("s%1").arg(i), i}));
    for (int i = 0; i < 5; ++i) {
        const auto rows = db.query("SELECT name FROM T WHERE n = ?1", {i});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][0].toString(), QStringLiteral("s%1").arg(i));
    }
    // a call without the parameter of the call before binds none of it
    EXPECT_TRUE(db.query("SELECT name FROM T WHERE n = ?1").isEmpty());
    // no lock is held between calls: another connection writes at once
    ASSERT_TRUE(other.open(path("t.rbd")));
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(other.exec("INSERT INTO T VALUES ('x', 9)"));
    // Well under the second or so that a statement waits for a lock, so a lock left by the queries
    // above would show here.
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(db.query("SELECT name FROM T WHERE n = ?1", {9}).size(), 1);
    // a failed call, then the same statement again
    EXPECT_FALSE(db.exec("INSERT INTO T VALUES (?1, ?2)", {QStringLiteral("s1"), 1}));
    EXPECT_EQ(db.error(), QString::fromUtf8("Der Eintrag verletzt eine Regel der Datenbank."));
    EXPECT_TRUE(db.exec("INSERT INTO T VALUES (?1, ?2)", {QStringLiteral("s7"), 7}));
    // the table changed by the other connection: the kept statement follows it
    ASSERT_TRUE(db.query("SELECT * FROM T WHERE n = ?1", {7}).value(0).size() == 2);
    ASSERT_TRUE(other.exec("ALTER TABLE T ADD COLUMN extra TEXT DEFAULT 'e'"));
    // This is the same SQL text as two statements before, when it gave two columns. A kept form
    // that still used the old column list would miss the third.
    const auto wide = db.query("SELECT * FROM T WHERE n = ?1", {7});
    ASSERT_EQ(wide.size(), 1);
    EXPECT_EQ(wide[0].size(), 3);
    EXPECT_EQ(wide[0][2].toString(), "e");
    // many different statements, more than are kept
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(db.query(QStringLiteral("SELECT %1 FROM T WHERE n = ?1").arg(i), {7})
                      .value(0).value(0).toInt(), i);
    // closing and opening again
    db.close();
    // Compiled statements belong to the connection they were made on, so after reopening, the SQL
    // used before must be compiled afresh.
    ASSERT_TRUE(db.open(path("t.rbd")));
    EXPECT_EQ(db.query("SELECT name FROM T WHERE n = ?1", {3}).value(0).value(0).toString(), "s3");
}
