#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlError;

namespace braidmere {

// Why a maintenance step failed, in the parts the repair window shows: where the error came from, its
// number and its description.
struct MaintenanceError {
    QString source;      // "SQLite", or "Braidmere" for a fault the program found itself
    QString number;      // SQLite's result code; empty when there is none
    QString description; // SQLite's own text, or the program's sentence

    // "SQLite : 11"; the source alone when there is no number.
    QString title() const;
    static MaintenanceError fromSql(const QSqlError& error);
};

// What a repair found: the integrity check's findings before the indexes were rebuilt (empty when the
// file was sound).
struct RepairFindings {
    QStringList problems;
};

// Repair and compaction of one database file, done on a connection of their own: the caller closes the
// shared connections first, so that nothing else of the program holds the file.
class DatabaseMaintenance {
public:
    // The database file, BRDX.db in the program folder, unless another file is given.
    explicit DatabaseMaintenance(QString path = {});

    // Checks the file's integrity, rebuilds every index (REINDEX) and checks again. Fails, with what the
    // second check still finds, when the damage lies beyond the indexes.
    Result<RepairFindings> repair();
    // Rebuilds the file in place (VACUUM), with every committed row, the ones still in the write-ahead
    // log too, and no free pages; then folds the log into the file.
    Result<void> CompactDatabaseFile();

    // The details of the last failure.
    const MaintenanceError& lastError() const { return m_error; }

    // The integrity check's findings on an open connection; empty when the file is sound.
    static Result<QStringList> integrityProblems(QSqlDatabase db);

private:
    template <class T>
    Result<T> fail(MaintenanceError error);

    QString m_path;
    MaintenanceError m_error;
};

} // namespace braidmere
