/*
 * Wraps one SQLite connection. Both exec and query get a statement from prepare, step it to its
 * end and hand it back through release, which resets the statements kept for reuse and finalizes
 * the others. A failure leaves a code and a German message in the object, while the return value
 * or ok flag tells only that it failed. If the database is busy inside an open transaction, that
 * state is held, and prepare refuses everything but ROLLBACK until the transaction has ended.
 */
#include "platform/Database.h"

#include <sqlite3.h>

Database::~Database() { close(); }

namespace {

// SQLite's result code in the teacher's words; a trigger's own text as the schema gives it.
QString germanText(int code, sqlite3* db)
{
    // Tested before the mask below, which would turn this extended code into plain
    // SQLITE_CONSTRAINT (1811 & 0xff = 19) and lose the trigger's own message.
    if (code == SQLITE_CONSTRAINT_TRIGGER)
        return QString::fromUtf8(sqlite3_errmsg(db));
    // The low byte is the primary code, so variants share one text: SQLITE_BUSY_SNAPSHOT, 517,
    // becomes 5, SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Die Datenbank wird gerade von einem anderen Programm benutzt.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("Die Datenbankdatei ist beschädigt oder keine Datenbank.");
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger ist voll.");
    case SQLITE_READONLY:
        return QStringLiteral("Die Datenbankdatei oder ihr Ordner ist schreibgeschützt.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Kein Zugriff auf die Datenbankdatei.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Die Datenbankdatei kann nicht geöffnet werden.");
    case SQLITE_IOERR:
        return QStringLiteral("Beim Lesen oder Schreiben der Datenbankdatei ist ein Fehler "
                              "aufgetreten.");
    case SQLITE_NOMEM:
        return QStringLiteral("Der Arbeitsspeicher reicht nicht aus.");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("Der Eintrag verletzt eine Regel der Datenbank.");
    case SQLITE_ERROR:
        return QStringLiteral("Die Datenbankanweisung ist fehlerhaft.");
    default:
        return QStringLiteral("Fehler der Datenbank (Code %1).").arg(code);
    }
}

} // namespace

bool Database::open(const QString& path, bool create)
{
    // Any earlier connection goes first, so a failed open leaves the object without a connection.
    close();
    // Without the create flag a missing file is an error instead of a new, empty database.
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and the error is read from it,
        // so it is closed only after that. A null handle means that memory ran out.
        m_code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
        m_error = germanText(m_code, db);
        if (db)
            sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_path = path;
    m_error.clear();
    m_code = SQLITE_OK;
    m_busy = false;
    // SQLite itself retries a locked database for up to this time before it reports busy.
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    return true;
}

void Database::close()
{
    m_busy = false;
    // Kept statements belong to this connection and are finalized before it closes.
    for (sqlite3_stmt* st : std::as_const(m_kept))
        sqlite3_finalize(st);
    m_kept.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

// Call this straight after the failure and before release: SQLite keeps only the error of the
// latest call on the connection.
void Database::setError()
{
    m_code = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE;
    m_error = m_db ? germanText(m_code, m_db) : QStringLiteral("Keine Verbindung zur Datenbank.");
}

// Call after setError, whose message and code it saves. With autocommit on no transaction is open,
// so a single busy statement holds nothing and the next call may try again.
void Database::noteBusy(int rc)
{
    if ((rc & 0xff) != SQLITE_BUSY || !m_db || sqlite3_get_autocommit(m_db))
        return;
    m_busy = true;
    m_busyError = m_error;
    m_busyCode = m_code;
}

// Returns a bound statement ready to step, or null with the error set. The caller must give a
// statement back through release with the same SQL text.
sqlite3_stmt* Database::prepare(const QString& sql, const QVariantList& params)
{
    if (!m_db) {
        m_error = QStringLiteral("Keine Verbindung zur Datenbank.");
        m_code = SQLITE_MISUSE;
        return nullptr;
    }
    if (m_busy && sqlite3_get_autocommit(m_db))
        m_busy = false; // the transaction that met the lock has ended
    // One statement of the transaction has failed, so the later ones are refused with the first
    // error. COMMIT is refused too, which keeps a half-done transaction from being saved.
    if (m_busy && sql.trimmed().compare(QLatin1String("ROLLBACK"), Qt::CaseInsensitive) != 0) {
        m_error = m_busyError;
        m_code = m_busyCode;
        return nullptr;
    }
    sqlite3_stmt* st = m_kept.value(sql);
    if (st) {
        // Bindings survive a reset; without this, a call with fewer parameters would reuse values
        // of the one before.
        sqlite3_clear_bindings(st);
    } else {
        QByteArray s = sql.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_db, s.constData(), int(s.size()), &st, &tail) != SQLITE_OK) {
            setError();
            return nullptr;
        }
        // Blank text or a mere comment prepares without error but yields no statement.
        if (!st) {
            m_error = QStringLiteral("Leere SQL-Anweisung.");
            m_code = SQLITE_MISUSE;
            return nullptr;
        }
        // One statement per call: a second one would not run, yet the call would succeed.
        if (tail && !QByteArray(tail).trimmed().isEmpty()) {
            sqlite3_finalize(st);
            m_error = QStringLiteral("Mehr als eine SQL-Anweisung.");
            m_code = SQLITE_MISUSE;
            return nullptr;
        }
        // Once the limit is reached nothing is evicted; further statements are finalized after
        // use.
        if (m_kept.size() < kKeptStatements)
            m_kept.insert(sql, st);
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
        // SQLite counts parameters from 1.
        int idx = i + 1;
        int rc;
        if (v.isNull())
            rc = sqlite3_bind_null(st, idx);
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                 || v.typeId() == QMetaType::Bool || v.typeId() == QMetaType::UInt)
            rc = sqlite3_bind_int64(st, idx, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            rc = sqlite3_bind_double(st, idx, v.toDouble());
        else if (v.typeId() == QMetaType::QByteArray) {
            QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since b is gone before the statement
            // is stepped.
            rc = sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else {
            QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, idx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            setError();
            release(sql, st);
            return nullptr;
        }
    }
    return st;
}

