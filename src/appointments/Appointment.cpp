/*
 * Both methods pass the appointment's fields to the book layout's helpers, which compute the
 * result.
 */
#include "appointments/Appointment.h"

namespace braidmere {

book::RowSpan Appointment::rows() const {
    return book::appointmentRows(startMinutes, length);
}

QString Appointment::cellText() const {
    return book::cellText(length, customer, task);
}

} // namespace braidmere
