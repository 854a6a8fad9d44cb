#pragma once

#include <QSqlError>
#include <QString>

namespace braidmere {

// The database's own words for an error ("UNIQUE constraint failed: ..."), else the driver's ("Parameter
// count mismatch"), never SQLite's "not an error" for a failure that SQLite itself did not raise.
QString DatabaseErrorText(const QSqlError& error);

} // namespace braidmere
