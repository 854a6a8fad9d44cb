#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/StreamedRows.h"

#include <QDate>

namespace braidmere {

// The three reports of the "Reports" screen over a range of ticket dates, both days whole:
// - "Rpt1", the customer retention report: one row per employee text of the service lines (Employee),
//   with the number of those lines (SessionCount), the number of distinct customers with a ticket of the
//   range booked under that employee text (CustomerCount) and their ratio, service lines per customer
//   (Crr; 0 without customers);
// - "Rpt2", the services sold: one row per service ID, name and line price (ServiceID, ServiceName,
//   SalesPrice) with the number of its service lines (ServiceSold);
// - "Rpt3", the products sold: one row per catalogue product with product lines (ProductID, ProductName,
//   its current catalogue SalesPrice) with the number of its product lines (ProductsSold); lines of a
//   product no longer in the catalogue do not count.
class SalesCountReports {
public:
    static ReportDefinition retentionLayout();
    static ReportDefinition servicesLayout();
    static ReportDefinition productsLayout();

    static Result<ReportData> retention(QDate from, QDate to);
    // Streamed: over every ticket it holds a row per service and price the salon ever charged.
    static Result<StreamedRows> services(QDate from, QDate to);
    static Result<ReportData> products(QDate from, QDate to);
};

} // namespace braidmere
