// The check register: the amount typed and its words, Save after Add and Save's checks (the amount in
// whole cents among them), a check begun from an invoice on the payables screen, the moves and the amount
// entry, the find by payee, Delete and Cancel, and Post (first, again, refused before anything is written).
#include "ledger/ChecksTesting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The expected words have two spaces after each number word and end in the cents over 100; every
// case that types 1234.56 in any form shares this string.
const QString kWords1234 = QStringLiteral("One  thousand, Two  hundred thirty-Four  and 56/100");
const QString kCheckPosted = QStringLiteral("Transaction has been posted.");
const QString kCheckCancelled = QStringLiteral("Cancelled transaction posting.");
const QString kCheckPostedAlready = QStringLiteral(
    "This transaction has already been posted to the ledger. \r\nWould you like to remove the transaction?.");
// The wording, grammar included, must match exactly, because the messages are compared as text.
const QString kCheckPostError = QStringLiteral(
    "An a value entered is either an incorrect format or empty.\r\nPlease check all values and try again.");
const QString kPostNeedsDate =
    QStringLiteral(" You must fill in all the fields, such as Date, Check ABA number before you can post.");

// "AccountType|description|PaymentID|withdrawal|deposit|date" of a ledger row.
QString checkLedgerRow(qint64 accountId) {
    // The columns are joined with '|' in SQL so one text comparison checks the whole ledger row;
    // amounts come back in stored integer units, 40 dollars as 400000.
    return payablesText(
        QStringLiteral("SELECT AccountType || '|' || TransactionDescription || '|' || PaymentID || "
                       "'|' || WithdrawalAmount || '|' || DepositAmount || '|' || TransactionDate "
                       "FROM BusinessLedger WHERE AccountID = ?"),
        {accountId});
}

} // namespace

// The register opens on Acme Color, account number 100, so one Next reaches O'Neil Salon Goods and
// two reach Zeta Beauty.
class TestCheckRegisterScreen : public ChecksScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void amountEntryWordsTheAmount_data();
    void amountEntryWordsTheAmount();
    void saveAfterAddStoresAmountAndWords();
    void amountNotInWholeCentsRefused_data();
    void amountNotInWholeCentsRefused();
    void aPastedAmountGoesInAsItReads_data();
    void aPastedAmountGoesInAsItReads();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void checkFromAnInvoice();
    void checkFromAnInvoiceWithAFractionOfACent();
    void registerButtonBrowses();
    void movesEmptyTheAmountEntry();
    void findByPayee_data();
    void findByPayee();
    void deleteKeepsTheLedgerRow();
    void cancelReturnsToTheKeptCheck();
    void firstPost_data();
    void firstPost();
    void postAgain_data();
    void postAgain();
    void postRefused_data();
    void postRefused();

private:
    void setUp() override {
        startLedger();
        addCompany(QStringLiteral("Braidmere Salon"));
        // The three keys let cases read or link the rows of particular checks; every new check is
        // expected to get a RowKey larger than m_zeta.
        m_acme = addCheck({"100", "2026-03-02", "1001", "Acme Color", "125.5", "color order"});
        m_oneil = addCheck({"200", "2026-03-05", "1002", "O'Neil Salon Goods", "40", "towels"});
        m_zeta = addCheck({"300", "2026-03-09", "1003", "Zeta Beauty", "80"});
    }
    // A new check on the register with the date, number and ABA typed; Save is the caller's.
    CheckRegisterScreen* addTypedCheck(const QString& amount) {
        CheckRegisterScreen* screen = openChecks();
        if (!screen)
            return nullptr;
        // Add comes before the typing, so the values fill a new check rather than overwrite the
        // one shown.
        screen->frame().cmdAdd->click();
        screen->amountEntry()->setText(amount);
        // Box 1 is the date, 2 the check number, 0 the ABA number and 10 the payee, as the Save
        // messages of saveChecksInOrder name them.
        typeInto(screen, 1, QStringLiteral("3/20/26"));
        typeInto(screen, 2, QStringLiteral("1004"));
        typeInto(screen, 0, QStringLiteral("041000124"));
        typeInto(screen, 10, QStringLiteral("Pat's Shears"));
        return screen;
    }

    qint64 m_acme = 0;
    qint64 m_oneil = 0;
    qint64 m_zeta = 0;
};

