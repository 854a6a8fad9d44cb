#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace braidmere {

// The distinct values of one column, read once, searched by prefix on every keystroke. The search runs
// forward from the value found last (so typing on narrows the match from there) and, after a miss, starts
// again from the first value on the next call.
class CompletionList {
public:
    // Holds nothing: every search misses.
    CompletionList() = default;
    explicit CompletionList(QStringList values)
        : m_values(std::move(values)) {}

    // Reads the column's distinct non-empty values in the column's own order (letter case ignored).
    // The table and column must exist in the database (they are checked against its own list before
    // they go into the SQL text). On failure the message reads "Unexpected Error #<number> <description>".
    static Result<CompletionList> read(const QSqlDatabase& db, const QString& table, const QString& field);

    // The first value at or after the current one that starts with `typed`, letter case ignored; it
    // becomes the current value. Nothing, and back to the first value, when none does.
    std::optional<QString> find(QStringView typed);

    const QStringList& values() const { return m_values; }
    qsizetype current() const { return m_current; }

private:
    QStringList m_values;
    qsizetype m_current = 0;
};

} // namespace braidmere
