// The read-only grid model: rows read a batch at a time as the view is scrolled to them, each cell shown by
// its column's kind, a new statement of the same columns keeping a view's widths, failures said.
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/GridModel.h"
#include "data/TransactionScope.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QScrollBar>
#include <QTableView>

using namespace braidmere;

class TestGridModel : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void showsEachColumnByItsKind_data();
    void showsEachColumnByItsKind();
    void readsRowsAsTheyAreScrolledTo();
    void sameColumnsKeepTheirWidths();
    void aFailureLeavesTheRowsShown();
    void namedColumnsShowBeforeTheFirstRead();

private:
    void setUp() override { QVERIFY(test::startFreshDatabase().ok()); }
    // Products named P0001, P0002, ..., the first at $12.50, discontinued, 7.5 per cent state tax.
    void addProducts(int count) {
        TransactionScope scope(GetConnection());
        for (int i = 1; i <= count; ++i) {
            const Result<Written> written = Write(
                GetConnection(),
                {QStringLiteral("INSERT INTO Products (ProductName, SalesPrice, Discontinued, StateSalesTax, "
                                "Quantity) VALUES (?, ?, ?, ?, ?)"),
                 {QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')),
                  QVariant::fromValue(Money::fromCents(1250 * i)), i == 1, 7.5, 3 * i}});
            QVERIFY2(written, qPrintable(written.error()));
        }
        QVERIFY(scope.commit());
    }
    static Statement products(const QString& from = QStringLiteral("P0000")) {
        return {
            QStringLiteral("SELECT ProductName AS Name, SalesPrice AS Price, Discontinued, StateSalesTax, "
                           "Quantity, '2026-03-14' AS Day FROM Products WHERE ProductName > ? "
                           "ORDER BY ProductName"),
            {from}};
    }
};

void TestGridModel::showsEachColumnByItsKind_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("right");
    QTest::newRow("text") << 0 << "Product"
                          << "P0001" << QVariant(QStringLiteral("P0001")) << false;
    // Kinds through the statement's aliases, from the table column each reads.
    QTest::newRow("money") << 1 << "Price"
                           << "$12.50" << QVariant(qlonglong(125000)) << true;
    QTest::newRow("yes/no") << 2 << "Discontinued"
                            << "Yes" << QVariant(qlonglong(1)) << false;
    QTest::newRow("percent") << 3 << "StateSalesTax"
                             << "7.5" << QVariant(7.5) << true;
    QTest::newRow("number") << 4 << "Quantity"
                            << "3" << QVariant(qlonglong(3)) << true;
    // A computed column has the kind it is given.
    QTest::newRow("date given") << 5 << "Day"
                                << "3/14/2026" << QVariant(QStringLiteral("2026-03-14")) << false;
}

