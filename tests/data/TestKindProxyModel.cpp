// The column kinds and the grid proxy that shows and edits money, yes/no and dates by them.
#include "data/ColumnKinds.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/KindProxyModel.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QLineEdit>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

// Registers ColumnKind with Qt's meta-type system, which QTest::addColumn<ColumnKind> and QFETCH
// need in order to carry it as a data column.
Q_DECLARE_METATYPE(braidmere::ColumnKind)

class TestColumnKinds : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void columnKinds_data();
    void columnKinds();
};

// Each row gives a table and a column, the kind ColumnKinds::of should report, and whether
// ColumnKinds::find has an entry at all. Rows marked unknown still expect Text from of(), so Text
// is the fallback when find comes back empty.
void TestColumnKinds::columnKinds_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<bool>("known");
    QTest::newRow("money") << "Orders"
                           << "AllTotal" << ColumnKind::Money << true;
    QTest::newRow("added money") << "Customers"
                                 << "GiftCardBalance" << ColumnKind::Money << true;
    // The same Orders/AllTotal pair spelt in other cases must match, so both the table name and
    // the column name are compared without case.
    QTest::newRow("names without case") << "orders"
                                        << "ALLTOTAL" << ColumnKind::Money << true;
    QTest::newRow("yes/no") << "Customers"
                            << "Active" << ColumnKind::YesNo << true;
    QTest::newRow("percent") << "OrderDetails"
                             << "Discount" << ColumnKind::Percent << true;
    QTest::newRow("date") << "tbl_Appointments"
                          << "Date" << ColumnKind::Date << true;
    QTest::newRow("counter") << "Orders"
                             << "TicketID" << ColumnKind::Number << true;
    QTest::newRow("text") << "Customers"
                          << "Phone" << ColumnKind::Text << true;
    // View columns are looked up under the name the view gives them, such as Od2_SP, rather than
    // the name of the table column behind them.
    QTest::newRow("renamed view column") << "SelOrderDetails2"
                                         << "Od2_SP" << ColumnKind::Money << true;
    QTest::newRow("quantity in view") << "SelOrderDetails"
                                      << "Od_Qun" << ColumnKind::Number << true;
    QTest::newRow("union takes first names") << "SelOrderDetailTot"
                                             << "SalesPrice" << ColumnKind::Money << true;
    QTest::newRow("union percent") << "selorderdetailtot"
                                   << "CitySalesTax" << ColumnKind::Percent << true;
    // Od2_SP exists in another view but not in this union view, so no entry is found here and the
    // kind falls back to Text.
    QTest::newRow("not in the union") << "SelOrderDetailTot"
                                      << "Od2_SP" << ColumnKind::Text << false;
    QTest::newRow("unknown column") << "Customers"
                                    << "Date2" << ColumnKind::Text << false;
    QTest::newRow("unknown table") << "Nowhere"
                                   << "AllTotal" << ColumnKind::Text << false;
}

// of() and find() are checked on the same pair, so the kind reported and whether an entry exists
// must agree for every row.
void TestColumnKinds::columnKinds() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(ColumnKind, kind);
    QFETCH(bool, known);
    QCOMPARE(ColumnKinds::of(table, column), kind);
    QCOMPARE(ColumnKinds::find(table, column).has_value(), known);
}

BRAIDMERE_TEST(TestColumnKinds)

namespace {

// A table model over one row of a real table, with the proxy told the table's name.
struct Grid {
    // Has no parent, is bound to the test connection, and is declared before the proxy so the
    // proxy can be pointed at it in the constructor.
    QSqlTableModel source;
    KindProxyModel proxy;
    Grid(const QString& table, const QString& filter)
        : source(nullptr, GetConnection()) {
        source.setTable(table);
        // With OnManualSubmit, edits stay in the model's cache until submitAll. edits() depends on
        // this: it submits and only then reads the database.
        source.setEditStrategy(QSqlTableModel::OnManualSubmit);
        source.setFilter(filter);
        source.select();
        // The source is set first and the table name second. The proxy looks up the kinds for the
        // named table and applies them to the source's columns.
        proxy.setSourceModel(&source);
        proxy.setTable(table);
    }
    // Takes row 0, because the filter leaves exactly one row. The column is found by its field
    // index in the source, which assumes the proxy's columns line up one to one with the source's.
    QModelIndex cell(const QString& column) { return proxy.index(0, source.fieldIndex(column)); }
};

// Rows of stored values under column names, as the record grids' table model gives them: a flat table,
// whose header texts are the names the kinds are looked up by.
class StoredRows : public QAbstractTableModel {
public:
    // The first list gives the column names shown in the header. Each inner list is one row of
    // stored values, in the same column order.
    StoredRows(QStringList names, QList<QVariantList> rows)
        : m_names(std::move(names))
        , m_rows(std::move(rows)) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent has no children, which keeps the model a flat table. The same check
        // guards columnCount.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_names.size());
    }
    // Returns the stored value unformatted for both the display and edit roles. A row shorter than
    // the header gives an invalid QVariant, because value() is out of range.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_rows.at(index.row()).value(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only the horizontal display header returns the names; vertical headers and other roles
        // fall through to the base class.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_names.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QStringList m_names;
    QList<QVariantList> m_rows;
};

} // namespace

