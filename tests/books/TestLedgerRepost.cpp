// Posting an item again (a paycheck here): the dialog asks with no transaction open, then one transaction
// removes the earlier ledger row, writes the new one and links the item to it; a failure changes nothing.
#include "books/LedgerRepost.h"
#include "books/screens/PostTransactionDialog.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QDialog>
#include <QPushButton>

#include <sqlite3.h>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The posting date; a successful post stores it in TransactionDate as 2026-03-02.
const QDate kPaid(2026, 3, 2);

// Reads a single value from the query as an integer.
qint64 repostNumber(const QString& sql) {
    return scalar(GetConnection(), sql).toLongLong();
}

// The ledger as "AccountID:PaymentID:withdrawal" per row, in AccountID order.
QString ledgerRows() {
    // group_concat over no rows gives NULL, so ifnull makes an empty ledger read as "". The inner
    // ORDER BY fixes the order in which the rows are joined.
    return scalar(GetConnection(),
                  QStringLiteral("SELECT ifnull(group_concat(r, ' '), '') FROM (SELECT AccountID || ':' || "
                                 "PaymentID || ':' || WithdrawalAmount AS r FROM BusinessLedger ORDER BY "
                                 "AccountID)"))
        .toString();
}

// Another desk's write, on a connection of its own to the same file.
QString otherDeskRuns(const QString& sql) {
    // A second connection opened straight through sqlite3, read-write without create, so the write
    // comes from outside the program's own connection. sqlite3_exec runs every ;-separated
    // statement in turn. An empty result means it worked; otherwise it holds SQLite's error text.
    sqlite3* db = nullptr;
    QString error;
    if (sqlite3_open_v2(DatabasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        error = QString::fromUtf8(sqlite3_errmsg(db));
    // Closed whether or not the open worked, as sqlite3_open_v2 can hand back a handle even when
    // it fails.
    sqlite3_close(db);
    return error;
}

// What the other desk did meanwhile: posted paycheck 10 as row 7, posted paycheck 9 again as row 7, or took
// paycheck 9's row 5 away.
const QString kOtherPosted = QStringLiteral(
    "INSERT INTO BusinessLedger (AccountID, PaymentID, WithdrawalAmount, AccountType) VALUES (7, 10, 880000, "
    "'Payroll'); UPDATE Payroll SET ledgerid = 7 WHERE PayrollID = 10");
// Row 5 is replaced by row 7 for the same paycheck 9, so its link moves from 5 to 7.
const QString kOtherPostedAgain = QStringLiteral(
    "DELETE FROM BusinessLedger WHERE AccountID = 5; INSERT INTO BusinessLedger (AccountID, PaymentID, "
    "WithdrawalAmount, AccountType) VALUES (7, 9, 880000, 'Payroll'); UPDATE Payroll SET ledgerid = 7 WHERE "
    "PayrollID = 9");
// Row 5 is deleted and paycheck 9's link goes back to 0, as if it had never been posted.
const QString kOtherRemoved = QStringLiteral(
    "DELETE FROM BusinessLedger WHERE AccountID = 5; UPDATE Payroll SET ledgerid = 0 WHERE PayrollID = 9");
const QString kPostedMeanwhile =
    QStringLiteral("Another desk has just posted this transaction to the ledger. Nothing was posted.");
const QString kRemovedMeanwhile =
    QStringLiteral("Another desk has just removed this transaction from the ledger. Nothing was posted.");
// Compared exactly, the \r\n and closing "?." included.
const QString kRemoveIt = QStringLiteral("This transaction has already been posted to the ledger. \r\n"
                                         "Would you like to remove the transaction?.");

} // namespace

class TestLedgerRepost : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void reposted_data();
    void reposted();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void changedLinkWritesNothing_data();
    void changedLinkWritesNothing();
    void postedMeanwhileAsksAgain_data();
    void postedMeanwhileAsksAgain();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Paycheck 9 was posted as ledger row 5; paycheck 10 was never posted.
        QSqlDatabase db = GetConnection();
        // The rent row 4 belongs to no paycheck and has to survive every case, showing that only
        // the paycheck's own row is touched.
        RUN_OK(db, QStringLiteral("INSERT INTO BusinessLedger (AccountID, PaymentID, WithdrawalAmount, "
                                  "AccountType) VALUES (4, 1, 10000, 'Rent'), (5, 9, 900000, 'Payroll')"));
        RUN_OK(db, QStringLiteral("INSERT INTO Payroll (PayrollID, EmployeeID, ledgerid) VALUES (9, 3, 5), "
                                  "(10, 3, 0)"));
    }
};