void TestGridModel::showsEachColumnByItsKind() {
    QFETCH(int, column);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QVariant, stored);
    QFETCH(bool, right);
    addProducts(2);
    GridModel model;
    model.setColumns({{.caption = QStringLiteral("Product")}, {}, {}, {}, {}, {.kind = ColumnKind::Date}});
    QVERIFY(model.setQuery(GetConnection(), products()));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), caption);
    const QModelIndex cell = model.index(0, column);
    QCOMPARE(model.data(cell).toString(), shown);
    QCOMPARE(model.data(cell, GridModel::StoredRole), stored);
    QCOMPARE(model.stored(0, column), stored);
    QCOMPARE(model.data(cell, Qt::TextAlignmentRole).isValid() &&
                 (model.data(cell, Qt::TextAlignmentRole).toInt() & Qt::AlignRight),
             right);
    QVERIFY(!(model.flags(cell) & Qt::ItemIsEditable));
    // The second product: not discontinued, twice the price.
    if (column == 1)
        QCOMPARE(model.data(model.index(1, column)).toString(), QStringLiteral("$25.00"));
    if (column == 2) {
        QCOMPARE(model.data(model.index(1, column)).toString(), QStringLiteral("No"));
        model.setYesNoAsCheckBox(true);
        QCOMPARE(model.data(cell, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(model.data(model.index(1, column), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }
}

void TestGridModel::readsRowsAsTheyAreScrolledTo() {
    addProducts(600);
    GridModel model;
    QVERIFY(model.setQuery(GetConnection(), products()));
    // One batch read; the statement holds its place for the rest.
    QCOMPARE(model.rowCount(), 256);
    QVERIFY(model.canFetchMore({}));
    QTableView view;
    view.resize(400, 300);
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(model.rowCount(), 256);
    const auto toTheEnd = [&view] {
        view.scrollToBottom();
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    };
    toTheEnd();
    QCOMPARE(model.rowCount(), 512);
    toTheEnd();
    QCOMPARE(model.rowCount(), 600);
    QVERIFY(!model.canFetchMore({}));
    // Every product once, in order, across the batches' edges.
    for (int row : {0, 255, 256, 511, 512, 599})
        QCOMPARE(model.data(model.index(row, 0)).toString(),
                 QStringLiteral("P%1").arg(row + 1, 4, 10, QLatin1Char('0')));
    // Read to its end, the statement holds nothing: a write on another connection is not kept waiting.
    QVERIFY(Write(GetJetConnection(), {QStringLiteral("UPDATE Products SET Quantity = 0")}));
}

void TestGridModel::sameColumnsKeepTheirWidths() {
    addProducts(5);
    GridModel model;
    QVERIFY(model.setQuery(GetConnection(), products()));
    QTableView view;
    view.setModel(&model);
    view.setColumnWidth(0, 123);
    // Another statement of the same columns, with the name's alias spelt alike: the view keeps its widths.
    QVERIFY(model.setQuery(
        GetConnection(),
        {products().sql.replace(QStringLiteral("> ?"), QStringLiteral(">= ?")), {QStringLiteral("P0004")}}));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("P0004"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("$50.00"));
    QCOMPARE(view.columnWidth(0), 123);
    // Written meanwhile, shown once read again.
    QVERIFY(Write(GetConnection(),
                  {QStringLiteral("UPDATE Products SET ProductName = 'P0009' WHERE ProductName = 'P0005'")}));
    QVERIFY(model.refresh());
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("P0009"));
    // No rows: the columns stay.
    model.clearRows();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(view.columnWidth(0), 123);
    // Other columns are another grid.
    QVERIFY(model.setQuery(GetConnection(), {QStringLiteral("SELECT count(*) AS N FROM Products")}));
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.columnName(0), QStringLiteral("N"));
    QCOMPARE(model.columnOf(QStringLiteral("n")), 0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("5"));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
}

void TestGridModel::aFailureLeavesTheRowsShown() {
    addProducts(3);
    GridModel model;
    QVERIFY(model.setQuery(GetConnection(), products()));
    const Result<void> failed =
        model.setQuery(GetConnection(), {QStringLiteral("SELECT ProductName FROM Nowhere")});
    QVERIFY(!failed);
    QVERIFY2(failed.error().contains(QStringLiteral("no such table: Nowhere")), qPrintable(failed.error()));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("$37.50"));
}

void TestGridModel::namedColumnsShowBeforeTheFirstRead() {
    addProducts(2);
    GridModel model;
    model.setTables({QStringLiteral("Products")});
    model.setColumns({{.name = QStringLiteral("Name"), .caption = QStringLiteral("Product")},
                      {.name = QStringLiteral("Price")},
                      {.name = QStringLiteral("Discontinued")},
                      {.name = QStringLiteral("StateSalesTax")},
                      {.name = QStringLiteral("Quantity")},
                      {.name = QStringLiteral("Day"), .kind = ColumnKind::Date}});
    // The header stands before anything is read, with the kinds the tables and the screen give.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Product"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Price"));
    QCOMPARE(model.columnKind(2), ColumnKind::YesNo);
    QCOMPARE(model.columnKind(5), ColumnKind::Date);
    QTableView view;
    view.setModel(&model);
    view.setColumnWidth(1, 77);
    // Read, the columns stay; a kind no table gave (an alias) is the statement's column's.
    QVERIFY(model.setQuery(GetConnection(), products()));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(view.columnWidth(1), 77);
    QCOMPARE(model.columnKind(1), ColumnKind::Money);
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("$12.50"));
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("No"));
    QCOMPARE(model.data(model.index(0, 5)).toString(), QStringLiteral("3/14/2026"));
    // A statement of other names shows its own columns.
    QVERIFY(model.setQuery(GetConnection(), {QStringLiteral("SELECT ProductName FROM Products")}));
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.columnName(0), QStringLiteral("ProductName"));
}

BRAIDMERE_TEST(TestGridModel)
#include "TestGridModel.moc"
