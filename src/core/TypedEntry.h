#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

// What a person types into the back office's boxes, read as it is stored: money in whole cents within a
// salon's range, whole numbers in digits within their column. A refusal names the box, and nothing typed
// is stored changed (no rounding, no double, no wrap).
namespace braidmere {

// The largest amount a row holds, either way: far beyond any salon's day, and far enough inside Money's
// range that the ledger's kept totals and every report's sums stay exact.
inline constexpr Money kLargestRowAmount = Money::fromCents(99'999'999'999);

// Whether an amount is at most kLargestRowAmount either way.
bool WithinRowRange(Money amount);

// Whether an amount may be stored in a row: whole cents, at most kLargestRowAmount either way.
bool IsRowAmount(Money amount);

enum class EmptyAmount { Refused, Zero };

// A money box's text: "$1,234.50", "12", "(5.00)", "-5". Refused, naming the box: an empty text (or 0 when
// the box may be left empty), a text that is no amount, a fraction of a cent ("100.005"), and an amount
// beyond kLargestRowAmount.
Result<Money> TypedCents(QStringView text, QStringView caption, EmptyAmount empty = EmptyAmount::Refused);

// What is said of an amount typed into the box named `caption` that is beyond kLargestRowAmount.
QString BeyondRowText(QStringView caption);

// A whole-number box's text: digits only (a leading minus where `lowest` is below 0), at least `lowest` and
// at most `highest`. Refused, naming the box: an empty text, a fraction, an exponent, anything else.
Result<qint64> TypedWholeNumber(QStringView text, QStringView caption, qint64 lowest, qint64 highest);

} // namespace braidmere
