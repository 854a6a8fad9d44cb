// The payables screen: Save's checks and the balance it stores, the saved invoice kept current, Delete's
// question, Post (first, again, refused and failing), the finds, and the check buttons' request to the
// check register.
#include "ledger/CheckRegisterEntry.h"
#include "ledger/PayablesTesting.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Post's prompt texts are compared whole, so kAlreadyPosted and kPostError keep their \r\n pairs
// and punctuation exactly as shown.
const QString kPosted = QStringLiteral("Transaction has been posted.");
const QString kCancelled = QStringLiteral("Cancelled transaction posting.");
const QString kAlreadyPosted = QStringLiteral(
    "This transaction has already been posted to the ledger. \r\nWould you like to remove the transaction?.");
const QString kPostError = QStringLiteral(
    "A value entered is either an incorrect format or empty.\r\nPlease check all values and try again.");

// "AccountType|description|PaymentID|withdrawal|deposit|date" of a ledger row.
QString payablesLedgerRow(qint64 accountId) {
    // SQLite's || joins the fields with '|', so a single string comparison checks a whole ledger
    // row.
    return payablesText(
        QStringLiteral("SELECT AccountType || '|' || TransactionDescription || '|' || PaymentID || "
                       "'|' || WithdrawalAmount || '|' || DepositAmount || '|' || TransactionDate "
                       "FROM BusinessLedger WHERE AccountID = ?"),
        {accountId});
}

// A check register standing in for the real one: it records what the payables screen asks of it.
class RecordingRegister : public QWidget, public CheckRegisterEntry {
public:
    // Takes the check register's object name, so the payables screen finds this widget where it
    // looks for the register.
    RecordingRegister() { setObjectName(CheckRegisterEntry::kScreen); }
    // Each request is kept in call order, so a test can read what the screen passed and how often.
    void beginCheckFrom(const CheckFromInvoice& invoice) override { begun << invoice; }
    void browseRegister() override { ++browsed; }
    QList<CheckFromInvoice> begun;
    int browsed = 0;
};

} // namespace

class TestPayablesScreen : public PayablesScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void saveStoresTheBalance_data();
    void saveStoresTheBalance();
    void typedAmountsLeaveTheStoredBalance();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void amountsInWholeCentsWithinRange_data();
    void amountsInWholeCentsWithinRange();
    void savedInvoiceStaysCurrent();
    void gridShowsDueDatesDayFirst();
    void deleteAsks_data();
    void deleteAsks();
    void firstPost_data();
    void firstPost();
    void postAgain_data();
    void postAgain();
    void postRefusesADueDateThatIsNoDate();
    void postRefusesAKeptFractionOfACent();
    void postFailureChangesNothing();
    void postWithApostropheInInvoiceNumber();
    void find_data();
    void find();
    void checkButtonsAskTheRegister();
    void help();

private:
    // Three invoices: Miller Supply (3: 250 invoiced, 50 paid, balance 200, due 4/30), Zeta Beauty
    // (12, SupplierID 7, 80, due 5/15) and O'Neil Salon Goods (21, 40.5, due 6/1). In name order:
    // Miller, O'Neil, Zeta.
    void setUp() override {
        startLedger();
        addInvoice({3, "Miller Supply", "INV-7", "2026-04-30", "250", "50", "200"});
        addInvoice({12, "Zeta Beauty", "Z-1001", "2026-05-15", "80", "0", "80", 7});
        addInvoice({21, "O'Neil Salon Goods", "ON-55", "2026-06-01", "40.5", "0", "40.5"});
    }
    // A new invoice with every required box filled; Save is the caller's.
    PayablesScreen* addTypedInvoice(const QString& name = QStringLiteral("Acme Color")) {
        // Boxes 14 to 20 hold the invoice number and payee details, 22 the due date, 2 and 3 the
        // amounts invoiced and paid. The payment boxes stay empty. Returns null if the screen did
        // not open.
        PayablesScreen* screen = openPayables();
        if (!screen)
            return nullptr;
        screen->frame().cmdAdd->click();
        type(screen, {{14, "A-1"},
                      {15, name},
                      {16, "2 Oak Ave"},
                      {17, "Dayton"},
                      {18, "OH"},
                      {19, "45402"},
                      {20, "555-0123"},
                      {22, "7/1/2026"},
                      {2, "100"},
                      {3, "10"}});
        return screen;
    }
};

