#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QDateTime>
#include <QString>

namespace braidmere {

// The customer's stored prepaid totals: the gift total (GiftCardBalance) and the package total
// (PackageIssuedAmt), each the value ever issued, to which credits add.
enum class PrepaidTotal { Gift, Package };

// Adds the amount to the customer's total and returns the new total; a total never set counts as 0. An
// amount that is not above zero is refused (CreditAmountText), and so are a fraction of a cent, an amount
// beyond kLargestRowAmount and a new total beyond it; nothing changes then.
Result<Money> AddToPrepaidTotal(const QString& customerId, PrepaidTotal total, Money amount);
QString CreditAmountText(PrepaidTotal total, Money amount);

// Credits a gift log row's sold amount to the customer's gift total and marks the row credited, to whom,
// by whom and when, in one transaction: neither happens without the other. A row credited once is
// refused after that, saying to whom and when; so are a row whose sold amount is missing or not above
// zero, and a customer not on file. Returns the customer's new gift total.
Result<Money> CreditGiftLogRow(qint64 rowKey, const QString& customerId, const QString& user,
                               const QDateTime& when);

} // namespace braidmere
