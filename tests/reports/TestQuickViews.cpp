// The quick views over a real database file: the hub and the windows its six entries open, the two
// sortable grids (their columns, widths, bold header and shading, the column drag and the sort on the column
// dragged first), and the three read-only datasheets (headings, formats, order, keys).
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/GridModel.h"
#include "data/KindProxyModel.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "reports/QuickViews.h"
#include "reports/screens/DatasheetScreen.h"
#include "reports/screens/QuickViewGridScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"
#include "widgets/screens/ColumnDragSort.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Twips to pixels at the test screen's 96 dots per inch.
constexpr double kQuickPixelsPerTwip = 1.0 / 15.0;

// Sends one mouse event straight to the widget with sendEvent, so its handler has run by the time
// this returns and the caller can check the result at once. button is the button that changed and
// held the buttons still down afterwards: a move passes NoButton with LeftButton held, and a
// release passes LeftButton with none held.
void quickMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Reads the header texts in the model's own column order, which a column moved in the view does
// not change, so the lists compared with it do not depend on any drag.
QStringList headersOf(const QAbstractItemModel& model) {
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    return headers;
}

// What a view shows of one column, row by row.
QStringList shownColumn(const QAbstractItemModel& model, int column) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, column).data().toString();
    return shown;
}

// Parses a decimal text into Money and returns its whole units, the value these tests bind into
// money columns; every amount passed here is a plain decimal text such as "1234.5" or "-0.5".
qint64 dollars(const char* amount) {
    return Money::parse(QString::fromLatin1(amount))->units();
}

} // namespace

// Each slot runs on a fresh database holding the four customers of setUp, with the reports screens
// registered and a host window shown.
class TestQuickViews : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void hubEntriesOpenTheirWindows_data();
    void hubEntriesOpenTheirWindows();
    void gridsShowTheirColumns_data();
    void gridsShowTheirColumns();
    void numbersSortAsNumbers();
    void everyCustomerOrderHasAnIndex_data();
    void everyCustomerOrderHasAnIndex();
    void clickOnAHeaderNeitherDragsNorSorts();
    void dragStartsAfterFiftyTwipsAcrossAndDown_data();
    void dragStartsAfterFiftyTwipsAcrossAndDown();
    void dropMovesTheColumnAndSortsOnIt();
    void dropOnADataRowChangesNothing();
    void reopenedGridShowsTheQueryOrder();
    void datasheetsShowTheirColumns_data();
    void datasheetsShowTheirColumns();
    void datasheetFormats();
    void datasheetOrders();
    void downOnTheLastRow_data();
    void downOnTheLastRow();

