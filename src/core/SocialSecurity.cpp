/*
 * Masks a number by walking it from its end, keeping the last four digits and starring each digit
 * before them.
 */
#include "core/SocialSecurity.h"

namespace braidmere {

QString MaskedSocialSecurity(const QString& number) {
    constexpr int kShownDigits = 4;
    QString masked = number;
    int digitsLeft = kShownDigits;
    for (qsizetype i = masked.size() - 1; i >= 0; --i) {
        if (!masked.at(i).isDigit())
            continue;
        // A number with four digits or fewer keeps every digit, since digitsLeft never reaches
        // zero.
        if (digitsLeft > 0)
            --digitsLeft;
        else
            masked[i] = u'*';
    }
    return masked;
}

} // namespace braidmere
