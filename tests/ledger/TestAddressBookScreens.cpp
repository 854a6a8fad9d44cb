// The vendor address book and the suppliers list: Save's business name, a new entry kept current, Enter
// starting an invoice on the payables screen, suppliers copied in (once each, whatever the entries' own
// numbers), the delete question and the finds.
#include "ledger/PayablesTesting.h"
#include "support/TestFiles.h"

#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Message shown after each supplier is copied into the address book.
const QString kSupplierEntered = QStringLiteral("Supplier Entered");
// Shown when a supplier already copied is entered again; the "\r " is part of the expected text.
const QString kDuplicate =
    QStringLiteral("You cannot have duplicate entries of suppliers in the addressbook,\r "
                   "You must have already entered this supplier.");

} // namespace

// setUp seeds entries 1, 2 and 12 and suppliers 1, 2 and 31, so supplier numbers 1 and 2 also
// exist as entry keys; the copy cases show that duplicates are judged by ProductSupplierID, not by
// BusinessID.
class TestAddressBookScreens : public PayablesScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void saveWithoutBusinessName();
    void savedEntryStaysCurrent();
    void enterStartsAnInvoice();
    void enterAsksForThePayablesRight();
    void supplierCopiedOnce();
    void supplierNumberOfATypedEntry();
    void severalSuppliersInARow();
    void deleteAsks_data();
    void deleteAsks();
    void find_data();
    void find();
    void suppliersFind_data();
    void suppliersFind();

private:
    void setUp() override {
        startLedger();
        addAddressBookEntry(1, QStringLiteral("Kent Linen"));
        addAddressBookEntry(2, QStringLiteral("Akron Towels"));
        addAddressBookEntry(12, QStringLiteral("Canton Chairs"));
        addSupplier(1, QStringLiteral("Bright Hair Co"), QStringLiteral("Dana Cho"));
        addSupplier(2, QStringLiteral("Salon Source"));
        addSupplier(31, QStringLiteral("Color Works"));
    }
    // Writes a data.ini holding the single user ann, with password Pw1 and the given area list,
    // then signs ann in. With "10" Enter reaches payables; with "4" it is refused, as the two
    // Enter cases show.
    void signInWith(const QString& areas) {
        writeFile(homeFile(QStringLiteral("data.ini")),
                  QByteArray("[USER]:ann:Pw1:") + areas.toLatin1() + ":E\r\n");
        app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    }
    // All entries in BusinessID order, each as "id:company:supplier" and joined by spaces, with
    // "-" where there is no ProductSupplierID.
    static QString entries() {
        return payablesText(
            QStringLiteral("SELECT group_concat(BusinessID || ':' || CompanyName || ':' || "
                           "ifnull(ProductSupplierID, '-'), ' ') FROM (SELECT * FROM AddressBook "
                           "ORDER BY BusinessID)"));
    }
};

// Save replaces Update only while adding; without a business name it refuses, stays adding and
// writes nothing, leaving the 3 seeded entries.
void TestAddressBookScreens::saveWithoutBusinessName() {
    VendorAddressBookScreen* book = openAddressBook();
    QVERIFY(book);
    QVERIFY(!book->saveButton()->isVisible());
    book->frame().cmdAdd->click();
    QVERIFY(book->saveButton()->isVisible());
    QVERIFY(!book->frame().cmdUpdate->isVisible());
    type(book, {{2, "Ray"}});
    book->saveButton()->click();
    QCOMPARE(prompts().messages(),
             QStringList{QStringLiteral("You must have a business name for this entry.")});
    QVERIFY(book->session().isAdding());
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM AddressBook")), 3);
}

// A saved entry takes a key above the highest seeded one, 12, stays the shown record, and has that
// key copied into BusinessID1.
void TestAddressBookScreens::savedEntryStaysCurrent() {
    VendorAddressBookScreen* book = openAddressBook();
    QVERIFY(book);
    book->frame().cmdAdd->click();
    type(book, {{1, "Dayton Dryers"}, {5, "7 Pine St"}});
    book->saveButton()->click();
    QCOMPARE(prompts().messages(), QStringList());
    QVERIFY(book->session().isBrowsing());
    const qint64 id = payablesNumber(QStringLiteral("SELECT BusinessID FROM AddressBook WHERE CompanyName = "
                                                    "'Dayton Dryers'"));
    QVERIFY(id > 12);
    QCOMPARE(field(book, 1)->shownText(), QStringLiteral("Dayton Dryers"));
    QCOMPARE(field(book, 0)->shownText(), QString::number(id));
    QCOMPARE(payablesText(QStringLiteral("SELECT BusinessID1 FROM AddressBook WHERE BusinessID = ?"), {id}),
             QString::number(id));
    // The save stays in view until Cancel.
    QVERIFY(book->saveButton()->isVisible());
    book->frame().cmdEdit->click();
    book->frame().cmdCancel->click();
    QVERIFY(!book->saveButton()->isVisible());
}