private:
    // The host goes into the registry before the reports screens are registered and before any
    // screen is shown, which is what lets hubEntriesOpenTheirWindows find the host as the hub's
    // parent. The four customers serve the sorts. The names Zeller, Adams, miller and Baker put
    // the lower-case name between Baker and Zeller only when letter case is ignored. The titles
    // Ms., Dr., none and Mr. give a NULL to sort first.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        m_host = std::make_unique<TestHostWindow>();
        m_host->resize(1000, 700);
        ScreenRegistry::instance().setHost(m_host.get());
        m_host->show();
        registerReportsScreens(ScreenRegistry::instance());
        addCustomer("C1", "Zeller", "Amy", "Ms.", "Tempe");
        addCustomer("C2", "Adams", "Zoe", "Dr.", "Mesa");
        // A null QString variant binds as SQL NULL rather than an empty text, so C3 has no title
        // at all.
        addCustomer("C3", "miller", "Bob", QVariant(QMetaType(QMetaType::QString)), "Phoenix");
        addCustomer("C4", "Baker", "Cy", "Mr.", "Apache Junction");
    }
    // Undoes setUp in reverse: the registry forgets its screens and its host before the host
    // window itself is destroyed.
    void tearDown() override {
        ScreenRegistry::instance().clear();
        ScreenRegistry::instance().setHost(nullptr);
        m_host.reset();
    }

    // The last name is stored as CompanyName and the country is always USA; a title may be a null
    // variant to store NULL.
    static void addCustomer(const char* id, const char* last, const char* first, const QVariant& title,
                            const char* city) {
        RUN_OK(
            GetConnection(),
            QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, City, "
                           "Country) VALUES (?, ?, ?, ?, ?, 'USA')"),
            {QString::fromLatin1(id), QString::fromLatin1(last), QString::fromLatin1(first), title,
             QString::fromLatin1(city)});
    }

    // Returns null when the registry yields nothing or a screen of another class, and then skips
    // the resize. Waiting for the window to be exposed gives the header its real section positions
    // before any point is worked out from them.
    QuickViewGridScreen* openGrid(const QString& name) {
        auto* grid = qobject_cast<QuickViewGridScreen*>(ScreenRegistry::instance().show(name));
        if (grid) {
            // Wide enough to show the first six columns whole.
            grid->resize(1000, 400);
            (void)QTest::qWaitForWindowExposed(grid);
        }
        return grid;
    }
    // Column 0 is the customer or supplier number, so this list is the row order the grid shows.
    static QStringList gridIds(QuickViewGridScreen* grid) { return shownColumn(grid->rows(), 0); }
    // The grids of a quick-view window and of a datasheet, by their given names.
    static QTableView* flexGrid(QuickViewGridScreen* grid) {
        // findChild searches the whole tree under the screen and yields null when no child has
        // that object name.
        return grid->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"));
    }
    static QTableView* dataGrid(DatasheetScreen* sheet) {
        return sheet->findChild<QTableView*>(QStringLiteral("grdDataGrid"));
    }
    // The middle of the header of the column standing at this place.
    static QPointF headerPoint(QuickViewGridScreen* grid, int place) {
        // logicalIndex turns a place on screen into the model column standing there, and
        // sectionViewportPosition is that section's left edge in the header viewport. The result
        // is the section's centre in the coordinates pressAndMove and releaseAt use. After
        // ContactTitle is dropped first, headerPoint(grid, 0) is the centre of ContactTitle, not
        // of CustomerID.
        QHeaderView* header = flexGrid(grid)->horizontalHeader();
        const int column = header->logicalIndex(place);
        return {double(header->sectionViewportPosition(column) + header->sectionSize(column) / 2),
                header->height() / 2.0};
    }
    // One press and a single move with no release, so the drag state can be checked in between.
    // The move is given in twips and scaled to pixels: 60 twips become 4 pixels, and 30 across and
    // 25 down become 2 and about 1.67.
    static void pressAndMove(QuickViewGridScreen* grid, QPointF at, QPointF twips) {
        QWidget* header = flexGrid(grid)->horizontalHeader()->viewport();
        quickMouse(header, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        quickMouse(header, QEvent::MouseMove, at + twips * kQuickPixelsPerTwip, Qt::NoButton, Qt::LeftButton);
    }
    // The point is in header viewport coordinates even when it lies below the header, as in
    // dropOnADataRowChangesNothing.
    static void releaseAt(QuickViewGridScreen* grid, QPointF at) {
        quickMouse(flexGrid(grid)->horizontalHeader()->viewport(), QEvent::MouseButtonRelease, at,
                   Qt::LeftButton, Qt::NoButton);
    }
    // Null when the registered screen is not a DatasheetScreen.
    DatasheetScreen* openDatasheet(const QString& name) {
        return qobject_cast<DatasheetScreen*>(ScreenRegistry::instance().show(name));
    }

    std::unique_ptr<TestHostWindow> m_host;
};

// Each row names the hub's button, its text exactly (spaces included), and the registry name its
// click is expected to open.
void TestQuickViews::hubEntriesOpenTheirWindows_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Customers") << "Label1"
                               << "Customers"
                               << "CustomersGrid";
    QTest::newRow("Products") << "Label4"
                              << "Products / Inventory "
                              << "Form9";
    QTest::newRow("Payroll") << "Label7"
                             << " Payroll "
                             << "PayrollDatabase";
    QTest::newRow("Employee") << "Label2"
                              << "Employee"
                              << "EmployeeDatabase";
    QTest::newRow("Suppliers") << "Label5"
                               << "Suppliers"
                               << "SuppliersDatabase";
    QTest::newRow("Payables") << "Label6"
                              << "Payables"
                              << "PayablesDatabase";
}

