#pragma once

#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// Stored numbers read as exact whole counts of 10^-places: percentages from REAL columns, quantities
// from columns that may hold a fraction. Arithmetic on them then stays in integers.
namespace braidmere::decimal {

// Reads decimal text ("7.5", "-0.25", "1e-05", " 12 ") as value * 10^places, rounded half to even where
// the text has more digits. Nothing for text that is no number or a value that does not fit.
std::optional<qint64> parseScaled(QStringView text, int places);

// Reads a stored value the same way. A double is read through its 15-significant-digit text, so the
// REAL 7.5 is exactly 7.5 and 0.1 exactly 0.1. An empty value (NULL or blank text) counts as 0.
std::optional<qint64> readScaled(const QVariant& value, int places);

} // namespace braidmere::decimal
