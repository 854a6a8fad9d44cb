// The bulk e-mail screen's rules: the customers' display lines and addresses, read a batch at a time and
// taken out of the list by position; the addresses one send counts; which selected rows one press of
// "Add" takes; the attachment paths joined.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "mail/BulkMail.h"
#include "mail/CustomerMailList.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QSignalSpy>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Customers "C0000" to "C<count-1>", stored last first; customer i is "Last<i>", "First<i>" and
// "c<i>@salon.example.com", but every seventh has no address.
void addNumberedCustomers(int count) {
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("BEGIN"));
    for (int i = count - 1; i >= 0; --i) {
        const QString n = QString::number(i);
        RUN_OK(db,
               QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, Email) "
                              "VALUES (?, ?, ?, ?)"),
               {QStringLiteral("C%1").arg(i, 4, 10, QChar(u'0')), QStringLiteral("Last") + n,
                QStringLiteral("First") + n,
                i % 7 == 6 ? QVariant() : QVariant(QStringLiteral("c%1@salon.example.com").arg(i))});
    }
    RUN_OK(db, QStringLiteral("COMMIT"));
}

QString shownLine(const CustomerMailList& list, int row) {
    return list.data(list.index(row)).toString();
}

} // namespace

class TestBulkMailRules : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void displayLine_data();
    void displayLine();
    void everyCustomerInIdOrderABatchAtATime();
    void rowsTakenOutByPosition();
    void addressCount_data();
    void addressCount();
    void oneAddTakesFiftyRows();
    void attachmentPathsJoin();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

void TestBulkMailRules::displayLine_data() {
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("line");
    QTest::newRow("all three") << "Smith"
                               << "Ann"
                               << "ann@salon.example.com"
                               << "Smith - Ann - ann@salon.example.com - ";
    QTest::newRow("no address") << "O'Neil"
                                << "Pat"
                                << ""
                                << "O'Neil - Pat - ";
    QTest::newRow("address only") << ""
                                  << ""
                                  << "x@salon.example.com"
                                  << "x@salon.example.com - ";
    QTest::newRow("first name missing") << "Lee"
                                        << ""
                                        << "lee@salon.example.com"
                                        << "Lee - lee@salon.example.com - ";
    QTest::newRow("nothing") << ""
                             << ""
                             << ""
                             << "";
}

void TestBulkMailRules::displayLine() {
    QFETCH(QString, last);
    QFETCH(QString, first);
    QFETCH(QString, email);
    QFETCH(QString, line);
    QCOMPARE(CustomerMailList::lineOf(last, first, email), line);
}

void TestBulkMailRules::everyCustomerInIdOrderABatchAtATime() {
    addNumberedCustomers(600);
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID) VALUES ('B')"));
    CustomerMailList list;
    QVERIFY(list.reload().ok());
    // A batch read; the rest as the list is scrolled to them.
    QCOMPARE(list.rowCount(), 256);
    QVERIFY(list.canFetchMore({}));
    QCOMPARE(shownLine(list, 0), QString()); // "B": no name, no address
    QCOMPARE(list.addressAt(0), QString());
    QCOMPARE(shownLine(list, 1), QStringLiteral("Last0 - First0 - c0@salon.example.com - "));
    QCOMPARE(list.addressAt(1), QStringLiteral("c0@salon.example.com"));
    QCOMPARE(shownLine(list, 7), QStringLiteral("Last6 - First6 - "));
    QCOMPARE(list.addressAt(7), QString());

    list.fetchUpTo(300);
    QCOMPARE(list.rowCount(), 512);
    list.fetchUpTo(10000);
    QCOMPARE(list.rowCount(), 601);
    QVERIFY(!list.canFetchMore({}));
    QCOMPARE(list.addressAt(600), QStringLiteral("c599@salon.example.com"));
    QCOMPARE(list.addressAt(601), QString());
}