// Form9 is registered before the hub opens as a bare shared QWidget, so the Products entry has a
// window to open. The hub must be a tool window owned by the host. Each entry is a QPushButton
// found by object name, enabled, carrying the exact text of its data row.
void TestQuickViews::hubEntriesOpenTheirWindows() {
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QString, opens);
    // The all-products window belongs to the catalogue: a stand-in under its name.
    ScreenRegistry::instance().add(
        {QStringLiteral("Form9"), ScreenMode::Window, ScreenInstances::Shared, [] { return new QWidget; }});
    ScreenRegistry& registry = ScreenRegistry::instance();
    QWidget* hub = registry.show(QStringLiteral("Frmdatabases"));
    QVERIFY(hub);
    QCOMPARE(hub->windowTitle(), QStringLiteral("Quick View of Information- See Reports to Print"));
    QCOMPARE(hub->windowType(), Qt::Tool);
    QCOMPARE(hub->parentWidget(), m_host.get());
    auto* label = hub->findChild<QPushButton*>(entry);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QVERIFY(label->isEnabled());

    label->click();
    QVERIFY(registry.isOpen(opens));
    // Held in a QPointer so a window deleted between the two clicks would compare as null rather
    // than leave a dangling pointer.
    QPointer<QWidget> window = registry.openInstances(opens).value(0);
    // Form9 is the bare QWidget registered above, with no window type of its own, so only the
    // other five entries are checked for Qt::Tool.
    if (opens != QLatin1String("Form9"))
        QCOMPARE(window->windowType(), Qt::Tool); // above the program's other windows
    // A second click brings the same window forward; the hub stays open.
    label->click();
    // A single instance after two clicks shows the second click reused the window instead of
    // opening another.
    QCOMPARE(registry.openInstances(opens).size(), 1);
    QCOMPARE(registry.openInstances(opens).value(0), window.data());
    QVERIFY(registry.isOpen(QStringLiteral("Frmdatabases")));
}

// Widths are compared as twips / 15 pixels with integer division: 1245 becomes 83 and 2280 becomes
// 152. The customers grid lists eleven columns, the last one hidden; the suppliers grid sets a
// width on all twelve.
void TestQuickViews::gridsShowTheirColumns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("twips"); // -1: the grid's standard width; 0: hidden
    QTest::newRow("customers")
        << "CustomersGrid"
        << "Customers"
        << QStringList{"CustomerID", "CustomerName", "ContactName", "ContactTitle", "Address", "City",
                       "State",      "PostalCode",   "Phone",       "Cell",         "O"}
        << QList<int>{1245, 2280, 1620, 1305, 2070, -1, -1, 1155, -1, 1575, 0};
    QTest::newRow("suppliers") << "SuppliersDatabase"
                               << "Suppliers"
                               << QStringList{"SupplierID",  "Address",      "City",       "CompanyName",
                                              "ContactName", "ContactTitle", "Country",    "Fax",
                                              "HomePage",    "Phone",        "PostalCode", "Region"}
                               << QList<int>{1215, 1500, 2055, 1830, 1725, 2415,
                                             1125, 1230, 1230, 1230, 1980, 1995};
}

void TestQuickViews::gridsShowTheirColumns() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, twips);
    QuickViewGridScreen* grid = openGrid(name);
    QVERIFY(grid);
    QCOMPARE(grid->windowTitle(), caption);
    QCOMPARE(grid->windowType(), Qt::Tool);
    QCOMPARE(grid->findChild<QPushButton*>(QStringLiteral("cmdClose"))->text(), QStringLiteral("&Close"));
    QCOMPARE(headersOf(grid->rows()), headers);
    QHeaderView* header = flexGrid(grid)->horizontalHeader();
    // A hidden column is checked only for being hidden; its width is not compared.
    for (int c = 0; c < twips.size(); ++c) {
        if (twips.at(c) == 0)
            QVERIFY(header->isSectionHidden(c));
        else
            QCOMPARE(header->sectionSize(c),
                     twips.at(c) < 0 ? header->defaultSectionSize() : twips.at(c) / 15);
    }
    QVERIFY(header->font().bold());
    QVERIFY(!flexGrid(grid)->verticalHeader()->isVisible());
    // The model's own flags leave out ItemIsEditable and the view has no edit triggers either;
    // both are checked, so neither alone can make a cell editable.
    QVERIFY(!(grid->rows().flags(grid->rows().index(0, 0)) & Qt::ItemIsEditable));
    QCOMPARE(flexGrid(grid)->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Inserted as 10, 2, 9 so that neither the insertion order nor a text sort, which would give "10",
// "2", "9", can produce the expected 2, 9, 10.
void TestQuickViews::numbersSortAsNumbers() {
    // Vendor numbers 2, 9 and 10: as texts 10 would come first.
    for (qint64 id : {10, 2, 9})
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Suppliers (SupplierID, CompanyName) VALUES (?, ?)"),
               {id, QStringLiteral("Vendor %1").arg(id)});
    QuickViewGridScreen* grid = openGrid(QStringLiteral("SuppliersDatabase"));
    QCOMPARE(gridIds(grid), (QStringList{"2", "9", "10"}));
}

