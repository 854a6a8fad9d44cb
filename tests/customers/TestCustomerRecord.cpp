// The decisions about a customer row: required boxes, card numbers kept to four digits, random IDs, what
// is filed under an ID, and the profile table of the two customer screens.
#include "customers/CustomerProfile.h"
#include "customers/CustomerRecord.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QRandomGenerator>

using namespace braidmere;
using namespace braidmere::test;

// Each test starts from the database that setUp creates, so rows inserted by one test never reach
// another. The `_data` slots feed rows to the slot of the same name, as QtTest runs data-driven
// tests.
class TestCustomerRecord : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void cardNumbers_data();
    void cardNumbers();
    void shownCardNumbers_data();
    void shownCardNumbers();
    void firstBlank_data();
    void firstBlank();
    void randomIdsStayInRange();
    void linksAndRefusals();
    void idInUseComparesWithoutCase();
    void profilesDiffer();

private:
    // A failed start fails the test with the error text, so no test SQL runs against a database
    // that is missing or half built.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

// A row passes when KeptCardNumber returns nothing and the expected text is empty, because
// cardNumbers maps a missing result to an empty string with value_or.
void TestCustomerRecord::cardNumbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: stored as typed
    // Sixteen digits that pass the check: only the last four, 1111, are kept.
    QTest::newRow("visa") << "4111111111111111"
                          << "1111";
    // Blanks and dashes between the digit groups are dropped before the check, so this row gives
    // the same four digits as the plain 16-digit row.
    QTest::newRow("blanks and dashes") << "4111 1111-1111 1111"
                                       << "1111";
    // The kept digits are text, so the leading zeros of 0005 survive.
    QTest::newRow("amex, 15 digits") << "378282246310005"
                                     << "0005";
    // Thirteen and nineteen digits are the shortest and longest lengths this table accepts; the
    // 12- and 20-digit rows below are refused although they pass the check.
    QTest::newRow("13 digits") << "4222222222222"
                               << "2222";
    QTest::newRow("19 digits") << "6011000990139424009"
                               << "4009";
    // One digit changed from the first row makes the check fail, so nothing is kept.
    QTest::newRow("Luhn fails") << "4111111111111112" << QString();
    // Numbers that pass the check but are too short or too long for a card.
    QTest::newRow("12 digits") << "411111111117" << QString();
    QTest::newRow("20 digits") << "41111111111111111115" << QString();
    QTest::newRow("a gift card number") << "12345" << QString();
    // Letters are not dropped the way blanks and dashes are: a valid number behind a prefix is
    // refused whole.
    QTest::newRow("letters") << "GC 4111111111111111" << QString();
    // Four digits are too short to be a card, so a value that is already kept is never shortened
    // again.
    QTest::newRow("already kept to four") << "1111" << QString();
    QTest::newRow("empty") << "" << QString();
}

void TestCustomerRecord::cardNumbers() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const std::optional<QString> masked = CustomerRecord::KeptCardNumber(typed);
    QCOMPARE(masked.value_or(QString()), stored);
}

// Boxes are checked in the order last name, first name, title, ID, and only the first blank one is
// reported.
void TestCustomerRecord::firstBlank_data() {
    QTest::addColumn<QStringList>("boxes"); // last, first, title, ID
    QTest::addColumn<int>("blank");         // -1: none
    QTest::newRow("all given") << QStringList{"O'Neil", "Shannon", "Ms.", "ONE01"} << -1;
    // Both the last name and the ID are blank here; the expected 0 shows that the earlier box
    // wins.
    QTest::newRow("last name and ID blank: the last name") << QStringList{"", "Shannon", "Ms.", ""} << 0;
    // A box of spaces counts as blank, so the text is trimmed before it is tested.
    QTest::newRow("first name of blanks") << QStringList{"O'Neil", "   ", "Ms.", "ONE01"} << 1;
    QTest::newRow("title") << QStringList{"O'Neil", "Shannon", "", "ONE01"} << 2;
    QTest::newRow("ID of blanks") << QStringList{"O'Neil", "Shannon", "Ms.", "  "} << 3;
}

