// The gift certificate balances screen and its report, read back from PDF: what each customer was issued,
// redeemed and carried over on all tickets, the balance left, and the tickets of the date range.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/screens/ReportWindow.h"
#include "reports/screens/GiftBalancesScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "support/FreshDatabase.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Amounts in cents as typed into the database; -1 for no value.
QVariant cents(qint64 amount) {
    // Any negative amount gives a null of type LongLong, and others are scaled by 100: Adams's
    // 10000 is stored as 1000000 and prints as $100.00.
    return amount < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(amount * 100);
}

} // namespace

// Runs the gift certificate balances screen against a database that setUp fills with four
// customers and five tickets; the clock reads 3/14/2026, the date the report header and both date
// boxes show.
class TestGiftBalances : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyCustomerWithTickets();
    void oneCustomer();
    void customerWithoutTickets();
    void ticketLinesCanBeLeftOut();
    // Supplies the from, to and message columns that datesAreCheckedBeforeTheReport reads with
    // QFETCH, one run per row.
    void datesAreCheckedBeforeTheReport_data();
    void datesAreCheckedBeforeTheReport();
    void listOffersTheIdsTyped();
    void help();

private:
    void setUp() override {
        // QVERIFY2 returns from setUp on failure, so no rows are inserted into a database that did
        // not start.
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Without this registration, open() finds no screen under GiftBalancesScreen::kName.
        registerReportsScreens(ScreenRegistry::instance());
        // Adams: issued 100.00, redeemed 30.00 and 20.00, carried over 5.00; the last ticket has a time of
        // day on the last day of the range. Brown: nothing issued, one ticket holding no amounts.
        // Clark: 40.00 issued, one ticket before the range. Davis: 25.00 issued, no ticket.
        addCustomer(QStringLiteral("ANN1"), QStringLiteral("Adams"), 10000);
        // Brown's -1 leaves GiftCardBalance null, which the report prints as $0.00.
        addCustomer(QStringLiteral("BOB2"), QStringLiteral("Brown"), -1);
        addCustomer(QStringLiteral("CAT3"), QStringLiteral("Clark"), 4000);
        addCustomer(QStringLiteral("DAN4"), QStringLiteral("Davis"), 2500);
        // Tickets are numbered in the order added, as the expected lines show: Adams's are 1 to 3,
        // Brown's 4 and Clark's 5.
        addTicket(QStringLiteral("ANN1"), QStringLiteral("2026-01-10"), 3000, -1);
        addTicket(QStringLiteral("ANN1"), QStringLiteral("2026-02-20"), 2000, 500);
        // The time of day does not keep this ticket out of a range ending 3/14/2026: it prints as
        // ticket 3 on that date.
        addTicket(QStringLiteral("ANN1"), QStringLiteral("2026-03-14 14:30:00"), -1, -1);
        addTicket(QStringLiteral("BOB2"), QStringLiteral("2026-03-01"), -1, -1);
        // Clark's only ticket falls before every range the tests use, so Clark prints with no
        // ticket lines.
        addTicket(QStringLiteral("CAT3"), QStringLiteral("2025-12-31"), -1, -1);
    }

    // The issued amount goes into GiftCardBalance, which prints under Total Issued Amts.
    void addCustomer(const QString& id, const QString& last, qint64 issued) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Customers (CustomerID, CompanyName, GiftCardBalance) VALUES (?, ?, ?)"),
               {id, last, cents(issued)});
    }
    // Redeemed goes into PaymentGiftCertificateAMT and carried over into CashBalance; either may
    // be -1 for null.
    void addTicket(const QString& customer, const QString& date, qint64 redeemed, qint64 carried) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Orders (CustomerID, OrderDate, PaymentGiftCertificateAMT, CashBalance) "
                   "VALUES (?, ?, ?, ?)"),
               {customer, date, cents(redeemed), cents(carried)});
    }

    // Returns null when the registry shows something other than a GiftBalancesScreen, and no
    // caller checks for it.
    GiftBalancesScreen* open() {
        return qobject_cast<GiftBalancesScreen*>(ScreenRegistry::instance().show(GiftBalancesScreen::kName));
    }
    // Index 0 is the first day of the range and index 1 the last.
    static QLineEdit* date(QWidget* screen, int index) {
        return screen->findChild<QLineEdit*>(QStringLiteral("txtDate(%1)").arg(index));
    }
    // Runs the report for the customer and the range and reads the printed report back.
    QStringList report(const QString& customer, const QString& from = QStringLiteral("2/20/2026"),
                       const QString& to = QStringLiteral("3/14/2026"), bool details = true) {
        // The default range, 2/20 to 3/14/2026, holds Adams's tickets 2 and 3 and Brown's 4, but
        // not Adams's ticket 1 or Clark's.
        GiftBalancesScreen* screen = open();
        // Empty text prints every customer with tickets, as everyCustomerWithTickets shows; an id
        // prints that customer alone.
        screen->findChild<QComboBox*>(QStringLiteral("dtcCustomer"))->setEditText(customer);
        date(screen, 0)->setText(from);
        date(screen, 1)->setText(to);
        screen->findChild<QCheckBox*>(QStringLiteral("chkDetails"))->setChecked(details);
        // Set up before the click, with the title the report window is expected to carry, so the
        // report the click runs is printed to balances.pdf.
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("balances.pdf")),
                                    QStringLiteral("Customers with Orders"));
        screen->findChild<QPushButton*>(QStringLiteral("cmdPriint"))->click();
        return printed.lines();
    }
};

