#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QString>

namespace braidmere {

// The gift certificate balances report "rptCustOrd": for each customer with tickets, the gift total
// issued, what all the customer's tickets redeemed and carried over, and the balance left; under it the
// customer's tickets of a date range with their range totals.
class GiftBalancesReport {
public:
    static inline const QString& kName = screens::rptCustOrd;

    // The window title "Customers with Orders", opened maximized; the report footer with the totals
    // over every customer is the band "ReportFooter".
    static ReportDefinition layout();
    // The layout as the balances screen shows it for one customer, or for every customer (an empty ID): the
    // report footer only for every customer, the tickets' lines only with the details.
    static Result<ReportDefinition> layoutFor(const QString& customerId, bool details);

    // A customer level (CustID, CustCompanyName, CustOrderDate: the first ticket's date, GiftCardBalance:
    // the total issued, NumberOfOrders, and over all the customer's tickets CustCashBalance: carried
    // over, CustCashBalance2: redeemed, CustCashBalance3: the balance), one customer or, with an empty
    // ID, every customer with tickets; under each customer its tickets dated from the first day to the
    // last, both whole (TicketID, OrderDate, CashBalance, PaymentGiftCertificateAMT). The range selects
    // the tickets listed, never what enters the balance.
    static Result<ReportData> data(const QString& customerId, QDate from, QDate to);
};

} // namespace braidmere