// The rows are named after the column headers; indices 0 to 9 cover every column but the hidden
// eleventh.
void TestQuickViews::everyCustomerOrderHasAnIndex_data() {
    QTest::addColumn<int>("column");
    // Every column a user can drag first; the hidden country cannot be taken hold of.
    for (int c = 0; c < 10; ++c)
        QTest::newRow(qPrintable(quickviews::customersGrid().columns.at(c).header)) << c;
}

// gridRows builds the query whose order is led by the given column. SQLite's EXPLAIN QUERY PLAN
// yields one row per plan step with its text in column 3. A step mentioning a TEMP B-TREE means a
// sort in memory, and USING INDEX means rows come straight off an index.
void TestQuickViews::everyCustomerOrderHasAnIndex() {
    QFETCH(int, column);
    // Ten years of customers are sorted by reading an index, never by sorting the table.
    QSqlQuery explain(GetConnection());
    QVERIFY(explain.exec(QStringLiteral("EXPLAIN QUERY PLAN ") +
                         quickviews::gridRows(quickviews::customersGrid(), column).sql));
    QStringList plan;
    while (explain.next())
        plan << explain.value(3).toString();
    // Joined with spaces for the search and with line breaks for the failure message, so a failure
    // prints the whole plan.
    QVERIFY2(!plan.join(u' ').contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan.join(u'\n')));
    QVERIFY2(plan.join(u' ').contains(QStringLiteral("USING INDEX")), qPrintable(plan.join(u'\n')));
}

// A click is a press and release at one point with no move between. Nothing may be dragged or stay
// armed, every column keeps its place, and the rows stay in order C1 to C4, so a header click does
// not sort either.
void TestQuickViews::clickOnAHeaderNeitherDragsNorSorts() {
    QuickViewGridScreen* grid = openGrid(QStringLiteral("CustomersGrid"));
    QCOMPARE(gridIds(grid), (QStringList{"C1", "C2", "C3", "C4"}));
    QHeaderView* header = flexGrid(grid)->horizontalHeader();
    // Place 3 is ContactTitle, the same column the drag slots take hold of.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerPoint(grid, 3).toPoint());
    QCOMPARE(grid->columnDrag().dragColumn(), -1);
    QVERIFY(!grid->columnDrag().isArmed());
    for (int place = 0; place < 11; ++place)
        QCOMPARE(header->logicalIndex(place), place);
    QCOMPARE(gridIds(grid), (QStringList{"C1", "C2", "C3", "C4"}));
}

// The threshold is 50 twips, counted as the distance across plus the distance down, in either
// direction across. So 30 + 25 = 55 starts a drag and 30 + 15 = 45 does not; moving back 45 does
// not, back 60 does.
void TestQuickViews::dragStartsAfterFiftyTwipsAcrossAndDown_data() {
    QTest::addColumn<QPointF>("move"); // twips
    QTest::addColumn<bool>("drags");
    QTest::newRow("30 across and 25 down: 55") << QPointF(30, 25) << true;
    QTest::newRow("30 across and 15 down: 45") << QPointF(30, 15) << false;
    QTest::newRow("45 back across") << QPointF(-45, 0) << false;
    QTest::newRow("60 back across") << QPointF(-60, 0) << true;
}

// The grid stays armed while the button is held, whether or not the move passed the threshold;
// dragColumn names column 3 only once it has, and is -1 before.
void TestQuickViews::dragStartsAfterFiftyTwipsAcrossAndDown() {
    QFETCH(QPointF, move);
    QFETCH(bool, drags);
    QuickViewGridScreen* grid = openGrid(QStringLiteral("CustomersGrid"));
    pressAndMove(grid, headerPoint(grid, 3), move);
    QVERIFY(grid->columnDrag().isArmed());
    QCOMPARE(grid->columnDrag().dragColumn(), drags ? 3 : -1);
}

