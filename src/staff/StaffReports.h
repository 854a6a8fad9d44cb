#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QString>

// The staff folder's reports: every employee ("DataReport7A", also on the reports menu), every contractor
// ("rptcontractor"), and one contractor's rent periods over a range of dates ("rptRental").
namespace braidmere::StaffReports {

inline const QString& kEmployees = screens::DataReport7A;
inline const QString& kContractors = screens::rptcontractor;
inline const QString& kRentals = screens::rptRental;

ReportDefinition employeesLayout();
ReportDefinition contractorsLayout();
ReportDefinition rentalsLayout();

// The page header of the rental report and of the commissions screen's line reports: the page number and
// the number of pages in navy Verdana, one under the other, and today's date in its long form beside them.
ReportSection pageCountHeader();

// Every employee, every contractor, in the order they were entered.
Result<ReportData> employeeRows();
Result<ReportData> contractorRows();

// The rent periods of this last name (compared without regard to case) that lie wholly in the range, both
// ends included: first day on or after `from`, last day on or before `to`; in the order they were entered.
Result<ReportData> rentalRows(const QString& lastName, QDate from, QDate to);

} // namespace braidmere::StaffReports
