#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

namespace braidmere {

// The summary by account type "rptAccountSummaryByType": the account summary's rows grouped by their
// account type's side ("Credit", "Debit"), each group with its sums and its number of accounts
// ("Summary for 'Account Type' = 2 detail records"), and the grand totals.
class AccountSummaryByTypeReport {
public:
    static inline const QString& kName = screens::rptAccountSummaryByType;

    static ReportDefinition layout();
    static Result<ReportDefinition> layoutFor(QDate from, QDate to);
    // One parent row per side (creditdebit, Countof: its accounts) over one row per account
    // (AccountTypeID, AccountNumber, AccountType, DepositTotal, WithdrawalTotal, Balance, creditdebit).
    static Result<ReportData> data(QDate from, QDate to);
};

} // namespace braidmere