void TestCheckRegisterScreen::amountEntryWordsTheAmount_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("words");
    QTest::newRow("an amount") << "1234.56" << kWords1234;
    QTest::newRow("with a dollar sign and separator") << "$1,234.56" << kWords1234;
    // One cent is written with a leading zero, as 01/100.
    QTest::newRow("whole cents") << "100.01"
                                 << "One  hundred and 01/100";
    // Text that is no amount a check is stored with has no words: never those of the amount typed before.
    QTest::newRow("not a number") << "12..5"
                                  << "";
    QTest::newRow("emptied") << ""
                             << "";
    // 100.005 and 19.995 are not rounded to 100.01 or 20.00; any digit past the cents leaves the
    // words empty.
    QTest::newRow("a fraction of a cent") << "100.005"
                                          << "";
    QTest::newRow("a fraction of a cent that would round up") << "19.995"
                                                              << "";
    QTest::newRow("four places") << "12.3456"
                                 << "";
    // One billion is one cent over the largest amount allowed, $999,999,999.99.
    QTest::newRow("beyond a row's range") << "1000000000"
                                          << "";
    QTest::newRow("below zero") << "-5"
                                << "";
}

void TestCheckRegisterScreen::amountEntryWordsTheAmount() {
    QFETCH(QString, typed);
    QFETCH(QString, words);
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    screen->frame().cmdAdd->click();
    // Typing 5 first gives the words box something to lose, so the refused rows show the words are
    // cleared rather than left from the amount before.
    screen->amountEntry()->setText(QStringLiteral("5"));
    screen->amountEntry()->setText(typed);
    QCOMPARE(screen->amountWords()->toPlainText(), words);
    // The words are kept in a hidden box; only box 5 is on view.
    QVERIFY(screen->amountWords()->isHidden());
    // The visible words box waits for Save.
    QCOMPARE(shown(screen, 5), QString());
}

void TestCheckRegisterScreen::saveAfterAddStoresAmountAndWords() {
    CheckRegisterScreen* screen = addTypedCheck(QStringLiteral("1234.56"));
    QVERIFY(screen);
    // While adding, the frame's Update button stands in for Save, and the screen's own Save is
    // hidden.
    QVERIFY(screen->frame().cmdUpdate->isVisible());
    QVERIFY(!screen->saveButton()->isVisible());
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().messages(), QStringList());
    // The new check's key is taken as the largest RowKey, which works because setUp's checks all
    // have smaller keys.
    const qint64 key = payablesNumber(QStringLiteral("SELECT max(RowKey) FROM Echeck"));
    QVERIFY(key > m_zeta);
    // The amount is stored as dollars times 10000: 1234.56 becomes 12345600.
    QCOMPARE(storedCheck(key), QStringLiteral("Pat's Shears|12345600|%1|").arg(kWords1234));
    // The typed 3/20/26 is stored as 2026-03-20.
    QCOMPARE(payablesText(QStringLiteral("SELECT \"Date\" FROM Echeck WHERE RowKey = ?"), {key}),
             QStringLiteral("2026-03-20"));
    // The new check stays current, its words shown; the register is back to browsing.
    QCOMPARE(shown(screen, 10), QStringLiteral("Pat's Shears"));
    QCOMPARE(shown(screen, 5), kWords1234);
    QVERIFY(!screen->frame().cmdUpdate->isVisible());
    QVERIFY(screen->saveButton()->isVisible());
    QVERIFY(screen->frame().cmdCancel->isVisible());
    QVERIFY(!screen->frame().cmdEdit->isVisible());
    // After Save, Add, Refresh, Delete and Close are all shown and usable again, while Edit stays
    // hidden.
    for (QPushButton* button : {screen->frame().cmdAdd, screen->frame().cmdRefresh, screen->frame().cmdDelete,
                                screen->frame().cmdClose})
        QVERIFY(button->isVisible() && button->isEnabled());
}

