// The record frame's bindings: every kind of box through its user property with each column's kind,
// look-ups that show a name and store a key, a grid of the current record's rows that follows every
// move, and the grid variant edited in its cells.
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>

using namespace braidmere;
using namespace braidmere::test;

namespace {

enum class Box { Line, Record, Text, Combo, Check, Spin, DoubleSpin, Date };

// Every box is made with the screen's widget as its Qt parent, so deleting that widget at the end
// of a test deletes the box with it. The combo is editable so that a value missing from its empty
// list, such as "12 oz", can still be written and read back as its current text.
QWidget* makeBox(Box kind, QWidget* parent) {
    switch (kind) {
    case Box::Line:
        return new QLineEdit(parent);
    case Box::Record:
        return new RecordTextBox(parent);
    case Box::Text: {
        auto* text = new QTextEdit(parent);
        text->setAcceptRichText(false);
        return text;
    }
    case Box::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        return combo;
    }
    case Box::Check:
        return new QCheckBox(parent);
    case Box::Spin:
        return new QSpinBox(parent);
    case Box::DoubleSpin:
        return new QDoubleSpinBox(parent);
    case Box::Date:
        return new QDateEdit(parent);
    }
    // Reached only for a value outside the enum, because each listed kind returns inside the
    // switch.
    return nullptr;
}

// What the box shows, as the user would read its value.
QVariant shown(QWidget& box) {
    // QTextEdit's user property is its HTML, so reading it would wrap "Line one" in markup; the
    // plain text is what the row's shows column holds.
    if (auto* text = qobject_cast<QTextEdit*>(&box))
        return text->toPlainText();
    // For the Qt boxes this is the value Qt marks as the user property: text for a line edit,
    // checked for a check box, value for the spin boxes, date for a date edit and current text for
    // a combo. That is why the rows expect QVariant(true), 12.5 or a QDate here rather than
    // strings.
    return box.metaObject()->userProperty().read(&box);
}

// What the user does to the box.
void type(QWidget& box, const QVariant& value) {
    // This is the counterpart of shown: the text box takes plain text, so "Line <b>two</b>"
    // arrives as literal characters and is stored with its tags.
    if (auto* text = qobject_cast<QTextEdit*>(&box))
        text->setPlainText(value.toString());
    else
        box.metaObject()->userProperty().write(&box, value);
}

// A screen over one table with the frame's strips.
struct Screen {
    // Builds the frame over a widget that has no parent, then puts the frame's button strip and
    // status box in the layout. Tests add their own boxes below these and delete widget
    // themselves.
    explicit Screen(const RecordSource& source, RecordChoices choices = {}) {
        widget = new QWidget;
        frame = new RecordFrame(*widget, source, std::move(choices));
        layout = new QVBoxLayout(widget);
        layout->addWidget(frame->picButtons);
        layout->addWidget(frame->picStatBox);
    }
    // These are raw pointers with no destructor; only the test's delete of widget releases what
    // hangs from it.
    QWidget* widget;
    RecordFrame* frame;
    QVBoxLayout* layout;
};

} // namespace

// Required so that QTest::addColumn<Box> and QFETCH can hold a Box inside a QVariant.
Q_DECLARE_METATYPE(Box)

class TestRecordBindings : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the
    // slot of the same name, which is run once per row.
    void eachKindOfBox_data();
    void eachKindOfBox();
    void textTooLongForItsColumnIsRefused();
    void keysTypedInARecordTextBoxAreStored();
    void lookupShowsANameAndStoresTheKey();
    void detailGridFollowsTheRecord();
    void editableGrid();

private:
    // If the database fails to start, QVERIFY2 reports its error and returns from setUp before the
    // index is made.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Customers listed by name need the name with the key in one index.
        RUN_OK(GetConnection(),
               QStringLiteral("CREATE INDEX testCustomerName ON Customers (CompanyName, CustomerID)"));
    }
};

