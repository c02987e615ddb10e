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
    return QString::fromLatin1(kTermine) + QStringLiteral(";\n") + QString::fromLatin1(kSchFehlz)
        + QStringLiteral(";\n");
}

namespace {

// SQLite's text of SQLITE_BUSY: another connection holds the file locked.
bool locked(const Database& db) { return db.error().contains(QLatin1String("database is locked")); }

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
    const bool existed = QFileInfo::exists(file);
    db.close();
    if (!db.open(file, true)) {
        if (!existed)
            Dialogs::msgBox(QStringLiteral("Datenbankfehler\n\nFehler beim Einrichten der Datenbank."));
        Dialogs::msgBox(QStringLiteral("Keine Verbindung zur Datenbank."));
        return false;
    }
    // SQLite opens lazily: a file that is no database only fails at its first read.
    bool readable = false;
    db.query(QStringLiteral("SELECT name FROM sqlite_master"), {}, &readable);
    if (!readable && existed) {
        const bool busy = locked(db);
        db.close();
        if (busy)
            sayLocked();
        else
            Dialogs::msgBox(QStringLiteral("Keine Verbindung zur Datenbank."));
        return false;
    }
    const bool haveTermine = db.tableExists(QStringLiteral("Termine"));
    const bool haveFehlz = db.tableExists(QStringLiteral("SchFehlz"));
    if (haveTermine && haveFehlz)
        return true;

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
    if (!haveTermine && !db.exec(QString::fromLatin1(kTermine)))
        return fail();
    if (!haveFehlz && !db.exec(QString::fromLatin1(kSchFehlz)))
        return fail();
    if (!db.commit())
        return fail();
    return true;
}

} // namespace AbsenceDatabase