// The amount entry is read in whole cents: a fraction of a cent, an emptied entry or no amount is refused,
// naming it, with nothing stored and no words left to print; whole cents are the stored amount, its words
// and the ledger row, one figure.
void TestCheckRegisterScreen::amountNotInWholeCentsRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString fraction =
        QStringLiteral("The check amount must be in whole cents: \"%1\" has a fraction of a cent.");
    QTest::newRow("100.005") << "100.005" << fraction.arg(QStringLiteral("100.005"));
    QTest::newRow("19.995") << "19.995" << fraction.arg(QStringLiteral("19.995"));
    QTest::newRow("12.3456") << "12.3456" << fraction.arg(QStringLiteral("12.3456"));
    QTest::newRow("emptied after 1234.56") << ""
                                           << "Please enter the check amount.";
    QTest::newRow("no amount") << "12..5"
                               << "The check amount \"12..5\" is not an amount.";
    QTest::newRow("beyond a row's range")
        << "1,000,000,000.00"
        << "The check amount may not be more than $999,999,999.99 or less than ($999,999,999.99).";
}

void TestCheckRegisterScreen::amountNotInWholeCentsRefused() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // The dump is taken before Add, so it also shows that Add by itself writes nothing.
    const QStringList before = dataDump(GetConnection());
    CheckRegisterScreen* screen = addTypedCheck(QStringLiteral("1234.56"));
    QVERIFY(screen);
    screen->amountEntry()->setText(typed);
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    // A refused Save leaves the screen adding, so the amount can be corrected and saved again.
    QVERIFY(screen->session().isAdding());
    QCOMPARE(dataDump(GetConnection()), before);
    // The refused text stays in the entry as typed, ready to be corrected.
    QCOMPARE(screen->amountEntry()->text(), typed);
    // Nothing left for Print to word the check with.
    QCOMPARE(screen->amountWords()->toPlainText(), QString());
    QCOMPARE(shown(screen, 5), QString());

    // The same check then saves once the amount is whole cents: 100.01 is stored as 1000100 with
    // its words.
    screen->amountEntry()->setText(QStringLiteral("100.01"));
    // Box 11 holds the memo, which becomes the ledger row's description on Post.
    typeInto(screen, 11, QStringLiteral("shears"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    const qint64 key = payablesNumber(QStringLiteral("SELECT max(RowKey) FROM Echeck"));
    QVERIFY(key > m_zeta);
    QCOMPARE(storedCheck(key), QStringLiteral("Pat's Shears|1000100|One  hundred and 01/100|"));
    // The post dialog's answer is queued before the click, since Post asks for it during the
    // click.
    answerPostDialog(true);
    screen->postButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kCheckPosted});
    const qint64 posted =
        payablesNumber(QStringLiteral("SELECT ledgerid FROM Echeck WHERE RowKey = ?"), {key});
    // The ledger row carries the memo, check number 1004 from addTypedCheck as PaymentID, the same
    // 1000100 units withdrawn, nothing deposited, and the check's date.
    QCOMPARE(checkLedgerRow(posted), QStringLiteral("Checks|shears|1004|1000100|0|2026-03-20"));
}

void TestCheckRegisterScreen::aPastedAmountGoesInAsItReads_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");   // what goes in; empty: refused whole, the entry keeps 1234.56
    QTest::addColumn<QString>("message"); // Save's; empty: saved
    // The dollar sign and separator are dropped, but the trailing zero is kept.
    QTest::newRow("currency") << "$1,234.50"
                              << "1234.50"
                              << "";
    // A space between thousands is dropped, giving 1000.
    QTest::newRow("blank thousands") << "1 000"
                                     << "1000"
                                     << "";
    // The program's own form of a negative was saved as 5.00, 5.80 and 5.
    for (const auto& [pasted, shown] :
         {std::pair{"($5.00)", "-5.00"}, std::pair{"($5.80)", "-5.80"}, std::pair{"(5)", "-5"}})
        QTest::addRow("%s", pasted) << pasted << shown
                                    << "A check cannot be written for an amount below zero.";
    // The paste keeps its third decimal, so Save refuses it exactly as it refuses 19.995 typed.
    QTest::newRow("a fraction of a cent, as pasted")
        << "$19.995"
        << "19.995"
        << "The check amount must be in whole cents: \"19.995\" has a fraction of a cent.";
    // Each was saved as the digits left after the other characters.
    for (const char* none : {"5 00", "2.500,00", "1,000 000", "1e3", "0x10", "3/14/2026"})
        QTest::addRow("%s", none) << none << ""
                                  << "";
}

