// The vendors screen with its products, the product and service entry screens, the services menu, the
// all-products window and the appointment book's service list, on a real database file.
#include "catalogue/screens/AllProductsScreen.h"
#include "catalogue/screens/ProductEntryScreen.h"
#include "catalogue/screens/ServiceEntryScreen.h"
#include "catalogue/screens/ServiceListScreen.h"
#include "catalogue/screens/ServicesMenuScreen.h"
#include "catalogue/screens/VendorScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "support/ForeignCharacters.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The one message every refused restock press in this file is expected to give: no amount typed,
// an amount that is not whole, a paste refused so the box stays empty, text held as set that the
// press refuses, or a vendor move that left no product row picked.
const QString kAmountMessage =
    QStringLiteral("You must enter an amount and point to the row with the product to re-stock.");

// Every product's on-hand count, by number.
QStringList counts() {
    // Each product as "Name=StartingQuantity", ordered by key, so the three products from setUp
    // always compare as Gel, Spray, Wax in that order and a restock shows up as one changed entry.
    return column(
        GetConnection(),
        QStringLiteral("SELECT ProductName || '=' || StartingQuantity FROM Products ORDER BY ProductID"));
}

// Reads the display role, so it yields what the grid shows, such as "$25.00" for a service price,
// rather than the stored value.
QString cell(QTableView& grid, int row, int column) {
    return grid.model()->index(row, column).data().toString();
}

} // namespace

// Each test starts from setUp's fresh database: two vendors, one product category and three
// products. Screens are either deleted at the end of the test or held in a unique_ptr.
class TestVendorScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    // Each slot ending in _data supplies the rows for the slot of the same name without that
    // ending, which QtTest then runs once per row.
    void restock_data();
    void restock();
    void restockWithoutAPickedRowChangesNothing();
    void restockAmountIsFilteredAsTyped();
    void restockAmountHoldsWhatItShows_data();
    void restockAmountHoldsWhatItShows();
    void packCountFollowsTheRow();
    void deleteOfAVendorWithProductsIsRefused();
    void productCellsTakeOnlyNumbersThatExist_data();
    void productCellsTakeOnlyNumbersThatExist();
    void productCellsTakeACommaOnlyBetweenThousands_data();
    void productCellsTakeACommaOnlyBetweenThousands();
    void findsByCompanyAndByANewVendorsNumber();
    void productEntryChecksStoresAndBeginsTheNext();
    void servicesMenuKeepsOneSalonRow();
    void serviceEntryListsEachNewServiceAtOnce();
    void entryTabGoesDownEachColumn_data();
    void entryTabGoesDownEachColumn();
    void allProductsListsEveryVendorsProducts();
    void serviceListStoresNotes();

private:
    // A failed start stops setUp before any insert. The tests rely on keys following insertion
    // order: Acme is supplier 1 and O'Neil Supply 2; Hair is category 1; Gel (Acme, 10 a pack, 10
    // on hand), Spray (O'Neil, 6 a pack, 7 on hand) and Wax (O'Neil, 10 a pack, 20 on hand) are
    // products 1, 2 and 3.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        QSqlDatabase db = GetConnection();
        // The second company name is bound as a parameter, so its apostrophe reaches the table as
        // typed, without SQL quoting.
        RUN_OK(db,
               QStringLiteral("INSERT INTO Suppliers (CompanyName, Phone) VALUES ('Acme', '555-1212'), "
                              "(?, '555-9999')"),
               {QStringLiteral("O'Neil Supply")});
        RUN_OK(db, QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Hair')"));
        RUN_OK(db,
               QStringLiteral("INSERT INTO Products (CategoryID, SupplierID, ProductName, QuantityPerUnit, "
                              "StartingQuantity) VALUES (1, 1, 'Gel', 10, 10), (1, 2, 'Spray', 6, 7), "
                              "(1, 2, 'Wax', 10, 20)"));
    }
    // Loaded but not shown, and owned by the caller, which deletes it. After load the first
    // vendor, Acme, is current; several tests check this through box 1.
    VendorScreen* openVendors() {
        auto* screen = new VendorScreen;
        screen->load();
        return screen;
    }
};

// Every row types 5 into the amount box. The expected counts follow from setUp's 10, 7 and 20 on
// hand plus 5 for each press on the product that ends up picked.
void TestVendorScreens::restock_data() {
    QTest::addColumn<int>("moves");       // vendor moves (Next) before the pick
    QTest::addColumn<int>("row");         // the product row clicked
    QTest::addColumn<QList<int>>("keys"); // then keys typed in the grid
    QTest::addColumn<int>("presses");
    QTest::addColumn<QStringList>("after");
    const QList<int> none;
    // Gel is Acme's only product: 10 + 5 = 15 after one press, and 10 + 5 + 5 = 20 after two on
    // the next row.
    QTest::newRow("picked") << 0 << 0 << none << 1 << QStringList{"Gel=15", "Spray=7", "Wax=20"};
    QTest::newRow("twice") << 0 << 0 << none << 2 << QStringList{"Gel=20", "Spray=7", "Wax=20"};
    // The count added to is the picked product's own, never the one shown for the vendor left.
    QTest::newRow("after a move") << 1 << 1 << none << 1 << QStringList{"Gel=10", "Spray=7", "Wax=25"};
    // The arrow keys move within the grid, and the row they reach is the one restocked.
    QTest::newRow("with the keyboard")
        << 1 << 0 << QList<int>{Qt::Key_Down} << 1 << QStringList{"Gel=10", "Spray=7", "Wax=25"};
    // Down then Up lands back on O'Neil's row 0, Spray, and two presses give 7 + 5 + 5 = 17. Gel
    // and Wax keep their counts.
    QTest::newRow("keyboard, twice") << 1 << 0 << QList<int>{Qt::Key_Down, Qt::Key_Up} << 2
                                     << QStringList{"Gel=10", "Spray=17", "Wax=20"};
}

