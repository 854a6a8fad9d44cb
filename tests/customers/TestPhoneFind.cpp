// The find by phone over a real database file: typed digits anywhere in a number's digits, whatever marks
// surround them, the first match in name order; one or two digits, a text without digits, and the index
// of the digits following every write of the phone (insert, change, delete) and a compaction. The find by
// part of a last name walks the same two ways, among the first names and past them.
#include "core/Result.h"
#include "customers/CustomerFinds.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseMaintenance.h"
#include "data/DatabaseStartup.h"
#include "data/PhoneDigits.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

class TestPhoneFind : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void findsDigitsAnywhere_data();
    void findsDigitsAnywhere();
    void findsPastTheFirstNames_data();
    void findsPastTheFirstNames();
    void indexFollowsEveryWrite();
    void compactionKeepsTheIndex();

private:
    void setUp() override;
    // The last name of the first customer the find lands on, or "-" when it finds none.
    static QString found(const QString& typed, CustomerFinds::By by = CustomerFinds::By::Phone) {
        const Result<std::optional<QVariant>> key = CustomerFinds::FindCustomer(by, typed);
        if (!key.ok())
            return QStringLiteral("error: ") + key.error();
        if (!key.value())
            return QStringLiteral("-");
        return scalar(GetConnection(),
                      QStringLiteral("SELECT CompanyName FROM Customers WHERE CustomerID = ?"),
                      {*key.value()})
            .toString();
    }
};

void TestPhoneFind::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    // Keys out of name order, so the first in name order is not the first written.
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, Phone) VALUES "
                              "('Z1', 'Adams', '480-555-1234'), ('Y1', 'Baker', '(602) 555-9876'), "
                              "('X1', 'Cole', '555.0000'), ('W1', 'Diaz', NULL), ('V1', 'Evans', 'none'), "
                              "('U1', 'Fox', '212-555-0123 FLOWERS'), ('T1', 'fox', '212 555 0123')"));
    // Rows written behind the program's back get their digits as the start-up's upgrade gives them.
    const Result<int> filled = phonedigits::FillCustomers(db);
    QVERIFY2(filled.ok(), qPrintable(filled.error()));
    QCOMPARE(filled.value(), 5);
}

void TestPhoneFind::findsDigitsAnywhere_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // "-": none
    QTest::newRow("middle digits") << "5551"
                                   << "Adams";
    QTest::newRow("middle digits of a later customer") << "2555"
                                                       << "Baker";
    QTest::newRow("the beginning") << "602"
                                   << "Baker";
    QTest::newRow("the end") << "9876"
                             << "Baker";
    QTest::newRow("the whole number") << "4805551234"
                                      << "Adams";
    QTest::newRow("three digits many hold: the first in name order") << "555"
                                                                     << "Adams";
    QTest::newRow("blanks and marks between the digits") << "555 98-7"
                                                         << "Baker";
    QTest::newRow("brackets and dots") << "(555) 0.000"
                                       << "Cole";
    QTest::newRow("same name: the lower key first") << "0123"
                                                    << "fox";
    QTest::newRow("digits across a mark in the stored number") << "5550"
                                                               << "Cole";
    QTest::newRow("no number holds them") << "4321"
                                          << "-";
    QTest::newRow("more digits than any number") << "48055512345"
                                                 << "-";
    QTest::newRow("two digits") << "98"
                                << "Baker";
    QTest::newRow("one digit") << "7"
                               << "Baker";
    QTest::newRow("two digits, the first holder later in name order") << "00"
                                                                      << "Cole";
    QTest::newRow("two digits no number holds") << "77"
                                                << "-";
    QTest::newRow("no digits: the stored text, any case") << "flow"
                                                          << "Fox";
    QTest::newRow("no digits, no match") << "hair"
                                         << "-";
    QTest::newRow("a quote is a character") << "555'1"
                                            << "Adams";
    QTest::newRow("a phrase mark is not a digit") << "\"555\""
                                                  << "Adams";
}

void TestPhoneFind::findsDigitsAnywhere() {
    QFETCH(QString, typed);
    QTEST(found(typed), "found");
}