const QString kHeadings =
    QStringLiteral("CustomerID Customer Name First Ticket On Total Issued Amts No of Tickets:");
const QString kTicketHeadings =
    QStringLiteral("Ticket # Ticket Date(s) Cash Balance CarryOver Gift Redeemed Amount");

void TestGiftBalances::everyCustomerWithTickets() {
    const QStringList printed = report(QString());
    // Adams: 5.00 carried over, 30.00 + 20.00 = 50.00 redeemed, 100.00 - 50.00 + 5.00 = 55.00
    // left; in range only ticket 2. Grand balance 55.00 + 0.00 + 40.00 = 95.00. Davis has no
    // ticket and no block.
    const QStringList expected{
        QStringLiteral("Customers' Gift Certificate Balances Date: 3/14/2026"),
        kHeadings,
        QStringLiteral("ANN1 Adams 1/10/2026 $100.00 3"),
        kTicketHeadings,
        QStringLiteral("2 2/20/2026 $5.00 $20.00"),
        QStringLiteral("3 3/14/2026"),
        QStringLiteral("Totals By Date for Customer Adams $5.00 $20.00"),
        QStringLiteral("Carryover Totals: $5.00"),
        QStringLiteral("Redeemed Totals: $50.00"),
        QStringLiteral("Current Balance: $55.00"),
        kHeadings,
        QStringLiteral("BOB2 Brown 3/1/2026 $0.00 1"),
        kTicketHeadings,
        QStringLiteral("4 3/1/2026"),
        QStringLiteral("Totals By Date for Customer Brown $0.00 $0.00"),
        QStringLiteral("Carryover Totals: $0.00"),
        QStringLiteral("Redeemed Totals: $0.00"),
        QStringLiteral("Current Balance: $0.00"),
        kHeadings,
        // Tickets, but none in the range: the all-time figures, no ticket lines.
        QStringLiteral("CAT3 Clark 12/31/2025 $40.00 1"),
        kTicketHeadings,
        QStringLiteral("Totals By Date for Customer Clark $0.00 $0.00"),
        QStringLiteral("Carryover Totals: $0.00"),
        QStringLiteral("Redeemed Totals: $0.00"),
        QStringLiteral("Current Balance: $40.00"),
        QStringLiteral("CashCarryover Totals: $5.00"),
        QStringLiteral("GiftCertificateRedeemed Totals: $50.00"),
        QStringLiteral("Current Balance Totals: $95.00"),
        QStringLiteral("Page # Page: 1"),
    };
    // The whole list is compared, so an extra, missing or reordered line fails the test.
    QCOMPARE(printed, expected);
}

