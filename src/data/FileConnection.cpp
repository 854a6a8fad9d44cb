/*
 * Opens a connection of its own on one existing SQLite file, under a name no other FileConnection
 * uses, and closes and unregisters it when the object goes. Both open variants take one path: the
 * file must already exist, the named connection is reused or added, its read-only option is set or
 * cleared, and a check statement is run so that a file that is not a database fails at open. On
 * failure the error is kept in m_error and the connection is closed.
 */
#include "data/FileConnection.h"

#include "core/DatabaseError.h"
#include "data/Connections.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace braidmere {

namespace {

// Numbers each FileConnection made, so the third one's connection is named "FileConnection-3".
int g_connections = 0;

} // namespace

FileConnection::FileConnection(const QString& path, FileAccess access)
    : m_path(path)
    , m_access(access)
    , m_name(QStringLiteral("FileConnection-%1").arg(++g_connections)) {}

FileConnection::~FileConnection() {
    // Open may never have added the connection, because a missing file returns before addDatabase.
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
}

Result<void> FileConnection::open() {
    return open(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

Result<void> FileConnection::openHeader() {
    return open(QStringLiteral("PRAGMA schema_version"));
}

Result<void> FileConnection::open(const QString& check) {
    // Checked first because SQLite creates a missing file when it opens one for writing.
    if (!QFileInfo(m_path).isFile()) {
        const QString text =
            QStringLiteral("The database file %1 cannot be found.").arg(QDir::toNativeSeparators(m_path));
        m_error = QSqlError(QString(), text, QSqlError::ConnectionError);
        return Failure{text};
    }
    QSqlDatabase db = QSqlDatabase::contains(m_name)
                          ? QSqlDatabase::database(m_name, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(m_path);
    // Set on every open, so a reused connection does not keep an option left from an earlier open.
    db.setConnectOptions(m_access == FileAccess::ReadOnly ? QStringLiteral("QSQLITE_OPEN_READONLY")
                                                          : QString());
    if (!db.open()) {
        m_error = db.lastError();
        return Failure{DatabaseErrorText(m_error)};
    }
    WaitForOtherDesks(db);
    QSqlQuery query(db);
    // Opening alone does not read the file, so this query is what makes a file that is not a
    // database fail.
    if (!query.exec(check)) {
        m_error = query.lastError();
        query.finish();
        db.close();
        return Failure{DatabaseErrorText(m_error)};
    }
    m_error = QSqlError();
    return success();
}

QSqlDatabase FileConnection::database() const {
    return QSqlDatabase::database(m_name, false);
}

} // namespace braidmere
