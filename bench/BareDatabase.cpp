/*
 * Wraps one SQLite connection opened read-write and never created: the constructor opens the file
 * or throws, and the destructor finalizes every kept statement before it closes. Kept statements
 * are prepared once per SQL text with the persistent flag. They are lent out one at a time through
 * takeKept and giveBack, with BareStatement as the borrower. Every failing call throws BareError
 * carrying SQLite's own message.
 */
#include "BareDatabase.h"

#include <sqlite3.h>

namespace braidmere::bench {

BareDatabase::BareDatabase(const QString& path) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even when it fails, and that handle holds the
        // message; a null handle means SQLite could not allocate one at all.
        const QString message =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        // The failed handle must still be closed; closing null does nothing.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw BareError(QStringLiteral("cannot open %1: %2").arg(path, message).toStdString());
    }
}

BareDatabase::~BareDatabase() {
    for (const Kept& kept : std::as_const(m_kept))
        sqlite3_finalize(kept.statement);
    // close_v2 defers the real close while any statement prepared outside the kept set is still
    // unfinalized.
    sqlite3_close_v2(m_db);
}

sqlite3_stmt* BareDatabase::takeKept(const QString& sql) {
    // operator[] inserts an empty entry on first use; it is removed again if preparing fails, so
    // that text is prepared afresh on the next call.
    Kept& kept = m_kept[sql];
    // A second borrower of the same text gets null and prepares its own statement.
    if (kept.inUse)
        return nullptr;
    if (!kept.statement) {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                               &kept.statement, nullptr) != SQLITE_OK) {
            m_kept.remove(sql);
            fail(QStringLiteral("prepare %1").arg(sql));
        }
    }
    kept.inUse = true;
    return kept.statement;
}

void BareDatabase::giveBack(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // A linear search, since the map is keyed by text rather than statement; a statement that was
    // never kept matches nothing and is only reset.
    for (Kept& kept : m_kept) {
        if (kept.statement == statement) {
            kept.inUse = false;
            return;
        }
    }
}

void BareDatabase::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw BareError(QStringLiteral("%1 in %2").arg(message, QString::fromUtf8(sql)).toStdString());
    }
}

qint64 BareDatabase::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_db);
}

void BareDatabase::fail(const QString& what) const {
    throw BareError(
        QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(m_db))).toStdString());
}

} // namespace braidmere::bench
