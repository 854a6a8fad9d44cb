#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

namespace braidmere {

// The account summary "rptAccountSummary": for each account type with ledger rows in the range, its
// number and name, the sums of its withdrawals and deposits and its balance, with their grand totals.
// Ledger rows are matched to their account by name: rows whose name no account type has stay out.
class AccountSummaryReport {
public:
    static inline const QString& kName = screens::rptAccountSummary;

    static ReportDefinition layout();
    // The layout with the range in its header.
    static Result<ReportDefinition> layoutFor(QDate from, QDate to);
    // One row per account (AccountNumber, AccountType, DepositTotal, WithdrawalTotal, Balance) over the
    // ledger rows dated from the first day to the last, both whole.
    static Result<ReportData> data(QDate from, QDate to);
};

} // namespace braidmere
