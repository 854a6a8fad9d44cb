/*
 * Supplies the queries behind the employee payroll history. It provides record sources for the
 * employee and paycheck grids, a pick list of employees, and the parsing of two typed boxes into a
 * DateRange. That range becomes DatePaid conditions or SQL bounds, alongside one employee's summed
 * totals and an all-or-none delete of chosen paychecks. DateRange links the pieces: ReadRange
 * produces it, and RangeConditions and EmployeeTotals both narrow by it with the same lower and
 * upper tests, so a grid and its totals count the same paychecks.
 */
#include "payroll/PayrollHistory.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

namespace braidmere::PayrollHistory {

RecordSource Employees(const QStringList& columns) {
    return {.table = QStringLiteral("Employees"),
            .key = QStringLiteral("EmployeeID"),
            .columns = columns,
            .order = {{QStringLiteral("EmployeeID")}}};
}

RecordSource Paychecks(const QStringList& columns) {
    return {.table = QStringLiteral("Payroll"),
            .key = QStringLiteral("PayrollID"),
            .columns = columns,
            .order = {{QStringLiteral("PayrollID")}}};
}

Result<QList<Employee>> EmployeeList() {
    QList<Employee> employees;
    // ifnull turns a missing last name into an empty string, so every entry gets a text.
    const Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT EmployeeID, ifnull(LastName, '') FROM Employees ORDER BY EmployeeID")},
             [&employees](const DataRow& row) {
                 employees.append({row.int64(0), row.text(1)});
             });
    if (!read)
        return read.failure();
    return employees;
}

Result<DateRange> ReadRange(const QString& from, const QString& to, const QString& missing,
                            const QStringList& names) {
    const QString first = from.trimmed();
    const QString last = to.trimmed();
    // Both boxes are tested, after trimming, before either is parsed, so a blank box is reported
    // with `missing` even when the other box holds no date.
    if (first.isEmpty() || last.isEmpty())
        return Failure{missing};
    // A text that does not parse, or parses to an invalid date, is refused with a message naming
    // its box. A valid date that dates::isStorable rejects gets the message from
    // dates::unstorableText.
    const auto day = [](const QString& text, const QString& name) -> Result<QDate> {
        const std::optional<QDate> read = dates::parse(text);
        if (!read || !read->isValid())
            return Failure{QStringLiteral("The %1 date of the range, \"%2\", is not a date. Type it as in "
                                          "5/5/02.")
                               .arg(name, text)};
        if (!dates::isStorable(*read))
            return Failure{dates::unstorableText(*read)};
        return *read;
    };
    // The first box is checked first, so only its error is reported when both are bad. names.value
    // gives an empty name when the list is shorter than two.
    const Result<QDate> begin = day(first, names.value(0));
    if (!begin)
        return begin.failure();
    const Result<QDate> end = day(last, names.value(1));
    if (!end)
        return end.failure();
    return DateRange{begin.value(), end.value()};
}

QList<RecordSource::Condition> RangeConditions(const DateRange& range) {
    using Test = RecordSource::Condition::Test;
    // The lower bound is `from` itself; the upper bound is the day past `to`, tested with Below,
    // so paychecks dated `to` are included.
    return {{.column = QStringLiteral("DatePaid"), .value = dates::toIso(range.from), .test = Test::AtLeast},
            {.column = QStringLiteral("DatePaid"), .value = dates::pastDay(range.to), .test = Test::Below}};
}

Result<Totals> EmployeeTotals(const QVariant& employeeId, const std::optional<DateRange>& range) {
    static const QString sums = QStringLiteral(
        "SELECT count(*), sum(TaxableThisPeriod), sum(Totals), sum(MiscDed), sum(Medicare), sum(Medical), "
        "sum(FICA), sum(StateTax), sum(XtraWitholding), sum(CityTax), sum(FederalIncomeTax) FROM Payroll "
        "WHERE EmployeeID = ?");
    static const QString allPaid = sums;
    // The same paychecks as the grid's range conditions.
    static const QString paidBetween = sums + QStringLiteral(" AND DatePaid >= ? AND DatePaid < ?");
    Totals totals;
    // With a range, the two bounds from dates::dayRange follow the employee key, matching the
    // three placeholders of paidBetween.
    const Statement statement =
        range ? Statement{paidBetween, QVariantList{employeeId} + dates::dayRange(range->from, range->to)}
              : Statement{allPaid, {employeeId}};
    const Result<void> read = Read(GetConnection(), statement, [&totals](const DataRow& row) {
        totals.paychecks = row.int64(0);
        // Listed in the order of the sums in the SELECT; column 0 is the count, so sum i is read
        // from column i + 1. With no matching paycheck the count is 0 and each sum is SQL NULL,
        // handed to storedMoney as it is.
        Money* const summed[] = {&totals.net,      &totals.gross,
                                 &totals.miscDed,  &totals.medicare,
                                 &totals.medical,  &totals.fica,
                                 &totals.stateTax, &totals.xtraWitholding,
                                 &totals.cityTax,  &totals.federalIncomeTax};
        for (int i = 0; i < 10; ++i)
            *summed[i] = values::storedMoney(row.value(i + 1));
    });
    if (!read)
        return read.failure();
    return totals;
}

Money TaxableIncome(Money gross, Money allowance) {
    // Plain subtraction with no floor at zero.
    return gross - allowance;
}

Result<void> DeletePaychecks(const QVariantList& payrollIds) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    // If the transaction cannot start, no delete is attempted.
    if (!scope.started())
        return Failure{scope.error()};
    // The loop returns at the first failed delete, before commit, leaving the scope uncommitted.
    // An id with no row is not treated as a failure here, since the Written result is not
    // inspected. An empty list simply commits an empty transaction.
    for (const QVariant& id : payrollIds) {
        if (Result<Written> deleted =
                Write(db, {QStringLiteral("DELETE FROM Payroll WHERE PayrollID = ?"), {id}});
            !deleted)
            return deleted.failure();
    }
    return scope.commit();
}

} // namespace braidmere::PayrollHistory
