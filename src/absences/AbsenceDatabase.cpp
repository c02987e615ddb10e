/*
 * Opens the SQLite file of the absences for its callers and makes sure both tables are there
 * before they use it. openOrCreate first proves that the file can be read, then creates what is
 * missing in one transaction, and closes the connection again on each failure. Whether the file
 * existed beforehand steers the whole path: an existing file is never removed, a new one is
 * deleted when its set-up fails. The teacher is told the reason in a message, with separate texts
 * for a locked and a damaged file.
 */
#include "absences/AbsenceDatabase.h"

#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

namespace AbsenceDatabase {

QString fileName() { return QStringLiteral("KursFehlzeiten.rbd"); }

QString path() { return ProgramFolder::file(fileName()); }

static const char* const kTermine =
    "CREATE TABLE Termine (TerminNummer Integer, Semester Integer, TerminArt VarChar, "
    "TerminText VarChar, TerminDat1 VarChar, TerminDat2 VarChar, TerminDat3 VarChar)";
static const char* const kSchFehlz =
    "CREATE TABLE SchFehlz (SchName VarChar, Stufe VarChar, KursName VarChar, "
    "Semester integer, FehlzDatum VarChar, FehlzStdn Integer, FehlzArt VarChar)";

QString schemaSql()
{
    // The two statements carry no semicolon of their own because openOrCreate runs them one at a
    // time; as a script they need one each.
    return QString::fromLatin1(kTermine) + QStringLiteral(";\n") + QString::fromLatin1(kSchFehlz)
        + QStringLiteral(";\n");
}

namespace {

bool locked(const Database& db) { return db.busy(); }

void sayDamaged()
{
    Dialogs::msgBox(QStringLiteral("Keine Verbindung zur Datenbank."),
                    QStringLiteral("Die Fehlzeiten-Datenbank %1 ist beschädigt oder keine "
                                   "Datenbank. Sie wurde so gelassen, wie sie ist. Bitte ersetzen "
                                   "Sie sie durch eine Sicherungskopie, oder benennen Sie sie um: "
                                   "Beim nächsten Öffnen des Kalenders oder der Fehlzeiten wird "
                                   "dann eine neue, leere Datenbank angelegt.")
                        .arg(fileName()));
}

void sayLocked()
{
    Dialogs::msgBox(QStringLiteral("Die Fehlzeiten-Datenbank %1 wird gerade von einem anderen "
                                   "Programm benutzt.")
                        .arg(fileName()),
                    QStringLiteral("Bitte das andere Programm schließen (auch dieses Programm, "
                                   "wenn es ein zweites Mal läuft). Beim nächsten Öffnen des "
                                   "Kalenders oder der Fehlzeiten wird die Datenbank erneut "
                                   "geöffnet."));
}

} // namespace

bool openOrCreate(Database& db)
{
    const QString file = path();
    // This must be asked before the open, which creates a missing file; afterwards the answer
    // would be lost.
    const bool existed = QFileInfo::exists(file);
    db.close();
    if (!db.open(file, true)) {
        if (!existed)
            Dialogs::msgBox(QStringLiteral("Datenbankfehler\n\nFehler beim Einrichten der Datenbank."));
        Dialogs::msgBox(QStringLiteral("Keine Verbindung zur Datenbank."), db.error());
        return false;
    }
    // SQLite opens lazily: a file that is no database only fails at its first read.
    bool readable = false;
    db.query(QStringLiteral("SELECT name FROM sqlite_master"), {}, &readable);
    bool damaged = false;
    if (readable && existed) {
        // a file cut short reads its first page and fails only beyond it
        const QVector<QVariantList> check = db.query(QStringLiteral("PRAGMA quick_check"), {}, &readable);
        // A sound database answers quick_check with the single row "ok"; other rows mean damage. A
        // check that could not run is not damage by itself, and db.damaged() decides below.
        damaged = readable
            && !(check.size() == 1 && check[0].value(0).toString() == QLatin1String("ok"));
        readable = readable && !damaged;
    }
    if (!readable && existed) {
        // The lock state, the damage and the error text are fetched before close, as they belong
        // to the open connection. A lock is reported first, since a busy file says nothing about
        // damage.
        const bool busy = locked(db);
        damaged = damaged || db.damaged();
        const QString why = db.error();
        db.close();
        if (busy)
            sayLocked();
        else if (damaged)
            sayDamaged();
        else
            Dialogs::msgBox(QStringLiteral("Keine Verbindung zur Datenbank."), why);
        return false;
    }
    const bool haveTermine = db.tableExists(QStringLiteral("Termine"));
    const bool haveFehlz = db.tableExists(QStringLiteral("SchFehlz"));
    if (haveTermine && haveFehlz)
        return true;

    // Takes the error and the lock state before rollback can replace them, and removes the file
    // only once it is closed. It returns false so that each step can end with it.
    auto fail = [&]() {
        const QString msg = db.error();
        const bool busy = locked(db);
        db.rollback();
        db.close();
        if (!existed)
            QFile::remove(file);
        if (busy)
            sayLocked();
        else
            Dialogs::msgBox(QStringLiteral("Datenbankfehler: ") + msg);
        return false;
    };
    if (!db.begin())
        return fail();
    // Only the missing table is created, so a file holding just one of them keeps that table and
    // its rows.
    if (!haveTermine && !db.exec(QString::fromLatin1(kTermine)))
        return fail();
    if (!haveFehlz && !db.exec(QString::fromLatin1(kSchFehlz)))
        return fail();
    if (!db.commit())
        return fail();
    return true;
}

} // namespace AbsenceDatabase
