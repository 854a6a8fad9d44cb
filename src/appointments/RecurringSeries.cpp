/*
 * Builds the dates of a recurring series, reads the typed occurrence count, checks every date
 * against the staff member's existing appointments, and writes the series. SeriesDates makes the
 * date list that both CheckRecurringConflicts and BookSeries take. The check reads one day at a
 * time and stops at the first clash. BookSeries looks for overlaps again inside its transaction
 * and skips any date taken by then. The first row it inserts carries series id 0 and is then
 * updated to its own Index; each later row is inserted already carrying that id.
 */
#include "appointments/RecurringSeries.h"

#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

#include <QRegularExpression>

#include <cmath>

namespace braidmere::appts {

namespace {

// "9:15:00 AM", the long time form the conflict messages show.
QString longTime(int minutes) {
    QString text = timeofday::label(minutes);
    // Puts ":00" in front of the first space, so the seconds sit between the minutes and the AM or
    // PM.
    return text.insert(text.indexOf(u' '), QStringLiteral(":00"));
}

} // namespace

QList<QDate> SeriesDates(QDate start, int step, int count) {
    QList<QDate> occurrences;
    QDate date = start;
    // A count of 0 or less gives an empty list.
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            date = step == kMonthly ? date.addMonths(1) : date.addDays(step);
        occurrences.append(date);
    }
    return occurrences;
}

Result<int> ParseSeriesCount(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return Failure{QStringLiteral("There must be a valid number to make appointments . Enter a number")};
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+)?(\\.\\d*)?$"));
    bool ok = false;
    const double value = text.toDouble(&ok);
    const QString range =
        QStringLiteral("The number of appointments must be a whole number from 1 to %1.").arg(kLongestSeries);
    // The 1e6 ceiling keeps the value well inside qint64 before it is cast below.
    if (!ok || !number.match(text).hasMatch() || value > 1e6)
        return Failure{range};
    // Half to even, as the count was always converted.
    const double whole = std::floor(value);
    const double fraction = value - whole;
    qint64 n = qint64(whole);
    // Traced: "2.5" stays 2 because 2 is even, "3.5" becomes 4, "0.6" becomes 1, and "0.5" becomes
    // 0, which the range check then refuses. "-3" passes the pattern and is refused here as well.
    if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0))
        ++n;
    if (n < 1 || n > kLongestSeries)
        return Failure{range};
    return int(n);
}

Result<std::optional<SeriesConflict>> CheckRecurringConflicts(const QString& employee,
                                                              const QList<QDate>& occurrences,
                                                              int startMinutes, int length) {
    // The new appointment's rows are worked out once, since its start and length are the same on
    // every date.
    const book::RowSpan rows = book::paintedRows(startMinutes, length);
    for (const QDate& date : occurrences) {
        // One query per date. Checking stops at the first date with a conflict, so later dates are
        // not read.
        Result<QList<Appointment>> booked = AppointmentsOf(employee, date, date);
        if (!booked)
            return Failure{booked.error()};
        const QString dateText = dates::toUs(date);
        for (const Appointment& a : booked.value()) {
            // A row starting at exactly the new time is looked for first, before any overlap, so
            // it gets the same-start message even when another row listed earlier overlaps. A row
            // with no start time is passed over here.
            if (a.startMinutes && *a.startMinutes == startMinutes) {
                SeriesConflict c{date, a, true, {}};
                c.messages << QStringLiteral("There is a Time(s) Conflict '") + book::label(startMinutes) +
                                  QStringLiteral("'  has already been taken on Beginning '") + dateText +
                                  QStringLiteral("' by Customer '") + a.customer +
                                  QStringLiteral(
                                      "'Or is a Day Off for Employee. You should delete the old "
                                      "conflicting appointment before assigning this new appointment");
                return std::optional<SeriesConflict>(c);
            }
        }
        // The second pass compares book rows. A row that only overlaps part of the new span is
        // caught here, as is a row with no start time whose rows meet the new ones.
        for (const Appointment& a : booked.value()) {
            const book::RowSpan theirs = a.rows();
            if (!theirs.overlaps(rows))
                continue;
            SeriesConflict c{date, a, false, {}};
            c.messages << QStringLiteral("The time '") + longTime(book::minutesOfRow(theirs.first)) +
                              QStringLiteral("' to '") +
                              longTime(book::minutesOfRow(theirs.last) + book::kSlotMinutes) +
                              QStringLiteral("' on  '") + dateText +
                              QStringLiteral("',was previously assigned to") + a.customer +
                              QStringLiteral(
                                  "' and is conflicting with the appointment you are trying to make.You "
                                  "should delete this old appointment before continuing");
            // A length code at or past book::kDayOff marks a day off, so the second message is
            // added after the first.
            if (a.length >= book::kDayOff)
                c.messages << QStringLiteral(
                    " Your employee is scheduled for a day off. Delete day off first.");
            return std::optional<SeriesConflict>(c);
        }
    }
    return std::optional<SeriesConflict>();
}

// Every date is checked as storable, and the start as inside the book's hours, before the
// transaction opens. A refusal therefore touches nothing. Any return after the scope starts skips
// the commit.
Result<SeriesOutcome> BookSeries(const NewAppointment& appointment, int length,
                                 const QList<QDate>& occurrences) {
    // The whole series or none of it: a date past what can be stored refuses it before anything is written.
    for (const QDate& date : occurrences) {
        if (!dates::isStorable(date))
            return Failure{dates::unstorableText(date)};
    }
    if (!book::startsInBook(appointment.startMinutes))
        return Failure{book::outsideHoursText()};
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    SeriesOutcome outcome;
    // The same rows the conflict check uses, so a date the check passed is judged by the same span
    // here.
    const book::RowSpan rows = book::paintedRows(appointment.startMinutes, length);
    for (const QDate& date : occurrences) {
        Result<std::optional<Appointment>> overlap = FindOverlap(appointment.employee, date, rows);
        if (!overlap)
            return Failure{overlap.error()};
        // A date that is taken by now is listed as skipped and not written. The series goes on
        // with the next date.
        if (overlap.value()) {
            outcome.skipped.append(date);
            continue;
        }
        NewAppointment row = appointment;
        row.date = date;
        // This is still 0 for the first row; every row after it gets the first row's Index.
        row.seriesId = outcome.seriesId;
        Result<qint64> id = InsertAppointment(row, length);
        if (!id)
            return Failure{id.error()};
        // The first successful insert gives the series its id. That row was written with 0, so it
        // is updated to point at itself.
        if (outcome.seriesId == 0) {
            // The series is known by the Index of its first row.
            outcome.seriesId = id.value();
            if (Result<Written> set =
                    Write(db, {QStringLiteral("UPDATE tbl_Appointments SET SeriesID = ? WHERE \"Index\" = ?"),
                               {outcome.seriesId, outcome.seriesId}});
                !set)
                return Failure{set.error()};
        }
        outcome.booked.append(date);
    }
    // Only a successful commit returns the outcome. The booked and skipped lists describe what the
    // commit made lasting.
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return outcome;
}

} // namespace braidmere::appts
