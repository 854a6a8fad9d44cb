// Reports: the gift certificate and the package balances reports over every customer with tickets, for the
// last month of the salon's tickets: their rows read and related, then the report window opened on them and
// painted; and
// one customer's prepaid balances, the busiest customer's, as the gift log shows them.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"

#include "checkout/PrepaidBalances.h"
#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "giftcards/PackageBalancesReport.h"
#include "reports/GiftBalancesReport.h"

namespace braidmere::bench {

namespace {

QDate g_from;
QDate g_to;
qint64 g_customersWithTickets = 0; // with tickets
QString g_busiest;                 // the customer with the most tickets

// The prepaid balances read from the kept totals of each customer's tickets, for every customer with
// tickets or, with the condition, for one.
QString balanceSql(bool oneCustomer) {
    return QStringLiteral(
               "SELECT c.CustomerID, c.CompanyName, c.PackageName, c.GiftCardBalance, c.PackageIssuedAmt, "
               "t.FirstOn, t.Redeemed, t.CarriedOver, t.PackageUsed, t.Tickets FROM CustomerTicketTotals AS "
               "t "
               "JOIN Customers AS c INDEXED BY idx_Customers_Prepaid ON c.CustomerID = t.CustomerID WHERE "
               "t.Tickets > 0 %1ORDER BY c.CustomerID")
        .arg(oneCustomer ? QStringLiteral("AND t.CustomerID = ? ") : QString());
}

Result<void> balanceOurs(Laps& laps) {
    laps.restart();
    const Result<std::vector<PrepaidBalance>> balances = PrepaidBalances(GetConnection(), g_busiest);
    laps.lap();
    if (!balances)
        return Failure{balances.error()};
    if (balances.value().size() != 1)
        return Failure{QStringLiteral("no balance for %1").arg(g_busiest)};
    return nothingAsked();
}

Result<void> balanceFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        BareStatement balance(floorDb(), balanceSql(true));
        balance.bind(1, g_busiest);
        int rows = 0;
        while (balance.step()) {
            balance.readRow();
            ++rows;
        }
        laps.lap();
        if (rows != 1)
            throw BareError("the floor found no balance");
    });
}

// The two statements of a balances report bare, every row read: the customers' balances, and the month's
// tickets with the amounts that report shows of each.
void readBalancesFloor(const QString& ticketAmounts) {
    qint64 customers = 0;
    {
        BareStatement parent(floorDb(), balanceSql(false));
        while (parent.step()) {
            parent.readRow();
            ++customers;
        }
    }
    BareStatement child(floorDb(),
                        QStringLiteral("SELECT CustomerID, OrderDate, TicketID, %1 FROM Orders WHERE "
                                       "OrderDate >= ? AND OrderDate < ? ORDER BY OrderDate, TicketID")
                            .arg(ticketAmounts));
    child.bind(1, dates::toIso(g_from)).bind(2, dates::toIso(g_to.addDays(1)));
    while (child.step())
        child.readRow();
    if (customers != g_customersWithTickets)
        throw BareError("the floor found " + std::to_string(customers) + " customers");
}

// A balances report lists every customer with tickets.
Result<void> listsEveryCustomer(const ReportData& rows) {
    if (rows.rowCount() == g_customersWithTickets)
        return success();
    return Failure{QStringLiteral("the report has %1 customers, not %2")
                       .arg(rows.rowCount())
                       .arg(g_customersWithTickets)};
}

} // namespace

Result<void> addReportsPaths(Paths& paths) {
    const Result<RowSet> span = ReadAll(
        GetConnection(),
        {QStringLiteral("SELECT max(OrderDate), (SELECT count(DISTINCT o.CustomerID) FROM Orders AS o JOIN "
                        "Customers AS c ON c.CustomerID = o.CustomerID) FROM Orders")});
    if (!span || span.value().rows() == 0)
        return Failure{QStringLiteral("The tickets cannot be read.")};
    g_to = dates::fromIso(span.value().value(0, 0).toString().left(10)).value_or(QDate());
    if (!g_to.isValid())
        return Failure{QStringLiteral("The salon has no ticket.")};
    g_from = g_to.addMonths(-1).addDays(1);
    g_customersWithTickets = span.value().value(0, 1).toLongLong();

    const Result<QVariant> busiest =
        ReadValue(GetConnection(),
                  {QStringLiteral("SELECT CustomerID FROM Orders WHERE CustomerID IS NOT NULL GROUP BY "
                                  "CustomerID ORDER BY count(*) DESC, CustomerID LIMIT 1")});
    if (!busiest || !busiest.value().isValid())
        return Failure{QStringLiteral("The salon has no customer with tickets.")};
    g_busiest = busiest.value().toString();

    paths.add(QStringLiteral("prepaid_balance"), QStringLiteral("prepaid balances, the busiest customer"),
              kStepMs, {.run = balanceOurs}, floorSide(balanceFloor));
    // Each report as its balances screen runs it with no customer chosen.
    addReportPath(
        paths, {.name = QStringLiteral("gift_balances"),
                .key = QStringLiteral("giftbal"),
                .title = QStringLiteral("gift balances report, every customer"),
                .rows = [] { return GiftBalancesReport::data(QString(), g_from, g_to); },
                .layout = [] { return GiftBalancesReport::layout(); },
                .check = listsEveryCustomer,
                .floor = [] { readBalancesFloor(QStringLiteral("CashBalance, PaymentGiftCertificateAMT")); },
                .showsHistory = true});
    addReportPath(paths, {.name = QStringLiteral("package_balances"),
                          .key = QStringLiteral("pkgbal"),
                          .title = QStringLiteral("package balances report, every customer"),
                          .rows = [] { return PackageBalancesReport::data(QString(), g_from, g_to); },
                          .layout = [] { return PackageBalancesReport::layout(); },
                          .check = listsEveryCustomer,
                          .floor = [] { readBalancesFloor(QStringLiteral("PaymentPkgAmt")); },
                          .showsHistory = true});
    return success();
}

} // namespace braidmere::bench
