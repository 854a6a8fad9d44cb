#pragma once

#include <QString>

#include <optional>

// The rows of the appointment book: row 0 is the heading, rows 1 to 61 are the quarter hours from
// 7:00 am to 10:00 pm. Every painting, slot check and conflict test works on these rows, so the book
// and the checks can never disagree about which rows an appointment takes.
namespace braidmere::book {

inline constexpr int kFirstSlotMinutes = 7 * 60; // 7:00 am, row 1
inline constexpr int kLastSlotMinutes = 22 * 60; // 10:00 pm, the last row
inline constexpr int kSlotMinutes = 15;
inline constexpr int kLastRow = (kLastSlotMinutes - kFirstSlotMinutes) / kSlotMinutes + 1; // 61

// The length codes of an appointment row.
inline constexpr int kTimeOut = 1;  // leaves at the start time: from there to the last row
inline constexpr int kTimeIn = 2;   // arrives at the start time: from the first row to there
inline constexpr int kDayOff = 720; // every row of the day

// Whether an appointment may start at the time: from the book's first row to its last (7:00 am to
// 10:00 pm), so that every appointment booked has a row of the book to show it and check it against.
bool startsInBook(int minutesAfterMidnight);
// What a booking refused for its start says.
QString outsideHoursText();

// The row whose quarter hour is nearest the time. Times before 7:00 am give row 1; times after
// 10:00 pm give rows past the last (the caller decides whether to clip).
int rowOf(int minutesAfterMidnight);
// The time of a row (1 to kLastRow).
int minutesOfRow(int row);
// The book's label of a time: "7:00 am", "12:00 pm" ("h:nn ampm" in lower case).
QString label(int minutesAfterMidnight);

// A run of rows, first to last inclusive; empty when first > last.
struct RowSpan {
    int first = 1;
    int last = 0;
    bool isEmpty() const { return first > last; }
    bool contains(int row) const { return row >= first && row <= last; }
    bool overlaps(const RowSpan& other) const {
        return !isEmpty() && !other.isEmpty() && first <= other.last && other.first <= last;
    }
    bool operator==(const RowSpan&) const = default;
};

// The rows an appointment of this start and length paints, clipped to rows 1 to kLastRow: a time out
// from its start to the last row, a time in from the first row to its start, a day off every row, and
// any other length from its start for length / 15 rows (at least one). Empty when it starts after the
// last row.
RowSpan paintedRows(int startMinutes, int length);
// The rows of a stored appointment: its painted rows, or none when its start could not be read (a day
// off still covers the whole day). One stored to start after the last row (booked before the hours were
// checked) takes the last row, so that the book shows it and no booking overlaps it unseen.
RowSpan appointmentRows(std::optional<int> startMinutes, int length);
// The text of an appointment's first row: the task alone for a time in, time out or day off
// ("TimeIn", "TimeOut", "OFF"); "customer - task" otherwise.
QString cellText(int length, const QString& customer, const QString& task);

// The row whose cell shows the free text (the second row of an appointment longer than 15 minutes),
// or 0 when it shows none.
int freeTextRow(int startMinutes, int length);

// Whether the length is one of the three codes (its book cells show the task alone).
bool isMark(int length);

} // namespace braidmere::book
