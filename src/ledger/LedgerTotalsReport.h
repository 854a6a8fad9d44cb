#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/StreamedRows.h"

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
    // Every ledger row, or those dated from the first day to the last (both whole), by account name (rows
    // of one name by their number), read as the print is laid out: the whole ledger is millions of rows.
    static Result<StreamedRows> rows(std::optional<std::pair<QDate, QDate>> range = std::nullopt);
    static StreamedRows::Query query(std::optional<std::pair<QDate, QDate>> range = std::nullopt);
};

} // namespace braidmere
