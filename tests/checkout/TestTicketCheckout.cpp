// The tender panel's arithmetic, posting a ticket to the ledger and the drawer balance rows, on a real
// database.
#include "checkout/CashDrawerBalance.h"
#include "checkout/PostTicket.h"
#include "checkout/TicketTender.h"
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Parses a decimal literal into Money and uses the parse result directly, so callers pass only
// literals that parse, such as "12.5" or "-0.01".
Money dollars(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

} // namespace

// Each test starts from setUp's fresh database, which holds one customer and one dated ticket
// whose id is in m_ticket. The helpers insert ticket lines and read back ledger and order rows as
// joined strings, so whole tables compare in one QCOMPARE.
class TestTicketCheckout : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void tender_data();
    void tender();
    void tenderIsStoredAndRead();
    void tenderSpendsNoMoreThanIsHeld_data();
    void tenderSpendsNoMoreThanIsHeld();
    void changeForBalance();
    void closeTicket();
    void postTicket();
    void repostKeepsRowsThatShareTheNumber();
    void failedLinePostsNothing();
    void saleIsOneWrite();
    void postIsOneWrite();
    void linesFindTheirAccountTypes();
    void drawerBalance();
    void drawerBalanceDaysWithoutBothSides();
    void drawerBalanceLastDayIsWhole_data();
    void drawerBalanceLastDayIsWhole();
    void ledgerInsertFailingOnTheThirdLinePostsNothing();

private:
    // QVERIFY2 returns from setUp when the database cannot start, so no customer or ticket is
    // added to a half-made database.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(QStringLiteral("ONEIL1"), QStringLiteral("O'Neil"));
        m_ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14));
    }
    // Adds a retail line to the ticket in OrderDetails with the city tax fixed at 0, so a line's
    // tax is its state rate plus its county rate. Prices go through money() into their stored
    // form, and the new row's id is returned.
    qint64 productLine(qint64 ticket, const char* name, const char* category, const char* sales,
                       const char* backBar, int quantity, double discount, double state, double county) {
        return insertRow(
            QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductName, CategoryName, SalesPrice, "
                           "WholesalePrice, Quantity, Discount, StateSalesTax, CitySalesTax, "
                           "CountySalesTax) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
            {ticket, QString::fromUtf8(name), QString::fromUtf8(category), money(sales), money(backBar),
             quantity, discount, state, county});
    }
    // Adds a service line to OrderDetails2 with wholesale price, discount and all three taxes
    // fixed at 0, so a service posts only its sales price times quantity.
    qint64 serviceLine(qint64 ticket, const char* name, const char* category, const char* sales,
                       int quantity) {
        return insertRow(
            QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceName, CategoryName, SalesPrice, "
                           "WholesalePrice, Quantity, Discount, StateSalesTax, CitySalesTax, "
                           "CountySalesTax) VALUES (?, ?, ?, ?, 0, ?, 0, 0, 0, 0)"),
            {ticket, QString::fromUtf8(name), QString::fromUtf8(category), money(sales), quantity});
    }
    // Joins each BusinessLedger row's fields with '|' in AccountID order, which is insertion
    // order. A row with no TicketID shows '-', which tells rows posted from the ticket apart from
    // rows that only share its number.
    static QStringList ledger() {
        return column(
            GetConnection(),
            QStringLiteral("SELECT TransactionID || '|' || PaymentID || '|' || TransactionDescription || '|' "
                           "|| AccountType || '|' || DepositAmount || '|' || WithdrawalAmount || '|' || "
                           "TransactionDate || '|' || ifnull(TicketID, '-') FROM BusinessLedger ORDER BY "
                           "AccountID"));
    }
    // The ticket's cash, total and change as stored, then each ledger row's description and deposit.
    static QStringList storedSale() {
        // The Orders part comes first and is not ordered, so callers rely on the one ticket from
        // setUp being the only order.
        return column(GetConnection(),
                      QStringLiteral("SELECT CashAMT || ' ' || AllTotal || ' ' || Change FROM Orders")) +
               column(GetConnection(),
                      QStringLiteral("SELECT TransactionDescription || ' ' || DepositAmount FROM "
                                     "BusinessLedger ORDER BY AccountID"));
    }
    // Set by setUp for every test; tests add 100 to it to name a ticket that does not exist.
    qint64 m_ticket = 0;
};

