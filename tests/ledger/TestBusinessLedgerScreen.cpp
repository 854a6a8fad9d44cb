// The business ledger screen over a real database file: its caption and totals, the grid's negative
// amounts, Add's payment number, Update's refusals (an amount not in whole cents or beyond a row's range
// among them), the amounts copied on leaving their boxes, an account chosen from the list, the
// navigation while editing, the delete and what it clears, and closing with a change.
#include "LedgerTesting.h"

#include "core/AppContext.h"
#include "ledger/screens/BusinessLedgerScreen.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The one transaction date given to every seeded row; ledgerRow reads it back as "2026-03-14".
const QDate kMarch(2026, 3, 14);
// Expected prompt texts, compared exactly, so their trailing blanks and quotes matter.
const QString kPaymentMessage =
    QStringLiteral("You need to create a unique \"Numeric\" Payment ID for this entry.");
const QString kAccountMessage =
    QStringLiteral("You must enter an account. Use the drop down box to select an account.");
const QString kDateMessage = QStringLiteral("You must enter a transaction date.");
// The delete question ends with a blank, and the comparisons in deletes and
// deleteClearsWhatWasPostedAsTheRow include it.
const QString kDeleteQuestion = QStringLiteral("Delete the Current Record in Ledger? ");

// Gives null when the numbered box is not a RecordTextBox, so a wrong box number crashes at the
// first use rather than failing a compare.
RecordTextBox* text(BusinessLedgerScreen* screen, int box) {
    return qobject_cast<RecordTextBox*>(screen->box(box));
}

// Packs one row into a single "|"-joined string so a whole row is checked in one compare. Nullable
// columns are wrapped in ifnull because in SQLite NULL || text is NULL, which would blank the
// whole string; PaymentID and AccountType are not wrapped.
QString ledgerRow(qint64 accountId) {
    return scalar(GetConnection(),
                  QStringLiteral(
                      "SELECT PaymentID || '|' || AccountType || '|' || ifnull(AccountNumber, '') || '|' || "
                      "ifnull(AccountTypeID, '') || '|' || ifnull(DepositAmount, '') || '|' || "
                      "ifnull(WithdrawalAmount, '') || '|' || ifnull(TransactionDate, '') FROM "
                      "BusinessLedger WHERE AccountID = ?"),
                  {accountId})
        .toString();
}

// Counts every ledger row, used to prove Update inserted exactly one.
qint64 ledgerRows() {
    return scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM BusinessLedger")).toLongLong();
}

} // namespace

// Each test seeds the ledger it needs, opens the screen through the registry and drives its
// buttons and boxes, checking prompts through the scripted prompts and results straight from the
// database.
class TestBusinessLedgerScreen : public LedgerScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void opensWithPlaceAndTotals();
    void gridShowsNegativeAmountsInParentheses();
    void addOffersNextPaymentId_data();
    void addOffersNextPaymentId();
    void updateRefusals_data();
    void updateRefusals();
    void amountsRefusedAsTyped_data();
    void amountsRefusedAsTyped();
    void aRefusedKeyIsSigned();
    void leavingAmountBoxes_data();
    void leavingAmountBoxes();
    void accountChosenWhileBrowsing();
    void navigationWaitsWhileEditing();
    void deletes_data();
    void deletes();
    void deleteClearsWhatWasPostedAsTheRow();
    void closingWithAChange_data();
    void closingWithAChange();

