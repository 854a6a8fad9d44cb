#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "record/RecordSource.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The employee payroll history: the employees one at a time, each with the paychecks paid to them and
// their totals, narrowed to a range of dates when asked.
namespace braidmere::PayrollHistory {

// Every employee in key order.
RecordSource Employees(const QStringList& columns);
// The paychecks of one employee (`EmployeeID` links them), in the order they were entered.
RecordSource Paychecks(const QStringList& columns);

struct Employee {
    QVariant key;
    QString lastName;
};
// Every employee in key order, for the pick list.
Result<QList<Employee>> EmployeeList();

// Both ends of a range of dates paid, each day whole.
struct DateRange {
    QDate from;
    QDate to;
};
// The range typed into two boxes. An empty box is refused with `missing`; a text that is no date with a
// message naming its box (`names`: the first box's name, then the last's).
Result<DateRange> ReadRange(const QString& from, const QString& to, const QString& missing,
                            const QStringList& names = {QStringLiteral("first"), QStringLiteral("last")});
// The range as conditions on `DatePaid` (a grid narrowed to it).
QList<RecordSource::Condition> RangeConditions(const DateRange& range);

// One employee's totals over their paychecks, or those paid in a range: each column summed exactly as
// stored, an empty value adding nothing.
struct Totals {
    qint64 paychecks = 0;
    Money net;   // TaxableThisPeriod
    Money gross; // Totals: overtime included
    Money miscDed;
    Money medicare;
    Money medical;
    Money fica;
    Money stateTax;
    Money xtraWitholding;
    Money cityTax;
    Money federalIncomeTax;
};
Result<Totals> EmployeeTotals(const QVariant& employeeId, const std::optional<DateRange>& range = {});

// A paycheck's taxable income: its gross less its withholding allowance.
Money TaxableIncome(Money gross, Money allowance);

// Deletes these paychecks, all of them or none. A ledger row posted for one stays in the books.
Result<void> DeletePaychecks(const QVariantList& payrollIds);

} // namespace braidmere::PayrollHistory