void TestCustomerRecord::firstBlank() {
    QFETCH(QStringList, boxes);
    QFETCH(int, blank);
    const auto found = CustomerRecord::FirstBlank(boxes[0], boxes[1], boxes[2], boxes[3]);
    // The result converts to an index when something is found; a missing result maps to -1 to
    // match the column's marker.
    QCOMPARE(found ? int(*found) : -1, blank);
}

// Only a value of exactly four digits is masked; empty text, three or five digits and text with
// letters come back unchanged.
void TestCustomerRecord::shownCardNumbers_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("last four digits") << "1111"
                                      << "XXXX-XXXX-XXXX-1111";
    // A leading zero stays in the shown digits, because the value is handled as text.
    QTest::newRow("leading zero") << "0042"
                                  << "XXXX-XXXX-XXXX-0042";
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("three digits") << "111"
                                  << "111";
    QTest::newRow("five digits") << "11111"
                                 << "11111";
    QTest::newRow("a gift card number") << "GC-1"
                                        << "GC-1";
}

void TestCustomerRecord::shownCardNumbers() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(CustomerRecord::ShownCardNumber(stored), shown);
}

void TestCustomerRecord::randomIdsStayInRange() {
    // The fixed seed of 7 makes the 20000 draws the same on every run, so a failing ID can be
    // reproduced.
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        const QString id = CustomerRecord::RandomCustomerId(random);
        bool number = false;
        const int n = id.toInt(&number);
        // toInt's flag rejects text that is not a number, and the leading-zero test catches IDs
        // such as 0123, which toInt would still read as 123.
        QVERIFY2(number && n >= 1 && n <= 97545 && !id.startsWith(u'0'), qPrintable(id));
    }
}

// Rows filed under CAR01, car01 and Car01 all count for the customer car01, which shows that
// ReadLinks matches IDs without regard to letter case.
void TestCustomerRecord::linksAndRefusals() {
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('car01', 'Carter'), "
                              "('SOLO', 'Solo'), ('GIFT', 'Gift')"));
    // A package amount on GIFT's own row is what makes it prepaid; it has no rows in any other
    // table.
    RUN_OK(db, QStringLiteral("UPDATE Customers SET PackageIssuedAmt = 250000 WHERE CustomerID = 'GIFT'"));
    // Filed under other spellings of the same ID.
    RUN_OK(db, QStringLiteral("INSERT INTO Orders (CustomerID) VALUES ('CAR01'), ('car01')"));
    RUN_OK(db, QStringLiteral("INSERT INTO AddChildren (CustomerID, ChildName) VALUES ('Car01', 'Tim')"));
    RUN_OK(db, QStringLiteral("INSERT INTO tbl_WaitList (CustomerID) VALUES ('CAR01')"));
    RUN_OK(db, QStringLiteral("INSERT INTO GiftCertificates (GiftCertificateID3, CreditedTo) VALUES "
                              "('1001', 'Car01'), ('1002', 'CAR01')"));

    const Result<CustomerRecord::Links> carter = CustomerRecord::ReadLinks(QStringLiteral("car01"));
    QVERIFY(carter.ok());
    // Both Orders rows count, the upper-case one and the lower-case one.
    QCOMPARE(carter.value().tickets, 2);
    QCOMPARE(carter.value().children, 1);
    QCOMPARE(carter.value().others, 1);
    QCOMPARE(carter.value().credits, 2);
    QVERIFY(!carter.value().prepaid);
    // The counts are listed as tickets, children, other records and credited gift certificates,
    // and each noun is singular for a count of one.
    QCOMPARE(CustomerRecord::CheckDelete(carter.value()).error(),
             QStringLiteral("This customer cannot be deleted: the customer has 2 tickets, 1 child, 1 other "
                            "record and 2 credited gift certificates on file."));
    // The ID change is refused over the same counts, given in parentheses.
    QCOMPARE(
        CustomerRecord::CheckIdChange(carter.value()).error(),
        QStringLiteral("The Customer ID cannot be changed: this customer's records are filed under it (2 "
                       "tickets, 1 child, 1 other record and 2 credited gift certificates)."));

    const Result<CustomerRecord::Links> gift = CustomerRecord::ReadLinks(QStringLiteral("GIFT"));
    // GIFT is prepaid but has no linked rows, so referred() is false.
    QVERIFY(gift.ok() && gift.value().prepaid && !gift.value().referred());
    QCOMPARE(CustomerRecord::CheckDelete(gift.value()).error(),
             QStringLiteral(
                 "This customer cannot be deleted: the customer has a gift or package balance on file."));
    // A balance lives on the customer's own row: the ID may change.
    QVERIFY(CustomerRecord::CheckIdChange(gift.value()).ok());

    const Result<CustomerRecord::Links> solo = CustomerRecord::ReadLinks(QStringLiteral("SOLO"));
    QVERIFY(solo.ok());
    QVERIFY(CustomerRecord::CheckDelete(solo.value()).ok());
    // SOLO has neither links nor a balance, so both the delete and the ID change are allowed.
    QVERIFY(CustomerRecord::CheckIdChange(solo.value()).ok());
}

