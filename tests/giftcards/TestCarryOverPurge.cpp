// The gift carry-over purge: which tickets it clears (both end days whole, a time of day included), what it
// reports, what it never touches, and the screen's question, checks and help.
#include "checkout/PrepaidBalances.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "giftcards/CarryOverPurge.h"
#include "giftcards/screens/CarryOverPurgeScreen.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

class TestCarryOverPurge : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void clearsTheRangeOnly();
    void reportsWhatItCleared_data();
    void reportsWhatItCleared();
    void refusesWithoutCustomerOrRange();
    void screenAsksFirst();
    void screenWithoutCustomerDoesNothing();
    void screenPurgesAndSays();
    void screenChecksTheDates();
    void help();

private:
    // Registers the gift card screens so open() can find one by name. Stored amounts are
    // ten-thousandths, so Adams's 1000000 and 500000 are $100.00 and $50.00.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerGiftcardsScreens(ScreenRegistry::instance());
        // Adams holds 100.00 issued and carry-over on tickets from 2/28 to 3/15, one without any, one with a
        // time of day on the last day of the range; Brown has carry-over inside the range too.
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Customers (CustomerID, CompanyName, GiftCardBalance, PackageIssuedAmt) "
                   "VALUES ('ANN1', 'Adams', 1000000, 500000), ('BOB2', 'Brown', NULL, NULL)"));
        // The tickets take numbers 1 to 6 in the order written here, which carryOver's "n:cents"
        // entries and every expected list below rely on.
        addTicket("ANN1", "2026-02-28", 100);         // 1: before the range
        addTicket("ANN1", "2026-03-01", 250);         // 2: the first day
        addTicket("ANN1", "2026-03-05", -1);          // 3: no carry-over
        // This ticket has a time of day on the range's last day. clearsTheRangeOnly expects it
        // cleared, so the range's end covers the whole day and not just midnight.
        addTicket("ANN1", "2026-03-14 18:45:00", 75); // 4: the last day, late
        addTicket("ANN1", "2026-03-15", 40);          // 5: after the range
        addTicket("BOB2", "2026-03-05", 300);         // 6: another customer
    }
    // Writes cents times 100 as ten-thousandths, so 250 becomes 25000. A negative count writes a
    // typed null instead, which carryOver shows as "-".
    void addTicket(const char* customer, const char* date, qint64 cents) {
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, CashBalance) VALUES (?, ?, ?)"),
               {QString::fromLatin1(customer), QString::fromLatin1(date),
                cents < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(cents * 100)});
    }
    // Each ticket's carry-over in cents, by ticket number; "-" for none.
    static QStringList carryOver() {
        // Integer division turns ten-thousandths back into cents (25000 / 100 = 250). ifnull
        // prints "-" for a null, so a cleared 0 and a value never set read differently.
        return column(GetConnection(),
                      QStringLiteral("SELECT TicketID || ':' || ifnull(CashBalance / 100, '-') "
                                     "FROM Orders ORDER BY TicketID"));
    }
    CarryOverPurgeScreen* open() {
        return qobject_cast<CarryOverPurgeScreen*>(
            ScreenRegistry::instance().show(CarryOverPurgeScreen::kName));
    }
    // Sets the customer as typed edit text rather than a list pick, so the screen has to read what
    // was typed. The dates go in as text for the screen to parse.
    void fill(QWidget* screen, const QString& customer, const QString& from, const QString& to) {
        screen->findChild<QComboBox*>(QStringLiteral("dtcCustomer"))->setEditText(customer);
        screen->findChild<QLineEdit*>(QStringLiteral("txtDate(0)"))->setText(from);
        screen->findChild<QLineEdit*>(QStringLiteral("txtDate(1)"))->setText(to);
    }
    // The click brings up the question, so a test must queue its answer with prompts().answer
    // before calling this.
    static void clickPurge(QWidget* screen) {
        screen->findChild<QPushButton*>(QStringLiteral("cmdPurge"))->click();
    }
};