// A paste into the amount goes in as the amount it reads, or not at all: Save stores that amount, or
// refuses it as it would typed, or the entry keeps the amount it held.
void TestCheckRegisterScreen::aPastedAmountGoesInAsItReads() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    CheckRegisterScreen* screen = addTypedCheck(QStringLiteral("1234.56"));
    QVERIFY(screen);
    QLineEdit* amount = screen->amountEntry();
    // Selecting all first makes the paste replace the whole amount rather than insert into it.
    amount->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    // Ctrl+V goes through the line edit's own paste handling, which setText would bypass.
    QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
    // A refused paste leaves the earlier 1234.56 in place.
    QCOMPARE(amount->text(), shown.isEmpty() ? QStringLiteral("1234.56") : shown);
    // The note is found by object name as a child of the entry; it must be visible exactly when
    // the paste was refused.
    const auto* note = amount->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QCOMPARE(note && note->isVisible(), shown.isEmpty());

    const QStringList before = dataDump(GetConnection());
    screen->frame().cmdUpdate->click();
    // Rows with a message end here, once they show the database is untouched.
    if (!message.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList{message});
        QCOMPARE(dataDump(GetConnection()), before);
        return;
    }
    QCOMPARE(prompts().takeMessages(), QStringList());
    const qint64 key = payablesNumber(QStringLiteral("SELECT max(RowKey) FROM Echeck"));
    QVERIFY(key > m_zeta);
    // The stored Amount must equal what the same text parses to in Money's units; for a refused
    // paste that is the kept 1234.56, or 12345600.
    QCOMPARE(payablesNumber(QStringLiteral("SELECT Amount FROM Echeck WHERE RowKey = ?"), {key}),
             Money::parse(shown.isEmpty() ? QStringLiteral("1234.56") : shown)->units());
}

void TestCheckRegisterScreen::saveChecksInOrder_data() {
    QTest::addColumn<QList<int>>("emptied");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    // The rows empty boxes by index, and the message names the earliest of date, check number and
    // ABA among them, so the checks run in that order.
    QTest::newRow("every box empty: the date first") << QList<int>{1, 2, 0} << ""
                                                     << " You must enter the Date";
    QTest::newRow("the date alone") << QList<int>{1} << ""
                                    << " You must enter the Date";
    QTest::newRow("the check number and ABA") << QList<int>{2, 0} << ""
                                              << " You must enter the Check Number";
    QTest::newRow("the ABA") << QList<int>{0} << ""
                             << " You must enter the ABA Number";
    // February 30 does not exist, so the date is refused by name.
    QTest::newRow("a date that is no date") << QList<int>{} << "2/30/26"
                                            << " The Date \"2/30/26\" is not a date.";
}

void TestCheckRegisterScreen::saveChecksInOrder() {
    QFETCH(QList<int>, emptied);
    QFETCH(QString, date);
    QFETCH(QString, message);
    const QStringList before = dataDump(GetConnection());
    CheckRegisterScreen* screen = addTypedCheck(QStringLiteral("10"));
    QVERIFY(screen);
    for (const int index : emptied)
        typeInto(screen, index, QString());
    if (!date.isEmpty())
        typeInto(screen, 1, date);
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    // The message box offers only an OK button.
    QCOMPARE(prompts().shown().last().buttons, PromptButtons(PromptButton::Ok));
    QVERIFY(screen->session().isAdding());
    QCOMPARE(dataDump(GetConnection()), before);

    // The Save a kept check shows makes the same checks.
    screen->frame().cmdCancel->click();
    // Cancel has returned to the check shown before Add, and the same boxes are emptied on it
    // before its own Save button is clicked.
    for (const int index : emptied)
        typeInto(screen, index, QString());
    if (!date.isEmpty())
        typeInto(screen, 1, date);
    screen->saveButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    // The kept check's refused Save changes nothing either.
    QCOMPARE(dataDump(GetConnection()), before);
}