// Each row gives the ticket total, the cash, card and tip boxes, and the expected change, change
// due and short-payment warning. Change is tendered minus total, clamped at zero. Change due is
// change minus tips.
void TestTicketCheckout::tender_data() {
    QTest::addColumn<QString>("allTotal");
    QTest::addColumn<QString>("cash");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("tips");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("changeDue");
    QTest::addColumn<bool>("warns");
    // 25 tendered for 20 leaves 5 of change, and with no tip all 5 is due.
    QTest::newRow("20 with 25") << "20"
                                << "25"
                                << "0"
                                << "0"
                                << "5"
                                << "5" << false;
    // Cash and card together pay the total exactly, so both sums are zero and there is no warning.
    QTest::newRow("20 with 20") << "20"
                                << "10"
                                << "10"
                                << "0"
                                << "0"
                                << "0" << false;
    // 15 against 20 is short: change and change due stay at 0 rather than going negative, and the
    // warning is raised.
    QTest::newRow("20 with 15") << "20"
                                << "15"
                                << "0"
                                << "0"
                                << "0"
                                << "0" << true;
    // Change due may go below zero: 5 of change less a 7.5 tip gives -2.5, with no warning because
    // the total was paid.
    QTest::newRow("tip larger than the change") << "20"
                                                << "25"
                                                << "0"
                                                << "7.5"
                                                << "5"
                                                << "-2.5" << false;
    // A zero total met by zero tender does not count as short.
    QTest::newRow("empty boxes") << "0"
                                 << "0"
                                 << "0"
                                 << "0"
                                 << "0"
                                 << "0" << false;
}

// The tendered sum is set from tenderTotal() before settle(), as the panel would do. settle() then
// fills change and changeDue on the tender itself and returns the short-payment flag in its
// TicketChange.
void TestTicketCheckout::tender() {
    QFETCH(QString, allTotal);
    QFETCH(QString, cash);
    QFETCH(QString, card);
    QFETCH(QString, tips);
    QFETCH(QString, change);
    QFETCH(QString, changeDue);
    QFETCH(bool, warns);
    TicketTender t;
    t.cashAmount = *Money::parse(cash);
    t.creditCardAmount = *Money::parse(card);
    t.tips = *Money::parse(tips);
    t.cashBalance = dollars("100"); // not tendered
    // tenderTotal() must leave out cashBalance and tips: with 100 in cashBalance, the check on the
    // next line holds only if cash plus card alone is counted.
    t.tendered = t.tenderTotal();
    QCOMPARE(t.tendered, *Money::parse(cash) + *Money::parse(card));
    const TicketChange settled = t.settle(*Money::parse(allTotal));
    QCOMPARE(t.change, *Money::parse(change));
    QCOMPARE(t.changeDue, *Money::parse(changeDue));
    QCOMPARE(settled.shortPayment, warns);
}

// Round-trips every tender box through store() and load(), including the words that name each
// payment kind, then checks that load() fails for a ticket that does not exist.
void TestTicketCheckout::tenderIsStoredAndRead() {
    TicketTender t;
    t.creditCard = kCreditCardWord;
    t.cash = kCashWord;
    t.package = kPackageWord;
    t.creditCardAmount = dollars("12.5");
    t.cashAmount = dollars("7.25");
    t.checkAmount = dollars("1");
    t.debitAmount = dollars("2");
    t.giftCertificateAmount = dollars("3");
    t.packageAmount = dollars("4");
    // 12.5 + 7.25 + 1 + 2 + 3 + 4 = 29.75, the AmountTendered checked below; tips, change and the
    // kept balance are set after this and do not enter the sum.
    t.tendered = t.tenderTotal();
    t.tips = dollars("2");
    t.change = dollars("1.75");
    t.changeDue = dollars("-0.25");
    t.cashBalance = dollars("0.5");
    // Gives the customer exactly the 3 of gift value and 4 of package value spent below, because
    // store() refuses gift or package amounts above what the customer holds.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Customers SET GiftCardBalance = ?, PackageIssuedAmt = ?"),
           {money("3"), money("4")});
    QVERIFY(t.store(m_ticket).ok());
    QCOMPARE(valueOf(QStringLiteral("SELECT AmountTendered FROM Orders WHERE TicketID = ?"), {m_ticket})
                 .toLongLong(),
             money("29.75"));
    const Result<TicketTender> read = TicketTender::load(m_ticket);
    QVERIFY(read.ok());
    const TicketTender& r = read.value();
    // The check, debit and gift amounts were given without their words: each is stored with its own.
    QCOMPARE(QStringList({r.creditCard, r.cash, r.check, r.debitCard, r.giftCertificate, r.package}),
             QStringList({"CreditCard", "Cash", "Check", "DebitCard", "GiftCertificate", "Package Pymnt"}));
    QCOMPARE(
        QList<Money>({r.creditCardAmount, r.cashAmount, r.checkAmount, r.debitAmount, r.giftCertificateAmount,
                      r.packageAmount, r.tendered, r.tips, r.change, r.changeDue, r.cashBalance}),
        QList<Money>({t.creditCardAmount, t.cashAmount, t.checkAmount, t.debitAmount, t.giftCertificateAmount,
                      t.packageAmount, t.tendered, t.tips, t.change, t.changeDue, t.cashBalance}));
    // Loading a ticket id that has no Orders row is an error, not an empty tender.
    QVERIFY(!TicketTender::load(m_ticket + 100).ok());
}

