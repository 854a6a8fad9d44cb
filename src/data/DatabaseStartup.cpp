#include "data/DatabaseStartup.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/SavedQueries.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"

#include <QDir>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QtDebug>

namespace braidmere {

namespace {

// What the start finds in the file before it writes anything.
struct FileState {
    int applicationId = 0;
    QSet<QString> tables; // in lower case
};

Result<FileState> readState(QSqlDatabase& db) {
    FileState state;
    Result<QSqlQuery> id = RunBound(db, QStringLiteral("PRAGMA application_id"));
    if (!id)
        return Failure{id.error()};
    if (id.value().next())
        state.applicationId = id.value().value(0).toInt();
    Result<QSqlQuery> tables =
        RunBound(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!tables)
        return Failure{tables.error()};
    while (tables.value().next())
        state.tables.insert(tables.value().value(0).toString().toLower());
    return state;
}

// A file from before the mark was written: it holds every table the program has always come with.
bool shapedLikeOurs(const FileState& state) {
    for (const schema::Table& table : schema::tables()) {
        if (table.isBase() && !state.tables.contains(QString::fromLatin1(table.name).toLower()))
            return false;
    }
    return true;
}

bool isOurs(const FileState& state) {
    if (state.applicationId == kApplicationId || state.tables.isEmpty())
        return true;
    return state.applicationId == 0 && shapedLikeOurs(state);
}

// Whether a write can be made, tried for real and undone: the file's permissions, a read-only mount
// and the journal files beside it all count. The mark is written back as it stands. Another copy of
// the program holding the write lock past the busy timeout does not make the file read-only.
Result<void> probeWrite(QSqlDatabase& db, int applicationId) {
    const QString busy = QStringLiteral("5");
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        if (query.lastError().nativeErrorCode() == busy)
            return success();
        return Failure{DatabaseErrorText(query.lastError())};
    }
    const bool written = query.exec(QStringLiteral("PRAGMA application_id = %1").arg(applicationId));
    const QSqlError error = query.lastError();
    query.exec(QStringLiteral("ROLLBACK"));
    if (!written && error.nativeErrorCode() != busy)
        return Failure{DatabaseErrorText(error)};
    return success();
}

// Whether a new file can be made in the folder (the user file, the session files and the database's
// own journal are written beside it).
bool folderWritable(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-check-XXXXXX")));
    return probe.open();
}

void warn(const QString& text) {
    app().prompts().message({.text = text, .buttons = PromptButton::Ok, .icon = PromptIcon::Warning});
}

Failure refuse(const QString& text) {
    CloseConnections();
    return Failure{text};
}

} // namespace

QString ForeignDatabaseText(const QString& path) {
    return QStringLiteral("The file %1 is not a Braidmere database: it holds another program's data, and "
                          "Braidmere will not write into it.\nBraidmere will now close.")
        .arg(QDir::toNativeSeparators(path));
}

QString ReadOnlyDatabaseText(const QString& path, const QString& error) {
    return QStringLiteral("The database file %1 cannot be written: %2.\nBraidmere shows what it holds, "
                          "but nothing you enter can be saved until the file can be written.")
        .arg(QDir::toNativeSeparators(path), error);
}

QString ReadOnlyFolderText(const QString& folder) {
    return QStringLiteral("The program folder %1 cannot be written.\nUsers, logins and the database "
                          "cannot be saved there until it can be written.")
        .arg(QDir::toNativeSeparators(folder));
}

Result<void> StartDatabase() {
    const QString folder = ProgramFolder::path();
    const bool folderOk = folderWritable(folder);
    if (Result<void> opened = OpenConnections(); !opened) {
        if (!folderOk)
            return Failure{DatabaseOpenFailureText(DatabasePath(),
                                                   QStringLiteral("the program folder %1 cannot be written")
                                                       .arg(QDir::toNativeSeparators(folder)))};
        return opened;
    }
    QSqlDatabase db = GetConnection();

    const Result<FileState> state = readState(db);
    if (!state)
        return refuse(DatabaseOpenFailureText(DatabasePath(), state.error()));
    if (!isOurs(state.value()))
        return refuse(ForeignDatabaseText(DatabasePath()));

    if (!folderOk)
        warn(ReadOnlyFolderText(folder));
    if (Result<void> writable = probeWrite(db, state.value().applicationId); !writable) {
        if (state.value().tables.isEmpty())
            return refuse(DatabaseOpenFailureText(DatabasePath(), writable.error()));
        // Nothing can be upgraded or rebuilt; the data is shown as it is.
        warn(ReadOnlyDatabaseText(DatabasePath(), writable.error()));
        return success();
    }

    if (state.value().tables.isEmpty()) {
        if (Result<void> created = CreateBaseTables(db); !created)
            return refuse(DatabaseOpenFailureText(DatabasePath(), created.error()));
    }

    // A step that fails is left for the next start; the program runs on the schema it has.
    const UpgradeOutcome upgrade = UpgradeSchema(db);
    for (const QString& failure : upgrade.failed)
        qWarning().noquote() << "Schema upgrade step" << failure;
    if (state.value().applicationId != kApplicationId) {
        if (Result<QSqlQuery> marked =
                RunBound(db, QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
            !marked)
            qWarning().noquote() << "The database file could not be marked:" << marked.error();
    }

    // The saved queries are made again only when the tables under them may have changed, or they are not
    // as this program makes them: dropping and making them at every start changes the schema, which every
    // connection then reads again.
    const Result<bool> current = SavedQueriesCurrent(db);
    const bool keep = upgrade.applied.isEmpty() && upgrade.failed.isEmpty() && current && current.value();
    if (Result<void> queries = keep ? success() : CreateSavedQueries(true, db); !queries) {
        app().prompts().message({.text = queries.error(),
                                 .title = SavedQueriesErrorTitle(),
                                 .buttons = PromptButton::Ok,
                                 .icon = PromptIcon::Warning});
    }
    DropProductRelation();
    DropServiceRelation();
    // Statements kept while the schema changed would still see the tables and views as they were.
    ForgetKeptStatements(db);
    return success();
}

} // namespace braidmere
