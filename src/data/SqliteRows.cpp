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

QString errorOf(sqlite3* connection) {
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

int bind(sqlite3_stmt* statement, int index, const QVariant& stored) {
    if (stored.isNull())
        return sqlite3_bind_null(statement, index);
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return sqlite3_bind_int64(statement, index, stored.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(statement, index, stored.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = stored.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                   SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray utf8 = stored.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                   SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    }
}

} // namespace

bool SqliteRows::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 SqliteRows::int64(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double SqliteRows::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

QString SqliteRows::text(int column) const {
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!utf8)
        return {};
    return QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, column));
}

QVariant SqliteRows::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_statement, column)));
    }
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        return QVariant(text(column));
    }
}

int SqliteRows::type(int column) const {
    return sqlite3_column_type(m_statement, column);
}

QByteArrayView SqliteRows::bytes(int column) const {
    // The pointer first: asking for the size first could leave it counting another form of the value.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

int SqliteRows::columnCount() const {
    return sqlite3_column_count(m_statement);
}

QString SqliteRows::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

QString SharedTexts::text(const SqliteRows& row, int column) {
    if (row.isNull(column))
        return {};
    const QByteArrayView stored = row.bytes(column);
    // Looked up on the row's own bytes, without a copy; only a text not seen before is kept.
    const auto seen = m_made.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
    if (seen != m_made.constEnd())
        return seen.value();
    QByteArray key = stored.toByteArray(); // before text(), which may convert the value's bytes
    QString made = row.text(column);
    m_made.insert(std::move(key), made);
    return made;
}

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
            return Failure{errorOf(connection)};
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
    if (sqlite3_bind_parameter_count(statement) != values.size())
        return Failure{QStringLiteral("Parameter count mismatch")};
    for (int i = 0; i < values.size(); ++i) {
        Result<QVariant> stored = braidmere::values::toStored(values[i]);
        if (!stored)
            return Failure{QStringLiteral("Value %1 of the statement: %2").arg(i + 1).arg(stored.error())};
        if (bind(statement, i + 1, stored.value()) != SQLITE_OK)
            return Failure{errorOf(sqlite3_db_handle(statement))};
    }
    return success();
}

sqlite3* SqliteConnectionOf(const QSqlDatabase& db) {
    const QSqlDriver* driver = db.driver();
    if (!driver || !db.isOpen())
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

std::optional<quint32> SqliteDataVersion(const QSqlDatabase& db) {
    sqlite3* connection = SqliteConnectionOf(db);
    unsigned int version = 0;
    if (!connection ||
        sqlite3_file_control(connection, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
        return std::nullopt;
    return quint32(version);
}

sqlite3_stmt* SqliteStatementOf(const QSqlQuery& query) {
    const QSqlResult* result = query.result();
    if (!result)
        return nullptr;
    const QVariant handle = result->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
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
        return Failure{errorOf(connection)};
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
