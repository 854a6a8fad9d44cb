#pragma once

#include "core/Result.h"
#include "data/DataAccess.h"
#include "data/DataRow.h"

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

using SqliteRows = DataRow;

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
