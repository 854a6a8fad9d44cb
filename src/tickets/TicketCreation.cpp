/*
 * Checks a new ticket's entries, then inserts its Orders row and copies the new key into
 * TicketID1, both in one transaction on the main connection. The refusal texts are functions so
 * that the dialogs and CreateTicket give the same words.
 */
#include "tickets/TicketCreation.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

namespace braidmere {

QString noCustomerMessage() {
    return QStringLiteral("You must have a customer ID to continue. Add customer First.");
}

QString noEmployeeChosenMessage() {
    return QStringLiteral("You must choose an employee. Or Enter Salon as Default");
}

QString noEmployeeOnFileMessage() {
    return QStringLiteral("Cannot add a Ticket without having an Employee, Please add an Employee first.");
}

Result<QStringList> EmployeeLastNames() {
    static const QString sql = QStringLiteral("SELECT LastName FROM Employees ORDER BY EmployeeID");
    QStringList names;
    const Result<void> read =
        Read(GetConnection(), {sql}, [&](const DataRow& row) { names << row.value(0).toString(); });
    if (!read)
        return Failure{read.error()};
    return names;
}

Result<qint64> CreateTicket(const NewTicket& ticket) {
    // Trimmed first, so a box holding only spaces counts as empty. The checks run in the order of
    // the messages, so the first missing entry is the one reported.
    if (ticket.customerId.trimmed().isEmpty())
        return Failure{noCustomerMessage()};
    if (ticket.employee.trimmed().isEmpty())
        return Failure{noEmployeeChosenMessage()};
    if (!ticket.orderDate.isValid())
        return Failure{QStringLiteral("The ticket needs a date.")};
    // A valid date can still fall outside what dates::isStorable accepts; dates::unstorableText
    // then gives the reason.
    if (!dates::isStorable(ticket.orderDate))
        return Failure{dates::unstorableText(ticket.orderDate)};

    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    static const QString insertTicket =
        QStringLiteral("INSERT INTO Orders (CustomerID, ShipName, ShipAddress, ShipCity, ShipRegion, "
                       "ShipPostalCode, OrderDate, EmployeeID1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const Result<Written> insert =
        Write(db, {insertTicket,
                   {ticket.customerId, ticket.shipName, ticket.shipAddress, ticket.shipCity,
                    ticket.shipRegion, ticket.shipPostalCode, ticket.orderDate, ticket.employee}});
    if (!insert)
        return Failure{insert.error()};
    // The copy into TicketID1 has to follow the insert, since TicketID exists only once the row
    // does.
    const qint64 ticketId = insert.value().newKey.value_or(0);
    static const QString copyNumber =
        QStringLiteral("UPDATE Orders SET TicketID1 = TicketID WHERE TicketID = ?");
    const Result<Written> copy = Write(db, {copyNumber, {ticketId}});
    if (!copy)
        return Failure{copy.error()};
    // Until this commit neither write is final, and every earlier return leaves it undone.
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return ticketId;
}

} // namespace braidmere
