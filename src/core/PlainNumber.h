#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Numbers as a person types or pastes them, read to their plain form: the ASCII digits as written, at most
// one "." and a "-" in front of a negative; none dropped, none rounded. Each grammar stands here once, so a
// box that takes a paste puts in the value its own reader reads from it, or nothing.
namespace braidmere {

// An amount: "$1,234.50" is "1234.50", "($5.00)" "-5.00", "- $5" "-5", "+.5" ".5". One sign, given by
// parentheses, "-" or "+"; "$" before or after it; blanks round the amount and between its sign,
// parentheses, "$" and digits; thousands separated only as decimal::withoutThousands takes them; no
// exponent. Nothing for text that is no amount: "5 00", "2.500,00", "1,000 000", "1e3", "0x10",
// "3/14/2026", "(-5)", "$", "".
std::optional<QString> PlainAmount(QStringView text);

// A whole number: digits with a "-" in front of a negative, blanks round it ("-12", " 42 "). Nothing for
// anything else: "+5", "1,000", "5.0", "1e3", "".
std::optional<QString> PlainWholeNumber(QStringView text);

} // namespace braidmere