// Lower-case "ann1" still clears Adams's tickets, so the customer match ignores case. Tickets 2
// and 4 drop to 0, and so does ticket 3's null. Tickets 1 and 5 lie outside the range, and Brown's
// 6 belongs to another customer.
void TestCarryOverPurge::clearsTheRangeOnly() {
    const Result<PurgeOutcome> purged =
        PurgeCarryOver(QStringLiteral("ann1"), QDate(2026, 3, 1), QDate(2026, 3, 14));
    QVERIFY2(purged.ok(), qPrintable(purged.error()));
    QCOMPARE(carryOver(), (QStringList{"1:100", "2:0", "3:0", "4:0", "5:40", "6:300"}));
    // The balance drops by what the cleared tickets held; the totals issued stay.
    const auto balances = PrepaidBalances(GetConnection(), QStringLiteral("ANN1"));
    QVERIFY(balances.ok());
    // The 3.25 cleared (2.50 + 0.75) comes off. 101.4 equals the stored 100.00 plus the 1.00 and
    // 0.40 left on tickets 1 and 5, printed without a trailing zero.
    QCOMPARE(balances.value().front().giftBalance().toExact(), QStringLiteral("101.4"));
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT GiftCardBalance || '/' || PackageIssuedAmt FROM "
                                                    "Customers WHERE CustomerID = 'ANN1'")),
             QStringList{QStringLiteral("1000000/500000")});
}

// Only tickets holding carry-over are counted. The first range takes in three of Adams's tickets,
// but ticket 3 is null, which gives 2 tickets and 2.50 + 0.75 = $3.25. One ticket is written in
// the singular, and zero in the plural.
void TestCarryOverPurge::reportsWhatItCleared_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("said");
    QTest::newRow("two tickets held carry-over")
        << QDate(2026, 3, 1) << QDate(2026, 3, 14) << "Purged the carry-over of 2 tickets: $3.25.";
    QTest::newRow("one day") << QDate(2026, 3, 15) << QDate(2026, 3, 15)
                             << "Purged the carry-over of 1 ticket: $0.40.";
    QTest::newRow("nothing in the range")
        << QDate(2026, 4, 1) << QDate(2026, 4, 30) << "Purged the carry-over of 0 tickets: $0.00.";
}

void TestCarryOverPurge::reportsWhatItCleared() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, said);
    const Result<PurgeOutcome> purged = PurgeCarryOver(QStringLiteral("ANN1"), from, to);
    QVERIFY2(purged.ok(), qPrintable(purged.error()));
    QCOMPARE(purgeOutcomeText(purged.value()), said);
    // A second purge of the same range finds nothing left.
    const Result<PurgeOutcome> again = PurgeCarryOver(QStringLiteral("ANN1"), from, to);
    QVERIFY(again.ok());
    // The cleared tickets now hold 0 and are not counted, so the count is 0 even though the same
    // tickets are still in range.
    QCOMPARE(again.value().tickets, qint64(0));
}

// An empty customer and a start date after the end date both fail before any row changes, so the
// list still matches setUp's, with ticket 3 still null.
void TestCarryOverPurge::refusesWithoutCustomerOrRange() {
    QVERIFY(!PurgeCarryOver(QString(), QDate(2026, 3, 1), QDate(2026, 3, 14)).ok());
    QVERIFY(!PurgeCarryOver(QStringLiteral("ANN1"), QDate(2026, 3, 14), QDate(2026, 3, 1)).ok());
    QCOMPARE(carryOver(), (QStringList{"1:100", "2:250", "3:-", "4:75", "5:40", "6:300"}));
}