void TestQuickViews::dropMovesTheColumnAndSortsOnIt() {
    QuickViewGridScreen* grid = openGrid(QStringLiteral("CustomersGrid"));
    QHeaderView* header = flexGrid(grid)->horizontalHeader();
    // Pressed on the third column two pixels short of the fourth, the pointer crosses into the fourth before
    // it has gone 50 twips: the fourth is dragged.
    const QPointF nearEdge(header->sectionViewportPosition(2) + header->sectionSize(2) - 2,
                           header->height() / 2.0);
    // Worked through: if the third section starts at x and is w wide, the press is at x + w - 2
    // and the 60-twip move ends at x + w + 2, four pixels on and inside the fourth section.
    pressAndMove(grid, nearEdge, QPointF(60, 0));
    QCOMPARE(grid->columnDrag().dragColumn(), 3);
    // Taken before the drop so the moved column can be shown to keep its width.
    const int width = header->sectionSize(3);
    // Released over the centre of place 0, where CustomerID stands.
    releaseAt(grid, headerPoint(grid, 0));
    // ContactTitle first, the first three one place on, the rest where they were.
    QCOMPARE(header->logicalIndex(0), 3);
    QCOMPARE(header->logicalIndex(1), 0);
    QCOMPARE(header->logicalIndex(2), 1);
    QCOMPARE(header->logicalIndex(3), 2);
    for (int place = 4; place < 11; ++place)
        QCOMPARE(header->logicalIndex(place), place);
    QCOMPARE(header->sectionSize(3), width);
    // The hidden last column stays hidden after the move.
    QVERIFY(header->isSectionHidden(10));
    // By title: no title first, then "Dr.", "Mr.", "Ms.".
    QCOMPARE(gridIds(grid), (QStringList{"C3", "C2", "C4", "C1"}));
    // Silver by place, whichever column stands there.
    QTest::qWait(0);
    const QImage shown = flexGrid(grid)->viewport()->grab().toImage();
    // Samples a pixel 3 in from the left edge of a visual place and 3 down, inside the first data
    // row and clear of the grid lines. The colours alternate silver and white by place, so
    // ContactTitle, now at place 0, is silver.
    const auto cellColour = [&](int place) {
        const int column = header->logicalIndex(place);
        return shown.pixelColor(header->sectionViewportPosition(column) + 3, 3);
    };
    QCOMPARE(cellColour(0), QColor(192, 192, 192));
    QCOMPARE(cellColour(1), QColor(Qt::white));
    QCOMPARE(cellColour(2), QColor(192, 192, 192));
    QCOMPARE(cellColour(3), QColor(Qt::white));

    // Then the city, dragged onto the first place: the sort follows the column now first, letter case aside.
    pressAndMove(grid, headerPoint(grid, 5), QPointF(60, 0));
    releaseAt(grid, headerPoint(grid, 0));
    QCOMPARE(header->logicalIndex(0), 5);
    QCOMPARE(shownColumn(grid->rows(), 5), (QStringList{"Apache Junction", "Mesa", "Phoenix", "Tempe"}));
}

// The drag has started on column 3 but is let go over the first data row rather than the header,
// so every column keeps its place and the rows their order.
void TestQuickViews::dropOnADataRowChangesNothing() {
    QuickViewGridScreen* grid = openGrid(QStringLiteral("CustomersGrid"));
    QHeaderView* header = flexGrid(grid)->horizontalHeader();
    pressAndMove(grid, headerPoint(grid, 3), QPointF(60, 0));
    QCOMPARE(grid->columnDrag().dragColumn(), 3);
    // headerPoint's y is half the header height, so adding the height plus 5 puts the release half
    // a header height plus five pixels below the header's bottom edge.
    releaseAt(grid, headerPoint(grid, 0) + QPointF(0, header->height() + 5));
    for (int place = 0; place < 11; ++place)
        QCOMPARE(header->logicalIndex(place), place);
    QCOMPARE(gridIds(grid), (QStringList{"C1", "C2", "C3", "C4"}));
}

