#pragma once

#include "core/Result.h"

namespace braidmere {

// The database part of the program's start: opens the two shared connections on BRDX.db (creating the
// file with the base tables when it is missing or empty), runs the schema upgrade, rebuilds the saved
// queries (showing their error message when one cannot be made) and removes the catalogue relations.
// A file that cannot be opened or is not a database gives a failure whose text names the file and the
// error; the caller shows it and ends the program, and both connections are left closed.
Result<void> StartDatabase();

} // namespace braidmere