// Restocks through the vendor screen's button and checks three things: only the picked product's
// count grows, the vendor stays put, and the boxes and the grid show the new count.
void TestVendorScreens::restock() {
    QFETCH(int, moves);
    QFETCH(int, row);
    QFETCH(QList<int>, keys);
    QFETCH(int, presses);
    QFETCH(QStringList, after);
    VendorScreen* s = openVendors();
    QTableView& grid = *s->grdDataGrid;
    // A first pick on the first vendor, then the moves.
    grid.setCurrentIndex(grid.model()->index(0, 1));
    QCOMPARE(s->txtFields[14]->text(), QStringLiteral("10"));
    for (int i = 0; i < moves; ++i)
        s->frame().cmdNext->click();
    // Moving to O'Neil Supply clears box 14, because none of the new vendor's rows is picked yet.
    if (moves > 0) {
        QCOMPARE(s->txtFields[1]->text(), QStringLiteral("O'Neil Supply"));
        QCOMPARE(s->txtFields[14]->text(), QString());
    }
    // The row is picked by index first, then the data row's arrow keys move it inside the grid.
    grid.setCurrentIndex(grid.model()->index(row, 1));
    for (const int key : keys)
        QTest::keyClick(&grid, Qt::Key(key));
    // The vendor's number is taken before the presses, so a press that moved to another vendor
    // would fail the comparison after them.
    const QString vendor = s->txtFields[0]->text();
    // The row is read back after the keys, so the keyboard rows check the row actually reached,
    // not the one first set.
    const int picked = grid.currentIndex().row();
    // Box 15 is the restock amount; the button is Command8.
    s->txtFields[15]->setText(QStringLiteral("5"));
    for (int i = 0; i < presses; ++i)
        s->Command8->click();
    QCOMPARE(s->txtFields[0]->text(), vendor);
    QCOMPARE(counts(), after);
    // The boxes and the grid show the stored count; the amount stays for another press.
    const QString stored = after.at(moves == 0 ? 0 : 1 + picked).section(u'=', 1);
    QCOMPARE(s->txtFields[14]->text(), stored);
    // Column 12 of the product grid holds the on-hand count (StartingQuantity), so the grid must
    // match box 14.
    QCOMPARE(cell(grid, picked, 12), stored);
    QCOMPARE(s->txtFields[15]->text(), QStringLiteral("5"));
    // Outside the grid the keys move the vendor.
    QTest::keyClick(s->txtFields[1], moves > 0 ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(s->txtFields[1]->text(), moves > 0 ? QStringLiteral("Acme") : QStringLiteral("O'Neil Supply"));
    delete s;
}

// First press: Gel is picked but the amount box is empty. Second press: after Next there is an
// amount but no picked row. Both refuse with the same message and no count changes.
void TestVendorScreens::restockWithoutAPickedRowChangesNothing() {
    VendorScreen* s = openVendors();
    s->grdDataGrid->setCurrentIndex(s->grdDataGrid->model()->index(0, 1));
    s->Command8->click(); // no amount
    s->frame().cmdNext->click();
    s->txtFields[15]->setText(QStringLiteral("5"));
    s->Command8->click(); // the move left no row picked
    QCOMPARE(prompts().takeMessages(), (QStringList{kAmountMessage, kAmountMessage}));
    QCOMPARE(counts(), (QStringList{"Gel=10", "Spray=7", "Wax=20"}));
    delete s;
}

// The window is shown and made active so the mouse click moves focus into the box's line edit and
// the keys reach it as a person's would.
void TestVendorScreens::restockAmountIsFilteredAsTyped() {
    VendorScreen* s = openVendors();
    s->show();
    QVERIFY(QTest::qWaitForWindowActive(s));
    s->grdDataGrid->setCurrentIndex(s->grdDataGrid->model()->index(0, 1));
    // Typed into the box's line edit, which takes the focus: the amount's filter drops what is not a number.
    RecordTextBox* amount = s->txtFields[15];
    QTest::mouseClick(amount, Qt::LeftButton);
    QApplication::processEvents(); // what the focus brings (the empty text selected) is done
    QCOMPARE(QApplication::focusWidget(), amount->editor());
    // Letters are dropped and so is the second "."; "1a2.5.x" becomes "12.5", which is not whole
    // and is refused.
    QTest::keyClicks(amount->editor(), QStringLiteral("1a2.5.x"));
    QCOMPARE(amount->text(), QStringLiteral("12.5"));
    s->Command8->click(); // not a whole number
    QCOMPARE(prompts().takeMessages(), QStringList{kAmountMessage});
    // Two backspaces remove "5" and ".", leaving "12", so Gel goes from 10 to 22.
    QTest::keyClick(amount->editor(), Qt::Key_Backspace);
    QTest::keyClick(amount->editor(), Qt::Key_Backspace);
    s->Command8->click();
    QCOMPARE(counts(), (QStringList{"Gel=22", "Spray=7", "Wax=20"}));
    delete s;
}

// Each row names how the text arrives, what the box then shows, whether its refusal note is
// visible, the messages the restock press gives and the counts afterwards. Every row restocks Gel,
// at 10 on hand.
void TestVendorScreens::restockAmountHoldsWhatItShows_data() {
    QTest::addColumn<QString>("way"); // "typed" key by key, "pasted", or "set" as text restored from code
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("noted"); // the box's note says it refused a character
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("after");
    // "1", a left-to-right mark, "25" once showed 125, said nothing and restocked 1.
    const QString marked = QStringLiteral("1\u200E25");
    QTest::newRow("typed") << "typed" << marked << "125" << true << QStringList()
                           << QStringList{"Gel=135", "Spray=7", "Wax=20"};
    QTest::newRow("typed joiner and soft hyphen")
        << "typed" << QStringLiteral("1\u200D2\u00AD5") << "125" << true << QStringList()
        << QStringList{"Gel=135", "Spray=7", "Wax=20"};
    // A paste holding a character the box does not show is refused whole, with the sign: the box stays
    // empty, and there is nothing to restock with.
    QTest::newRow("pasted") << "pasted" << marked << "" << true << QStringList{kAmountMessage}
                            << QStringList{"Gel=10", "Spray=7", "Wax=20"};
    // Each of these, pasted between "1" and "25", makes the whole paste refused: the box stays
    // empty, the note shows, and the press says kAmountMessage.
    const std::pair<const char*, QString> unseen[] = {
        {"soft hyphen", QStringLiteral("\u00AD")},
        {"byte-order mark", QStringLiteral("\uFEFF")},
        {"zero-width joiner", QStringLiteral("\u200D")},
    };
    for (const auto& [name, character] : unseen)
        QTest::addRow("pasted %s", name)
            << "pasted" << QStringLiteral("1") + character + QStringLiteral("25") << "" << true
            << QStringList{kAmountMessage} << QStringList{"Gel=10", "Spray=7", "Wax=20"};
    // Grouped thousands in a paste are taken: the box shows "1000" with no note, and Gel becomes
    // 10 + 1000 = 1010.
    QTest::newRow("pasted with thousands") << "pasted" << QStringLiteral("1,000") << "1000" << false
                                           << QStringList() << QStringList{"Gel=1010", "Spray=7", "Wax=20"};
    // The box takes only digits, its "." and its leading "-": "1", a mathematical bold 2, "25" once
    // showed 1, the bold 2, 25, said nothing and restocked 1.
    for (const test::ForeignCharacter& foreign : test::charactersNoNumberBoxTakes())
        QTest::addRow("typed %s", foreign.name)
            << "typed" << QStringLiteral("1") + foreign.character + QStringLiteral("25") << "125" << true
            << QStringList() << QStringList{"Gel=135", "Spray=7", "Wax=20"};
    // setText keeps the text exactly, mark included, with no note; the press then refuses it, so
    // text that bypassed typing and pasting still stores nothing.
    QTest::newRow("held, however it came")
        << "set" << marked << marked << false << QStringList{kAmountMessage}
        << QStringList{"Gel=10", "Spray=7", "Wax=20"};
}

// Sends the row's text by its way into the picked Gel row's amount box. It then compares the shown
// text, the note's visibility, the press's messages and the counts.
void TestVendorScreens::restockAmountHoldsWhatItShows() {
    QFETCH(QString, way);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(bool, noted);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, after);
    // Held in a unique_ptr so a failed comparison, which returns early, still deletes the screen.
    std::unique_ptr<VendorScreen> s(openVendors());
    s->show();
    QVERIFY(QTest::qWaitForWindowActive(s.get()));
    s->grdDataGrid->setCurrentIndex(s->grdDataGrid->model()->index(0, 1));
    RecordTextBox* amount = s->txtFields[15];
    QTest::mouseClick(amount, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), amount->editor());
    if (way == u"typed") {
        // As a keyboard sends them: each key carries its whole character, two surrogates as one.
        for (qsizetype i = 0; i < input.size();) {
            // A high surrogate and the unit after it go in one key event. A character outside the
            // basic plane, such as a mathematical bold digit, is therefore one key, not two
            // halves.
            const qsizetype length = input.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, amount->editor(), Qt::Key_unknown, input.mid(i, length),
                                Qt::NoModifier);
            i += length;
        }
    } else if (way == u"pasted") {
        // Goes through the clipboard and Ctrl+V, so the box's paste handling is exercised rather
        // than its typing.
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(amount->editor(), Qt::Key_V, Qt::ControlModifier);
    } else {
        // Bypasses key and paste handling and puts the text in directly.
        amount->setText(input);
    }
    QCOMPARE(amount->text(), shown);
    // The note is a QLabel child of the editor named "refusedNote"; one that does not exist and
    // one that is hidden both count as not noted.
    const auto* note = amount->editor()->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QCOMPARE(note && note->isVisible(), noted);
    s->Command8->click();
    QCOMPARE(prompts().takeMessages(), messages);
    QCOMPARE(counts(), after);
}

