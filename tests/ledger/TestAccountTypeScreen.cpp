// The account types screen over a real database file: Update's two checks, a save rewriting the type's
// ledger rows, the side chosen from its list, the delete, the number box's digits, and the ledger's list
// read again when the screen closes.
#include "LedgerTesting.h"

#include "ledger/screens/AccountTypeScreen.h"
#include "ledger/screens/BusinessLedgerScreen.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The one date given to every ledger row these cases write.
const QDate kApril(2026, 4, 2);

// Box 1 holds the type's name, box 2 its number and box 4 its credit/debit side, as the cases
// below use them.
RecordTextBox* field(QWidget* screen, int box) {
    return screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(%1)").arg(box));
}

// One "id:type:number:side" string per ledger row in AccountID order, with empty text for a null
// number or side, so a row a save did not reach reads like "7:Supplies::".
QStringList ledgerAccounts() {
    return column(
        GetConnection(),
        QStringLiteral("SELECT AccountID || ':' || AccountType || ':' || ifnull(AccountNumber, '') || ':' || "
                       "ifnull(creditdebit, '') FROM BusinessLedger ORDER BY AccountID"));
}

} // namespace

class TestAccountTypeScreen : public LedgerScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void updateChecks_data();
    void updateChecks();
    void savingRewritesTheLedgerRows();
    void sideChosenWhileBrowsingThenCancelled();
    void deleteLeavesTheRows();
    void numberTakesDigitsOnly();
    void ledgerListFollowsTheTypes();

private:
    // Each case starts from one type, Supplies, numbered 500 on the Credit side, and two
    // withdrawal rows: 10.00 linked by AccountTypeID and 3.00 whose AccountTypeID is null.
    void setUp() override {
        startLedger();
        m_supplies = addAccountType(QStringLiteral("Supplies"), 500, QStringLiteral("Credit"));
        m_row = addLedgerRow(QStringLiteral("Supplies"), m_supplies, nullptr, "10.00", kApril);
        m_orphan = addLedgerRow(QStringLiteral("Supplies"), QVariant(), nullptr, "3.00", kApril);
    }
    // Built and loaded directly rather than through the registry, so each case deletes its screen
    // itself.
    AccountTypeScreen* open() {
        auto* screen = new AccountTypeScreen;
        screen->load();
        screen->show();
        return screen;
    }
    // Update is hidden while browsing and shown while adding or editing, as the cases check, so
    // its visibility stands for the screen's editing state.
    static bool editing(AccountTypeScreen* screen) { return screen->frame().cmdUpdate->isVisibleTo(screen); }

    qint64 m_supplies = 0;
    qint64 m_row = 0;
    qint64 m_orphan = 0;
};

// Each row gives the typed name and number and the single message expected; an empty message means
// the save must succeed and store the number as an SQLite integer equal to the typed text.
void TestAccountTypeScreen::updateChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message"); // empty: saved
    // Both boxes empty yields only the number's message, so the number is checked first and the
    // name's check is never reached.
    QTest::newRow("both empty: the number's message alone") << ""
                                                            << ""
                                                            << "You must enter an account number";
    QTest::newRow("no name") << ""
                             << "510"
                             << "You must enter an account name.";
    QTest::newRow("no number") << "Rent"
                               << ""
                               << "You must enter an account number";
    QTest::newRow("stored as typed") << "O'Neil's Chairs & Co. (rent)"
                                     << "510"
                                     << "";
    // A whole number in digits, a minus sign before them or not, within its column: nothing stored as 1e+20
    // or rounded.
    QTest::newRow("below zero") << "Rent"
                                << "-5"
                                << "";
    QTest::newRow("the column's least") << "Rent"
                                        << "-9223372036854775808"
                                        << "";
    // The bounds of a signed 64-bit integer, which the AccountNumber column is expected to hold
    // exactly.
    const QString wholeNumber = QStringLiteral(
        "The Account Number must be a whole number from -9223372036854775808 to 9223372036854775807.");
    // Twenty digits pass the 19-digit maximum 9223372036854775807, so the value would only fit as
    // a real.
    QTest::newRow("twenty nines") << "Rent"
                                  << "99999999999999999999" << wholeNumber;
    // Both a fraction and more significant digits than a double keeps, so parsing as a double and
    // truncating would not catch it.
    QTest::newRow("a fraction past what a double keeps") << "Rent"
                                                         << "922337203685477.5808" << wholeNumber;
    QTest::newRow("a fraction") << "Rent"
                                << "12.5" << wholeNumber;
    QTest::newRow("an exponent") << "Rent"
                                 << "1e5" << wholeNumber;
    QTest::newRow("a negative fraction") << "Rent"
                                         << "-7.5" << wholeNumber;
    QTest::newRow("one below the column") << "Rent"
                                          << "-9223372036854775809" << wholeNumber;
    QTest::newRow("a minus alone") << "Rent"
                                   << "-" << wholeNumber;
    // 9223372036854775807 + 1, the first value past the top.
    QTest::newRow("one past the column") << "Rent"
                                         << "9223372036854775808" << wholeNumber;
}