// Each row names the box to overwrite, the amount typed and the expected refusal. The test sets
// the customer's stored gift balance to 60 and package to 40, with 10 of each already on this
// ticket, so up to 60 and 40 may be typed.
void TestTicketCheckout::tenderSpendsNoMoreThanIsHeld_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("refusal"); // the start of the message; empty when stored
    // O'Neil holds $50 of gift value and a $30 package; this ticket already paid $10 of each.
    QTest::newRow("gift: the whole balance") << "gift"
                                             << "60"
                                             << "";
    // The refusal reports both figures less the 10 this ticket already paid: 60.01 typed becomes
    // 50.01, against 60 - 10 = 50.00 held.
    QTest::newRow("gift: a cent more") << "gift"
                                       << "60.01"
                                       << "The Gift Certificate Amount of $50.01 is more than the gift "
                                          "balance of $50.00 that O'Neil holds.";
    // Lowering an amount below what the ticket paid before is accepted; only the rise is checked
    // against the balance.
    QTest::newRow("gift: less than paid before") << "gift"
                                                 << "4"
                                                 << "";
    QTest::newRow("package: the whole balance") << "package"
                                                << "40"
                                                << "";
    // 41 - 10 = 31 against the 40 - 10 = 30 package balance.
    QTest::newRow("package: more") << "package"
                                   << "41"
                                   << "The Redeem Pkg Amt of $31.00 is more than the package balance of "
                                      "$30.00 that O'Neil holds.";
    // A negative amount is refused with a message naming its own box, whether or not the box draws
    // on a held balance.
    QTest::newRow("gift below zero") << "gift"
                                     << "-50"
                                     << "The Gift Certificate Amount may not be below zero.";
    QTest::newRow("cash below zero") << "cash"
                                     << "-0.01"
                                     << "The Cash Amount may not be below zero.";
    QTest::newRow("card below zero") << "card"
                                     << "-5"
                                     << "The Credit Card Amount may not be below zero.";
    // "kept" matches none of the names in the test's selector, so it falls through to cashBalance.
    QTest::newRow("kept credit below zero") << "kept"
                                            << "-20"
                                            << "The Gift Cert Cash Balance may not be below zero.";
    // Either would raise the change "B" keeps as gift credit.
    QTest::newRow("tip below zero") << "tip"
                                    << "-100"
                                    << "The Tip Amount may not be below zero.";
    QTest::newRow("tendered below zero") << "tendered"
                                         << "-1"
                                         << "The Amount Tendered may not be below zero.";
}

// Loads the ticket's tender, overwrites one box and stores it. A store that should succeed must
// read the amount back. A refused store must return the expected message and leave the payment
// columns exactly as before.
void TestTicketCheckout::tenderSpendsNoMoreThanIsHeld() {
    QFETCH(QString, box);
    QFETCH(QString, amount);
    QFETCH(QString, refusal);
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("UPDATE Customers SET GiftCardBalance = ?, PackageIssuedAmt = ?"),
           {money("60"), money("40")});
    RUN_OK(db,
           QStringLiteral(
               "UPDATE Orders SET PaymentGiftCertificateAMT = ?, PaymentPkgAmt = ? WHERE TicketID = ?"),
           {money("10"), money("10"), m_ticket});
    // Loading after the UPDATE gives a tender that already carries the 10 of gift and package
    // paid, so only the chosen box differs from what is stored.
    Result<TicketTender> tender = TicketTender::load(m_ticket);
    QVERIFY(tender.ok());
    TicketTender t = tender.value();
    // A reference into t, so the assignment below edits the chosen field; any other box name
    // selects cashBalance.
    Money& typed = box == QStringLiteral("gift")       ? t.giftCertificateAmount
                   : box == QStringLiteral("package")  ? t.packageAmount
                   : box == QStringLiteral("cash")     ? t.cashAmount
                   : box == QStringLiteral("card")     ? t.creditCardAmount
                   : box == QStringLiteral("tip")      ? t.tips
                   : box == QStringLiteral("tendered") ? t.tendered
                                                       : t.cashBalance;
    typed = dollars(qPrintable(amount));
    // quote() renders NULL differently from 0, so a store that wrote zeros where NULL was would
    // still change this snapshot.
    const QStringList before =
        column(db, QStringLiteral("SELECT quote(PaymentGiftCertificateAMT) || quote(PaymentPkgAmt) || "
                                  "quote(CashAMT) || quote(CreditCardAMT) || quote(CashBalance) || "
                                  "quote(Tips) || quote(AmountTendered) FROM Orders"));
    const Result<void> stored = t.store(m_ticket);
    if (refusal.isEmpty()) {
        QVERIFY2(stored.ok(), qPrintable(stored.error()));
        // Only gift and package rows are accepted in the data, so the read-back compares just
        // those two amounts.
        QCOMPARE(TicketTender::load(m_ticket).value().amount(
                     box == QStringLiteral("gift") ? TenderAmount::GiftCertificate : TenderAmount::Package),
                 dollars(qPrintable(amount)));
        return;
    }
    QVERIFY(!stored.ok());
    QCOMPARE(stored.error(), refusal + QStringLiteral(" The payment was not changed."));
    QCOMPARE(column(db, QStringLiteral("SELECT quote(PaymentGiftCertificateAMT) || quote(PaymentPkgAmt) || "
                                       "quote(CashAMT) || quote(CreditCardAMT) || quote(CashBalance) || "
                                       "quote(Tips) || quote(AmountTendered) FROM Orders")),
             before);
}

