#include "BareDatabase.h"

#include <sqlite3.h>

namespace braidmere::bench {

BareDatabase::BareDatabase(const QString& path) {
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        throw BareError(QStringLiteral("cannot open %1: %2").arg(path, message).toStdString());
    }
}

BareDatabase::~BareDatabase() {
    sqlite3_close_v2(m_db);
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
