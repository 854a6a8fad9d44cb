#pragma once

#include <QSqlError>
#include <QString>

namespace braidmere {

// The database's own words for an error ("UNIQUE constraint failed: ..."), else the driver's ("Parameter
// count mismatch"), never SQLite's "not an error" for a failure that SQLite itself did not raise.
// A step refused because another desk held the database past the wait is said in the program's own
// words (BusyDatabaseText).
QString DatabaseErrorText(const QSqlError& error);

// Whether SQLite's result code (primary or extended) means another connection held the database.
bool IsBusyCode(int code);

// What a step refused for that is said with: the step can be run again, and nothing of it was stored
// (every step that writes more than one row is one transaction).
QString BusyDatabaseText();

} // namespace braidmere
