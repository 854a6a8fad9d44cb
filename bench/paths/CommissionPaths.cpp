// The commissions screen on the salon's busiest employee and on the house: the screen opened, then
// "Emp+Product" and "Emp+Service" with their sums for the last month of tickets, each timed whole from the
// click to the last repaint beside the same SQL bare; the three line reports and the employee's tips for a
// month and for a year; and the tickets by dates' two reports for a month.
#include "paths/AllPaths.h"
#include "paths/ReportPath.h"

#include "BareStatement.h"
#include "Steps.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "reports/TicketsByDates.h"
#include "staff/CommissionLines.h"
#include "staff/CommissionReports.h"
#include "staff/screens/CommissionsScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>
#include <tuple>

namespace braidmere::bench {

namespace {

QString g_commissionBusiest;     // the employee with the most lines in the last month
int g_commissionBusiestRow = -1; // its place in the screen's list
// Set by findCommissionRows before any path runs: the month spans from the first day of the last
// ticket line's month to that line's day, and the year spans the 365 or 366 days ending on that
// day.
DateRangeText::Range g_commissionMonth;
DateRangeText::Range g_commissionYear;

// Both sides file their laps under one stem, such as "commissions.busiest.products/ours" beside
// "commissions.busiest.products/floor", so that addCommissionPaths can pair each figure with its
// floor.
QString commissionKey(const QString& who, const char* step, const char* side = "ours") {
    return QStringLiteral("commissions.%1.%2/%3").arg(who, QLatin1String(step), QLatin1String(side));
}

// The screen opened as the program opens it, a window of its own at the size it fits (never a size of
// the bench's), from the command to the painted screen; then, for the busiest employee and for the
// house, the month's product lines and their sums, then the service lines and theirs.
Result<void> commissionOurs(Laps& laps) {
    // Held outside the timed lambda so the screen outlives timeOpen and the listing steps below
    // can drive it.
    std::unique_ptr<CommissionsScreen> screen;
    // Only the opening starts from an empty cache; the listing steps that follow run warm, as the
    // floor's do.
    emptyOursPageCache();
    if (Result<void> opened = timeOpen(laps, QStringLiteral("commissions.open/ours"),
                                       [&]() -> QWidget* {
                                           screen = std::make_unique<CommissionsScreen>();
                                           showAsWindow(*screen);
                                           return screen.get();
                                       });
        !opened)
        return opened;
    // The dates go into boxes 48 and 49 as US text before any button press, so typing them is
    // never inside a timed step.
    screen->box(48)->setText(dates::toUs(g_commissionMonth.from));
    screen->box(49)->setText(dates::toUs(g_commissionMonth.to));
    // The busiest employee goes first, then the house. The house turn clicks Check1 while the
    // busiest employee is still chosen in the list.
    for (const QString& who : {QStringLiteral("busiest"), QStringLiteral("house")}) {
        if (who == QLatin1String("busiest")) {
            auto* employees = screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"));
            employees->setCurrentIndex(g_commissionBusiestRow);
            // setCurrentIndex alone does not emit QComboBox::activated, which Qt raises only for a
            // user's pick, so the signal is emitted by hand as a pick would.
            Q_EMIT employees->activated(g_commissionBusiestRow);
        } else {
            screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
        }
        // For each person, products are timed before services. Each step runs from the click to
        // the screen's last repaint, under the key commissionKey builds.
        for (const auto& [step, button] :
             {std::pair{"products", screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))},
              std::pair{"services", screen->findChild<QPushButton*>(QStringLiteral("Command4"))}}) {
            if (Result<void> listed =
                    timeStep(laps, commissionKey(who, step), *screen,
                             [button = button] { QTest::mouseClick(button, Qt::LeftButton); });
                !listed)
                return listed;
        }
        // The check comes only after both lists: an empty box 0 or box 5 fails the run.
        if (screen->box(0)->text().isEmpty() || screen->box(5)->text().isEmpty())
            return Failure{QStringLiteral("the %1's totals were not worked out").arg(who)};
    }
    // The screen is destroyed inside the run, so no window or model is left for the next run or
    // the floor.
    screen.reset();
    return nothingAsked();
}

