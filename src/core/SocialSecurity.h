#pragma once

#include <QString>

namespace braidmere {

// A Social Security number, or the employee number a salon keeps in its place, as every list, report and
// printout shows it: only its last four digits, each digit before them a "*" and every other character
// as typed ("123-45-6789" shows "***-**-6789"). Only the number's own edit box shows it whole.
QString MaskedSocialSecurity(const QString& number);

} // namespace braidmere
