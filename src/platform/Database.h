#pragma once
// Small RAII wrapper over the SQLite C API: bound parameters only, transactions.
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // How long a statement waits for a database that another connection holds locked
    // before it fails (busy()).
    static constexpr int kBusyWaitMs = 1000;

    // Opens (create=true also creates the file). Returns false and sets error() on failure.
    bool open(const QString& path, bool create = false);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // The last failure in German, and SQLite's (extended) result code of it.
    QString error() const { return m_error; }
    int errorCode() const { return m_code; }
    // The last failure: another connection holds the file locked; the file is no sound database.
    bool busy() const;
    bool damaged() const;
    QString path() const { return m_path; }

    // Runs one statement with bound parameters (?1, ?2 ... or ?). Returns false on error.
    bool exec(const QString& sql, const QVariantList& params = {});
    // Runs a query; rows of column values. ok=false on error.
    QVector<QVariantList> query(const QString& sql, const QVariantList& params = {},
                                bool* ok = nullptr);
    qint64 lastInsertId() const;

    bool begin();
    bool commit(); // a failed commit rolls the transaction back
    bool rollback();

    bool tableExists(const QString& name);

private:
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& params);
    // The statement of sql done with: reset for its next use when kept, else finalized.
    void release(const QString& sql, sqlite3_stmt* st);
    void setError();
    void noteBusy(int rc);
    sqlite3* m_db = nullptr;
    // Prepared statements by their text, each reset after its use (so none holds a lock):
    // the same statement is compiled once per connection, not once per call.
    static constexpr int kKeptStatements = 64;
    QHash<QString, sqlite3_stmt*> m_kept;
    // The open transaction met a lock: its further statements fail at once (ROLLBACK runs),
    // so a writer waits once, not once per statement.
    bool m_busy = false;
    QString m_busyError;
    int m_busyCode = 0;
    QString m_error;
    int m_code = 0;
    QString m_path;
};

// Rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db) : m_db(db), m_active(db.begin()) {}
    ~Transaction()
    {
        if (m_active)
            m_db.rollback();
    }
    bool active() const { return m_active; }
    bool commit()
    {
        if (!m_active)
            return false;
        m_active = false;
        return m_db.commit();
    }

private:
    Database& m_db;
    bool m_active;
};
