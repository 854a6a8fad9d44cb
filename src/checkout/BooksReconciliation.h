#pragma once

#include "core/Result.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QtGlobal>

namespace braidmere {

// What a reconciliation of a salon's money found: how much it looked at, and each difference, one text
// each (at most a hundred are kept; `differenceCount` counts them all).
struct BooksReconciliation {
    qint64 tickets = 0;
    qint64 lines = 0;
    qint64 ledgerRows = 0;
    qint64 drawerDays = 0;
    qint64 differenceCount = 0;
    QStringList differences;
};

// Reconciles every ticket's money against the rules that make it, on the connection:
// - its stored totals against its lines, totalled again (TicketTotals), and those totals in whole cents
//   that add up (RetailTotal + ServiceTotal + WholesaleTotal and SubTotal + TaxTotal are AllTotal);
// - a ticket's ledger rows, when it was posted, one per line in the order Post writes them, each the line's
//   amount and tax;
// - a sold ticket's tender: the amount tendered is the six tenders, the change what it exceeds the total
//   by, the change less the tip, all in whole cents; and every ticket's amounts paid each beside its tender
//   word;
// - each drawer day of the drawer balance report from `from` to `to` (none when `from` is not valid)
//   against the sums of that day's tickets.
Result<BooksReconciliation> ReconcileBooks(QSqlDatabase db, QDate from = {}, QDate to = {});

} // namespace braidmere