// Each row names one column, the box bound to it, a value inserted as the first row, what the box
// shows for it, and what is typed over it.
void TestRecordBindings::eachKindOfBox_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<Box>("box");
    QTest::addColumn<QVariant>("stored"); // the first row's value
    QTest::addColumn<QVariant>("shows");
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<QString>("storedAfter"); // SELECT quote(column) once the row is left
    QTest::addColumn<QVariant>("showsAfter"); // on the way back; empty: what was typed

    const QString products = QStringLiteral("Products");
    const QString ledger = QStringLiteral("BusinessLedger");
    // The stored value carries an apostrophe to check that it reads back unchanged. quote() in
    // storedAfter wraps the typed text in SQL quotes, so text is expected as 'Cuts & Styles'.
    QTest::newRow("line edit, text with an apostrophe")
        << products << "ProductName" << Box::Line << QVariant(QStringLiteral("O'Neil Gel"))
        << QVariant(QStringLiteral("O'Neil Gel")) << QVariant(QStringLiteral("Cuts & Styles"))
        << "'Cuts & Styles'" << QVariant();
    // The money column holds ten-thousandths. 125000 is shown as $12.50, and "$1,234.5" is stored
    // as 1234.5 × 10000 = 12345000. On the way back it is shown with grouping and two decimals,
    // which is why showsAfter is given here.
    QTest::newRow("line edit, money")
        << products << "WholesalePrice" << Box::Line << QVariant(qlonglong(125000))
        << QVariant(QStringLiteral("$12.50")) << QVariant(QStringLiteral("$1,234.5")) << "12345000"
        << QVariant(QStringLiteral("$1,234.50"));
    QTest::newRow("record text box, text with an apostrophe")
        << products << "ProductName" << Box::Record << QVariant(QStringLiteral("O'Neil Gel"))
        << QVariant(QStringLiteral("O'Neil Gel")) << QVariant(QStringLiteral("Cuts & Styles"))
        << "'Cuts & Styles'" << QVariant();
    QTest::newRow("record text box, money")
        << products << "WholesalePrice" << Box::Record << QVariant(qlonglong(125000))
        << QVariant(QStringLiteral("$12.50")) << QVariant(QStringLiteral("$1,234.5")) << "12345000"
        << QVariant(QStringLiteral("$1,234.50"));
    // The scale is the same, but the spin box shows a number: 125000 shows as 12.5, and typing
    // 7.25 stores 72500.
    QTest::newRow("double spin box, money")
        << products << "SalesPrice" << Box::DoubleSpin << QVariant(qlonglong(125000)) << QVariant(12.5)
        << QVariant(7.25) << "72500" << QVariant();
    QTest::newRow("check box, yes/no") << products << "Discontinued" << Box::Check << QVariant(qlonglong(1))
                                       << QVariant(true) << QVariant(false) << "0" << QVariant();
    // A NULL flag shows unchecked. Checking it then stores 1, not NULL.
    QTest::newRow("check box, an empty yes/no is no")
        << products << "Discontinued" << Box::Check << QVariant() << QVariant(false) << QVariant(true) << "1"
        << QVariant();
    QTest::newRow("spin box, number")
        << products << "StartingQuantity" << Box::Spin << QVariant(qlonglong(12)) << QVariant(12)
        << QVariant(3) << "3" << QVariant();
    // This column is stored unscaled: 7.5 shows as 7.5, and 0.1 is stored as 0.1.
    QTest::newRow("double spin box, percent")
        << products << "StateSalesTax" << Box::DoubleSpin << QVariant(7.5) << QVariant(7.5) << QVariant(0.1)
        << "0.1" << QVariant();
    QTest::newRow("text box as plain text")
        << products << "Description" << Box::Text << QVariant(QStringLiteral("Line one"))
        << QVariant(QStringLiteral("Line one")) << QVariant(QStringLiteral("Line <b>two</b>"))
        << "'Line <b>two</b>'" << QVariant();
    QTest::newRow("editable combo") << products << "UnitSize" << Box::Combo
                                    << QVariant(QStringLiteral("8 oz")) << QVariant(QStringLiteral("8 oz"))
                                    << QVariant(QStringLiteral("12 oz")) << "'12 oz'" << QVariant();
    // The date is stored as ISO text and shown as a QDate. The QDate typed comes back as the
    // quoted text '2026-01-02'.
    QTest::newRow("date editor") << ledger << "TransactionDate" << Box::Date
                                 << QVariant(QStringLiteral("2026-03-14")) << QVariant(QDate(2026, 3, 14))
                                 << QVariant(QDate(2026, 1, 2)) << "'2026-01-02'" << QVariant();
}

