#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <optional>
#include <utility>

namespace braidmere {

// The ledger print "DTRLedgerTotals" (window title "Ledger Report"): every ledger row of the print, by
// account name, in bordered cells under grey headings, with the sums of the transaction, withdrawal and
// deposit amounts at its end.
class LedgerTotalsReport {
public:
    static inline const QString& kName = screens::DTRLedgerTotals;

    static ReportDefinition layout();
    // Every ledger row, or those dated from the first day to the last (both whole), by account name.
    static Result<ReportData> data(std::optional<std::pair<QDate, QDate>> range = std::nullopt);
};

} // namespace braidmere
