#pragma once

#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"

#include <QString>
#include <QVariant>

namespace braidmere::test {

// An amount typed as text ("9.99") as a money column stores it; null stays null.
inline QVariant storedDollars(const QVariant& dollars) {
    if (dollars.isNull())
        return {};
    const std::optional<Money> amount = Money::parse(dollars.toString());
    return amount ? QVariant(amount->units()) : QVariant();
}

// One product line of a ticket: its employee's name and day (ISO), quantity, retail and back-bar prices
// as typed ("9.99") and its discount in per cent; a null QVariant leaves the column empty.
inline void addProductLine(int ticket, const QString& employee, const QString& day, const QVariant& quantity,
                           const QVariant& price, const QVariant& wholesale, const QVariant& discount,
                           const QString& product = QStringLiteral("Shampoo")) {
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductID, ProductName, EmployeeID, TicketDate, "
                       "Quantity, SalesPrice, WholesalePrice, Discount) VALUES (?, 11, ?, ?, ?, ?, ?, ?, ?)"),
        {ticket, product, employee, day, quantity, storedDollars(price), storedDollars(wholesale), discount});
}

// One service line, as above.
inline void addServiceLine(int ticket, const QString& employee, const QString& day, const QVariant& quantity,
                           const QVariant& price, const QVariant& discount,
                           const QString& service = QStringLiteral("Haircut")) {
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceName, EmployeeID, TicketDate, Quantity, "
                       "SalesPrice, Discount) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {ticket, service, employee, day, quantity, storedDollars(price), discount});
}

} // namespace braidmere::test
