#pragma once

#include <QString>

namespace braidmere {

// Which withholding table a paycheck takes, from its two filing-status texts (the employee's `Single` and
// `Married`, copied into the paycheck). Each holds its word, exactly and in that letter case, when it
// applies; a paycheck holding both is withheld as single, one holding neither has no table.
enum class FilingStatus { None, Single, Married };

inline FilingStatus filingStatusOf(const QString& single, const QString& married) {
    if (single == QLatin1String("Single"))
        return FilingStatus::Single;
    if (married == QLatin1String("Married"))
        return FilingStatus::Married;
    return FilingStatus::None;
}

} // namespace braidmere
