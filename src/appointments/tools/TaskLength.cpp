/*
 * Checks a typed task length: the text is parsed as a number, rounded, and then either returned as
 * a paintable length or refused with the message to show.
 */
#include "appointments/tools/TaskLength.h"

#include <QLocale>

#include <cmath>

namespace braidmere {

Result<int> CheckTaskLength(const QString& typed) {
    bool numeric = false;
    // The C locale reads only a dot as the decimal point. "1,5" is therefore not numeric and gets
    // the numbers-only message.
    const double number = QLocale::c().toDouble(typed.trimmed(), &numeric);
    if (!numeric || !std::isfinite(number))
        return Failure{QStringLiteral("You can only enter numbers in this field!")};
    // nearbyint rounds halves to even in the default rounding mode.
    const double whole = std::nearbyint(number);
    // Examples: "37.5" rounds to 38, which is not a multiple of 15, so it is refused. "240.4"
    // rounds to 240 and is accepted. "255" is over 240 and is refused.
    const bool quarterHours = whole >= 15 && whole <= 240 && std::fmod(whole, 15) == 0;
    if (whole == 1 || whole == 2 || whole == 720 || quarterHours)
        return static_cast<int>(whole);
    return Failure{
        QStringLiteral("The time entered must be in 15 minute increments up to 240 or 4 hours for "
                       "appointment blocks\r"
                       "1,2,15,30,45,60,75,90,105,120,135,150,165,180,195,210,225,240, or 720 which is "
                       "DAY OFF. 12 hours x 60 min =720")};
}

} // namespace braidmere