// 25 tendered for 20 with a 1 tip leaves 5 - 1 = 4 of change that can be kept as balance. Tips of
// 5 and 7 leave zero and -2, and both are refused, so zero left counts as nothing to keep.
void TestTicketCheckout::changeForBalance() {
    QCOMPARE(ChangeForBalance(TicketChange::compute(dollars("20"), dollars("25"), dollars("1"))).value(),
             dollars("4"));
    for (const char* tips : {"5", "7"}) {
        const Result<Money> refused =
            ChangeForBalance(TicketChange::compute(dollars("20"), dollars("25"), dollars(tips)));
        QVERIFY(!refused.ok());
        QVERIFY2(refused.error().startsWith(QStringLiteral("There is no change to keep")),
                 qPrintable(refused.error()));
    }
}

// Closing writes "Closed" into the ticket's Memo. A ticket id with no Orders row fails rather than
// closing nothing.
void TestTicketCheckout::closeTicket() {
    QVERIFY(CloseTicket(m_ticket).ok());
    QCOMPARE(valueOf(QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {m_ticket}).toString(),
             QStringLiteral("Closed"));
    QVERIFY(!CloseTicket(m_ticket + 100).ok());
}

// One retail and one service line post as two ledger rows; PostTicket returns the number of lines
// posted. Each row takes the ticket number as TransactionID and TicketID, and "Sales - " plus the
// line's category as its account type.
void TestTicketCheckout::postTicket() {
    productLine(m_ticket, "O'Neil's Gel", "Hair", "20", "5", 2, 10, 6, 1);
    serviceLine(m_ticket, "Cut", "Cuts & Styles", "30", 1);
    const Result<int> posted = PostTicket(m_ticket);
    QVERIFY2(posted.ok(), qPrintable(posted.error()));
    QCOMPARE(posted.value(), 2);
    const QString t = QString::number(m_ticket);
    // Into an empty ledger the first line gets payment number 0: 36 retail and 9 back bar, taxed at 7%.
    QCOMPARE(
        ledger(),
        QStringList(
            {QStringLiteral("%1|0|O'Neil's Gel|Sales - Hair|%2|%3|2026-03-14|%1")
                 .arg(t)
                 .arg(money("45"))
                 .arg(money("3.15")),
             QStringLiteral("%1|1|Cut|Sales - Cuts & Styles|%2|0|2026-03-14|%1").arg(t).arg(money("30"))}));
    // Posting again replaces the rows: the earlier ones go first, then the lines are numbered afresh.
    QCOMPARE(PostTicket(m_ticket).value(), 2);
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT PaymentID FROM BusinessLedger ORDER BY AccountID")),
        QStringList({"0", "1"}));
    // The repost reuses the account type it made on the first post instead of adding a second one.
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM AccountType WHERE AccountType = 'Sales - Hair'"))
                 .toInt(),
             1);
}

// A ledger row with no TicketID survives reposts even though its TransactionID equals the ticket
// number, so removal goes by TicketID. Payment numbers continue from the highest already in the
// ledger: after the existing 7, the line gets 8 on both posts.
void TestTicketCheckout::repostKeepsRowsThatShareTheNumber() {
    productLine(m_ticket, "Gel", "Hair", "10", "0", 1, 0, 0, 0);
    // A check posted through the dialog carries an account number equal to this ticket's number.
    insertRow(
        QStringLiteral(
            "INSERT INTO BusinessLedger (TransactionID, PaymentID, TransactionDescription, AccountType, "
            "DepositAmount, WithdrawalAmount, TransactionDate) VALUES (?, 7, 'Rent', 'Checks', 0, ?, "
            "'2026-03-01')"),
        {m_ticket, money("900")});
    QVERIFY(PostTicket(m_ticket).ok());
    QVERIFY(PostTicket(m_ticket).ok());
    const QStringList rows = ledger();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0], QStringLiteral("%1|7|Rent|Checks|0|%2|2026-03-01|-").arg(m_ticket).arg(money("900")));
    QVERIFY(rows[1].startsWith(QStringLiteral("%1|8|Gel|Sales - Hair|").arg(m_ticket)));
}

