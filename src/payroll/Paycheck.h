#pragma once

#include "core/Decimal.h"
#include "core/Money.h"
#include "core/Result.h"
#include "payroll/withholding/FederalWithholding.h"
#include "payroll/withholding/FilingStatus.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace braidmere {

// The rate types of a paycheck (`TypeRate`, copied from the employee), compared exactly: "Flat" pays the
// rate once for the period (hours 1, overtime 0), "Hourly" pays it per hour; any other text pays the
// hours as typed.
namespace ratetype {
inline const QString kFlat = QStringLiteral("Flat");
inline const QString kHourly = QStringLiteral("Hourly");
} // namespace ratetype

// What a paycheck's computation reads: the employee's data the picker copied, what the user typed, as
// typed values.
struct PaycheckInput {
    QString employeeId;            // empty: no employee chosen
    QDate datePaid;                // the pay period's "From"; invalid when empty
    QDate payPeriodEnd;            // its "To"
    std::optional<Quantity> hours; // nothing when the box is empty
    Quantity overtime;
    Money rate; // per hour, or for a flat paycheck the period's pay
    QString rateType;
    Quantity dependents; // whole, 0 to 99
    FilingStatus status = FilingStatus::None;
    // The five typed deductions, each in whole cents; an empty box is 0.
    Money stateTax;
    Money miscDed;
    Money cityTax;
    Money medical;
    Money xtraWitholding;

    // One box of the paycheck as the screen holds it: its value in its column's stored form (none when
    // what was typed does not read as the column's kind), and the text the box holds: what was typed, or
    // the stored value as shown.
    struct Box {
        QVariant stored;
        bool valid = true;
        QString typed;
    };
    // Reads the paycheck's columns from the screen's boxes by column name; a box whose text does not read
    // as its kind is refused, naming the box and what it holds. So are a typed deduction that is not whole
    // cents within a row's range, as typed or as kept, and dependents that are not a whole number from 0
    // to 99.
    static Result<PaycheckInput> read(const std::function<Box(const QString& column)>& box);
};

// Every amount the computation gives, in whole cents, each a column of `Payroll`.
struct PaycheckAmounts {
    Quantity hours;    // HoursWorked: 1 for a flat paycheck
    Quantity overtime; // OverTime: 0 for a flat paycheck
    Money totals;      // the gross pay
    Money medicare;
    Money fica;   // Social Security
    Money fedTax; // the allowance total: one allowance times the dependents (not a tax)
    Money subjectToWithholding;
    FederalTax federal; // FederalIncomeTax
    // The typed deductions, each to whole cents (0 for an empty box).
    Money stateTax;
    Money miscDed;
    Money cityTax;
    Money medical;
    Money xtraWitholding;
    Money deductionTotals;
    Money net; // TaxableThisPeriod: what the employee is paid, and what is posted

    // Each computed column of `Payroll` and its value, to store with the row.
    QList<std::pair<QString, QVariant>> columns() const;
};

} // namespace braidmere
