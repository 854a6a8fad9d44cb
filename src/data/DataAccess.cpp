#include "data/DataAccess.h"

#include "core/DatabaseError.h"
#include "core/TypedValues.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlResult>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace braidmere {

// A statement kept prepared for the next run of its text. A QSqlQuery owns it, so that closing the
// connection finalizes it with the program's other statements (a statement of our own would keep the file
// open).
struct RowReader::Kept {
    QSqlQuery query;
    bool inserts = false; // an INSERT or REPLACE: a write gives the key it made
    bool busy = false;    // a caller is running it: another run of the same text meanwhile prepares its own
};

namespace {

using Kept = RowReader::Kept;

// The SQLite statement behind a query of the SQLite driver; nullptr for any other driver, or once the
// connection has dropped it.
sqlite3_stmt* sqliteStatementOf(const QSqlQuery& query) {
    const QSqlResult* result = query.result();
    if (!result)
        return nullptr;
    const QVariant handle = result->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

QString notOpenText() {
    return QStringLiteral("The database is not open.");
}

bool insertsRows(const QString& sql) {
    const QStringView text = QStringView(sql).trimmed();
    return text.startsWith(u"INSERT", Qt::CaseInsensitive) ||
           text.startsWith(u"REPLACE", Qt::CaseInsensitive);
}

// The stored form of the value at `place`; the failure names it.
Result<QVariant> storedAt(const QVariantList& values, qsizetype place) {
    Result<QVariant> stored = values::toStored(values[place]);
    if (!stored)
        return Failure{QStringLiteral("Value %1 of the statement: %2").arg(place + 1).arg(stored.error())};
    return stored;
}

int bindStored(sqlite3_stmt* statement, int index, const QVariant& stored) {
    // A null text is no value, as QtSql binds it: what a NULL cell read as text gives back matches the
    // cell, and a box never given a text stores none.
    if (stored.isNull() || (stored.typeId() == QMetaType::QString && stored.toString().isNull()))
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

// Each connection's kept statements, by SQL text. A connection's entry goes once its driver does.
struct ConnectionStatements {
    QPointer<QSqlDriver> driver;
    QHash<QString, std::shared_ptr<Kept>> bySql;
};

std::vector<ConnectionStatements>& keptStatements() {
    thread_local std::vector<ConnectionStatements> connections;
    return connections;
}

ConnectionStatements* statementsOf(const QSqlDatabase& db, bool make) {
    std::vector<ConnectionStatements>& connections = keptStatements();
    std::erase_if(connections, [](const ConnectionStatements& c) { return c.driver.isNull(); });
    const auto at = std::find_if(connections.begin(), connections.end(),
                                 [&db](const ConnectionStatements& c) { return c.driver == db.driver(); });
    if (at != connections.end())
        return &*at;
    if (!make)
        return nullptr;
    return &connections.emplace_back(ConnectionStatements{db.driver(), {}});
}

std::shared_ptr<Kept> prepared(const QSqlDatabase& db, const QString& sql) {
    auto fresh = std::make_shared<Kept>(Kept{QSqlQuery(db), insertsRows(sql), false});
    if (!fresh->query.prepare(sql) || !sqliteStatementOf(fresh->query))
        return nullptr;
    return fresh;
}

// The statement of the text, marked busy: the connection's kept one (prepared now if it is not, or the
// connection dropped it), or one of its own while the kept one is busy. The failure carries the database's
// words.
Result<std::shared_ptr<Kept>> take(const QSqlDatabase& db, const QString& sql) {
    // Every screen open on the connection keeps a dozen or two texts; past a few hundred start again.
    constexpr qsizetype kStatementsKept = 256;
    ConnectionStatements& connection = *statementsOf(db, true);
    std::shared_ptr<Kept>& kept = connection.bySql[sql];
    std::shared_ptr<Kept> taken;
    if (kept && kept->busy) {
        taken = prepared(db, sql);
    } else if (kept && sqliteStatementOf(kept->query)) {
        taken = kept;
    } else {
        if (connection.bySql.size() > kStatementsKept) {
            connection.bySql.clear();
            taken = prepared(db, sql);
        } else if ((taken = prepared(db, sql))) {
            kept = taken;
        } else {
            connection.bySql.remove(sql);
        }
    }
    if (!taken)
        return Failure{SqliteErrorText(SqliteConnectionOf(db))};
    taken->busy = true;
    return taken;
}

// Leaves a statement taken holding nothing (no read of the database, no values) and free again.
void giveBack(Kept& kept, sqlite3_stmt* statement) {
    if (statement) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    kept.busy = false;
}

// What to call as each connection closes.
struct ClosingHooks {
    QMutex mutex;
    QHash<sqlite3*, QList<ConnectionClosed>> byConnection;
};

ClosingHooks& closingHooks() {
    static ClosingHooks hooks;
    return hooks;
}

void closingUnused(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_null(context);
}

// Called by SQLite as the connection closes (or as the hook fails to be set).
void connectionClosing(void* handle) {
    auto* connection = static_cast<sqlite3*>(handle);
    QList<ConnectionClosed> forget;
    {
        ClosingHooks& hooks = closingHooks();
        const QMutexLocker lock(&hooks.mutex);
        forget = hooks.byConnection.take(connection);
    }
    for (const ConnectionClosed call : std::as_const(forget))
        call(connection);
}

// A number for each opening of a connection, so that a connection opened again (perhaps at the same
// address) is told from the one before: SQLite's own data version starts again with each opening.
struct Openings {
    QMutex mutex;
    QHash<sqlite3*, quint32> numbers;
    quint32 last = 0;
};

Openings& openings() {
    static Openings all;
    return all;
}

void forgetOpening(sqlite3* connection) {
    Openings& all = openings();
    const QMutexLocker lock(&all.mutex);
    all.numbers.remove(connection);
}

std::optional<quint32> openingOf(sqlite3* connection) {
    Openings& all = openings();
    {
        const QMutexLocker lock(&all.mutex);
        if (const auto known = all.numbers.constFind(connection); known != all.numbers.cend())
            return *known;
    }
    if (!WhenConnectionCloses(connection, forgetOpening))
        return std::nullopt;
    const QMutexLocker lock(&all.mutex);
    return all.numbers[connection] = ++all.last;
}

// A statement taken for one run, given back when the run ends.
class Taken {
public:
    Taken(std::shared_ptr<Kept> kept)
        : m_kept(std::move(kept))
        , m_statement(sqliteStatementOf(m_kept->query)) {
        // QtSql may have left it mid-read at its prepare.
        sqlite3_reset(m_statement);
    }
    ~Taken() { giveBack(*m_kept, m_statement); }
    Taken(const Taken&) = delete;
    Taken& operator=(const Taken&) = delete;

    sqlite3_stmt* statement() const { return m_statement; }
    const Kept& kept() const { return *m_kept; }

private:
    std::shared_ptr<Kept> m_kept;
    sqlite3_stmt* m_statement;
};

// Takes the statement of the text on the connection, binds the values and hands it to `step`; it is
// given back, holding nothing, after.
template <typename T, typename Step>
Result<T> runTaken(const QSqlDatabase& db, const Statement& statement, Step&& step) {
    sqlite3* connection = SqliteConnectionOf(db);
    if (!connection)
        return Failure{notOpenText()};
    Result<std::shared_ptr<Kept>> kept = take(db, statement.sql);
    if (!kept)
        return Failure{kept.error()};
    const Taken taken(std::move(kept).value());
    if (Result<void> bound = BindValues(taken.statement(), statement.values); !bound)
        return Failure{bound.error()};
    return step(connection, taken);
}

} // namespace

Result<QVariantList> StoredValues(const QVariantList& typed) {
    QVariantList stored;
    stored.reserve(typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        Result<QVariant> value = storedAt(typed, i);
        if (!value)
            return Failure{value.error()};
        stored << std::move(value).value();
    }
    return stored;
}

Result<void> BindValues(sqlite3_stmt* statement, const QVariantList& values) {
    if (sqlite3_bind_parameter_count(statement) != values.size())
        return Failure{QStringLiteral("Parameter count mismatch")};
    for (qsizetype i = 0; i < values.size(); ++i) {
        const Result<QVariant> stored = storedAt(values, i);
        if (!stored)
            return Failure{stored.error()};
        if (bindStored(statement, int(i + 1), stored.value()) != SQLITE_OK)
            return Failure{SqliteErrorText(sqlite3_db_handle(statement))};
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

std::optional<quint64> SqliteDataVersion(const QSqlDatabase& db) {
    sqlite3* connection = SqliteConnectionOf(db);
    unsigned int version = 0;
    if (!connection ||
        sqlite3_file_control(connection, "main", SQLITE_FCNTL_DATA_VERSION, &version) != SQLITE_OK)
        return std::nullopt;
    const std::optional<quint32> opening = openingOf(connection);
    if (!opening)
        return std::nullopt;
    return (quint64(*opening) << 32) | version;
}

Result<void> Read(QSqlDatabase db, const Statement& statement, const EachRow& each) {
    return runTaken<void>(db, statement, [&each](sqlite3* connection, const Taken& taken) -> Result<void> {
        sqlite3_stmt* raw = taken.statement();
        const DataRow row(raw);
        for (;;) {
            const int rc = sqlite3_step(raw);
            if (rc == SQLITE_DONE)
                return success();
            if (rc != SQLITE_ROW)
                return Failure{SqliteErrorText(connection)};
            if (!each(row))
                return success();
        }
    });
}

Result<RowSet> ReadAll(QSqlDatabase db, const Statement& statement) {
    RowSet rows;
    bool first = true;
    Result<void> read = Read(std::move(db), statement, [&rows, &first](const DataRow& row) {
        if (first) {
            rows = RowSet(row.columnCount());
            first = false;
        }
        rows.append(row);
    });
    if (!read)
        return Failure{read.error()};
    return rows;
}

Result<QVariant> ReadValue(QSqlDatabase db, const Statement& statement) {
    QVariant value;
    Result<void> read = Read(std::move(db), statement, EachRow([&value](const DataRow& row) {
                                 value = row.value(0);
                                 return false;
                             }));
    if (!read)
        return Failure{read.error()};
    return value;
}

Result<Written> Write(QSqlDatabase db, const Statement& statement) {
    return runTaken<Written>(db, statement, [](sqlite3* connection, const Taken& taken) -> Result<Written> {
        const sqlite3_int64 before = sqlite3_total_changes64(connection);
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW)
            rc = sqlite3_step(taken.statement());
        if (rc != SQLITE_DONE)
            return Failure{SqliteErrorText(connection)};
        Written written;
        // Nothing changed leaves the connection's count of the last write's rows as that write left it.
        if (sqlite3_total_changes64(connection) != before)
            written.changed = sqlite3_changes64(connection);
        if (taken.kept().inserts && written.changed > 0)
            written.newKey = sqlite3_last_insert_rowid(connection);
        return written;
    });
}

void ForgetKeptStatements(const QSqlDatabase& db) {
    if (ConnectionStatements* connection = statementsOf(db, false))
        connection->bySql.clear();
}

RowReader::RowReader() = default;

RowReader::~RowReader() {
    finish();
}

sqlite3_stmt* RowReader::current() const {
    return m_kept ? sqliteStatementOf(m_kept->query) : nullptr;
}

Result<void> RowReader::start(QSqlDatabase db, const Statement& statement) {
    finish();
    if (!SqliteConnectionOf(db))
        return Failure{notOpenText()};
    Result<std::shared_ptr<Kept>> kept = take(db, statement.sql);
    if (!kept)
        return Failure{kept.error()};
    m_kept = std::move(kept).value();
    sqlite3_stmt* raw = current();
    // QtSql may have left it mid-read at its prepare.
    sqlite3_reset(raw);
    if (Result<void> bound = BindValues(raw, statement.values); !bound) {
        giveBack(*m_kept, raw);
        return bound;
    }
    m_statement = raw;
    return success();
}

Result<bool> RowReader::next(qint64 rows, const std::function<void(const DataRow&)>& each) {
    if (!m_statement)
        return false;
    sqlite3_stmt* raw = current();
    if (raw != m_statement) {
        // The connection was closed since: its statements are gone.
        m_statement = nullptr;
        m_kept->busy = false;
        return Failure{notOpenText()};
    }
    const DataRow row(raw);
    for (qint64 n = 0; n < rows; ++n) {
        const int rc = sqlite3_step(raw);
        if (rc == SQLITE_ROW) {
            each(row);
            continue;
        }
        const QString error = rc == SQLITE_DONE ? QString() : SqliteErrorText(sqlite3_db_handle(raw));
        finish();
        if (!error.isNull())
            return Failure{error};
        return false;
    }
    return true;
}

int RowReader::columnCount() const {
    sqlite3_stmt* raw = current();
    return raw ? DataRow(raw).columnCount() : 0;
}

QString RowReader::columnName(int column) const {
    sqlite3_stmt* raw = current();
    return raw ? DataRow(raw).columnName(column) : QString();
}

bool RowReader::columnNameIs(int column, QStringView name) const {
    sqlite3_stmt* raw = current();
    const char* own = raw ? sqlite3_column_name(raw, column) : nullptr;
    if (!own)
        return false;
    // Names are ASCII as a rule: compared a character at a time, the rest through Qt.
    qsizetype at = 0;
    for (; own[at] && !(own[at] & 0x80); ++at) {
        if (at >= name.size() || name[at].unicode() != char16_t(own[at]))
            return false;
    }
    if (!own[at])
        return at == name.size();
    return QAnyStringView::equal(QUtf8StringView(own), name);
}

std::optional<ColumnKind> RowReader::columnKind(int column) const {
    sqlite3_stmt* raw = current();
    return raw ? DataRow(raw).columnKind(column) : std::nullopt;
}

void RowReader::finish() {
    if (!m_statement)
        return;
    m_statement = nullptr;
    giveBack(*m_kept, current());
}

QString SqliteErrorText(sqlite3* connection) {
    if (IsBusyCode(sqlite3_extended_errcode(connection)))
        return BusyDatabaseText();
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

bool WhenConnectionCloses(sqlite3* connection, ConnectionClosed forget) {
    ClosingHooks& hooks = closingHooks();
    {
        const QMutexLocker lock(&hooks.mutex);
        if (const auto known = hooks.byConnection.find(connection); known != hooks.byConnection.end()) {
            if (!known->contains(forget))
                known->append(forget);
            return true;
        }
    }
    // A function of no use but its destructor, which SQLite calls as the connection closes. Made with the
    // lock let go: SQLite calls the destructor at once when it cannot make the function.
    if (sqlite3_create_function_v2(connection, "braidmere_closing", 0, SQLITE_UTF8, connection, closingUnused,
                                   nullptr, nullptr, connectionClosing) != SQLITE_OK)
        return false;
    const QMutexLocker lock(&hooks.mutex);
    hooks.byConnection[connection].append(forget);
    return true;
}

} // namespace braidmere
