// The absence database file: created with both tables, tables added to a file without them,
// and the three ways it fails.
#include "absences/AbsenceDatabase.h"

#include "platform/Database.h"
#include "platform/ProgramFolder.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

using AbsenceDatabaseTest = ProgramFolderTest;

// Lists the tables of the file by name. The tool prints them in padded columns, so the output is
// split at runs of white space, which works as long as no name contains a blank. The order depends
// on the way taken, so callers should sort before comparing.
QStringList tablesOf(const QString& file)
{
    // Ask the real sqlite3 tool when it is there, else the wrapper.
    const QString tool = QStandardPaths::findExecutable("sqlite3");
    if (!tool.isEmpty()) {
        QProcess p;
        p.start(tool, {file, ".tables"});
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
    Database db;
    db.open(file);
    QStringList t;
    for (const QVariantList& row : db.query("SELECT name FROM sqlite_master WHERE type='table'"))
        t << row.value(0).toString();
    return t;
}

} // namespace

// Checks the new file from outside, through tablesOf and a second connection, so that the result
// does not rest on what the creating connection still holds.
TEST_F(AbsenceDatabaseTest, IsCreatedWithBothTables)
{
    Database db;
    ScriptedDialogs d;
    EXPECT_TRUE(AbsenceDatabase::openOrCreate(db));
    EXPECT_TRUE(db.isOpen());
    // Closed before the file is inspected, so the tables must really have reached the disk.
    db.close();
    QStringList t = tablesOf(path("KursFehlzeiten.rbd"));
    t.sort();
    EXPECT_EQ(t, QStringList({"SchFehlz", "Termine"}));
    Database check;
    ASSERT_TRUE(check.open(path("KursFehlzeiten.rbd")));
    // table_info gives one row per column, with the position in field 0 and the name in field 1;
    // cols[3] is therefore the fourth column. The size is asserted first so that the index is
    // valid.
    const auto cols = check.query("PRAGMA table_info(SchFehlz)");
    ASSERT_EQ(cols.size(), 7);
    EXPECT_EQ(cols[3].value(1).toString(), "Semester");
    // sqlite_master keeps the text of the CREATE TABLE statement, so this also catches a changed
    // spelling of the declared type.
    const auto sql = check.query("SELECT sql FROM sqlite_master WHERE name='SchFehlz'");
    ASSERT_EQ(sql.size(), 1);
    EXPECT_TRUE(sql[0].value(0).toString().contains("Semester integer,")); // as declared
    EXPECT_EQ(check.query("PRAGMA table_info(Termine)").size(), 7);
}

// Starts from a file with a one-column Termine and no SchFehlz: the missing table has to be added
// without touching the existing one.
TEST_F(AbsenceDatabaseTest, WithoutTablesGetsThem)
{
    {
        Database raw;
        ASSERT_TRUE(raw.open(path("KursFehlzeiten.rbd"), true));
        ASSERT_TRUE(raw.exec("CREATE TABLE Termine (TerminNummer Integer)"));
        ASSERT_TRUE(raw.exec("INSERT INTO Termine VALUES (5)"));
    }
    Database db;
    ScriptedDialogs d;
    EXPECT_TRUE(AbsenceDatabase::openOrCreate(db));
    EXPECT_TRUE(db.tableExists("SchFehlz"));
    // The row inserted above must still be there; a Termine dropped and made anew would give 0
    // rows.
    EXPECT_EQ(db.query("SELECT TerminNummer FROM Termine").size(), 1); // kept as it was
}

// Each damaged file must lead to one message, a closed database and a file with the same bytes as
// before.
TEST_F(AbsenceDatabaseTest, ThatIsNoDatabaseOrDamagedIsReportedAndKept)
{
    // a sound database of both tables, cut short
    {
        Database make;
        ASSERT_TRUE(make.open(path("heil.rbd"), true));
        ASSERT_TRUE(make.exec("CREATE TABLE Termine (TerminNummer Integer)"));
        ASSERT_TRUE(make.exec("CREATE TABLE SchFehlz (SchName VarChar)"));
        // 200 rows of 100 characters hold 20,000 characters, enough to fill more than two pages of
        // 4096 bytes.
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(make.exec("INSERT INTO SchFehlz VALUES (?)", {QString(100, u'x')}));
    }
    const QByteArray whole = readFile("heil.rbd");
    // Guards the cases below: 4096 + 10 = 4106 bytes must be a true cut through the second page.
    // The 100 bytes of the other cut are exactly SQLite's file header, so the signature is right
    // but the first page is incomplete.
    ASSERT_GT(whole.size(), 8192);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"no SQLite file", QByteArray(2048, 'x')},
        {"the header alone", whole.left(100)},
        {"cut after the first page", whole.left(4096 + 10)},
    };
    // Database and dialogs are new in each pass, so a transcript of size 1 counts the messages of
    // this case alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("KursFehlzeiten.rbd", c.bytes);
        Database db;
        ScriptedDialogs d;
        d.message("Keine Verbindung zur Datenbank.");
        EXPECT_FALSE(AbsenceDatabase::openOrCreate(db));
        ASSERT_EQ(d.transcript.size(), 1);
        EXPECT_EQ(d.transcript[0],
                  QString::fromUtf8("Keine Verbindung zur Datenbank. | Die Fehlzeiten-Datenbank "
                                    "KursFehlzeiten.rbd ist beschädigt oder keine Datenbank. Sie "
                                    "wurde so gelassen, wie sie ist. Bitte ersetzen Sie sie durch "
                                    "eine Sicherungskopie, oder benennen Sie sie um: Beim nächsten "
                                    "Öffnen des Kalenders oder der Fehlzeiten wird dann eine neue, "
                                    "leere Datenbank angelegt."));
        EXPECT_FALSE(db.isOpen());
        // Compares the content byte by byte, so a repair attempt or a fresh empty database in its
        // place would fail here.
        EXPECT_EQ(readFile("KursFehlzeiten.rbd"), c.bytes);
    }
}

