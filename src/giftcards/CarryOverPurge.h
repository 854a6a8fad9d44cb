#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace braidmere {

// What a purge of gift carry-over did: the tickets that held a carry-over, and what they held.
struct PurgeOutcome {
    qint64 tickets = 0;
    Money carryOver;
};

// Clears the gift carry-over (CashBalance set to 0) of the customer's tickets dated from the first day
// to the last, both whole (a ticket whose date carries a time of day included), in one transaction,
// which lowers the customer's gift balance by what they held. The customers' totals are never touched.
// Writes on the main connection.
Result<PurgeOutcome> PurgeCarryOver(const QString& customerId, QDate from, QDate to);

// "Purged the carry-over of 3 tickets: $12.50."
QString purgeOutcomeText(const PurgeOutcome& outcome);

} // namespace braidmere
