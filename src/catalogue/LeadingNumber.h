#pragma once

#include <QStringView>

#include <optional>

namespace braidmere {

// The number a text begins with, as the screens read their boxes: blanks are skipped, the longest leading
// decimal number is taken and the rest ignored ("12abc" is 12, "2.50" is 2.5); a text that begins with
// no number (empty, "abc", ".") is 0.
double LeadingNumber(QStringView text);

// The whole text as a number ("7.5", " -3 ", "1e2"); nothing for anything else, the empty text included.
std::optional<double> WholeNumber(QStringView text);

} // namespace braidmere