// Sets Gel to 25 on hand and adds Zinc to Acme with a pack size of 0, so Acme's grid shows Gel in
// row 0 and Zinc in row 1.
void TestVendorScreens::packCountFollowsTheRow() {
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Products SET StartingQuantity = 25 WHERE ProductID = 1"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Products (CategoryID, SupplierID, ProductName, "
                                           "QuantityPerUnit, StartingQuantity) VALUES (1, 1, 'Zinc', 0, 4)"));
    VendorScreen* s = openVendors();
    QTableView& grid = *s->grdDataGrid;
    // The pack count is the grid's last column, found from the column count rather than a fixed
    // number.
    const int packs = grid.model()->columnCount() - 1;
    QCOMPARE(grid.model()->headerData(packs, Qt::Horizontal).toString(),
             QStringLiteral("Current_ReOrder_Level"));
    // 25 of 10 a pack is 2 packs (a half to the even neighbour); a pack size of 0 shows nothing.
    QCOMPARE(cell(grid, 0, packs), QStringLiteral("2"));
    // Zinc's pack size is 0, and the cell is empty rather than a number.
    QCOMPARE(cell(grid, 1, packs), QString());
    grid.setCurrentIndex(grid.model()->index(0, 1));
    // Restocking 10 takes Gel to 35; 35 of 10 is 3.5, which rounds to the even 4.
    s->txtFields[15]->setText(QStringLiteral("10"));
    s->Command8->click();
    QCOMPARE(cell(grid, 0, packs), QStringLiteral("4")); // 35 of 10
    delete s;
}

