/*
 * Checks the input in a fixed order and returns the first failure, or every stored amount of one
 * paycheck. The gross is kept as ExactMoney, so Medicare and Social Security are taken from the
 * unrounded figure. Every rounding, sum and difference yields an empty optional when it overflows,
 * and that becomes a message naming the figure. Every stored amount is then checked against a
 * row's range. A negative net is refused, with a message blaming the rate and hours or the
 * deductions.
 */
#include "payroll/ComputePaycheck.h"

#include "core/TypedEntry.h"
#include "payroll/withholding/FederalWithholding.h"

namespace braidmere {

namespace {

Money cents(Money amount) {
    return amount.roundedToCents(Rounding::HalfAwayFromZero);
}

// Names the figure whose computation overflowed.
Failure tooLarge(const QString& what) {
    return Failure{QStringLiteral("The %1 of this paycheck is too large to compute.").arg(what)};
}

} // namespace

Result<PaycheckAmounts> ComputePaycheck(const PaycheckInput& input, const PayrollSettings& settings) {
    // An ID of only spaces counts as none.
    if (input.employeeId.trimmed().isEmpty())
        return Failure{
            QStringLiteral("You must now cancel this transaction as you did not enter an employee.")};
    const bool flat = input.rateType == ratetype::kFlat;
    if (!input.datePaid.isValid())
        return Failure{QStringLiteral("Reminder:Don't forget to add pay period Begin and End.")};
    if (!input.payPeriodEnd.isValid())
        return Failure{QStringLiteral("Reminder:Don't forget to enter pay period Begin and End.")};
    // A flat paycheck never reads the hours box, so an empty box is refused only for other rate
    // types.
    const std::optional<Quantity> hours = flat ? Quantity::parse(u"1") : input.hours;
    if (!hours)
        return Failure{QStringLiteral("You must enter hours worked.")};
    if (settings.schedule.isEmpty())
        return Failure{
            QStringLiteral(" You must have not entered the payroll schedule. Return to payroll main "
                           "screen and add tax rates.")};

    PaycheckAmounts paid;
    paid.hours = *hours;
    paid.overtime = flat ? Quantity() : input.overtime;
    // 1.5 expressed in Quantity units.
    static const Quantity timeAndAHalf = Quantity::fromUnits(Quantity::kScale * 3 / 2);
    // Example: rate 20.00, hours 40, overtime 5 gives 800.00 + 20.00 × 5 × 1.5 = 950.00.
    const ExactMoney gross = ExactMoney(input.rate).times(paid.hours) +
                             ExactMoney(input.rate).times(paid.overtime).times(timeAndAHalf);
    const std::optional<Money> totals = gross.rounded(RoundTo::CentsHalfAwayFromZero);
    // Taken from the unrounded gross. With a rate of 12.345 for 1 hour and a Medicare rate of
    // 0.0145, it is 12.345 × 0.0145 ≈ 0.179, which rounds to 0.18. Taken from the rounded 12.35
    // instead, it would be about 0.1791.
    const std::optional<Money> medicare =
        gross.times(settings.medicare).rounded(RoundTo::CentsHalfAwayFromZero);
    const std::optional<Money> fica =
        gross.times(settings.socialSecurity).rounded(RoundTo::CentsHalfAwayFromZero);
    // Example: an allowance of 80.00 and 2 dependents gives 160.00, which is stored in fedTax.
    const std::optional<Money> allowances =
        ExactMoney(settings.allowance).times(input.dependents).rounded(RoundTo::CentsHalfAwayFromZero);
    // All four figures are computed first. The first overflow, in this order, is the one reported.
    if (!totals)
        return tooLarge(QStringLiteral("gross pay"));
    if (!medicare || !fica)
        return tooLarge(QStringLiteral("Medicare or Social Security"));
    if (!allowances)
        return tooLarge(QStringLiteral("allowance total"));
    paid.totals = *totals;
    paid.medicare = *medicare;
    paid.fica = *fica;
    paid.fedTax = *allowances;
    const std::optional<Money> subject = paid.totals.minus(paid.fedTax);
    if (!subject)
        return tooLarge(QStringLiteral("income subject to withholding"));
    // A wage at or below the allowances is not withheld: a gross of 100.00 less 160.00 gives
    // -60.00, so 0 is used.
    paid.subjectToWithholding = subject->isNegative() ? Money() : *subject;

    const Result<FederalTax> federal =
        ComputeFedTax(paid.subjectToWithholding, input.status, settings.schedule);
    // The withholding tables' own failure is passed on unchanged.
    if (!federal)
        return federal.failure();
    paid.federal = federal.value();

    paid.stateTax = cents(input.stateTax);
    paid.miscDed = cents(input.miscDed);
    paid.cityTax = cents(input.cityTax);
    paid.medical = cents(input.medical);
    paid.xtraWitholding = cents(input.xtraWitholding);
    // Once an addition overflows, the optional stays empty and later additions are skipped.
    // Federal withholding is not in this total; it is added next.
    std::optional<Money> deductions = Money();
    for (Money deduction : {paid.medicare, paid.miscDed, paid.stateTax, paid.cityTax, paid.fica, paid.medical,
                            paid.xtraWitholding}) {
        if (deductions)
            deductions = deductions->plus(deduction);
    }
    if (!deductions)
        return tooLarge(QStringLiteral("deduction total"));
    paid.deductionTotals = *deductions;
    // Example: a gross of 950.00, federal 60.00 and deductions 120.00 give a net of 770.00. An
    // overflow in either step gives the net-pay message.
    const std::optional<Money> withheld = paid.federal.amount.plus(paid.deductionTotals);
    const std::optional<Money> net = withheld ? paid.totals.minus(*withheld) : std::nullopt;
    if (!net)
        return tooLarge(QStringLiteral("net pay"));
    paid.net = *net;
    // Every figure is stored in the paycheck's row, and its net posted and paid by check: each stays within
    // what one row may hold rather than being stored and refused only at the post.
    const std::pair<const char*, Money> stored[] = {
        {"gross pay", paid.totals},
        {"Medicare", paid.medicare},
        {"Social Security", paid.fica},
        {"allowance total", paid.fedTax},
        {"income subject to withholding", paid.subjectToWithholding},
        {"federal withholding", paid.federal.amount},
        {"deduction total", paid.deductionTotals},
        {"net pay", paid.net},
    };
    // The first figure beyond a row's range, in table order, is named with its value and the
    // limit.
    for (const auto& [what, amount] : stored) {
        if (!WithinRowRange(amount))
            return Failure{
                QStringLiteral("The %1 of this paycheck, %2, is beyond the %3 a paycheck may hold.")
                    .arg(QLatin1String(what), amount.toCurrency(), kLargestRowAmount.toCurrency())};
    }
    // The net is paid by check and posted as a withdrawal: no check can be worded for less than nothing.
    if (paid.net.isNegative() && paid.totals.isNegative())
        return Failure{
            QStringLiteral("The gross pay of this paycheck is %1: its net pay would be %2, for which "
                           "no check can be written. Correct the pay rate or the hours and compute "
                           "again.")
                .arg(paid.totals.toDollars(), paid.net.toDollars())};
    // Here the gross is zero or more, so the deductions and withholding are blamed.
    if (paid.net.isNegative())
        return Failure{
            QStringLiteral("The federal withholding of %1 and the deductions of %2 of this paycheck "
                           "are more than its gross pay of %3: its net pay would be %4, for which "
                           "no check can be written. Correct the deductions and compute again.")
                .arg(paid.federal.amount.toDollars(), paid.deductionTotals.toDollars(),
                     paid.totals.toDollars(), paid.net.toDollars())};
    return paid;
}

} // namespace braidmere
