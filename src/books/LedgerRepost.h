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

// Why a post of an item wrote nothing. `linkedNow` is set when the item's ledger column no longer held
// what the caller read before its question and dialog (another desk posted the item meanwhile, or took its
// posting away): what the column holds now, 0 when the item is posted nowhere.
struct RepostFailure {
    QString message;
    std::optional<qint64> linkedNow;
};

// Posts an item to the ledger (again), in one transaction: removes its earlier ledger row (when given: the
// user agreed to remove it), inserts the new row through LedgerPoster (when given: the user confirmed the
// post dialog), and sets the item's ledger column to the new row's AccountID, taken from the insert, or
// to 0. Returns that AccountID (0 when nothing was posted). `earlierRow` is also what the caller read in
// the item's ledger column (nothing: it read 0); the column is read again inside the transaction, and
// when it changed in between nothing is written and the failure carries what it holds now. Any failure
// (the link changed, the item gone, a refused posting, a database error) changes nothing at all; the
// caller shows it. Call it with no question or dialog on screen: its transaction takes the write lock as
// it begins. It writes on the main connection.
Result<qint64, RepostFailure> RepostLedgerItemAsRead(const LedgerItem& item, std::optional<qint64> earlierRow,
                                                     const std::optional<LedgerPosting>& posting);

// The same for a caller that says every failure alike: a changed link reads "Another desk has just
// posted this transaction to the ledger. Nothing was posted." (or "... has just removed this transaction
// from the ledger. ...").
Result<qint64> RepostLedgerItem(const LedgerItem& item, std::optional<qint64> earlierRow,
                                const std::optional<LedgerPosting>& posting);

// What a changed link says, by what the item's ledger column holds now.
QString PostedMeanwhileText(qint64 linkedNow);

} // namespace braidmere
