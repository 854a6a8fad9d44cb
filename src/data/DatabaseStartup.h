#pragma once

#include "core/Result.h"

#include <QString>

namespace braidmere {

// The mark this program writes into the header of every database file it creates or upgrades
// (PRAGMA application_id, "BRDX" in ASCII), so that a file of another program is never taken for one.
inline constexpr int kApplicationId = 0x42524458;

// The database part of the program's start: opens the two shared connections on BRDX.db (creating the
// file with the base tables when it is missing or empty), runs the schema upgrade, rebuilds the saved
// queries (showing their error message when one cannot be made) and removes the catalogue relations,
// then marks the file as this program's.
//
// A file that cannot be opened or is not a database, and a file that holds tables but is neither marked
// as this program's nor shaped like its database (another program's file, or another program's mark),
// give a failure whose text names the file; nothing is written into it. The caller shows the text and
// ends the program, and both connections are left closed.
//
// A file or folder that cannot be written is said at once in a warning that names it; the program then
// runs on the file as it is, without upgrading it, so what it holds can still be read.
Result<void> StartDatabase();

// The failure text for a file that is not this program's database.
QString ForeignDatabaseText(const QString& path);
// The warning for a database file that can be read but not written.
QString ReadOnlyDatabaseText(const QString& path, const QString& error);
// The warning for a program folder that cannot be written.
QString ReadOnlyFolderText(const QString& folder);

} // namespace braidmere