// Acme has Gel, so a confirmed delete is refused with a second message. Afterwards both suppliers
// and all three products remain, and Acme is still shown.
void TestVendorScreens::deleteOfAVendorWithProductsIsRefused() {
    VendorScreen* s = openVendors();
    // Queues Yes as the answer to the "Delete the Current Record?" question the next click asks.
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(),
             (QStringList{
                 QStringLiteral("Delete the Current Record?"),
                 QStringLiteral("You cannot delete the supplier if products/services have been entered.\n "
                                "Delete the products/services first. Then delete supplier.")}));
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Acme"));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Suppliers")).toInt(), 2);
    QCOMPARE(counts().size(), 3);
    delete s;

    // Without products it goes.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Products WHERE SupplierID = 1"));
    // A new screen is opened so it loads after the products were deleted in the database. Only the
    // confirmation is then said, and Acme is gone.
    s = openVendors();
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Delete the Current Record?")});
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT CompanyName FROM Suppliers")),
             QStringList{QStringLiteral("O'Neil Supply")});
    delete s;
}

// Product grid cells 2 and 7 are CategoryID and SupplierID; services grid cells 1 and 4 are
// CategoryID and SupplierID. A refused row keeps the 1 that Gel and Colour hold in both columns.
void TestVendorScreens::productCellsTakeOnlyNumbersThatExist_data() {
    QTest::addColumn<bool>("services"); // the services menu's grid, else the vendors' products
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("message");
    const QString noCategory =
        QStringLiteral("There is no product category number %1. Enter the number of one "
                       "of your product categories (the category list shows them).");
    const QString noSupplier =
        QStringLiteral("There is no supplier number %1. Enter the SupplierID of one of your suppliers.");
    // Category 2 is Nails, inserted by the test body, so it exists for products.
    QTest::newRow("category that exists") << false << 2 << "CategoryID"
                                          << "2" << qint64(2) << QString();
    // Only product categories 1 to 3 exist after the test body's inserts, so 9 is refused and the
    // row keeps category 1.
    QTest::newRow("category that does not") << false << 2 << "CategoryID"
                                            << "9" << qint64(1) << noCategory.arg(9);
    QTest::newRow("negative category") << false << 2 << "CategoryID"
                                       << "-1" << qint64(1) << noCategory.arg(-1);
    QTest::newRow("supplier that exists") << false << 7 << "SupplierID"
                                          << "2" << qint64(2) << QString();
    QTest::newRow("supplier that does not") << false << 7 << "SupplierID"
                                            << "12" << qint64(1) << noSupplier.arg(12);
    // A product category's number is no service category's: each grid asks its own table.
    const QString noServiceCategory =
        QStringLiteral("There is no service category number %1. Enter the number of one "
                       "of your service categories (the category list shows them).");
    const QString noSalon =
        QStringLiteral("There is no salon number %1. Enter your SalonID, shown above the services.");
    QTest::newRow("service category that exists") << true << 1 << "CategoryID"
                                                  << "2" << qint64(2) << QString();
    // The test body leaves three product categories but only two service categories, so 3 is
    // refused in the services grid alone.
    QTest::newRow("service category only products have") << true << 1 << "CategoryID"
                                                         << "3" << qint64(1) << noServiceCategory.arg(3);
    QTest::newRow("salon that exists") << true << 4 << "SupplierID"
                                       << "2" << qint64(2) << QString();
    // SuppliersS holds salons 1 and 2 after the test body's insert, so 3 names none; salon 2, Old
    // salon, is taken.
    QTest::newRow("salon that does not") << true << 4 << "SupplierID"
                                         << "3" << qint64(1) << noSalon.arg(3);
}