// In the ledger column "new" stands for the AccountID the repost assigns; with removeEarlier the
// dialog is told row 5 is the earlier posting.
void TestLedgerRepost::reposted_data() {
    QTest::addColumn<qint64>("payrollId");
    QTest::addColumn<bool>("removeEarlier");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("ledger");   // rows after, the new row written as "new"
    QTest::addColumn<QString>("ledgerId"); // the paycheck's ledgerid after
    QTest::addColumn<QStringList>("messages");
    const QString posted = QStringLiteral("Transaction has been posted.");
    const QString cancelled = QStringLiteral("Cancelled transaction posting.");
    // 92.50 is written as 925000 in WithdrawalAmount, ten thousand per unit, which matches row 5's
    // 900000 for 90.00.
    QTest::newRow("not posted, OK") << qint64(10) << false << true << "4:1:10000 5:9:900000 new:10:925000"
                                    << "new" << QStringList{posted};
    QTest::newRow("not posted, Cancel") << qint64(10) << false << false << "4:1:10000 5:9:900000"
                                        << "0" << QStringList{cancelled};
    QTest::newRow("posted, removed, OK") << qint64(9) << true << true << "4:1:10000 new:9:925000"
                                         << "new" << QStringList{posted};
    // Even on Cancel the earlier row 5 ends up gone and the link reset to 0; only the new row is
    // missing.
    QTest::newRow("posted, removed, Cancel") << qint64(9) << true << false << "4:1:10000"
                                             << "0" << QStringList{cancelled};
}

void TestLedgerRepost::reposted() {
    QFETCH(qint64, payrollId);
    QFETCH(bool, removeEarlier);
    QFETCH(bool, ok);
    QFETCH(QString, ledger);
    QFETCH(QString, ledgerId);
    QFETCH(QStringList, messages);
    bool lockFree = false;
    // Runs while ShowRepostPayroll waits on its dialog. BEGIN IMMEDIATE fails on this connection
    // if a transaction is already open on it, and fails while any other connection holds a write
    // lock; ROLLBACK then gives the lock straight back.
    prompts().answerDialog([&](QDialog& d) {
        // Nothing holds the database while the user decides: another writer could begin now.
        QSqlQuery probe(GetConnection());
        lockFree = probe.exec(QStringLiteral("BEGIN IMMEDIATE")) && probe.exec(QStringLiteral("ROLLBACK"));
        // Presses OK or Cancel by object name; d.result() is handed back as the dialog's answer.
        d.findChild<QPushButton*>(ok ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"))->click();
        return d.result();
    });
    // The earlier ledger row 5 is passed only for the already-posted paycheck 9; the description
    // is "3" and the payment ID is the paycheck number as text.
    const Result<PostOutcome> outcome = ShowRepostPayroll(
        {.table = QStringLiteral("Payroll"), .key = QStringLiteral("PayrollID"), .id = payrollId},
        removeEarlier ? std::optional<qint64>(5) : std::nullopt, QStringLiteral("3"),
        QString::number(payrollId), *Money::parse(u"92.50"), kPaid);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error()));
    // Checked after the call, because lockFree is only set inside the dialog callback.
    QVERIFY(lockFree);
    QCOMPARE(prompts().messages(), messages);

    // The highest AccountID after the call is the new row; after a Cancel it is just the highest
    // remaining row and only stands in for "new", which those rows then do not contain.
    const qint64 newRow = repostNumber(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger"));
    QCOMPARE(outcome.value().result, ok ? PostResult::Posted : PostResult::Cancelled);
    QCOMPARE(outcome.value().accountId, ok ? newRow : 0);
    QCOMPARE(ledgerRows(), QString(ledger).replace(QStringLiteral("new"), QString::number(newRow)));
    QCOMPARE(repostNumber(QStringLiteral("SELECT ledgerid FROM Payroll WHERE PayrollID = %1").arg(payrollId)),
             ledgerId == u"new" ? newRow : ledgerId.toLongLong());
    // A successful post stores the account type, the description given and the ISO date on the new
    // row.
    if (ok)
        QCOMPARE(scalar(GetConnection(),
                        QStringLiteral("SELECT AccountType || '|' || TransactionDescription || '|' || "
                                       "TransactionDate FROM BusinessLedger WHERE AccountID = %1")
                            .arg(newRow))
                     .toString(),
                 QStringLiteral("Payroll|3|2026-03-02"));
}

