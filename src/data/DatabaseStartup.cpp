#include "data/DatabaseStartup.h"

#include "core/AppContext.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/SavedQueries.h"
#include "data/SchemaUpgrade.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace braidmere {

namespace {

// A new file, or one that holds no table yet.
Result<bool> isEmptyDatabase(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) ||
        !query.next())
        return Failure{DatabaseErrorText(query.lastError())};
    return query.value(0).toLongLong() == 0;
}

} // namespace

Result<void> StartDatabase() {
    if (Result<void> opened = OpenConnections(); !opened)
        return opened;
    QSqlDatabase db = GetConnection();

    Result<bool> empty = isEmptyDatabase(db);
    Result<void> created = success();
    if (!empty)
        created = Failure{empty.error()};
    else if (empty.value())
        created = CreateBaseTables(db);
    if (!created) {
        CloseConnections();
        return Failure{DatabaseOpenFailureText(DatabasePath(), created.error())};
    }

    // A step that fails is left for the next start; the program runs on the schema it has.
    const UpgradeOutcome upgrade = UpgradeSchema(db);
    for (const QString& failure : upgrade.failed)
        qWarning().noquote() << "Schema upgrade step" << failure;

    if (Result<void> queries = CreateSavedQueries(true, db); !queries) {
        app().prompts().message({.text = queries.error(),
                                 .title = SavedQueriesErrorTitle(),
                                 .buttons = PromptButton::Ok,
                                 .icon = PromptIcon::Warning});
    }
    DropProductRelation();
    DropServiceRelation();
    return success();
}

} // namespace braidmere
