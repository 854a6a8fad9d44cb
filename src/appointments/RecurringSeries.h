#pragma once

#include "appointments/AppointmentRecords.h"
#include "core/Result.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Recurring appointments: the dates of a series, the check of every date before anything is written,
// and the writing of the whole series at once.
namespace braidmere::appts {

// The repeat steps: days between occurrences, or kMonthly for one calendar month.
inline constexpr int kMonthly = 30;
inline constexpr int kLongestSeries = 520; // ten years of weekly visits

// The occurrence dates: the start, then each next from the one before (a month step keeps the day of
// the month where it can and otherwise takes the month's last day, going on from there).
QList<QDate> SeriesDates(QDate start, int step, int count);

// The number of occurrences as typed: a number from 1 to 520 (a fraction rounds half to even, as the
// count box always read it). Anything else is refused with the message to show.
Result<int> ParseSeriesCount(const QString& typed);

// The first conflict of a series with the staff member's appointments, and its messages.
struct SeriesConflict {
    QDate date;
    Appointment existing;
    bool sameStart = false; // the existing row starts at the new start time
    QStringList messages;   // what to show, in order
};

// Checks every date: an existing row of the staff member starting at the same time, or one whose book
// rows meet the rows the new appointment would paint (the same rows the book paints, by length code).
// Nothing when the whole series is free.
Result<std::optional<SeriesConflict>> CheckRecurringConflicts(const QString& employee,
                                                              const QList<QDate>& occurrences,
                                                              int startMinutes, int length);

struct SeriesOutcome {
    qint64 seriesId = 0;
    QList<QDate> booked;
    QList<QDate> skipped; // taken when the row was about to be written
};

// Writes one row per date in one transaction, each with the series id (the Index of its first row);
// a date whose rows are taken at that moment is skipped and listed, so what is booked is exactly the
// dates listed as booked. A failure writes nothing; a date that cannot be stored (past 12/31/9999)
// refuses the whole series before anything is written.
Result<SeriesOutcome> BookSeries(const NewAppointment& appointment, int length,
                                 const QList<QDate>& occurrences);

} // namespace braidmere::appts
