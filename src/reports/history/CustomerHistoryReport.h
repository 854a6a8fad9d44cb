#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "reports/history/HistoryAmounts.h"
#include "reports/history/HistoryTickets.h"

#include <QDate>
#include <QString>

#include <optional>

namespace braidmere {

// The customer history report "history": one customer's card in the page header, then each line of the
// customer's tickets of a date range (a ticket without lines as one row with its number and date), and at
// the end the sums of the lines' retail and back-bar amounts. The customer history screens show it, with
// and without discounts and sales taxes.
class CustomerHistoryReport {
public:
    static inline const QString& kName = screens::history;

    // The window "DataReport1", opened maximized, one-inch margins; the card's labels empty.
    static ReportDefinition layout();
    // The layout with the customer's card in its header; a customer that is not there leaves it blank.
    static Result<ReportDefinition> layoutFor(const std::optional<HistoryCustomer>& customer);

    // The customer's row, or nothing when there is no customer of that ID.
    static Result<std::optional<HistoryCustomer>> customer(const QString& customerId);
    // "Address,City,Region,PostalCode": an empty part adds nothing, its comma stays.
    static QString addressLine(const HistoryCustomer& customer);

    // The rows: TicketID, OrderDate, ProductName, SalesPrice, WholesalePrice, Od_Qun, EmployeeID and the
    // line's back-bar and retail amounts TotPrice2 and Totprice as the totals say, by date and ticket,
    // each ticket's lines as entered, products first.
    static Result<ReportData> data(HistoryTotals totals, const QString& customerId, QDate from, QDate to);
};

} // namespace braidmere