// A line that cannot be read makes the whole post fail. The earlier rows of the ticket stay as
// they were, so removing the old rows and adding the new ones succeed or fail together.
void TestTicketCheckout::failedLinePostsNothing() {
    productLine(m_ticket, "Gel", "Hair", "10", "0", 1, 0, 0, 0);
    QVERIFY(PostTicket(m_ticket).ok());
    const QStringList before = ledger();
    serviceLine(m_ticket, "Cut", "Hair", "30", 1);
    // SQLite keeps the text 'two' in the integer column, so the service line's quantity cannot be
    // read when posting. The error names the failing line in double quotes.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE OrderDetails2 SET Quantity = 'two'"));
    const Result<int> posted = PostTicket(m_ticket);
    QVERIFY(!posted.ok());
    QVERIFY2(posted.error().contains(QStringLiteral("\"Cut\"")), qPrintable(posted.error()));
    QCOMPARE(ledger(), before);

    // A ticket without a date is refused with a fixed message before any row changes.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Orders SET OrderDate = NULL"));
    QCOMPARE(PostTicket(m_ticket).error(),
             QStringLiteral("The ticket was not posted: the ticket has no date."));
    QCOMPARE(ledger(), before);
}

// The sale stores the tender, posts the posted ticket again and stores its totals and change, all of it
// or nothing: a ticket that can no longer be posted keeps its earlier tender, totals and rows.
void TestTicketCheckout::saleIsOneWrite() {
    // The ticket is first posted with one line; the service line added afterwards is what a
    // successful sale would post again.
    productLine(m_ticket, "Gel", "Hair", "10", "0", 1, 0, 0, 0);
    QVERIFY(PostTicket(m_ticket).ok());
    const QStringList before = ledger();
    serviceLine(m_ticket, "Cut", "Hair", "30", 1);
    // With the date removed, StoreSale fails at the posting step, after the tender would have been
    // stored, so the checks below show the tender write was undone too.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Orders SET OrderDate = NULL"));
    const QVariant totalBefore = valueOf(QStringLiteral("SELECT AllTotal FROM Orders"));
    TicketTender tender;
    tender.cash = QStringLiteral("Cash");
    tender.cashAmount = dollars("50");
    tender.tendered = dollars("50");
    // settle() fills change 10 and change due 10 on the tender; its returned flag is not needed
    // here.
    tender.settle(dollars("40"));
    const Result<TicketCheckout> refused = StoreSale(m_ticket, tender);
    QCOMPARE(refused.error(), QStringLiteral("The ticket was not posted: the ticket has no date."));
    QCOMPARE(ledger(), before);
    // ifnull turns a CashAMT that was never written into 0, so either an untouched NULL or a zero
    // passes.
    QCOMPARE(valueOf(QStringLiteral("SELECT ifnull(CashAMT, 0) FROM Orders")).toLongLong(), 0);
    QCOMPARE(valueOf(QStringLiteral("SELECT AllTotal FROM Orders")), totalBefore);

    // Dated again, the sale stores it all: the tender, the $10 and $30 lines posted, the $40 total and the
    // $10 of change.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Orders SET OrderDate = '2026-03-14'"));
    // The same tender, unchanged, is reused for the dated sale.
    const Result<TicketCheckout> sold = StoreSale(m_ticket, tender);
    QVERIFY2(sold.ok(), qPrintable(sold.error()));
    QCOMPARE(sold.value().totals.allTotal, dollars("40"));
    // The $50 in cash against the $40 total with its $10 of change; the $10 and $30 lines posted.
    QCOMPARE(
        storedSale(),
        QStringList({QStringLiteral("%1 %2 %3").arg(money("50")).arg(money("40")).arg(money("10")),
                     QStringLiteral("Gel %1").arg(money("10")), QStringLiteral("Cut %1").arg(money("30"))}));
}

