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

// The mark a file carries (its header's user version) once a start has brought it wholly to this
// program's schema, saved queries included: a fingerprint of everything the program makes (tables,
// columns, indexes, triggers, views, the upgrade's steps) joined with the file's schema cookie, which
// SQLite changes at every change of the schema, whoever makes it. A file whose mark matches is already
// as the upgrade would leave it, so the start skips the upgrade and the look at the saved queries; a
// column dropped by hand, another version's start or a new step all change the mark. Never 0, which
// a file never marked holds.
qint32 SchemaStamp(qint64 schemaCookie);
// Marks the file as the start left it: its schema cookie read and the stamp written, on `db`.
Result<void> StampSchema(QSqlDatabase db);

} // namespace braidmere
