/*
 * Maps times and appointment lengths onto the book's quarter-hour rows. rowOf rounds a time to its
 * nearest row, and paintedRows turns a start and a length (or one of the three mark codes) into a
 * span clipped to the book; appointmentRows, freeTextRow and cellText build on it for stored rows.
 */
#include "appointments/BookLayout.h"

#include "core/TimeOfDay.h"

#include <algorithm>

namespace braidmere::book {

bool startsInBook(int minutesAfterMidnight) {
    return minutesAfterMidnight >= kFirstSlotMinutes && minutesAfterMidnight <= kLastSlotMinutes;
}

QString outsideHoursText() {
    return QStringLiteral("Appointments start from %1 to %2, the hours of the book. Please choose a time "
                          "between them.")
        .arg(label(kFirstSlotMinutes), label(kLastSlotMinutes));
}

int rowOf(int minutesAfterMidnight) {
    // Rounded to the nearest quarter hour: 10:07 am is offset 187, (187 + 7) / 15 + 1 = row 13
    // (10:00); 10:08 gives (188 + 7) / 15 + 1 = row 14.
    const int offset = minutesAfterMidnight - kFirstSlotMinutes;
    if (offset <= 0)
        return 1; // before the book opens: the first row, never the heading
    // Nearest quarter hour (whole minutes never fall on a half).
    return (offset + kSlotMinutes / 2) / kSlotMinutes + 1;
}

int minutesOfRow(int row) {
    return kFirstSlotMinutes + (row - 1) * kSlotMinutes;
}

QString label(int minutesAfterMidnight) {
    return timeofday::label(minutesAfterMidnight).toLower();
}

RowSpan paintedRows(int startMinutes, int length) {
    RowSpan span;
    switch (length) {
    case kTimeOut:
        span = {rowOf(startMinutes), kLastRow};
        break;
    case kTimeIn:
        span = {1, rowOf(startMinutes)};
        break;
    case kDayOff:
        span = {1, kLastRow};
        break;
    default: {
        const int first = rowOf(startMinutes);
        // The last row is that of the final quarter hour, start + length - 15: 9:00 am for 60
        // minutes takes rows 9 to 12; max keeps a length under 15 on one row.
        span = {first, std::max(first, rowOf(startMinutes + length - kSlotMinutes))};
        break;
    }
    }
    // Clipped only after the span is built, so a start past the last row leaves first > last, an
    // empty span.
    span.last = std::min(span.last, kLastRow);
    return span;
}

RowSpan appointmentRows(std::optional<int> startMinutes, int length) {
    if (startMinutes) {
        const RowSpan painted = paintedRows(*startMinutes, length);
        // Only a start past the last row empties the span here, and that row is then pinned to the
        // last row.
        return painted.isEmpty() ? RowSpan{kLastRow, kLastRow} : painted;
    }
    if (length == kDayOff)
        return {1, kLastRow};
    // Without a readable start, anything but a day off takes no rows: nothing paints it and no
    // slot check sees it.
    return {};
}

QString cellText(int length, const QString& customer, const QString& task) {
    switch (length) {
    case kTimeOut:
        return QStringLiteral("TimeOut");
    case kTimeIn:
        return QStringLiteral("TimeIn");
    case kDayOff:
        return QStringLiteral("OFF");
    default:
        return customer + QStringLiteral(" - ") + task;
    }
}

int freeTextRow(int startMinutes, int length) {
    // Marks and one-row appointments have no second row to hold the text.
    if (isMark(length) || length <= kSlotMinutes)
        return 0;
    // Never over the first row (a start before opening is clipped onto it), never past the last.
    const int row = rowOf(startMinutes + kSlotMinutes);
    return row > rowOf(startMinutes) && row <= kLastRow ? row : 0;
}

bool isMark(int length) {
    return length == kTimeOut || length == kTimeIn || length == kDayOff;
}

} // namespace braidmere::book
