#pragma once

#include "core/Result.h"

#include <QDate>
#include <QString>

#include <array>

namespace braidmere {

// One schedule period of the time clock (`EmpSchedule`) as stored: its first and last day (both counted)
// and each weekday's in and out time, Sunday first, each a time text ("9:00 AM") or empty.
struct SchedulePeriod {
    QDate begin;
    QDate end;
    std::array<QString, 7> in;
    std::array<QString, 7> out;
};

// A period's scheduled hours, exact to the hundredth.
struct ScheduledHours {
    qint64 hundredths = 0;

    // As `AllTotalHours` keeps it.
    double stored() const { return double(hundredths) / 100.0; }
    // "#0.00": "45.33", "-9.00", "1234.50".
    QString text() const;
    // The stored number shown "#0.00"; empty for no number.
    static QString textOf(const QVariant& stored);
};

// The hours a period schedules: every day from its first to its last counts its weekday's pair of times.
// A day's in time later than its out time crosses midnight; otherwise the day counts from in to out, an
// empty time standing for midnight at the start of the day (in 9:00 AM with no out time gives -9 hours).
// Whole minutes are summed and divided by 60 once, rounded to the hundredth (half away from zero).
// Fails, naming the box, on a time of a day in the period that is not a time of day; and on a period with
// no first or last day, or whose last day is before its first.
Result<ScheduledHours> compute2(const SchedulePeriod& period);

namespace schedule {

// The captions of the fourteen time boxes, Sunday's in and out first: "Sunday:", "Sunday End:", ...
QString inCaption(int weekday);
QString outCaption(int weekday);

// Why a box's text is not a time of day, naming the box by its caption.
QString notATimeText(const QString& caption, const QString& typed);
QString endBeforeBeginText();

// The calendar's line under the time clock: "First Quarter of 2025  Week 11", weeks from Sunday, the
// week of January 1 the first.
QString quarterAndWeek(QDate day);

} // namespace schedule

} // namespace braidmere
