#pragma once

#include "core/Result.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Creating a ticket: one Orders row for a customer, with a date and an employee, "SplitTicket" or "HOUSE".
namespace braidmere {

inline const QString kHouseEmployee = QStringLiteral("HOUSE");
inline const QString kSplitTicket = QStringLiteral("SplitTicket");

// What the create-ticket dialogs collect: the customer's key, the copies of the customer's last name and
// address the dialog showed (and the user may have changed), the date and the employee box's text.
struct NewTicket {
    QString customerId;
    QString shipName;
    QString shipAddress;
    QString shipCity;
    QString shipRegion;
    QString shipPostalCode;
    QDate orderDate;
    QString employee;
};

// The dialogs' refusals, in the order they are checked.
QString noCustomerMessage();
QString noEmployeeChosenMessage();
// Shown instead of the point-of-sale screen's create-ticket dialog when there is no employee on file.
QString noEmployeeOnFileMessage();

// The employees' last names, in the order of the table (EmployeeID).
Result<QStringList> EmployeeLastNames();

// Stores the ticket with TicketID1 equal to its new TicketID and returns that number. Refuses an empty
// customer key, an empty employee and a missing date or one that cannot be stored; nothing is stored
// then.
Result<qint64> CreateTicket(const NewTicket& ticket);

} // namespace braidmere
