// Sales reports: the products, services and combined sales-by-dates reports for the last day, month and
// year of the salon's tickets, as the sales-by-dates screen runs them: the rows read (each line's amounts
// and tax shares worked out over its whole ticket), then the report window opened and painted.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"

#include "core/Dates.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "reports/SalesByDatesReport.h"

namespace braidmere::bench {

namespace {

QDate g_salesLast;

// The lines of the tickets the selection picks, both kinds, every row read; and, for the combined report,
// the tickets' stored totals.
void readSalesFloor(const QString& tickets, QDate from, QDate to, bool storedTotals) {
    const QString day1 = dates::toIso(from);
    const QString day2 = dates::toIso(to.addDays(1));
    for (const char* table : {"OrderDetails", "OrderDetails2"}) {
        BareStatement lines(
            floorDb(), QStringLiteral("SELECT TicketID, TicketDate, SalesPrice, WholesalePrice, Quantity, "
                                      "Discount, StateSalesTax, CitySalesTax, CountySalesTax FROM %1 "
                                      "WHERE TicketID IN (%2) ORDER BY TicketID")
                           .arg(QLatin1String(table), tickets));
        lines.bind(1, day1).bind(2, day2);
        while (lines.step())
            lines.readRow();
    }
    if (!storedTotals)
        return;
    BareStatement orders(floorDb(),
                         QStringLiteral("SELECT TicketID, RetailTotal, WholesaleTotal, ServiceTotal "
                                        "FROM Orders WHERE OrderDate >= ? AND OrderDate < ?"));
    orders.bind(1, day1).bind(2, day2);
    while (orders.step())
        orders.readRow();
}

struct SalesSpan {
    const char* name;
    const char* title;
    QDate (*first)(QDate last);
};

} // namespace

Result<void> addSalesReportsPaths(Paths& paths) {
    Result<QSqlQuery> last = RunBound(GetConnection(), QStringLiteral("SELECT max(OrderDate) FROM Orders"));
    if (!last || !last.value().next())
        return Failure{QStringLiteral("The tickets cannot be read.")};
    g_salesLast = dates::fromIso(last.value().value(0).toString().left(10)).value_or(QDate());
    if (!g_salesLast.isValid())
        return Failure{QStringLiteral("The salon has no ticket.")};

    static const SalesSpan spans[] = {
        {"day", "the last day", [](QDate d) { return d; }},
        {"month", "the last month", [](QDate d) { return d.addMonths(-1).addDays(1); }},
        {"year", "the last year", [](QDate d) { return d.addYears(-1).addDays(1); }},
    };
    struct Kind {
        SalesKind kind;
        const char* name;
        const char* title;
        const char* tickets;
    };
    static const Kind kinds[] = {
        {SalesKind::Products, "products", "products sold by dates report",
         "SELECT TicketID FROM OrderDetails WHERE TicketDate >= ? AND TicketDate < ?"},
        {SalesKind::Services, "services", "services sold by dates report",
         "SELECT TicketID FROM OrderDetails2 WHERE TicketDate >= ? AND TicketDate < ?"},
        {SalesKind::All, "all", "products and services sold by dates report",
         "SELECT TicketID FROM Orders WHERE OrderDate >= ? AND OrderDate < ?"},
    };
    for (const Kind& k : kinds) {
        for (const SalesSpan& s : spans) {
            const QDate to = g_salesLast;
            const QDate from = s.first(to);
            const SalesKind kind = k.kind;
            const QString tickets = QString::fromLatin1(k.tickets);
            addReportPath(
                paths,
                {.name = QStringLiteral("sales_%1_%2").arg(QLatin1String(k.name), QLatin1String(s.name)),
                 .key = QStringLiteral("sales%1%2").arg(QLatin1String(k.name), QLatin1String(s.name)),
                 .title = QStringLiteral("%1, %2").arg(QLatin1String(k.title), QLatin1String(s.title)),
                 .rows = [=] { return SalesByDatesReport::data(kind, from, to); },
                 .layout = [=] { return SalesByDatesReport::layout(kind); },
                 .floor = [=] { readSalesFloor(tickets, from, to, kind == SalesKind::All); }});
        }
    }
    return success();
}

} // namespace braidmere::bench
