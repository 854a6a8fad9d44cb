#pragma once

#include "core/AppContext.h"
#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>

// The two shared connections on the database file. Both are named connections created once; every
// caller gets the same connection, open or closed. All writes go through GetConnection(): a write on the
// second connection while the main one holds a transaction would wait out the busy timeout and fail.
namespace braidmere {

// How the shared connections open the file: to read and write it, or, for a file the program may not
// write, to read it only (nothing is ever written into it, not even its log mode).
enum class FileAccess { ReadWrite, ReadOnly };

// The database file: BRDX.db in the program folder.
QString DatabasePath();

// Opens the main connection on the database file (the second one at its first use), with foreign keys on
// and the wait for other desks (WaitForOtherDesks). To read and write, a missing file is created, readable
// and writable by its owner alone, and the file is put in write-ahead logging; read only, nothing is created
// or changed. A file that cannot be opened or is not a database gives a failure naming the file and the
// error, and leaves both connections closed.
Result<void> OpenConnections(FileAccess access = FileAccess::ReadWrite);
// How the connections were last opened.
FileAccess ConnectionsAccess();

// Makes a connection wait for another desk's hold on the file for up to AppContext::busyWaitMs, showing
// the busy sign (AppContext::showBusySign) once a wait has lasted kBusySignAfterMs. A step
// still refused after it fails with BusyDatabaseText().
void WaitForOtherDesks(const QSqlDatabase& db);

// The main connection; an invalid QSqlDatabase before OpenConnections has created it. Never opens,
// tests or re-creates it.
QSqlDatabase GetConnection();
// The second connection: opened at its first use while the connections are open (a start has no use
// for it), else as GetConnection. A failure to open it leaves it closed, and its statements fail.
QSqlDatabase GetJetConnection();

// Closes the main connection, then the second one (the objects stay for a later reopen).
void CloseConnections();
// Opens again whichever of the two connections is closed, on the same objects and the same file, as they
// were last opened.
Result<void> ReopenConnections();

// A connection of the caller's own on a database file, named `name`, opened to read it only: for a reader
// that must see the file as it stands while the shared connections hold their own work. Opened as asked,
// whether or not the file opens (a failure is the connection's error, said by its first read); the caller
// lets it go with CloseReadOnlyConnection once nothing holds it.
QSqlDatabase OpenReadOnlyConnection(const QString& name, const QString& path);
void CloseReadOnlyConnection(const QString& name);

// The text shown when the database cannot be opened; the program ends after it.
QString DatabaseOpenFailureText(const QString& path, const QString& error);

} // namespace braidmere
