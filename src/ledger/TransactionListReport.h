#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

namespace braidmere {

// The transaction listing "rptTransactionListReport": every ledger row of the range, grouped by the
// account its row carries (key, name and number), each with its own balance (deposit less withdrawal),
// each account with its sums and its number of rows, and the grand totals. Rows whose account name no
// account type has are listed too.
class TransactionListReport {
public:
    static inline const QString& kName = screens::rptTransactionListReport;

    static ReportDefinition layout();
    static Result<ReportDefinition> layoutFor(QDate from, QDate to);
    // One parent row per account (AccountTypeID, AccountType, AccountNumber, CountOf) over its ledger rows
    // (AccountType, AccountTypeID, AccountNumber, TransactionDate, TransactionID, TransactionDescription,
    // WithdrawalAmount, DepositAmount, Balance).
    static Result<ReportData> data(QDate from, QDate to);
};

} // namespace braidmere
