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
        db.close();
        Dialogs::msgBox(QStringLiteral("Keine Verbindung zur Datenbank."));
        return false;
    }
    const bool haveTermine = db.tableExists(QStringLiteral("Termine"));
    const bool haveFehlz = db.tableExists(QStringLiteral("SchFehlz"));
    if (haveTermine && haveFehlz)
        return true;

    auto fail = [&]() {
        const QString msg = db.error();
        db.rollback();
        db.close();
        if (!existed)
            QFile::remove(file);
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