void TestRecordBindings::eachKindOfBox() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(Box, box);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, shows);
    QFETCH(QVariant, typed);
    QFETCH(QString, storedAfter);
    QFETCH(QVariant, showsAfter);

    // Only Products and BusinessLedger are used by the rows, so every other table gets AccountID.
    const QString key = table == u"Products" ? QStringLiteral("ProductID") : QStringLiteral("AccountID");
    // Two rows are inserted: the first holds the row's value, and the NULL second gives cmdNext a
    // row to move to. The query below expects the first row to have key 1.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column), {stored});
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO %1 (%2) VALUES (NULL)").arg(table, column));
    Screen s({.table = table, .key = key, .columns = {column}});
    QWidget* widget = makeBox(box, s.widget);
    s.layout->addWidget(widget);
    // The box is bound before load, so load fills it from the first row.
    s.frame->bind(*widget, column);
    QVERIFY(s.frame->load());
    QCOMPARE(shown(*widget), shows);

    // Typed, stored when the row is left, shown again on the way back.
    type(*widget, typed);
    s.frame->cmdNext->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT quote(%1) FROM %2 WHERE %3 = 1").arg(column, table, key))
                 .toString(),
             storedAfter);
    // Going back rereads row 1 from the database, so the box shows what was stored rather than
    // what was left in it.
    s.frame->cmdPrevious->click();
    QCOMPARE(shown(*widget), showsAfter.isValid() ? showsAfter : typed);
    // Nothing more to store: leaving again writes nothing.
    QVERIFY(!s.frame->session().hasChanges());
    delete s.widget;
}

void TestRecordBindings::keysTypedInARecordTextBoxAreStored() {
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Products (ProductName) VALUES ('Gel'), ('Wax')"));
    Screen s({.table = QStringLiteral("Products"),
              .key = QStringLiteral("ProductID"),
              .columns = {QStringLiteral("ProductName")}});
    auto* name = new RecordTextBox(s.widget);
    s.layout->addWidget(name);
    s.frame->bind(*name, QStringLiteral("ProductName"));
    QVERIFY(s.frame->load());
    // The window must be shown and active for the mouse and key events below to reach a focused
    // widget.
    s.widget->show();
    QVERIFY(QTest::qWaitForWindowActive(s.widget));

    // Typed with the caret where the click put it; the row moves while the box is still being edited.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 3, name->height() / 2));
    // The keys go to whatever widget took focus from the click, which need not be the
    // RecordTextBox itself.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Pro"));
    // The frame sees the change while the box is still being edited, before focus leaves it.
    QVERIFY(s.frame->session().hasChanges());
    s.frame->cmdNext->click();
    QCOMPARE(name->text(), QStringLiteral("Wax"));
    // Both the box and its editor show "Wax", so no typed text stayed in the editor after the
    // move.
    QCOMPARE(name->editor()->text(), QStringLiteral("Wax"));
    QVERIFY(!s.frame->session().hasChanges());
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT ProductName FROM Products WHERE ProductID = 1"))
                 .toString(),
             QStringLiteral("Gel Pro"));
    s.frame->cmdPrevious->click();
    QCOMPARE(name->text(), QStringLiteral("Gel Pro"));
    delete s.widget;
}

