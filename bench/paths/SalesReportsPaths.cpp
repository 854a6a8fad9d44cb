// Sales reports: the products, services and combined sales-by-dates reports for the last day, month and
// year of the salon's tickets, as the sales-by-dates screen runs them: the rows read (each line's amounts
// and tax shares worked out over its whole ticket), then the report window opened and painted. Beside
// them the retention, services sold and products sold reports of a month, a year and every ticket, the ticket
// lists of a month and a year in their grid, the payment types of a month, a year and every ticket (the
// totals alone, and the first page of a line per ticket), and each of their screens opened.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "Steps.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "reports/PaymentTypesReport.h"
#include "reports/SalesByDatesReport.h"
#include "reports/SalesCountReports.h"
#include "reports/screens/PaymentTypesScreen.h"
#include "reports/screens/SalesByDatesScreen.h"
#include "reports/screens/SalesCountScreen.h"
#include "reports/screens/TicketListScreen.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace braidmere::bench {

namespace {

// Last ticket day, set by addSalesReportsPaths from max(OrderDate) before any path is built; every
// span and range here ends on it.
QDate g_salesLast;
// First ticket day, from min(OrderDate), used only as the start of the history span; if that read
// fails it falls back to g_salesLast, so the history span shrinks to one day.
QDate g_salesFirst;

// The lines of the tickets the selection picks (the first page's), both kinds, every row read; and, for the
// combined report, the tickets' stored totals.
void readSalesFloor(const QString& tickets, QDate from, QDate to, bool storedTotals) {
    // Ranges are half-open: the end bound is the day after `to`, so tickets stamped with a time on
    // the last day still match. For example, to = 2025-03-31 gives day2 = 2025-04-01 and "< day2"
    // keeps the whole of 3-31.
    const QString day1 = dates::toIso(from);
    const QString day2 = dates::toIso(to.addDays(1));
    // Both detail tables are read for every kind, since a ticket picked by the selection can have
    // lines in either one.
    for (const char* table : {"OrderDetails", "OrderDetails2"}) {
        BareStatement lines(
            floorDb(), QStringLiteral("SELECT TicketID, TicketDate, SalesPrice, WholesalePrice, Quantity, "
                                      "Discount, StateSalesTax, CitySalesTax, CountySalesTax FROM %1 "
                                      "WHERE TicketID IN (%2) ORDER BY TicketID")
                           .arg(QLatin1String(table), tickets));
        // The outer statement has no placeholders of its own; these two binds fill the `?` bounds
        // inside the `tickets` subquery spliced into IN (...), which is why `tickets` must hold
        // exactly two.
        lines.bind(1, day1).bind(2, day2);
        while (lines.step())
            lines.readRow();
    }
    // Only the combined kind also reads the tickets' stored totals from Orders.
    if (!storedTotals)
        return;
    BareStatement orders(floorDb(),
                         QStringLiteral("SELECT TicketID, RetailTotal, WholesaleTotal, ServiceTotal "
                                        "FROM Orders WHERE TicketID IN (%1)")
                             .arg(tickets));
    // Same subquery, so the same two day bounds.
    orders.bind(1, day1).bind(2, day2);
    while (orders.step())
        orders.readRow();
}

// One reporting span: its key suffix, its title text, and `first`, which maps the last ticket day
// to the span's first day.
struct SalesSpan {
    const char* name;
    const char* title;
    QDate (*first)(QDate last);
};

// Every statement's rows read bare, over the range's two day bounds.
void readSalesRangeBare(const QString& sql, QDate from, QDate to) {
    // The SQL must take the two day bounds as its first two placeholders; the upper bound is made
    // exclusive the same way as in readSalesFloor.
    BareStatement rows(floorDb(), sql);
    rows.bind(1, dates::toIso(from)).bind(2, dates::toIso(to.addDays(1)));
    while (rows.step())
        rows.readRow();
}

Result<void> salesScreensOurs(Laps& laps) {
    using Amounts = PaymentTypesReport::Amounts;
    // Each element of the braced list is evaluated before the loop starts, so all six screens are
    // opened and timed even when an early one fails. Only then is the first failure, in list
    // order, returned.
    for (const Result<void>& opened :
         {timeScreenOpen<SalesByDatesScreen>(laps, QStringLiteral("salesbydates.screen/ours")),
          timeScreenOpen<SalesCountScreen>(laps, QStringLiteral("salescounts.screen/ours")),
          timeScreenOpen<TicketListScreen>(laps, QStringLiteral("invoicelist.screen/ours"),
                                           TicketListScreen::Profile::Invoices),
          timeScreenOpen<TicketListScreen>(laps, QStringLiteral("findbydates.screen/ours"),
                                           TicketListScreen::Profile::FindByDates),
          timeScreenOpen<PaymentTypesScreen>(laps, QStringLiteral("paytypes.screen/ours"), Amounts::Tendered),
          timeScreenOpen<PaymentTypesScreen>(laps, QStringLiteral("paytypesold.screen/ours"),
                                             Amounts::WholeTicket)}) {
        if (!opened)
            return opened;
    }
    return success();
}

// The ticket list's Find over a range: the first screenful of the range's tickets in the grid.
Result<void> ticketListOurs(Laps& laps, const QString& key, QDate from, QDate to) {
    // Building, loading, showing and flushing events all happen before the timed step, so the lap
    // covers only the Find click.
    auto screen = std::make_unique<TicketListScreen>(TicketListScreen::Profile::FindByDates);
    screen->load();
    showAsWindow(*screen);
    QApplication::processEvents();
    // The range is typed in US date form into the from and to boxes, which are found by object
    // name.
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->setText(dates::toUs(from));
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"))->setText(dates::toUs(to));
    auto* find = screen->findChild<QPushButton*>(QStringLiteral("Command7"));
    // The page cache is emptied just before the timed click, mirroring emptyFloorPageCache in
    // ticketListFloor, so both sides start from an emptied cache.
    emptyOursPageCache();
    if (Result<void> found = timeStep(laps, key, *screen, [&] { QTest::mouseClick(find, Qt::LeftButton); });
        !found)
        return found;
    const QAbstractItemModel* listed =
        screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->model();
    // A missing model or an empty grid counts as a failure, so a Find that listed nothing is never
    // reported as a passing time.
    if (!listed || listed->rowCount() == 0)
        return Failure{QStringLiteral("the ticket list shows no ticket")};
    return nothingAsked();
}

// The least that fills the grid's first screenful: the range's first tickets by number, every column.
Result<void> ticketListFloor(Laps& laps, const QString& key, QDate from, QDate to) {
    emptyFloorPageCache();
    // The lap starts inside the bare run, so preparing the statement is part of the floor time.
    return bare([&] {
        laps.restart();
        BareStatement rows(floorDb(), QStringLiteral("SELECT * FROM Orders WHERE OrderDate >= ? AND "
                                                     "OrderDate < ? ORDER BY TicketID LIMIT 256"));
        rows.bind(1, dates::toIso(from)).bind(2, dates::toIso(to.addDays(1)));
        while (rows.step())
            rows.readRow();
        laps.lap(key);
    });
}

// The payment types with a line per ticket, from the command to the first page painted: the rows' read
// started and the first page laid out, never all the rows read first.
Result<void> paymentLinesOurs(Laps& laps, const QString& key, PaymentTypesReport::Range range) {
    // The layout lambda and the row-source lambda go to timeStreamedReport, which times the path
    // under `key`; `range` is captured by value so both lambdas stay valid after this function
    // returns.
    return timeStreamedReport(
        laps, key,
        [range] {
            // bool(range) tells layoutFor whether a date range applies. The last argument is true
            // here, while the totals path passes false at the same call.
            return PaymentTypesReport::layoutFor(QStringLiteral("1/1/2026"), QStringLiteral("1/1/2026"),
                                                 bool(range), true);
        },
        [range] { return PaymentTypesReport::rows(PaymentTypesReport::Amounts::Tendered, range); });
}

// The least that shows the first page: the first tickets by date with their tender marks and amounts.
Result<void> paymentLinesFloor(Laps& laps, const QString& key, PaymentTypesReport::Range range) {
    // Same cache reset as the program side before its timed read.
    emptyFloorPageCache();
    return bare([&] {
        laps.restart();
        const QString columns =
            QStringLiteral("SELECT OrderDate, TicketID, Cash, \"Check\", CreditCard, DebitCard, "
                           "PaymentGiftCertificate, CashAMT, CheckAMT, CreditCardAMT, DebitAMT, "
                           "PaymentGiftCertificateAMT FROM Orders ");
        // With no range (the every-ticket case, std::nullopt) the WHERE clause is left out and no
        // values are bound. Either way only the first 60 rows by date then ticket are read.
        BareStatement rows(
            floorDb(), columns +
                           (range ? QStringLiteral("WHERE OrderDate >= ? AND OrderDate < ? ") : QString()) +
                           QStringLiteral("ORDER BY OrderDate, TicketID LIMIT 60"));
        // Binds only when the WHERE clause was added, matching its two placeholders.
        if (range)
            rows.bind(1, dates::toIso(range->first)).bind(2, dates::toIso(range->second.addDays(1)));
        while (rows.step())
            rows.readRow();
        laps.lap(key);
    });
}

// The payment types' sums, bare: per tender the tickets that used it and the amounts they took, from the
// totals the salon keeps per day.
void paymentTotalsFloor(PaymentTypesReport::Range range) {
    // Ten `sum(column)` terms are joined into one SELECT over PaymentTypeTotals, which yields a
    // single row of per-tender counts and amounts.
    QStringList sums;
    for (const char* column : {"CashCount", "CheckCount", "CreditCardCount", "GiftCount", "DebitCount",
                               "CashAmo", "CheckAmo", "CreditCardAmo", "GiftAmo", "DebitCardAmo"})
        sums << QStringLiteral("sum(%1)").arg(QLatin1String(column));
    const QString sql =
        QStringLiteral("SELECT ") + sums.join(u", ") + QStringLiteral(" FROM PaymentTypeTotals");
    // Without a range every day's totals are summed and there is nothing to bind.
    if (!range) {
        BareStatement rows(floorDb(), sql);
        while (rows.step())
            rows.readRow();
        return;
    }
    // The day bounds go on the Day column, and readSalesRangeBare binds them with the exclusive
    // upper end.
    readSalesRangeBare(sql + QStringLiteral(" WHERE Day >= ? AND Day < ?"), range->first, range->second);
}

// Registers the retention, services sold and products sold report paths for one span, plus the
// ticket list path when the span is not the whole history. `history` changes the title to "every
// ticket", marks the reports as history, and adds an index hint to the services floor.
void addCountPaths(Paths& paths, const char* span, QDate from, QDate to, bool history = false) {
    const QString name = QString::fromLatin1(span);
    // For example, span "month" gives "the last month".
    const QString spanTitle = history ? QStringLiteral("every ticket") : QStringLiteral("the last ") + name;
    addReportPath(paths,
                  {.name = QStringLiteral("retention_") + name,
                   .key = QStringLiteral("retention.") + name,
                   .title = QStringLiteral("customer retention report, %1").arg(spanTitle),
                   .rows = [=] { return SalesCountReports::retention(from, to); },
                   .layout = [] { return SalesCountReports::retentionLayout(); },
                   .floor =
                       [=] {
                           // The retention floor runs two grouped reads over the same range:
                           // distinct customers per EmployeeID1 from Orders, then the line count
                           // per EmployeeID from OrderDetails2.
                           readSalesRangeBare(
                               QStringLiteral("SELECT EmployeeID1, count(DISTINCT CustomerID) FROM Orders "
                                              "WHERE OrderDate >= ? AND OrderDate < ? GROUP BY EmployeeID1"),
                               from, to);
                           readSalesRangeBare(
                               QStringLiteral("SELECT EmployeeID, count(*) FROM OrderDetails2 WHERE "
                                              "TicketDate >= ? AND TicketDate < ? GROUP BY EmployeeID"),
                               from, to);
                       },
                   .showsHistory = history});
    // The services sold stream: the floor is the first page's groups, from the index in their order over
    // every ticket, or the range's lines grouped and sorted over a shorter span.
    addStreamedReportPath(
        paths,
        {.name = QStringLiteral("services_sold_") + name,
         .title = QStringLiteral("services sold report, %1").arg(spanTitle),
         .rows = [=] { return SalesCountReports::services(from, to); },
         .layout = [] { return Result<ReportDefinition>(SalesCountReports::servicesLayout()); },
         .floor =
             [=] {
                 // For history the `%1` becomes an INDEXED BY clause on the services-sold index;
                 // for shorter spans it becomes empty and the planner picks the plan.
                 readSalesRangeBare(
                     QStringLiteral("SELECT ServiceID, ServiceName, SalesPrice, count(*) FROM "
                                    "OrderDetails2 %1 WHERE TicketDate >= ? AND TicketDate < ? AND "
                                    "ServiceID IS NOT NULL GROUP BY ServiceID, SalesPrice, ServiceName "
                                    "ORDER BY ServiceID, SalesPrice, ServiceName LIMIT 60")
                         .arg(history ? QStringLiteral("INDEXED BY idx_OrderDetails2_ServicesSold")
                                      : QString()),
                     from, to);
             }});
    addReportPath(
        paths, {.name = QStringLiteral("products_sold_") + name,
                .key = QStringLiteral("productssold.") + name,
                .title = QStringLiteral("products sold report, %1").arg(spanTitle),
                .rows = [=] { return SalesCountReports::products(from, to); },
                .layout = [] { return SalesCountReports::productsLayout(); },
                .floor =
                    [=] {
                        readSalesRangeBare(
                            QStringLiteral("SELECT p.ProductID, p.ProductName, p.SalesPrice, count(*) FROM "
                                           "OrderDetails AS d JOIN Products AS p USING (ProductID) WHERE "
                                           "d.TicketDate >= ? AND d.TicketDate < ? GROUP BY p.ProductID"),
                            from, to);
                    },
                .showsHistory = history});
    // The history span stops here, so it gets no ticket list path; only month and year do.
    if (history)
        return;
    // Keys become "ticketlist.month/ours" and "ticketlist.month/floor" (likewise for year), and
    // they are registered with kReportMs and no ratio.
    const QString listKey = QStringLiteral("ticketlist.") + name;
    paths.add(
        listKey, QStringLiteral("ticket list: the last %1's tickets in the grid").arg(name), kReportMs,
        {.run =
             [=](Laps& laps) { return ticketListOurs(laps, listKey + QStringLiteral("/ours"), from, to); }},
        floorSide(
            [=](Laps& laps) { return ticketListFloor(laps, listKey + QStringLiteral("/floor"), from, to); }),
        kNoRatio);
}

// Adds two paths for one range: the payment totals report and the line-per-ticket listing to its
// first page.
void addPaymentTypesPaths(Paths& paths, const char* span, const char* title,
                          PaymentTypesReport::Range range) {
    const QString name = QString::fromLatin1(span);
    addReportPath(
        paths,
        {.name = QStringLiteral("payment_types_") + name,
         .key = QStringLiteral("paytypes.") + name,
         .title = QStringLiteral("payment types totals, %1").arg(QLatin1String(title)),
         .rows = [=] { return PaymentTypesReport::totals(PaymentTypesReport::Amounts::Tendered, range); },
         .layout =
             [=] {
                 // The layout uses false where paymentLinesOurs passes true. The Result is
                 // unwrapped with value() because this report-path field takes the layout itself.
                 return PaymentTypesReport::layoutFor(QStringLiteral("1/1/2026"), QStringLiteral("1/1/2026"),
                                                      bool(range), false)
                     .value();
             },
         .floor = [=] { paymentTotalsFloor(range); },
         .showsHistory = !range});
    const QString linesKey = QStringLiteral("paytypes.lines.") + name;
    paths.add(
        linesKey,
        QStringLiteral("payment types, a line per ticket, %1: to its first page on screen")
            .arg(QLatin1String(title)),
        kReportMs,
        {.run =
             [=](Laps& laps) { return paymentLinesOurs(laps, linesKey + QStringLiteral("/ours"), range); }},
        floorSide(
            [=](Laps& laps) { return paymentLinesFloor(laps, linesKey + QStringLiteral("/floor"), range); }),
        kNoRatio);
}

} // namespace

