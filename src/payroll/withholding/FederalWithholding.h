#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "payroll/withholding/FilingStatus.h"

#include <QString>

namespace braidmere {

// The federal income tax withheld from one paycheck.
struct FederalTax {
    // The wage was below the table's threshold: nothing is withheld, and the paycheck shows "0" rather
    // than $0.00 (a wage at the threshold withholds $0.00).
    bool belowThreshold = false;
    Money amount; // whole cents
    // "0" below the threshold, else the amount in the "Currency" format.
    QString text() const { return belowThreshold ? QStringLiteral("0") : amount.toCurrency(); }
};

// The federal income tax to withhold on a wage subject to withholding, by the percentage method: the table
// of the schedule and filing status, the row whose range holds the wage, the row's base plus its per cent
// of the wage above the row's lower bound, to whole cents with a half cent rounding up. A wage of 0 or
// less withholds nothing. Refused, saying why: a schedule that is none of the eight names (compared whole
// and case-sensitive), no filing status, or tables that did not pass their check.
Result<FederalTax> ComputeFedTax(Money wage, FilingStatus status, const QString& schedule);

} // namespace braidmere
