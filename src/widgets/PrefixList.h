#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace braidmere {

// The first values of one column, in the column's order, that start with a typed text (letter case
// ignored): what an editable drop-down lists for a value typed or picked among many (a customer's ID among
// fifty thousand). Each is one short read that an index serves, so the whole table is never read.
class PrefixList {
public:
    static constexpr int kListed = 50;

    // The table and column, names given by the calling code, checked against the database before they
    // go into the SQL text.
    Result<void> setSource(const QString& table, const QString& column);
    // At most kListed values that start with the text; none before a source is set.
    Result<QStringList> startingWith(const QString& typed) const;

private:
    QString m_sql;
};

} // namespace braidmere