// The stored balance is invoiced − paid − 30 − 60 − 90 days, in ten-thousandths. For "cents
// exact": 1234.56 − 0.01 − 0.10 − 1000 = 234.45, or 2344500.
void TestPayablesScreen::saveStoresTheBalance_data() {
    QTest::addColumn<QString>("invoiced");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QStringList>("payments"); // 30, 60 and 90 days
    QTest::addColumn<qint64>("balance");       // ten-thousandths
    QTest::newRow("paid in full") << "100"
                                  << "10" << QStringList{"20", "30", "40"} << qint64(0);
    QTest::newRow("paid beyond the invoice") << "100"
                                             << "10" << QStringList{"20", "30", "60"} << qint64(-200000);
    QTest::newRow("empty payment boxes count 0") << "100"
                                                 << "10" << QStringList{"", "", ""} << qint64(900000);
    QTest::newRow("cents exact") << "1234.56"
                                 << "0.01" << QStringList{"0.10", "", "1000"} << qint64(2344500);
    // $1,250 − $0 − $250 = $1,000, or 10000000: the currency form the boxes display reads back as
    // typed.
    QTest::newRow("the boxes' own display form")
        << "$1,250.00"
        << "$0.00" << QStringList{"$250.00", "", ""} << qint64(10000000);
    // 5000 − 1234.50 − 1,000,000 = −996,234.50, or −9962345000. A million written in groups of
    // three is read as one amount.
    QTest::newRow("thousands in groups of three")
        << "5,000.00"
        << "1,234.50" << QStringList{"", "1,000,000", ""} << qint64(-9962345000);
}

void TestPayablesScreen::saveStoresTheBalance() {
    QFETCH(QString, invoiced);
    QFETCH(QString, paid);
    QFETCH(QStringList, payments);
    QFETCH(qint64, balance);
    PayablesScreen* screen = addTypedInvoice();
    QVERIFY(screen);
    // Retypes the amounts over addTypedInvoice's 100 and 10. Boxes 8, 7 and 6 are the 30-, 60- and
    // 90-day payments.
    type(screen, {{2, invoiced}, {3, paid}, {8, payments[0]}, {7, payments[1]}, {6, payments[2]}});
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().messages(), QStringList());
    // A clean Save leaves the session browsing.
    QVERIFY(screen->session().isBrowsing());
    QCOMPARE(payablesNumber(QStringLiteral("SELECT Balance FROM Supplier WHERE Name = 'Acme Color'")),
             balance);
    // Box 25 shows the stored balance in currency form, so screen and table agree.
    QCOMPARE(payablesBox(screen, 25)->shownText(), Money::fromUnits(balance).toCurrency());
}

// The grid's "Due Date" column shows each invoice's due date day first, two-digit year.
void TestPayablesScreen::gridShowsDueDatesDayFirst() {
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    // The grid is located by object name and the column by its header text, not by position.
    const QAbstractItemModel* grid = screen->findChild<QTableView*>(QStringLiteral("DataGrid1"))->model();
    int due = -1;
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (grid->headerData(column, Qt::Horizontal).toString() == QStringLiteral("Due Date"))
            due = column;
    }
    QVERIFY(due >= 0);
    QStringList shown;
    for (int row = 0; row < grid->rowCount(); ++row)
        shown << grid->index(row, due).data().toString();
    // The values are sorted as text, since row order is not what is checked; "01/06/26" is June 1
    // and sorts first.
    shown.sort();
    QCOMPARE(shown, (QStringList{"01/06/26", "15/05/26", "30/04/26"}));
}

