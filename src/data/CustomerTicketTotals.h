#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QStringList>

// What each customer's tickets add up to, kept in CustomerTicketTotals beside the tickets: the number of
// tickets, the first ticket's date, and the sums of PaymentGiftCertificateAMT (Redeemed), CashBalance
// (CarriedOver) and PaymentPkgAmt (PackageUsed), an amount never given counting as 0. Triggers on Orders
// keep it on every insert, delete and change of those columns, whichever code writes the ticket, so the
// balances read one row per customer instead of summing every ticket of ten years. A ticket without a
// customer counts for nobody; a customer whose last ticket goes has no row.
namespace braidmere::tickettotals {

// The triggers dropped and made again, then every customer's totals worked out from the tickets.
QStringList createStatements();
Result<void> Create(QSqlDatabase& db);

} // namespace braidmere::tickettotals
