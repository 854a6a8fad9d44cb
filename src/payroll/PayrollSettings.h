#pragma once

#include "core/Decimal.h"
#include "core/Money.h"
#include "core/Result.h"
#include "record/RecordSource.h"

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

    // Whether `SetTaxRate` holds a row: a second one is refused, and paychecks need one.
    static Result<bool> stored();
    // The tax-rate settings screen's rows, in the order they were added.
    static RecordSource source(const QStringList& columns);
    // What Save refuses in a box that is not empty, naming the box. A pay schedule no withholding table
    // knows, compared whole ("weekly" and "Monthly " are none): every paycheck would be refused.
    static Result<void> checkSchedule(const QString& schedule);
    // A rate (its stored value, and the text its box shows) below 0 or above 100 per cent. A value that
    // does not read as a rate is left to the write, which refuses it.
    static Result<void> checkRate(const QVariant& stored, const QString& shown, const QString& caption);
    // A stored rate as the settings show it, to two places, rounded half away from zero on its exact
    // digits (never through a double): 6.2 shows "6.20".
    static QString rateText(Percent rate);
};

} // namespace braidmere
