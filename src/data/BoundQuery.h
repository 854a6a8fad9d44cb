#pragma once

#include "core/DatabaseError.h"
#include "core/Result.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace braidmere {

// Runs one statement through QtSql, for a caller that wants its QSqlQuery, with its values bound in order
// by the data folder's one binder (StoredValues in DataAccess.h: Money as whole ten-thousandths, Percent as
// REAL, QDate as ISO text, bool as 1/0); a value that has no stored form is refused, naming its type,
// before anything runs. The failure carries the database's own words. Forward only unless the caller will
// move back. Reads and writes a person waits on go through Read and Write (DataAccess.h), which keep their
// statements prepared.
Result<QSqlQuery> RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values = {},
                           bool forwardOnly = true);

} // namespace braidmere
