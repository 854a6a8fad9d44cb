#pragma once

#include "books/LedgerPosting.h"
#include "core/Result.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace braidmere {

// A row that keeps the AccountID of the ledger row it was posted as: a paycheck, a payable or a check,
// whose `ledgerid` is 0 while it is not posted. The table and columns are the program's names.
struct LedgerItem {
    QString table; // "Payroll"
    QString key;   // its key column, "PayrollID"
    QVariant id;   // the item's key
    QString ledgerColumn = QStringLiteral("ledgerid");
};

// Posts an item to the ledger again, in one transaction: removes its earlier ledger row (when given: the
// user agreed to remove it), inserts the new row through LedgerPoster (when given: the user confirmed the
// post dialog), and sets the item's ledger column to the new row's AccountID, taken from the insert, or
// to 0. Returns that AccountID (0 when nothing was posted). A failure (the item gone, a refused posting, a
// database error) changes nothing at all; the caller shows it. Call it with no question or dialog on
// screen: its transaction takes the write lock as it begins.
// It writes on the main connection.
Result<qint64> RepostLedgerItem(const LedgerItem& item, std::optional<qint64> earlierRow,
                                const std::optional<LedgerPosting>& posting);

} // namespace braidmere
