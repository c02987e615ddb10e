#include "platform/Database.h"

#include <sqlite3.h>

Database::~Database() { close(); }

bool Database::open(const QString& path, bool create)
{
    close();
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        m_error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        if (db)
            sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_path = path;
    m_error.clear();
    m_busy = false;
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    return true;
}

void Database::close()
{
    m_busy = false;
    for (sqlite3_stmt* st : std::as_const(m_kept))
        sqlite3_finalize(st);
    m_kept.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::setError()
{
    m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("Keine Verbindung");
}

void Database::noteBusy(int rc)
{
    if ((rc & 0xff) != SQLITE_BUSY || !m_db || sqlite3_get_autocommit(m_db))
        return;
    m_busy = true;
    m_busyError = m_error;
}

sqlite3_stmt* Database::prepare(const QString& sql, const QVariantList& params)
{
    if (!m_db) {
        m_error = QStringLiteral("Keine Verbindung zur Datenbank.");
        return nullptr;
    }
    if (m_busy && sqlite3_get_autocommit(m_db))
        m_busy = false; // the transaction that met the lock has ended
    if (m_busy && sql.trimmed().compare(QLatin1String("ROLLBACK"), Qt::CaseInsensitive) != 0) {
        m_error = m_busyError;
        return nullptr;
    }
    sqlite3_stmt* st = m_kept.value(sql);
    if (st) {
        sqlite3_clear_bindings(st);
    } else {
        QByteArray s = sql.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_db, s.constData(), int(s.size()), &st, &tail) != SQLITE_OK) {
            setError();
            return nullptr;
        }
        if (!st) {
            m_error = QStringLiteral("Leere SQL-Anweisung.");
            return nullptr;
        }
        // One statement per call: a second one would not run, yet the call would succeed.
        if (tail && !QByteArray(tail).trimmed().isEmpty()) {
            sqlite3_finalize(st);
            m_error = QStringLiteral("Mehr als eine SQL-Anweisung.");
            return nullptr;
        }
        if (m_kept.size() < kKeptStatements)
            m_kept.insert(sql, st);
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params[i];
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
    if (m_db && !sqlite3_get_autocommit(m_db))
        exec(QStringLiteral("ROLLBACK"));
    m_error = msg;
    return false;
}
bool Database::rollback() { return exec(QStringLiteral("ROLLBACK")); }

bool Database::tableExists(const QString& name)
{
    bool ok = false;
    auto rows = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=?"),
                      {name}, &ok);
    return ok && !rows.isEmpty();
}
