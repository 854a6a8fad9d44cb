/*
 * Builds fixture rows with prepared statements on the shared connection. Every add function goes
 * through insertRow, which ends the test program on any failing statement and otherwise returns
 * the new row's id. Prices are written as dollar strings and turned into Money units by money.
 * addTicket makes an order, then copies its generated TicketID into TicketID1, and valueOf reads
 * one value back.
 */
#pragma once

#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A small salon for the ticket and checkout tests: rows written straight into the tables, so a test states
// exactly what the catalogue, the employees and the tickets hold.
namespace braidmere::test {

// Parses the dollar text with Money::parse and returns it in Money's stored units.
inline qint64 money(const char* dollars) {
    return Money::parse(QString::fromLatin1(dollars))->units();
}

// Values are bound in order, one per placeholder; qFatal stops the whole test program rather than
// just the case.
inline qint64 insertRow(const QString& sql, const QVariantList& values) {
    QSqlQuery query(GetConnection());
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        qFatal("fixture: %s (%s)", qPrintable(query.lastError().text()), qPrintable(sql));
    // For an UPDATE this value is not meaningful, and addTicket ignores it.
    return query.lastInsertId().toLongLong();
}

// The table name is inserted into the SQL text, and the name is bound.
inline qint64 addCategory(const QString& table, const QString& name) {
    return insertRow(QStringLiteral("INSERT INTO %1 (CategoryName) VALUES (?)").arg(table), {name});
}

// A product: prices in dollars, rates in per cent, the on-hand count (NULL when invalid).
struct ProductSpec {
    QString name;
    const char* sales = "0";
    const char* backBar = "0";
    const char* unit = "0";
    double state = 0;
    double city = 0;
    double county = 0;
    // The default is 0, and a NULL QVariant stands for an invalid count.
    QVariant onHand = 0;
    QVariant categoryId = {};
    QString barcode = {};
};

// An empty barcode is stored as NULL, not as an empty string.
inline qint64 addProduct(const ProductSpec& p) {
    return insertRow(
        QStringLiteral("INSERT INTO Products (ProductName, SalesPrice, WholesalePrice, UnitPrice, "
                       "StateSalesTax, CitySalesTax, CountySalesTax, StartingQuantity, CategoryID, "
                       "ProductIDScan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {p.name, money(p.sales), money(p.backBar), money(p.unit), p.state, p.city, p.county, p.onHand,
         p.categoryId, p.barcode.isEmpty() ? QVariant() : QVariant(p.barcode)});
}

// Takes the same spec as a product, but the Services insert has no barcode column, so barcode is
// ignored.
inline qint64 addService(const ProductSpec& s) {
    return insertRow(
        QStringLiteral("INSERT INTO Services (ServiceName, SalesPrice, WholesalePrice, UnitPrice, "
                       "StateSalesTax, CitySalesTax, CountySalesTax, StartingQuantity, CategoryID) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {s.name, money(s.sales), money(s.backBar), money(s.unit), s.state, s.city, s.county, s.onHand,
         s.categoryId});
}

inline qint64 addEmployee(const QString& lastName) {
    return insertRow(QStringLiteral("INSERT INTO Employees (LastName) VALUES (?)"), {lastName});
}

// The caller chooses the key, so nothing is returned; CompanyName holds the last name, ContactName
// the first, and the address is the same for every customer.
inline void addCustomer(const QString& id, const QString& lastName, const QString& firstName = {}) {
    insertRow(
        QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, Address, City, Region, "
                       "PostalCode) VALUES (?, ?, ?, '12 Elm St', 'Salem', 'OR', '97301')"),
        {id, lastName, firstName});
}

// The date is stored as ISO text, ShipName repeats the customer id, and an empty memo is stored as
// NULL.
inline qint64 addTicket(const QString& customerId, QDate date,
                        const QString& employee = QStringLiteral("HOUSE"), const QString& memo = {}) {
    const qint64 id = insertRow(
        QStringLiteral(
            "INSERT INTO Orders (CustomerID, ShipName, OrderDate, EmployeeID1, Memo) VALUES (?, ?, ?, ?, ?)"),
        {customerId, customerId, date.toString(Qt::ISODate), employee,
         memo.isEmpty() ? QVariant() : QVariant(memo)});
    // Copies the generated TicketID into TicketID1 on the same row, so the ticket refers to
    // itself.
    insertRow(QStringLiteral("UPDATE Orders SET TicketID1 = TicketID WHERE TicketID = ?"), {id});
    return id;
}

// Gives the first column of the query's first row, through scalar.
inline QVariant valueOf(const QString& sql, const QVariantList& values = {}) {
    return scalar(GetConnection(), sql, values);
}

} // namespace braidmere::test
