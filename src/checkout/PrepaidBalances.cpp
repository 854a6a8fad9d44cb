#include "checkout/PrepaidBalances.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/BoundQuery.h"

#include <QVariant>

namespace braidmere {

Result<std::vector<PrepaidBalance>> PrepaidBalances(QSqlDatabase db, const QString& customerId) {
    // The tickets are summed per customer in one pass over the index that holds the summed columns, and
    // only then joined to their customers: no ticket row is read, and no customer is looked up per ticket.
    QString sql = QStringLiteral(
        "SELECT c.CustomerID, c.CompanyName, c.PackageName, c.GiftCardBalance, c.PackageIssuedAmt, "
        "o.FirstOn, o.Redeemed, o.CarriedOver, o.PackageUsed, o.Tickets FROM (SELECT CustomerID, "
        "min(OrderDate) AS FirstOn, sum(PaymentGiftCertificateAMT) AS Redeemed, sum(CashBalance) AS "
        "CarriedOver, sum(PaymentPkgAmt) AS PackageUsed, count(*) AS Tickets FROM Orders ");
    QVariantList values;
    if (!customerId.isEmpty()) {
        sql += QStringLiteral("WHERE CustomerID = ? ");
        values << customerId;
    }
    sql += QStringLiteral("GROUP BY CustomerID) AS o JOIN Customers AS c ON c.CustomerID = o.CustomerID "
                          "ORDER BY c.CustomerID");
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