// Dropping CustomerName first sorts by name, with the lower-case miller between Baker and Zeller.
// After the window is closed and C0 "Neu" is added, the reopened grid lists C0 first. By name, Neu
// would fall between miller and Zeller, so this shows neither the moved column nor its sort
// outlived the close.
void TestQuickViews::reopenedGridShowsTheQueryOrder() {
    QPointer<QuickViewGridScreen> grid = openGrid(QStringLiteral("CustomersGrid"));
    pressAndMove(grid, headerPoint(grid, 1), QPointF(60, 0));
    releaseAt(grid, headerPoint(grid, 0));
    QCOMPARE(gridIds(grid), (QStringList{"C2", "C4", "C3", "C1"})); // Adams, Baker, miller, Zeller
    // Closed, the window goes: the next opening reads the table afresh in the query's order.
    grid->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    // QTRY_VERIFY keeps processing events until the closed window has actually been deleted.
    QTRY_VERIFY(grid.isNull());
    QVERIFY(!ScreenRegistry::instance().isOpen(QStringLiteral("CustomersGrid")));
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('C0', 'Neu')"));
    grid = openGrid(QStringLiteral("CustomersGrid"));
    QHeaderView* header = flexGrid(grid)->horizontalHeader();
    for (int place = 0; place < 11; ++place)
        QCOMPARE(header->logicalIndex(place), place);
    QCOMPARE(gridIds(grid), (QStringList{"C0", "C1", "C2", "C3", "C4"}));
}

// An empty grid caption means the caption label stays hidden; only the payables sheet shows one.
void TestQuickViews::datasheetsShowTheirColumns_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("gridCaption");
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("employees") << "EmployeeDatabase"
                               << "Employees"
                               << ""
                               << QStringList{"EmployeeID",
                                              "LastName",
                                              "FirstName",
                                              "Gender",
                                              "EmployeeSS",
                                              "BirthDate",
                                              "Address",
                                              "City",
                                              "Region",
                                              "PostalCode",
                                              "Country",
                                              "EmgContact",
                                              "EmgPhone",
                                              "HomePhone",
                                              "Extension",
                                              "PayRate",
                                              "TypeRate",
                                              "Dependents",
                                              "HireDate",
                                              "TerminationDate",
                                              "ReasonForTermination",
                                              "Title",
                                              "ReportsTo",
                                              "Notes"};
    QTest::newRow("payroll") << "PayrollDatabase"
                             << "Payroll"
                             << ""
                             << QStringList{"EmployeeID", "PayrollID",  "PayPeriodBegin", "PayPeriodEnd",
                                            "LastName",   "FirstName",  "PayRate",        "TypeRate",
                                            "NetTotal",   "GrossTotals"};
    QTest::newRow("payables") << "PayablesDatabase"
                              << "Payables Database"
                              << "Payables Database"
                              << QStringList{"BusinessID", "Name",       "Address",    "City",
                                             "State",      "Zip",        "Phone",      "SupplierID",
                                             "AmountDue",  "Balance",    "Date",       "30Days",
                                             "60Days",     "90Days",     "Due",        "InvoiceNumber",
                                             "Paid",       "Paid30Days", "Paid60Days", "Paid90Days"};
}