private:
    // Runs before each test, so every test starts from a fresh ledger.
    void setUp() override { startLedger(); }
    // Rent (one withdrawal) and two rows of Sales - Hair, in account-name order.
    void addRows() {
        // The account type keys are kept to check AccountTypeID in stored rows.
        m_rent = addAccountType(QStringLiteral("Rent"), 600, QStringLiteral("Debit"));
        m_sales = addAccountType(QStringLiteral("Sales - Hair"), 400, QStringLiteral("Credit"));
        // Payment numbers 5, 9 and 2 make the largest 9, so Add offers 10. Deposits total 100 + 45
        // = 145 and withdrawals 950 + 7 = 957.
        m_first = addLedgerRow(QStringLiteral("Rent"), m_rent, nullptr, "950.00", kMarch, 5);
        m_second = addLedgerRow(QStringLiteral("Sales - Hair"), m_sales, "100.00", "7.00", kMarch, 9);
        m_third = addLedgerRow(QStringLiteral("Sales - Hair"), m_sales, "45.00", nullptr, kMarch, 2);
    }
    // Shows the screen and waits for the host window to become active, since the focus checks
    // below need an active window; a timeout is ignored and the tests' own checks fail instead.
    BusinessLedgerScreen* open() {
        auto* screen = qobject_cast<BusinessLedgerScreen*>(registry().show(BusinessLedgerScreen::kName));
        if (screen)
            (void)QTest::qWaitForWindowActive(m_host);
        return screen;
    }
    // Editing mode is read from the buttons: Update shown and Add hidden. isVisibleTo is measured
    // against the screen, so the answer does not depend on whether the top-level window is on
    // display.
    static bool editing(BusinessLedgerScreen* screen) {
        return screen->frame().cmdUpdate->isVisibleTo(screen) && !screen->frame().cmdAdd->isVisibleTo(screen);
    }

    // Keys set by addRows; they stay 0 in tests that never call it.
    qint64 m_rent = 0;
    qint64 m_sales = 0;
    qint64 m_first = 0;
    qint64 m_second = 0;
    qint64 m_third = 0;
};

// The screen opens on the first row in account-name order, Rent.
void TestBusinessLedgerScreen::opensWithPlaceAndTotals() {
    addRows();
    BusinessLedgerScreen* screen = open();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Business Ledger, Viewing 1 of 3 transactions."));
    QCOMPARE(text(screen, 2)->text(), QStringLiteral("Rent"));
    // 145.00 in, 957.00 out: the balance is negative, in parentheses.
    QCOMPARE(screen->creditLabel()->text(), QStringLiteral("$145.00"));
    QCOMPARE(screen->debitLabel()->text(), QStringLiteral("$957.00"));
    // Balance is 145.00 - 957.00 = -812.00, shown as ($812.00).
    QCOMPARE(screen->balanceLabel()->text(), QStringLiteral("($812.00)"));
    screen->frame().cmdLast->click();
    QCOMPARE(screen->windowTitle(), QStringLiteral("Business Ledger, Viewing 3 of 3 transactions."));
    screen->frame().cmdPrevious->click();
    QCOMPARE(screen->windowTitle(), QStringLiteral("Business Ledger, Viewing 2 of 3 transactions."));
    // The payment number and the account's key stay out of sight in the grid.
    QVERIFY(screen->grid()->isColumnHidden(1));
    QVERIFY(screen->grid()->isColumnHidden(11));
    QCOMPARE(screen->grid()->model()->rowCount(), 3);
    QCOMPARE(screen->grid()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("TransactionID"));
    // Two account types give two list entries, each shown as "number - name".
    QCOMPARE(screen->accountList()->count(), 2);
    QCOMPARE(screen->accountList()->itemText(1), QStringLiteral("400 - Sales - Hair"));
}

// The grid shows amounts in the "Currency" format: a negative deposit or withdrawal in parentheses.
void TestBusinessLedgerScreen::gridShowsNegativeAmountsInParentheses() {
    // No account type key and both amounts negative.
    addLedgerRow(QStringLiteral("Refunds"), QVariant(), "-20.00", "-3.15", kMarch);
    BusinessLedgerScreen* screen = open();
    QVERIFY(screen);
    const QAbstractItemModel* grid = screen->grid()->model();
    QMap<QString, QString> shown;
    // Maps each header to the first row's shown text, so the checks do not depend on column
    // positions.
    for (int c = 0; c < grid->columnCount(); ++c)
        shown.insert(grid->headerData(c, Qt::Horizontal).toString(), grid->index(0, c).data().toString());
    QCOMPARE(shown.value(QStringLiteral("DepositAmount")), QStringLiteral("($20.00)"));
    QCOMPARE(shown.value(QStringLiteral("WithdrawalAmount")), QStringLiteral("($3.15)"));
    // TransactionAmount shows the deposit and TransactionAmountNeg the withdrawal, both in the
    // same currency format.
    QCOMPARE(shown.value(QStringLiteral("TransactionAmount")), QStringLiteral("($20.00)"));
    QCOMPARE(shown.value(QStringLiteral("TransactionAmountNeg")), QStringLiteral("($3.15)"));
    // Deposit minus withdrawal: -20.00 - (-3.15) = -16.85.
    QCOMPARE(screen->balanceLabel()->text(), QStringLiteral("($16.85)"));
}

