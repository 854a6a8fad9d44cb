#pragma once

#include "core/DatabaseError.h"
#include "core/Result.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace braidmere {

// Runs one statement with its values bound in order (values are never spliced into the SQL). Typed values
// are bound in their stored form (Money as whole ten-thousandths, Percent as REAL, QDate as ISO text, bool
// as 1/0); a value that has no stored form is refused, naming its type, before anything runs. The failure
// carries the database's own words. Forward only unless the caller will move back.
Result<QSqlQuery> RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values = {},
                           bool forwardOnly = true);

// Prepares one statement for running many times with BindAndRun; the failure names what is wrong in it.
Result<QSqlQuery> PrepareBound(QSqlDatabase db, const QString& sql, bool forwardOnly = true);
// Binds the values in order, as RunBound does, and runs the prepared statement again.
Result<void> BindAndRun(QSqlQuery& query, const QVariantList& values);

} // namespace braidmere
