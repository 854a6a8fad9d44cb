#pragma once

#include "appointments/BookLayout.h"

#include <QDate>
#include <QString>

#include <optional>

namespace braidmere {

// One row of tbl_Appointments: a booked appointment, a staff member's time in or time out mark, or a
// day off. Staff and customers are named by text, as the book heads its columns.
struct Appointment {
    qint64 id = 0; // Index
    QDate date;
    QString startTime;               // the book's label, "9:15 am"
    std::optional<int> startMinutes; // nothing when the label could not be read
    QString employee;
    QString customer;
    QString task;
    int length = 0;
    bool complete = false;
    QString freeText;
    QString info;
    int tanLength = 0;
    QString employeeRequest;
    QString newCustomer;
    QString returnCustomer;
    QString maintenance;
    QString winterVisitor;
    qint64 seriesId = 0; // 0: not booked as part of a series

    // The rows it paints in its column; empty when its start could not be read (a day off still
    // covers the whole day).
    book::RowSpan rows() const;
    // The text of its first row: the task alone for a time in, time out or day off; "customer - task"
    // otherwise.
    QString cellText() const;
};

} // namespace braidmere
