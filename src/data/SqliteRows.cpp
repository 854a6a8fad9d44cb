#include "data/SqliteRows.h"

#include "core/TypedValues.h"
#include "data/BoundQuery.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlResult>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace braidmere {

namespace {

// Binds the values and hands on every row; the failure carries the database's words.
Result<void> runSqliteRows(sqlite3* connection, sqlite3_stmt* raw, const QVariantList& values,
                           const std::function<void(const SqliteRows&)>& each) {
    if (Result<void> bound = BindStored(raw, values); !bound)
        return bound;
    const SqliteRows row(raw);
    for (;;) {
        const int rc = sqlite3_step(raw);
        if (rc == SQLITE_DONE)
            return success();
        if (rc != SQLITE_ROW)
            return Failure{SqliteErrorText(connection)};
        each(row);
    }
}

// A statement ReadRows keeps prepared for its next run. A QSqlQuery owns it, so that closing the connection
// finalizes it with the program's other statements (a statement of our own would keep the file open).
struct KeptRead {
    QSqlQuery query;
    bool busy = false; // a caller is reading its rows: a nested read of the same SQL prepares its own
};

struct KeptReads {
    QPointer<QSqlDriver> driver;
    QHash<QString, std::shared_ptr<KeptRead>> bySql;
};

// The kept statement of the SQL on the connection, prepared now if it is not (or the connection dropped
// it); null when it is in use or cannot be prepared.
std::shared_ptr<KeptRead> keptRead(const QSqlDatabase& db, const QString& sql) {
    // Every screen open on the connection keeps a dozen or two shapes; past a few hundred start again.
    constexpr int kReadsKept = 256;
    thread_local std::vector<KeptReads> connections;
    std::erase_if(connections, [](const KeptReads& c) { return c.driver.isNull(); });
    auto at = std::find_if(connections.begin(), connections.end(),
                           [&db](const KeptReads& c) { return c.driver == db.driver(); });
    if (at == connections.end())
        at = connections.insert(connections.end(), KeptReads{db.driver(), {}});
    std::shared_ptr<KeptRead>& kept = at->bySql[sql];
    if (kept && kept->busy)
        return nullptr;
    if (kept && SqliteStatementOf(kept->query))
        return kept;
    if (at->bySql.size() > kReadsKept) {
        at->bySql.clear();
        return nullptr;
    }
    auto fresh = std::make_shared<KeptRead>(KeptRead{QSqlQuery(db), false});
    if (!fresh->query.prepare(sql) || !SqliteStatementOf(fresh->query)) {
        at->bySql.remove(sql);
        return nullptr;
    }
    kept = fresh;
    return kept;
}

} // namespace

Result<void> BindStored(sqlite3_stmt* statement, const QVariantList& values) {
    return BindValues(statement, values);
}

Result<void> ReadRows(QSqlDatabase db, const QString& sql, const QVariantList& values,
                      const std::function<void(const SqliteRows&)>& each) {
    sqlite3* connection = SqliteConnectionOf(db);
    if (!connection)
        return Failure{QStringLiteral("The database is not open.")};
    // Kept prepared between runs: the paths that read this way run the same few statements on every move.
    if (const std::shared_ptr<KeptRead> kept = keptRead(db, sql)) {
        struct InUse {
            KeptRead& kept;
            ~InUse() { kept.busy = false; }
        } inUse{*kept};
        kept->busy = true;
        const Result<bool> read = ReadRows(kept->query, values, each);
        if (!read)
            return Failure{read.error()};
        if (read.value())
            return success();
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, utf8.constData(), int(utf8.size()), &raw, nullptr) != SQLITE_OK)
        return Failure{SqliteErrorText(connection)};
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    return runSqliteRows(connection, raw, values, each);
}

Result<int> WriteKept(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    const std::shared_ptr<KeptRead> kept = keptRead(db, sql);
    if (!kept) {
        Result<QSqlQuery> query = RunBound(db, sql, values);
        if (!query)
            return Failure{query.error()};
        const int changed = query.value().numRowsAffected();
        query.value().finish();
        return changed;
    }
    struct InUse {
        KeptRead& kept;
        ~InUse() { kept.busy = false; }
    } inUse{*kept};
    kept->busy = true;
    const Result<void> ran = BindAndRun(kept->query, values);
    const int changed = ran ? kept->query.numRowsAffected() : 0;
    // Left holding nothing: a statement not reset would keep the write's transaction from ending.
    kept->query.finish();
    if (!ran)
        return Failure{ran.error()};
    return changed;
}

Result<bool> ReadRows(QSqlQuery& prepared, const QVariantList& values,
                      const std::function<void(const SqliteRows&)>& each) {
    sqlite3_stmt* raw = SqliteStatementOf(prepared);
    if (!raw)
        return false;
    // QtSql may have left it mid-read; its own next run resets it again.
    sqlite3_reset(raw);
    sqlite3_clear_bindings(raw);
    Result<void> read = runSqliteRows(sqlite3_db_handle(raw), raw, values, each);
    sqlite3_reset(raw);
    sqlite3_clear_bindings(raw);
    if (!read)
        return Failure{read.error()};
    return true;
}

} // namespace braidmere
