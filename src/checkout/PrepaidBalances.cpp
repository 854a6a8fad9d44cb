#include "checkout/PrepaidBalances.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/DataAccess.h"

#include <QVariant>

namespace braidmere {

Result<std::vector<PrepaidBalance>> PrepaidBalances(QSqlDatabase db, const QString& customerId) {
    // Each customer's ticket totals are kept beside the tickets (data/CustomerTicketTotals), and the
    // customer's columns are read from the index that holds them: one row of each per customer, whatever
    // the number of tickets.
    static const QString every =
        QStringLiteral(
            "SELECT c.CustomerID, c.CompanyName, c.PackageName, c.GiftCardBalance, c.PackageIssuedAmt, ") +
        QStringLiteral(
            "t.FirstOn, t.Redeemed, t.CarriedOver, t.PackageUsed, t.Tickets FROM CustomerTicketTotals ") +
        QStringLiteral(
            "AS t JOIN Customers AS c INDEXED BY idx_Customers_Prepaid ON c.CustomerID = t.CustomerID ") +
        QStringLiteral("WHERE t.Tickets > 0 ");
    static const QString all = every + QStringLiteral("ORDER BY c.CustomerID");
    static const QString one = every + QStringLiteral("AND t.CustomerID = ? ORDER BY c.CustomerID");
    const QString& sql = customerId.isEmpty() ? all : one;
    QVariantList values;
    if (!customerId.isEmpty())
        values << customerId;
    std::vector<PrepaidBalance> balances;
    const Result<void> read = Read(db, {sql, values}, [&](const DataRow& row) {
        PrepaidBalance b;
        b.customerId = row.text(0);
        b.companyName = row.text(1);
        b.packageName = row.text(2);
        b.giftIssued = values::storedMoney(row.value(3));
        b.packageIssued = values::storedMoney(row.value(4));
        // A ticket's date may carry a time of day; the day is what counts.
        b.firstTicketOn = dates::fromIso(row.text(5).left(10)).value_or(QDate());
        b.giftRedeemed = values::storedMoney(row.value(6));
        b.carriedOver = values::storedMoney(row.value(7));
        b.packageRedeemed = values::storedMoney(row.value(8));
        b.tickets = row.int64(9);
        balances.push_back(std::move(b));
    });
    if (!read)
        return Failure{read.error()};
    return balances;
}

} // namespace braidmere
