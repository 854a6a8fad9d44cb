#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "staff/DateRangeText.h"

#include <QDate>
#include <QString>

// The tickets of a range of dates or of one day, for the tickets-by-dates screen: each ticket's tip with
// its employee and the tips' total ("RptTips", which the commissions screen binds to one employee's
// tickets too), or each ticket as a card with its customer's name and address ("DataReport1").
namespace braidmere::TicketsByDates {

inline const QString& kTips = screens::RptTips;
inline const QString& kTickets = screens::DataReport1;

ReportDefinition tipsLayout();
ReportDefinition ticketsLayout();

// The range typed into the screen's two date boxes: both empty asks for a range.
Result<DateRangeText::Range> ReadRange(const QString& from, const QString& to);

// Every ticket dated in the range, both ends included (a tip or none), by date and number: TicketID,
// OrderDate, EmployeeID1, Tips, CustomerID and the customer's name and address on the ticket.
Result<ReportData> rangeRows(const DateRangeText::Range& range);
// Every ticket of the day, by number.
Result<ReportData> dayRows(QDate day);

} // namespace braidmere::TicketsByDates
