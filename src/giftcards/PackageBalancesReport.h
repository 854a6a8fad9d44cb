#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QString>

namespace braidmere {

// The package balances report "rptCustPackages": for each customer with tickets, the package total
// issued, what all the customer's tickets redeemed from it and the balance left; under it the customer's
// tickets of a date range with the package amount redeemed on each.
class PackageBalancesReport {
public:
    static inline const QString& kName = screens::rptCustPackages;

    // The window title "Customers With Packages"; the report footer with the totals over every customer
    // is the band "ReportFooter".
    static ReportDefinition layout();
    // The layout as the balances screen shows it for one customer, or for every customer (an empty ID):
    // the report footer only for every customer.
    static Result<ReportDefinition> layoutFor(const QString& customerId);

    // A customer level (CustID, CustCompanyName, PackageName, CustOrderDate: the first ticket's date,
    // PackageIssuedAMT: the total issued, NumberOfOrders, and over all the customer's tickets
    // CustCashBalance2: redeemed, CustCashBalance3: the balance), one customer or, with an empty ID, every
    // customer with tickets; under each its tickets dated from the first day to the last, both whole
    // (TicketID, OrderDate, PaymentPkgAmt). The range selects the tickets listed, never the balance.
    static Result<ReportData> data(const QString& customerId, QDate from, QDate to);
};

} // namespace braidmere
