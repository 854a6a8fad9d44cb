#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

struct sqlite3_stmt;

namespace braidmere {

// One row of a statement read straight from SQLite, valid only inside ReadRows' callback.
class SqliteRows {
public:
    explicit SqliteRows(sqlite3_stmt* statement)
        : m_statement(statement) {}

    bool isNull(int column) const;
    qint64 int64(int column) const;
    // Text as stored (UTF-8); a null reads as a null QString.
    QString text(int column) const;

private:
    sqlite3_stmt* m_statement;
};

// Runs one read-only statement on the SQLite connection behind `db`, its values bound in order as RunBound
// binds them, and calls `each` for every row. For the few paths a person waits on that read hundreds of
// rows per click (the appointment book): QtSql turns every column of every row into a variant, which
// costs more than SQLite's own read. Writes go through RunBound. The failure carries the database's words.
Result<void> ReadRows(QSqlDatabase db, const QString& sql, const QVariantList& values,
                      const std::function<void(const SqliteRows&)>& each);

} // namespace braidmere