// The offered payment number is the largest stored plus one, with "0" for an empty ledger: 9 + 1 =
// 10, or 1001 + 1 = 1002 once the posted check row is there.
void TestBusinessLedgerScreen::addOffersNextPaymentId_data() {
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<QString>("offered");
    QTest::newRow("empty ledger") << false << false << "0";
    QTest::newRow("the largest plus one") << true << false << "10";
    QTest::newRow("posted rows count") << true << true << "1002";
}

void TestBusinessLedgerScreen::addOffersNextPaymentId() {
    QFETCH(bool, rows);
    QFETCH(bool, posted);
    QFETCH(QString, offered);
    if (rows)
        addRows();
    if (posted)
        addLedgerRow(QStringLiteral("Checks"), QVariant(), nullptr, "20.00", kMarch, 1001);
    BusinessLedgerScreen* screen = open();
    screen->frame().cmdAdd->click();
    // Add fills box 1 with the offered number before anything is typed.
    QCOMPARE(text(screen, 1)->text(), offered);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Business Ledger, Editing record"));
    QVERIFY(editing(screen));
    // Stored with an account and a date.
    text(screen, 2)->setText(QStringLiteral("Supplies"));
    text(screen, 7)->setText(QStringLiteral("3/15/2026"));
    const qint64 before = ledgerRows();
    screen->frame().cmdUpdate->click();
    QCOMPARE(ledgerRows(), before + 1);
    // The new row has the largest AccountID, so max() finds it.
    const qint64 added =
        scalar(GetConnection(), QStringLiteral("SELECT max(AccountID) FROM BusinessLedger")).toLongLong();
    // No account number or type key, both amounts stored as 0, and the typed "3/15/2026" stored as
    // "2026-03-15".
    QCOMPARE(ledgerRow(added), offered + QStringLiteral("|Supplies|||0|0|2026-03-15"));
    QVERIFY(!editing(screen));
}

// Each row breaks one required field on the Rent row. The title has a final period for the payment
// and account refusals and none for the date refusals, and only the date refusals come after the
// empty amounts were set to zero.
void TestBusinessLedgerScreen::updateRefusals_data() {
    QTest::addColumn<QString>("paymentId");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // Whether boxes 3 and 5 show $0.00 after the refusal, which shows whether the refusal came
    // before or after the amounts were zeroed.
    QTest::addColumn<bool>("zeroed"); // the empty amounts became zero before the refusal
    QTest::newRow("payment id emptied") << ""
                                        << "Rent"
                                        << "3/14/2026" << kPaymentMessage << "Business Ledger." << false;
    QTest::newRow("payment id with a slash") << "3/4"
                                             << "Rent"
                                             << "3/14/2026" << kPaymentMessage << "Business Ledger." << false;
    QTest::newRow("account emptied") << "5"
                                     << ""
                                     << "3/14/2026" << kAccountMessage << "Business Ledger." << false;
    QTest::newRow("date emptied") << "5"
                                  << "Rent"
                                  << "" << kDateMessage << "Business Ledger" << true;
    QTest::newRow("no such date") << "5"
                                  << "Rent"
                                  << "2/30/2026" << kDateMessage << "Business Ledger" << true;
}

