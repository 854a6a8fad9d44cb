#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>

// The two shared connections on the database file. Both are named connections created once; every
// caller gets the same connection, open or closed. All writes go through GetConnection(): a write on the
// second connection while the main one holds a transaction would wait out the busy timeout and fail.
namespace braidmere {

// How long a statement waits for another desk's write to finish before it fails. A sanitized build runs
// many times slower, and so does every desk's write it waits on.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kBusyTimeoutMs = 60000;
#else
inline constexpr int kBusyTimeoutMs = 5000;
#endif

// The database file: BRDX.db in the program folder.
QString DatabasePath();

// Opens the main and the second connection on the database file (creating the file when it is missing),
// with write-ahead logging, a busy timeout and foreign keys on. A file that cannot be opened or is not a
// database gives a failure naming the file and the error, and leaves both connections closed.
Result<void> OpenConnections();

// The main connection; an invalid QSqlDatabase before OpenConnections has created it. Never opens,
// tests or re-creates it.
QSqlDatabase GetConnection();
// The second connection, as GetConnection.
QSqlDatabase GetJetConnection();

// Closes the main connection, then the second one (the objects stay for a later reopen).
void CloseConnections();
// Opens again whichever of the two connections is closed, on the same objects and the same file.
Result<void> ReopenConnections();

// The text shown when the database cannot be opened; the program ends after it.
QString DatabaseOpenFailureText(const QString& path, const QString& error);

} // namespace braidmere