void TestCheckRegisterScreen::checkFromAnInvoice() {
    // The invoice's figures are total 250, paid 50 and balance 200, with account number 7.
    addInvoice({3, "Miller Supply", "INV-7", "2026-04-30", "250", "50", "200", 7});
    PayablesScreen* payables = openPayables();
    QVERIFY(payables);
    // A payment typed and not saved is not the invoice's: the check takes the stored balance.
    payables->frame().cmdEdit->click();
    // Box 8 of the payables screen receives 150, but it is never saved.
    type(payables, {{8, "150"}});
    payables->writeCheckButton()->click();
    auto* screen = qobject_cast<CheckRegisterScreen*>(registry().openInstances(screens::frmchecks).value(0));
    QVERIFY(screen);
    QVERIFY(screen->session().isAdding());
    // The amount comes with two places, 200.00, and is worded at once, before any Save.
    QCOMPARE(screen->amountEntry()->text(), QStringLiteral("200.00"));
    QCOMPARE(screen->amountWords()->toPlainText(), QStringLiteral("Two  hundred and 00/100"));
    QCOMPARE(shown(screen, 10), QStringLiteral("Miller Supply"));
    QCOMPARE(shown(screen, 16), QStringLiteral("7"));
    QVERIFY(!screen->saveButton()->isVisible());
    QVERIFY(screen->frame().cmdUpdate->isVisible());
    // While a check begun from an invoice is being added, Add, Refresh, Delete and Close are all
    // disabled, so only Save or Cancel can end it.
    for (QPushButton* button : {screen->frame().cmdAdd, screen->frame().cmdRefresh, screen->frame().cmdDelete,
                                screen->frame().cmdClose})
        QVERIFY(!button->isEnabled());
    // The payer block shows the company.
    QCOMPARE(shown(screen, 3), QStringLiteral("Braidmere Salon"));

    // The invoice supplies the payee and account number but not the date, check number or ABA,
    // which must be typed before Save.
    typeInto(screen, 1, QStringLiteral("5/1/26"));
    typeInto(screen, 2, QStringLiteral("2001"));
    typeInto(screen, 0, QStringLiteral("041000124"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().messages(), QStringList());
    const qint64 key = payablesNumber(QStringLiteral("SELECT max(RowKey) FROM Echeck"));
    // 200 dollars is stored as 2000000.
    QCOMPARE(storedCheck(key), QStringLiteral("Miller Supply|2000000|Two  hundred and 00/100|"));
    QCOMPARE(payablesText(QStringLiteral("SELECT AccountNumber FROM Echeck WHERE RowKey = ?"), {key}),
             QStringLiteral("7"));
    // Save enables again the buttons that were disabled.
    for (QPushButton* button : {screen->frame().cmdAdd, screen->frame().cmdRefresh, screen->frame().cmdDelete,
                                screen->frame().cmdClose})
        QVERIFY(button->isEnabled());
}

// A balance kept with a fraction of a cent (from an older file) comes to the check as it stands, and the
// check is refused rather than written for a rounded amount.
void TestCheckRegisterScreen::checkFromAnInvoiceWithAFractionOfACent() {
    // The balance 45.675 - 10 = 35.665 keeps its third decimal.
    addInvoice({3, "Miller Supply", "INV-8", "2026-04-30", "45.675", "10", "35.665", 7});
    PayablesScreen* payables = openPayables();
    QVERIFY(payables);
    payables->writeCheckButton()->click();
    auto* screen = qobject_cast<CheckRegisterScreen*>(registry().openInstances(screens::frmchecks).value(0));
    QVERIFY(screen);
    // The balance is copied as stored, not rounded to 35.67, and gets no words.
    QCOMPARE(screen->amountEntry()->text(), QStringLiteral("35.665"));
    QCOMPARE(screen->amountWords()->toPlainText(), QString());
    const QStringList before = dataDump(GetConnection());
    typeInto(screen, 1, QStringLiteral("5/1/26"));
    typeInto(screen, 2, QStringLiteral("2001"));
    typeInto(screen, 0, QStringLiteral("041000124"));
    // Save refuses it with the fraction message and writes nothing.
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"The check amount must be in whole cents: \"35.665\" has a fraction of a cent."});
    QCOMPARE(dataDump(GetConnection()), before);
}

