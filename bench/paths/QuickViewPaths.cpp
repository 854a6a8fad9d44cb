// The quick views on the salon: the hub opened; the customers' grid opened on its first screenful, Ctrl+End
// pressed on it, and the city's column dragged first and the rows sorted on it; the vendors' grid opened; and
// the three datasheets (employees, paychecks, payables) opened on their first screenful. Each opening timed
// whole, from the command to the painted window, with its data read beside the same SQL run bare.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Steps.h"

#include "data/GridModel.h"
#include "record/screens/RecordFrame.h"
#include "reports/QuickViews.h"
#include "reports/screens/DatasheetScreen.h"
#include "reports/screens/QuickViewGridScreen.h"
#include "reports/screens/QuickViewHubScreen.h"
#include "widgets/screens/ColumnDragSort.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include <memory>

namespace braidmere::bench {

namespace {

// `at` is in header viewport coordinates, and the global position is mapped from it. sendEvent
// delivers the event synchronously, so the header's drag handling has run by the time this
// returns. `button` is the button that changes; `held` is the set of buttons down after the event.
void quickViewMouse(QHeaderView& header, QEvent::Type type, QPointF at, Qt::MouseButton button,
                    Qt::MouseButtons held) {
    QMouseEvent event(type, at, header.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(header.viewport(), &event);
}

// Opens each screen in turn with timeOpenInParts and resets it before the next, so only one screen
// is alive at a time. The customers' grid is also timed for Ctrl+End and the drag, and any failure
// returns at once.
Result<void> quickViewOurs(Laps& laps) {
    std::unique_ptr<QuickViewHubScreen> hub;
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("quickview.hub"), hub); !opened)
        return opened;
    hub.reset();

    std::unique_ptr<QuickViewGridScreen> customers;
    if (Result<void> opened = timeOpenInParts(
            laps, QStringLiteral("quickview.customers"), customers,
            [] { return std::make_unique<QuickViewGridScreen>(quickviews::customersGrid()); });
        !opened)
        return opened;
    // An empty grid fails here, because the Ctrl+End and drag steps need rows.
    if (customers->rows().rowCount() == 0)
        return Failure{QStringLiteral("the customers' grid opened empty")};
    // The rows held right after the open. Ctrl+End passes if it reaches at least the last of them:
    // with 100 rows read, row 99 or any later row read during the key press passes.
    const int before = customers->rows().rowCount();
    QTableView& grid = *customers->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"));
    // Gives the grid focus so that the synthetic key clicks reach it.
    grid.setFocus();
    if (Result<void> ended = timeStep(laps, QStringLiteral("quickview.customers.end/ours"), *customers,
                                      [&] { QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier); });
        !ended)
        return ended;
    if (grid.currentIndex().row() < before - 1)
        return Failure{QStringLiteral("Ctrl+End did not move to the last row read")};
    // Back to the first cell (untimed): Ctrl+End went to the last column too, and scrolled the header.
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    // "City" dragged onto the first column: the drop, which sorts every customer on it, is timed.
    QHeaderView& header = *grid.horizontalHeader();
    // Returns the centre of a logical section in viewport coordinates. A section at x 300 that is
    // 80 wide gives x 340, at half the header's height.
    const auto middle = [&](int column) {
        return QPointF(header.sectionViewportPosition(column) + header.sectionSize(column) / 2.0,
                       header.height() / 2.0);
    };
    // Column 5 is City in kQuickCustomerColumns. Pressing on it, then moving 10 pixels left with
    // the button held, starts the column drag untimed; dragColumn confirms the drag has begun.
    quickViewMouse(header, QEvent::MouseButtonPress, middle(5), Qt::LeftButton, Qt::LeftButton);
    quickViewMouse(header, QEvent::MouseMove, middle(5) - QPointF(10, 0), Qt::NoButton, Qt::LeftButton);
    if (customers->columnDrag().dragColumn() != 5)
        return Failure{QStringLiteral("the drag of \"City\" did not begin")};
    if (Result<void> sorted = timeStep(laps, QStringLiteral("quickview.customers.drag/ours"), *customers,
                                       [&] {
                                           // Only the release is timed, dropped at the centre of
                                           // section 0, which Ctrl+Home has scrolled back to the
                                           // left edge.
                                           quickViewMouse(header, QEvent::MouseButtonRelease, middle(0),
                                                          Qt::LeftButton, Qt::NoButton);
                                       });
        !sorted)
        return sorted;
    // A logical index of 5 at visual position 0 means City is now shown first.
    if (header.logicalIndex(0) != 5)
        return Failure{QStringLiteral("the drop did not put \"City\" first")};
    customers.reset();

    std::unique_ptr<QuickViewGridScreen> vendors;
    if (Result<void> opened = timeOpenInParts(
            laps, QStringLiteral("quickview.suppliers"), vendors,
            [] { return std::make_unique<QuickViewGridScreen>(quickviews::suppliersGrid()); });
        !opened)
        return opened;
    vendors.reset();

    // Each sheet pairs a lap key with the datasheet definition that DatasheetScreen is built from.
    // Pointers are kept so the array holds the references the quickviews functions return.
    const std::pair<const char*, const quickviews::Datasheet*> sheets[] = {
        {"quickview.employees", &quickviews::employeeDatasheet()},
        {"quickview.payroll", &quickviews::payrollDatasheet()},
        {"quickview.payables", &quickviews::payablesDatasheet()},
    };
    // Each sheet opens and closes under its own key. The ".whole" lines in addQuickViewPaths are
    // built on these keys.
    for (const auto& [key, sheet] : sheets) {
        std::unique_ptr<DatasheetScreen> screen;
        if (Result<void> opened =
                timeOpenInParts(laps, QString::fromLatin1(key), screen,
                                [sheet] { return std::make_unique<DatasheetScreen>(*sheet); });
            !opened)
            return opened;
        screen.reset();
    }
    return nothingAsked();
}