void TestRecordBindings::textTooLongForItsColumnIsRefused() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Categories (CategoryName, Description) VALUES ('Hair', 'x')"));
    Screen s({.table = QStringLiteral("Categories"),
              .key = QStringLiteral("CategoryID"),
              .columns = {QStringLiteral("CategoryName"), QStringLiteral("Description")}});
    auto* name = new QLineEdit(s.widget);
    auto* description = new QTextEdit(s.widget);
    description->setAcceptRichText(false);
    s.frame->bind(*name, QStringLiteral("CategoryName"));
    s.frame->bind(*description, QStringLiteral("Description"));
    QVERIFY(s.frame->load());
    // Bound after load, this box still takes its 15-character limit from the column.
    auto* shortName = new RecordTextBox(s.widget);
    s.frame->bind(*shortName, QStringLiteral("CategoryName"));
    // A line edit takes no more than the column's width; a text box is checked before the write.
    QCOMPARE(name->maxLength(), 15);
    QCOMPARE(shortName->maxLength(), 15);
    // Edit mode comes first, and Update is what tries the write. The 31 characters exceed the 30
    // that the message gives for Description.
    s.frame->cmdEdit->click();
    description->setPlainText(QString(31, u'x'));
    s.frame->cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("The field Description takes at most 30 characters.")});
    // The refused text stays in the box for the user to correct.
    QCOMPARE(description->toPlainText(), QString(31, u'x'));
    // The widget was never shown, so isVisible is false. !isHidden is what holds while Cancel is
    // still offered, meaning the frame stays in edit mode.
    QVERIFY(s.frame->cmdCancel->isVisible() || !s.frame->cmdCancel->isHidden());
    // The row still holds 'x': the check ran before any write.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT Description FROM Categories")).toString(),
             QStringLiteral("x"));
    delete s.widget;
}

void TestRecordBindings::lookupShowsANameAndStoresTheKey() {
    // Nails gets key 1 and Hair key 2, in insert order. Gel is given category 1 and Comb none.
    for (const char* name : {"Nails", "Hair"})
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Categories (CategoryName) VALUES (?)"),
               {QLatin1String(name)});
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Products (ProductName, CategoryID) VALUES ('Gel', 1)"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Products (ProductName) VALUES ('Comb')"));
    Screen s({.table = QStringLiteral("Products"),
              .key = QStringLiteral("ProductID"),
              .columns = {QStringLiteral("ProductName"), QStringLiteral("CategoryID")}});
    auto* category = new QComboBox(s.widget);
    s.frame->bindLookup(*category, QStringLiteral("CategoryID"),
                        {.table = QStringLiteral("Categories"),
                         .key = QStringLiteral("CategoryID"),
                         .shown = QStringLiteral("CategoryName")});
    QVERIFY(s.frame->load());
    // Listed by name; the product's category shown by its name.
    QCOMPARE(category->count(), 2);
    // The list is sorted by name, so Hair comes before Nails even though its key is higher.
    QCOMPARE(category->itemText(0), QStringLiteral("Hair"));
    QCOMPARE(category->currentText(), QStringLiteral("Nails"));

    // Chosen by name, stored by key.
    category->setCurrentIndex(0);
    s.frame->cmdNext->click();
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT CategoryID FROM Products WHERE ProductID = 1"))
                 .toInt(),
             2);
    // A product with no category shows none.
    QCOMPARE(category->currentIndex(), -1);

    // A category added elsewhere is listed after Refresh.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Skin')"));
    // Skin makes three entries. Comb has no category, so "Hair" can only be Gel's, stored above:
    // after Refresh the frame shows Gel again.
    s.frame->cmdRefresh->click();
    QCOMPARE(category->count(), 3);
    QCOMPARE(category->currentText(), QStringLiteral("Hair"));
    delete s.widget;
}