void TestGiftBalances::oneCustomer() {
    // Another range lists other tickets; the balance stays what all the tickets make it.
    const QStringList printed =
        report(QStringLiteral("ann1"), QStringLiteral("1/1/2026"), QStringLiteral("1/31/26"));
    // The lower-case id still selects ANN1, and the two-digit year still ends the range on
    // 1/31/2026; only ticket 1 falls inside it.
    const QStringList expected{
        QStringLiteral("Customers' Gift Certificate Balances Date: 3/14/2026"),
        kHeadings,
        QStringLiteral("ANN1 Adams 1/10/2026 $100.00 3"),
        kTicketHeadings,
        QStringLiteral("1 1/10/2026 $30.00"),
        QStringLiteral("Totals By Date for Customer Adams $0.00 $30.00"),
        QStringLiteral("Carryover Totals: $5.00"),
        QStringLiteral("Redeemed Totals: $50.00"),
        QStringLiteral("Current Balance: $55.00"),
        QStringLiteral("Page # Page: 1"),
    };
    QCOMPARE(printed, expected);
}

void TestGiftBalances::customerWithoutTickets() {
    // Davis was issued $25.00 but has no ticket, so only the header and page lines print.
    const QStringList printed = report(QStringLiteral("DAN4"));
    QCOMPARE(printed, (QStringList{QStringLiteral("Customers' Gift Certificate Balances Date: 3/14/2026"),
                                   QStringLiteral("Page # Page: 1")}));
}

void TestGiftBalances::ticketLinesCanBeLeftOut() {
    const QStringList printed =
        report(QStringLiteral("ANN1"), QStringLiteral("2/20/2026"), QStringLiteral("3/14/2026"), false);
    QVERIFY(printed.contains(QStringLiteral("Totals By Date for Customer Adams $5.00 $20.00")));
    QVERIFY(!printed.contains(QStringLiteral("2 2/20/2026 $5.00 $20.00")));
}

void TestGiftBalances::datesAreCheckedBeforeTheReport_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // February 30 is no date, so this row fails the same way as the empty one.
    QTest::newRow("no date") << "2/30/2026"
                             << "3/14/2026" << DateRangeBoxes::invalidDateText();
    QTest::newRow("empty") << ""
                           << "3/14/2026" << DateRangeBoxes::invalidDateText();
    QTest::newRow("last before first") << "3/15/2026"
                                       << "3/14/2026" << DateRangeBoxes::invalidRangeText();
}

void TestGiftBalances::datesAreCheckedBeforeTheReport() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    GiftBalancesScreen* screen = open();
    date(screen, 0)->setText(from);
    date(screen, 1)->setText(to);
    screen->findChild<QPushButton*>(QStringLiteral("cmdPriint"))->click();
    // takeMessages returns the messages and clears them: exactly one, the row's warning, must have
    // been shown.
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    // No report was run: no dialog was asked for.
    for (const auto& shown : prompts().shown())
        QVERIFY(shown.kind != QStringLiteral("exec"));
}

void TestGiftBalances::listOffersTheIdsTyped() {
    GiftBalancesScreen* screen = open();
    auto* combo = screen->findChild<QComboBox*>(QStringLiteral("dtcCustomer"));
    // The box starts empty but lists all four ids, Davis's among them, though he has no ticket.
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(combo->count(), 4);
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("c"));
    // CAT3 is the only id with a c in it, so the list narrows to that one item.
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->itemText(0), QStringLiteral("CAT3"));
    // The typed text is left as typed, not completed to the item.
    QCOMPARE(combo->currentText(), QStringLiteral("c"));
    // Both boxes start at today's date.
    QCOMPARE(date(screen, 0)->text(), QStringLiteral("3/14/2026"));
    QCOMPARE(date(screen, 1)->text(), QStringLiteral("3/14/2026"));
}

void TestGiftBalances::help() {
    GiftBalancesScreen* screen = open();
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("Hint: Place cursor in textbox hit      key on Keyboard for today's date"));
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("T"));
    // The picture button shows the help text as a warning titled View Balances.
    screen->findChild<QToolButton*>(QStringLiteral("Picture8"))->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("To view Customer Gift Certificate Balances, find customer by ID on drop "
                                   "down list, enter date or date ranges, then click report button.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("View Balances"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
}

BRAIDMERE_TEST(TestGiftBalances)
#include "TestGiftBalances.moc"
