#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace braidmere {

// One row of a statement read straight from SQLite, valid only inside ReadRows' callback.
class SqliteRows {
public:
    explicit SqliteRows(sqlite3_stmt* statement)
        : m_statement(statement) {}

    bool isNull(int column) const;
    qint64 int64(int column) const;
    double real(int column) const;
    // Text as stored (UTF-8); a null reads as a null QString.
    QString text(int column) const;
    // The value as SQLite holds it, typed as QtSql gives it: whole numbers as qlonglong, reals as double,
    // text as QString, blobs as QByteArray, a null as a null QString.
    QVariant value(int column) const;
    // The column's SQLite type (SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL),
    // and its bytes as stored (UTF-8 for text), for a reader that keeps them as they are.
    int type(int column) const;
    QByteArrayView bytes(int column) const;
    int columnCount() const;
    QString columnName(int column) const;

private:
    sqlite3_stmt* m_statement;
};

// Texts that repeat down one read (a staff member's name, a task), each made once: the rows that share a
// text share its string, so reading them, and later freeing them, costs one allocation per distinct text
// rather than one per row. Kept for one read; texts read through it compare and behave as row.text's.
class SharedTexts {
public:
    QString text(const SqliteRows& row, int column);

private:
    QHash<QByteArray, QString> m_made; // by the bytes as stored
};

// The SQLite connection behind an open QSqlDatabase of the SQLite driver; nullptr for any other driver, or
// a closed one.
sqlite3* SqliteConnectionOf(const QSqlDatabase& db);

// The data version of the main database behind an open QSqlDatabase of the SQLite driver: it changes with
// every change to the file, made on this connection or committed by another. A change committed elsewhere
// shows once this connection has read since, so ask after a read. Nothing for another driver or a closed
// connection.
std::optional<quint32> SqliteDataVersion(const QSqlDatabase& db);

// The SQLite statement behind a query of the SQLite driver; nullptr for any other driver, or once the
// connection has dropped it.
sqlite3_stmt* SqliteStatementOf(const QSqlQuery& query);

// Binds the values in order to a statement of our own, in their stored form as RunBound binds them; the
// failure names the value that has no stored form, or carries the database's words.
Result<void> BindStored(sqlite3_stmt* statement, const QVariantList& values);

// Runs one read-only statement on the SQLite connection behind `db`, its values bound in order as RunBound
// binds them, and calls `each` for every row. For the few paths a person waits on that read hundreds of
// rows per click (the appointment book, a record grid's pages) or run on every move (a ticket's lines):
// QtSql copies every column of every row through its own row cache, which costs more than SQLite's own read.
// The statement is kept prepared for the next run of the same SQL on the connection (under a QSqlQuery, so
// closing the connection finalizes it). Writes go through RunBound. The failure carries the database's words.
Result<void> ReadRows(QSqlDatabase db, const QString& sql, const QVariantList& values,
                      const std::function<void(const SqliteRows&)>& each);

// Runs one write through a statement kept prepared on the connection for the next run of the same SQL,
// as ReadRows keeps its reads, its values bound as RunBound binds them; the number of rows it changed. For
// a write made on every move (a record screen storing its boxes), where preparing the statement cost as
// much as running it.
Result<int> WriteKept(QSqlDatabase db, const QString& sql, const QVariantList& values);

// The same on a statement prepared once by QtSql and kept for reading again and again (a record screen's
// moves and pages): its rows are read straight from SQLite, and the statement is left reset, holding no
// read of the database. False, with nothing read, when the query holds no SQLite statement (its connection
// was closed since): prepare it again.
Result<bool> ReadRows(QSqlQuery& prepared, const QVariantList& values,
                      const std::function<void(const SqliteRows&)>& each);

} // namespace braidmere