class TestKindProxyModel : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void shows_data();
    void shows();
    void edits_data();
    void edits();
    void editTextKeepsEveryDigit();
    void gridEditsThroughItsEditors();
    void yesNoAsCheckBox();
    void explicitKindsAndRenamedColumns();

private:
    void setUp() override;
};

// Adds one customer C1, one order 1 for that customer, and one detail line of that order. Each
// table under test then has exactly one row that rowFilter selects.
void TestKindProxyModel::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('C1', 'Smith')"));
    RUN_OK(db, QStringLiteral("INSERT INTO Orders (TicketID, CustomerID) VALUES (1, 'C1')"));
    RUN_OK(db, QStringLiteral("INSERT INTO OrderDetails (OrderDetailID, TicketID) VALUES (1, 1)"));
}

// Which row a table's case lives in.
static QString rowFilter(const QString& table) {
    // Any table other than Customers or Orders gets the OrderDetails filter, so a new table in the
    // test data needs its own branch here.
    if (table == QLatin1String("Customers"))
        return QStringLiteral("CustomerID = 'C1'");
    if (table == QLatin1String("Orders"))
        return QStringLiteral("TicketID = 1");
    return QStringLiteral("OrderDetailID = 1");
}

// Money is stored as whole ten-thousandths of a dollar. 125000 is $12.50, 123450 is 12.345 and
// rounds to $12.35, and a negative amount is shown in parentheses. A null money or date value
// shows as empty.
void TestKindProxyModel::shows_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("money") << "Orders"
                           << "AllTotal" << QVariant(125000) << "$12.50";
    QTest::newRow("money thousands") << "Orders"
                                     << "AllTotal" << QVariant(12345000) << "$1,234.50";
    QTest::newRow("money rounds to cents") << "Orders"
                                           << "AllTotal" << QVariant(123450) << "$12.35";
    QTest::newRow("negative money") << "Orders"
                                    << "AllTotal" << QVariant(-50000) << "($5.00)";
    QTest::newRow("no money") << "Orders"
                              << "AllTotal" << QVariant() << "";
    QTest::newRow("date") << "Orders"
                          << "OrderDate" << QVariant("2026-03-05") << "3/5/2026";
    QTest::newRow("no date") << "Orders"
                             << "OrderDate" << QVariant() << "";
    QTest::newRow("text that is no date") << "Orders"
                                          << "OrderDate" << QVariant("someday") << "someday";
    // Any nonzero value reads as Yes, including the -1 some writers use, while a null yes/no value
    // reads as No.
    QTest::newRow("yes") << "Customers"
                         << "Active" << QVariant(1) << "Yes";
    QTest::newRow("yes written as -1") << "Customers"
                                       << "Active" << QVariant(-1) << "Yes";
    QTest::newRow("no") << "Customers"
                        << "Active" << QVariant(0) << "No";
    QTest::newRow("empty yes/no") << "Customers"
                                  << "Active" << QVariant() << "No";
    QTest::newRow("percent") << "OrderDetails"
                             << "Discount" << QVariant(7.5) << "7.5";
    QTest::newRow("number") << "Orders"
                            << "TicketID1" << QVariant(12) << "12";
    QTest::newRow("text") << "Customers"
                          << "CompanyName" << QVariant("O'Neil") << "O'Neil";
}