void TestLedgerRepost::failureChangesNothing_data() {
    // Each fault is put in place before the repost so the write fails at a chosen step.
    QTest::addColumn<QString>("fault"); // a statement that makes the write fail
    QTest::addColumn<qint64>("payrollId");
    QTest::addColumn<QString>("paymentId");
    QTest::addColumn<QString>("message");
    QTest::newRow("the insert fails")
        << "CREATE TRIGGER refuse BEFORE INSERT ON BusinessLedger BEGIN SELECT RAISE(ABORT, 'disk full'); END"
        << qint64(9) << "9"
        << "The transaction could not be posted: disk full";
    // The trigger aborts only the link update, and the ledger must still match what it was, so the
    // earlier row's removal and the insert are undone with it.
    QTest::newRow("the link fails") << "CREATE TRIGGER refuse BEFORE UPDATE OF ledgerid ON Payroll BEGIN "
                                       "SELECT RAISE(ABORT, 'locked'); END"
                                    << qint64(9) << "9"
                                    << "The transaction could not be posted: locked";
    // With the paycheck row gone the link has nothing to update, which is reported as a failure.
    QTest::newRow("the paycheck is gone")
        << "DELETE FROM Payroll WHERE PayrollID = 9" << qint64(9) << "9"
        << "The transaction could not be posted: the Payroll row it is posted "
           "for is no longer on file.";
    // An empty fault runs nothing; the empty payment ID alone is refused, with nothing posted.
    QTest::newRow("no payment ID") << "" << qint64(9) << ""
                                   << "The transaction has no PaymentID. Nothing was posted.";
}

void TestLedgerRepost::failureChangesNothing() {
    QFETCH(QString, fault);
    QFETCH(qint64, payrollId);
    QFETCH(QString, paymentId);
    QFETCH(QString, message);
    if (!fault.isEmpty())
        RUN_OK(GetConnection(), fault);
    // Both snapshots are taken after the fault is in place, so the "paycheck is gone" case
    // compares against Payroll without row 9.
    const QString before = ledgerRows();
    const QString linked =
        scalar(GetConnection(), QStringLiteral("SELECT group_concat(ledgerid) FROM Payroll")).toString();
    // Calls the write directly, with earlier row 5 and no dialog.
    const Result<qint64> written = RepostLedgerItem(
        {.table = QStringLiteral("Payroll"), .key = QStringLiteral("PayrollID"), .id = payrollId}, 5,
        LedgerPosting{.description = QStringLiteral("3"),
                      .paymentId = paymentId,
                      .withdrawal = *Money::parse(u"92.50"),
                      .accountType = QStringLiteral("Payroll"),
                      .date = kPaid});
    QVERIFY(!written.ok());
    QCOMPARE(written.error(), message);
    QCOMPARE(ledgerRows(), before);
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT group_concat(ledgerid) FROM Payroll")).toString(),
             linked);
    // The failed post leaves no 'Payroll' row in AccountType either.
    QCOMPARE(repostNumber(QStringLiteral("SELECT count(*) FROM AccountType WHERE AccountType = 'Payroll'")),
             0);
}