void TestBusinessLedgerScreen::updateRefusals() {
    QFETCH(QString, paymentId);
    QFETCH(QString, account);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(bool, zeroed);
    addRows();
    BusinessLedgerScreen* screen = open();
    // The stored row is taken before any edit so the refusal can be shown to leave it unchanged.
    const QString stored = ledgerRow(m_first);
    // The Rent row has no deposit: its boxes 3 and 5 are empty.
    QCOMPARE(text(screen, 3)->text(), QString());
    // Setting any box's text puts the screen into editing mode, which the next check relies on.
    text(screen, 1)->setText(paymentId);
    text(screen, 2)->setText(account);
    text(screen, 7)->setText(date);
    QVERIFY(editing(screen));
    screen->frame().cmdUpdate->click();
    // Exactly one warning prompt is expected; clearShown then empties the record for later checks.
    const QList<ScriptedPrompts::Shown>& shown = prompts().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().text, message);
    QCOMPARE(shown.front().title, title);
    QCOMPARE(shown.front().icon, PromptIcon::Warning);
    prompts().clearShown();
    // Still editing, nothing stored; the payment number's box has the focus for its message.
    QVERIFY(editing(screen));
    QCOMPARE(ledgerRow(m_first), stored);
    // Only the payment number's refusal is checked for focus; box 1 or a widget inside it may hold
    // it.
    if (message == kPaymentMessage) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && (focused == screen->box(1) || screen->box(1)->isAncestorOf(focused)));
    }
    QCOMPARE(text(screen, 3)->text(), zeroed ? QStringLiteral("$0.00") : QString());
    QCOMPARE(text(screen, 5)->text(), zeroed ? QStringLiteral("$0.00") : QString());
}

// An amount typed into any of the four boxes is stored in whole cents within a row's range, or refused
// naming the box, which takes the focus; nothing is stored and the kept totals stay as they were.
void TestBusinessLedgerScreen::amountsRefusedAsTyped_data() {
    // The box number chooses which of the four amount boxes is typed into; the message names that
    // box.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("transaction amount (+), a fraction of a cent")
        << 3 << "100.005"
        << "The Transaction Amount (+) must be in whole cents: \"100.005\" has a fraction of a cent.";
    QTest::newRow("transaction amount (-), four places")
        << 4 << "12.3456"
        << "The Transaction Amount (-) must be in whole cents: \"12.3456\" has a fraction of a cent.";
    // Well past the limit of $999,999,999.99 either way named in the message.
    QTest::newRow("deposit, about $461 trillion")
        << 5 << "461168601842738.79"
        << "The Deposit Amount may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    QTest::newRow("withdrawal, a fraction of a cent")
        << 6 << "19.995"
        << "The Withdrawal Amount must be in whole cents: \"19.995\" has a fraction of a cent.";
    // A text that parses as no amount gets its own message.
    QTest::newRow("withdrawal, no amount") << 6 << "1.2.3"
                                           << "The Withdrawal Amount \"1.2.3\" is not an amount.";
}

// Runs each refusal twice: typed into the last row's box as keystrokes, then set on a new row.
void TestBusinessLedgerScreen::amountsRefusedAsTyped() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    addRows();
    // The whole database is dumped before the screen opens, so any stored change shows in the
    // later compares.
    const QStringList before = dataDump(GetConnection());
    BusinessLedgerScreen* screen = open();
    QVERIFY(screen);
    screen->frame().cmdLast->click(); // Sales - Hair, 45.00 in
    RecordTextBox* amount = text(screen, box);
    amount->setFocus();
    // The existing text is selected so the typed keys replace it rather than add to it.
    amount->editor()->selectAll();
    QTest::keyClicks(amount->editor(), typed);
    // Moving the focus away from the box runs its leaving handling before Update.
    text(screen, 8)->setFocus();
    QVERIFY(editing(screen));
    screen->frame().cmdUpdate->click();
    const QList<ScriptedPrompts::Shown>& shown = prompts().shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.front().text, message);
    QCOMPARE(shown.front().title, QStringLiteral("Business Ledger."));
    prompts().clearShown();
    QVERIFY(editing(screen));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && (focused == screen->box(box) || screen->box(box)->isAncestorOf(focused)));
    // Nothing stored, the kept totals included.
    QCOMPARE(dataDump(GetConnection()), before);

    // A new row is held to the same.
    screen->frame().cmdCancel->click();
    screen->frame().cmdAdd->click();
    text(screen, 2)->setText(QStringLiteral("Supplies"));
    text(screen, 7)->setText(QStringLiteral("3/15/2026"));
    text(screen, box)->setText(typed);
    screen->frame().cmdUpdate->click();
    // takeMessages returns the shown messages and clears them.
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(dataDump(GetConnection()), before);
}

