// History: the two customer history screens and the four employee history screens opened with their
// lists, and their reports to the first page: the busiest customer's ten years, the busiest employee's
// last month and last year, and every employee's last day and last month.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "Steps.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "reports/history/CustomerHistoryReport.h"
#include "reports/history/EmployeeHistoryReport.h"
#include "reports/history/screens/CustomerHistoryScreen.h"
#include "reports/history/screens/EmployeeHistoryScreen.h"
#include "widgets/screens/PrefixListCombo.h"

#include <QApplication>
#include <QComboBox>

#include <memory>
#include <utility>

namespace braidmere::bench {

namespace {

// Set by addHistoryPaths from the earliest and latest OrderDate; the report lambdas below read
// them when they run, not when they are registered, so every path needs addHistoryPaths to have
// finished first.
QDate g_historyFirst; // the salon's first and last ticket days
QDate g_historyLast;
// Only customers that also have a row in Customers are counted, and a tie on the ticket count goes
// to the lowest CustomerID.
QString g_historyCustomer; // the customer with the most tickets
// Counted over OrderDetails2 alone, where EmployeeID > '' leaves out empty and null ids; a tie
// goes to the lowest EmployeeID.
QString g_historyEmployee; // the employee with the most service lines

// A screen opened, one figure from the command to the painted screen, its list read kept beside it.
template <class Screen, class Profile>
Result<void> openHistoryScreen(Laps& laps, const Profile& profile, const QString& key,
                               const std::function<Result<void>(Screen&)>& check) {
    // Declared outside the timed lambda so the screen outlives timeOpen and can be handed to
    // check; it is destroyed when this function returns.
    std::unique_ptr<Screen> screen;
    // Each opening starts from an empty page cache, as each floor key does in historyOpenFloor, so
    // the two sides are timed cold alike.
    emptyOursPageCache();
    const Result<void> opened = timeOpen(laps, key + QStringLiteral(".whole/ours"), [&]() -> QWidget* {
        // Construction falls inside the whole figure but before laps.restart, so the lap below
        // holds only load().
        screen = std::make_unique<Screen>(profile);
        laps.restart();
        screen->load();
        // For example "hist.custtax.open/ours", which pairs with "hist.custtax.open/floor" from
        // historyOpenFloor under the waitLines key "hist.custtax.open".
        laps.lap(key + QStringLiteral("/ours"));
        showAsWindow(*screen);
        QApplication::processEvents();
        return screen.get();
    });
    if (!opened)
        return opened;
    // The check runs only after the opening succeeded, outside every timed span.
    return check(*screen);
}

// Six screens are opened in a fixed order, two customer screens and then four employee screens;
// the first failure is returned at once, and the screens after it are not timed.
Result<void> historyOpenOurs(Laps& laps) {
    const auto customersListed = [](CustomerHistoryScreen& s) -> Result<void> {
        // For the customer screens it is enough that the name list got at least one entry.
        if (s.findChild<QComboBox*>(QStringLiteral("cmbName"))->count() == 0)
            return Failure{QStringLiteral("the customer history listed no customer")};
        return nothingAsked();
    };
    // The profiles are held by address so that the pairs carry no copies, and each one is
    // dereferenced when it is passed on.
    for (const auto& [profile, key] :
         {std::pair{&CustomerHistoryProfile::withTaxes(), QStringLiteral("hist.custtax.open")},
          std::pair{&CustomerHistoryProfile::withoutTaxes(), QStringLiteral("hist.custplain.open")}}) {
        if (Result<void> opened =
                openHistoryScreen<CustomerHistoryScreen>(laps, *profile, key, customersListed);
            !opened)
            return opened;
    }
    // This check is stricter than the customer one: the list must contain the busiest employee
    // that addHistoryPaths found, so g_historyEmployee has to be set before this runs.
    const auto employeesListed = [](EmployeeHistoryScreen& s) -> Result<void> {
        if (s.findChild<QComboBox*>(QStringLiteral("cboEmp"))->findText(g_historyEmployee) < 0)
            return Failure{QStringLiteral("the employee list lacks %1").arg(g_historyEmployee)};
        return nothingAsked();
    };
    for (const auto& [profile, key] :
         {std::pair{&EmployeeHistoryProfile::withTaxes(), QStringLiteral("hist.emptax.open")},
          std::pair{&EmployeeHistoryProfile::plain(), QStringLiteral("hist.empplain.open")},
          std::pair{&EmployeeHistoryProfile::discounted(), QStringLiteral("hist.empdisc.open")},
          std::pair{&EmployeeHistoryProfile::daily(), QStringLiteral("hist.daily.open")}}) {
        if (Result<void> opened =
                openHistoryScreen<EmployeeHistoryScreen>(laps, *profile, key, employeesListed);
            !opened)
            return opened;
    }
    return success();
}

// Every row is read as well as stepped over, so that the floor fetches the values the screen
// would.
void readEveryHistoryRow(BareStatement& statement) {
    while (statement.step())
        statement.readRow();
}

// The floor of an opening: the saved queries looked for, and the list's first read.
void historyCustomerListFloor() {
    // One query stands for the screen's check for its three saved queries; the count itself is
    // never used.
    BareStatement views(floorDb(),
                        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view' AND "
                                       "name IN ('SelOrderDetails', 'SelOrderDetails2', "
                                       "'SelOrderDetailTot')"));
    readEveryHistoryRow(views);
    // The list's first read, the first 50 customer ids in id order.
    BareStatement ids(floorDb(),
                      QStringLiteral("SELECT CustomerID FROM Customers ORDER BY CustomerID LIMIT 50"));
    readEveryHistoryRow(ids);
}

// The distinct employees of both kinds of lines, one step along each kind's employee index per name.
void historyEmployeeListFloor() {
    // An employee screen looks for one view; only its presence is read.
    BareStatement view(
        floorDb(),
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = 'EmployeeHistory'"));
    readEveryHistoryRow(view);
    // For each kind of line, the recursive query walks the EmployeeID index one seek per distinct
    // name: each step takes the smallest id above the last. Ids 'A', 'A', 'B' give 'A' and then
    // 'B', and the next step finds NULL, which ends the walk; EmployeeID > '' leaves out empty and
    // null ids.
    for (const char* table : {"OrderDetails", "OrderDetails2"}) {
        BareStatement names(
            floorDb(),
            QStringLiteral("WITH RECURSIVE e(n) AS (SELECT min(EmployeeID) FROM %1 WHERE EmployeeID > '' "
                           "UNION ALL SELECT (SELECT min(EmployeeID) FROM %1 WHERE EmployeeID > e.n) "
                           "FROM e WHERE e.n IS NOT NULL) SELECT n FROM e WHERE n IS NOT NULL")
                .arg(QLatin1String(table)));
        readEveryHistoryRow(names);
    }
}

// One bare call covers all six floors, and each key gets its own emptied cache and its own lap.
// The two customer keys run the same queries, and so do the four employee keys.
Result<void> historyOpenFloor(Laps& laps) {
    return bare([&] {
        for (const char* key : {"hist.custtax.open/floor", "hist.custplain.open/floor"}) {
            emptyFloorPageCache();
            laps.restart();
            historyCustomerListFloor();
            laps.lap(QString::fromLatin1(key));
        }
        for (const char* key : {"hist.emptax.open/floor", "hist.empplain.open/floor",
                                "hist.empdisc.open/floor", "hist.daily.open/floor"}) {
            emptyFloorPageCache();
            laps.restart();
            historyEmployeeListFloor();
            laps.lap(QString::fromLatin1(key));
        }
    });
}

// What the histories print of a line (its item's name among them) and the amounts its taxes are shared by.
const QString kHistoryLineColumns = QStringLiteral("l.TicketID, l.%1, l.SalesPrice, l.WholesalePrice, "
                                                   "l.Quantity, l.EmployeeID, l.Discount, l.StateSalesTax, "
                                                   "l.CitySalesTax, l.CountySalesTax");

// Each kind of line and the column of its item's name.
const std::pair<const char*, const char*> kHistoryLineTables[] = {{"OrderDetails", "ProductName"},
                                                                  {"OrderDetails2", "ServiceName"}};

// What the employee histories print of a ticket: its customer's heading and its tenders.
const QString kHistoryTicketColumns = QStringLiteral(
    "c.CompanyName, c.ContactTitle, c.ContactName, c.Address, c.City, c.Region, c.PostalCode, c.Country, "
    "c.Phone, c.BirthdayReminder, c.CreditCardNumber, c.Email, o.OrderDate, o.Cash, o.\"Check\", "
    "o.DebitCard, o.CreditCard, o.PaymentGiftCertificate");

// One customer's tickets of the days with every line of each, and the customer's card.
void customerHistoryFloor(const QString& customer, QDate from, QDate to) {
    // The customer's whole card, every column, bound by its id.
    BareStatement card(floorDb(), QStringLiteral("SELECT * FROM Customers WHERE CustomerID = ?"));
    card.bind(1, customer);
    readEveryHistoryRow(card);
    // One query runs per kind of line. The LEFT JOIN keeps a ticket that has no line of that kind,
    // as a single row whose line columns are null.
    for (const auto& [lines, item] : kHistoryLineTables) {
        BareStatement read(
            floorDb(),
            QStringLiteral("SELECT o.TicketID, o.OrderDate, %1 FROM Orders o LEFT JOIN %2 l ON "
                           "l.TicketID = o.TicketID WHERE o.CustomerID = ? AND o.OrderDate >= ? AND "
                           "o.OrderDate < ?")
                .arg(kHistoryLineColumns.arg(QLatin1String(item)), QLatin1String(lines)));
        // The upper bound is exclusive and set one day past `to`, so tickets at any time on the
        // last day still count. With `to` on the 31st, the bound is the 1st of the next month,
        // compared as ISO text.
        read.bind(1, customer).bind(2, dates::toIso(from)).bind(3, dates::toIso(to.addDays(1)));
        readEveryHistoryRow(read);
    }
}

// The tickets of the days on which the employee has a line, each looked up in each kind's lines by its
// number, with every line of those tickets (their taxes are shared over every line) and each ticket's
// customer.
void employeeHistoryFloor(const QString& employee, QDate from, QDate to) {
    // The numbered parameters let ?1 serve both halves of the UNION ALL. A ticket qualifies if the
    // employee has either a product line or a service line on it, and IN counts it once even when
    // both match.
    const QString tickets = QStringLiteral(
        "SELECT o.TicketID FROM Orders o WHERE o.OrderDate >= ?2 AND o.OrderDate < ?3 AND o.TicketID IN "
        "(SELECT TicketID FROM OrderDetails WHERE EmployeeID = ?1 UNION ALL SELECT TicketID FROM "
        "OrderDetails2 WHERE EmployeeID = ?1)");
    // Every line of the qualifying tickets is joined, not only the employee's own lines, with the
    // ticket's customer and tenders beside each one.
    for (const auto& [lines, item] : kHistoryLineTables) {
        BareStatement read(
            floorDb(), QStringLiteral("SELECT %1, %2 FROM (%3) t JOIN Orders o ON o.TicketID = t.TicketID "
                                      "JOIN Customers c ON c.CustomerID = o.CustomerID JOIN %4 l ON "
                                      "l.TicketID = o.TicketID")
                           .arg(kHistoryTicketColumns, kHistoryLineColumns.arg(QLatin1String(item)), tickets,
                                QLatin1String(lines)));
        // The employee is ?1 and the two ends of the days are ?2 and ?3, in the order the tickets
        // query names them.
        read.bind(1, employee).bind(2, dates::toIso(from)).bind(3, dates::pastDay(to));
        readEveryHistoryRow(read);
    }
}

// Every ticket of the days with its lines and customer.
void dailyHistoryFloor(QDate from, QDate to) {
    // Every ticket of the days is read. The inner join to Customers drops a ticket whose customer
    // has no row, and the LEFT JOIN keeps a ticket that has no line of this kind.
    for (const auto& [lines, item] : kHistoryLineTables) {
        BareStatement read(floorDb(),
                           QStringLiteral("SELECT %1, %2 FROM Orders o JOIN Customers c ON c.CustomerID = "
                                          "o.CustomerID LEFT JOIN %3 l ON l.TicketID = o.TicketID WHERE "
                                          "o.OrderDate >= ? AND o.OrderDate < ?")
                               .arg(kHistoryTicketColumns, kHistoryLineColumns.arg(QLatin1String(item)),
                                    QLatin1String(lines)));
        // As in customerHistoryFloor, the end is the day after `to`, taken as an exclusive bound.
        read.bind(1, dates::toIso(from)).bind(2, dates::toIso(to.addDays(1)));
        readEveryHistoryRow(read);
    }
}

// This is shared by all five report paths, so a window with no rows fails its path rather than
// timing an empty report.
Result<void> historyHasRows(const ReportData& rows) {
    if (rows.isEmpty())
        return Failure{QStringLiteral("the history report has no rows")};
    return success();
}

} // namespace

// The salon's span, busiest customer and busiest employee are read once, before any path is
// registered, because both the screens' checks and the reports' windows depend on them.
Result<void> addHistoryPaths(Paths& paths) {
    // Both values come back null when Orders is empty; that case reaches the validity test below
    // as an invalid date.
    const Result<RowSet> span =
        ReadAll(GetConnection(), {QStringLiteral("SELECT min(OrderDate), max(OrderDate) FROM Orders")});
    if (!span || span.value().rows() == 0)
        return Failure{QStringLiteral("The tickets cannot be read.")};
    // left(10) keeps the first ten characters, the date part of a stored date-time, before it is
    // parsed; an unparsable value becomes an invalid QDate.
    g_historyFirst = dates::fromIso(span.value().value(0, 0).toString().left(10)).value_or(QDate());
    g_historyLast = dates::fromIso(span.value().value(0, 1).toString().left(10)).value_or(QDate());
    if (!g_historyFirst.isValid() || !g_historyLast.isValid())
        return Failure{QStringLiteral("The salon has no ticket.")};
    const Result<QVariant> customer = ReadValue(
        GetConnection(),
        {QStringLiteral("SELECT o.CustomerID FROM Orders o JOIN Customers c ON c.CustomerID = "
                        "o.CustomerID GROUP BY o.CustomerID ORDER BY count(*) DESC, o.CustomerID LIMIT 1")});
    // Fails when the read fails or yields no valid value, which happens when no ticket's customer
    // is in Customers.
    if (!customer || !customer.value().isValid())
        return Failure{QStringLiteral("The salon has no customer with tickets.")};
    g_historyCustomer = customer.value().toString();
    const Result<QVariant> employee =
        ReadValue(GetConnection(),
                  {QStringLiteral("SELECT EmployeeID FROM OrderDetails2 WHERE EmployeeID > '' GROUP BY "
                                  "EmployeeID ORDER BY count(*) DESC, EmployeeID LIMIT 1")});
    if (!employee || !employee.value().isValid())
        return Failure{QStringLiteral("The salon has no service line with an employee.")};
    g_historyEmployee = employee.value().toString();

    // The screens are opened on both sides; the floor side runs the bare queries in
    // historyOpenFloor.
    paths.run(QStringLiteral("history_open/ours"), {.run = historyOpenOurs});
    paths.run(QStringLiteral("history_open/floor"), floorSide(historyOpenFloor));
    // The whole figures, from command to painted screen, are held to kOpenMs; the indented lines
    // below show each screen's list read beside its floor, with no limit of their own.
    paths.workLines(kOpenMs,
                    {
                        {"customer history with taxes: open", "hist.custtax.open.whole"},
                        {"customer history without taxes: open", "hist.custplain.open.whole"},
                        {"employee history with taxes: open with its list", "hist.emptax.open.whole"},
                        {"employee history plain: open with its list", "hist.empplain.open.whole"},
                        {"employee history with discounts: open with its list", "hist.empdisc.open.whole"},
                        {"daily sales history: open with its list", "hist.daily.open.whole"},
                    });
    paths.waitLines(0, {
                           {"  customer history with taxes: its list read", "hist.custtax.open"},
                           {"  customer history without taxes: its list read", "hist.custplain.open"},
                           {"  employee history with taxes: its list read", "hist.emptax.open"},
                           {"  employee history plain: its list read", "hist.empplain.open"},
                           {"  employee history with discounts: its list read", "hist.empdisc.open"},
                           {"  daily sales history: its list read", "hist.daily.open"},
                       });

    // A month back and then one day forward, so the window ends on the last ticket day and spans
    // one month inclusive. If the last day is the 15th, the window starts on the 16th of the month
    // before; yearStart is derived the same way over a year.
    const QDate monthStart = g_historyLast.addMonths(-1).addDays(1);
    const QDate yearStart = g_historyLast.addYears(-1).addDays(1);
    // The customer report covers the salon's full span, from its first ticket day to its last, and
    // it alone is registered with showsHistory.
    addReportPath(
        paths, {.name = QStringLiteral("history_customer"),
                .key = QStringLiteral("histcust"),
                .title = QStringLiteral("customer history with taxes, the busiest customer's ten years"),
                .rows =
                    [] {
                        return CustomerHistoryReport::data(HistoryTotals::DiscountAndTaxes, g_historyCustomer,
                                                           g_historyFirst, g_historyLast);
                    },
                .layout = [] { return CustomerHistoryReport::layout(); },
                .check = historyHasRows,
                .floor = [] { customerHistoryFloor(g_historyCustomer, g_historyFirst, g_historyLast); },
                .showsHistory = true});
    // The loop registers two windows of the same report, a month and a year, both ending on the
    // last ticket day.
    for (const auto& [name, key, title, from] :
         {std::tuple{"history_employee_month", "histempm",
                     "employee history with taxes, the busiest employee's month", monthStart},
          std::tuple{"history_employee_year", "histempy",
                     "employee history with taxes, the busiest employee's year", yearStart}}) {
        // The date is copied into a plain variable so that both lambdas capture it by value.
        const QDate first = from;
        addReportPath(
            paths, {.name = QString::fromLatin1(name),
                    .key = QString::fromLatin1(key),
                    .title = QString::fromLatin1(title),
                    .rows =
                        [first] {
                            // The rows are built when the path runs, so they use whatever
                            // g_historyEmployee and g_historyLast hold at that time.
                            return EmployeeHistoryReport::BuildEmployeeHistory(
                                EmployeeHistoryVariant::withTaxes(), g_historyEmployee, first, g_historyLast);
                        },
                    .layout = [] { return EmployeeHistoryReport::rptEmp2(); },
                    .check = historyHasRows,
                    .floor = [first] { employeeHistoryFloor(g_historyEmployee, first, g_historyLast); }});
    }
    // The day window starts and ends on the last ticket day, so it covers one day; the month
    // window reuses monthStart.
    for (const auto& [name, key, title, from] :
         {std::tuple{"history_daily_day", "histdayd", "daily sales history, every employee's last day",
                     g_historyLast},
          std::tuple{"history_daily_month", "histdaym", "daily sales history, every employee's last month",
                     monthStart}}) {
        const QDate first = from;
        addReportPath(paths, {.name = QString::fromLatin1(name),
                              .key = QString::fromLatin1(key),
                              .title = QString::fromLatin1(title),
                              .rows =
                                  [first] {
                                      // No employee is passed, so the daily report is built over
                                      // every employee's lines, as its title says.
                                      return EmployeeHistoryReport::BuildEmployeeHistory(
                                          EmployeeHistoryVariant::daily(), std::nullopt, first,
                                          g_historyLast);
                                  },
                              .layout = [] { return EmployeeHistoryReport::rptEmpDaily(); },
                              .check = historyHasRows,
                              .floor = [first] { dailyHistoryFloor(first, g_historyLast); }});
    }
    return success();
}

} // namespace braidmere::bench
