/*
 * Reads and writes the calendar entries in table Termine: holiday periods, computed public
 * holidays, single entries and imported days. The readers share entries(), which turns rows into
 * Entry values and reports success through ok. The writers run as bodies inside inTransaction and
 * return an Outcome, which report() can show to the user. New rows are numbered on from
 * highestNumber, which is read inside the same body as the inserts that use it.
 */
#include "absences/CalendarTable.h"
#include "absences/Transactional.h"

#include "dates/KalenderDat.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"

#include <algorithm>

namespace CalendarTable {

namespace {

const char* const kInsert = "INSERT INTO Termine (TerminNummer, Semester, TerminArt, TerminText, "
                            "TerminDat1, TerminDat2) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";

using Transactional::failed;

// Passes the body to Transactional::run and returns its Outcome. A body returns failed(db) at the
// first statement that does not succeed, and an empty Outcome at its end.
template <class Body>
Outcome inTransaction(Database& db, Body&& body)
{
    return Transactional::run(db, std::forward<Body>(body));
}

// Keeps a field that was not there (NULL) apart from one that was there but empty.
QVariant textOrNull(const QString& s, bool present) { return present ? QVariant(s) : QVariant(); }

bool insert(Database& db, qint64 number, int halfYear, const QString& kind, const QString& text,
            const QVariant& first, const QVariant& last)
{
    return db.exec(QString::fromLatin1(kInsert),
                   {number, halfYear, kind, text, first, last});
}

QString cellText(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The query must select number, half-year, kind, text, first and last date in this order, since
// the values are taken by position. A closed database and a failed query both give an empty list
// with ok false; an empty list with ok true means there are no such rows. NULL texts become empty
// strings.
QVector<Entry> entries(Database& db, const QString& sql, const QVariantList& params, bool* ok)
{
    QVector<Entry> list;
    bool good = false;
    const auto rows = db.isOpen() ? db.query(sql, params, &good) : QVector<QVariantList>();
    if (ok)
        *ok = good;
    for (const auto& r : rows) {
        Entry e;
        e.number = r.value(0).toLongLong();
        e.halfYear = r.value(1).toInt();
        e.kind = cellText(r.value(2));
        e.text = cellText(r.value(3));
        e.first = cellText(r.value(4));
        e.last = cellText(r.value(5));
        list << e;
    }
    return list;
}

} // namespace

// Done stays silent, so callers can pass on every outcome. For Refused the error is itself the
// message, while for NotFound it is not shown.
void report(const Outcome& o)
{
    switch (o.kind) {
    case Outcome::Done:
        return;
    case Outcome::NoConnection:
        Dialogs::msgBox(QStringLiteral("Keine Verbindung zur Datenbank."));
        return;
    case Outcome::DatabaseError:
        Dialogs::msgBox(QStringLiteral("Datenbankfehler: ") + o.error);
        return;
    case Outcome::NotFound:
        // the calendar's own text for an entry that is gone
        Dialogs::msgBox(QStringLiteral("Database Error\n\nCould not find the selected record in "
                                       "the database."));
        return;
    case Outcome::Refused:
        Dialogs::msgBox(o.error, QStringLiteral("Es wurde nichts gespeichert."));
        return;
    }
}

// MAX over an empty table gives one row holding NULL, which reads as 0, so the first entry gets
// number 1. A failure returns 0 too; a caller about to insert must check ok, or it would hand out
// numbers already in use.
qint64 highestNumber(Database& db, bool* ok)
{
    bool good = false;
    const auto rows = db.isOpen()
        ? db.query(QStringLiteral("SELECT MAX(TerminNummer) FROM Termine"), {}, &good)
        : QVector<QVariantList>();
    if (ok)
        *ok = good;
    return rows.isEmpty() ? 0 : rows.first().value(0).toLongLong();
}

// The descending kind puts "F" entries before "A" entries; within a kind the rowid keeps the
// stored order.
QVector<Entry> halfYearEntries(Database& db, int halfYear, bool* ok)
{
    return entries(db,
                   QStringLiteral("SELECT TerminNummer, Semester, TerminArt, TerminText, "
                                  "TerminDat1, TerminDat2 FROM Termine WHERE Semester = ?1 "
                                  "ORDER BY TerminArt DESC, rowid"),
                   {halfYear}, ok);
}

QVector<Entry> otherDays(Database& db, bool* ok)
{
    return entries(db,
                   QStringLiteral("SELECT TerminNummer, Semester, TerminArt, TerminText, "
                                  "TerminDat1, TerminDat2 FROM Termine WHERE TerminArt = 'A' "
                                  "ORDER BY rowid"),
                   {}, ok);
}

// jahr is the year in which the school year begins, so only October and December dates fall in it
// and the rest in jahr + 1. For jahr 2023, half-year 1 gives 03.10.2023, 25. to 26.12.2023 and
// 01.01.2024. Any halfYear other than 1 gives the second set.
QVector<Entry> publicHolidays(int halfYear, int jahr)
{
    auto day = [halfYear](const QString& text, const QString& first, const QString& last) {
        Entry e;
        e.halfYear = halfYear;
        e.kind = QStringLiteral("F");
        e.text = text;
        e.first = first;
        e.last = last;
        return e;
    };
    const QString j = QString::number(jahr);
    const QString j1 = QString::number(jahr + 1);
    if (halfYear == 1)
        return {day(QStringLiteral("Feiertag"), QStringLiteral("03.10.") + j, {}),
                day(QStringLiteral("Weihnachten"), QStringLiteral("25.12.") + j,
                    QStringLiteral("26.12.") + j),
                day(QStringLiteral("Neujahr"), QStringLiteral("01.01.") + j1, {})};
    // The movable days are offsets from Easter Sunday. For jahr 2023 that is 31 March 2024: Good
    // Friday is 2 days before, on 29 March, Ascension 39 days after, on 9 May, and Whitsun 49 and
    // 50 days after, on 19 and 20 May.
    const QString easter = KalenderDat::Ostersonntag(jahr + 1);
    auto plus = [&](int n) { return KalenderDat::Datumplusx(easter, n); };
    return {day(QStringLiteral("Himmelfahrt"), plus(39), {}),
            day(QStringLiteral("Ostern"), easter, plus(1)),
            day(QStringLiteral("1. Mai"), QStringLiteral("01.05.") + j1, {}),
            day(QStringLiteral("Karfreitag"), plus(-2), {}),
            day(QStringLiteral("Pfingsten"), plus(49), plus(50))};
}

// Replaces each period by its name: rows with that text go, whatever their half-year, and one new
// "F" row is added. If a name comes twice in periods, the later one remains.
Outcome enterHolidays(Database& db, int halfYear, const QVector<Period>& periods)
{
    return inTransaction(db, [&]() -> Outcome {
        for (const Period& p : periods) {
            bool ok = false;
            // Read afresh for every period because the previous insert has raised it. It is read
            // before the delete, so the new row never takes over the number of a row just removed.
            const qint64 n = highestNumber(db, &ok);
            if (!ok)
                return failed(db);
            if (!db.exec(QStringLiteral("DELETE FROM Termine WHERE TerminText = ?1"), {p.name}))
                return failed(db);
            if (!insert(db, n + 1, halfYear, QStringLiteral("F"), p.name, p.first, p.last))
                return failed(db);
        }
        return {};
    });
}

// Can be run again for the same half-year without doubling the days, since rows with the same
// texts are removed before the new ones are added.
Outcome enterPublicHolidays(Database& db, int halfYear, int jahr)
{
    const QVector<Entry> days = publicHolidays(halfYear, jahr);
    return inTransaction(db, [&]() -> Outcome {
        bool ok = false;
        const qint64 n = highestNumber(db, &ok);
        if (!ok)
            return failed(db);
        for (const Entry& e : days) {
            // "Feiertag" is a general text that other entries may bear too, so only rows whose
            // first date starts with "03.10." are removed, in any year. The other names are
            // matched by text alone.
            const bool feiertag = e.text == QLatin1String("Feiertag");
            const bool done = feiertag
                ? db.exec(QStringLiteral("DELETE FROM Termine WHERE TerminText = ?1 AND "
                                         "substr(TerminDat1, 1, 6) = ?2"),
                          {e.text, QStringLiteral("03.10.")})
                : db.exec(QStringLiteral("DELETE FROM Termine WHERE TerminText = ?1"), {e.text});
            if (!done)
                return failed(db);
        }
        // Counts on from the number read before the deletes: with a highest number of 40, the
        // three days of half-year 1 get 41, 42 and 43.
        qint64 next = n;
        for (const Entry& e : days)
            if (!insert(db, ++next, halfYear, e.kind, e.text, e.first, e.last))
                return failed(db);
        return {};
    });
}

// Afterwards a lone valid date stands in first, and two valid dates stand in ascending order.
// Equal dates, and texts where neither is a date, stay as they are.
void orderDates(QString& first, QString& last)
{
    const QDate a = KalenderDat::readDate(first);
    const QDate b = KalenderDat::readDate(last);
    // A valid last date takes the place of whatever text stood in first.
    if (b.isValid() && !a.isValid()) {
        first = last;
        last.clear();
    } else if (a.isValid() && b.isValid() && b < a) {
        std::swap(first, last);
    }
}

// Number 0 stands for a new entry, which gets the next free number; any other number changes an
// existing entry, which keeps its number.
Outcome saveEntry(Database& db, qint64 number, int halfYear, const QString& kind,
                  const QString& text, const QString& first, const QString& last)
{
    return inTransaction(db, [&]() -> Outcome {
        if (number == 0) {
            bool ok = false;
            const qint64 n = highestNumber(db, &ok);
            if (!ok)
                return failed(db);
            if (!insert(db, n + 1, halfYear, kind, text, first, last))
                return failed(db);
            return {};
        }
        bool ok = false;
        // The row is looked up first so that a vanished entry can be reported as NotFound; an
        // UPDATE that matches nothing would count as success. Updating by the rowid found also
        // limits the change to one row should a number occur more than once.
        const auto found = db.query(
            QStringLiteral("SELECT rowid FROM Termine WHERE TerminNummer = ?1 ORDER BY rowid "
                           "LIMIT 1"),
            {number}, &ok);
        if (!ok)
            return failed(db);
        if (found.isEmpty())
            return {Outcome::NotFound, QString::number(number)};
        if (!db.exec(QStringLiteral("UPDATE Termine SET Semester = ?1, TerminArt = ?2, "
                                    "TerminText = ?3, TerminDat1 = ?4, TerminDat2 = ?5 WHERE "
                                    "rowid = ?6"),
                     {halfYear, kind, text, first, last, found.first().value(0)}))
            return failed(db);
        return {};
    });
}

// Removes every row bearing one of the numbers. A number that no longer exists is no error, and an
// empty list deletes nothing.
Outcome deleteEntries(Database& db, const QVector<qint64>& numbers)
{
    return inTransaction(db, [&]() -> Outcome {
        for (qint64 n : numbers)
            if (!db.exec(QStringLiteral("DELETE FROM Termine WHERE TerminNummer = ?1"), {n}))
                return failed(db);
        return {};
    });
}

// Adds "A" rows without removing earlier ones, so importing the same days twice stores them twice.
Outcome importOtherDays(Database& db, int halfYear, const QVector<ImportedDay>& days)
{
    // The rows go in blocks of one statement each, numbered on from the highest number read
    // once: the same rows and numbers as one insert per day, without a scan of the table and a
    // new statement for every day.
    constexpr int block = 100; // 6 parameters a row, well within SQLite's limit per statement
    return inTransaction(db, [&]() -> Outcome {
        bool ok = false;
        qint64 next = highestNumber(db, &ok);
        if (!ok)
            return failed(db);
        for (qsizetype at = 0; at < days.size(); at += block) {
            // The last block may be shorter, which is why the statement text is built anew each
            // time: 250 days go as 100, 100 and 50 rows.
            const qsizetype n = std::min<qsizetype>(block, days.size() - at);
            QString sql = QStringLiteral("INSERT INTO Termine (TerminNummer, Semester, TerminArt, "
                                         "TerminText, TerminDat1, TerminDat2) VALUES ");
            QVariantList params;
            params.reserve(6 * n);
            for (qsizetype i = 0; i < n; ++i) {
                const ImportedDay& d = days[at + i];
                sql += i == 0 ? QStringLiteral("(?,?,?,?,?,?)") : QStringLiteral(",(?,?,?,?,?,?)");
                // The unnumbered placeholders bind in order, so these six values must follow the
                // column list exactly. A day with fields 1 gets NULL for both dates, one with 2
                // only for the last.
                params << ++next << halfYear << QStringLiteral("A") << d.text
                       << textOrNull(d.first, d.fields >= 2) << textOrNull(d.last, d.fields >= 3);
            }
            if (!db.exec(sql, params))
                return failed(db);
        }
        return {};
    });
}

} // namespace CalendarTable
