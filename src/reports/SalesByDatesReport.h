#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/StreamedRows.h"

#include <QDate>
#include <QString>

namespace braidmere {

// What the sales-by-dates screen reports: the product lines, the service lines, or every ticket.
enum class SalesKind { Products, Services, All };

// The three sales-by-dates reports, ticket by ticket with their totals and sales taxes, and the grand totals
// at the end: "DataReport4" (product lines), "DataReport6" (service lines) and "DataReport7" (tickets with
// their stored totals and the taxes of their lines).
//
// Each line's amounts and tax shares are its ticket's, as the ticket's totals work them out from all its
// lines (TicketTotals), so that the figures agree to the cent with the receipt, the ticket's stored totals
// and the ledger: a total is the line's amount with its share of the ticket's three taxes.
class SalesByDatesReport {
public:
    static const QString& name(SalesKind kind);
    static ReportDefinition layout(SalesKind kind);
    static ReportDefinition productsLayout() { return layout(SalesKind::Products); }
    static ReportDefinition servicesLayout() { return layout(SalesKind::Services); }
    static ReportDefinition allLayout() { return layout(SalesKind::All); }
    // The layout with the page header's range caption lblRptDateRange filled (empty for one day).
    static Result<ReportDefinition> layoutFor(SalesKind kind, const QString& rangeCaption);

    // The rows of the days from the first to the last, both whole, read as the report is laid out: each
    // ticket's rows are worked out from all its lines as its batch is read, a batch of tickets at a time
    // in the report's order, so that the first page shows before the range's last ticket is read.
    // Products and Services: one row per ticket and line date of the lines of that kind dated in the range
    // (TicketID, TicketDate, and retail_total, retail_tax, wholesale_total, wholesale_tax for products,
    // service_total, service_tax for services). The products' back bar is their own lines' alone, as the
    // back-bar tax breakdown's; a day whose only sale is a service has no products row. All: one row per
    // ticket dated in the range and date of its service lines (an empty date for a ticket without any), with
    // the ticket's stored RetailTotal, WholesaleTotal and ServiceTotal (which holds a service's back bar too)
    // and its lines' retail_tax, wholesale_tax (the product lines' back bar alone, as the products' report
    // and the back-bar tax breakdown read it) and service_tax.
    static Result<StreamedRows> rows(SalesKind kind, QDate from, QDate to);
    // The same rows, every one read at once.
    static Result<ReportData> data(SalesKind kind, QDate from, QDate to);
};

} // namespace braidmere