void TestCheckRegisterScreen::registerButtonBrowses() {
    PayablesScreen* payables = openPayables();
    QVERIFY(payables);
    // The register button can be used from the start.
    QVERIFY(payables->registerButton()->isEnabled());
    payables->registerButton()->click();
    auto* screen = qobject_cast<CheckRegisterScreen*>(registry().openInstances(screens::frmchecks).value(0));
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    // The register opens browsing on the first check, Acme Color, rather than adding a new one.
    QVERIFY(screen->session().isBrowsing());
    QVERIFY(!screen->frame().cmdUpdate->isVisible());
    QVERIFY(screen->saveButton()->isVisible());
    QCOMPARE(shown(screen, 10), QStringLiteral("Acme Color"));
    // The words box shows the words stored with the check, not words made from its amount.
    QCOMPARE(screen->amountWords()->toPlainText(), QStringLiteral("stored words"));
}

void TestCheckRegisterScreen::movesEmptyTheAmountEntry() {
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    const QString typed = QStringLiteral("12");
    screen->amountEntry()->setText(typed);
    // First on the first check is no move, so the typed 12 survives.
    screen->frame().cmdFirst->click();
    QCOMPARE(screen->amountEntry()->text(), typed);
    for (QPushButton* move :
         {screen->frame().cmdNext, screen->frame().cmdLast, screen->frame().cmdPrevious}) {
        screen->amountEntry()->setText(typed);
        move->click();
        QCOMPARE(screen->amountEntry()->text(), QString());
    }
    QCOMPARE(shown(screen, 10), QStringLiteral("O'Neil Salon Goods"));
}

void TestCheckRegisterScreen::findByPayee_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("payee");
    QTest::addColumn<QStringList>("messages");
    // "beauty" finds "Zeta Beauty", so the match ignores case and may be any part of the name.
    QTest::newRow("part of a name") << "beauty"
                                    << "Zeta Beauty" << QStringList();
    // The apostrophe is taken as plain text in the search.
    QTest::newRow("an apostrophe") << "O'N"
                                   << "O'Neil Salon Goods" << QStringList();
    // "o" matches both Acme Color and O'Neil Salon Goods; the one with the lower account number,
    // 100, is chosen.
    QTest::newRow("the first in account-number order") << "o"
                                                       << "Acme Color" << QStringList();
    // A failed find leaves the register on the check it was showing and repeats the search text in
    // the message.
    QTest::newRow("found nowhere") << "Nobody"
                                   << "O'Neil Salon Goods"
                                   << QStringList{"Could not find the Person or Individual. Nobody"};
    // % finds nothing, so it is not treated as a wildcard.
    QTest::newRow("a pattern character stands for itself")
        << "%"
        << "O'Neil Salon Goods" << QStringList{"Could not find the Person or Individual. %"};
}

void TestCheckRegisterScreen::findByPayee() {
    QFETCH(QString, answer);
    QFETCH(QString, payee);
    QFETCH(QStringList, messages);
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    // The find starts from O'Neil, so a failed find can be told apart from a return to the first
    // check.
    screen->frame().cmdNext->click();
    // The answer is queued before Find asks for the name.
    prompts().answerInput(answer);
    screen->findButton()->click();
    QCOMPARE(prompts().shown().first().text, QStringLiteral("Enter Business or Individuals Name"));
    QCOMPARE(shown(screen, 10), payee);
    QCOMPARE(prompts().messages(), messages);
}