// Enter on the last entry, Canton Chairs (key 12), closes the book and opens payables adding a new
// invoice with seven of the entry's fields already filled.
void TestAddressBookScreens::enterStartsAnInvoice() {
    signInWith(QStringLiteral("10"));
    VendorAddressBookScreen* book = openAddressBook();
    QVERIFY(book);
    book->frame().cmdLast->click();
    QCOMPARE(field(book, 1)->shownText(), QStringLiteral("Canton Chairs"));
    book->enterButton()->click();
    QCOMPARE(prompts().messages(), QStringList());
    QVERIFY(!registry().isOpen(screens::Addressbook));
    PayablesScreen* payables = registry().screenAs<PayablesScreen>(screens::Frmpayables);
    QVERIFY(payables);
    QVERIFY(payables->session().isAdding());
    // The seven fields, the entry's key as the supplier ID.
    const QList<std::pair<int, QString>> copied{{15, "Canton Chairs"}, {1, "12"},  {16, "4 Elm St"},
                                                {17, "Kent"},          {18, "OH"}, {19, "44240"},
                                                {20, "555-0111"}};
    for (const auto& [index, value] : copied)
        QCOMPARE(payablesBox(payables, index)->shownText(), value);
    // The stored Balance of 750000 for the 75 typed shows amounts kept in units of 10000 per
    // dollar, and the supplier ID 12 comes from the entry's key.
    type(payables, {{14, "CC-1"}, {22, "8/1/2026"}, {2, "75"}, {3, "0"}});
    payables->frame().cmdUpdate->click();
    QCOMPARE(prompts().messages(), QStringList());
    QCOMPARE(
        payablesText(QStringLiteral("SELECT SupplierID || '|' || Name || '|' || Balance FROM Supplier WHERE "
                                    "InvoiceNumber = 'CC-1'")),
        QStringLiteral("12|Canton Chairs|750000"));
}

// With area list "4", Enter shows one prompt and leaves payables closed and the address book open.
void TestAddressBookScreens::enterAsksForThePayablesRight() {
    signInWith(QStringLiteral("4"));
    VendorAddressBookScreen* book = openAddressBook();
    QVERIFY(book);
    book->enterButton()->click();
    QCOMPARE(prompts().shown().size(), 1);
    QVERIFY(!registry().isOpen(screens::Frmpayables));
    QVERIFY(registry().isOpen(screens::Addressbook));
}

// The first supplier is copied into the book with a new key, the contact name as LastName and the
// region as State, leaving FirstName null.
void TestAddressBookScreens::supplierCopiedOnce() {
    VendorAddressBookScreen* book = openAddressBook();
    SuppliersListScreen* suppliers = openSuppliers();
    QVERIFY(book && suppliers);
    QCOMPARE(field(suppliers, 1)->shownText(), QStringLiteral("Bright Hair Co"));
    suppliers->enterButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kSupplierEntered});
    const qint64 id =
        payablesNumber(QStringLiteral("SELECT BusinessID FROM AddressBook WHERE ProductSupplierID = 1"));
    // A number of its own from the counter; the contact name as the last name, the region as the state.
    QVERIFY(id > 12);
    QCOMPARE(payablesText(
                 QStringLiteral("SELECT CompanyName || '|' || LastName || '|' || Address || '|' || City || "
                                "'|' || State || '|' || Zip || '|' || Phone || '|' || Fax || '|' || "
                                "ifnull(FirstName, '-') FROM AddressBook WHERE BusinessID = ?"),
                 {id}),
             QStringLiteral("Bright Hair Co|Dana Cho|9 Mill Rd|Akron|OH|44301|555-0199|555-0198|-"));
    // Back on the entry that was current before.
    QCOMPARE(field(book, 1)->shownText(), QStringLiteral("Kent Linen"));
    // Snapshot of every table after the first copy, used to prove that the second attempt writes
    // nothing.
    const QStringList once = dataDump(GetConnection());

    // Queued answer for the duplicate warning, which offers both OK and Cancel.
    prompts().answer(PromptButton::Ok);
    suppliers->enterButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kDuplicate});
    QCOMPARE(prompts().shown().last().buttons, PromptButton::Ok | PromptButton::Cancel);
    QCOMPARE(dataDump(GetConnection()), once);
    QVERIFY(book->session().isBrowsing());
    QCOMPARE(field(book, 1)->shownText(), QStringLiteral("Kent Linen"));
}

void TestAddressBookScreens::supplierNumberOfATypedEntry() {
    // Supplier 2's number is also the key of "Akron Towels", typed in by hand: no duplicate.
    SuppliersListScreen* suppliers = openSuppliers();
    QVERIFY(suppliers);
    // Moves to the second supplier, Salon Source, whose number 2 is also Akron Towels' key.
    suppliers->frame().cmdNext->click();
    QCOMPARE(field(suppliers, 0)->shownText(), QStringLiteral("2"));
    suppliers->enterButton()->click();
    QCOMPARE(prompts().messages(), QStringList{kSupplierEntered});
    QVERIFY(registry().isOpen(screens::Addressbook));
    // Akron Towels keeps key 2 with no supplier link, and the copy of supplier 2 is added after
    // the seeded entries with ProductSupplierID 2.
    QVERIFY(entries().startsWith(QStringLiteral("1:Kent Linen:- 2:Akron Towels:- 12:Canton Chairs:- ")));
    QVERIFY(entries().endsWith(QStringLiteral(":Salon Source:2")));
}