// Many customers ahead of the fixture's in name order: the first holder in name order is found whether it
// stands among the first names or far past them, and a number no one holds is still not found.
void TestPhoneFind::findsPastTheFirstNames_data() {
    QTest::addColumn<int>("ahead"); // customers named before all others, each with the number 999-0000
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    for (const int ahead :
         {CustomerFinds::kNamesWalked - 1, CustomerFinds::kNamesWalked, 4 * CustomerFinds::kNamesWalked}) {
        const QByteArray rows = QByteArray::number(ahead) + " ahead: ";
        auto row = [&](const char* name, bool byName, const char* typed, const char* found) {
            QTest::newRow((rows + name).constData()) << ahead << byName << typed << found;
        };
        row("digits many hold", false, "555", "Adams");
        row("digits the first names hold", false, "9990", "Aa0000");
        row("digits of one number far on", false, "9876", "Baker");
        row("same name far on: the lower key", false, "50123", "fox");
        row("no number holds them", false, "4321", "-");
        row("name: text many hold", true, "a00", "Aa0000");
        row("name: one far on, any case", true, "AKE", "Baker");
        row("name: the same name far on, the lower key", true, "Fox", "fox");
        row("name: two characters", true, "ak", "Baker");
        row("name: a phrase mark is a character", true, "ake\"", "-");
        row("name: a star is a character", true, "Co*", "-");
        row("name: none holds it", true, "zzz", "-");
    }
}

void TestPhoneFind::findsPastTheFirstNames() {
    QFETCH(int, ahead);
    RUN_OK(GetConnection(),
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                          "INSERT INTO Customers (CustomerID, CompanyName, Phone, PhoneDigits) SELECT "
                          "printf('K%04d', i), printf('Aa%04d', i), '999-0000', '9990000' FROM n")
               .arg(ahead));
    QFETCH(bool, byName);
    QFETCH(QString, typed);
    QTEST(found(typed, byName ? CustomerFinds::By::LastName : CustomerFinds::By::Phone), "found");
}

void TestPhoneFind::indexFollowsEveryWrite() {
    QSqlDatabase db = GetConnection();
    // A new customer, written with its digits as the screens write them.
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, Phone, PhoneDigits) VALUES "
                              "('A0', 'Aaron', '303-867-5309', '3038675309')"));
    QCOMPARE(found(QStringLiteral("8675")), QStringLiteral("Aaron"));
    // A changed number: found by its new middle, no longer by its old.
    RUN_OK(db, QStringLiteral("UPDATE Customers SET Phone = '303-111-2468', PhoneDigits = '3031112468' WHERE "
                              "CustomerID = 'A0'"));
    QCOMPARE(found(QStringLiteral("1112")), QStringLiteral("Aaron"));
    QCOMPARE(found(QStringLiteral("8675")), QStringLiteral("-"));
    // Other columns written leave the index as it was.
    RUN_OK(db, QStringLiteral("UPDATE Customers SET CompanyName = 'Abbot' WHERE CustomerID = 'A0'"));
    QCOMPARE(found(QStringLiteral("1112")), QStringLiteral("Abbot"));
    // A deleted customer is not found, and a later one in its place is found by its own number alone.
    RUN_OK(db, QStringLiteral("DELETE FROM Customers WHERE CustomerID = 'A0'"));
    QCOMPARE(found(QStringLiteral("1112")), QStringLiteral("-"));
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, Phone, PhoneDigits) VALUES "
                              "('A0', 'Aaron', '303-999-0000', '3039990000')"));
    QCOMPARE(found(QStringLiteral("1112")), QStringLiteral("-"));
    QCOMPARE(found(QStringLiteral("9990")), QStringLiteral("Aaron"));
    // A number given to a customer that had none.
    RUN_OK(db, QStringLiteral("UPDATE Customers SET Phone = '000-0000', PhoneDigits = '0000000' WHERE "
                              "CustomerID = 'W1'"));
    QCOMPARE(found(QStringLiteral("0000000")), QStringLiteral("Diaz"));
    // The few customers here are all among the first names a find reads itself: the index is checked
    // against the numbers directly.
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO PhoneDigitGrams (PhoneDigitGrams, rank) VALUES ('integrity-check', 1)"));
}

void TestPhoneFind::compactionKeepsTheIndex() {
    QSqlDatabase db = GetConnection();
    // Rows removed before the compaction leave gaps the rebuilt file could close up.
    RUN_OK(db, QStringLiteral("DELETE FROM Customers WHERE CustomerID IN ('Z1', 'X1')"));
    // An index that no longer names the rows (as after rowids were renumbered) is made whole again.
    RUN_OK(db, QStringLiteral("INSERT INTO PhoneDigitGrams (PhoneDigitGrams) VALUES ('delete-all')"));
    CloseConnections();
    DatabaseMaintenance maintenance;
    const Result<void> compacted = maintenance.CompactDatabaseFile();
    QVERIFY2(compacted.ok(), qPrintable(compacted.error()));
    const Result<void> started = StartDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QCOMPARE(found(QStringLiteral("559876")), QStringLiteral("Baker"));
    QCOMPARE(found(QStringLiteral("5550")), QStringLiteral("fox"));
    QCOMPARE(found(QStringLiteral("5551")), QStringLiteral("-"));
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO PhoneDigitGrams (PhoneDigitGrams, rank) VALUES ('integrity-check', 1)"));
}

BRAIDMERE_TEST(TestPhoneFind)
#include "TestPhoneFind.moc"
