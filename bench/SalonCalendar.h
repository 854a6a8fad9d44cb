#pragma once

#include "SalonPlan.h"

#include <QDate>
#include <QtGlobal>

#include <vector>

namespace braidmere::bench {

// The salon's ten years day by day: which days it was open and how busy each was. Closed on Sundays,
// on six holidays (New Year's Day, Memorial Day, the Fourth of July, Labor Day, Thanksgiving, Christmas)
// and on a few other days a year (weather, repairs). Open days are busier on Fridays and Saturdays, in
// the winter-visitor months and before the gift holidays, busiest the week before Christmas, and the
// business grows over the years (the last year is about two and a half times the first). The same
// plan and seed always make the same calendar.
class SalonCalendar {
public:
    SalonCalendar(const SalonPlan& plan, quint64 seed);

    bool open(int dayIndex) const { return m_weight[size_t(dayIndex)] > 0; }
    int openDays() const { return m_openDays; }
    // Of `total` things spread over the ten years in proportion to each day's business, how many fall
    // before the day: shareBefore(days, total) == total.
    qint64 shareBefore(int dayIndex, qint64 total) const;
    // How many fall on the day.
    qint64 shareOn(int dayIndex, qint64 total) const {
        return shareBefore(dayIndex + 1, total) - shareBefore(dayIndex, total);
    }

private:
    std::vector<qint64> m_weight;     // 0 on a closed day
    std::vector<qint64> m_cumulative; // the weights of the days before each day; one more entry at the end
    int m_openDays = 0;
};

} // namespace braidmere::bench
