/*
 * Computes a schedule period's hours from its dates and weekday times, formats hours as "#0.00",
 * and builds the schedule screen's captions, messages and quarter-and-week line. compute2 counts
 * how often each weekday falls within the period and turns that weekday's pair of time texts into
 * minutes. It sums whole minutes and rounds to hundredths once. Its failures use the schedule
 * namespace's captions and texts, so they name the boxes as the screen does. ScheduledHours holds
 * the result as whole hundredths.
 */
#include "staff/ScheduleHours.h"

#include "core/TimeOfDay.h"

#include <QVariant>

#include <cmath>
#include <optional>

namespace braidmere {

namespace {

// Sunday comes first, so the indexes 0 to 6 match the period's arrays and dayOfWeek() % 7.
const char* const kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

// A stored time in minutes after midnight; an empty one is midnight. Nothing for a text that is no time.
std::optional<int> scheduledMinutes(const QString& text) {
    if (text.trimmed().isEmpty())
        return 0;
    return timeofday::parseMinutes(text);
}

} // namespace

QString ScheduledHours::text() const {
    // The sign is handled on its own, so -905 hundredths becomes 905 and prints as "-9.05".
    const qint64 whole = hundredths < 0 ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QChar(u'0'));
}

QString ScheduledHours::textOf(const QVariant& stored) {
    bool number = false;
    // A null, non-numeric, infinite or NaN value gives empty text. 45.333 becomes llround(4533.3)
    // = 4533 and prints as "45.33".
    const double value = stored.toDouble(&number);
    if (stored.isNull() || !number || !std::isfinite(value))
        return {};
    return ScheduledHours{qint64(std::llround(value * 100.0))}.text();
}

Result<ScheduledHours> compute2(const SchedulePeriod& period) {
    if (!period.begin.isValid() || !period.end.isValid())
        return Failure{
            QStringLiteral("The period needs both its Date Schedule Begin and its Date Schedule End.")};
    // A period that begins and ends on the same day has a span of 0, so it counts 1 day.
    const qint64 span = period.begin.daysTo(period.end);
    if (span < 0)
        return Failure{schedule::endBeforeBeginText()};
    const qint64 days = span + 1;
    const int first = period.begin.dayOfWeek() % 7; // Sunday 0
    qint64 minutes = 0;
    for (int weekday = 0; weekday < 7; ++weekday) {
        // Every occurrence of the weekday in the period counts its one pair of times.
        const qint64 occurrences = days / 7 + ((weekday - first + 7) % 7 < days % 7 ? 1 : 0);
        // A weekday that never falls within the period is skipped before its boxes are read, so
        // its texts are never checked.
        if (occurrences == 0)
            continue;
        const QString& inText = period.in[size_t(weekday)];
        const QString& outText = period.out[size_t(weekday)];
        const std::optional<int> in = scheduledMinutes(inText);
        if (!in)
            return Failure{schedule::notATimeText(schedule::inCaption(weekday), inText)};
        const std::optional<int> out = scheduledMinutes(outText);
        if (!out)
            return Failure{schedule::notATimeText(schedule::outCaption(weekday), outText)};
        const bool bothGiven = !inText.trimmed().isEmpty() && !outText.trimmed().isEmpty();
        // In later than out: the shift ends the next day.
        const int day = bothGiven && *in > *out ? 1440 - *in + *out : *out - *in;
        minutes += occurrences * day;
    }
    // minutes / 60 to the hundredth, half away from zero: (|m| * 100 / 60) rounded.
    const qint64 magnitude = (std::abs(minutes) * 20 + 6) / 12;
    return ScheduledHours{minutes < 0 ? -magnitude : magnitude};
}

namespace schedule {

QString inCaption(int weekday) {
    // weekday must be 0 to 6, because it indexes kWeekdayNames directly; the same holds for
    // outCaption.
    return QLatin1String(kWeekdayNames[weekday]) + u':';
}

QString outCaption(int weekday) {
    return QLatin1String(kWeekdayNames[weekday]) + QStringLiteral(" End:");
}

QString notATimeText(const QString& caption, const QString& typed) {
    return QStringLiteral("%1 \"%2\" is not a time of day. Type a time such as 9:00 AM, or 4P for 4:00 PM.")
        .arg(caption, typed);
}

QString endBeforeBeginText() {
    return QStringLiteral("The Date Schedule End is before the Date Schedule Begin: the period must end on "
                          "or after the day it begins.");
}

QString quarterAndWeek(QDate day) {
    static const char* const quarters[4] = {"First Quarter of ", "Second Quarter of ", "Third Quarter of ",
                                            "Fourth Quarter of "};
    const int firstWeekday = QDate(day.year(), 1, 1).dayOfWeek() % 7; // Sunday 0
    // In a year whose January 1 is a Wednesday (3), day 74 gives (73 + 3) / 7 + 1 = 11. The days
    // before the first Sunday are week 1.
    const int week = (day.dayOfYear() - 1 + firstWeekday) / 7 + 1;
    // Months 1 to 3 give index 0 and months 10 to 12 give index 3.
    return QLatin1String(quarters[(day.month() - 1) / 3]) + QString::number(day.year()) +
           QStringLiteral("  Week ") + QString::number(week);
}

} // namespace schedule

} // namespace braidmere