// A limit of -1 reads every row, because counting down from it never reaches 0 in practice. A
// limit of 3 reads at most three rows, and a limit of 0 reads none.
void readCommissionRows(BareStatement& statement, qint64 limit = -1) {
    while (limit != 0 && statement.step()) {
        statement.readRow();
        --limit;
    }
}

// The lines' first batch as the grid reads them, then every line's figures for the sums.
void commissionLinesFloor(const char* table, const char* item, const QString& name) {
    // The end is the day after the range's last day, so the half-open `< ?` test keeps every time
    // on that last day. A month ending on the 30th gives an end of the 1st of the next month.
    const QString iso = dates::toIso(g_commissionMonth.from);
    const QString end = dates::toIso(g_commissionMonth.to.addDays(1));
    // Table and item names are spliced into the text from the caller's literals; only the employee
    // and the dates are bound.
    BareStatement shown(floorDb(),
                        QStringLiteral("SELECT TicketID, EmployeeID, %1, SalesPrice, Quantity, Discount, "
                                       "TicketDate FROM %2 WHERE EmployeeID = ? AND TicketDate >= ? AND "
                                       "TicketDate < ? ORDER BY TicketDate LIMIT 256")
                            .arg(QLatin1String(item), QLatin1String(table)));
    shown.bind(1, name).bind(2, iso).bind(3, end);
    readCommissionRows(shown);
    // The second statement has no LIMIT: the sums need every line of the month, not only the
    // grid's batch.
    BareStatement sums(floorDb(),
                       QStringLiteral("SELECT Quantity, SalesPrice, WholesalePrice, Discount FROM %1 WHERE "
                                      "EmployeeID = ? AND TicketDate >= ? AND TicketDate < ?")
                           .arg(QLatin1String(table)));
    sums.bind(1, name).bind(2, iso).bind(3, end);
    readCommissionRows(sums);
}

Result<void> commissionFloor(Laps& laps) {
    // The cache is emptied once, outside bare, so only the open lap reads cold, matching the ours
    // side.
    emptyFloorPageCache();
    return bare([&] {
        laps.restart();
        BareStatement employees(floorDb(),
                                QStringLiteral("SELECT EmployeeID, LastName, CommissionsPaid, Totals "
                                               "FROM Employees ORDER BY EmployeeID"));
        readCommissionRows(employees);
        laps.lap(QStringLiteral("commissions.open/floor"));
        // The same order as commissionOurs, so each floor lap is read under the same cache state
        // as its ours counterpart.
        for (const QString& who : {QStringLiteral("busiest"), QStringLiteral("house")}) {
            const QString name =
                who == QLatin1String("busiest") ? g_commissionBusiest : CommissionLines::kHouse;
            laps.restart();
            commissionLinesFloor("OrderDetails", "ProductName", name);
            laps.lap(commissionKey(who, "products", "floor"));
            laps.restart();
            commissionLinesFloor("OrderDetails2", "ServiceName", name);
            laps.lap(commissionKey(who, "services", "floor"));
        }
    });
}

