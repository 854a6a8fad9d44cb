#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QStringList>

namespace braidmere {

// Creates the base tables (those every database file comes with) in an empty database, in one
// transaction. Later tables and columns come from UpgradeSchema.
Result<void> CreateBaseTables(QSqlDatabase db);

// What one run of the upgrade did: the steps that changed the file, and the steps that failed (each
// rolled back whole, so the next start tries it again), as "step: error".
struct UpgradeOutcome {
    QStringList applied;
    QStringList failed;
};

// Brings the database to the full schema by the fixed list of upgrade steps, in order. A step whose
// table, columns and indexes all exist changes nothing; a step that adds them runs its back-fill in the
// same transaction, so a back-fill runs once in the life of a file, on the start at which its column is
// added. No step's failure stops the list.
UpgradeOutcome UpgradeSchema(QSqlDatabase db);
UpgradeOutcome UpgradeSchema();

} // namespace braidmere