void TestCheckRegisterScreen::deleteKeepsTheLedgerRow() {
    // A ledger row for O'Neil's 40 dollars is created and linked through ledgerid, so the test can
    // see that deleting the check leaves the row.
    const qint64 row =
        addLedgerRow(QStringLiteral("Checks"), QVariant(), nullptr, "40", QDate(2026, 3, 5), 1002);
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Echeck SET ledgerid = ? WHERE RowKey = ?"),
           {row, m_oneil});
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    screen->frame().cmdNext->click();
    screen->frame().cmdDelete->click();
    // No question: the check goes, its ledger row stays, the next check is shown.
    QCOMPARE(prompts().messages(), QStringList());
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM Echeck WHERE RowKey = ?"), {m_oneil}), 0);
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE AccountID = ?"), {row}),
             1);
    // With the second check deleted, the third, Zeta, is shown.
    QCOMPARE(shown(screen, 10), QStringLiteral("Zeta Beauty"));
}

void TestCheckRegisterScreen::cancelReturnsToTheKeptCheck() {
    const QStringList before = dataDump(GetConnection());
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    screen->frame().cmdNext->click();
    screen->frame().cmdAdd->click();
    typeInto(screen, 10, QStringLiteral("Never Saved"));
    screen->frame().cmdCancel->click();
    // Cancel after Add returns to O'Neil, the check shown before Add, and the typed payee is
    // discarded.
    QCOMPARE(shown(screen, 10), QStringLiteral("O'Neil Salon Goods"));
    QVERIFY(screen->session().isBrowsing());
    QVERIFY(screen->saveButton()->isVisible());
    QVERIFY(!screen->frame().cmdUpdate->isVisible());
    QVERIFY(screen->frame().cmdAdd->isEnabled());
    QCOMPARE(dataDump(GetConnection()), before);
    QCOMPARE(prompts().messages(), QStringList());
}

void TestCheckRegisterScreen::firstPost_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK posts the check's amount under Checks") << true;
    QTest::newRow("Cancel leaves it not posted") << false;
}

