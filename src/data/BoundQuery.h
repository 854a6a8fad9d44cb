#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace braidmere {

// Runs one statement with its values bound in order (values are never spliced into the SQL). The
// failure carries the database's own words. Forward only unless the caller will move back.
Result<QSqlQuery> RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values = {},
                           bool forwardOnly = true);

// The database's own words for an error ("UNIQUE constraint failed: ..."), or the driver's when the
// database gave none (a closed connection).
QString DatabaseErrorText(const QSqlError& error);

} // namespace braidmere