// The headings are read from the grid's model in model order and must match the data row exactly.
void TestQuickViews::datasheetsShowTheirColumns() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, gridCaption);
    QFETCH(QStringList, headings);
    DatasheetScreen* sheet = openDatasheet(name);
    QVERIFY(sheet);
    QCOMPARE(sheet->objectName(), name);
    QCOMPARE(sheet->windowTitle(), caption);
    QCOMPARE(sheet->windowType(), Qt::Tool);
    QCOMPARE(headersOf(*dataGrid(sheet)->model()), headings);
    const auto* captionLabel = sheet->findChild<QLabel*>(QStringLiteral("lblGridCaption"));
    QCOMPARE(captionLabel->isVisible(), !gridCaption.isEmpty());
    if (!gridCaption.isEmpty())
        QCOMPARE(captionLabel->text(), gridCaption);
    // The grid alone: neither strip shows, and nothing in the grid is editable.
    QVERIFY(!sheet->frame().picButtons->isVisible());
    QVERIFY(!sheet->frame().picStatBox->isVisible());
    QCOMPARE(dataGrid(sheet)->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Two employees, two paychecks and one payable go in with amounts as Money units; each sheet is
// then read cell by cell as displayed text.
void TestQuickViews::datasheetFormats() {
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO Employees (EmployeeID, LastName, EmployeeSS, PayRate, BirthDate) VALUES "
                       "(7, 'Ames', '123-45-6789', ?, '1980-03-07'), (12, 'Cole', '987654321', ?, NULL)"),
        {dollars("1234.5"), dollars("-5")});
    // The second paycheck's gross is negative: the "Currency" format shows it in parentheses, where
    // "$"#,##0.00 would show -$1,234.50.
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Payroll (EmployeeID, LastName, DatePaid, PayRate, TaxableThisPeriod, Totals) "
               "VALUES (7, 'Ames', '2026-03-02', ?, ?, ?), (9, 'Bell', '2026-03-09', ?, ?, ?)"),
           {dollars("12.25"), dollars("-0.5"), dollars("1000"), dollars("8"), dollars("1234.56"),
            dollars("-1234.5")});
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Supplier (Name, AmountDue, Balance, Paid, Paid1, Paid2, Paid3, Date1) "
                          "VALUES ('Hair Co', ?, ?, ?, ?, ?, ?, '2026-02-01')"),
           {dollars("100"), dollars("-25.5"), dollars("0"), dollars("50"), dollars("75.5"), dollars("0.01")});

    DatasheetScreen* employees = openDatasheet(QStringLiteral("EmployeeDatabase"));
    const QAbstractItemModel& e = *dataGrid(employees)->model();
    QCOMPARE(shownColumn(e, 0), (QStringList{"7", "12"})); // the employee number plain
    // Only the last four digits of a social security number show. With dashes the dashes stay, so
    // 123-45-6789 reads ***-**-6789; the nine bare digits 987654321 read five stars then 4321.
    QCOMPARE(shownColumn(e, 4), (QStringList{"***-**-6789", "*****4321"}));
    // Dates stored as ISO text show as month/day/year without leading zeros, and a NULL date shows
    // empty.
    QCOMPARE(shownColumn(e, 5), (QStringList{"3/7/1980", ""}));
    // Negative amounts show in parentheses: -5 reads ($5.00), while 1234.5 gains a thousands comma
    // and two decimals.
    QCOMPARE(shownColumn(e, 15), (QStringList{"$1,234.50", "($5.00)"}));

    DatasheetScreen* payroll = openDatasheet(QStringLiteral("PayrollDatabase"));
    const QAbstractItemModel& p = *dataGrid(payroll)->model();
    // The column headed PayPeriodBegin shows the DatePaid values; rows come in employee order, 7
    // then 9.
    QCOMPARE(shownColumn(p, 2), (QStringList{"3/2/2026", "3/9/2026"}));
    QCOMPARE(shownColumn(p, 6), (QStringList{"$12.25", "$8.00"}));
    // The column headed NetTotal shows TaxableThisPeriod and the one headed GrossTotals shows
    // Totals, so -0.5 reads ($0.50) and -1234.5 reads ($1,234.50).
    QCOMPARE(shownColumn(p, 8), (QStringList{"($0.50)", "$1,234.56"}));
    QCOMPARE(shownColumn(p, 9), (QStringList{"$1,000.00", "($1,234.50)"}));

    DatasheetScreen* payables = openDatasheet(QStringLiteral("PayablesDatabase"));
    const QAbstractItemModel& b = *dataGrid(payables)->model();
    // By heading, columns 8 to 11 are AmountDue, Balance, Date and 30Days, and 16 to 19 are Paid,
    // Paid30Days, Paid60Days and Paid90Days. The expected texts put Date1 under 30Days and Paid,
    // Paid1, Paid2 and Paid3 under the four paid columns.
    QCOMPARE(shownColumn(b, 8), QStringList{"$100.00"});
    QCOMPARE(shownColumn(b, 9), QStringList{"($25.50)"});
    QCOMPARE(shownColumn(b, 11), QStringList{"2/1/2026"});
    // A zero amount shows as $0.00 rather than empty, and a single cent as $0.01.
    QCOMPARE(shownColumn(b, 16), QStringList{"$0.00"});
    QCOMPARE(shownColumn(b, 17), QStringList{"$50.00"});
    QCOMPARE(shownColumn(b, 18), QStringList{"$75.50"});
    QCOMPARE(shownColumn(b, 19), QStringList{"$0.01"});
}