void TestPayablesScreen::typedAmountsLeaveTheStoredBalance() {
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    QCOMPARE(payablesBox(screen, 15)->shownText(), QStringLiteral("Miller Supply"));
    screen->frame().cmdEdit->click();
    // Typing 150 into the 30-day box recomputes neither the shown nor the stored balance; only
    // Update does.
    type(screen, {{8, "150"}});
    QCOMPARE(payablesBox(screen, 25)->shownText(), QStringLiteral("$200.00"));
    QCOMPARE(payablesNumber(QStringLiteral("SELECT Balance FROM Supplier WHERE BusinessID = 3")), 2000000);
    screen->frame().cmdUpdate->click();
    // After Update: 250 − 50 − 150 = 50, stored as 500000.
    QCOMPARE(payablesBox(screen, 25)->shownText(), QStringLiteral("$50.00"));
    QCOMPARE(payablesNumber(QStringLiteral("SELECT Balance FROM Supplier WHERE BusinessID = 3")), 500000);
}

void TestPayablesScreen::saveChecksInOrder_data() {
    QTest::addColumn<QList<int>>("emptied");
    QTest::addColumn<QString>("message");
    // Each row empties boxes of a fully typed invoice; the message names the first missing box in
    // the screen's check order.
    QTest::newRow("invoice number") << QList<int>{14} << " You must enter the invoice number.";
    QTest::newRow("name") << QList<int>{15} << " You must enter the Name of the Payee.";
    QTest::newRow("address") << QList<int>{16} << " You must enter the Address of the Payee.";
    QTest::newRow("city") << QList<int>{17} << " You must enter the City of the Payee.";
    QTest::newRow("state") << QList<int>{18} << " You must enter the State of the Payee.";
    QTest::newRow("zip") << QList<int>{19} << " You must enter the Zip of the Payee.";
    QTest::newRow("phone") << QList<int>{20} << " You must enter the Phone # of the Payee.";
    QTest::newRow("due date") << QList<int>{22} << " You must enter the Due Date for the Payee.";
    QTest::newRow("amount invoiced") << QList<int>{2}
                                     << " You must enter the Amount Invoiced by Payee to you.";
    QTest::newRow("paid")
        << QList<int>{3}
        << " You must enter the Amount you have already paid if any. Enter 0 Zero $ if none.";
    // Boxes 3, 22, 17 and 15 are emptied, yet only the name is reported, as the name is checked
    // before city, due date and paid.
    QTest::newRow("the first in order of several")
        << QList<int>{3, 22, 17, 15} << " You must enter the Name of the Payee.";
    // These two rows empty nothing. The body types a bad due date or a bad 30-day amount instead,
    // choosing by whether the message mentions "Due Date". The amount message has no leading
    // blank, unlike the others.
    QTest::newRow("a due date that is no date")
        << QList<int>{} << " The Due Date \"13/45/2026\" is not a date.";
    QTest::newRow("an amount that is no amount")
        << QList<int>{} << "The amount paid at 30 Days \"12..5\" is not an amount.";
}

void TestPayablesScreen::saveChecksInOrder() {
    QFETCH(QList<int>, emptied);
    QFETCH(QString, message);
    const QStringList before = dataDump(GetConnection());
    PayablesScreen* screen = addTypedInvoice();
    QVERIFY(screen);
    for (const int index : emptied)
        field(screen, index)->setText(QString());
    if (emptied.isEmpty() && message.contains(QStringLiteral("Due Date")))
        type(screen, {{22, "13/45/2026"}});
    else if (emptied.isEmpty())
        type(screen, {{8, "12..5"}});
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    // Each refusal shows an OK-only prompt.
    QCOMPARE(prompts().shown().last().buttons, PromptButtons(PromptButton::Ok));
    // The screen stays in add mode with Update visible, so the invoice can be corrected, and the
    // database is unchanged.
    QVERIFY(screen->session().isAdding());
    QVERIFY(screen->frame().cmdUpdate->isVisible());
    QCOMPARE(dataDump(GetConnection()), before);
}

