/*
 * Computes federal income tax withholding on a paycheck's wage, using the standard tables for the
 * pay schedule and filing status. Each failed check, taken in order, returns a message instead of
 * a tax. A wage under the first row's start withholds nothing and is flagged as below threshold.
 */
#include "payroll/withholding/FederalWithholding.h"

#include "payroll/withholding/PaySchedule.h"
#include "payroll/withholding/WithholdingTables.h"

namespace braidmere {

Result<FederalTax> ComputeFedTax(Money wage, FilingStatus status, const QString& schedule) {
    if (!PaySchedule::isKnown(schedule))
        return Failure{
            QStringLiteral("The pay schedule \"%1\" of the tax rates is none of %2, so no withholding "
                           "table applies. Correct it in the tax rates.")
                .arg(schedule, PaySchedule::listed())};
    if (status == FilingStatus::None)
        return Failure{
            QStringLiteral("The paycheck has no filing status (Single or Married), so no withholding "
                           "table applies. Set it on the employee's record and add the paycheck "
                           "again.")};
    const Result<WithholdingTables>& tables = WithholdingTables::standard();
    if (!tables)
        return tables.failure();
    const WithholdingTable* table = tables.value().table(schedule, status);
    if (!table)
        return Failure{QStringLiteral("The withholding tables have no table for \"%1\".").arg(schedule)};

    if (wage < table->front().from)
        return FederalTax{.belowThreshold = true, .amount = Money()};
    // Walks from the table's last row back to the first row that starts at or below the wage;
    // since the wage is at least the front row's start, the walk stops at the front at worst.
    auto row = table->rbegin();
    while (wage < row->from)
        ++row;
    // For example, a row from $100.00 with base $5.00 and 10%, on a wage of $157.45, gives 10.745,
    // withheld as $10.75.
    const std::optional<Money> tax =
        (ExactMoney(row->base) + ExactMoney(wage - row->from).times(row->percent))
            .rounded(RoundTo::CentsHalfUp);
    if (!tax)
        return Failure{
            QStringLiteral("The federal income tax on %1 is too large to withhold.").arg(wage.toCurrency())};
    return FederalTax{.belowThreshold = false, .amount = *tax};
}

} // namespace braidmere
