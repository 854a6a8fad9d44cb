/*
 * Reads one SQL statement in batches over SQLite's own statement handle. start prepares the
 * statement or reuses the one cached for that text in m_prepared, resets it, binds the values and
 * points m_reading at it. next steps through rows until the end or an error, then calls finish.
 * finish resets the statement and clears its bindings, leaving it cached. next does nothing until
 * start has succeeded.
 */
#include "data/SqliteBatchRead.h"

#include "core/DatabaseError.h"
#include "data/SqliteRows.h"

#include <QSqlError>

#include <sqlite3.h>

namespace braidmere {

Result<void> SqliteBatchRead::start(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    // Ends any earlier read first, so its statement is reset before another is bound.
    finish();
    sqlite3* connection = SqliteConnectionOf(db);
    if (!connection)
        return Failure{QStringLiteral("The database is not open.")};
    // The first use of an SQL text inserts an empty query; its null statement leads to the prepare
    // below.
    QSqlQuery& query = m_prepared[sql];
    sqlite3_stmt* statement = SqliteStatementOf(query);
    // Prepared again after its connection was closed, or on another connection.
    if (!statement || sqlite3_db_handle(statement) != connection) {
        query = QSqlQuery(db);
        if (!query.prepare(sql) || !(statement = SqliteStatementOf(query))) {
            const QString error = DatabaseErrorText(query.lastError());
            // Removed so the next start prepares the text afresh.
            m_prepared.remove(sql);
            return Failure{error};
        }
    }
    // QtSql may have left it mid-read at its prepare.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (Result<void> bound = BindStored(statement, values); !bound)
        return bound;
    m_reading = &query;
    return success();
}

Result<bool> SqliteBatchRead::next(int rows, const std::function<void(const SqliteRows&)>& each) {
    if (!m_reading)
        return false;
    sqlite3_stmt* statement = SqliteStatementOf(*m_reading);
    if (!statement) {
        m_reading = nullptr;
        return Failure{QStringLiteral("The database is not open.")};
    }
    const SqliteRows row(statement);
    for (int n = 0; n < rows; ++n) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            each(row);
            continue;
        }
        // A null error means SQLITE_DONE: asking for 50 rows when 3 remain hands on 3, then
        // returns false.
        const QString error =
            rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement)));
        finish();
        if (!error.isNull())
            return Failure{error};
        return false;
    }
    return true;
}

void SqliteBatchRead::finish() {
    if (!m_reading)
        return;
    if (sqlite3_stmt* statement = SqliteStatementOf(*m_reading)) {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    m_reading = nullptr;
}

} // namespace braidmere
