#pragma once

#include "data/Connections.h"
#include "data/DataTesting.h"
#include "reports/history/HistoryAmounts.h"

#include <QString>
#include <QVariant>

// The salon the history tests share. Lee and Kim sell in March 2026; amounts are written in cents.
//
//   ANN  Ms. Ann Adams, 1 Elm St, Springfield, IL, 62701, USA
//     ticket 1  3/2/2026  Cash             Gel (product) 20.00 x 2, back bar 2.00, discount 10, taxes 5/1/1,
//     Lee
//                                          Trim 30.00, no discount given, taxes 5/1/1, Lee
//                                          Color 50.00, taxes 5/1/1, Kim
//     ticket 2  3/5/2026  Cash and Check   Spray (product) 8.00 x 3, no taxes given, Lee; Cut 25.00, discount
//     20, Lee ticket 5  3/12/2026 Debit            no lines ticket 6  3/15/2026 Cash             Color 50.00,
//     taxes 5/1/1, Kim
//   BOB  Bob O'Neil (no title), 9 Oak Ave
//     ticket 3  3/10/2026 Credit           Shave 15.00, state tax 8.25, Lee
//     ticket 4  2/28/2026 Cash             Trim 30.00, Lee
//   CAT  Mr. Cat Clark, no tickets
namespace braidmere::test {

inline QVariant historyCents(qint64 cents) {
    return QVariant(cents * 100);
}

inline QString loadHistorySalon() {
    QSqlDatabase db = GetConnection();
    const QVariant none;
    QString error =
        run(db, QStringLiteral("INSERT INTO Customers (CustomerID, ContactTitle, ContactName, CompanyName, "
                               "Address, City, Region, PostalCode, Country, Phone, BirthdayReminder, "
                               "CreditCardNumber, Email) VALUES ('ANN', 'Ms.', 'Ann', 'Adams', '1 Elm St', "
                               "'Springfield', 'IL', '62701', 'USA', '555-0101', 'March', '4242', "
                               "'ann@example.com'), ('BOB', NULL, 'Bob', 'O''Neil', '9 Oak Ave', NULL, "
                               "NULL, NULL, NULL, NULL, NULL, NULL, NULL), ('CAT', 'Mr.', 'Cat', 'Clark', "
                               "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    const QString ticket = QStringLiteral(
        "INSERT INTO Orders (TicketID, CustomerID, OrderDate, Cash, \"Check\", CreditCard, DebitCard) VALUES "
        "(1, 'ANN', '2026-03-02', 'Cash', NULL, NULL, NULL), (2, 'ANN', '2026-03-05', 'Cash', 'Check', NULL, "
        "NULL), (3, 'BOB', '2026-03-10', NULL, NULL, 'CreditCard', NULL), (4, 'BOB', '2026-02-28', 'Cash', "
        "NULL, "
        "NULL, NULL), (5, 'ANN', '2026-03-12', NULL, NULL, NULL, 'DebitCard'), (6, 'ANN', '2026-03-15', "
        "'Cash', "
        "NULL, NULL, NULL)");
    if (error.isEmpty())
        error = run(db, ticket);
    const auto line = [&](bool product, qint64 ticketId, const char* date, const char* name, qint64 price,
                          QVariant wholesale, int quantity, QVariant discount, QVariant state, QVariant city,
                          QVariant county, const char* employee) {
        if (!error.isEmpty())
            return;
        const QString sql =
            product ? QStringLiteral("INSERT INTO OrderDetails (TicketID, TicketDate, ProductName, "
                                     "SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                                     "CitySalesTax, CountySalesTax, EmployeeID) VALUES (?, ?, ?, ?, "
                                     "?, ?, ?, ?, ?, ?, ?)")
                    : QStringLiteral("INSERT INTO OrderDetails2 (TicketID, TicketDate, ServiceName, "
                                     "SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                                     "CitySalesTax, CountySalesTax, EmployeeID) VALUES (?, ?, ?, ?, "
                                     "?, ?, ?, ?, ?, ?, ?)");
        error = run(db, sql,
                    {ticketId, QString::fromLatin1(date), QString::fromLatin1(name), historyCents(price),
                     wholesale, quantity, discount, state, city, county, QString::fromLatin1(employee)});
    };
    line(true, 1, "2026-03-02", "Gel", 2000, historyCents(200), 2, 10, 5, 1, 1, "Lee");
    line(false, 1, "2026-03-02", "Trim", 3000, none, 1, none, 5, 1, 1, "Lee");
    line(false, 1, "2026-03-02", "Color", 5000, none, 1, 0, 5, 1, 1, "Kim");
    line(false, 2, "2026-03-05", "Cut", 2500, none, 1, 20, 0, 0, 0, "Lee");
    line(true, 2, "2026-03-05", "Spray", 800, none, 3, 0, none, none, none, "Lee");
    line(false, 3, "2026-03-10", "Shave", 1500, none, 1, 0, 8.25, 0, 0, "Lee");
    line(false, 4, "2026-02-28", "Trim", 3000, none, 1, 0, 0, 0, 0, "Lee");
    line(false, 6, "2026-03-15", "Color", 5000, none, 1, 0, 5, 1, 1, "Kim");
    return error;
}

} // namespace braidmere::test

Q_DECLARE_METATYPE(braidmere::HistoryTotals)
