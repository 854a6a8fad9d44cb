#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace braidmere {

// The mark this program writes into the header of every database file it creates or upgrades
// (PRAGMA application_id, "BRDX" in ASCII), so that a file of another program is never taken for one.
inline constexpr int kApplicationId = 0x42524458;

// The database part of the program's start: opens the two shared connections on BRDX.db (creating the
// file with the base tables when it is missing or empty), runs the schema upgrade, rebuilds the saved
// queries (showing their error message when one cannot be made) and removes the catalogue relations,
// then marks the file as this program's.
//
// An existing file is first read through a connection that cannot write it, and decided on before
// anything changes it. A file that cannot be opened or is not a database, and a file that holds tables
// but is neither marked as this program's nor shaped like its database (another program's file, or
// another program's mark), give a failure whose text names the file; nothing is written into it, not even
// its log mode or its permissions. The caller shows the text and ends the program, and both connections
// are left closed.
//
// A file the program may not write (its permissions, an immutable file, a read-only mount) is said at
// every start in a warning that names it; the program then runs on the file as it is, opened to read
// only, so what it holds can still be read. A program folder that cannot be written is said too.
//
// The creation and the upgrade run under the file's write lock, taken after waiting for another desk's
// write as every write waits; when it is still held the start fails with BusyAtStartText and nothing is
// changed. Upgrade steps that fail are rolled back and said in a warning; the next start tries them
// again. Only a file the program creates is made its owner's alone.
Result<void> StartDatabase();

// The failure text for a file that is not this program's database.
QString ForeignDatabaseText(const QString& path);
// The warning for a database file that can be read but not written.
QString ReadOnlyDatabaseText(const QString& path, const QString& error);
// The warning for a program folder that cannot be written.
QString ReadOnlyFolderText(const QString& folder);
// The failure text for a start that could not take the file's write lock from another desk in time.
QString BusyAtStartText(const QString& path);
// The warning for upgrade steps that failed (each rolled back, and tried again at the next start).
QString UpgradeFailedText(const QStringList& failures);

} // namespace braidmere
