#pragma once

#include "books/LedgerRepost.h"
#include "core/Money.h"
#include "core/Result.h"
#include "record/RecordSource.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace braidmere {

// A check as stored, as its Post takes it; an amount or date that is empty or unreadable is nothing.
struct StoredCheck {
    qint64 rowKey = 0;
    QString checkNumber;
    QString memo;
    std::optional<Money> amount;
    std::optional<QDate> date;
    qint64 ledgerId = 0; // 0: not posted
};

// The check register's checks (`Echeck`): its source, what its Post reads, the item the re-post rule
// links.
class CheckRecords {
public:
    // Every check by account number (the index on Echeck(AccountNumber)), the row's key breaking ties.
    static RecordSource source(const QStringList& columns);
    static Result<std::optional<StoredCheck>> read(qint64 rowKey);
    static LedgerItem ledgerItem(qint64 rowKey);
};

} // namespace braidmere