void TestKindProxyModel::shows() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    // Binds the stored value into the single row with an UPDATE, so the value is present before
    // the table model reads it in the next line.
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3").arg(table, column, rowFilter(table)), {stored});
    Grid grid(table, rowFilter(table));
    QCOMPARE(grid.proxy.data(grid.cell(column), Qt::DisplayRole).toString(), shown);
    // The stored value stays reachable for sorting.
    QCOMPARE(grid.proxy.data(grid.cell(column), KindProxyModel::StoredRole).isNull(), stored.isNull());
}

// The stored value is read back as text. Rows that are refused expect the values edits() writes
// first: 10000, 2000-01-01, 1 and 5.
void TestKindProxyModel::edits_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored"); // as text; "<null>" for NULL
    // Typed money is read in dollars and stored in ten-thousandths. For example, $1,234.50 becomes
    // 12345000, "12" becomes 120000, "(5.00)" becomes -50000, and "0.0001" becomes 1.
    QTest::newRow("money with sign and commas") << "Orders"
                                                << "AllTotal"
                                                << "$1,234.50" << true << "12345000";
    QTest::newRow("whole dollars") << "Orders"
                                   << "AllTotal"
                                   << "12" << true << "120000";
    QTest::newRow("negative in parentheses") << "Orders"
                                             << "AllTotal"
                                             << "(5.00)" << true << "-50000";
    QTest::newRow("four places") << "Orders"
                                 << "AllTotal"
                                 << "0.0001" << true << "1";
    // Empty money text, and date text that is only spaces, store NULL rather than being refused.
    QTest::newRow("emptied money") << "Orders"
                                   << "AllTotal"
                                   << "" << true << "<null>";
    QTest::newRow("not money") << "Orders"
                               << "AllTotal"
                               << "abc" << false << "10000";
    QTest::newRow("date") << "Orders"
                          << "OrderDate"
                          << "3/5/2026" << true << "2026-03-05";
    // The two-digit year 26 is read as 2026, and 2/30/2026 is refused because no such day exists.
    QTest::newRow("two-digit year") << "Orders"
                                    << "OrderDate"
                                    << "3/5/26" << true << "2026-03-05";
    QTest::newRow("emptied date") << "Orders"
                                  << "OrderDate"
                                  << " " << true << "<null>";
    QTest::newRow("impossible date") << "Orders"
                                     << "OrderDate"
                                     << "2/30/2026" << false << "2000-01-01";
    QTest::newRow("yes") << "Customers"
                         << "Active"
                         << "Yes" << true << "1";
    QTest::newRow("no") << "Customers"
                        << "Active"
                        << "no" << true << "0";
    QTest::newRow("neither") << "Customers"
                             << "Active"
                             << "maybe" << false << "1";
    QTest::newRow("percent") << "OrderDetails"
                             << "Discount"
                             << "7.5" << true << "7.5";
    QTest::newRow("percent with sign") << "OrderDetails"
                                       << "Discount"
                                       << "10%" << true << "10";
    QTest::newRow("not a percent") << "OrderDetails"
                                   << "Discount"
                                   << "ten" << false << "5";
    QTest::newRow("text as typed") << "Customers"
                                   << "CompanyName"
                                   << "O'Neil" << true << "O'Neil";
}

void TestKindProxyModel::edits() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QSqlDatabase db = GetConnection();
    // A value to keep when the typed text is refused.
    RUN_OK(db,
           QStringLiteral("UPDATE Orders SET AllTotal = 10000, OrderDate = '2000-01-01' WHERE TicketID = 1"));
    RUN_OK(db, QStringLiteral("UPDATE Customers SET Active = 1"));
    RUN_OK(db, QStringLiteral("UPDATE OrderDetails SET Discount = 5"));

    Grid grid(table, rowFilter(table));
    // The return value of setData is whether the typed text was accepted; the test compares it
    // with the expected outcome.
    QCOMPARE(grid.proxy.setData(grid.cell(column), typed, Qt::EditRole), accepted);
    // Has to succeed even after a refused edit, since nothing new was cached for that cell.
    QVERIFY2(grid.source.submitAll(), qPrintable(grid.source.lastError().text()));
    // Reads the column straight from the database, so the check sees what the edit stored rather
    // than what the model has cached.
    const QStringList stored =
        test::column(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, rowFilter(table)));
    QTEST(stored.value(0), "stored");
}

