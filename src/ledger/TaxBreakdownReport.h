#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/StreamedRows.h"

#include <QDate>
#include <QString>

namespace braidmere {

// The price a tax breakdown taxes: the product lines' retail price, or their back-bar price.
enum class TaxedPrice { Retail, BackBar };

// The sales-tax breakdown reports "DTRTaxes" (the retail price) and "DTRBBBreakdown" (the back-bar price):
// ticket by ticket and line date, the state, city and county tax the product lines of a range of line
// dates carried, with the range's totals. A line's tax of each kind is its share of its ticket's tax cents,
// as the ticket charged and posted it (TicketTotals: each line's amount in whole cents, each tax over the
// whole ticket rounded once and shared out over the lines); service lines share the ticket's tax but are
// not listed.
class TaxBreakdownReport {
public:
    static const QString& nameOf(TaxedPrice price);

    // Opened maximized; the page header's Label8 and Label9 show the range as it was typed.
    static ReportDefinition layout(TaxedPrice price);
    static ReportDefinition retailLayout() { return layout(TaxedPrice::Retail); }
    static ReportDefinition backBarLayout() { return layout(TaxedPrice::BackBar); }
    static Result<ReportDefinition> layoutFor(TaxedPrice price, const QString& fromText,
                                              const QString& toText);

    // One row per ticket and line date of the range, both end days whole, by ticket and date: TicketID,
    // TicketDate, StateSalesTax, CitySalesTax and CountySalesTax. Read as the report is laid out, a batch
    // of tickets at a time, each ticket's rows worked out from all its lines.
    static Result<StreamedRows> rows(TaxedPrice price, QDate from, QDate to);
    // The same rows, every one read at once.
    static Result<ReportData> data(TaxedPrice price, QDate from, QDate to);
};

} // namespace braidmere
