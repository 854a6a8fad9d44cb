/*
 * Two readers of box text: a lenient one that keeps the leading decimal number, and a strict one
 * that requires the whole text to be a finite number.
 */
#include "catalogue/LeadingNumber.h"

#include <QString>

#include <cmath>

namespace braidmere {

double LeadingNumber(QStringView text) {
    QString digits;
    bool point = false;
    bool any = false;
    for (const QChar c : text) {
        // Blanks are skipped anywhere, not only at the start, so "1 2" reads as 12.
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // A sign is taken only before any digit or point. "-2.5x" collects "-2.5" and stops at
        // "x", while "5-3" stops at the "-" and gives 5.
        if ((c == u'-' || c == u'+') && digits.isEmpty() && !point) {
            digits += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (c == u'.' && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or point with no digit, such as "-" or ".", gives 0 rather than a failed conversion.
    if (!any)
        return 0;
    return digits.toDouble();
}

std::optional<double> WholeNumber(QStringView text) {
    bool ok = false;
    const double value = text.trimmed().toString().toDouble(&ok);
    // The conversion accepts exponent forms such as "1e2". Infinity and NaN are refused like
    // unreadable text.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace braidmere
