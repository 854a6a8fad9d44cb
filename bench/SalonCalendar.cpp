#include "SalonCalendar.h"

#include "SalonRandom.h"

#include <set>

namespace braidmere::bench {

namespace {

// The n-th (1-based) given weekday of a month; n = -1 for the last.
QDate nthWeekday(int year, int month, int weekday, int n) {
    if (n > 0) {
        QDate day(year, month, 1);
        while (day.dayOfWeek() != weekday)
            day = day.addDays(1);
        return day.addDays(7 * (n - 1));
    }
    QDate day = QDate(year, month, 1).addMonths(1).addDays(-1);
    while (day.dayOfWeek() != weekday)
        day = day.addDays(-1);
    return day;
}

bool holiday(QDate day) {
    const int y = day.year();
    return day == QDate(y, 1, 1) || day == nthWeekday(y, 5, Qt::Monday, -1) || day == QDate(y, 7, 4) ||
           day == nthWeekday(y, 9, Qt::Monday, 1) || day == nthWeekday(y, 11, Qt::Thursday, 4) ||
           day == QDate(y, 12, 25);
}

// How much busier than an ordinary day, in per cent: the gift holidays and the week before Christmas.
qint64 peak(QDate day) {
    const int y = day.year();
    if (day.month() == 12 && day.day() >= 17 && day.day() <= 24)
        return 150;
    if (day.month() == 2 && (day.day() == 13 || day.day() == 14))
        return 130;
    const QDate mothersDay = nthWeekday(y, 5, Qt::Sunday, 2);
    if (day >= mothersDay.addDays(-3) && day < mothersDay)
        return 130;
    return 100;
}

} // namespace

SalonCalendar::SalonCalendar(const SalonPlan& plan, quint64 seed) {
    // A stream of its own, so the calendar does not change when the rows drawn before it do.
    SalonRandom random(seed ^ 0xCA1E'0DA7'5EEDULL);
    const int days = plan.days();
    std::set<int> closures;
    for (int year = 0; year * 365 < days; ++year) {
        for (int n = 0; n < 3; ++n)
            closures.insert(int(random.between(year * 365, year * 365 + 364)));
    }
    // Per mille; Monday first, Sunday closed.
    static const qint64 weekday[] = {60, 85, 90, 110, 140, 165, 0};
    static const qint64 month[] = {120, 110, 115, 105, 110, 90, 75, 80, 90, 100, 115, 135};
    m_weight.resize(size_t(days));
    m_cumulative.resize(size_t(days) + 1);
    for (int d = 0; d < days; ++d) {
        const QDate day = plan.firstDay.addDays(d);
        qint64 w = weekday[day.dayOfWeek() - 1];
        if (holiday(day) || closures.count(d))
            w = 0;
        const qint64 jitter = random.between(85, 115);
        if (w > 0) {
            const qint64 growth = 400 + 600LL * d / days; // per mille of the last day's business
            w = w * month[day.month() - 1] * growth * peak(day) * jitter;
            ++m_openDays;
        }
        m_weight[size_t(d)] = w;
        m_cumulative[size_t(d) + 1] = m_cumulative[size_t(d)] + w;
    }
}

qint64 SalonCalendar::shareBefore(int dayIndex, qint64 total) const {
    const qint64 all = m_cumulative.back();
    if (all == 0)
        return 0;
    return qint64((__int128)total * m_cumulative[size_t(dayIndex)] / all);
}

} // namespace braidmere::bench
