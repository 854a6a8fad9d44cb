// Grid columns formatted by their kind, and the employee column's cell button.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/KindProxyModel.h"
#include "data/screens/EmployeeButtonDelegate.h"
#include "data/screens/FormatGridColumns.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QSqlQueryModel>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A ticket line for a discontinued product: money, a 7.5 per cent discount, a count, a yes/no flag.
const QString kLines = QStringLiteral(
    "SELECT d.OrderDetailID, d.ProductName, d.Quantity, d.SalesPrice, d.Discount, p.Discontinued, "
    "d.TicketDate, d.EmployeeID FROM OrderDetails d JOIN Products p ON p.ProductID = d.ProductID");

// Finds the column whose horizontal header equals caption exactly, case included. It returns -1
// when none does, and callers check for that.
int columnOf(const QAbstractItemModel& model, const QString& caption) {
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal).toString() == caption)
            return c;
    }
    return -1;
}

} // namespace

// Each case runs on a fresh database that setUp fills with two products and two tickets.
class TestFormatGridColumns : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void showsEachColumnByItsKind_data();
    void showsEachColumnByItsKind();
    void employeeColumnGetsItsButton();
    void formattingKeepsTheGridAsItWas();

private:
    void setUp() override;
};

// Product 4 'Gel' is discontinued and 5 'Wax' is not. Ticket 1's line sells Gel at 125000 and
// ticket 2's Wax at -50000. These are ten-thousandths of a dollar, shown as $12.50 and ($5.00).
// Each ticket also gets a 'Cut' service line at 300000, shown as $30.00.
void TestFormatGridColumns::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO Products (ProductID, ProductName, Discontinued) VALUES (4, 'Gel', 1)"));
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO Products (ProductID, ProductName, Discontinued) VALUES (5, 'Wax', 0)"));
    for (int ticket : {1, 2}) {
        RUN_OK(db,
               QStringLiteral(
                   "INSERT INTO OrderDetails (TicketID, ProductID, ProductName, Quantity, SalesPrice, "
                   "Discount, TicketDate, EmployeeID) VALUES (?, ?, ?, 3, ?, 7.5, '2026-03-14', 'E7')"),
               {ticket, ticket == 1 ? 4 : 5, ticket == 1 ? QStringLiteral("Gel") : QStringLiteral("Wax"),
                ticket == 1 ? 125000 : -50000});
        RUN_OK(db,
               QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceName, Quantity, SalesPrice, "
                              "Discount, EmployeeID) VALUES (?, 'Cut', 1, 300000, 10, 'E7')"),
               {ticket});
    }
}

// Each row gives a query, the tables handed to FormatGridColumns, a column caption and the texts
// expected in rows 0 and 1.
void TestFormatGridColumns::showsEachColumnByItsKind_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("first");  // the first row's text
    QTest::addColumn<QString>("second"); // the second row's text

    // The query's own tables tell the kinds; the storage type alone cannot tell money from a count.
    QTest::newRow("money") << kLines << QStringList() << "SalesPrice"
                           << "$12.50"
                           << "($5.00)";
    // Quantity is stored as a plain integer 3 and is shown as it is, not as money.
    QTest::newRow("count is not money") << kLines << QStringList() << "Quantity"
                                        << "3"
                                        << "3";
    // The stored 7.5 shows as a plain number with no per cent sign.
    QTest::newRow("percentage is a number") << kLines << QStringList() << "Discount"
                                            << "7.5"
                                            << "7.5";
    // Discontinued is 1 for Gel and 0 for Wax, shown as Yes and No.
    QTest::newRow("yes/no") << kLines << QStringList() << "Discontinued"
                            << "Yes"
                            << "No";
    // The ISO date '2026-03-14' shows as month/day/year with no leading zeros.
    QTest::newRow("date") << kLines << QStringList() << "TicketDate"
                          << "3/14/2026"
                          << "3/14/2026";
    QTest::newRow("key") << kLines << QStringList() << "OrderDetailID"
                         << "1"
                         << "2";
    QTest::newRow("text") << kLines << QStringList() << "EmployeeID"
                          << "E7"
                          << "E7";
    // A saved query's renamed columns are known by the query's name.
    QTest::newRow("renamed money in a saved query")
        << "SELECT * FROM SelOrderDetails2 ORDER BY TicketID" << QStringList{"SelOrderDetails2"} << "Od2_SP"
        << "$30.00"
        << "$30.00";
    // Od2_Qun and Od2_SP are only known as a count and as money through the view name in tables.
    QTest::newRow("renamed count in a saved query")
        << "SELECT * FROM SelOrderDetails2 ORDER BY TicketID" << QStringList{"SelOrderDetails2"} << "Od2_Qun"
        << "1"
        << "1";
    QTest::newRow("percentage in a saved query")
        << "SELECT * FROM SelOrderDetails2 ORDER BY TicketID" << QStringList{"SelOrderDetails2"} << "Discount"
        << "10"
        << "10";
}

