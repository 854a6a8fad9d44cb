#include "appointments/Appointment.h"

namespace braidmere {

book::RowSpan Appointment::rows() const {
    if (startMinutes)
        return book::paintedRows(*startMinutes, length);
    if (length == book::kDayOff)
        return {1, book::kLastRow};
    return {};
}

QString Appointment::cellText() const {
    switch (length) {
    case book::kTimeOut:
        return QStringLiteral("TimeOut");
    case book::kTimeIn:
        return QStringLiteral("TimeIn");
    case book::kDayOff:
        return QStringLiteral("OFF");
    default:
        return customer + QStringLiteral(" - ") + task;
    }
}

} // namespace braidmere
