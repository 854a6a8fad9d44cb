/*
 * Gives each result column a kind through SQLite's record of the table and column it was read
 * from. A column stays empty when SQLite names no origin for it, or when the query has no SQLite
 * statement.
 */
#include "data/QueryColumnKinds.h"

#include "data/ColumnKinds.h"
#include "data/SqliteRows.h"

#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <cstring>

namespace braidmere {

std::vector<std::optional<ColumnKind>> QueryColumnKinds(const QSqlQuery& query) {
    const int count = query.record().count();
    std::vector<std::optional<ColumnKind>> kinds(size_t(count < 0 ? 0 : count));
    sqlite3_stmt* statement = SqliteStatementOf(query);
    if (!statement)
        return kinds;
    // Only columns that both the record and the statement have are looked up; any others stay
    // empty.
    const int columns = std::min(count, sqlite3_column_count(statement));
    for (int c = 0; c < columns; ++c) {
        const char* table = sqlite3_column_table_name(statement, c);
        const char* column = sqlite3_column_origin_name(statement, c);
        if (table && column)
            kinds[size_t(c)] = ColumnKinds::find(QString::fromUtf8(table), QString::fromUtf8(column));
    }
    return kinds;
}

} // namespace braidmere
