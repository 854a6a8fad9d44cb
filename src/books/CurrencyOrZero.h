#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QString>

namespace braidmere {

// A box's text as an amount: 0 for an empty text, else the text read as typed ("$1,234.56", "12",
// "(5.00)"); a text that is no amount is refused, quoting it.
Result<Money> CurrencyOrZero(const QString& text);

} // namespace braidmere