// Post stores the tender, posts the ticket and stores its totals and change in one write. A ticket that
// cannot be posted leaves the ledger as it was, but keeps the tender and the totals the panel showed; a
// tender that is refused stores nothing.
void TestTicketCheckout::postIsOneWrite() {
    // Unlike the sale test, the ticket is never posted beforehand, so the first StorePost writes
    // the ledger rows for the first time.
    productLine(m_ticket, "Gel", "Hair", "10", "0", 1, 0, 0, 0);
    serviceLine(m_ticket, "Cut", "Hair", "30", 1);
    TicketTender tender;
    tender.cash = QStringLiteral("Cash");
    tender.cashAmount = dollars("50");
    tender.tendered = dollars("50");
    tender.settle(dollars("40"));
    const Result<PostedTicket> posted = StorePost(m_ticket, tender);
    QVERIFY2(posted.ok(), qPrintable(posted.error()));
    // An empty notPosted means the ticket was posted. On a posting failure StorePost still
    // succeeds and puts the reason there instead of failing.
    QCOMPARE(posted.value().notPosted, QString());
    QCOMPARE(posted.value().shown.totals.allTotal, dollars("40"));
    QCOMPARE(posted.value().shown.change.change, dollars("10"));
    // The $50 in cash against the $40 total with its $10 of change; the $10 and $30 lines posted.
    QCOMPARE(
        storedSale(),
        QStringList({QStringLiteral("%1 %2 %3").arg(money("50")).arg(money("40")).arg(money("10")),
                     QStringLiteral("Gel %1").arg(money("10")), QStringLiteral("Cut %1").arg(money("30"))}));
    // Snapshot of the posted rows; every later StorePost in this test must leave them as they are.
    const QStringList before = ledger();

    // Undated, the ticket is not posted again; $60 in cash against the $40 is stored with its $20 change.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Orders SET OrderDate = NULL"));
    // tendered must be set along with cashAmount, since settle() works from tendered: 60 - 40 = 20
    // of change.
    tender.cashAmount = dollars("60");
    tender.tendered = dollars("60");
    tender.settle(dollars("40"));
    const Result<PostedTicket> undated = StorePost(m_ticket, tender);
    QVERIFY2(undated.ok(), qPrintable(undated.error()));
    // The undated post keeps the newly stored tender and change and reports why the ledger was not
    // touched.
    QCOMPARE(undated.value().notPosted, QStringLiteral("The ticket was not posted: the ticket has no date."));
    QCOMPARE(ledger(), before);
    QCOMPARE(valueOf(QStringLiteral("SELECT CashAMT FROM Orders")).toLongLong(), money("60"));
    QCOMPARE(valueOf(QStringLiteral("SELECT Change FROM Orders")).toLongLong(), money("20"));
    QCOMPARE(undated.value().shown.change.change, dollars("20"));

    // A gift certificate the customer does not hold is refused: nothing of it is stored.
    tender.giftCertificate = QStringLiteral("GiftCertificate");
    tender.giftCertificateAmount = dollars("5");
    const Result<PostedTicket> refused = StorePost(m_ticket, tender);
    QVERIFY(!refused.ok());
    QVERIFY2(refused.error().contains(QStringLiteral("gift balance")), qPrintable(refused.error()));
    // ifnull again makes a NULL gift amount count as the 0 that was there before.
    QCOMPARE(valueOf(QStringLiteral("SELECT ifnull(PaymentGiftCertificateAMT, 0) FROM Orders")).toLongLong(),
             0);
    QCOMPARE(valueOf(QStringLiteral("SELECT CashAMT FROM Orders")).toLongLong(), money("60"));
    QCOMPARE(ledger(), before);
}

// Each line's row carries its category's account type: found without regard to case in its stored form,
// or created once for all the lines that need it; a post that fails takes the types it created with it.
void TestTicketCheckout::linesFindTheirAccountTypes() {
    // A type stored with different letter case than the lines' categories. As the first row of the
    // fresh AccountType table it gets AccountTypeID 1, which the expected ledger rows below copy.
    insertRow(QStringLiteral("INSERT INTO AccountType (AccountType, CreditDebit, AccountNumber) VALUES "
                             "('Sales - HAIR', 'Debit', 4100)"),
              {});
    // Products post before services, which fixes the row order Gel, Dye, Tint, Cut seen below.
    productLine(m_ticket, "Gel", "Hair", "10", "0", 1, 0, 0, 0);
    productLine(m_ticket, "Dye", "Colour", "12", "0", 1, 0, 0, 0);
    serviceLine(m_ticket, "Tint", "Colour", "30", 1);
    serviceLine(m_ticket, "Cut", "hair", "25", 1);
    const Result<int> posted = PostTicket(m_ticket);
    QVERIFY2(posted.ok(), qPrintable(posted.error()));
    // The made type's number and AccountTypeID are the same value, so one lookup fills both places
    // in the expected rows.
    const QString colour = valueOf(QStringLiteral("SELECT AccountTypeID FROM AccountType WHERE AccountType = "
                                                  "'Sales - Colour'"))
                               .toString();
    QVERIFY(!colour.isEmpty());
    // "Hair" and "hair" both take the stored 'Sales - HAIR' spelling, its Debit side and its
    // number 4100. The made Colour type is Credit, and both Colour lines share it.
    QCOMPARE(
        column(GetConnection(),
               QStringLiteral("SELECT TransactionDescription || '|' || AccountType || '|' || CreditDebit "
                              "|| '|' || AccountNumber || '|' || AccountTypeID FROM BusinessLedger ORDER "
                              "BY AccountID")),
        (QStringList{QStringLiteral("Gel|Sales - HAIR|Debit|4100|1"),
                     QStringLiteral("Dye|Sales - Colour|Credit|%1|%1").arg(colour),
                     QStringLiteral("Tint|Sales - Colour|Credit|%1|%1").arg(colour),
                     QStringLiteral("Cut|Sales - HAIR|Debit|4100|1")}));
    // Two types: the one inserted above and the single Colour type made for two lines.
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM AccountType")).toInt(), 2);

    // A new category's type, made for the first line, goes with the post when a later line fails.
    const QStringList before = ledger();
    // Nails has no type yet, so posting File would make one; Manicure's bad quantity then fails
    // the post after that.
    productLine(m_ticket, "File", "Nails", "8", "0", 1, 0, 0, 0);
    serviceLine(m_ticket, "Manicure", "Nails", "20", 1);
    RUN_OK(GetConnection(), QStringLiteral("UPDATE OrderDetails2 SET Quantity = 'two' WHERE ServiceName = "
                                           "'Manicure'"));
    QVERIFY(!PostTicket(m_ticket).ok());
    QCOMPARE(ledger(), before);
    // Still two types, so the Nails type made during the failed post was rolled back with it.
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM AccountType")).toInt(), 2);
}

