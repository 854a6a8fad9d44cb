#include "data/Connections.h"

#include "core/AppContext.h"
#include "core/DatabaseError.h"
#include "core/FileText.h"
#include "core/ProgramFolder.h"
#include "data/DataAccess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <sqlite3.h>

#include <iterator>

namespace braidmere {

namespace {

FileAccess g_access = FileAccess::ReadWrite;
// Whether the connections are open, the second one at its first use.
bool g_open = false;

// One wait for another desk's hold, from the first refusal of a statement to its end: SQLite counts the
// calls of one wait from 0. A thread waits on one connection at a time.
thread_local QElapsedTimer t_waiting;
thread_local bool t_signShown = false;

int waitForOtherDesk(void*, int calls) {
    if (calls == 0) {
        t_waiting.start();
        t_signShown = false;
    }
    const qint64 waited = t_waiting.elapsed();
    const qint64 left = app().busyWaitMs() - waited;
    if (left <= 0)
        return 0;
    if (!t_signShown && waited >= kBusySignAfterMs) {
        t_signShown = true;
        app().showBusySign();
    }
    // Short naps at first, as SQLite's own wait takes them: most holds last a few milliseconds.
    static constexpr int kNaps[] = {1, 2, 5, 10, 15, 20, 25};
    const int nap = calls < int(std::size(kNaps)) ? kNaps[calls] : 25;
    sqlite3_sleep(int(qMin<qint64>(nap, left)));
    return 1;
}

// Opens one named connection on the database file. The object is created on first use only.
Result<void> openNamed(const QString& name, FileAccess access) {
    if (!QSqlDatabase::contains(name))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    QSqlDatabase db = QSqlDatabase::database(name, false);
    const QString path = DatabasePath();
    if (db.isOpen()) {
        if (db.databaseName() == path && access == g_access)
            return success();
        db.close();
    }
    const bool readOnly = access == FileAccess::ReadOnly;
    const bool creating = !readOnly && !QFileInfo::exists(path);
    db.setDatabaseName(path);
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    if (!db.open())
        return Failure{DatabaseOpenFailureText(path, DatabaseErrorText(db.lastError()))};
    // Only a file the program made is made its owner's alone, before its log files exist (SQLite gives
    // them the database file's permissions); a file someone else made keeps the permissions they gave it.
    if (creating)
        MakeOwnerOnly(path);
    WaitForOtherDesks(db);

    // The first statement reads the file: a file that is not a database fails here. A file opened to be
    // read only keeps its log mode: changing it would write the file.
    QStringList pragmas{QStringLiteral("PRAGMA foreign_keys=ON")};
    if (!readOnly)
        pragmas.prepend(QStringLiteral("PRAGMA journal_mode=WAL"));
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

void WaitForOtherDesks(const QSqlDatabase& db) {
    if (sqlite3* connection = SqliteConnectionOf(db))
        sqlite3_busy_handler(connection, &waitForOtherDesk, nullptr);
}

QString DatabasePath() {
    return ProgramFolder::file(QStringLiteral("BRDX.db"));
}

QSqlDatabase OpenReadOnlyConnection(const QString& name, const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
    return db;
}

void CloseReadOnlyConnection(const QString& name) {
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

QString DatabaseOpenFailureText(const QString& path, const QString& error) {
    return QStringLiteral("The database file %1 cannot be opened: %2.\nBraidmere will now close.")
        .arg(QDir::toNativeSeparators(path), error);
}

Result<void> OpenConnections(FileAccess access) {
    Result<void> opened = openNamed(AppContext::kMainConnection, access);
    if (!opened) {
        CloseConnections();
        return opened;
    }
    // The second connection waits for its first use: a start has no use for it. Its object is made now,
    // so both names stand from here on, as before.
    if (!QSqlDatabase::contains(AppContext::kJetConnection))
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), AppContext::kJetConnection);
    QSqlDatabase jet = QSqlDatabase::database(AppContext::kJetConnection, false);
    if (jet.isOpen() && (jet.databaseName() != DatabasePath() || access != g_access))
        jet.close();
    g_access = access;
    g_open = true;
    return success();
}

FileAccess ConnectionsAccess() {
    return g_access;
}

QSqlDatabase GetConnection() {
    return QSqlDatabase::database(AppContext::kMainConnection, false);
}

QSqlDatabase GetJetConnection() {
    QSqlDatabase jet = QSqlDatabase::database(AppContext::kJetConnection, false);
    if (g_open && !jet.isOpen()) {
        if (Result<void> opened = openNamed(AppContext::kJetConnection, g_access); !opened)
            qWarning().noquote() << opened.error();
    }
    return jet;
}

void CloseConnections() {
    g_open = false;
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection}) {
        if (QSqlDatabase::contains(name))
            QSqlDatabase::database(name, false).close();
    }
}

Result<void> ReopenConnections() {
    const QString& name = AppContext::kMainConnection;
    if (!QSqlDatabase::contains(name) || !QSqlDatabase::database(name, false).isOpen()) {
        if (Result<void> opened = openNamed(name, g_access); !opened)
            return opened;
    }
    g_open = true;
    return success();
}

} // namespace braidmere
