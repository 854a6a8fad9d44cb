/*
 * Converts between typed times, minutes after midnight, "h:nn AM/PM" labels and QTime. The
 * functions that take minutes first wrap them into 0 to 1439, so negative or overflowing counts
 * still give a valid time.
 */
#include "core/TimeOfDay.h"

#include <QRegularExpression>

namespace braidmere::timeofday {

std::optional<int> parseMinutes(QStringView text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2})(?::(\d{2}))?(?::(\d{2}))?\s*([ap])?\.?\s*(?:m\.?)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = pattern.match(text.trimmed().toString());
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    // Seconds are range-checked but never added to the result.
    if (minute > 59 || (!m.captured(3).isEmpty() && m.captured(3).toInt() > 59))
        return std::nullopt;
    const QString half = m.captured(4).toLower();
    if (half.isEmpty()) {
        if (hour > 23)
            return std::nullopt;
    } else {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // Maps the 12-hour clock onto 0 to 23: "12 PM" gives 12 % 12 = 0, plus 12 = 12, so 720
        // minutes; "12 AM" gives 0.
        hour %= 12;
        if (half == u"p")
            hour += 12;
    }
    return hour * 60 + minute;
}

QString label(int minutesAfterMidnight) {
    // Adding 1440 before the second modulo keeps negatives in range: -30 gives -30 + 1440 = 1410,
    // which is 11:30 PM.
    const int minutes = ((minutesAfterMidnight % 1440) + 1440) % 1440;
    const int hour24 = minutes / 60;
    int hour12 = hour24 % 12;
    if (hour12 == 0)
        hour12 = 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(minutes % 60, 2, 10, QChar(u'0'))
        .arg(hour24 < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QTime toTime(int minutesAfterMidnight) {
    const int minutes = ((minutesAfterMidnight % 1440) + 1440) % 1440;
    return QTime(minutes / 60, minutes % 60);
}

int fromTime(QTime time) {
    // An invalid time reads as midnight.
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

} // namespace braidmere::timeofday