// Builds two drawer rows on the first day and one on the second, plus tickets on both days, then
// checks the per-day sums and the cash each drawer row should hold.
void TestTicketCheckout::drawerBalance() {
    // Two drawer rows on the 14th (the petty cash taken later in the day), one on the 15th.
    for (const auto& [cash, petty, date] :
         {std::tuple{"100", "0", "2026-03-14"}, std::tuple{"0", "20", "2026-03-14"},
          std::tuple{"150", "5", "2026-03-15"}})
        insertRow(
            QStringLiteral("INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, ?, ?)"),
            {money(cash), money(petty), QString::fromLatin1(date)});
    // date, AllTotal, Change, AmountTendered, CashAMT, Tips, ChangeDue, CashBalance
    for (const auto& [date, total, change, tendered, cash, tips, changeDue, kept] :
         {std::tuple{"2026-03-14", "50", "0", "50", "50", "0", "0", "0"},
          // 35 in cash for 30 with a tip of 2: 3 handed back.
          std::tuple{"2026-03-14", "30", "5", "35", "35", "2", "3", "0"},
          // By card, the tip on the card: nothing handed back from the drawer.
          std::tuple{"2026-03-14", "12.5", "1", "13.5", "0", "1", "0", "0"},
          // 20 in cash for 19.9999 of an older version, charged 20.00; 1.01 of change kept by "B".
          std::tuple{"2026-03-15", "19.9999", "0", "20", "20", "0", "0", "0"},
          std::tuple{"2026-03-15", "18.99", "1.01", "20", "20", "0", "1.01", "1.01"}}) {
        insertRow(QStringLiteral(
                      "INSERT INTO Orders (CustomerID, OrderDate, AllTotal, Change, AmountTendered, "
                      "CashAMT, Tips, ChangeDue, CashBalance) VALUES ('ONEIL1', ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(date), money(total), money(change), money(tendered), money(cash),
                   money(tips), money(changeDue), money(kept)});
    }
    // The range covers the whole month, so every inserted row is in it.
    const Result<std::vector<CashDrawerBalanceRow>> rows =
        CashDrawerBalanceRow::read(QDate(2026, 3, 1), QDate(2026, 3, 31));
    QVERIFY2(rows.ok(), qPrintable(rows.error()));
    QStringList shown;
    // A sum that is absent prints as '-', which is how the second drawer row of a day shows its
    // tickets already counted on the first.
    const auto optional = [](const std::optional<Money>& m) {
        return m ? m->toExact() : QStringLiteral("-");
    };
    for (const CashDrawerBalanceRow& r : rows.value()) {
        shown << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(r.date.toString(Qt::ISODate), r.startingCash.toExact(), r.pettyCash.toExact(),
                          optional(r.allTotals), optional(r.changeTotals), optional(r.tenderedTotals),
                          optional(r.cashTendered), optional(r.changeHandedBack), r.cashIn.toExact());
    }
    // The 14th's tickets count once, on the first row: 100 + 85 of cash - 3 handed back; -20 on the
    // second. The 15th: 150 - 5 + 40 of cash, nothing handed back.
    QCOMPARE(shown, QStringList({"2026-03-14 100 0 92.5 6 98.5 85 3 182", "2026-03-14 0 20 - - - - - -20",
                                 "2026-03-15 150 5 38.99 1.01 40 40 0 185"}));
}

// Only a day with both a drawer row and tickets is listed: the day with a drawer but no tickets
// and the day with tickets but no drawer are left out. A range that ends before it starts lists
// nothing.
void TestTicketCheckout::drawerBalanceDaysWithoutBothSides() {
    insertRow(
        QStringLiteral(
            "INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, ?, '2026-03-10')"),
        {money("100"), money("20")});
    insertRow(
        QStringLiteral(
            "INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, 0, '2026-03-11')"),
        {money("80")});
    // Both paid in cash.
    for (const char* total : {"50", "30"})
        insertRow(
            QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, AllTotal, AmountTendered, CashAMT) "
                           "VALUES ('ONEIL1', '2026-03-10', ?, ?, ?)"),
            {money(total), money(total), money(total)});
    // This ticket's payment columns are left NULL; the day it falls on has no drawer row, so it is
    // never listed.
    insertRow(QStringLiteral(
                  "INSERT INTO Orders (CustomerID, OrderDate, AllTotal) VALUES ('ONEIL1', '2026-03-12', ?)"),
              {money("9")});
    const auto rows = CashDrawerBalanceRow::read(QDate(2026, 3, 10), QDate(2026, 3, 12));
    QVERIFY(rows.ok());
    QCOMPARE(rows.value().size(), size_t(1));
    // 50 + 30 from the listed day; the 9 ticket on a day with no drawer is not in it.
    QCOMPARE(rows.value()[0].allTotals, std::optional<Money>(dollars("80")));
    // 100 in the drawer - 20 petty cash + 80 of cash = 160.
    QCOMPARE(rows.value()[0].cashIn, dollars("160"));
    // from after to is not an error: read() succeeds with no rows.
    QVERIFY(CashDrawerBalanceRow::read(QDate(2026, 3, 12), QDate(2026, 3, 10)).value().empty());
}

