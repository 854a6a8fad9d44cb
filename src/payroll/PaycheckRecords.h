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

// A paycheck as stored, as its Post takes it: the net pay and date it posts and the ledger row it was
// posted as (0: not posted).
struct StoredPaycheck {
    qint64 payrollId = 0;
    QString employeeId;
    Money net;
    QDate datePaid;
    qint64 ledgerId = 0;
};

// The paychecks' rows: the entry screen's source, its find, and what its Post reads and writes.
class PaycheckRecords {
public:
    // Every paycheck in `EmployeeID` order (the index on Payroll(EmployeeID)), the key breaking ties.
    static RecordSource source(const QStringList& columns);

    // The stored paycheck; nothing when it is no longer on file.
    static Result<std::optional<StoredPaycheck>> read(qint64 payrollId);

    // Whether the stored paycheck may be posted: a net pay below zero (a paycheck stored before Compute and
    // Save refused one) is paid by no check, and is refused, naming it.
    static Result<void> checkPostable(const StoredPaycheck& paycheck);

    // The paycheck as the re-post rule knows it: `Payroll` by `PayrollID`, its `ledgerid`.
    static LedgerItem ledgerItem(qint64 payrollId);
};

} // namespace braidmere