// The date and amount boxes take digits, "." and "/": a letter typed is refused with a note by the box,
// and what the box held stays.
void TestBusinessLedgerScreen::aRefusedKeyIsSigned() {
    addRows();
    BusinessLedgerScreen* screen = open();
    QVERIFY(screen);
    RecordTextBox* date = text(screen, 7);
    date->setFocus();
    // Focus arrives through the event loop, so the check is retried until the editor has it.
    QTRY_VERIFY(date->editor()->hasFocus());
    date->editor()->selectAll();
    // The "x" is refused and the "3/1" before it stays in the box.
    QTest::keyClicks(date->editor(), QStringLiteral("3/1x"));
    QCOMPARE(date->text(), QStringLiteral("3/1"));
    // The note is found by its object name as a child of the box's editor.
    const auto* note = date->editor()->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Digits, \".\" and \"/\" only."));
}

// Stored amounts are in ten-thousandths of a dollar: "3" is stored as 30000 and an empty
// withdrawal as 0.
void TestBusinessLedgerScreen::leavingAmountBoxes_data() {
    QTest::addColumn<QString>("withdrawal");
    QTest::addColumn<QString>("storedWithdrawal");
    QTest::newRow("no withdrawal") << ""
                                   << "0";
    QTest::newRow("a withdrawal") << "3"
                                  << "30000";
}

// Leaving box 3 shows its amount as currency and makes it the deposit, with the withdrawal from box 4.
void TestBusinessLedgerScreen::leavingAmountBoxes() {
    // Works on the last row, Sales - Hair with 45.00 deposited and no withdrawal.
    QFETCH(QString, withdrawal);
    QFETCH(QString, storedWithdrawal);
    addRows();
    BusinessLedgerScreen* screen = open();
    screen->frame().cmdLast->click(); // Sales - Hair, 45.00 in
    RecordTextBox* box4 = text(screen, 4);
    box4->setFocus();
    box4->editor()->selectAll();
    QTest::keyClicks(box4->editor(), withdrawal);
    // keyClicks with an empty text types nothing, so Delete is needed to clear the selected
    // withdrawal.
    if (withdrawal.isEmpty())
        QTest::keyClick(box4->editor(), Qt::Key_Delete);
    RecordTextBox* box3 = text(screen, 3);
    box3->setFocus();
    box3->editor()->selectAll();
    QTest::keyClicks(box3->editor(), QStringLiteral("12.5"));
    // Leaving box 3 formats it as $12.50 and copies it into the deposit box 5.
    text(screen, 8)->setFocus();
    QCOMPARE(box3->text(), QStringLiteral("$12.50"));
    QCOMPARE(text(screen, 5)->text(), QStringLiteral("$12.50"));
    QVERIFY(editing(screen));
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    // TransactionAmount and DepositAmount both get 12.50 as 125000.
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral(
                        "SELECT TransactionAmount || '|' || DepositAmount || '|' || WithdrawalAmount FROM "
                        "BusinessLedger WHERE AccountID = ?"),
                    {m_third})
                 .toString(),
             QStringLiteral("125000|125000|") + storedWithdrawal);
    // The totals follow the stored row: 100 + 12.50 in.
    QCOMPARE(screen->creditLabel()->text(), QStringLiteral("$112.50"));
}