// Ends with a space so callers can append ORDER BY directly. City is the sixth column, index 5,
// the section the drag picks up.
const QString kQuickCustomerColumns =
    QStringLiteral("SELECT CustomerID, CompanyName, ContactName, ContactTitle, Address, City, Region, "
                   "PostalCode, Phone, Fax, Country FROM Customers ");

// Each lap key here matches an ours key with "/floor" in place of "/ours". The floor page cache is
// emptied before the customers, the suppliers and each datasheet, but not between the three
// customer reads.
Result<void> quickViewFloor(Laps& laps) {
    return bare([&] {
        // A grid's first batch in the first column's order, then in the city's.
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(kQuickCustomerColumns + QStringLiteral("ORDER BY CustomerID LIMIT ?"),
                      {GridModel::kBatch});
        laps.lap(QStringLiteral("quickview.customers/floor"));
        laps.restart();
        // Ctrl+End's floor is the batch after the first, of the same size: with a batch of 100,
        // rows 100 to 199 by CustomerID.
        readFloorRows(kQuickCustomerColumns + QStringLiteral("ORDER BY CustomerID LIMIT ? OFFSET ?"),
                      {GridModel::kBatch, GridModel::kBatch});
        laps.lap(QStringLiteral("quickview.customers.end/floor"));
        laps.restart();
        // The drag's floor is only the first batch in City order, not every customer.
        readFloorRows(kQuickCustomerColumns + QStringLiteral("ORDER BY City LIMIT ?"), {GridModel::kBatch});
        laps.lap(QStringLiteral("quickview.customers.drag/floor"));
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(
            QStringLiteral("SELECT SupplierID, Address, City, CompanyName, ContactName, ContactTitle, "
                           "Country, Fax, HomePage, Phone, PostalCode, Region FROM Suppliers ORDER BY "
                           "SupplierID LIMIT ?"),
            {GridModel::kBatch});
        laps.lap(QStringLiteral("quickview.suppliers/floor"));
        // A datasheet: its first row, the rows counted, and a screenful.
        const auto sheetFloor = [&](const char* key, const QString& columns, const QString& from,
                                    const QString& order) {
            emptyFloorPageCache();
            laps.restart();
            const QString select = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + from +
                                   QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT ?");
            readFloorRows(select, {1});
            readFloorRows(QStringLiteral("SELECT count(*) FROM ") + from);
            readFloorRows(select, {40});
            laps.lap(QString::fromLatin1(key) + QStringLiteral("/floor"));
        };
        sheetFloor(
            "quickview.employees",
            QStringLiteral("EmployeeID, LastName, FirstName, Gender, EmployeeSS, BirthDate, Address, City, "
                           "Region, PostalCode, Country, EmgContact, EmgPhone, HomePhone, Extension, "
                           "PayRate, TypeRate, Dependents, HireDate, TerminationDate, "
                           "ReasonForTermination, Title, ReportsTo, Notes"),
            QStringLiteral("Employees"), QStringLiteral("EmployeeID"));
        sheetFloor(
            "quickview.payroll",
            QStringLiteral("EmployeeID, PayrollID, DatePaid, PayPeriodEnd, LastName, FirstName, PayRate, "
                           "TypeRate, TaxableThisPeriod, Totals"),
            QStringLiteral("Payroll"), QStringLiteral("EmployeeID, PayrollID"));
        sheetFloor(
            "quickview.payables",
            QStringLiteral("BusinessID, Name, Address, City, State, Zip, Phone, SupplierID, AmountDue, "
                           "Balance, Date, Date1, Date2, Date3, Due, InvoiceNumber, Paid, Paid1, Paid2, "
                           "Paid3"),
            QStringLiteral("Supplier"), QStringLiteral("BusinessID"));
    });
}

} // namespace

// Registers both runs, then the report lines on their lap keys. The opens are held to kOpenMs, and
// the two customer steps to kStepMs with no ratio. The indented data lines get a zero budget.
Result<void> addQuickViewPaths(Paths& paths) {
    paths.run(QStringLiteral("quickview/ours"), {.run = quickViewOurs});
    paths.run(QStringLiteral("quickview/floor"), floorSide(quickViewFloor));
    paths.workLines(kOpenMs,
                    {
                        {"quick-view hub: open", "quickview.hub.whole"},
                        {"customers' grid: open on its first screenful", "quickview.customers.whole"},
                        {"vendors' grid: open", "quickview.suppliers.whole"},
                        {"employee datasheet: open", "quickview.employees.whole"},
                        {"payroll datasheet: open", "quickview.payroll.whole"},
                        {"payables datasheet: open", "quickview.payables.whole"},
                    });
    paths.waitLines(
        kStepMs,
        {
            {"customers' grid: Ctrl+End, the next rows read", "quickview.customers.end"},
            {"customers' grid: \"City\" dragged first, every customer sorted", "quickview.customers.drag"},
        },
        kNoRatio);
    paths.waitLines(0, {
                           {"  customers' grid: its data read", "quickview.customers"},
                           {"  vendors' grid: its data read", "quickview.suppliers"},
                           {"  employee datasheet: its data read", "quickview.employees"},
                           {"  payroll datasheet: its data read", "quickview.payroll"},
                           {"  payables datasheet: its data read", "quickview.payables"},
                       });
    return success();
}

} // namespace braidmere::bench