// FormatGridColumns puts a KindProxyModel between the grid and its model and returns it, so the
// test reads the display text through the proxy.
void TestFormatGridColumns::showsEachColumnByItsKind() {
    QFETCH(QString, query);
    QFETCH(QStringList, tables);
    QFETCH(QString, column);
    QFETCH(QString, first);
    QFETCH(QString, second);

    QSqlQueryModel model;
    model.setQuery(query, GetConnection());
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QTableView grid;
    grid.setModel(&model);
    KindProxyModel* proxy = FormatGridColumns(grid, tables);
    QVERIFY(proxy);
    QCOMPARE(grid.model(), proxy);

    // Captions pass through the proxy unchanged, so the source's caption finds the column.
    const int c = columnOf(*proxy, column);
    QVERIFY(c >= 0);
    QCOMPARE(proxy->data(proxy->index(0, c)).toString(), first);
    QCOMPARE(proxy->data(proxy->index(1, c)).toString(), second);
    // The stored values stay as they are.
    QCOMPARE(proxy->data(proxy->index(0, c), KindProxyModel::StoredRole), model.data(model.index(0, c)));
}

// A grid with no model gets no proxy, and a null pointer comes back.
void TestFormatGridColumns::employeeColumnGetsItsButton() {
    QTableView empty;
    QVERIFY(!FormatGridColumns(empty));

    QSqlQueryModel model;
    // The caption must match exactly: a caption that differs only in case gets no button.
    model.setQuery(QStringLiteral("SELECT d.SalesPrice, d.EmployeeID, d.EmployeeID AS employeeid, "
                                  "d.Quantity AS EmployeeID FROM OrderDetails d"),
                   GetConnection());
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QTableView grid;
    grid.setModel(&model);
    FormatGridColumns(grid);

    // Column 1 is the first column captioned exactly EmployeeID. Column 2's "employeeid" differs
    // only in case.
    auto* button = qobject_cast<EmployeeButtonDelegate*>(grid.itemDelegateForColumn(1));
    QVERIFY(button);
    QVERIFY(!grid.itemDelegateForColumn(0));
    QVERIFY(!grid.itemDelegateForColumn(2));
    // Whatever the column holds, a count here.
    QCOMPARE(grid.itemDelegateForColumn(3), button);
    // The button column still shows its value as the plain count 3.
    QCOMPARE(grid.model()->data(grid.model()->index(0, 3)).toString(), QStringLiteral("3"));

    // The button takes room of its own beside the text.
    QStyleOptionViewItem option;
    // The option takes the grid's style so both size hints are measured alike.
    option.initFrom(&grid);
    const QModelIndex cell = grid.model()->index(0, 1);
    QStyledItemDelegate plain;
    QVERIFY(button->sizeHint(option, cell).width() > plain.sizeHint(option, cell).width());

    // Formatting again changes nothing, and a column that stops being the employee column loses it.
    FormatGridColumns(grid);
    // Formatting again does not add a second delegate object under the grid.
    QCOMPARE(grid.findChildren<EmployeeButtonDelegate*>().size(), 1);
    QCOMPARE(grid.itemDelegateForColumn(1), button);
    // In the new query, column 0 is "Employee" and column 1 is EmployeeID. Column 3 no longer
    // exists, so its delegate must be cleared.
    model.setQuery(QStringLiteral("SELECT d.EmployeeID AS Employee, d.EmployeeID FROM OrderDetails d"),
                   GetConnection());
    FormatGridColumns(grid);
    QVERIFY(!grid.itemDelegateForColumn(0));
    QCOMPARE(grid.itemDelegateForColumn(1), button);
    QVERIFY(!grid.itemDelegateForColumn(3));
}

// The grid's hidden column, width and current cell are set on the source model before formatting
// and must survive the model swap.
void TestFormatGridColumns::formattingKeepsTheGridAsItWas() {
    QSqlQueryModel model;
    model.setQuery(kLines + QStringLiteral(" ORDER BY d.TicketID"), GetConnection());
    QTableView grid;
    grid.setModel(&model);
    grid.resize(600, 300);
    grid.setColumnHidden(0, true);
    grid.setColumnWidth(1, 137);
    // Row 1, column 3 is ticket 2's SalesPrice of -50000.
    grid.setCurrentIndex(model.index(1, 3));

    KindProxyModel* proxy = FormatGridColumns(grid);
    QCOMPARE(grid.currentIndex().row(), 1);
    QCOMPARE(grid.currentIndex().column(), 3);
    QVERIFY(grid.isColumnHidden(0));
    QCOMPARE(grid.columnWidth(1), 137);
    QCOMPARE(proxy->data(proxy->index(1, 3)).toString(), QStringLiteral("($5.00)"));

    // Again on the formatted grid: the same proxy, the same cells, the same current row.
    QCOMPARE(FormatGridColumns(grid), proxy);
    QCOMPARE(grid.model(), proxy);
    QCOMPARE(grid.currentIndex().row(), 1);
    QCOMPARE(proxy->data(proxy->index(1, 3)).toString(), QStringLiteral("($5.00)"));

    // A grid that already shows through a proxy keeps its proxy and the tables it was told.
    QSqlQueryModel view;
    view.setQuery(QStringLiteral("SELECT * FROM SelOrderDetails2 ORDER BY TicketID"), GetConnection());
    QTableView other;
    // This proxy belongs to other and is told the view's name through setTable.
    auto* own = new KindProxyModel(&other);
    own->setSourceModel(&view);
    own->setTable(QStringLiteral("SelOrderDetails2"));
    other.setModel(own);
    // The existing proxy and its table are kept. With no tables given, Od2_SP still shows as
    // money.
    QCOMPARE(FormatGridColumns(other), own);
    QCOMPARE(own->data(own->index(0, columnOf(*own, QStringLiteral("Od2_SP")))).toString(),
             QStringLiteral("$30.00"));
}

BRAIDMERE_TEST(TestFormatGridColumns)

#include "TestFormatGridColumns.moc"