// Amount 123456 is 12.3456 dollars, and 125000 is 12.5 dollars.
void TestKindProxyModel::editTextKeepsEveryDigit() {
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Orders SET AllTotal = 123456, Tips = 125000, OrderDate = "
                                           "'2026-03-14' WHERE TicketID = 1"));
    Grid grid(QStringLiteral("Orders"), rowFilter(QStringLiteral("Orders")));
    // An editor opened and closed without a change must not round the amount.
    QCOMPARE(grid.proxy.data(grid.cell(QStringLiteral("AllTotal")), Qt::EditRole).toString(),
             QStringLiteral("12.3456"));
    QCOMPARE(grid.proxy.data(grid.cell(QStringLiteral("Tips")), Qt::EditRole).toString(),
             QStringLiteral("12.50"));
    QCOMPARE(grid.proxy.data(grid.cell(QStringLiteral("OrderDate")), Qt::EditRole).toString(),
             QStringLiteral("3/14/2026"));
    // Writing each cell's own edit text back must leave the stored value unchanged, both for money
    // kept to four places and for dates shown as M/D/YYYY.
    for (const char* name : {"AllTotal", "Tips", "OrderDate"}) {
        const QModelIndex cell = grid.cell(QString::fromLatin1(name));
        const QVariant before = grid.proxy.data(cell, KindProxyModel::StoredRole);
        QVERIFY(grid.proxy.setData(cell, grid.proxy.data(cell, Qt::EditRole), Qt::EditRole));
        QCOMPARE(grid.proxy.data(cell, KindProxyModel::StoredRole).toString(), before.toString());
    }
    // Money cells are aligned to the right and centred vertically.
    QCOMPARE(grid.proxy.data(grid.cell(QStringLiteral("AllTotal")), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
}

void TestKindProxyModel::gridEditsThroughItsEditors() {
    QSqlDatabase db = GetConnection();
    RUN_OK(db,
           QStringLiteral("UPDATE Orders SET AllTotal = 10000, OrderDate = '2026-03-14' WHERE TicketID = 1"));
    QSqlTableModel source(nullptr, db);
    source.setTable(QStringLiteral("Orders"));
    // With OnFieldChange, each committed edit is written to the database at once, so the checks
    // further down need no submitAll.
    source.setEditStrategy(QSqlTableModel::OnFieldChange);
    QVERIFY(source.select());
    KindProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.setTable(QStringLiteral("Orders"));
    QTableView view;
    view.setModel(&proxy);
    // Shows the view so that view.edit can open real editors on its cells.
    view.show();

    // Opens the cell's editor, which must be a QLineEdit starting with the cell's edit text. It
    // then types the new text, commits with Return, and checks that the editor has closed.
    auto typeInto = [&](const QString& columnName, const QString& text) {
        const QModelIndex cell = proxy.index(0, source.fieldIndex(columnName));
        view.setCurrentIndex(cell);
        view.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
        QVERIFY(editor);
        QCOMPARE(editor->text(), proxy.data(cell, Qt::EditRole).toString());
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits and closes on a queued call
        QVERIFY(!view.indexWidget(cell));
    };
    typeInto(QStringLiteral("AllTotal"), QStringLiteral("$1,234.50"));
    // Goes through the same editor as the money cell, so a two-digit year typed in the grid is
    // stored as 2025-12-31.
    typeInto(QStringLiteral("OrderDate"), QStringLiteral("12/31/25"));
    // Orders has only the one row from setUp, so a query with no WHERE clause reads that order.
    QCOMPARE(scalar(db, QStringLiteral("SELECT AllTotal FROM Orders")).toLongLong(), 12345000LL);
    QCOMPARE(scalar(db, QStringLiteral("SELECT OrderDate FROM Orders")).toString(),
             QStringLiteral("2025-12-31"));
    // After the commit, the proxy shows the newly stored values in their display forms.
    QCOMPARE(proxy.index(0, source.fieldIndex(QStringLiteral("AllTotal"))).data().toString(),
             QStringLiteral("$1,234.50"));
    QCOMPARE(proxy.index(0, source.fieldIndex(QStringLiteral("OrderDate"))).data().toString(),
             QStringLiteral("12/31/2025"));
}

void TestKindProxyModel::yesNoAsCheckBox() {
    Grid grid(QStringLiteral("Customers"), rowFilter(QStringLiteral("Customers")));
    grid.proxy.setYesNoAsCheckBox(true);
    const QModelIndex active = grid.cell(QStringLiteral("Active"));
    // Only the yes/no column becomes checkable; a text column in the same row does not.
    QVERIFY(grid.proxy.flags(active).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(!grid.proxy.flags(grid.cell(QStringLiteral("CompanyName"))).testFlag(Qt::ItemIsUserCheckable));
    // Active is never set in setUp, so it starts unchecked. In checkbox mode its display text is
    // empty, leaving the check box alone in the cell.
    QCOMPARE(grid.proxy.data(active, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(grid.proxy.data(active, Qt::DisplayRole), QVariant());
    // A Checked state is stored as 1 once submitted, and the proxy then reports the cell as
    // checked.
    QVERIFY(grid.proxy.setData(active, Qt::Checked, Qt::CheckStateRole));
    QVERIFY(grid.source.submitAll());
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT Active FROM Customers")).toInt(), 1);
    QCOMPARE(grid.proxy.data(active, Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TestKindProxyModel::explicitKindsAndRenamedColumns() {
    // An order's total under a name of the screen's own, its date, its customer's flag and the total again,
    // as the tables store them.
    StoredRows rows({QStringLiteral("Total"), QStringLiteral("OrderDate"), QStringLiteral("Active"),
                     QStringLiteral("AllTotal")},
                    {{125000, QStringLiteral("2026-03-05"), 0, 125000},
                     {-50000, QStringLiteral("2025-12-31"), 1, QVariant()}});
    KindProxyModel proxy;
    proxy.setSourceModel(&rows);
    // With no single table set, each header name is looked up across the tables given here.
    // OrderDate and AllTotal are found under Orders, and Active under Customers.
    proxy.setTables({QStringLiteral("Customers"), QStringLiteral("Orders")});
    // The screen's own name Total is in no table, so its kind is given by name.
    proxy.setColumnKind(QStringLiteral("Total"), ColumnKind::Money);
    QCOMPARE(proxy.index(0, 0).data().toString(), QStringLiteral("$12.50"));
    QCOMPARE(proxy.index(0, 1).data().toString(), QStringLiteral("3/5/2026"));
    QCOMPARE(proxy.index(0, 2).data().toString(), QStringLiteral("No"));
    QCOMPARE(proxy.index(0, 3).data().toString(), QStringLiteral("$12.50"));
    QCOMPARE(proxy.index(1, 0).data().toString(), QStringLiteral("($5.00)"));
    QCOMPARE(proxy.index(1, 2).data().toString(), QStringLiteral("Yes"));
    // A null value in a money column shows as an empty string.
    QCOMPARE(proxy.index(1, 3).data().toString(), QString());
    // By position; a position wins over a name.
    proxy.setColumnKind(3, ColumnKind::Number);
    QCOMPARE(proxy.index(0, 3).data().toString(), QStringLiteral("125000"));
    // A table's cells map to the source's own, and none lies outside its rows and columns.
    const int count = rows.rowCount();
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < rows.columnCount(); ++column) {
            const QModelIndex cell = proxy.index(row, column);
            QCOMPARE(proxy.mapToSource(cell), rows.index(row, column));
            QCOMPARE(proxy.mapFromSource(rows.index(row, column)), cell);
            QVERIFY(!proxy.parent(cell).isValid());
        }
    }
    // An index one step outside the source's rows or columns on any side is invalid, and so is any
    // child of a cell.
    for (const auto& [row, column] :
         {std::pair{-1, 0}, std::pair{0, -1}, std::pair{count, 0}, std::pair{0, int(rows.columnCount())}})
        QVERIFY(!proxy.index(row, column).isValid());
    QVERIFY(!proxy.index(0, 0, proxy.index(0, 0)).isValid());

    // This source model has no tables set, so its columns get kinds only from setColumnKind.
    QStandardItemModel plain(1, 2);
    plain.setHorizontalHeaderLabels({QStringLiteral("Amount"), QStringLiteral("Paid")});
    plain.setData(plain.index(0, 0), 50000);
    plain.setData(plain.index(0, 1), 1);
    KindProxyModel byHeader;
    byHeader.setSourceModel(&plain);
    // Looking up the column by name ignores case, so "amount" matches the header Amount, and 50000
    // shows as $5.00.
    byHeader.setColumnKind(QStringLiteral("amount"), ColumnKind::Money);
    byHeader.setColumnKind(1, ColumnKind::YesNo);
    QCOMPARE(byHeader.index(0, 0).data().toString(), QStringLiteral("$5.00"));
    QCOMPARE(byHeader.index(0, 1).data().toString(), QStringLiteral("Yes"));
}

BRAIDMERE_TEST(TestKindProxyModel)

#include "TestKindProxyModel.moc"