// A report's statement bare, every row read.
void commissionReportFloor(const QString& sql, const QVariantList& values) {
    // SQLite parameters are numbered from 1, hence i + 1.
    BareStatement all(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        all.bind(i + 1, values[i]);
    readCommissionRows(all);
}

// The three values follow the order of the `?` marks in every line statement: employee, range
// start, and the day after the range's end.
QVariantList lineValues(const DateRangeText::Range& range) {
    return {g_commissionBusiest, dates::toIso(range.from), dates::toIso(range.to.addDays(1))};
}

// Each call registers four report paths for one span, keyed like "commissions.products.month" or
// "commissions.tips.year".
void addLineReports(Paths& paths, const char* span, const DateRangeText::Range& range) {
    const QString over = QLatin1String(span);
    // Pairs each report's own row reader and layout with the bare statement that serves as its
    // floor.
    struct Line {
        const char* key;
        const char* title;
        Result<ReportData> (*rows)(const QString&, const DateRangeText::Range&);
        ReportDefinition (*layout)();
        const char* sql;
    };
    // Tips come from Orders, filtered by EmployeeID1 and OrderDate, and use the tickets-by-dates
    // tips layout rather than a commissions one.
    const Line lines[] = {
        {"products", "products report", &CommissionReports::productRows, &CommissionReports::productsLayout,
         "SELECT EmployeeID, TicketID, Discount, Quantity, SalesPrice, ProductName FROM OrderDetails WHERE "
         "EmployeeID = ? AND TicketDate >= ? AND TicketDate < ? ORDER BY TicketID"},
        {"services", "services report", &CommissionReports::serviceRows, &CommissionReports::servicesLayout,
         "SELECT EmployeeID, TicketID, Discount, Quantity, SalesPrice, ServiceName FROM OrderDetails2 WHERE "
         "EmployeeID = ? AND TicketDate >= ? AND TicketDate < ? ORDER BY TicketID"},
        {"backBar", "back-bar report", &CommissionReports::backBarRows, &CommissionReports::backBarLayout,
         "SELECT EmployeeID, WholesalePrice, TicketID, ProductID, ProductName, Discount, Quantity FROM "
         "OrderDetails WHERE EmployeeID = ? AND TicketDate >= ? AND TicketDate < ? ORDER BY TicketID"},
        {"tips", "tips of the employee", &CommissionReports::tipRows, &TicketsByDates::tipsLayout,
         "SELECT TicketID, OrderDate, EmployeeID1, Tips FROM Orders WHERE EmployeeID1 = ? AND OrderDate >= ? "
         "AND OrderDate < ? ORDER BY OrderDate, TicketID"},
    };
    for (const Line& line : lines) {
        const QString key = QStringLiteral("commissions.%1.%2").arg(QLatin1String(line.key), over);
        // The rows lambda reads g_commissionBusiest when it runs, not when it is built; the range
        // is captured by value.
        addReportPath(paths,
                      {.name = key,
                       .key = key,
                       .title = QStringLiteral("commissions screen, the busiest employee's %1 for a %2")
                                    .arg(QLatin1String(line.title), over),
                       .rows = [rows = line.rows, range] { return rows(g_commissionBusiest, range); },
                       .layout = line.layout,
                       .floor = [sql = QString::fromLatin1(line.sql),
                                 range] { commissionReportFloor(sql, lineValues(range)); }});
    }
}

// The salon's last month and year of tickets, and its busiest employee in that month.
Result<void> findCommissionRows() {
    // max() over an empty table yields NULL, whose text is empty, so fromIso gives nothing and the
    // salon is reported as having no ticket lines.
    const Result<QVariant> last =
        ReadValue(GetConnection(), {QStringLiteral("SELECT max(TicketDate) FROM OrderDetails")});
    if (!last)
        return Failure{last.error()};
    // left(10) keeps only the YYYY-MM-DD part of a stored date-time.
    const std::optional<QDate> lastDay = dates::fromIso(last.value().toString().left(10));
    if (!lastDay)
        return Failure{QStringLiteral("the salon has no ticket lines")};
    // Example: a last line on 17 March gives a month of 1–17 March and a year from 18 March of the
    // year before through 17 March.
    g_commissionMonth = {QDate(lastDay->year(), lastDay->month(), 1), *lastDay};
    g_commissionYear = {lastDay->addYears(-1).addDays(1), *lastDay};
    // Counts service lines from the month's first day onward with the house left out. LIMIT 1
    // keeps a single employee even when counts tie.
    const Result<QVariant> busiest = ReadValue(
        GetConnection(),
        {QStringLiteral(
             "SELECT EmployeeID FROM OrderDetails2 WHERE TicketDate >= ? AND EmployeeID <> ? GROUP BY "
             "EmployeeID ORDER BY count(*) DESC LIMIT 1"),
         {g_commissionMonth.from, CommissionLines::kHouse}});
    if (!busiest)
        return Failure{busiest.error()};
    // An empty result gives an empty name here, which then has to match an employee's last name
    // below.
    g_commissionBusiest = busiest.value().toString();
    const Result<QList<CommissionLines::Employee>> employees = CommissionLines::Employees();
    if (!employees)
        return Failure{employees.error()};
    // The index is taken in the order CommissionLines::Employees returns the employees. The first
    // case-insensitive match on last name wins, and the screen's list is driven by this index.
    for (int i = 0; i < employees.value().size(); ++i) {
        if (employees.value()[i].lastName.compare(g_commissionBusiest, Qt::CaseInsensitive) == 0) {
            g_commissionBusiestRow = i;
            break;
        }
    }
    if (g_commissionBusiestRow < 0)
        return Failure{
            QStringLiteral("the busiest name on the lines, %1, is no employee's").arg(g_commissionBusiest)};
    return success();
}

} // namespace

