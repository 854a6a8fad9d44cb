#pragma once

#include "core/Result.h"
#include "data/DataRow.h"
#include "data/RowSet.h"
#include "data/Statement.h"

#include <QSqlDatabase>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

// The one way the program reads and writes its database: a Statement (SQL text and bound values) run
// straight on SQLite, on a statement kept prepared on its connection for the next run of the same text.
//   Read       every row to a function, which may stop the read early;
//   ReadAll    every row, kept as stored (a RowSet);
//   ReadValue  the first value of the first row (a count, a sum, a key);
//   Write      an insert, update or delete: the rows it changed and the key of the row it inserted;
//   RowReader  a read a batch of rows at a time (a grid's rows as it is scrolled: GridModel).
// Failures carry the database's own words, or name the value that has no stored form.
namespace braidmere {

// The one binder: each typed value in its stored form, in order (Money as whole ten-thousandths, Percent
// as REAL, QDate as ISO text, bool as 1/0). A value that has no stored form is refused, naming its place
// and its type, so nothing is ever written as an empty text by mistake.
Result<QVariantList> StoredValues(const QVariantList& typed);

// Binds the values, in their stored form, to a statement of SQLite's (its parameters in order).
Result<void> BindValues(sqlite3_stmt* statement, const QVariantList& values);

// Hands on each row in order; `each` returns whether to read on.
using EachRow = std::function<bool(const DataRow&)>;
Result<void> Read(QSqlDatabase db, const Statement& statement, const EachRow& each);
// The same for a function that reads every row.
template <typename Each>
requires std::is_void_v<std::invoke_result_t<Each&, const DataRow&>> Result<void>
Read(QSqlDatabase db, const Statement& statement, Each&& each) {
    return Read(std::move(db), statement, EachRow([&each](const DataRow& row) {
                    each(row);
                    return true;
                }));
}

// Every row, each cell kept as stored until it is asked for.
Result<RowSet> ReadAll(QSqlDatabase db, const Statement& statement);

// The first column of the first row, as DataRow::value gives it; an invalid QVariant when there is no row.
Result<QVariant> ReadValue(QSqlDatabase db, const Statement& statement);

// What a write did: the rows it changed itself (not those its triggers changed), and the key (rowid) of
// the row it inserted, when it inserted one.
struct Written {
    qint64 changed = 0;
    std::optional<qint64> newKey;
};
// Runs an insert, update or delete. It runs in the caller's transaction, if any: a write of several rows
// or tables opens a TransactionScope around its writes.
Result<Written> Write(QSqlDatabase db, const Statement& statement);

// Lets go of every statement kept prepared on the connection. Called where the schema changes (the
// upgrade, the saved queries made again, a repair): statements kept from before would still see the old
// columns of a `SELECT *` or a view.
void ForgetKeptStatements(const QSqlDatabase& db);

// The SQLite connection behind an open QSqlDatabase of the SQLite driver; nullptr for any other driver, or
// a closed one.
sqlite3* SqliteConnectionOf(const QSqlDatabase& db);
// The database's words for the last failure on a SQLite connection.
QString SqliteErrorText(sqlite3* connection);
// Calls `forget` with the connection as SQLite closes it, for what is kept by connection: a later
// connection may be given the same handle, and must not find it. Each function is called once for the
// connection however often it was asked for; false when SQLite does not take the hook. The one hook on
// the closing of a connection.
using ConnectionClosed = void (*)(sqlite3* connection);
bool WhenConnectionCloses(sqlite3* connection, ConnectionClosed forget);
// The data version of the main database behind an open QSqlDatabase of the SQLite driver: it changes with
// every change to the file, made on this connection or committed by another, and with every opening of the
// connection. A change committed elsewhere shows once this connection has read since, so ask after a read.
// Nothing for another driver or a closed connection.
std::optional<quint64> SqliteDataVersion(const QSqlDatabase& db);

// A statement read a batch of rows at a time: for a grid that reads its rows as it shows them. Between
// batches the statement stays where it stopped, holding its read of the database as QtSql's own query
// would; the last row read, a new start or finish() lets go of it. The statement is the connection's kept
// one (another read of the same text meanwhile prepares its own).
class RowReader {
public:
    RowReader();
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // The statement from its first row; nothing is read yet. The failure carries the database's words.
    Result<void> start(QSqlDatabase db, const Statement& statement);
    // Hands up to `rows` more rows to `each`; whether more may follow. Nothing, and false, once the rows
    // have ended or when nothing was started.
    Result<bool> next(qint64 rows, const std::function<void(const DataRow&)>& each);
    // Whether rows may follow the last batch read.
    bool reading() const { return m_statement != nullptr; }
    // The columns of the statement started: their names and kinds (see DataRow).
    int columnCount() const;
    QString columnName(int column) const;
    std::optional<ColumnKind> columnKind(int column) const;
    // Whether the column has this name, exactly (no string is made to ask).
    bool columnNameIs(int column, QStringView name) const;
    // Lets go of the read; the statement stays prepared.
    void finish();

    struct Kept; // a statement kept prepared, shared with the connection's cache

private:
    sqlite3_stmt* current() const;

    std::shared_ptr<Kept> m_kept;
    sqlite3_stmt* m_statement = nullptr; // while reading
};

} // namespace braidmere
