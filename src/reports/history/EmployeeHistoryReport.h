#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "reports/history/HistoryAmounts.h"

#include <QDate>
#include <QString>

#include <optional>

namespace braidmere {

// How the tender columns of an employee history are filled.
enum class TenderMarks {
    Copied,        // each line carries its ticket's marks as stored
    OncePerTicket, // "X" on the ticket's first line listed, so that counting them counts tickets
};

// What differs between the four employee histories.
struct EmployeeHistoryVariant {
    const QString& screen;  // the screen's given name
    const QString& report;  // the layout it shows
    HistoryTotals totals;   // its line amounts
    TenderMarks marks;      // its tender columns
    bool employeeRequired;  // false: none chosen reports every employee
    bool employeeColumn;    // the lines show their employee
    bool closesAfterReport; // the screen closes once its report is shown

    static const EmployeeHistoryVariant& withTaxes();  // frmEmpHistory: rptEmp2, discount and taxes
    static const EmployeeHistoryVariant& plain();      // FrmCustHistEmp: rptEmp, price times quantity
    static const EmployeeHistoryVariant& discounted(); // frmCustHistEmp2: rptEmp, discount only
    static const EmployeeHistoryVariant& daily();      // frmCustHistEmp3: rptEmpDaily, discount only
};

// The employee history reports: a customer block per customer the employee served in a date range (one
// for every customer with a ticket those days on the daily report without an employee), with the
// customer's lines, their sums and counts, and the grand sums at the end.
class EmployeeHistoryReport {
public:
    // "Employee History": the lines with their tender columns, their sums and the counts of each tender.
    static ReportDefinition rptEmp();
    // "Employee History": rptEmp without the tender counts.
    static ReportDefinition rptEmp2();
    // "Daily Sales Report": rptEmp with each line's employee.
    static ReportDefinition rptEmpDaily();

    // The variant's layout with its page header's range label `lblRptDateRange` set to the title.
    static Result<ReportDefinition> layoutFor(const EmployeeHistoryVariant& variant, const QString& title);
    // "Transaction History of <employee> from <begin> to <end>" ("Transaction History  from ..." on the
    // daily report), the texts as typed.
    static QString title(const EmployeeHistoryVariant& variant, const QString& employee, const QString& begin,
                         const QString& end);

    // The customers (CustID, CustomerName, Address, Phone, BirthMonth, CreditCard, EMail), each with its
    // lines (CustID, Ticket, Date, EmployeeID, Product, SalesPrice, BackBar, Quantity, Cash, Check,
    // Credit, Debit, PaymentGiftCertificate, TotSales, TotBackBar), by customer name, ticket and line. No
    // employee: every employee's lines (the daily report).
    static Result<ReportData> BuildEmployeeHistory(const EmployeeHistoryVariant& variant,
                                                   const std::optional<QString>& employee, QDate from,
                                                   QDate to);
};

} // namespace braidmere