// Each amount box is read in whole cents within a row's range, the refusal naming the box, and nothing
// is stored: the balance is then always exactly the amount due less the payments.
void TestPayablesScreen::amountsInWholeCentsWithinRange_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // 45.675 has a third decimal place, so it is refused rather than rounded.
    QTest::newRow("amount invoiced to four places")
        << 2 << "45.675"
        << "The Amount Invoiced must be in whole cents: \"45.675\" has a fraction of a cent.";
    QTest::newRow("paid on account, a fraction of a cent")
        << 3 << "0.005"
        << "The amount paid on account must be in whole cents: \"0.005\" has a fraction of a cent.";
    QTest::newRow("paid at 30 days, to four places")
        << 8 << "12.3456"
        << "The amount paid at 30 Days must be in whole cents: \"12.3456\" has a fraction of a cent.";
    QTest::newRow("paid at 60 days, beyond a row's range")
        << 7 << "1000000000"
        << "The amount paid at 60 Days may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    QTest::newRow("paid at 90 days, a fraction of a cent")
        << 6 << "0.005"
        << "The amount paid at 90 Days must be in whole cents: \"0.005\" has a fraction of a cent.";
    QTest::newRow("amount invoiced beyond a row's range")
        << 2 << "900,000,000,000,000"
        << "The Amount Invoiced may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    // A comma only separates groups of three digits: "5,00" was once read as $500.00.
    QTest::newRow("amount invoiced, a comma for a point") << 2 << "5,00"
                                                          << "The Amount Invoiced \"5,00\" is not an amount.";
    // Groups after a comma must have three digits, so "1,00,000" is refused.
    QTest::newRow("paid at 30 days, a group of two")
        << 8 << "1,00,000"
        << "The amount paid at 30 Days \"1,00,000\" is not an amount.";
    // A negative beyond the range gets the same message as a positive one.
    QTest::newRow("a payment beyond a row's range below zero")
        << 3 << "-900000000000000"
        << "The amount paid on account may not be more than $999,999,999.99 or less than ($999,999,999.99).";
}

void TestPayablesScreen::amountsInWholeCentsWithinRange() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const QStringList before = dataDump(GetConnection());
    PayablesScreen* screen = addTypedInvoice();
    QVERIFY(screen);
    type(screen, {{box, typed}});
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QVERIFY(screen->session().isAdding());
    QCOMPARE(dataDump(GetConnection()), before);

    // The same on an invoice kept already, edited.
    screen->frame().cmdCancel->click();
    screen->frame().cmdEdit->click();
    type(screen, {{box, typed}});
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(dataDump(GetConnection()), before);
}

void TestPayablesScreen::savedInvoiceStaysCurrent() {
    // "Acme Color" sorts first: the last row in name order is another invoice.
    PayablesScreen* screen = addTypedInvoice();
    QVERIFY(screen);
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().messages(), QStringList());
    // The new row's BusinessID is assigned on insert and must exceed 21, the largest in setUp.
    const qint64 id =
        payablesNumber(QStringLiteral("SELECT BusinessID FROM Supplier WHERE Name = 'Acme Color'"));
    QVERIFY(id > 21);
    QCOMPARE(payablesBox(screen, 15)->shownText(), QStringLiteral("Acme Color"));
    // Box 13 shows the new record ID and box 1 a SupplierID of 0. SupplierID1 is stored as the
    // record's own ID.
    QCOMPARE(payablesBox(screen, 13)->shownText(), QString::number(id));
    QCOMPARE(payablesBox(screen, 1)->shownText(), QStringLiteral("0"));
    QCOMPARE(payablesText(QStringLiteral("SELECT SupplierID1 FROM Supplier WHERE BusinessID = ?"), {id}),
             QString::number(id));
    // "Record: 1" shows that after Save the screen stays on the new invoice, first in name order.
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 1"));
}

void TestPayablesScreen::deleteAsks_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK deletes") << true;
    QTest::newRow("Cancel keeps") << false;
}