void Database::release(const QString& sql, sqlite3_stmt* st)
{
    // For text not kept, value gives null, which differs from st, so the statement is finalized.
    if (m_kept.value(sql) == st)
        sqlite3_reset(st);
    else
        sqlite3_finalize(st);
}

bool Database::exec(const QString& sql, const QVariantList& params)
{
    sqlite3_stmt* st = prepare(sql, params);
    if (!st)
        return false;
    int rc;
    // Rows the statement may yield are stepped over and dropped.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    bool ok = rc == SQLITE_DONE;
    if (!ok) {
        setError();
        noteBusy(rc);
    }
    release(sql, st);
    return ok;
}

// After a failure the rows read so far are still returned, so only ok tells an empty or partial
// result from a complete one.
QVector<QVariantList> Database::query(const QString& sql, const QVariantList& params, bool* ok)
{
    QVector<QVariantList> rows;
    sqlite3_stmt* st = prepare(sql, params);
    if (!st) {
        if (ok)
            *ok = false;
        return rows;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVariantList row;
        int n = sqlite3_column_count(st);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: row << QVariant(qlonglong(sqlite3_column_int64(st, c))); break;
            case SQLITE_FLOAT: row << QVariant(sqlite3_column_double(st, c)); break;
            case SQLITE_NULL: row << QVariant(); break;
            case SQLITE_BLOB:
                // Copied here, because SQLite's pointer is valid only until the next step.
                row << QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                           sqlite3_column_bytes(st, c)));
                break;
            default:
                row << QVariant(QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                    sqlite3_column_bytes(st, c)));
            }
        }
        rows << row;
    }
    bool good = rc == SQLITE_DONE;
    if (!good) {
        setError();
        noteBusy(rc);
    }
    if (ok)
        *ok = good;
    release(sql, st);
    return rows;
}

qint64 Database::lastInsertId() const { return m_db ? sqlite3_last_insert_rowid(m_db) : 0; }
bool Database::begin() { return exec(QStringLiteral("BEGIN TRANSACTION")); }
bool Database::commit()
{
    if (exec(QStringLiteral("COMMIT")))
        return true;
    // A failed COMMIT can leave the transaction open; end it, keeping the commit's message.
    const QString msg = m_error;
    const int code = m_code;
    // Some errors make SQLite roll back by itself; a second ROLLBACK would then fail.
    if (m_db && !sqlite3_get_autocommit(m_db))
        exec(QStringLiteral("ROLLBACK"));
    m_error = msg;
    m_code = code;
    return false;
}
// Successful calls do not reset m_code, so this is meaningful right after a failed one.
bool Database::busy() const { return (m_code & 0xff) == SQLITE_BUSY || (m_code & 0xff) == SQLITE_LOCKED; }

bool Database::damaged() const
{
    return (m_code & 0xff) == SQLITE_CORRUPT || (m_code & 0xff) == SQLITE_NOTADB;
}

bool Database::rollback() { return exec(QStringLiteral("ROLLBACK")); }

// Gives false for a failed query as well as for a missing table. The name must match in case, and
// views do not count.
bool Database::tableExists(const QString& name)
{
    bool ok = false;
    auto rows = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"),
                      {name}, &ok);
    return ok && !rows.isEmpty();
}