// A number typed into the product grid's category or supplier cell (or the services grid's category or
// salon cell) must name a stored row: another is said in the salon's words (not the database's), and the
// row keeps every value it had.
void TestVendorScreens::productCellsTakeOnlyNumbersThatExist() {
    QFETCH(bool, services);
    QFETCH(int, cell);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    QFETCH(QString, message);
    // Adds product categories Nails (2) and Skin (3), service categories Hair (1) and Nails (2),
    // salons 1 and 2, and Colour as service 1 in category 1 of salon 1.
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Nails'), ('Skin')"));
    RUN_OK(db, QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES ('Hair'), ('Nails')"));
    RUN_OK(db,
           QStringLiteral("INSERT INTO SuppliersS (CompanyName) VALUES ('Cuts & Styles'), ('Old salon')"));
    RUN_OK(db, QStringLiteral("INSERT INTO Services (CategoryID, SupplierID, ServiceName, SalesPrice, "
                              "StateSalesTax, CitySalesTax, CountySalesTax) VALUES (1, 1, 'Colour', 450000, "
                              "6, 1, 0)"));
    // Taxes given, so that a write taken says nothing of them.
    RUN_OK(db, QStringLiteral("UPDATE Products SET StateSalesTax = 6, CitySalesTax = 1, "
                              "CountySalesTax = 0 WHERE ProductID = 1"));
    // The table, key and joined columns are chosen by grid. A single string therefore holds
    // several of the row's values, so one comparison shows that a refusal left the whole row as it
    // was.
    const QString table = services ? QStringLiteral("Services") : QStringLiteral("Products");
    const QString key = services ? QStringLiteral("ServiceID") : QStringLiteral("ProductID");
    const QString values = services ? QStringLiteral("ServiceName || ',' || CategoryID || ',' || SupplierID "
                                                     "|| ',' || SalesPrice")
                                    : QStringLiteral("ProductName || ',' || CategoryID || ',' || SupplierID "
                                                     "|| ',' || QuantityPerUnit || ',' || StartingQuantity");
    // Runs the query again on each call, so it reads the row as the database holds it at that
    // moment.
    const auto row = [&] {
        return column(GetConnection(),
                      QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1").arg(values, table, key));
    };
    const QStringList before = row();
    // Both screens are used through the ProviderScreen type, so the grid steps below are the same
    // for products and services.
    std::unique_ptr<ProviderScreen> s;
    if (services)
        s = std::make_unique<ServicesMenuScreen>();
    else
        s = std::make_unique<VendorScreen>();
    s->load();
    s->show();
    QTableView& grid = *s->grdDataGrid;
    const QModelIndex index = grid.model()->index(0, cell);
    grid.setFocus();
    grid.setCurrentIndex(index);
    // F2 opens the cell's editor, which indexWidget then returns as the line edit the text goes
    // into.
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(index));
    QVERIFY(editor);
    // setText replaces the cell's whole text, without going through key handling.
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // Two rounds of events: one for the editor handing its text over after Enter, and one for a
    // refusal said after that.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    // A refused number gives exactly the one message in the salon's words; a taken one gives none.
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = 1").arg(name, table, key))
                 .toLongLong(),
             stored);
    // On refusal the row's other values also match, and the grid shows the cell's old 1 again
    // rather than the typed number.
    if (!message.isEmpty()) {
        QCOMPARE(row(), before);
        QCOMPARE(grid.model()->index(0, cell).data().toString(), QStringLiteral("1"));
    }
}

// Cells 12, 9 and 6 of the product grid are on hand, units in stock and retail price; each
// refusal's message names the column by its own label. The test body sets units in stock to 4 and
// the retail price to 125000 before typing.
void TestVendorScreens::productCellsTakeACommaOnlyBetweenThousands_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QString>("message");
    // Each comma was dropped without a word: "5,00" stored 500 on hand, "0,500" 500.
    QTest::newRow("on hand with a decimal comma")
        << 12 << "StartingQuantity"
        << "5,00" << qint64(10) << "The Current_Quantity \"5,00\" is not a number.";
    // A first group of 0 is refused even though the groups after it are three digits long.
    QTest::newRow("units in stock whose first group is 0")
        << 9 << "UnitsInStock"
        << "0,500" << qint64(4) << "The Original_UnitsInStock \"0,500\" is not a number.";
    QTest::newRow("on hand with a group of four")
        << 12 << "StartingQuantity"
        << "1,2345" << qint64(10) << "The Current_Quantity \"1,2345\" is not a number.";
    QTest::newRow("retail price with a decimal comma")
        << 6 << "SalesPrice"
        << "5,00" << qint64(125000) << "The RetailPrice \"5,00\" is not an amount.";
    // A comma between groups of three is taken: "1,000" stores 1000 on hand with no message.
    QTest::newRow("on hand in thousands") << 12 << "StartingQuantity"
                                          << "1,000" << qint64(1000) << QString();
    QTest::newRow("on hand without a comma") << 12 << "StartingQuantity"
                                             << "500" << qint64(500) << QString();
}

// Typed into the vendor's product grid, a comma that separates no thousands is refused naming the
// column, and the row keeps what it had.
void TestVendorScreens::productCellsTakeACommaOnlyBetweenThousands() {
    QFETCH(int, cell);
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    QFETCH(QString, message);
    // Taxes given, so that a write taken says nothing of them.
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE Products SET UnitsInStock = 4, SalesPrice = 125000, StateSalesTax = 6, "
                          "CitySalesTax = 1, CountySalesTax = 0 WHERE ProductID = 1"));
    const QString query = QStringLiteral("SELECT %1 FROM Products WHERE ProductID = 1").arg(name);
    std::unique_ptr<VendorScreen> s(openVendors());
    s->show();
    QTableView& grid = *s->grdDataGrid;
    const QModelIndex index = grid.model()->index(0, cell);
    // Shown text is read before editing, so a refusal can be checked to put the same text back in
    // the cell.
    const QString shown = index.data().toString();
    grid.setFocus();
    grid.setCurrentIndex(index);
    QTest::keyClick(&grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(index));
    QVERIFY(editor);
    // The old text is selected and then replaced key by key, so each typed comma goes through the
    // editor's own key handling.
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(scalar(GetConnection(), query).toLongLong(), stored);
    if (!message.isEmpty())
        QCOMPARE(grid.model()->index(0, cell).data().toString(), shown);
}

