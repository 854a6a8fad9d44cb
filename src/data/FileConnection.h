#pragma once

#include "core/Result.h"
#include "data/Connections.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace braidmere {

// A connection of its own on one database file, for work that must not go through the shared
// connections: compacting while they are closed, taking a snapshot, checking a copy. It is closed and
// removed when it goes, so every query made on it must be gone first.
class FileConnection {
public:
    // Read only: nothing is ever written into the file through this connection.
    explicit FileConnection(const QString& path, FileAccess access = FileAccess::ReadWrite);
    ~FileConnection();
    FileConnection(const FileConnection&) = delete;
    FileConnection& operator=(const FileConnection&) = delete;

    // Opens the file and reads its schema, so that a file that is not a database fails here. A missing
    // file fails too: it is never created. error() has the details of a failure.
    Result<void> open();
    // Opens the file and reads only its header, so that a file that is not a database still fails here
    // but its schema is not read: for a look at the file's marks before anything is decided on it.
    Result<void> openHeader();
    QSqlDatabase database() const;
    const QSqlError& error() const { return m_error; }

private:
    Result<void> open(const QString& check);

    QString m_path;
    FileAccess m_access;
    QString m_name;
    QSqlError m_error;
};

} // namespace braidmere