// Cancel is queued before the click because the question is shown during it, and Cancel must leave
// every ticket as it was. The double space in the title is part of the expected text.
void TestCarryOverPurge::screenAsksFirst() {
    CarryOverPurgeScreen* screen = open();
    QCOMPARE(screen->windowTitle(), QStringLiteral("Purge Gift Certificate Carryover  Balances by dates"));
    fill(screen, QStringLiteral("ANN1"), QStringLiteral("3/1/2026"), QStringLiteral("3/14/2026"));
    prompts().answer(PromptButton::Cancel);
    clickPurge(screen);
    const auto& asked = prompts().shown().last();
    QCOMPARE(asked.text,
             QStringLiteral("You will now purge the Gift Certificate balances for this customer. Continue?"));
    QCOMPARE(asked.title, QStringLiteral("Purge Gift Certificates"));
    QCOMPARE(asked.buttons, PromptButton::Ok | PromptButton::Cancel);
    QCOMPARE(asked.icon, PromptIcon::Warning);
    QCOMPARE(carryOver(), (QStringList{"1:100", "2:250", "3:-", "4:75", "5:40", "6:300"}));
}

// A customer made of spaces counts as none. Even with Ok to the question, no second message
// appears and nothing is purged.
void TestCarryOverPurge::screenWithoutCustomerDoesNothing() {
    CarryOverPurgeScreen* screen = open();
    fill(screen, QStringLiteral("  "), QStringLiteral("1/1/2026"), QStringLiteral("12/31/2026"));
    prompts().answer(PromptButton::Ok);
    clickPurge(screen);
    QCOMPARE(prompts().shown().size(), 1); // the question alone
    QCOMPARE(carryOver(), (QStringList{"1:100", "2:250", "3:-", "4:75", "5:40", "6:300"}));
}

// The end date "3/31/26" has a two-digit year, yet Brown's ticket of 3/5/2026 is still cleared, so
// that year is read as 2026. Adams's tickets stay because they belong to a different customer.
void TestCarryOverPurge::screenPurgesAndSays() {
    CarryOverPurgeScreen* screen = open();
    fill(screen, QStringLiteral("BOB2"), QStringLiteral("3/1/2026"), QStringLiteral("3/31/26"));
    prompts().answer(PromptButton::Ok);
    clickPurge(screen);
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Purged the carry-over of 1 ticket: $3.00."));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Purge Gift Certificates"));
    QCOMPARE(carryOver(), (QStringList{"1:100", "2:250", "3:-", "4:75", "5:40", "6:0"}));
    // The screen stays for another purge.
    QVERIFY(ScreenRegistry::instance().isOpen(CarryOverPurgeScreen::kName));
}

// With the dates reversed, the last message shown is the date boxes' invalid-range text, and no
// ticket changes.
void TestCarryOverPurge::screenChecksTheDates() {
    CarryOverPurgeScreen* screen = open();
    fill(screen, QStringLiteral("ANN1"), QStringLiteral("3/14/2026"), QStringLiteral("3/1/2026"));
    prompts().answer(PromptButton::Ok);
    clickPurge(screen);
    QCOMPARE(prompts().shown().last().text, DateRangeBoxes::invalidRangeText());
    QCOMPARE(carryOver(), (QStringList{"1:100", "2:250", "3:-", "4:75", "5:40", "6:300"}));
}

// The help button, Picture8, shows its text under the screen's title with a warning icon.
void TestCarryOverPurge::help() {
    CarryOverPurgeScreen* screen = open();
    screen->findChild<QToolButton*>(QStringLiteral("Picture8"))->click();
    const auto& box = prompts().shown().last();
    QCOMPARE(
        box.text,
        QStringLiteral("To Purge Customer Gift Certificate Carryover Balances, find customer on drop down "
                       "list, enter date or date ranges, then click purge button."));
    QCOMPARE(box.title, QStringLiteral("Purge Gift Certificates"));
    QCOMPARE(box.icon, PromptIcon::Warning);
}

BRAIDMERE_TEST(TestCarryOverPurge)
#include "TestCarryOverPurge.moc"
