#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

namespace braidmere {

// The finds of the catalogue's record screens (a vendor by company, number or phone; an asset by name or
// stock number): the key of the first row, in the order given, whose column contains the text anywhere,
// regardless of case. The text is matched literally: quotes, "%", "_" and "*" are only characters.
// Nothing when no row matches or the text is empty. Table, columns and order are the program's own names.
Result<std::optional<QVariant>> FindFirstContaining(QSqlDatabase db, const QString& table, const QString& key,
                                                    const QString& column, const QString& text,
                                                    const QString& orderBy);

// The number of stored rows of a short table (the vendors, the salon's own row).
Result<qint64> CountStoredRows(QSqlDatabase db, const QString& table);

// Whether the table holds a row with this key (a number typed where another table's row is meant).
Result<bool> HasRowWithKey(QSqlDatabase db, const QString& table, const QString& key, const QVariant& id);

} // namespace braidmere
