#include "data/DatabaseMaintenance.h"

#include "core/DatabaseError.h"
#include "data/Connections.h"
#include "data/FileConnection.h"
#include "data/Schema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace braidmere {

namespace {

// SQLITE_CORRUPT: what an integrity check's findings amount to.
const QString kCorruptCode = QStringLiteral("11");

// The most findings a message lists; the check itself stops at a hundred.
constexpr qsizetype kListedProblems = 10;

QString listed(const QStringList& problems) {
    QStringList lines = problems.mid(0, kListedProblems);
    if (problems.size() > kListedProblems)
        lines << QStringLiteral("(and %1 more)").arg(problems.size() - kListedProblems);
    return lines.join(QStringLiteral("\r\n"));
}

// Runs one statement that returns no rows the caller needs.
Result<void> execute(QSqlDatabase db, const QString& sql, MaintenanceError& error) {
    QSqlQuery query(db);
    if (query.exec(sql))
        return success();
    error = MaintenanceError::fromSql(query.lastError());
    return Failure{error.description};
}

// The check's findings; a file too damaged to be read through fails the check itself.
Result<QStringList> checkIntegrity(QSqlDatabase db, MaintenanceError& error) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
        error = MaintenanceError::fromSql(query.lastError());
        return Failure{error.description};
    }
    QStringList problems;
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    if (query.lastError().type() != QSqlError::NoError) {
        error = MaintenanceError::fromSql(query.lastError());
        return Failure{error.description};
    }
    return problems;
}

} // namespace

QString MaintenanceError::title() const {
    return number.isEmpty() ? source : source + QStringLiteral(" : ") + number;
}

MaintenanceError MaintenanceError::fromSql(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return {code.isEmpty() ? QStringLiteral("Braidmere") : QStringLiteral("SQLite"), code,
            DatabaseErrorText(error)};
}

DatabaseMaintenance::DatabaseMaintenance(QString path)
    : m_path(path.isEmpty() ? DatabasePath() : std::move(path)) {}

template <class T>
Result<T> DatabaseMaintenance::fail(MaintenanceError error) {
    m_error = std::move(error);
    return Failure{m_error.description};
}

Result<QStringList> DatabaseMaintenance::integrityProblems(QSqlDatabase db) {
    MaintenanceError error;
    return checkIntegrity(db, error);
}

Result<RepairFindings> DatabaseMaintenance::repair() {
    FileConnection connection(m_path);
    if (!connection.open())
        return fail<RepairFindings>(MaintenanceError::fromSql(connection.error()));
    QSqlDatabase db = connection.database();

    MaintenanceError error;
    Result<QStringList> before = checkIntegrity(db, error);
    if (!before)
        return fail<RepairFindings>(error);
    if (!execute(db, QStringLiteral("REINDEX"), error))
        return fail<RepairFindings>(error);
    Result<QStringList> after = checkIntegrity(db, error);
    if (!after)
        return fail<RepairFindings>(error);
    if (!after.value().isEmpty())
        return fail<RepairFindings>({QStringLiteral("SQLite"), kCorruptCode, listed(after.value())});
    return RepairFindings{before.value()};
}

Result<void> DatabaseMaintenance::CompactDatabaseFile() {
    FileConnection connection(m_path);
    if (!connection.open())
        return fail<void>(MaintenanceError::fromSql(connection.error()));
    QSqlDatabase db = connection.database();
    MaintenanceError error;
    if (!execute(db, QStringLiteral("VACUUM"), error))
        return fail<void>(error);
    // A trigram index names its rows by rowid, and VACUUM may renumber the rowids of a table whose key
    // is not an integer: each is rebuilt from the compacted rows so that it names the right ones.
    for (const schema::TrigramIndex& index : schema::trigramIndexes()) {
        const QString name = QString::fromLatin1(index.name);
        if (!execute(db, QStringLiteral("INSERT INTO \"%1\" (\"%1\") VALUES ('rebuild')").arg(name), error))
            return fail<void>(error);
    }
    // The rebuilt pages sit in the log until a checkpoint writes them into the file and cuts it short.
    if (!execute(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), error))
        return fail<void>(error);
    return success();
}

} // namespace braidmere