void TestPayablesScreen::deleteAsks() {
    QFETCH(bool, ok);
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    // Next moves from the first invoice in name order, Miller, to O'Neil Salon Goods.
    screen->frame().cmdNext->click();
    QCOMPARE(payablesBox(screen, 15)->shownText(), QStringLiteral("O'Neil Salon Goods"));
    // The answer is queued before the click that asks for it.
    prompts().answer(ok ? PromptButton::Ok : PromptButton::Cancel);
    screen->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Do you really want to delete this record?")});
    const auto& asked = prompts().shown().last();
    QCOMPARE(asked.title, QStringLiteral("Delete Record"));
    QCOMPARE(asked.buttons, PromptButton::Ok | PromptButton::Cancel);
    QCOMPARE(asked.icon, PromptIcon::Question);
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM Supplier WHERE BusinessID = 21")),
             ok ? 0 : 1);
    // OK removes only the shown invoice, leaving two of three.
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM Supplier")), ok ? 2 : 3);
}

void TestPayablesScreen::firstPost_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK posts the amount invoiced") << true;
    QTest::newRow("Cancel leaves it not posted") << false;
}

void TestPayablesScreen::firstPost() {
    QFETCH(bool, ok);
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    // The dialog's answer is queued first. An invoice not yet posted goes straight to the dialog,
    // without kAlreadyPosted.
    answerPostDialog(ok);
    screen->postButton()->click();
    // Not posted: no question before the dialog.
    QCOMPARE(prompts().takeMessages(), QStringList{ok ? kPosted : kCancelled});
    // A ledgerid of 0 marks an invoice not posted.
    const qint64 linked =
        payablesNumber(QStringLiteral("SELECT ledgerid FROM Supplier WHERE BusinessID = 3"));
    if (!ok) {
        QCOMPARE(linked, 0);
        QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger")), 0);
        return;
    }
    // The ledger row just written is the one the invoice links to.
    QCOMPARE(linked, payablesNumber(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger")));
    // The amount invoiced (not the balance), the invoice number, the record ID and the due date.
    QCOMPARE(payablesLedgerRow(linked), QStringLiteral("Payables|INV-7|3|2500000|0|2026-04-30"));
}

void TestPayablesScreen::postAgain_data() {
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("ok");
    QTest::newRow("No: nothing changes") << false << true;
    QTest::newRow("Yes and OK: the row replaced") << true << true;
    QTest::newRow("Yes and Cancel: un-posted") << true << false;
}

void TestPayablesScreen::postAgain() {
    QFETCH(bool, remove);
    QFETCH(bool, ok);
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    answerPostDialog(true);
    screen->postButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kPosted});
    // The first post's AccountID, checked later to be gone after a replace.
    const qint64 first = payablesNumber(QStringLiteral("SELECT ledgerid FROM Supplier WHERE BusinessID = 3"));
    QVERIFY(first > 0);
    const QStringList posted = dataDump(GetConnection());

    // No to kAlreadyPosted ends the post there. Yes removes the old ledger row and opens the post
    // dialog, whose answer decides whether a new row replaces it.
    prompts().answer(remove ? PromptButton::Yes : PromptButton::No);
    if (remove)
        answerPostDialog(ok);
    screen->postButton()->click();
    QStringList expected{kAlreadyPosted};
    if (remove)
        expected << (ok ? kPosted : kCancelled);
    QCOMPARE(prompts().takeMessages(), expected);
    if (!remove) {
        QCOMPARE(dataDump(GetConnection()), posted);
        return;
    }
    QCOMPARE(
        payablesNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE AccountID = ?"), {first}),
        0);
    const qint64 linked =
        payablesNumber(QStringLiteral("SELECT ledgerid FROM Supplier WHERE BusinessID = 3"));
    if (ok) {
        // The replacing row gets a larger AccountID and the same content as the first.
        QVERIFY(linked > first);
        QCOMPARE(payablesLedgerRow(linked), QStringLiteral("Payables|INV-7|3|2500000|0|2026-04-30"));
    } else {
        QCOMPARE(linked, 0);
    }
    // One ledger row remains after a replace, none after Cancel.
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger")), ok ? 1 : 0);
}

