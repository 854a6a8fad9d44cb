#include "data/Connections.h"

#include "core/AppContext.h"
#include "core/FileText.h"
#include "core/ProgramFolder.h"
#include "data/BoundQuery.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace braidmere {

namespace {

// Opens one named connection on the database file. The object is created on first use only.
Result<void> openNamed(const QString& name) {
    if (!QSqlDatabase::contains(name))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    QSqlDatabase db = QSqlDatabase::database(name, false);
    const QString path = DatabasePath();
    if (db.isOpen()) {
        if (db.databaseName() == path)
            return success();
        db.close();
    }
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return Failure{DatabaseOpenFailureText(path, DatabaseErrorText(db.lastError()))};
    // Before the log files exist: SQLite gives them the database file's permissions.
    MakeOwnerOnly(path);

    // The first statement reads the file: a file that is not a database fails here.
    const QString pragmas[] = {
        QStringLiteral("PRAGMA journal_mode=WAL"),
        QStringLiteral("PRAGMA foreign_keys=ON"),
        QStringLiteral("PRAGMA busy_timeout=%1").arg(kBusyTimeoutMs),
    };
    for (const QString& pragma : pragmas) {
        QSqlQuery query(db);
        if (!query.exec(pragma)) {
            const QString error = DatabaseErrorText(query.lastError());
            query.finish();
            db.close();
            return Failure{DatabaseOpenFailureText(path, error)};
        }
    }
    return success();
}

} // namespace

QString DatabasePath() {
    return ProgramFolder::file(QStringLiteral("BRDX.db"));
}

QString DatabaseOpenFailureText(const QString& path, const QString& error) {
    return QStringLiteral("The database file %1 cannot be opened: %2.\nBraidmere will now close.")
        .arg(QDir::toNativeSeparators(path), error);
}

Result<void> OpenConnections() {
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection}) {
        Result<void> opened = openNamed(name);
        if (!opened) {
            CloseConnections();
            return opened;
        }
    }
    return success();
}

QSqlDatabase GetConnection() {
    return QSqlDatabase::database(AppContext::kMainConnection, false);
}

QSqlDatabase GetJetConnection() {
    return QSqlDatabase::database(AppContext::kJetConnection, false);
}

void CloseConnections() {
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection}) {
        if (QSqlDatabase::contains(name))
            QSqlDatabase::database(name, false).close();
    }
}

Result<void> ReopenConnections() {
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection}) {
        if (QSqlDatabase::contains(name) && QSqlDatabase::database(name, false).isOpen())
            continue;
        Result<void> opened = openNamed(name);
        if (!opened)
            return opened;
    }
    return success();
}

} // namespace braidmere
