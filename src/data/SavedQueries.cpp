/*
 * Creates the schema's views and checks whether a file already holds them as written, under a
 * TransactionScope committed at the end. With rebuild set, CreateSavedQueries drops every view in
 * reverse order. It then creates each view in schema order and reads it with LIMIT 0 to prove it
 * works; the first failure ends the loop, and views already made are still committed.
 * SavedQueriesCurrent compares each view's stored SQL in sqlite_master with its create statement
 * and reads it too, answering false at the first mismatch.
 */
#include "data/SavedQueries.h"

#include "core/DatabaseError.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace braidmere {

namespace {

QString failureText(const QSqlError& error) {
    return QStringLiteral("An unexpected error occurred while creating required queries in database\n"
                          "Erro No:%1\nDescription:%2")
        .arg(error.nativeErrorCode(), DatabaseErrorText(error));
}

// Error text containing "already exists", in any case, marks a view as present. CreateSavedQueries
// skips such a view without reading it.
bool alreadyExists(const QSqlError& error) {
    return DatabaseErrorText(error).contains(QString::fromLatin1("already exists"), Qt::CaseInsensitive);
}

} // namespace

QString SavedQueriesErrorTitle() {
    return QStringLiteral("Error");
}

Result<void> CreateSavedQueries(bool rebuild, QSqlDatabase db) {
    if (!db.isOpen())
        return Failure{
            QStringLiteral("An unexpected error occurred while creating required queries in database\n"
                           "Erro No:\nDescription:The database is not open.")};
    TransactionScope scope(db);
    if (rebuild) {
        // The last made first: a query over another goes before it.
        const std::vector<schema::View>& all = schema::views();
        for (auto view = all.rbegin(); view != all.rend(); ++view) {
            QSqlQuery drop(db);
            // Drop results are not checked; IF EXISTS makes a missing view no error.
            drop.exec(QStringLiteral("DROP VIEW IF EXISTS ") +
                      schema::quoted(QString::fromLatin1(view->name)));
        }
    }
    Result<void> result = success();
    for (const schema::View& view : schema::views()) {
        QSqlQuery create(db);
        if (!create.exec(view.createStatement())) {
            if (alreadyExists(create.lastError()))
                continue;
            result = Failure{failureText(create.lastError())};
            break;
        }
        // SQLite accepts a view whose columns do not exist; reading it shows whether it works.
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0")
                            .arg(schema::quoted(QString::fromLatin1(view.name))))) {
            result = Failure{failureText(check.lastError())};
            // finish releases the failed query's statement before the view it read is dropped.
            check.finish();
            QSqlQuery drop(db);
            drop.exec(QStringLiteral("DROP VIEW ") + schema::quoted(QString::fromLatin1(view.name)));
            break;
        }
    }
    // The queries made before a failure stay.
    if (auto committed = scope.commit(); !committed && result)
        return committed;
    return result;
}

Result<bool> SavedQueriesCurrent(QSqlDatabase db) {
    // Names are lower-cased on both sides, so a view stored under another case still matches.
    QHash<QString, QString> stored; // by name in lower case
    const Result<void> read =
        Read(db, {QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'view'")},
             [&](const DataRow& row) { stored.insert(row.text(0).toLower(), row.text(1)); });
    if (!read)
        return Failure{read.error()};
    for (const schema::View& view : schema::views()) {
        const auto kept = stored.constFind(QString::fromLatin1(view.name).toLower());
        // Stored SQL that differs from the create statement in any way, even in spacing, counts as
        // not current.
        if (kept == stored.cend() || kept.value() != view.createStatement())
            return false;
        // SQLite keeps a query whose table has gone; reading it shows whether it still works.
        const Statement works{
            QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(schema::quoted(QString::fromLatin1(view.name)))};
        if (!Read(db, works, [](const DataRow&) {}))
            return false;
    }
    return true;
}

Result<void> CreateSavedQueries(bool rebuild) {
    return CreateSavedQueries(rebuild, GetConnection());
}

void DropProductRelation() {}

void DropServiceRelation() {}

} // namespace braidmere