// Adds a second type over the seeded one; on refusal the count stays at 1 (Supplies alone) and the
// screen stays editing, otherwise the new row's number must read back unchanged.
void TestAccountTypeScreen::updateChecks() {
    QFETCH(QString, name);
    QFETCH(QString, number);
    QFETCH(QString, message);
    AccountTypeScreen* screen = open();
    screen->frame().cmdAdd->click();
    field(screen, 1)->setText(name);
    field(screen, 2)->setText(number);
    screen->frame().cmdUpdate->click();
    if (!message.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList{message});
        QVERIFY(editing(screen));
        QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM AccountType")).toInt(), 1);
    } else {
        QCOMPARE(prompts().takeMessages(), QStringList());
        QVERIFY(!editing(screen));
        // typeof must say integer and the text must round-trip, so "-5" is stored as integer -5
        // rather than as real or text.
        QCOMPARE(scalar(GetConnection(),
                        QStringLiteral("SELECT typeof(AccountNumber) || ' ' || AccountNumber FROM "
                                       "AccountType WHERE AccountType = ?"),
                        {name})
                     .toString(),
                 QStringLiteral("integer ") + number);
    }
    delete screen;
}

// Renaming, renumbering and switching the side reach every ledger row that carries the type's key; a row
// without it keeps the old name.
void TestAccountTypeScreen::savingRewritesTheLedgerRows() {
    // The screen opens on its first and only type, Supplies.
    AccountTypeScreen* screen = open();
    QCOMPARE(field(screen, 1)->text(), QStringLiteral("Supplies"));
    field(screen, 1)->setText(QStringLiteral("Salon Supplies"));
    // Typing into the name already switches the screen into editing, before Update is pressed.
    QVERIFY(editing(screen));
    field(screen, 2)->setText(QStringLiteral("510"));
    // Emitting activated(1) stands for picking the list's second entry, Debit, which the screen
    // copies into box 4.
    Q_EMIT screen->sideList()->activated(1);
    QCOMPARE(field(screen, 4)->text(), QStringLiteral("Debit"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    // The linked row takes the new name, number and side; the null-keyed row still reads
    // "Supplies::", so the rewrite matches on AccountTypeID, not on the old name.
    QCOMPARE(ledgerAccounts(), (QStringList{QStringLiteral("%1:Salon Supplies:510:Debit").arg(m_row),
                                            QStringLiteral("%1:Supplies::").arg(m_orphan)}));
    delete screen;
}

// Picking a side while browsing starts an edit; Cancel restores the shown side and writes nothing.
void TestAccountTypeScreen::sideChosenWhileBrowsingThenCancelled() {
    AccountTypeScreen* screen = open();
    QVERIFY(!editing(screen));
    Q_EMIT screen->sideList()->activated(1);
    QVERIFY(editing(screen));
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Edit record"));
    QCOMPARE(field(screen, 4)->text(), QStringLiteral("Debit"));
    screen->frame().cmdCancel->click();
    QVERIFY(!editing(screen));
    QCOMPARE(field(screen, 4)->text(), QStringLiteral("Credit"));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT CreditDebit FROM AccountType")).toString(),
             QStringLiteral("Credit"));
    delete screen;
}

// Deleting the only type removes its AccountType row but no ledger row, and with nothing left the
// status reads "Record: 0".
void TestAccountTypeScreen::deleteLeavesTheRows() {
    AccountTypeScreen* screen = open();
    const QStringList before = ledgerAccounts();
    screen->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM AccountType")).toInt(), 0);
    QCOMPARE(ledgerAccounts(), before);
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 0"));
    delete screen;
}

// The account number is a whole number: its box takes the keys of a signed number, and the largest and
// least its column holds are stored exactly.
void TestAccountTypeScreen::numberTakesDigitsOnly() {
    AccountTypeScreen* screen = open();
    QLineEdit* editor = field(screen, 2)->editor();
    // Waits for the window to become active so that the focus set next takes hold before the keys
    // are sent.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    field(screen, 2)->setFocus();
    editor->selectAll();
    // A second point, a minus after the first key and letters are refused.
    QTest::keyClicks(editor, QStringLiteral("12.5.6-x"));
    // "12.5.6-x" becomes "12.56": the second point, the minus after the first key and the letter
    // are dropped. The box still accepts one point, so refusing a fraction is left to Update, as
    // updateChecks shows.
    QCOMPARE(editor->text(), QStringLiteral("12.56"));
    editor->clear();
    QTest::keyClicks(editor, QStringLiteral("-7"));
    QCOMPARE(editor->text(), QStringLiteral("-7"));
    // Both extremes are typed into the seeded Supplies type and saved with Update, and each must
    // read back as an exact integer.
    for (const QString& number :
         {QStringLiteral("9223372036854775807"), QStringLiteral("-9223372036854775808")}) {
        editor->clear();
        QTest::keyClicks(editor, number);
        screen->frame().cmdUpdate->click();
        QCOMPARE(prompts().takeMessages(), QStringList());
        QCOMPARE(scalar(GetConnection(),
                        QStringLiteral("SELECT typeof(AccountNumber) || ' ' || AccountNumber FROM "
                                       "AccountType WHERE AccountTypeID = ?"),
                        {m_supplies})
                     .toString(),
                 QStringLiteral("integer ") + number);
    }
    delete screen;
}

// The ledger's "Account Type" button opens the types; when they close, its list and rows are read again.
void TestAccountTypeScreen::ledgerListFollowsTheTypes() {
    // Opened through the registry by its name so that its Account Type button can raise the types
    // screen as a dialog, which the queued handler below drives.
    auto* ledger = qobject_cast<BusinessLedgerScreen*>(registry().show(BusinessLedgerScreen::kName));
    QVERIFY(ledger);
    // One type is seeded, so the list starts with a single entry.
    QCOMPARE(ledger->accountList()->count(), 1);
    // While the types dialog is open, the handler renames Supplies to Bills and saves, then adds
    // Rent numbered 600 and saves, and returns 0 as the dialog's result.
    prompts().answerDialog([](QDialog& dialog) {
        auto& types = static_cast<AccountTypeScreen&>(dialog);
        field(&types, 1)->setText(QStringLiteral("Bills"));
        types.frame().cmdUpdate->click();
        types.frame().cmdAdd->click();
        field(&types, 1)->setText(QStringLiteral("Rent"));
        field(&types, 2)->setText(QStringLiteral("600"));
        types.frame().cmdUpdate->click();
        return 0;
    });
    ledger->accountTypesButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(ledger->accountList()->count(), 2);
    // Items read as "number - name"; the renamed type keeps its number 500 and comes before Rent's
    // 600.
    QCOMPARE(ledger->accountList()->itemText(0), QStringLiteral("500 - Bills"));
    QCOMPARE(ledger->accountList()->itemText(1), QStringLiteral("600 - Rent"));
    // The ledger reads its rows again: the renamed row comes first by its new name.
    QCOMPARE(ledger->findChild<RecordTextBox*>(QStringLiteral("txtFields(2)"))->text(),
             QStringLiteral("Bills"));
}

BRAIDMERE_TEST(TestAccountTypeScreen)
#include "TestAccountTypeScreen.moc"
