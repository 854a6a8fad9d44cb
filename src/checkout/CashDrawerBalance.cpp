#include "checkout/CashDrawerBalance.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

namespace braidmere {

Result<std::vector<CashDrawerBalanceRow>> CashDrawerBalanceRow::read(QDate from, QDate to) {
    // The day's tickets are summed once per day, then met with each drawer row of that day.
    Result<QSqlQuery> query = RunBound(
        GetConnection(),
        QStringLiteral(
            "WITH day AS (SELECT OrderDate, sum(AllTotal) AS AllTotals, sum(Change) AS ChangeTotals, "
            "sum(AmountTendered) AS TenderedTotals FROM Orders WHERE OrderDate >= ? AND OrderDate <= ? "
            "GROUP BY OrderDate) "
            "SELECT d.CashDrawerDate, d.CashDrawer, d.PettyCash, day.AllTotals, day.ChangeTotals, "
            "day.TenderedTotals "
            "FROM CashDrawer d JOIN day ON day.OrderDate = d.CashDrawerDate "
            "WHERE d.CashDrawerDate >= ? AND d.CashDrawerDate <= ? ORDER BY d.CashDrawerDate, d.RowKey"),
        {dates::toIso(from), dates::toIso(to), dates::toIso(from), dates::toIso(to)});
    if (!query)
        return Failure{query.error()};
    std::vector<CashDrawerBalanceRow> rows;
    QSqlQuery& q = query.value();
    while (q.next()) {
        CashDrawerBalanceRow row;
        row.date = dates::fromIso(q.value(0).toString()).value_or(QDate());
        row.startingCash = values::storedMoney(q.value(1));
        row.pettyCash = values::storedMoney(q.value(2));
        const bool firstOfDay = rows.empty() || rows.back().date != row.date;
        row.cashIn = row.startingCash - row.pettyCash;
        if (firstOfDay) {
            row.allTotals = values::storedMoney(q.value(3));
            row.changeTotals = values::storedMoney(q.value(4));
            row.tenderedTotals = values::storedMoney(q.value(5));
            row.cashIn += *row.allTotals;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace braidmere
