#include "checkout/CashDrawerBalance.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

namespace {

// A stored amount (whole ten-thousandths) in whole cents, half away from zero, in integer SQL; empty is 0.
QString cents(const char* column) {
    const QString c = QStringLiteral("coalesce(%1, 0)").arg(QLatin1String(column));
    return QStringLiteral("(CASE WHEN %1 >= 0 THEN (%1 + 50) / 100 ELSE (%1 - 50) / 100 END * 100)").arg(c);
}

} // namespace

Result<std::vector<CashDrawerBalanceRow>> CashDrawerBalanceRow::read(QDate from, QDate to) {
    // The day's tickets are summed once per day, then met with each drawer row of that day. Both end days
    // are whole, also for a ticket whose date carries a time of day: below the text just past the last day
    // (dates::dayRange), and counted on its day. The tickets are summed by their stored date first, in the
    // date index's order, so that only the few sums of a day whose dates carry times are put together
    // again by their day.
    static const QString sql =
        QStringLiteral(
            "WITH stamp AS (SELECT OrderDate, sum(%1) AS AllTotals, sum(%2) AS ChangeTotals, sum(%3) AS "
            "TenderedTotals, sum(%4) AS CashTendered, sum(max(0, %5 - %6)) AS ChangeHandedBack FROM Orders "
            "WHERE OrderDate >= ? AND OrderDate < ? GROUP BY OrderDate), "
            "day AS (SELECT substr(OrderDate, 1, 10) AS OrderDay, sum(AllTotals) AS AllTotals, "
            "sum(ChangeTotals) AS ChangeTotals, sum(TenderedTotals) AS TenderedTotals, sum(CashTendered) AS "
            "CashTendered, sum(ChangeHandedBack) AS ChangeHandedBack FROM stamp GROUP BY OrderDay) "
            "SELECT d.CashDrawerDate, d.CashDrawer, d.PettyCash, day.AllTotals, day.ChangeTotals, "
            "day.TenderedTotals, day.CashTendered, day.ChangeHandedBack "
            "FROM CashDrawer d JOIN day ON day.OrderDay = d.CashDrawerDate "
            "WHERE d.CashDrawerDate >= ? AND d.CashDrawerDate <= ? ORDER BY d.CashDrawerDate, d.RowKey")
            .arg(cents("AllTotal"), cents("Change"), cents("AmountTendered"), cents("CashAMT"),
                 cents("ChangeDue"), cents("CashBalance"));
    std::vector<CashDrawerBalanceRow> rows;
    const Result<void> read =
        Read(GetConnection(),
             {sql, dates::dayRange(from, to) + QVariantList{dates::toIso(from), dates::toIso(to)}},
             [&rows](const DataRow& drawer) {
                 CashDrawerBalanceRow row;
                 row.date = dates::fromIso(drawer.value(0).toString()).value_or(QDate());
                 row.startingCash = values::storedMoney(drawer.value(1));
                 row.pettyCash = values::storedMoney(drawer.value(2));
                 const bool firstOfDay = rows.empty() || rows.back().date != row.date;
                 row.cashIn = row.startingCash - row.pettyCash;
                 if (firstOfDay) {
                     row.allTotals = values::storedMoney(drawer.value(3));
                     row.changeTotals = values::storedMoney(drawer.value(4));
                     row.tenderedTotals = values::storedMoney(drawer.value(5));
                     row.cashTendered = values::storedMoney(drawer.value(6));
                     row.changeHandedBack = values::storedMoney(drawer.value(7));
                     row.cashIn += *row.cashTendered - *row.changeHandedBack;
                 }
                 rows.push_back(row);
             });
    if (!read)
        return Failure{read.error()};
    return rows;
}

} // namespace braidmere
