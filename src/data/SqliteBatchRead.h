#pragma once

#include "core/Result.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>

namespace braidmere {

class DataRow;
using SqliteRows = DataRow;

// A read-only statement read a batch of rows at a time, straight from SQLite: for a grid that reads its
// rows as it shows them, as QSqlQueryModel reads them, without copying every cell through QtSql's row cache
// or preparing the statement again for each search. Between batches the statement stays where it stopped,
// holding its read of the database as QtSql's own query would; the last row read, a new start or finish()
// lets go of it. Each SQL text's statement stays prepared for its next start (under a QSqlQuery, so closing
// the connection finalizes it).
class SqliteBatchRead {
public:
    // The SQL from its first row, its values bound in order as RunBound binds them; nothing is read yet.
    // The failure carries the database's words.
    Result<void> start(QSqlDatabase db, const QString& sql, const QVariantList& values);
    // Hands up to `rows` more rows to `each`; whether more may follow. Nothing, and false, once the rows
    // have ended or when nothing was started.
    Result<bool> next(int rows, const std::function<void(const SqliteRows&)>& each);
    // Whether rows may follow the last batch read.
    bool reading() const { return m_reading != nullptr; }
    // Lets go of the read; the statement stays prepared.
    void finish();

private:
    QHash<QString, QSqlQuery> m_prepared;
    QSqlQuery* m_reading = nullptr; // of m_prepared: the statement mid-read
};

} // namespace braidmere