// Enter then Next, three times over, copies suppliers 1, 2 and 31 in order, each with its own
// message, and leaves the suppliers list open.
void TestAddressBookScreens::severalSuppliersInARow() {
    VendorAddressBookScreen* book = openAddressBook();
    SuppliersListScreen* suppliers = openSuppliers();
    QVERIFY(book && suppliers);
    for (int i = 0; i < 3; ++i) {
        suppliers->enterButton()->click();
        suppliers->frame().cmdNext->click();
    }
    QCOMPARE(prompts().messages(), QStringList(3, kSupplierEntered));
    QVERIFY(registry().isOpen(screens::SuppliersAddress));
    QCOMPARE(
        payablesText(QStringLiteral("SELECT group_concat(CompanyName || ':' || ProductSupplierID, ' ') FROM "
                                    "(SELECT * FROM AddressBook WHERE ProductSupplierID IS NOT NULL ORDER BY "
                                    "BusinessID)")),
        QStringLiteral("Bright Hair Co:1 Salon Source:2 Color Works:31"));
    // The list writes nothing of its own.
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM Suppliers")), 3);
}

// Delete asks with the title "Delete Record" and OK/Cancel buttons; OK removes the current entry,
// Kent Linen (key 1), while Cancel keeps all three.
void TestAddressBookScreens::deleteAsks_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK deletes") << true;
    QTest::newRow("Cancel keeps") << false;
}

void TestAddressBookScreens::deleteAsks() {
    QFETCH(bool, ok);
    VendorAddressBookScreen* book = openAddressBook();
    QVERIFY(book);
    prompts().answer(ok ? PromptButton::Ok : PromptButton::Cancel);
    book->frame().cmdDelete->click();
    QCOMPARE(prompts().messages(),
             QStringList{QStringLiteral("Do you really want to delete this record? \rYou "
                                        "will delete this supplier from the addressbook.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Delete Record"));
    QCOMPARE(prompts().shown().last().buttons, PromptButton::Ok | PromptButton::Cancel);
    QCOMPARE(entries(), ok ? QStringLiteral("2:Akron Towels:- 12:Canton Chairs:-")
                           : QStringLiteral("1:Kent Linen:- 2:Akron Towels:- 12:Canton Chairs:-"));
}

// The typed ID is looked for among the entries and the first entry holding it is shown; "7"
// matches none, so the message names it and the first entry, Kent Linen, stays shown.
void TestAddressBookScreens::find_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("2 stops on the first entry holding a 2") << "2"
                                                            << "Akron Towels" << QStringList();
    QTest::newRow("12") << "12"
                        << "Canton Chairs" << QStringList();
    QTest::newRow("no match returns") << "7"
                                      << "Kent Linen" << QStringList{"Could not find the Supplier by ID. 7"};
}

void TestAddressBookScreens::find() {
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    VendorAddressBookScreen* book = openAddressBook();
    QVERIFY(book);
    prompts().answerInput(answer);
    book->findButton()->click();
    QCOMPARE(prompts().shown().first().text, QStringLiteral("Enter Supplier ID"));
    QCOMPARE(field(book, 1)->shownText(), shown);
    QCOMPARE(prompts().messages(), messages);
}

// No supplier has key 3, yet "3" lands on 31, so a match only needs to hold the digits; "1" stops
// on supplier 1 before 31, and "5" fails and stays on Salon Source.
void TestAddressBookScreens::suppliersFind_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("1 stops on the first supplier holding a 1") << "1"
                                                               << "Bright Hair Co" << QStringList();
    QTest::newRow("3") << "3"
                       << "Color Works" << QStringList();
    QTest::newRow("no match returns") << "5"
                                      << "Salon Source" << QStringList{"Could not find the supplier ID. 5"};
}

void TestAddressBookScreens::suppliersFind() {
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    SuppliersListScreen* suppliers = openSuppliers();
    QVERIFY(suppliers);
    // Starting on the second supplier lets the failing row show that a find with no match stays
    // where it was rather than going back to the first.
    suppliers->frame().cmdNext->click();
    prompts().answerInput(answer);
    suppliers->findButton()->click();
    QCOMPARE(prompts().shown().first().text, QStringLiteral("Enter a supplier ID "));
    QCOMPARE(field(suppliers, 1)->shownText(), shown);
    QCOMPARE(prompts().messages(), messages);
}

BRAIDMERE_TEST(TestAddressBookScreens)
#include "TestAddressBookScreens.moc"
