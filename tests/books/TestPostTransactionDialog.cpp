// The Post Transaction dialog: what it shows, and that only OK posts.
#include "books/screens/PostTransactionDialog.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

using Wrapper = PostOutcome (*)(const QString&, const QString&, Money, QDate);

// Shown in the dialog as "4/2/2026" and stored as "2026-04-02".
const QDate kDueDate(2026, 4, 2);

qint64 numberFrom(const QString& sql) {
    return scalar(GetConnection(), sql).toLongLong();
}

// Reads the boxes named txtFields(0) to txtFields(4) in order: description, payment id, kind,
// amount and date.
QStringList boxTexts(QDialog& dialog) {
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << dialog.findChild<QLineEdit*>(QStringLiteral("txtFields(%1)").arg(i))->text();
    return texts;
}

// Finds the button by its object name, for example "cmdOk" or "cmdCancel", and clicks it.
void click(QDialog& dialog, const char* button) {
    dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

} // namespace

// Registering the function-pointer type lets it be a QTest data column.
Q_DECLARE_METATYPE(Wrapper)

class TestPostTransactionDialog : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void okPostsTheWithdrawal_data();
    void okPostsTheWithdrawal();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void refusedPaymentIdIsShown();

private:
    // The stored name is lowercase with its own number 2100, so posting "Payables" must find it
    // regardless of letter case. Checks and Payroll have no type yet.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Payables is on file with a number of its own; the others are created by their first posting.
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO AccountType (AccountType, CreditDebit, AccountNumber) "
                              "VALUES ('payables', 'Debit', 2100)"));
    }
};

void TestPostTransactionDialog::okPostsTheWithdrawal_data() {
    QTest::addColumn<Wrapper>("wrapper");
    QTest::addColumn<QString>("kind");
    QTest::newRow("payables") << Wrapper(&ShowPostPayables) << "Payables";
    QTest::newRow("checks") << Wrapper(&ShowPostChecks) << "Checks";
    QTest::newRow("payroll") << Wrapper(&ShowPostPayroll) << "Payroll";
}

// The answer callback runs when the dialog is shown. It records the boxes and title before
// changing anything, then returns the dialog's result as the answer.
void TestPostTransactionDialog::okPostsTheWithdrawal() {
    QFETCH(Wrapper, wrapper);
    QFETCH(QString, kind);
    const QString caption = QStringLiteral("Post %1 Transaction.").arg(kind);
    QStringList shown;
    prompts().answerDialog([&](QDialog& d) {
        shown = boxTexts(d) << d.windowTitle();
        // What is typed into a box is not what gets posted.
        d.findChild<QLineEdit*>(QStringLiteral("txtFields(0)"))->setText(QStringLiteral("typed over"));
        click(d, "cmdOk");
        return d.result();
    });
    const PostOutcome outcome =
        wrapper(QStringLiteral("INV-77 O'Hara"), QStringLiteral("1042"), *Money::parse(u"1234.5"), kDueDate);

    // An amount of 1234.5 is shown as "$1,234.50"; the caption follows the "Post <kind>
    // Transaction." pattern.
    QCOMPARE(shown, QStringList({"INV-77 O'Hara", "1042", kind, "$1,234.50", "4/2/2026", caption}));
    QCOMPARE(outcome.result, PostResult::Posted);
    QCOMPARE(outcome.accountId, numberFrom(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger")));
    QCOMPARE(prompts().messages(), QStringList{QStringLiteral("Transaction has been posted.")});
    // The "posted" message appears under the dialog's own caption.
    QCOMPARE(prompts().shown().last().title, caption);

    // The row carries the type's own number as TransactionID, deposit 0 and the amount as withdrawal.
    QSqlQuery q(GetConnection());
    // The first column is 1 when TransactionID equals the type's AccountNumber. The amount 1234.5
    // is stored as 12345000 in both withdrawal columns, with 0 in the deposit columns, and a NULL
    // TicketID reads "none".
    q.prepare(QStringLiteral(
        "SELECT l.TransactionID = t.AccountNumber, l.AccountType, l.TransactionDescription, "
        "l.PaymentID, l.TransactionAmount, l.DepositAmount, l.TransactionAmountNeg, "
        "l.WithdrawalAmount, l.TransactionDate, ifnull(l.TicketID, 'none') FROM BusinessLedger l "
        "JOIN AccountType t ON t.AccountTypeID = l.AccountTypeID WHERE l.AccountID = ?"));
    q.addBindValue(outcome.accountId);
    QVERIFY(q.exec() && q.next());
    QStringList values;
    for (int i = 0; i < 10; ++i)
        values << q.value(i).toString();
    // Payables matched the lowercase type in setUp and takes its spelling; the other kinds create
    // a type under the name as given.
    const QString storedName = kind == u"Payables" ? QStringLiteral("payables") : kind;
    QCOMPARE(values, QStringList({"1", storedName, "INV-77 O'Hara", "1042", "0", "0", "12345000", "12345000",
                                  "2026-04-02", "none"}));
}

void TestPostTransactionDialog::cancelWritesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cmdCancel";
    QTest::newRow("window closed") << "close";
}

void TestPostTransactionDialog::cancelWritesNothing() {
    QFETCH(QString, how);
    const qint64 typesBefore = numberFrom(QStringLiteral("SELECT count(*) FROM AccountType"));
    // Both ways of leaving, the Cancel button or closing the window, must end the same way:
    // Cancelled, id 0, and nothing written.
    prompts().answerDialog([&](QDialog& d) {
        if (how == u"close")
            d.close();
        else
            click(d, "cmdCancel");
        return d.result();
    });
    const PostOutcome outcome =
        ShowPostPayroll(QStringLiteral("Lee"), QStringLiteral("88"), *Money::parse(u"500"), kDueDate);

    QCOMPARE(outcome.result, PostResult::Cancelled);
    QCOMPARE(outcome.accountId, 0);
    QCOMPARE(prompts().messages(), QStringList{QStringLiteral("Cancelled transaction posting.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Post Payroll Transaction."));
    QCOMPARE(numberFrom(QStringLiteral("SELECT count(*) FROM BusinessLedger")), 0);
    QCOMPARE(numberFrom(QStringLiteral("SELECT count(*) FROM AccountType")), typesBefore);
}

// The payment id "A-101" reaches the posting unchanged. Its refusal text becomes the only message,
// under the Checks caption, with result Failed, no ledger row, and no Checks type created.
void TestPostTransactionDialog::refusedPaymentIdIsShown() {
    const qint64 typesBefore = numberFrom(QStringLiteral("SELECT count(*) FROM AccountType"));
    prompts().answerDialog([](QDialog& d) {
        click(d, "cmdOk");
        return d.result();
    });
    const PostOutcome outcome =
        ShowPostChecks(QStringLiteral("Rent"), QStringLiteral("A-101"), *Money::parse(u"900"), kDueDate);

    QCOMPARE(outcome.result, PostResult::Failed);
    QCOMPARE(outcome.accountId, 0);
    QCOMPARE(prompts().messages(),
             QStringList{QStringLiteral(
                 "The PaymentID must be a whole number; \"A-101\" is not. Nothing was posted.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Post Checks Transaction."));
    QCOMPARE(numberFrom(QStringLiteral("SELECT count(*) FROM BusinessLedger")), 0);
    QCOMPARE(numberFrom(QStringLiteral("SELECT count(*) FROM AccountType")), typesBefore);
}

BRAIDMERE_TEST(TestPostTransactionDialog)

#include "TestPostTransactionDialog.moc"