// The drawer day is listed when the range ends on it or is only that day, and not when the range
// stops a day short or starts a day after.
void TestTicketCheckout::drawerBalanceLastDayIsWhole_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("listed");
    QTest::newRow("the range ends on the day") << QDate(2026, 3, 10) << QDate(2026, 3, 15) << true;
    QTest::newRow("the range is the day") << QDate(2026, 3, 15) << QDate(2026, 3, 15) << true;
    QTest::newRow("the range ends the day before") << QDate(2026, 3, 10) << QDate(2026, 3, 14) << false;
    QTest::newRow("the range starts the day after") << QDate(2026, 3, 16) << QDate(2026, 3, 31) << false;
}

// The 15th: a drawer of 100.00 with 20.00 of petty cash, and two tickets paid in cash, one stored with a
// time of day: 50.00 and 30.00, the drawer then holding 160.00.
void TestTicketCheckout::drawerBalanceLastDayIsWhole() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, listed);
    insertRow(
        QStringLiteral(
            "INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, ?, '2026-03-15')"),
        {money("100"), money("20")});
    // The second ticket's date carries a time of day and must still count on its day. The third
    // ticket falls the day after, which has no drawer row.
    for (const auto& [date, total] : {std::pair{"2026-03-15", "50"}, std::pair{"2026-03-15 18:30:00", "30"},
                                      std::pair{"2026-03-16", "7"}})
        insertRow(
            QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, AllTotal, AmountTendered, CashAMT) "
                           "VALUES ('ONEIL1', ?, ?, ?, ?)"),
            {QString::fromLatin1(date), money(total), money(total), money(total)});
    // Each data row only changes the range; the drawer and tickets are the same every time.
    const Result<std::vector<CashDrawerBalanceRow>> rows = CashDrawerBalanceRow::read(from, to);
    QVERIFY2(rows.ok(), qPrintable(rows.error()));
    if (!listed) {
        QVERIFY(rows.value().empty());
        return;
    }
    QCOMPARE(rows.value().size(), size_t(1));
    const CashDrawerBalanceRow& day = rows.value().front();
    QCOMPARE(day.date, QDate(2026, 3, 15));
    // Both of the day's tickets, 50 + 30, count even when the range's last day is that day, so the
    // day is taken whole rather than cut at its start.
    QCOMPARE(day.allTotals, std::optional<Money>(dollars("80")));
    QCOMPARE(day.cashTendered, std::optional<Money>(dollars("80")));
    QCOMPARE(day.cashIn, dollars("160"));
}

// A ticket posted before, then changed: when the database refuses the third of its new rows, the post
// fails whole: neither the first two new rows nor the removal of the earlier ones remain.
void TestTicketCheckout::ledgerInsertFailingOnTheThirdLinePostsNothing() {
    // The ticket starts with one posted row, which the failing repost must leave as it is.
    productLine(m_ticket, "Gel", "Hair", "10", "0", 1, 0, 0, 0);
    QVERIFY(PostTicket(m_ticket).ok());
    const QStringList before = ledger();
    QCOMPARE(before.size(), 1);
    productLine(m_ticket, "Spray", "Hair", "12", "0", 1, 0, 0, 0);
    serviceLine(m_ticket, "Cut", "Cuts & Styles", "30", 1);
    // The trigger refuses any insert once the ticket already has two ledger rows. The repost
    // removes the Gel row first, so its first two inserts pass and the third is refused.
    RUN_OK(GetConnection(),
           QStringLiteral("CREATE TRIGGER refuse_third BEFORE INSERT ON BusinessLedger WHEN (SELECT count(*) "
                          "FROM BusinessLedger WHERE TicketID = NEW.TicketID) >= 2 BEGIN SELECT RAISE(ABORT, "
                          "'disk full'); END"));
    const Result<int> posted = PostTicket(m_ticket);
    QVERIFY(!posted.ok());
    QVERIFY2(posted.error().contains(QStringLiteral("disk full")), qPrintable(posted.error()));
    // Identical to before: the two new rows were undone and the removed Gel row is back, so the
    // removal and the inserts form one write.
    QCOMPARE(ledger(), before);
    // Without the refusal the three lines post.
    RUN_OK(GetConnection(), QStringLiteral("DROP TRIGGER refuse_third"));
    // With the trigger gone, all three lines post and replace the earlier single row.
    QCOMPARE(PostTicket(m_ticket).value(), 3);
    QCOMPARE(ledger().size(), 3);
}

BRAIDMERE_TEST(TestTicketCheckout)
#include "TestTicketCheckout.moc"
