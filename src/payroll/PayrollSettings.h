#pragma once

#include "core/Decimal.h"
#include "core/Money.h"
#include "core/Result.h"

#include <QString>

namespace braidmere {

// The payroll tax-rate settings every paycheck is computed with: the stored `SetTaxRate` row (the first,
// when several were added), read afresh for each computation, so what is typed on the tax-rate screen and
// not saved reaches no paycheck.
struct PayrollSettings {
    QString schedule; // the pay schedule's name (`Weekly`); empty when there is no row
    Money allowance;  // one withholding allowance for one pay period
    Percent socialSecurity;
    Percent medicare;

    // On the main connection.
    static Result<PayrollSettings> read();
};

} // namespace braidmere
