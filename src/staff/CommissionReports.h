#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "staff/DateRangeText.h"

#include <QString>

// The commissions screen's reports of one employee's lines over a range of dates: the products
// ("DTReportTotals"), the services ("DTRservices") and the back bar ("DTRBackbar"), each line with its
// amount after its discount ("Totals") and the sums after them; and the employee's tickets with their tips,
// which the tips report of the reports folder lays out.
namespace braidmere::CommissionReports {

inline const QString& kProducts = screens::DTReportTotals;
inline const QString& kServices = screens::DTRservices;
inline const QString& kBackBar = screens::DTRBackbar;

ReportDefinition productsLayout();
ReportDefinition servicesLayout();
ReportDefinition backBarLayout();

// The lines of the name (compared without regard to case) dated in the range, both ends included, in
// ticket order. "Totals" is the line's price (the back bar's for the back-bar report) times its quantity,
// less its discount's per cent, in whole cents (half away from zero), so that the printed lines add up to
// the printed sum; empty where a figure is missing.
Result<ReportData> productRows(const QString& name, const DateRangeText::Range& range);
Result<ReportData> serviceRows(const QString& name, const DateRangeText::Range& range);
Result<ReportData> backBarRows(const QString& name, const DateRangeText::Range& range);

// The tickets of the name dated in the range: those whose ticket-level employee is the name (a ticket
// split between employees is under none of them), with the columns the tips report prints, in date and ticket
// order.
Result<ReportData> tipRows(const QString& name, const DateRangeText::Range& range);

} // namespace braidmere::CommissionReports
