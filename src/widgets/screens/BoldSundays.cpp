/*
 * Makes the Sunday heading of a month calendar bold, keeping the rest of that heading's format.
 */
#include "widgets/screens/BoldSundays.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

namespace braidmere {

void boldSundays(QCalendarWidget& calendar) {
    QTextCharFormat sunday = calendar.weekdayTextFormat(Qt::Sunday);
    sunday.setFontWeight(QFont::Bold);
    calendar.setWeekdayTextFormat(Qt::Sunday, sunday);
}

} // namespace braidmere