// read is what this desk saw before its dialog; linkedNow is the link the other desk left, which
// the failure must report.
void TestLedgerRepost::changedLinkWritesNothing_data() {
    QTest::addColumn<qint64>("payrollId");
    QTest::addColumn<qint64>("read"); // the ledgerid this desk read before its dialog
    QTest::addColumn<QString>("otherDesk");
    QTest::addColumn<qint64>("linkedNow");
    QTest::addColumn<QString>("ledger"); // as the other desk left it
    QTest::addColumn<QString>("message");
    QTest::newRow("read unposted, posted meanwhile")
        << qint64(10) << qint64(0) << kOtherPosted << qint64(7) << "4:1:10000 5:9:900000 7:10:880000"
        << kPostedMeanwhile;
    QTest::newRow("read posted, posted again meanwhile")
        << qint64(9) << qint64(5) << kOtherPostedAgain << qint64(7) << "4:1:10000 7:9:880000"
        << kPostedMeanwhile;
    QTest::newRow("read posted, removed meanwhile")
        << qint64(9) << qint64(5) << kOtherRemoved << qint64(0) << "4:1:10000" << kRemovedMeanwhile;
}

// Desk A read the paycheck's link and showed its dialog; desk B wrote in between; A's confirmed post must
// not put a second row in the ledger beside B's, nor take B's away unasked.
void TestLedgerRepost::changedLinkWritesNothing() {
    QFETCH(qint64, payrollId);
    QFETCH(qint64, read);
    QFETCH(QString, otherDesk);
    QFETCH(qint64, linkedNow);
    QFETCH(QString, ledger);
    QFETCH(QString, message);
    const LedgerItem item{
        .table = QStringLiteral("Payroll"), .key = QStringLiteral("PayrollID"), .id = payrollId};
    // Confirms the link this desk reads before the other desk writes.
    QCOMPARE(repostNumber(QStringLiteral("SELECT ledgerid FROM Payroll WHERE PayrollID = %1").arg(payrollId)),
             read);
    // The other desk's write must itself succeed, or the case would test nothing.
    const QString wrote = otherDeskRuns(otherDesk);
    QVERIFY2(wrote.isEmpty(), qPrintable(wrote));
    const LedgerPosting posting{.description = QStringLiteral("3"),
                                .paymentId = QString::number(payrollId),
                                .withdrawal = *Money::parse(u"92.50"),
                                .accountType = QStringLiteral("Payroll"),
                                .date = kPaid};
    // A read link of 0 means nothing was posted, so there is no earlier row to remove.
    const std::optional<qint64> earlier = read ? std::optional<qint64>(read) : std::nullopt;

    // RepostLedgerItemAsRead reports the link it found at write time together with the message;
    // RepostLedgerItem gives the same message as plain error text. The first call writes nothing,
    // so the second meets the same state.
    const Result<qint64, RepostFailure> asRead = RepostLedgerItemAsRead(item, earlier, posting);
    QVERIFY(!asRead.ok());
    QCOMPARE(asRead.failure().linkedNow, std::optional<qint64>(linkedNow));
    QCOMPARE(asRead.failure().message, message);
    const Result<qint64> plain = RepostLedgerItem(item, earlier, posting);
    QVERIFY(!plain.ok());
    QCOMPARE(plain.error(), message);

    // The ledger and the link stay exactly as the other desk left them.
    QCOMPARE(ledgerRows(), ledger);
    QCOMPARE(repostNumber(QStringLiteral("SELECT ledgerid FROM Payroll WHERE PayrollID = %1").arg(payrollId)),
             linkedNow);
    QCOMPARE(repostNumber(QStringLiteral("SELECT count(*) FROM AccountType WHERE AccountType = 'Payroll'")),
             0);
}