void TestBulkMailRules::rowsTakenOutByPosition() {
    addNumberedCustomers(300);
    CustomerMailList list;
    QVERIFY(list.reload().ok());
    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    // Positions 2, 3 and 7: customers 2, 3 and 7 go, the others close up.
    list.takeOut({7, 2, 3});
    QCOMPARE(list.rowCount(), 253);
    QCOMPARE(removed.size(), 2); // two runs of neighbours: 7, then 2 and 3
    QStringList firstEight;
    for (int row = 0; row < 8; ++row)
        firstEight << list.addressAt(row);
    QCOMPARE(firstEight,
             (QStringList{QStringLiteral("c0@salon.example.com"), QStringLiteral("c1@salon.example.com"),
                          QStringLiteral("c4@salon.example.com"), QStringLiteral("c5@salon.example.com"),
                          QString(), QStringLiteral("c8@salon.example.com"),
                          QStringLiteral("c9@salon.example.com"), QStringLiteral("c10@salon.example.com")}));
    QCOMPARE(shownLine(list, 4), QStringLiteral("Last6 - First6 - "));

    // Positions again as the list now stands: its first row and the one now at 5 (customer 8).
    list.takeOut({0, 5});
    QCOMPARE(list.addressAt(0), QStringLiteral("c1@salon.example.com"));
    QCOMPARE(list.addressAt(4), QStringLiteral("c9@salon.example.com"));

    // The rows read on follow those taken out: every customer but the five, the last at its place.
    list.fetchUpTo(10000);
    QCOMPARE(list.rowCount(), 295);
    QCOMPARE(list.addressAt(294), QStringLiteral("c299@salon.example.com"));
    QCOMPARE(list.addressAt(250), QStringLiteral("c255@salon.example.com"));

    // Read again: every customer is back.
    QVERIFY(list.reload().ok());
    QCOMPARE(list.rowCount(), 256);
    QCOMPARE(list.addressAt(2), QStringLiteral("c2@salon.example.com"));
}

void TestBulkMailRules::addressCount_data() {
    const auto addresses = [](int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << QStringLiteral("p%1@salon.example.com").arg(i);
        return list.join(u';');
    };
    QTest::addColumn<QString>("bcc");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("count");
    QTest::newRow("both empty") << QString() << QString() << 1;
    QTest::newRow("50 in To") << QString() << addresses(50) << 50;
    QTest::newRow("51 in To") << QString() << addresses(51) << 51;
    // The two texts run together: 29 + 20 separators, one more.
    QTest::newRow("30 To, 21 Bcc") << addresses(21) << addresses(30) << 50;
    QTest::newRow("26 added twice") << QString() << addresses(26) + u';' + addresses(26) << 52;
}

void TestBulkMailRules::addressCount() {
    QFETCH(QString, bcc);
    QFETCH(QString, to);
    QFETCH(int, count);
    QCOMPARE(BulkMail::addressCount(bcc, to), count);
}

void TestBulkMailRules::oneAddTakesFiftyRows() {
    QCOMPARE(BulkMail::tooManyText(51),
             QStringLiteral("You have entered 51 e-mails. Please remove 1 of them."));
    QCOMPARE(BulkMail::tooManyText(52),
             QStringLiteral("You have entered 52 e-mails. Please remove 2 of them."));

    // Sixty rows selected, given out of order; rows 3 and 10 have no address.
    QList<int> selected;
    for (int row = 59; row >= 0; --row)
        selected << row;
    const auto addressOf = [](int row) {
        return row == 3 || row == 10 ? QString() : QStringLiteral("r%1@salon.example.com").arg(row);
    };
    const BulkMail::Taken taken =
        BulkMail::takeAddresses(QStringLiteral("kept@salon.example.com"), selected, addressOf);
    QStringList expected{QStringLiteral("kept@salon.example.com")};
    for (int row = 0; row < 50; ++row) {
        if (row != 3 && row != 10)
            expected << QStringLiteral("r%1@salon.example.com").arg(row);
    }
    QCOMPARE(taken.box, expected.join(u';'));
    QCOMPARE(taken.deselect, (QList<int>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59}));

    // A row without an address into an empty box leaves it empty; nothing is left to deselect.
    const BulkMail::Taken none = BulkMail::takeAddresses(QString(), {3}, addressOf);
    QCOMPARE(none.box, QString());
    QCOMPARE(none.deselect, QList<int>());
}

void TestBulkMailRules::attachmentPathsJoin() {
    QCOMPARE(BulkMail::addPaths(QString(), {QStringLiteral("/srv/a.pdf")}), QStringLiteral("/srv/a.pdf"));
    QCOMPARE(BulkMail::addPaths(QStringLiteral("/srv/a.pdf"),
                                {QStringLiteral("/home/x/b.jpg"), QStringLiteral("/home/x/c d.htm")}),
             QStringLiteral("/srv/a.pdf;/home/x/b.jpg;/home/x/c d.htm"));
    QCOMPARE(BulkMail::addPaths(QStringLiteral("/srv/a.pdf"), {}), QStringLiteral("/srv/a.pdf"));
}

BRAIDMERE_TEST(TestBulkMailRules)
#include "TestBulkMailRules.moc"
