#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>

// A customer's phone is also kept as its digits alone, in order and backwards, each column indexed, so a
// find by phone matches digits whatever dashes, blanks or brackets the number was typed with. Every write
// of Customers.Phone writes the two columns beside it; the trigram index over the digits follows them by
// itself (its triggers), so digits from the middle of a number are found through an index too.
namespace braidmere::phonedigits {

inline constexpr const char* kColumn = "PhoneDigits";
inline constexpr const char* kReversedColumn = "PhoneDigitsReversed";
inline constexpr const char* kGramsTable = "PhoneDigitGrams";
// The fewest digits the trigram index can look up; fewer are matched by reading the digits themselves.
inline constexpr int kLeastGramDigits = 3;

// The decimal digits of the text, in order ("(301) 555-1234" gives "3015551234"); empty when it has none.
QString digits(const QString& phone);
// The same digits last to first, so a number's ending is the start of this text.
QString reversed(const QString& digitsInOrder);

// Writes both columns for every customer whose digits columns do not match its phone (all of them in a file
// that has just gained the columns). One transaction is the caller's.
Result<int> FillCustomers(QSqlDatabase db);

} // namespace braidmere::phonedigits
