#pragma once
// The school calendar in table Termine of the absence database: one row per school-free
// period or day (number, half-year 1 or 2, kind "F" or "A", text, first and last day).
// Every writer runs in one transaction with bound parameters; any failed statement rolls the
// whole writer back.
#include <QString>
#include <QStringList>
#include <QVector>

class Database;

namespace CalendarTable {

struct Entry {
    qint64 number = 0;
    int halfYear = 0;
    QString kind; // "F" or "A"
    QString text;
    QString first; // dd.mm.yyyy as stored
    QString last;  // "" for a single day
};

// How a writer ended.
struct Outcome {
    enum Kind { Done, NoConnection, DatabaseError, NotFound, Refused };
    Kind kind = Done;
    QString error; // the database's message for DatabaseError; what was refused for Refused;
                   // the entry's number for NotFound
    bool ok() const { return kind == Done; }
};

// Shows the message of a failed outcome ("Keine Verbindung zur Datenbank.", "Datenbankfehler: "
// with the database's message, the entry that is gone, named by its number, or what was refused
// before anything was written); nothing for Done.
void report(const Outcome& o);

// ---- readers (a failed query gives no rows, no message) ----
// The highest TerminNummer of the whole table, 0 for an empty one; ok=false when the query fails.
qint64 highestNumber(Database& db, bool* ok = nullptr);
// Every row of the half-year, kind "F" before kind "A", otherwise in stored order.
QVector<Entry> halfYearEntries(Database& db, int halfYear, bool* ok = nullptr);
// Every row of kind "A", whatever its half-year, in stored order.
QVector<Entry> otherDays(Database& db, bool* ok = nullptr);

// ---- the public holidays ----
// The public holidays of a half-year (1: autumn/winter, 2: spring/summer) of the school year
// that begins in jahr, in the order they are entered (numbers left 0, half-year set).
QVector<Entry> publicHolidays(int halfYear, int jahr);

// ---- writers ----
struct Period {
    QString name, first, last;
};
// Each period, in order: every row of its name (any half-year, any kind) removed, then a row of
// kind "F" in the half-year with the next number.
Outcome enterHolidays(Database& db, int halfYear, const QVector<Period>& periods);
// The public holidays of the half-year, replacing the rows of the same names ("Feiertag" only
// on 3 October), numbered on from the highest number before the press.
Outcome enterPublicHolidays(Database& db, int halfYear, int jahr);
// number 0: a new row with the next number; otherwise the row of that number is changed
// (NotFound when there is none; nothing is written then).
Outcome saveEntry(Database& db, qint64 number, int halfYear, const QString& kind,
                  const QString& text, const QString& first, const QString& last);
Outcome deleteEntries(Database& db, const QVector<qint64>& numbers);
// One kind-"A" row in the half-year per entry: fields 1 (text), 2 (first day, NULL when the
// entry has fewer fields) and 3 (last day, likewise).
struct ImportedDay {
    QString text, first, last;
    int fields = 1;
    int line = 0; // the line of the file it came from (1 the first)
};
Outcome importOtherDays(Database& db, int halfYear, const QVector<ImportedDay>& days);

// The first and second date of an entry as saved: a second date that reads as a date while the
// first does not becomes the first; two dates in the wrong order are swapped.
void orderDates(QString& first, QString& last);

} // namespace CalendarTable