// answerInput queues the text that the next find prompt returns. Command2 finds by company,
// Command4 by phone and Command3 by number.
void TestVendorScreens::findsByCompanyAndByANewVendorsNumber() {
    VendorScreen* s = openVendors();
    // Lower case with an apostrophe still finds "O'Neil Supply", whose number and first product,
    // Spray, then show.
    prompts().answerInput(QStringLiteral("o'neil"));
    s->Command2->click();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("O'Neil Supply"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Supplier: 2"));
    QCOMPARE(cell(*s->grdDataGrid, 0, 3), QStringLiteral("Spray"));
    // Not found: said with the text typed, and the vendor shown before stays.
    prompts().answerInput(QStringLiteral("Ace Hardware"));
    s->Command2->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Could not find the Company. Ace Hardware")});
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("O'Neil Supply"));
    // By phone, and an empty answer changes nothing.
    prompts().answerInput(QStringLiteral("1212"));
    s->Command4->click();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Acme"));
    // A prompt answered with no text at all leaves the shown vendor as it is.
    prompts().answerInput(std::nullopt);
    s->Command4->click();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Acme"));

    // A vendor just stored is found by its number at once.
    s->frame().cmdAdd->click();
    s->txtFields[1]->setText(QStringLiteral("Cuts & Styles"));
    s->frame().cmdUpdate->click();
    const QString number = s->txtFields[0]->text();
    QCOMPARE(number, QStringLiteral("3"));
    QCOMPARE(s->txtFields[12]->text(), number);
    // Moving to the first vendor first means the number search has to move back to the new vendor
    // to pass.
    s->frame().cmdFirst->click();
    prompts().answerInput(number);
    s->Command3->click();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Cuts & Styles"));
    delete s;
}

// Opens product entry from O'Neil Supply, so the dialog starts with supplier 2. It then checks
// refusals, one added product and the next blank entry, all inside the dialog's callback.
void TestVendorScreens::productEntryChecksStoresAndBeginsTheNext() {
    VendorScreen* s = openVendors();
    s->frame().cmdNext->click(); // O'Neil Supply, number 2
    // The callback runs on the dialog that addItems opens, and its int is returned as that
    // dialog's result.
    prompts().answerDialog([this](QDialog& dialog) {
        auto& entry = static_cast<ProductEntryScreen&>(dialog);
        // The checks sit in a void lambda because a failed QCOMPARE returns from the function it
        // is in. A failure therefore leaves only this lambda, and the Cancel below still closes
        // the dialog.
        [&] {
            QCOMPARE(entry.objectName(), QStringLiteral("Products"));
            QCOMPARE(entry.windowTitle(), QStringLiteral("Add Products"));
            QCOMPARE(entry.txtFields[2]->text(), QStringLiteral("2"));
            // A fresh row: the numeric warning, then the first check; nothing stored.
            prompts().answer(PromptButton::Ok);
            prompts().answer(PromptButton::Ok);
            entry.cmdUpdate->click();
            QCOMPARE(prompts().takeMessages(),
                     (QStringList{QStringLiteral(" You must enter a numeric value for Category field."),
                                  QStringLiteral(" You must enter a category from category list. If the "
                                                 "Category does not exist, you must create it first. ")}));
            // Each pair is a box and its text. The city tax box, 11, is left out, and the stored
            // row shows CitySalesTax 0.0.
            const std::pair<int, const char*> typed[] = {{1, "1"},     {3, "Conditioner, 1/2 litre"},
                                                         {4, "12"},    {5, "30"},
                                                         {18, "2.5"},  {6, "3"},
                                                         {7, "0"},     {8, "1"},
                                                         {9, "12.50"}, {13, "4"},
                                                         {14, "6.5"}};
            for (const auto& [box, text] : typed)
                entry.txtFields[box]->setText(QString::fromUtf8(text));
            entry.cmdUpdate->click();
            QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral(" Product added")});
            // The next product already holds the vendor's number and name.
            QCOMPARE(entry.txtFields[2]->text(), QStringLiteral("2"));
            // Box 16 carries the vendor's name, so the next product starts with both vendor fields
            // filled and an empty name.
            QCOMPARE(entry.txtFields[16]->text(), QStringLiteral("O'Neil Supply"));
            QCOMPARE(entry.txtFields[3]->text(), QString());
            // A category that does not exist: the update error, and what was typed stays.
            entry.txtFields[1]->setText(QStringLiteral("9"));
            entry.txtFields[3]->setText(QStringLiteral("Mousse"));
            for (int box : {4, 5, 18, 6, 7, 8, 9, 13})
                entry.txtFields[box]->setText(QStringLiteral("1"));
            entry.cmdUpdate->click();
            QCOMPARE(
                prompts().takeMessages(),
                QStringList{QStringLiteral("You must have both a product name and a quantity per unit to "
                                           "be able to continue and update. Enter this now.")});
            QCOMPARE(entry.txtFields[3]->text(), QStringLiteral("Mousse"));
            // A tax rate outside 0 to 100 per cent: said with the box's name, nothing stored, the text kept.
            entry.txtFields[1]->setText(QStringLiteral("1"));
            // Each round first resets the state rate to a valid 6.5, so only the box under test is
            // out of range. It then queues Ok for that box's message.
            for (const auto& [box, rate, said] :
                 {std::tuple{14, "1000", "State Tax % takes a rate from 0 to 100 per cent, not 1000."},
                  std::tuple{11, "-6.5", "City Tax % takes a rate from 0 to 100 per cent, not -6.5."}}) {
                entry.txtFields[14]->setText(QStringLiteral("6.5"));
                entry.txtFields[box]->setText(QString::fromLatin1(rate));
                prompts().answer(PromptButton::Ok);
                entry.cmdUpdate->click();
                QCOMPARE(prompts().takeMessages(), QStringList{QString::fromLatin1(said)});
                QCOMPARE(entry.txtFields[box]->text(), QString::fromLatin1(rate));
            }
        }();
        entry.cmdCancel->click();
        return int(QDialog::Rejected);
    });
    // The dialog's callback runs inside this click, and the checks below follow once it returns.
    s->addItems->click();
    QCOMPARE(
        scalar(GetConnection(),
               QStringLiteral("SELECT SupplierID || '|' || ProductName || '|' || StartingQuantity || '|' || "
                              "CitySalesTax || '|' || ifnull(VendorName, 'none') FROM Products WHERE "
                              "ProductID = 4"))
            .toString(),
        QStringLiteral("2|Conditioner, 1/2 litre|36|0.0|none"));
    // Four products means only the conditioner was stored; the Mousse row and both out-of-range
    // rows stored nothing.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Products")).toInt(), 4);
    // Back on the vendors screen, the grid lists it.
    QCOMPARE(s->grdDataGrid->model()->rowCount(), 3);
    QCOMPARE(cell(*s->grdDataGrid, 0, 3), QStringLiteral("Conditioner, 1/2 litre"));
    delete s;
}

