#pragma once

#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

// Times of day as the screens type and show them, held as minutes after midnight.
namespace braidmere::timeofday {

// Reads "9:15 am", "9 Am", "4P", "12:30 PM", "9:15:00 AM" and 24-hour "13:45" or "9". Seconds are
// dropped. "12 AM" is midnight, "12 PM" noon. Anything else gives nothing.
std::optional<int> parseMinutes(QStringView text);

// The "h:nn AM/PM" label: "9:15 AM", "12:00 PM".
QString label(int minutesAfterMidnight);

QTime toTime(int minutesAfterMidnight);
int fromTime(QTime time);

} // namespace braidmere::timeofday