// Each valueOr default is the opposite of the expected answer, so a failed query fails the
// comparison instead of passing it by accident.
void TestCustomerRecord::idInUseComparesWithoutCase() {
    QSqlDatabase db = GetConnection();
    // The doubled quote stores the ID O'N1, so the next checks also show that an ID with an
    // apostrophe is matched.
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('AB1', 'Abbot'), "
                              "('O''N1', 'O''Neil')"));
    QCOMPARE(CustomerRecord::IdInUse(QStringLiteral("ab1"), QString()).valueOr(false), true);
    QCOMPARE(CustomerRecord::IdInUse(QStringLiteral("o'n1"), QString()).valueOr(false), true);
    QCOMPARE(CustomerRecord::IdInUse(QStringLiteral("AB2"), QString()).valueOr(true), false);
    // The customer's own ID in another letter case is no other customer's.
    QCOMPARE(CustomerRecord::IdInUse(QStringLiteral("ab1"), QStringLiteral("AB1")).valueOr(true), false);
    // Excluding the customer's own ID does not hide another customer's ID: ab1 still matches AB1
    // when the own ID is O'N1.
    QCOMPARE(CustomerRecord::IdInUse(QStringLiteral("ab1"), QStringLiteral("O'N1")).valueOr(false), true);
}

void TestCustomerRecord::profilesDiffer() {
    // The points of the screens' table of differences that decide behaviour.
    const CustomerProfile& desk = CustomerProfile::customers();
    const CustomerProfile& pos = CustomerProfile::pointOfSale();
    // Boxes 17 and 20 read different columns on the two screens; the gift total is box 17 on one
    // screen and box 20 on the other.
    QCOMPARE(desk.box(17)->column, QStringLiteral("GiftCardBalance"));
    QCOMPARE(desk.box(20)->column, QStringLiteral("PackageIssuedAmt"));
    QCOMPARE(pos.box(17)->column, QStringLiteral("CreditCardNumber"));
    QCOMPARE(pos.box(20)->column, QStringLiteral("GiftCardBalance"));
    QVERIFY(desk.box(32) && !pos.box(32));
    QCOMPARE(pos.box(7)->caption, QStringLiteral("Zip:"));
    QCOMPARE(desk.box(7)->caption, QStringLiteral("PostalCode:"));
    QCOMPARE(desk.realBoxes, QList<int>({16, 17, 20}));
    QCOMPARE(pos.realBoxes, QList<int>({16}));
    // Profiles are looked up by exact screen name and return the same object each time; the
    // lowercase name finds none, so the lookup is case-sensitive.
    QCOMPARE(CustomerProfile::named(QStringLiteral("FRMPOS")), &pos);
    QCOMPARE(CustomerProfile::named(QStringLiteral("Customers")), &desk);
    QVERIFY(!CustomerProfile::named(QStringLiteral("customers")));
}

// The class that uses Q_OBJECT is declared in this .cpp, so the moc output is included at the end
// of the file.
BRAIDMERE_TEST(TestCustomerRecord)
#include "TestCustomerRecord.moc"