// With no salon stored, load says so and leaves the screen adding. Until a salon is saved, the
// opening buttons and an empty name are each refused.
void TestVendorScreens::servicesMenuKeepsOneSalonRow() {
    auto* s = new ServicesMenuScreen;
    s->load();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral(" You do not have a service provider yet. Please enter your salon "
                                        "information now.Click Save & Refresh when done.")});
    QVERIFY(s->frame().session().isAdding());
    // Called while still adding, and the check is that adding is still under way afterwards.
    s->activateCheck(); // coming back while adding begins nothing
    // Both opening buttons give the same "none" message while no salon row exists.
    s->Command1->click();
    s->addItems->click();
    const QString none =
        QStringLiteral(" You have no service provider listed in the database, enter one first "
                       "then enter categories and services.");
    QCOMPARE(prompts().takeMessages(), (QStringList{none, none}));
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral(" You MUST enter Your Salon Name.")});
    s->txtFields[1]->setText(QStringLiteral("Cuts & Styles"));
    s->frame().cmdUpdate->click();
    // Once saved, the salon is row 1 of SuppliersS.
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("1"));

    // With the salon's row shown, Add refuses and changes nothing.
    s->frame().cmdAdd->click();
    // The last prompt's title is checked separately from its text.
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Set Services Menu!"));
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("You can only have one Service supplier in the database. This is your "
                                   "Salon information.\nYou must delete (or edit) any existing information "
                                   "before you can add new information! Do NOT leave Blank Textfields Enter "
                                   "N/A as Applicable")});
    // After the refused Add the screen is browsing again, with the salon still shown and still the
    // only row.
    QVERIFY(s->frame().session().isBrowsing());
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Cuts & Styles"));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM SuppliersS")).toInt(), 1);
    // While editing, the opening buttons refuse.
    s->frame().cmdEdit->click();
    s->addItems->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("You are in Edit Mode! You must save your entry first, then enter "
                                        "categories and products.")});
    delete s;
}

// One salon and one service category exist, so the entry dialog opens with salon number 1. Each
// service added shows in the menu's grid behind the dialog before the dialog closes.
void TestVendorScreens::serviceEntryListsEachNewServiceAtOnce() {
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO SuppliersS (CompanyName) VALUES ('Cuts & Styles')"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES ('Nails')"));
    auto* s = new ServicesMenuScreen;
    s->load();
    // Captures the menu screen so its grid can be read from inside the dialog's callback.
    prompts().answerDialog([this, s](QDialog& dialog) {
        auto& entry = static_cast<ServiceEntryScreen&>(dialog);
        [&] {
            QCOMPARE(entry.objectName(), QStringLiteral("Form12"));
            QCOMPARE(entry.txtFields[2]->text(), QStringLiteral("1"));
            for (const QString& name : {QStringLiteral("Manicure"), QStringLiteral("Pedicure")}) {
                entry.txtFields[1]->setText(QStringLiteral("1"));
                entry.txtFields[3]->setText(name);
                entry.txtFields[9]->setText(QStringLiteral("25"));
                entry.cmdUpdate->click();
                QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Service added")});
            }
            QCOMPARE(s->grdDataGrid->model()->rowCount(), 2);
            QCOMPARE(cell(*s->grdDataGrid, 1, 2), QStringLiteral("Pedicure"));
            // The price typed as 25 shows in the grid as "$25.00".
            QCOMPARE(cell(*s->grdDataGrid, 1, 3), QStringLiteral("$25.00"));
        }();
        entry.cmdCancel->click();
        return int(QDialog::Rejected);
    });
    s->addItems->click();
    // Each service row holds 1 in each of the three quantity columns (hence "111") and 250000 as
    // its unit price, for the 25 typed.
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT QuantityPerUnit || UnitsInStock || StartingQuantity "
                                               "|| '|' || UnitPrice FROM Services")),
        (QStringList{QStringLiteral("111|250000"), QStringLiteral("111|250000")}));
    delete s;
}

