/*
 * Empty text gives zero money; otherwise Money::parse decides, and a failed parse becomes a
 * refusal that quotes the text.
 */
#include "books/CurrencyOrZero.h"

namespace braidmere {

Result<Money> CurrencyOrZero(const QString& text) {
    if (text.isEmpty())
        return Money();
    if (const std::optional<Money> amount = Money::parse(text))
        return *amount;
    return Failure{QStringLiteral("\"%1\" is not an amount.").arg(text)};
}

} // namespace braidmere