void TestRecordBindings::detailGridFollowsTheRecord() {
    // Customers sorted by CompanyName give Abbott, Baker, Carter. Baker's key ZZ9 has no tickets.
    const QVariantList customers[] = {{QStringLiteral("AB1"), QStringLiteral("Abbott")},
                                      {QStringLiteral("ZZ9"), QStringLiteral("Baker")},
                                      {QStringLiteral("cd2"), QStringLiteral("Carter")}};
    for (const QVariantList& c : customers)
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES (?, ?)"), c);
    // Abbott's tickets (one under the ID in other letter case), and Carter's.
    const QVariantList tickets[] = {{QStringLiteral("AB1"), QStringLiteral("2026-03-01"), qlonglong(125000)},
                                    {QStringLiteral("cd2"), QStringLiteral("2026-03-02"), qlonglong(10000)},
                                    {QStringLiteral("ab1"), QStringLiteral("2026-03-03"), qlonglong(5000)}};
    for (const QVariantList& t : tickets)
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, AllTotal) VALUES (?, ?, ?)"), t);
    Screen s({.table = QStringLiteral("Customers"),
              .key = QStringLiteral("CustomerID"),
              .columns = {QStringLiteral("CompanyName")},
              .order = {{QStringLiteral("CompanyName")}}});
    auto* name = new QLineEdit(s.widget);
    s.frame->bind(*name, QStringLiteral("CompanyName"));
    auto* grid = new QTableView(s.widget);
    // The detail's rows are the Orders whose CustomerID matches the record's key, shown under the
    // three column names given with the three headers.
    DetailGrid& tickets_ = s.frame->bindDetail(
        *grid, {.table = QStringLiteral("Orders"), .key = QStringLiteral("TicketID"), .columns = {}},
        QStringLiteral("CustomerID"),
        {QStringLiteral("TicketID"), QStringLiteral("OrderDate"), QStringLiteral("AllTotal")},
        {QStringLiteral("Ticket"), QStringLiteral("Date"), QStringLiteral("Total")});
    QVERIFY(s.frame->load());
    // Joins the three cells of each grid row with spaces and the rows with commas, so an empty
    // grid gives an empty string.
    auto rows = [&] {
        QStringList shownRows;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            shownRows << grid->model()->index(r, 0).data().toString() + u' ' +
                             grid->model()->index(r, 1).data().toString() + u' ' +
                             grid->model()->index(r, 2).data().toString();
        }
        return shownRows.join(u',');
    };
    QCOMPARE(name->text(), QStringLiteral("Abbott"));
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Total"));
    // Tickets 1 and 3 both belong to Abbott: AB1 and ab1 match despite their letter case.
    QCOMPARE(rows(), QStringLiteral("1 3/1/2026 $12.50,3 3/3/2026 $0.50"));
    s.frame->cmdNext->click();
    QCOMPARE(rows(), QString());
    s.frame->cmdNext->click();
    QCOMPARE(rows(), QStringLiteral("2 3/2/2026 $1.00"));
    // A new customer has no tickets; Cancel returns to the one shown before.
    s.frame->cmdAdd->click();
    QCOMPARE(rows(), QString());
    s.frame->cmdCancel->click();
    QCOMPARE(rows(), QStringLiteral("2 3/2/2026 $1.00"));
    // The grid follows Carter's key exactly as stored, in lower case.
    QCOMPARE(tickets_.following().toString(), QStringLiteral("cd2"));
    delete s.widget;
}