void TestCheckRegisterScreen::firstPost() {
    QFETCH(bool, ok);
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    screen->frame().cmdNext->click();
    // The OK or Cancel for the post dialog is queued before Post is clicked.
    answerPostDialog(ok);
    screen->postButton()->click();
    // Not posted before: no question.
    QCOMPARE(prompts().takeMessages(), QStringList{ok ? kCheckPosted : kCheckCancelled});
    const qint64 linked =
        payablesNumber(QStringLiteral("SELECT ledgerid FROM Echeck WHERE RowKey = ?"), {m_oneil});
    if (!ok) {
        // Cancel leaves ledgerid at 0 and the ledger empty, since setUp writes no ledger rows.
        QCOMPARE(linked, 0);
        QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger")), 0);
        return;
    }
    // The check is linked to the newest ledger row.
    QCOMPARE(linked, payablesNumber(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger")));
    // The memo as description, the check number as PaymentID, the amount withdrawn on the check's date.
    QCOMPARE(checkLedgerRow(linked), QStringLiteral("Checks|towels|1002|400000|0|2026-03-05"));
}

void TestCheckRegisterScreen::postAgain_data() {
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("ok");
    QTest::newRow("No: nothing changes") << false << true;
    QTest::newRow("Yes and OK: the row replaced") << true << true;
    QTest::newRow("Yes and Cancel: un-posted") << true << false;
}

void TestCheckRegisterScreen::postAgain() {
    QFETCH(bool, remove);
    QFETCH(bool, ok);
    CheckRegisterScreen* screen = openChecks();
    QVERIFY(screen);
    // Acme, the check shown on open, is posted first with OK, so the case starts from a posted
    // check.
    answerPostDialog(true);
    screen->postButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kCheckPosted});
    const qint64 first =
        payablesNumber(QStringLiteral("SELECT ledgerid FROM Echeck WHERE RowKey = ?"), {m_acme});
    QVERIFY(first > 0);
    // This dump is the posted state that answering No must leave as it is.
    const QStringList posted = dataDump(GetConnection());

    // The Yes/No answer to the already-posted question is queued first; only Yes is followed by
    // the post dialog, so only then is that answer queued as well.
    prompts().answer(remove ? PromptButton::Yes : PromptButton::No);
    if (remove)
        answerPostDialog(ok);
    screen->postButton()->click();
    QStringList expected{kCheckPostedAlready};
    if (remove)
        expected << (ok ? kCheckPosted : kCheckCancelled);
    QCOMPARE(prompts().takeMessages(), expected);
    // Any already-posted question must have offered both Yes and No.
    for (const ScriptedPrompts::Shown& box : prompts().shown()) {
        if (box.text == kCheckPostedAlready)
            QCOMPARE(box.buttons, PromptButton::Yes | PromptButton::No);
    }
    if (!remove) {
        QCOMPARE(dataDump(GetConnection()), posted);
        return;
    }
    // Yes removes the first ledger row whatever the post dialog answer is.
    QCOMPARE(
        payablesNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE AccountID = ?"), {first}),
        0);
    const qint64 linked =
        payablesNumber(QStringLiteral("SELECT ledgerid FROM Echeck WHERE RowKey = ?"), {m_acme});
    if (ok) {
        // OK writes a new row with a larger AccountID, withdrawing 1255000 units for the 125.50
        // check.
        QVERIFY(linked > first);
        QCOMPARE(checkLedgerRow(linked), QStringLiteral("Checks|color order|1001|1255000|0|2026-03-02"));
    } else {
        QCOMPARE(linked, 0);
    }
    // After OK only the new row remains; after Cancel none does.
    QCOMPARE(payablesNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger")), ok ? 1 : 0);
}

void TestCheckRegisterScreen::postRefused_data() {
    QTest::addColumn<QString>("setUpSql");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // Each SQL statement changes every stored check, so whichever check opens first carries the
    // fault.
    QTest::newRow("an empty date") << "UPDATE Echeck SET \"Date\" = NULL" << false << kPostNeedsDate << "";
    QTest::newRow("an empty amount") << "UPDATE Echeck SET Amount = NULL" << false << kCheckPostError
                                     << "Check Post Error.";
    QTest::newRow("a check number that is no whole number")
        << "UPDATE Echeck SET \"Check\" = '10a2'" << false << kCheckPostError << "Check Post Error.";
    // A new check that has not been saved cannot be posted, and it gets the same warning as a bad
    // stored value.
    QTest::newRow("a new check before its Save") << "" << true << kCheckPostError << "Check Post Error.";
    // Kept from before a check's amount had to be whole cents: not posted to four places.
    QTest::newRow("a kept amount with a fraction of a cent")
        << "UPDATE Echeck SET Amount = 1000050" << false
        << kCheckPostError + QStringLiteral("\r\n\r\nThe check amount 100.005 is not whole cents within "
                                            "$999,999,999.99 either way; write the check again.")
        << "Check Post Error.";
}

void TestCheckRegisterScreen::postRefused() {
    QFETCH(QString, setUpSql);
    QFETCH(bool, adding);
    QFETCH(QString, message);
    QFETCH(QString, title);
    if (!setUpSql.isEmpty())
        RUN_OK(GetConnection(), setUpSql);
    const QStringList before = dataDump(GetConnection());
    // The adding row posts a newly typed check; the others open on the first stored check.
    CheckRegisterScreen* screen = adding ? addTypedCheck(QStringLiteral("10")) : openChecks();
    QVERIFY(screen);
    screen->postButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    if (!title.isEmpty())
        QCOMPARE(prompts().shown().last().title, title);
    // The empty-date message comes with no title and no icon; the others are warnings titled
    // "Check Post Error.".
    QCOMPARE(prompts().shown().last().icon, title.isEmpty() ? PromptIcon::None : PromptIcon::Warning);
    // No refusal writes to the database.
    QCOMPARE(dataDump(GetConnection()), before);
}

BRAIDMERE_TEST(TestCheckRegisterScreen)
#include "TestCheckRegisterScreen.moc"