// Payroll rows list by employee number. The expected IDs show employee 3's paychecks numbered 1
// and 3 and employee 1's numbered 2, following the order of entry.
void TestQuickViews::datasheetOrders() {
    // Paychecks of employees 3, 1, 3 and 2, entered in that order: listed by employee.
    for (int employee : {3, 1, 3, 2})
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Payroll (EmployeeID, LastName) VALUES (?, ?)"),
               {employee, QStringLiteral("E%1").arg(employee)});
    DatasheetScreen* payroll = openDatasheet(QStringLiteral("PayrollDatabase"));
    QCOMPARE(shownColumn(*dataGrid(payroll)->model(), 0), (QStringList{"1", "2", "3", "3"}));
    // Employee 3's two paychecks, in either order.
    QStringList third = shownColumn(*dataGrid(payroll)->model(), 1).mid(2);
    // The order between equal employee numbers is not fixed, so the two IDs are sorted before
    // comparing.
    third.sort();
    QCOMPARE(third, (QStringList{"1", "3"}));

    // Payables as they were entered, whatever their names.
    for (const char* name : {"Zeta", "Alpha", "Mid"})
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Supplier (Name) VALUES (?)"),
               {QString::fromLatin1(name)});
    DatasheetScreen* payables = openDatasheet(QStringLiteral("PayablesDatabase"));
    // Column 1 is headed Name; Zeta, Alpha, Mid is neither alphabetical nor reversed, so only the
    // order of entry matches it.
    QCOMPARE(shownColumn(*dataGrid(payables)->model(), 1), (QStringList{"Zeta", "Alpha", "Mid"}));

    // Employees by number.
    for (int id : {12, 3, 7})
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Employees (EmployeeID, LastName) VALUES (?, 'X')"), {id});
    DatasheetScreen* employees = openDatasheet(QStringLiteral("EmployeeDatabase"));
    // 12, 3, 7 come back as 3, 7, 12, a numeric order; as texts 12 would lead.
    QCOMPARE(shownColumn(*dataGrid(employees)->model(), 0), (QStringList{"3", "7", "12"}));
}

// Only the payables sheet beeps at Down on its last row.
void TestQuickViews::downOnTheLastRow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("beeps");
    QTest::newRow("payables beep") << "PayablesDatabase" << true;
    QTest::newRow("payroll is silent") << "PayrollDatabase" << false;
    QTest::newRow("employees are silent") << "EmployeeDatabase" << false;
}

// Each run puts three rows into all three tables so whichever sheet opens has three. The session's
// cursor counts from 1 and the view's current row from 0: after two Downs from the first row the
// cursor reads 3 and the view row 2. A third Down leaves both where they are and beeps once, on
// the payables sheet only.
void TestQuickViews::downOnTheLastRow() {
    QFETCH(QString, name);
    QFETCH(bool, beeps);
    for (int n = 1; n <= 3; ++n) {
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Supplier (Name) VALUES (?)"),
               {QStringLiteral("B%1").arg(n)});
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Payroll (EmployeeID) VALUES (?)"), {n});
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Employees (LastName) VALUES (?)"),
               {QStringLiteral("E%1").arg(n)});
    }
    DatasheetScreen* sheet = openDatasheet(name);
    RecordSession& rows = sheet->frame().session();
    // The spy is attached before any key, so a beep from the first two Downs would be counted too.
    QSignalSpy beeped(&rows, &RecordSession::beeped);
    // Keys go to the grid while it holds focus, as a user's would.
    dataGrid(sheet)->setFocus();
    // Down moves on, silently, to the last row.
    QTest::keyClick(dataGrid(sheet), Qt::Key_Down);
    QTest::keyClick(dataGrid(sheet), Qt::Key_Down);
    QCOMPARE(rows.cursor().position().value(), 3);
    QCOMPARE(beeped.count(), 0);
    QTest::keyClick(dataGrid(sheet), Qt::Key_Down);
    QCOMPARE(rows.cursor().position().value(), 3);
    QCOMPARE(beeped.count(), beeps ? 1 : 0);
    QCOMPARE(dataGrid(sheet)->currentIndex().row(), 2);
    // Home goes to the first row; Escape closes the datasheet.
    QTest::keyClick(dataGrid(sheet), Qt::Key_Home);
    QCOMPARE(rows.cursor().position().value(), 1);
    // Held in a QPointer so the wait below can see the sheet's deletion after Escape.
    QPointer<DatasheetScreen> open = sheet;
    QTest::keyClick(dataGrid(sheet), Qt::Key_Escape);
    QTRY_VERIFY(open.isNull());
}

BRAIDMERE_TEST(TestQuickViews)
#include "TestQuickViews.moc"