void TestRecordBindings::editableGrid() {
    // This index gives the grid's order by name. Bravo gets key 1 and Alpha key 2.
    RUN_OK(GetConnection(), QStringLiteral("CREATE INDEX testAccountName ON AccountType (AccountType)"));
    for (const char* name : {"Bravo", "Alpha"})
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO AccountType (AccountType) VALUES (?)"),
               {QLatin1String(name)});
    // The trigger makes the database itself refuse any row named 'Refused', with the text the
    // message check expects.
    RUN_OK(GetConnection(),
           QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON AccountType WHEN NEW.AccountType = "
                          "'Refused' BEGIN SELECT RAISE(ABORT, 'Refused by the database'); END"));
    // Names are listed in key order, not the grid's, so each check shows the order in which rows
    // were written.
    auto names = [] {
        return column(GetConnection(),
                      QStringLiteral("SELECT AccountType FROM AccountType ORDER BY AccountTypeID"))
            .join(u',');
    };
    Screen s({.table = QStringLiteral("AccountType"),
              .key = QStringLiteral("AccountTypeID"),
              .columns = {QStringLiteral("AccountType")},
              .order = {{QStringLiteral("AccountType")}}});
    auto* grid = new QTableView(s.widget);
    // The grid goes above the frame's strips.
    s.layout->insertWidget(0, grid);
    s.frame->bindEditableGrid(*grid, {QStringLiteral("AccountTypeID"), QStringLiteral("AccountType")});
    QVERIFY(s.frame->load());
    s.widget->show();
    QAbstractItemModel* model = grid->model();
    // The key the database gives is not typed; a name is written as soon as it is changed.
    QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
    // Row 0 is Alpha, first by name. Renaming it writes at once, giving "Bravo,Able".
    QVERIFY(model->setData(model->index(0, 1), QStringLiteral("Able")));
    QCOMPARE(names(), QStringLiteral("Bravo,Able"));
    QCoreApplication::processEvents(); // the renamed row takes its new place

    // Add: a new row at the end of the grid, typed into and stored when the user leaves it; no mode.
    s.frame->cmdAdd->click();
    QCOMPARE(model->rowCount(), 3);
    // The new row is current, with the caret in the name column rather than the key.
    QCOMPARE(grid->currentIndex().row(), 2);
    QCOMPARE(grid->currentIndex().column(), 1);
    // Add stays on show, with no add mode to leave.
    QVERIFY(!s.frame->cmdAdd->isHidden());
    QCOMPARE(s.frame->lblStatus->text(), QStringLiteral("Record: 2"));
    QVERIFY(model->setData(model->index(2, 1), QStringLiteral("Charlie")));
    // Charlie is held in the grid and nothing is written while its row is still current.
    QCOMPARE(names(), QStringLiteral("Bravo,Able"));
    // Moving to another row is what stores the new row, and it stays in place as the third row.
    grid->setCurrentIndex(model->index(0, 1));
    QCoreApplication::processEvents();
    QCOMPARE(names(), QStringLiteral("Bravo,Able,Charlie"));
    QCOMPARE(model->rowCount(), 3);

    // A new row the database refuses is said, and the grid goes back to it with what was typed.
    s.frame->cmdAdd->click();
    QVERIFY(model->setData(model->index(3, 1), QStringLiteral("Refused")));
    grid->setCurrentIndex(model->index(0, 1));
    QCoreApplication::processEvents();
    // The trigger's RAISE text reaches the user as the message.
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Refused by the database")});
    // The grid returns to the refused row, with "Refused" still in it.
    QCOMPARE(grid->currentIndex().row(), 3);
    QCOMPARE(model->index(3, 1).data().toString(), QStringLiteral("Refused"));

    // Refresh stores what was typed first (here it is changed so the database takes it), then reads
    // the rows again, a row added elsewhere too, into a grid bound afresh.
    QVERIFY(model->setData(model->index(3, 1), QStringLiteral("Delta")));
    // Echo is written before Refresh stores Delta, so Echo takes the earlier key and precedes
    // Delta in names().
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO AccountType (AccountType) VALUES ('Echo')"));
    s.frame->cmdRefresh->click();
    QCOMPARE(names(), QStringLiteral("Bravo,Able,Charlie,Echo,Delta"));
    // Refresh reads into the same model object rather than a new one.
    QCOMPARE(grid->model(), model);
    QCOMPARE(model->rowCount(), 5);
    // Row 0 is Able again, the first name in the grid's order.
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Able"));
    QCOMPARE(prompts().takeMessages(), QStringList());

    // A cell clicked in another row makes that row current and stays the cell typed into next.
    grid->setCurrentIndex(model->index(2, 1));
    QCoreApplication::processEvents();
    // Row index 2 is reported as Record: 3.
    QCOMPARE(s.frame->lblStatus->text(), QStringLiteral("Record: 3"));
    QCOMPARE(grid->currentIndex(), model->index(2, 1));
    delete s.widget;
}

BRAIDMERE_TEST(TestRecordBindings)
#include "TestRecordBindings.moc"