// Choosing from the account list while browsing starts editing and puts the whole account name in
// box 2, " - " within the name kept.
void TestBusinessLedgerScreen::accountChosenWhileBrowsing() {
    addRows();
    BusinessLedgerScreen* screen = open();
    QVERIFY(!editing(screen));
    // The entry's own account, whole, though its name holds " - ".
    Q_EMIT screen->accountList()->activated(1);
    QVERIFY(editing(screen));
    QCOMPARE(screen->windowTitle(), QStringLiteral("Business Ledger, Editing record"));
    QCOMPARE(text(screen, 2)->text(), QStringLiteral("Sales - Hair"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    // The Rent row now carries Sales - Hair with account number 400 and the sales type key; its
    // empty deposit becomes 0 and 950.00 is stored as 9500000.
    QCOMPARE(ledgerRow(m_first), QStringLiteral("5|Sales - Hair|400|%1|0|9500000|2026-03-14").arg(m_sales));
}

// While a change is pending, neither the navigation buttons nor the grid's End and Down keys move
// the cursor, and the typed text stays; after Cancel the grid moves again.
void TestBusinessLedgerScreen::navigationWaitsWhileEditing() {
    addRows();
    BusinessLedgerScreen* screen = open();
    // Box 8 is edited only to enter editing mode.
    text(screen, 8)->setText(QStringLiteral("Lease"));
    QVERIFY(editing(screen));
    screen->frame().cmdNext->click();
    screen->frame().cmdLast->click();
    QTest::keyClick(screen->grid(), Qt::Key_End);
    QTest::keyClick(screen->grid(), Qt::Key_Down);
    // Still on the first row after all four moves.
    QCOMPARE(screen->session().cursor().currentKey().toLongLong(), m_first);
    QCOMPARE(text(screen, 8)->text(), QStringLiteral("Lease"));
    screen->frame().cmdCancel->click();
    QVERIFY(!editing(screen));
    // Cancel throws away the typed "Lease" and shows the stored empty value again.
    QCOMPARE(text(screen, 8)->text(), QString());
    QTest::keyClick(screen->grid(), Qt::Key_End);
    QCOMPARE(screen->session().cursor().currentKey().toLongLong(), m_third);
}

// Deleting moves the cursor to the next row, or to the new last row when the last was deleted,
// except for the middle row, which goes back to the first. Deleting the only row leaves no current
// row, and answering No keeps everything.
void TestBusinessLedgerScreen::deletes_data() {
    QTest::addColumn<int>("row"); // 1 to 3; 0: the only row of a ledger of one
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("current"); // the row current after (1 to 3), 0: none
    QTest::addColumn<QString>("title");
    QTest::newRow("the first row") << 1 << true << 2 << "Business Ledger, Viewing 1 of 2 transactions.";
    QTest::newRow("a later row") << 3 << true << 2 << "Business Ledger, Viewing 2 of 2 transactions.";
    QTest::newRow("a middle row") << 2 << true << 1 << "Business Ledger, Viewing 1 of 2 transactions.";
    QTest::newRow("the only row") << 0 << true << 0 << "Business Ledger, Viewing 0 of 0 transactions.";
    QTest::newRow("answered No") << 2 << false << 2 << "Business Ledger, Viewing 2 of 3 transactions.";
}

void TestBusinessLedgerScreen::deletes() {
    QFETCH(int, row);
    QFETCH(bool, yes);
    QFETCH(int, current);
    QFETCH(QString, title);
    // Stays 0 unless the single-row ledger is seeded.
    qint64 only = 0;
    if (row == 0)
        only = addLedgerRow(QStringLiteral("Rent"), QVariant(), nullptr, "1.00", kMarch, 1);
    else
        addRows();
    BusinessLedgerScreen* screen = open();
    // The screen opens on row 1, so row - 1 clicks on Next reach the wanted row.
    for (int step = 1; step < row; ++step)
        screen->frame().cmdNext->click();
    // Indexed by the table's row numbers: 0 is the single-row case, 1 to 3 the seeded rows.
    const qint64 keys[] = {only, m_first, m_second, m_third};
    const qint64 deleted = keys[row];
    // The answer is queued before the click, so the question is answered as soon as it is asked.
    prompts().answer(yes ? PromptButton::Yes : PromptButton::No);
    screen->deleteButton()->click();
    QCOMPARE(prompts().shown().front().text, kDeleteQuestion);
    QCOMPARE(prompts().shown().front().title, QStringLiteral("Delete Record"));
    QCOMPARE(prompts().shown().front().icon, PromptIcon::Warning);
    QCOMPARE(prompts().takeMessages().size(), 1);
    // The row is gone after Yes and still there after No.
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE AccountID = ?"), {deleted})
                 .toInt(),
             yes ? 0 : 1);
    // A current value of 0 means the cursor must have no row.
    if (current == 0)
        QVERIFY(!screen->session().cursor().hasCurrent());
    else
        QCOMPARE(screen->session().cursor().currentKey().toLongLong(), keys[current]);
    QCOMPARE(screen->windowTitle(), title);
}

// Deleting a ledger row resets the check posted against it to ledgerid 0 but leaves a supplier
// invoice that points at another row alone.
void TestBusinessLedgerScreen::deleteClearsWhatWasPostedAsTheRow() {
    addRows();
    // A 20.00 withdrawal with payment number 1001, linked to check "1001" below.
    const qint64 check = addLedgerRow(QStringLiteral("Checks"), QVariant(), nullptr, "20.00", kMarch, 1001);
    // The Supplier row points at the Rent row, not the one being deleted.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Echeck (\"Check\", ledgerid) VALUES ('1001', ?)"),
           {check});
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Supplier (InvoiceNumber, ledgerid) VALUES ('A-1', ?)"), {m_first});
    BusinessLedgerScreen* screen = open();
    // Checks comes first by name.
    QCOMPARE(screen->session().cursor().currentKey().toLongLong(), check);
    prompts().answer(PromptButton::Yes);
    screen->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kDeleteQuestion});
    // The check's link is reset to 0, not removed.
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT ledgerid FROM Echeck")),
             QStringList{QStringLiteral("0")});
    // The payable posted as another row keeps its link.
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT ledgerid FROM Supplier")),
             QStringList{QString::number(m_first)});
    // Withdrawals drop from 977.00 to 950 + 7 = 957.00 once the check row is gone.
    QCOMPARE(screen->debitLabel()->text(), QStringLiteral("$957.00"));
}

