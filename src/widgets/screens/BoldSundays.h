#pragma once

class QCalendarWidget;

namespace braidmere {

// The month calendars of the appointment book and its reports show Sunday's heading in bold.
void boldSundays(QCalendarWidget& calendar);

} // namespace braidmere
