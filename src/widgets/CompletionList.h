#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace braidmere {

// The values of one column, searched by prefix on every keystroke with one look-up on the column's index:
// nothing is read when a box is set up, and a search costs the same on fifty thousand names as on ten.
// The search runs forward from the value found last (so typing on narrows the match from there) and, after
// a miss, starts again from the first value on the next call. Values compare as the column does (text
// columns without regard to case); empty values are never offered.
class CompletionList {
public:
    // Searches nothing: every search misses.
    CompletionList() = default;

    // The table and column must exist in the database (they are checked against its own list before they
    // go into the SQL text); the column should be indexed. On failure the message reads
    // "Unexpected Error #<number> <description>".
    static Result<CompletionList> open(const QSqlDatabase& db, const QString& table, const QString& field);

    // The first value, in the column's order, at or after the one found last that starts with `typed`; it
    // becomes the value found last. Nothing, and back to the first value, when none does (or the look-up
    // fails).
    std::optional<QString> find(QStringView typed);

private:
    QSqlDatabase m_db;
    QString m_sql;
    std::optional<QString> m_last;
};

} // namespace braidmere
