#include "reports/history/HistoryTickets.h"

#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "tickets/LineTables.h"

namespace braidmere {

namespace {

// The columns every history statement returns, in this order.
enum HistoryColumn {
    kCustomerId,
    kCompanyName,
    kContactTitle,
    kContactName,
    kAddress,
    kCity,
    kRegion,
    kPostalCode,
    kCountry,
    kPhone,
    kBirthdayReminder,
    kCreditCardNumber,
    kEmail,
    kTicketId,
    kOrderDate,
    kFirstTender, // Cash, Check, DebitCard, CreditCard, PaymentGiftCertificate
    kKind = kFirstTender + int(kTenderCount),
    kLineKey,
    kProductName,
    kSalesPrice,
    kWholesalePrice,
    kQuantity,
    kEmployeeId,
    kDiscount,
    kStateTax,
    kCityTax,
    kCountyTax,
    kShown,
};

const QString kTicketColumns = QStringLiteral(
    "c.CustomerID, c.CompanyName, c.ContactTitle, c.ContactName, c.Address, c.City, c.Region, "
    "c.PostalCode, c.Country, c.Phone, c.BirthdayReminder, c.CreditCardNumber, c.Email, o.TicketID, "
    "o.OrderDate, o.Cash, o.\"Check\", o.DebitCard, o.CreditCard, o.PaymentGiftCertificate");

// One part of the union: the tickets' lines of one kind, or (without a kind) the tickets that have none.
// `tickets` is the FROM clause that names the ticket o, `where` its condition, `shown` whether a line is
// listed.
QString historyPart(const std::optional<ItemKind>& kind, const QString& tickets, const QString& where,
                    const QString& shown) {
    QString sql = QStringLiteral("SELECT ") + kTicketColumns + QStringLiteral(", ");
    if (!kind) {
        return sql +
               QStringLiteral("NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1 FROM %1 "
                              "JOIN Customers c ON c.CustomerID = o.CustomerID WHERE %2 AND NOT EXISTS "
                              "(SELECT 1 FROM OrderDetails WHERE TicketID = o.TicketID) AND NOT EXISTS "
                              "(SELECT 1 FROM OrderDetails2 WHERE TicketID = o.TicketID)")
                   .arg(tickets, where);
    }
    const LineTables& t = LineTables::of(*kind);
    return sql + QStringLiteral("%1, l.%2, l.%3, l.SalesPrice, l.WholesalePrice, l.Quantity, l.EmployeeID, "
                                "l.Discount, l.StateSalesTax, l.CitySalesTax, l.CountySalesTax, %4 FROM %5 "
                                "JOIN Customers c ON c.CustomerID = o.CustomerID JOIN %6 l ON l.TicketID = "
                                "o.TicketID WHERE %7")
                     .arg(kind == ItemKind::Product ? QStringLiteral("0") : QStringLiteral("1"), t.lineKey,
                          t.itemName, shown, tickets, t.lines, where);
}

QString historyUnion(const QString& tickets, const QString& where, const QString& shown, bool withoutLines,
                     const QString& order) {
    QStringList parts{historyPart(ItemKind::Product, tickets, where, shown),
                      historyPart(ItemKind::Service, tickets, where, shown)};
    if (withoutLines)
        parts << historyPart(std::nullopt, tickets, where, shown);
    return parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ") + order;
}

// By the result's column numbers: last name, first name, customer, date, ticket, kind and key of the line.
const QString kByCustomer = QStringLiteral("2, 4, 1, 15, 14, 21, 22");

// A day range as the statements bind it: from the first day's start to the start of the day after the last,
// so a date stored with a time of day counts with its day.
QVariantList dayRange(QDate from, QDate to) {
    return {dates::toIso(from), dates::toIso(to.addDays(1))};
}

QVariant storedDate(const DataRow& row, int column) {
    if (row.isNull(column))
        return {};
    const QString text = row.text(column);
    if (const std::optional<QDate> day = dates::fromIso(QStringView(text).left(10)))
        return *day;
    return text;
}

QVariant storedAmount(const DataRow& row, int column) {
    if (row.isNull(column))
        return {};
    const std::optional<qint64> units = decimal::readScaled(row.value(column), 0);
    return units ? QVariant::fromValue(Money::fromUnits(*units)) : QVariant(row.text(column));
}

QVariant storedQuantity(const DataRow& row, int column) {
    if (row.isNull(column))
        return {};
    const std::optional<Quantity> quantity = Quantity::fromStored(row.value(column));
    return quantity ? QVariant(quantity->toText()) : QVariant(row.text(column));
}

HistoryCustomer customerOf(const DataRow& row) {
    HistoryCustomer c;
    QString* const fields[] = {&c.customerId, &c.companyName, &c.contactTitle,     &c.contactName,
                               &c.address,    &c.city,        &c.region,           &c.postalCode,
                               &c.country,    &c.phone,       &c.birthdayReminder, &c.creditCardNumber,
                               &c.email};
    for (int i = 0; i < int(std::size(fields)); ++i)
        *fields[i] = row.text(kCustomerId + i);
    return c;
}

} // namespace

Statement CustomerHistoryTickets(const QString& customerId, QDate from, QDate to) {
    static const QString sql =
        historyUnion(QStringLiteral("Orders o"),
                     QStringLiteral("o.CustomerID = ? AND o.OrderDate >= ? AND o.OrderDate < ?"),
                     QStringLiteral("1"), true, QStringLiteral("15, 14, 21, 22"));
    const QVariantList range = dayRange(from, to);
    QVariantList values;
    for (int part = 0; part < 3; ++part)
        values << customerId << range;
    return {sql, values};
}

Statement EmployeeHistoryTickets(const std::optional<QString>& employee, QDate from, QDate to) {
    const QVariantList range = dayRange(from, to);
    QVariantList values;
    if (!employee) {
        static const QString every =
            historyUnion(QStringLiteral("Orders o"), QStringLiteral("o.OrderDate >= ? AND o.OrderDate < ?"),
                         QStringLiteral("1"), true, kByCustomer);
        for (int part = 0; part < 3; ++part)
            values << range;
        return {every, values};
    }
    // The employee's lines of those days, through the index of each kind's lines by employee and day.
    static const QString one =
        QStringLiteral("WITH Chosen(TicketID) AS (SELECT TicketID FROM OrderDetails WHERE EmployeeID = ? AND "
                       "TicketDate >= ? AND TicketDate < ? UNION SELECT TicketID FROM OrderDetails2 WHERE "
                       "EmployeeID = ? AND TicketDate >= ? AND TicketDate < ?) ") +
        historyUnion(QStringLiteral("Chosen t JOIN Orders o ON o.TicketID = t.TicketID"),
                     QStringLiteral("o.OrderDate >= ? AND o.OrderDate < ?"),
                     QStringLiteral("l.EmployeeID = ?"), false, kByCustomer);
    values << *employee << range << *employee << range;
    for (int part = 0; part < 2; ++part)
        values << *employee << range;
    return {one, values};
}

Result<void> ReadHistoryTickets(const Statement& tickets, HistoryTotals totals,
                                const std::function<Result<void>(const HistoryTicket&)>& each) {
    std::optional<HistoryTicket> current;
    std::vector<TicketLine> money;
    TicketLine::Columns columns;
    columns.at = {kSalesPrice, kWholesalePrice, kQuantity, kDiscount, kStateTax, kCityTax, kCountyTax};
    QString failed;

    // Works out the amounts of the ticket read so far and hands it on.
    const auto finish = [&]() -> bool {
        if (!current)
            return true;
        const Result<std::vector<HistoryAmount>> amounts = HistoryAmounts(totals, money);
        if (!amounts) {
            failed = QStringLiteral("Ticket %1: %2").arg(current->ticketId).arg(amounts.error());
            return false;
        }
        for (std::size_t i = 0; i < current->lines.size(); ++i)
            current->lines[i].amount = amounts.value()[i];
        if (Result<void> handed = each(*current); !handed) {
            failed = handed.error();
            return false;
        }
        current.reset();
        money.clear();
        return true;
    };

    const Result<void> read = Read(GetConnection(), tickets, [&](const DataRow& row) {
        const qint64 ticketId = row.int64(kTicketId);
        if (current && current->ticketId != ticketId && !finish())
            return false;
        if (!current) {
            current.emplace();
            current->customer = customerOf(row);
            current->ticketId = ticketId;
            current->orderDate = storedDate(row, kOrderDate);
            for (std::size_t t = 0; t < kTenderCount; ++t)
                current->tenders[t] = row.text(kFirstTender + int(t));
        }
        if (row.isNull(kKind))
            return true;
        const ItemKind kind = row.int64(kKind) == 0 ? ItemKind::Product : ItemKind::Service;
        Result<TicketLine> line = TicketLine::fromRow(row, columns, kind);
        if (!line) {
            failed = QStringLiteral("Ticket %1: %2").arg(ticketId).arg(line.error());
            return false;
        }
        money.push_back(line.value());
        current->lines.push_back({.productName = row.text(kProductName),
                                  .salesPrice = storedAmount(row, kSalesPrice),
                                  .backBar = storedAmount(row, kWholesalePrice),
                                  .quantity = storedQuantity(row, kQuantity),
                                  .employeeId = row.text(kEmployeeId),
                                  .shown = row.int64(kShown) != 0});
        return true;
    });
    if (!read)
        return read;
    if (failed.isNull() && !finish())
        return Failure{failed};
    if (!failed.isNull())
        return Failure{failed};
    return success();
}

} // namespace braidmere