void TestPayablesScreen::postRefusesADueDateThatIsNoDate() {
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    answerPostDialog(true);
    screen->postButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kPosted});
    const QStringList posted = dataDump(GetConnection());
    screen->frame().cmdEdit->click();
    // Box 22 is the due date, and February 2026 has no 30th.
    type(screen, {{22, "2/30/2026"}});
    screen->postButton()->click();
    // Post checks the typed due date before touching the ledger, storing nothing and leaving the
    // screen editing.
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral(" The Due Date \"2/30/2026\" is not a date.")});
    QCOMPARE(dataDump(GetConnection()), posted);
    QVERIFY(screen->session().isEditing());
}

// An amount invoiced kept from an older file with a fraction of a cent is not posted to four places.
void TestPayablesScreen::postRefusesAKeptFractionOfACent() {
    // Writes $45.675 (456750 units) straight to the table, past Save's whole-cent check.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Supplier SET AmountDue = 456750, Balance = 356750 "
                                           "WHERE BusinessID = 3"));
    const QStringList before = dataDump(GetConnection());
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    QCOMPARE(payablesBox(screen, 14)->shownText(), QStringLiteral("INV-7"));
    // No dialog answer is queued, because Post refuses before opening the dialog.
    screen->postButton()->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{kPostError +
                         QStringLiteral("\r\n\r\nThe Amount Invoiced 45.675 is not whole cents within "
                                        "$999,999,999.99 either way; type it again and save the "
                                        "invoice.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Payable Post Error."));
    QCOMPARE(dataDump(GetConnection()), before);
}

void TestPayablesScreen::postFailureChangesNothing() {
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    answerPostDialog(true);
    screen->postButton()->click();
    const QStringList posted = dataDump(GetConnection());
    // From here every insert into BusinessLedger aborts with "disk full".
    RUN_OK(GetConnection(),
           QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON BusinessLedger BEGIN SELECT "
                          "RAISE(ABORT, 'disk full'); END"));
    // Yes removes the posted row and OK confirms the dialog, but the new insert then fails.
    prompts().answer(PromptButton::Yes);
    answerPostDialog(true);
    screen->postButton()->click();
    QCOMPARE(
        prompts().messages(),
        (QStringList{kPosted, kAlreadyPosted,
                     kPostError + QStringLiteral("\r\n\r\nThe transaction could not be posted: disk full")}));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Payable Post Error."));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    // The dump still matches the one after the first post, so the old row's removal did not stay
    // when the insert failed.
    QCOMPARE(dataDump(GetConnection()), posted);
}

void TestPayablesScreen::postWithApostropheInInvoiceNumber() {
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    screen->frame().cmdNext->click();
    screen->frame().cmdEdit->click();
    // An apostrophe in the invoice number is posted as plain text into the ledger's description.
    type(screen, {{14, "O'N-55"}});
    answerPostDialog(true);
    screen->postButton()->click();
    QCOMPARE(prompts().messages(), QStringList{kPosted});
    const qint64 linked =
        payablesNumber(QStringLiteral("SELECT ledgerid FROM Supplier WHERE BusinessID = 21"));
    // O'Neil's 40.5 is 405000 units, and its due date is June 1.
    QCOMPARE(payablesLedgerRow(linked), QStringLiteral("Payables|O'N-55|21|405000|0|2026-06-01"));
}

void TestPayablesScreen::find_data() {
    QTest::addColumn<bool>("byInvoice");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown"); // the payee shown after
    QTest::addColumn<QStringList>("messages");
    // In name order: Miller Supply (3), O'Neil Salon Goods (21), Zeta Beauty (12); Zeta is shown when asked.
    QTest::newRow("1 by record ID finds the first holding a 1 in name order")
        << false << "1"
        << "O'Neil Salon Goods" << QStringList();
    QTest::newRow("a whole record ID") << false << "3"
                                       << "Miller Supply" << QStringList();
    QTest::newRow("no record ID") << false << "9"
                                  << "Zeta Beauty" << QStringList{"Could not find the Record ID # Number. 9"};
    // Invoice numbers are found without regard to case: "inv-7" finds INV-7.
    QTest::newRow("an invoice number") << true << "inv-7"
                                       << "Miller Supply" << QStringList();
    // A lone apostrophe is matched as text and finds nothing, so Zeta stays shown.
    QTest::newRow("an invoice number with an apostrophe is only text")
        << true << "'"
        << "Zeta Beauty" << QStringList{"Could not find the Invoice Number. '"};
    QTest::newRow("no invoice") << true << "Q-9"
                                << "Zeta Beauty" << QStringList{"Could not find the Invoice Number. Q-9"};
    // An empty answer moves nothing and shows no message.
    QTest::newRow("an empty answer") << true << ""
                                     << "Zeta Beauty" << QStringList();
}

