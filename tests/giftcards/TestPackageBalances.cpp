// The package balances screen and report, read back from PDF: the package total issued, what all of the
// customer's tickets redeemed, the balance, and the tickets of the date range.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "giftcards/GiftcardsTesting.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "giftcards/screens/PackageBalancesScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

// Each test starts on a fresh database with three customers and four tickets. It drives
// PackageBalancesScreen and compares the lines of the printed PDF.
class TestPackageBalances : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyCustomerWithTickets();
    void oneCustomer();
    void help();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerGiftcardsScreens(ScreenRegistry::instance());
        // Adams: a package of 80.00 with 25.00 and 0.10 redeemed, a ticket late on the last day of the range
        // without a package amount. Brown: no package, one ticket. Davis: a package, no ticket.
        RUN_OK(
            GetConnection(),
            QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, PackageIssuedAmt, PackageName) "
                           "VALUES ('ANN1', 'Adams', 800000, 'Ten Tans'), ('BOB2', 'Brown', NULL, NULL), "
                           "('DAN4', 'Davis', 500000, 'Nails')"));
        // Amounts are in cents: Adams redeems $25.00 and $0.10, so Redeemed Totals is $25.10 and
        // the balance is $80.00 − $25.10 = $54.90.
        addTicket("ANN1", "2026-01-10", 2500);
        addTicket("ANN1", "2026-02-20", 10);
        addTicket("ANN1", "2026-03-14 09:00:00", -1);
        addTicket("BOB2", "2026-03-01", -1);
    }
    // Every ticket has a CashBalance of 700, which no expected report line shows. Tickets are
    // numbered in insertion order, so Adams holds 1 to 3 and Brown holds 4.
    void addTicket(const char* customer, const char* date, qint64 package) {
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, PaymentPkgAmt, CashBalance) VALUES "
                              "(?, ?, ?, 700)"),
               {QString::fromLatin1(customer), QString::fromLatin1(date), cents(package)});
    }
    // An empty customer means all customers. The PrintedReport is set up before the print click so
    // that it can catch the "Customers With Packages" output through the prompts.
    QStringList report(const QString& customer, const QString& from, const QString& to) {
        auto* screen = qobject_cast<PackageBalancesScreen*>(
            ScreenRegistry::instance().show(PackageBalancesScreen::kName));
        screen->findChild<QComboBox*>(QStringLiteral("dtcCustomer"))->setEditText(customer);
        screen->findChild<QLineEdit*>(QStringLiteral("txtDate(0)"))->setText(from);
        screen->findChild<QLineEdit*>(QStringLiteral("txtDate(1)"))->setText(to);
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("packages.pdf")),
                                    QStringLiteral("Customers With Packages"));
        screen->findChild<QPushButton*>(QStringLiteral("cmdPriint"))->click();
        return printed.lines();
    }
};

// These headings are repeated at the top of every customer group.
const QString kHeadings =
    QStringLiteral("CustomerID Customer Name Current Pkg First Ticket On Total Issued Amts No of Tickets:");
const QString kTicketHeadings = QStringLiteral("Ticket # Ticket Date(s) Pkg Redeemed Amount");

void TestPackageBalances::everyCustomerWithTickets() {
    // In this range Adams's January ticket is not listed, but it still counts in "No of Tickets"
    // (3) and in Redeemed Totals. The dated total is only $0.10. Ticket 3, at 09:00 on the last
    // day, is included. Brown has no package name and shows $0.00. Davis has no ticket and so has
    // no group. The grand totals are Adams's alone.
    QCOMPARE(report(QString(), QStringLiteral("2/20/2026"), QStringLiteral("3/14/2026")),
             (QStringList{
                 QStringLiteral("Customers' Package Balances Date: 3/14/2026"),
                 kHeadings,
                 QStringLiteral("ANN1 Adams Ten Tans 1/10/2026 $80.00 3"),
                 kTicketHeadings,
                 QStringLiteral("2 2/20/2026 $0.10"),
                 QStringLiteral("3 3/14/2026"),
                 QStringLiteral("Totals By Date for Customer Adams $0.10"),
                 QStringLiteral("Redeemed Totals: $25.10"),
                 QStringLiteral("Current Balance: $54.90"),
                 kHeadings,
                 QStringLiteral("BOB2 Brown 3/1/2026 $0.00 1"),
                 kTicketHeadings,
                 QStringLiteral("4 3/1/2026"),
                 QStringLiteral("Totals By Date for Customer Brown $0.00"),
                 QStringLiteral("Redeemed Totals: $0.00"),
                 QStringLiteral("Current Balance: $0.00"),
                 QStringLiteral("Package Redeemed Totals: $25.10"),
                 QStringLiteral("Current Balance Totals: $54.90"),
                 QStringLiteral("Page # Page: 1"),
             }));
}

// The second report shows that a customer with a package but no ticket prints only the page
// heading and footer, even with a wide range.
void TestPackageBalances::oneCustomer() {
    // No ticket of the range: the all-time figures alone; no totals over every customer.
    QCOMPARE(report(QStringLiteral("ANN1"), QStringLiteral("4/1/2026"), QStringLiteral("4/30/2026")),
             (QStringList{
                 QStringLiteral("Customers' Package Balances Date: 3/14/2026"),
                 kHeadings,
                 QStringLiteral("ANN1 Adams Ten Tans 1/10/2026 $80.00 3"),
                 kTicketHeadings,
                 QStringLiteral("Totals By Date for Customer Adams $0.00"),
                 QStringLiteral("Redeemed Totals: $25.10"),
                 QStringLiteral("Current Balance: $54.90"),
                 QStringLiteral("Page # Page: 1"),
             }));
    // A package issued, but no ticket: no group at all.
    QCOMPARE(report(QStringLiteral("DAN4"), QStringLiteral("1/1/2026"), QStringLiteral("4/30/2026")),
             (QStringList{QStringLiteral("Customers' Package Balances Date: 3/14/2026"),
                          QStringLiteral("Page # Page: 1")}));
}

// The Picture8 button shows a warning prompt titled "View Balances".
void TestPackageBalances::help() {
    QWidget* screen = ScreenRegistry::instance().show(PackageBalancesScreen::kName);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Customers Packages Balances and History"));
    screen->findChild<QToolButton*>(QStringLiteral("Picture8"))->click();
    QCOMPARE(prompts().shown().last().title, QStringLiteral("View Balances"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
}

// This registers the class with the test runner.
BRAIDMERE_TEST(TestPackageBalances)
#include "TestPackageBalances.moc"