Result<void> addSalesReportsPaths(Paths& paths) {
    const Result<QVariant> last =
        ReadValue(GetConnection(), {QStringLiteral("SELECT max(OrderDate) FROM Orders")});
    // A failed query, or an invalid value from max() over no tickets, stops before any path is
    // added.
    if (!last || !last.value().isValid())
        return Failure{QStringLiteral("The tickets cannot be read.")};
    // left(10) keeps the date part of a stored timestamp such as "2025-03-31 14:05:00". A value
    // that does not parse becomes an invalid QDate, which the next check catches.
    g_salesLast = dates::fromIso(last.value().toString().left(10)).value_or(QDate());
    if (!g_salesLast.isValid())
        return Failure{QStringLiteral("The salon has no ticket.")};
    const Result<QVariant> first =
        ReadValue(GetConnection(), {QStringLiteral("SELECT min(OrderDate) FROM Orders")});
    g_salesFirst =
        first ? dates::fromIso(first.value().toString().left(10)).value_or(g_salesLast) : g_salesLast;

    // For a last day of 2025-03-31: day gives 3-31 to 3-31; month gives addMonths(-1) =
    // 2025-02-28, then +1 = 2025-03-01; year gives 2024-03-31, then +1 = 2024-04-01.
    static const SalesSpan spans[] = {
        {"day", "the last day", [](QDate d) { return d; }},
        {"month", "the last month", [](QDate d) { return d.addMonths(-1).addDays(1); }},
        {"year", "the last year", [](QDate d) { return d.addYears(-1).addDays(1); }},
    };
    // `tickets` is the SQL that readSalesFloor splices into IN (...). Its two `?` are the range
    // bounds.
    struct Kind {
        SalesKind kind;
        const char* name;
        const char* title;
        const char* tickets;
    };
    // The first page's tickets: those of the range first in the report's order.
    static const Kind kinds[] = {
        {SalesKind::Products, "products", "products sold by dates report",
         "SELECT DISTINCT TicketID FROM OrderDetails WHERE TicketDate >= ? AND TicketDate < ? "
         "ORDER BY TicketID LIMIT 30"},
        {SalesKind::Services, "services", "services sold by dates report",
         "SELECT DISTINCT TicketID FROM OrderDetails2 WHERE TicketDate >= ? AND TicketDate < ? "
         "ORDER BY TicketID LIMIT 30"},
        {SalesKind::All, "all", "products and services sold by dates report",
         "SELECT TicketID FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY OrderDate, TicketID "
         "LIMIT 30"},
    };
    // Three kinds times three spans register nine streamed paths, named like "sales_products_day"
    // and "sales_all_year".
    for (const Kind& k : kinds) {
        for (const SalesSpan& s : spans) {
            const QDate to = g_salesLast;
            const QDate from = s.first(to);
            // The kind and the ticket SQL are copied into locals, so the lambdas below capture
            // them by value rather than referring to the loop's static entries.
            const SalesKind kind = k.kind;
            const QString tickets = QString::fromLatin1(k.tickets);
            addStreamedReportPath(
                paths,
                {.name = QStringLiteral("sales_%1_%2").arg(QLatin1String(k.name), QLatin1String(s.name)),
                 .title = QStringLiteral("%1, %2").arg(QLatin1String(k.title), QLatin1String(s.title)),
                 .rows = [=] { return SalesByDatesReport::rows(kind, from, to); },
                 .layout = [=] { return SalesByDatesReport::layoutFor(kind, QString()); },
                 .floor = [=] { readSalesFloor(tickets, from, to, kind == SalesKind::All); }});
        }
    }
    // The six screens are opened once by salesScreensOurs. workLines then pairs each title with
    // its key prefix under kOpenMs.
    paths.run(QStringLiteral("sales_screens/ours"), {.run = salesScreensOurs});
    paths.workLines(kOpenMs, {{"sales by dates screen opened", "salesbydates.screen"},
                              {"services, products and retention screen opened", "salescounts.screen"},
                              {"invoice ticket list screen opened", "invoicelist.screen"},
                              {"find by dates ticket list screen opened", "findbydates.screen"},
                              {"payment types screen opened", "paytypes.screen"},
                              {"payment types (old version) screen opened", "paytypesold.screen"}});
    // These match the month and year spans' `first` functions, so the count and payment paths
    // cover the same days as the sales-by-dates paths.
    const QDate monthFrom = g_salesLast.addMonths(-1).addDays(1);
    const QDate yearFrom = g_salesLast.addYears(-1).addDays(1);
    addCountPaths(paths, "month", monthFrom, g_salesLast);
    addCountPaths(paths, "year", yearFrom, g_salesLast);
    // The history span runs from the first ticket day to the last.
    addCountPaths(paths, "history", g_salesFirst, g_salesLast, true);
    addPaymentTypesPaths(paths, "month", "the last month", std::pair{monthFrom, g_salesLast});
    addPaymentTypesPaths(paths, "year", "the last year", std::pair{yearFrom, g_salesLast});
    // std::nullopt selects the unranged queries in paymentLinesFloor and paymentTotalsFloor.
    addPaymentTypesPaths(paths, "all", "every ticket", std::nullopt);
    return success();
}

} // namespace braidmere::bench