// Each list gives object names in the order Tab reaches them, from the box focused when the dialog
// opens to the category grid.
void TestVendorScreens::entryTabGoesDownEachColumn_data() {
    QTest::addColumn<bool>("services");
    QTest::addColumn<QStringList>("visits"); // from the first box on, as Tab reaches them
    // Services: Service Name, Supplier ID (grey) and CategoryID down the left; State, County and City
    // Tax % and Retail Service Price down the right; the help pictures beside CategoryID and State Tax %.
    QTest::newRow("services") << true << QStringList{"txtFields(3)",  "txtFields(1)",  "txtFields(14)",
                                                     "txtFields(12)", "txtFields(11)", "txtFields(9)",
                                                     "Picture1",      "Picture4",      "DataGrid1"};
    // Products: the barcode, Supplier ID (grey), vendor product, category, name, quantity, cost, wholesale
    // each, stock, on order and reorder level down the left; State, County and City Tax %, Retail and
    // BackBar Price down the right.
    QTest::newRow("products") << false << QStringList{"txtFields(15)", "txtFields(17)", "txtFields(1)",
                                                      "txtFields(3)",  "txtFields(4)",  "txtFields(5)",
                                                      "txtFields(18)", "txtFields(6)",  "txtFields(7)",
                                                      "txtFields(8)",  "txtFields(14)", "txtFields(12)",
                                                      "txtFields(11)", "txtFields(9)",  "txtFields(13)",
                                                      "Picture6",      "Picture1",      "Picture7",
                                                      "Picture9",      "Picture4",      "Picture5",
                                                      "DataGrid1"};
}

// Tab from the box the screen opens in goes down each column of boxes a person types in before the next,
// never stopping at the grey Supplier ID box; the category grid is the last stop listed, as Tab walks its
// cells from there.
void TestVendorScreens::entryTabGoesDownEachColumn() {
    QFETCH(bool, services);
    QFETCH(QStringList, visits);
    // A service category is added, and the service entry screen is given salon number 1; the
    // product entry screen gets supplier 2 and its name.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES ('Nails')"));
    std::unique_ptr<ItemEntryScreen> entry;
    if (services)
        entry = std::make_unique<ServiceEntryScreen>(QStringLiteral("1"));
    else
        entry = std::make_unique<ProductEntryScreen>(QStringLiteral("2"), QStringLiteral("O'Neil Supply"));
    entry->load();
    entry->show();
    QVERIFY(QTest::qWaitForWindowActive(entry.get()));
    QStringList seen;
    // Records each focused widget and stops at the grid. The size guard allows one name past the
    // expected list, so a walk that never reaches the grid ends and shows up as longer than
    // expected instead of looping.
    for (QWidget* focus = QApplication::focusWidget(); focus && seen.size() <= visits.size();
         focus = QApplication::focusWidget()) {
        seen << focus->objectName();
        if (focus == entry->DataGrid1)
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(seen, visits);
}

// The list shows the products of both vendors, three rows in key order, with the name in column 3.
void TestVendorScreens::allProductsListsEveryVendorsProducts() {
    auto* s = new AllProductsScreen;
    s->load();
    QCOMPARE(s->windowTitle(), QStringLiteral("All Products in Database"));
    QTableView& grid = *s->DataGrid1;
    QCOMPARE(grid.model()->rowCount(), 3);
    QCOMPARE(grid.model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("ProductName"));
    QCOMPARE((QStringList{cell(grid, 0, 3), cell(grid, 1, 3), cell(grid, 2, 3)}),
             (QStringList{"Gel", "Spray", "Wax"}));
    delete s;
}

// Two services in one category of the salon; load shows the first, Manicure, as record 1.
void TestVendorScreens::serviceListStoresNotes() {
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO SuppliersS (CompanyName) VALUES ('Cuts & Styles')"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES ('Nails')"));
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Services (CategoryID, SupplierID, ServiceName) VALUES "
                          "(1, 1, 'Manicure'), (1, 1, 'Pedicure')"));
    auto* s = new ServiceListScreen;
    s->load();
    QCOMPARE(s->txtTask->text(), QStringLiteral("Manicure"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Services Record: 1"));
    // Choosing a name shows that service.
    s->DataList1->setCurrentIndex(s->DataList1->model()->index(1, 0));
    // QTRY_COMPARE retries until the key box shows 2, so the change need not be finished when
    // setCurrentIndex returns.
    QTRY_COMPARE(s->Txtfields[1]->text(), QStringLiteral("2"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Services Record: 2"));
    // Notes saved by Update without Edit.
    s->txtNotes->setPlainText(QStringLiteral("Bring O'Neil's own polish"));
    s->Command3->click();
    // Edit holds the moves until Update.
    s->Command2->click();
    QVERIFY(!s->frame().cmdFirst->isEnabled());
    s->Command3->click();
    QVERIFY(s->frame().cmdFirst->isEnabled());
    // Notes typed, then a move, are stored by the move.
    s->frame().cmdFirst->click();
    s->txtNotes->setPlainText(QStringLiteral("Soak first"));
    s->frame().cmdNext->click();
    QCOMPARE(column(GetConnection(),
                    QStringLiteral("SELECT ifnull(Comments, '') FROM Services ORDER BY ServiceID")),
             (QStringList{QStringLiteral("Soak first"), QStringLiteral("Bring O'Neil's own polish")}));
    // Enter in a text box moves on as Tab would and types nothing.
    s->show();
    QVERIFY(QTest::qWaitForWindowActive(s));
    s->txtNotes->setFocus();
    const QString notes = s->txtNotes->toPlainText();
    // Enter must leave the notes unchanged and move focus to another widget in the same window.
    QTest::keyClick(s->txtNotes, Qt::Key_Return);
    QCOMPARE(s->txtNotes->toPlainText(), notes);
    QVERIFY(!s->txtNotes->hasFocus());
    QVERIFY(QApplication::focusWidget() && s->isAncestorOf(QApplication::focusWidget()));
    delete s;
}

BRAIDMERE_TEST(TestVendorScreens)
#include "TestVendorScreens.moc"