// A valid new date is stored on closing with no prompt; an empty date is refused, and the answer
// to the question then closes the screen without the change or keeps it open.
void TestBusinessLedgerScreen::closingWithAChange_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("closeAnyway");
    QTest::addColumn<QString>("stored");
    QTest::newRow("stored on closing") << "4/1/2026" << false << "2026-04-01";
    QTest::newRow("refused, closed without it") << "" << true << "2026-03-14";
    QTest::newRow("refused, kept open") << "" << false << "2026-03-14";
}

void TestBusinessLedgerScreen::closingWithAChange() {
    QFETCH(QString, date);
    QFETCH(bool, closeAnyway);
    QFETCH(QString, stored);
    addRows();
    BusinessLedgerScreen* screen = open();
    text(screen, 7)->setText(date);
    // Only an empty date is refused in this table.
    const bool refused = date.isEmpty();
    if (refused) {
        // The check's message first, then the question.
        prompts().answer(PromptButton::Ok);
        prompts().answer(closeAnyway ? PromptButton::Yes : PromptButton::No);
    }
    // The guarded pointer turns null when the screen is destroyed, which is how the close is
    // detected.
    QPointer<BusinessLedgerScreen> kept = screen;
    screen->frame().cmdClose->click();
    // Runs any pending deleteLater so a closed screen is gone before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool closed = !kept;
    QCOMPARE(closed, !refused || closeAnyway);
    if (refused)
        QCOMPARE(prompts().takeMessages(),
                 (QStringList{
                     kDateMessage,
                     QStringLiteral("The changes to this record could not be saved. Close without them?")}));
    else
        QCOMPARE(prompts().takeMessages(), QStringList());
    // The Rent row's date is the new one only when it was stored on closing; otherwise it is still
    // 2026-03-14.
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT TransactionDate FROM BusinessLedger WHERE AccountID = ?"),
                    {m_first})
                 .toString(),
             stored);
    // Kept open: the empty date typed is still shown until Cancel brings back the stored
    // 3/14/2026.
    if (!closed) {
        // Still there with what was typed.
        QCOMPARE(text(screen, 7)->text(), QString());
        screen->frame().cmdCancel->click();
        QCOMPARE(text(screen, 7)->text(), QStringLiteral("3/14/2026"));
    }
}

BRAIDMERE_TEST(TestBusinessLedgerScreen)
#include "TestBusinessLedgerScreen.moc"