void TestPayablesScreen::find() {
    QFETCH(bool, byInvoice);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    // The test starts on Zeta, last in name order, so a failed find shows as Zeta staying shown.
    screen->frame().cmdLast->click();
    QCOMPARE(payablesBox(screen, 15)->shownText(), QStringLiteral("Zeta Beauty"));
    prompts().answerInput(answer);
    (byInvoice ? static_cast<QAbstractButton*>(screen->findInvoiceButton()) : screen->findRecordButton())
        ->click();
    // The input prompt is the first one shown, and its text is matched exactly, trailing blank
    // included.
    QCOMPARE(prompts().shown().first().text, byInvoice ? QStringLiteral("Enter an Invoice Number ")
                                                       : QStringLiteral("Enter an Record ID # Number"));
    QCOMPARE(payablesBox(screen, 15)->shownText(), shown);
    QCOMPARE(prompts().messages(), messages);
}

void TestPayablesScreen::checkButtonsAskTheRegister() {
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    // The folder registers the check register; a stand-in takes its name here to record what is asked.
    QVERIFY(screen->writeCheckButton()->isEnabled());
    QVERIFY(screen->registerButton()->isEnabled());
    RecordingRegister* shown = nullptr;
    // Registered as a shared window under the register's name. The factory keeps the widget it
    // creates, so the test can read what was asked.
    registry().add({CheckRegisterEntry::kScreen, ScreenMode::Window, ScreenInstances::Shared, [&shown] {
                        shown = new RecordingRegister;
                        return shown;
                    }});
    // Registering the RecordingRegister leaves both buttons enabled.
    QVERIFY(screen->writeCheckButton()->isEnabled());
    QVERIFY(screen->registerButton()->isEnabled());

    // Miller: typed payments not saved are not the invoice's: the check takes the stored balance.
    screen->frame().cmdEdit->click();
    type(screen, {{8, "150"}});
    screen->writeCheckButton()->click();
    QVERIFY(shown);
    QCOMPARE(shown->begun.size(), 1);
    // The check takes Miller's stored balance of 200, not the 250 − 50 − 150 typed in the box.
    QCOMPARE(shown->begun.first().balance, dollars("200"));
    QCOMPARE(shown->begun.first().payee, QStringLiteral("Miller Supply"));
    // Miller's SupplierID 0 is passed as text.
    QCOMPARE(shown->begun.first().supplierId, QStringLiteral("0"));
    screen->frame().cmdCancel->click();

    // After Cancel, Last moves to Zeta, whose stored balance is 80.
    screen->frame().cmdLast->click();
    screen->writeCheckButton()->click();
    QCOMPARE(shown->begun.size(), 2);
    QCOMPARE(shown->begun.last().balance, dollars("80"));
    QCOMPARE(shown->begun.last().payee, QStringLiteral("Zeta Beauty"));
    // The register button asks the same widget to browse, and starts no check.
    screen->registerButton()->click();
    QCOMPARE(shown->browsed, 1);
}

void TestPayablesScreen::help() {
    PayablesScreen* screen = openPayables();
    QVERIFY(screen);
    screen->supplierIdHelpButton()->click();
    // The help text is matched exactly, with its lone \r separators and leading blanks.
    QCOMPARE(
        prompts().messages(),
        QStringList{QStringLiteral(" You will only have a supplier ID\r if the supplier was added to the "
                                   "address book.\r Otherwise, you will have zero if you add on the fly.")});
}

BRAIDMERE_TEST(TestPayablesScreen)
#include "TestPayablesScreen.moc"