void TestLedgerRepost::postedMeanwhileAsksAgain_data() {
    QTest::addColumn<qint64>("payrollId");
    QTest::addColumn<bool>("removeEarlier");
    QTest::addColumn<QString>("otherDesk");
    // Answer 0 queues no replies: no question should be asked again.
    QTest::addColumn<int>("answer");     // to the question asked again; 0: none asked
    QTest::addColumn<QString>("ledger"); // rows after, this desk's row written as "new"
    QTest::addColumn<QString>("ledgerId");
    QTest::addColumn<QStringList>("messages");
    const QString posted = QStringLiteral("Transaction has been posted.");
    // Keeping the other desk's row leaves its row 7 and link 7 and gives no posted message, and
    // the outcome is Cancelled.
    QTest::newRow("unposted, posted meanwhile, keep it")
        << qint64(10) << false << kOtherPosted << int(PromptButton::No) << "4:1:10000 5:9:900000 7:10:880000"
        << "7" << QStringList{kPostedMeanwhile, kRemoveIt};
    QTest::newRow("unposted, posted meanwhile, replace it")
        << qint64(10) << false << kOtherPosted << int(PromptButton::Yes)
        << "4:1:10000 5:9:900000 new:10:925000"
        << "new" << QStringList{kPostedMeanwhile, kRemoveIt, posted};
    QTest::newRow("posted, posted again meanwhile, replace it")
        << qint64(9) << true << kOtherPostedAgain << int(PromptButton::Yes) << "4:1:10000 new:9:925000"
        << "new" << QStringList{kPostedMeanwhile, kRemoveIt, posted};
    QTest::newRow("posted, posted again meanwhile, keep it")
        << qint64(9) << true << kOtherPostedAgain << int(PromptButton::No) << "4:1:10000 7:9:880000"
        << "7" << QStringList{kPostedMeanwhile, kRemoveIt};
    // The row this desk was to remove is gone already: what is left to do is the new row.
    QTest::newRow("posted, removed meanwhile")
        << qint64(9) << true << kOtherRemoved << 0 << "4:1:10000 new:9:925000"
        << "new" << QStringList{posted};
}

void TestLedgerRepost::postedMeanwhileAsksAgain() {
    QFETCH(qint64, payrollId);
    QFETCH(bool, removeEarlier);
    QFETCH(QString, otherDesk);
    QFETCH(int, answer);
    QFETCH(QString, ledger);
    QFETCH(QString, ledgerId);
    QFETCH(QStringList, messages);
    QString wrote = QStringLiteral("the dialog was not shown");
    // The other desk writes inside the callback, after this desk read the link but before it
    // writes; wrote starts non-empty so a dialog that was never shown fails the check below.
    prompts().answerDialog([&](QDialog& d) {
        // The other desk posts while this one's dialog is on screen.
        wrote = otherDeskRuns(otherDesk);
        d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        return d.result();
    });
    // Replies are queued in the order the prompts come: OK to the notice that another desk posted,
    // then Yes or No to removing its row.
    if (answer != 0) {
        prompts().answer(PromptButton::Ok); // that another desk posted it
        prompts().answer(PromptButton(answer));
    }
    const Result<PostOutcome> outcome = ShowRepostPayroll(
        {.table = QStringLiteral("Payroll"), .key = QStringLiteral("PayrollID"), .id = payrollId},
        removeEarlier ? std::optional<qint64>(5) : std::nullopt, QStringLiteral("3"),
        QString::number(payrollId), *Money::parse(u"92.50"), kPaid);
    QVERIFY2(wrote.isEmpty(), qPrintable(wrote));
    QVERIFY2(outcome.ok(), qPrintable(outcome.error()));
    QCOMPARE(prompts().messages(), messages);
    // The notice must carry the payroll title, and the remove question must offer only Yes and No.
    for (const ScriptedPrompts::Shown& shown : prompts().shown()) {
        if (shown.text == kPostedMeanwhile)
            QCOMPARE(shown.title, QStringLiteral("Post Payroll Transaction."));
        if (shown.text == kRemoveIt)
            QCOMPARE(shown.buttons, PromptButton::Yes | PromptButton::No);
    }

    const qint64 newRow = repostNumber(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger"));
    // Only rows whose ledgerId is "new" end with this desk's row written; the rest keep the other
    // desk's posting and are Cancelled.
    const bool replaced = ledgerId == u"new";
    QCOMPARE(outcome.value().result, replaced ? PostResult::Posted : PostResult::Cancelled);
    QCOMPARE(outcome.value().accountId, replaced ? newRow : 0);
    QCOMPARE(ledgerRows(), QString(ledger).replace(QStringLiteral("new"), QString::number(newRow)));
    QCOMPARE(repostNumber(QStringLiteral("SELECT ledgerid FROM Payroll WHERE PayrollID = %1").arg(payrollId)),
             replaced ? newRow : ledgerId.toLongLong());
}

BRAIDMERE_TEST(TestLedgerRepost)

#include "TestLedgerRepost.moc"