Result<void> addCommissionPaths(Paths& paths) {
    // findCommissionRows has to run first: every path and report registered below reads the
    // globals it sets.
    if (Result<void> found = findCommissionRows(); !found)
        return found;
    paths.run(QStringLiteral("commissions/ours"), {.run = commissionOurs});
    paths.run(QStringLiteral("commissions/floor"), floorSide(commissionFloor));
    // The opening is compared against its floor within kOpenMs and with no ratio limit.
    paths.line({QStringLiteral("commissions screen: open"), QStringLiteral("commissions.open/ours"),
                QStringLiteral("commissions.open/floor"), kOpenMs, kNoRatio});
    for (const QString& who : {QStringLiteral("busiest"), QStringLiteral("house")}) {
        const QString whose = who == QLatin1String("busiest") ? QStringLiteral("the busiest employee's")
                                                              : QStringLiteral("the house's");
        paths.line({QStringLiteral("commissions screen: %1 products of a month, summed").arg(whose),
                    commissionKey(who, "products"), commissionKey(who, "products", "floor"), kStepMs,
                    kNoRatio});
        paths.line({QStringLiteral("commissions screen: %1 services of a month, summed").arg(whose),
                    commissionKey(who, "services"), commissionKey(who, "services", "floor"), kStepMs,
                    kNoRatio});
    }
    // The same four reports are registered twice, once over the month and once over the year.
    addLineReports(paths, "month", g_commissionMonth);
    addLineReports(paths, "year", g_commissionYear);

    // The month is copied so the lambdas below capture fixed values rather than the global.
    const DateRangeText::Range month = g_commissionMonth;
    const QVariantList monthValues{dates::toIso(month.from), dates::toIso(month.to.addDays(1))};
    // Both reports read the same rows through TicketsByDates::rangeRows and share one floor
    // statement; only their layout differs.
    for (const auto& [key, title, layout] :
         {std::tuple{"tickets.tips", "tickets by dates: tips of a month", &TicketsByDates::tipsLayout},
          std::tuple{"tickets.cards", "tickets by dates: ticket cards of a month",
                     &TicketsByDates::ticketsLayout}}) {
        addReportPath(
            paths, {.name = QString::fromLatin1(key),
                    .key = QString::fromLatin1(key),
                    .title = QString::fromLatin1(title),
                    .rows = [month] { return TicketsByDates::rangeRows(month); },
                    .layout = layout,
                    .floor =
                        [monthValues] {
                            // One statement selects the columns of both layouts, so the floor is
                            // the same for the tips report and the cards report.
                            commissionReportFloor(
                                QStringLiteral("SELECT TicketID, OrderDate, EmployeeID1, Tips, CustomerID, "
                                               "ShipName, ShipAddress, ShipCity, ShipRegion, ShipPostalCode "
                                               "FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY "
                                               "OrderDate, TicketID"),
                                monthValues);
                        }});
    }
    return success();
}

} // namespace braidmere::bench
