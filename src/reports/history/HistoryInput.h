#pragma once

#include <QDate>
#include <QString>

#include <variant>

namespace braidmere {

// The boxes a history screen reads: the customer or employee, the begin date and the end date.
enum class HistoryBox { Person, Begin, End };

// What a history runs for: the customer or employee as typed or picked (empty: every employee, where the
// screen allows it) and the two days.
struct HistoryRequest {
    QString person;
    QDate from;
    QDate to;
};

// Why it does not run: the message, and the box the user is sent back to.
struct HistoryRefusal {
    QString message;
    HistoryBox box;
};

using HistoryInput = std::variant<HistoryRequest, HistoryRefusal>;

// The customer histories: a begin date, then an end date, then a customer ID, each refused with its own
// message when missing or, for a date, when it is no date.
HistoryInput CheckCustomerHistoryInput(const QString& customer, const QString& begin, const QString& end);

// The employee histories: an employee (where the screen requires one), then two dates.
HistoryInput ValidateHistoryInput(bool employeeRequired, const QString& employee, const QString& begin,
                                  const QString& end);

} // namespace braidmere
