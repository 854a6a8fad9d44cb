#include "checkout/PrepaidBalances.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/BoundQuery.h"

#include <QVariant>

namespace braidmere {

Result<std::vector<PrepaidBalance>> PrepaidBalances(QSqlDatabase db, const QString& customerId) {
    // Each customer's ticket totals are kept beside the tickets (data/CustomerTicketTotals), and the
    // customer's columns are read from the index that holds them: one row of each per customer, whatever
    // the number of tickets.
    static const QString every = QStringLiteral(
        "SELECT c.CustomerID, c.CompanyName, c.PackageName, c.GiftCardBalance, c.PackageIssuedAmt, "
        "t.FirstOn, "
        "t.Redeemed, t.CarriedOver, t.PackageUsed, t.Tickets FROM CustomerTicketTotals AS t JOIN Customers "
        "AS c "
        "INDEXED BY idx_Customers_Prepaid ON c.CustomerID = t.CustomerID WHERE t.Tickets > 0 ");
    static const QString all = every + QStringLiteral("ORDER BY c.CustomerID");
    static const QString one = every + QStringLiteral("AND t.CustomerID = ? ORDER BY c.CustomerID");
    const QString& sql = customerId.isEmpty() ? all : one;
    QVariantList values;
    if (!customerId.isEmpty())
        values << customerId;
    Result<QSqlQuery> query = RunBound(db, sql, values);
    if (!query)
        return Failure{query.error()};

    std::vector<PrepaidBalance> balances;
    QSqlQuery& rows = query.value();
    while (rows.next()) {
        PrepaidBalance b;
        b.customerId = rows.value(0).toString();
        b.companyName = rows.value(1).toString();
        b.packageName = rows.value(2).toString();
        b.giftIssued = values::storedMoney(rows.value(3));
        b.packageIssued = values::storedMoney(rows.value(4));
        // A ticket's date may carry a time of day; the day is what counts.
        b.firstTicketOn = dates::fromIso(rows.value(5).toString().left(10)).value_or(QDate());
        b.giftRedeemed = values::storedMoney(rows.value(6));
        b.carriedOver = values::storedMoney(rows.value(7));
        b.packageRedeemed = values::storedMoney(rows.value(8));
        b.tickets = rows.value(9).toLongLong();
        balances.push_back(std::move(b));
    }
    if (rows.lastError().isValid())
        return Failure{DatabaseErrorText(rows.lastError())};
    return balances;
}

} // namespace braidmere
