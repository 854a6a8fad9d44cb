#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QString>

namespace braidmere {

// The net profit report "rptNetProfit2": every product line of a range of line dates whose product and
// whose product's category are on file, with what the customer paid for it after the discount less what
// the product costs wholesale now, and the total.
class NetProfitReport {
public:
    static inline const QString& kName = screens::rptNetProfit2;

    // The window title "Net Profit Report".
    static ReportDefinition layout();
    // The header's date of the report and the range as typed.
    static Result<ReportDefinition> layoutFor(QDate today, const QString& fromText, const QString& toText);

    // TicketID, ProductName, CategoryName, Quantity, Discount, WholesaleAmount and SalesPrice of each line
    // of the range, both end days whole, by date and ticket; and NetProfit, the line's amount (its price
    // times its quantity less its discount, in whole cents as its ticket charged it) less the product's
    // wholesale amount times the quantity (in whole cents). A start after the end selects no line.
    static Result<ReportData> data(QDate from, QDate to);
};

} // namespace braidmere
