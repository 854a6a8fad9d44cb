#pragma once

#include "core/Result.h"
#include "record/RecordSource.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

namespace braidmere {

// A record screen's find: the key of the first of the source's rows, in its order, whose column holds the
// text anywhere (letter case ignored, every character standing for itself, so "O'Neil" and "50%" are only
// text). Nothing when no row does, or the text is empty.
Result<std::optional<QVariant>> FirstRowContaining(QSqlDatabase db, RecordSource source,
                                                   const QString& column, const QString& text);

} // namespace braidmere
