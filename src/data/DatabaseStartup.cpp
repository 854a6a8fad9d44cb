#include "data/DatabaseStartup.h"

#include "core/AppContext.h"
#include "core/DatabaseError.h"
#include "core/ProgramFolder.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/FileConnection.h"
#include "data/SavedQueries.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/TransactionScope.h"

#include <QDir>
#include <QFileInfo>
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
    // Whether the file carries the mark of a start that left it wholly as this program makes it.
    bool current = false;
    QSet<QString> tables; // in lower case; not read from a current file, which holds them all
};

Result<FileState> readState(QSqlDatabase& db) {
    FileState state;
    // The header's values, each read by its own statement: a select from them would read the whole schema
    // first, which a file marked current never needs on this connection.
    QList<qint64> header;
    for (const char* pragma : {"application_id", "user_version", "schema_version"}) {
        const Result<QVariant> value = ReadValue(db, {QStringLiteral("PRAGMA ") + QLatin1String(pragma)});
        if (!value)
            return Failure{value.error()};
        header << value.value().toLongLong();
    }
    state.applicationId = int(header[0]);
    state.current = state.applicationId == kApplicationId && int(header[1]) == SchemaStamp(header[2]);
    if (state.current)
        return state;
    const Result<void> tables =
        Read(db, {QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")},
             [&state](const DataRow& row) { state.tables.insert(row.text(0).toLower()); });
    if (!tables)
        return Failure{tables.error()};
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
    if (state.current || state.applicationId == kApplicationId || state.tables.isEmpty())
        return true;
    return state.applicationId == 0 && shapedLikeOurs(state);
}

// Whether the program may write the file, judged before anything opens it to write: the file system's
// answer (its permissions, an immutable file, a read-only mount) and, since the super-user writes past
// permissions, the permissions themselves: a file no one may write was made read-only on purpose.
bool mayWrite(const QString& path) {
    const QFileInfo file(path);
    return file.isWritable() &&
           (file.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
}

// The state of an existing file, read through a connection that cannot write it.
Result<FileState> inspect(const QString& path) {
    FileConnection reader(path, FileAccess::ReadOnly);
    if (Result<void> opened = reader.openHeader(); !opened)
        return Failure{opened.error()};
    QSqlDatabase db = reader.database();
    return readState(db);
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

// Why a file in a folder that cannot be written could not be opened: its log files go beside it.
QString folderText(const QString& folder) {
    return QStringLiteral("the program folder %1 cannot be written").arg(QDir::toNativeSeparators(folder));
}

Failure refuse(const QString& text) {
    CloseConnections();
    return Failure{text};
}

// The text for a failure to take or keep the start's hold on the file.
QString busyOrFailed(const QString& path, const QString& error) {
    return error == BusyDatabaseText() ? BusyAtStartText(path) : DatabaseOpenFailureText(path, error);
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

QString BusyAtStartText(const QString& path) {
    return QStringLiteral("Another desk is holding the database file %1 and did not let go of it in time, so "
                          "Braidmere could not bring it up to date.\nNothing was changed. Braidmere will "
                          "now close; start it again in a moment.")
        .arg(QDir::toNativeSeparators(path));
}

QString UpgradeFailedText(const QStringList& failures) {
    return QStringLiteral("Braidmere could not bring the database up to date; it will try again at the next "
                          "start:\n%1")
        .arg(failures.join(u'\n'));
}

Result<void> StartDatabase() {
    const QString folder = ProgramFolder::path();
    const QString path = DatabasePath();
    const bool folderOk = folderWritable(folder);

    // An existing file is looked at through a connection that cannot write it, and decided on, before
    // anything changes it: another program's file and a file the program may only read stay as they are,
    // byte for byte and with their permissions.
    const bool existed = QFileInfo(path).isFile() && QFileInfo(path).size() > 0;
    FileState state;
    if (existed) {
        const Result<FileState> found = inspect(path);
        if (!found)
            return Failure{DatabaseOpenFailureText(path, folderOk ? found.error() : folderText(folder))};
        state = found.value();
        if (!isOurs(state))
            return Failure{ForeignDatabaseText(path)};
        if (!mayWrite(path)) {
            if (!state.current && state.tables.isEmpty())
                return Failure{DatabaseOpenFailureText(path, QStringLiteral("the file cannot be written"))};
            if (Result<void> opened = OpenConnections(FileAccess::ReadOnly); !opened)
                return opened;
            // Said at every start, before anything is typed; what the file holds can still be read.
            warn(ReadOnlyDatabaseText(path, QStringLiteral("it is read-only")));
            if (!folderOk)
                warn(ReadOnlyFolderText(folder));
            return success();
        }
    }

    if (Result<void> opened = OpenConnections(FileAccess::ReadWrite); !opened) {
        if (!folderOk)
            return Failure{DatabaseOpenFailureText(path, folderText(folder))};
        return opened;
    }
    QSqlDatabase db = GetConnection();
    if (!folderOk)
        warn(ReadOnlyFolderText(folder));

    // A file marked as this program left it needs no upgrade and no look at its saved queries.
    if (state.current)
        return success();

    // The start holds the file's write lock from here until the schema is up to date, waiting for
    // another desk's write to end: no desk writes into a file that is being upgraded, and the program
    // never runs on a schema it could not bring up to date.
    TransactionScope startup(db);
    if (!startup.started())
        return refuse(busyOrFailed(path, startup.error()));
    if (state.tables.isEmpty()) {
        if (Result<void> created = CreateBaseTables(db); !created)
            return refuse(DatabaseOpenFailureText(path, created.error()));
    }
    const UpgradeOutcome upgrade = UpgradeSchema(db);
    if (state.applicationId != kApplicationId) {
        if (Result<Written> marked =
                Write(db, {QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)});
            !marked)
            return refuse(DatabaseOpenFailureText(path, marked.error()));
    }
    if (Result<void> committed = startup.commit(); !committed)
        return refuse(busyOrFailed(path, committed.error()));
    // A step that failed was rolled back whole and is tried again at the next start; the user is told.
    if (!upgrade.failed.isEmpty())
        warn(UpgradeFailedText(upgrade.failed));

    // The saved queries are made again only when the tables under them may have changed, or they are not
    // as this program makes them: dropping and making them at every start changes the schema, which every
    // connection then reads again.
    const Result<bool> current = SavedQueriesCurrent(db);
    const bool keep = upgrade.applied.isEmpty() && upgrade.failed.isEmpty() && current && current.value();
    const Result<void> queries = keep ? success() : CreateSavedQueries(true, db);
    if (!queries) {
        app().prompts().message({.text = queries.error(),
                                 .title = SavedQueriesErrorTitle(),
                                 .buttons = PromptButton::Ok,
                                 .icon = PromptIcon::Warning});
    }
    DropProductRelation();
    DropServiceRelation();
    // Marked only when nothing is left to do: a step that failed is tried again at the next start, and
    // saved queries that could not be made are made again.
    if (upgrade.failed.isEmpty() && queries) {
        if (Result<void> stamped = StampSchema(db); !stamped)
            qWarning().noquote() << "The database could not be marked as up to date:" << stamped.error();
    }
    // Statements kept while the schema changed would still see the tables and views as they were.
    ForgetKeptStatements(db);
    return success();
}

} // namespace braidmere