// BEGIN EXCLUSIVE keeps other connections from reading, so the first case fails although both
// tables exist. BEGIN IMMEDIATE still lets them read but not write; the second case therefore has
// Andere in place of SchFehlz, so that a table must be created and the write meets the lock.
TEST_F(AbsenceDatabaseTest, ThatAnotherProgramHoldsLockedSaysSoAndOpensOnceItIsFree)
{
    // Locked for reading at the first look, or for writing when the tables are to be made.
    const struct {
        const char *lock, *table;
    } cases[] = {{"BEGIN EXCLUSIVE", "SchFehlz"}, {"BEGIN IMMEDIATE", "Andere"}};
    for (const auto& c : cases) {
        // The second pass needs a file without SchFehlz, and the first pass leaves one that has
        // it.
        QFile::remove(path("KursFehlzeiten.rbd"));
        {
            Database make;
            ASSERT_TRUE(make.open(path("KursFehlzeiten.rbd"), true));
            ASSERT_TRUE(make.exec(QString("CREATE TABLE %1 (x Integer)").arg(c.table)));
            ASSERT_TRUE(make.exec("CREATE TABLE Termine (TerminNummer Integer)"));
        }
        Database other;
        ASSERT_TRUE(other.open(path("KursFehlzeiten.rbd")));
        ASSERT_TRUE(other.exec(c.lock));
        // Declared outside the inner block because the same object is used for both attempts: a
        // refused opening must leave it fit for the next one.
        Database db;
        {
            ScriptedDialogs d;
            d.message("wird gerade von einem anderen Programm benutzt");
            EXPECT_FALSE(AbsenceDatabase::openOrCreate(db));
            ASSERT_EQ(d.transcript.size(), 1) << c.lock;
            EXPECT_TRUE(d.transcript[0].startsWith("Die Fehlzeiten-Datenbank KursFehlzeiten.rbd "
                                                   "wird gerade von einem anderen Programm "
                                                   "benutzt. | "))
                << c.lock;
            EXPECT_TRUE(d.transcript[0].contains("erneut")) << c.lock;
        }
        EXPECT_FALSE(db.isOpen());
        // Nothing was changed in the transaction; the COMMIT only releases the lock.
        ASSERT_TRUE(other.exec("COMMIT"));
        ScriptedDialogs d;
        EXPECT_TRUE(AbsenceDatabase::openOrCreate(db));
        // In the second case this proves that the table refused under the lock is made on the next
        // attempt.
        EXPECT_TRUE(db.tableExists("SchFehlz"));
        db.close();
    }
}

// The program folder is set to a directory that does not exist. SQLite creates files but no
// directories, so the database cannot be made there.
TEST_F(AbsenceDatabaseTest, ThatCannotBeCreatedShowsBothMessages)
{
    ProgramFolder::setPath(dir() + "/fehlt");
    Database db;
    ScriptedDialogs d;
    d.message("Fehler beim Einrichten der Datenbank.");
    d.message("Keine Verbindung zur Datenbank.");
    EXPECT_FALSE(AbsenceDatabase::openOrCreate(db));
    // The title and the text are joined by an empty line. value(0) gives an empty string when no
    // message came, so the test then fails instead of reading past the end.
    EXPECT_EQ(d.messages().value(0), "Datenbankfehler\n\nFehler beim Einrichten der Datenbank.");
}

// Covers a failure after the file could be opened: the tables cannot be written, and no half-made
// database may stay behind for the next opening to find.
TEST_F(AbsenceDatabaseTest, WhoseTablesFailIsRolledBackAndRemoved)
{
    // The journal cannot be made where a folder takes its name, so the first write fails.
    QDir().mkpath(path("KursFehlzeiten.rbd-journal"));
    Database db;
    ScriptedDialogs d;
    d.message("Datenbankfehler: ");
    EXPECT_FALSE(AbsenceDatabase::openOrCreate(db));
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(QFileInfo::exists(path("KursFehlzeiten.rbd")));
    // A text longer than the bare prefix shows that a reason follows it; its wording is left open.
    EXPECT_GT(d.messages().value(0).size(), QString("Datenbankfehler: ").size()); // with the reason
}
