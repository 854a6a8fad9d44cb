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

using namespace braidmere;
using namespace braidmere::test;

namespace {

const QDate kPaid(2026, 3, 2);

qint64 repostNumber(const QString& sql) {
    return scalar(GetConnection(), sql).toLongLong();
}

// The ledger as "AccountID:PaymentID:withdrawal" per row, in AccountID order.
QString ledgerRows() {
    return scalar(GetConnection(),
                  QStringLiteral("SELECT ifnull(group_concat(r, ' '), '') FROM (SELECT AccountID || ':' || "
                                 "PaymentID || ':' || WithdrawalAmount AS r FROM BusinessLedger ORDER BY "
                                 "AccountID)"))
        .toString();
}

} // namespace

class TestLedgerRepost : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void reposted_data();
    void reposted();
    void failureChangesNothing_data();
    void failureChangesNothing();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Paycheck 9 was posted as ledger row 5; paycheck 10 was never posted.
        QSqlDatabase db = GetConnection();
        RUN_OK(db, QStringLiteral("INSERT INTO BusinessLedger (AccountID, PaymentID, WithdrawalAmount, "
                                  "AccountType) VALUES (4, 1, 10000, 'Rent'), (5, 9, 900000, 'Payroll')"));
        RUN_OK(db, QStringLiteral("INSERT INTO Payroll (PayrollID, EmployeeID, ledgerid) VALUES (9, 3, 5), "
                                  "(10, 3, 0)"));
    }
};

void TestLedgerRepost::reposted_data() {
    QTest::addColumn<qint64>("payrollId");
    QTest::addColumn<bool>("removeEarlier");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("ledger");   // rows after, the new row written as "new"
    QTest::addColumn<QString>("ledgerId"); // the paycheck's ledgerid after
    QTest::addColumn<QStringList>("messages");
    const QString posted = QStringLiteral("Transaction has been posted.");
    const QString cancelled = QStringLiteral("Cancelled transaction posting.");
    QTest::newRow("not posted, OK") << qint64(10) << false << true << "4:1:10000 5:9:900000 new:10:925000"
                                    << "new" << QStringList{posted};
    QTest::newRow("not posted, Cancel") << qint64(10) << false << false << "4:1:10000 5:9:900000"
                                        << "0" << QStringList{cancelled};
    QTest::newRow("posted, removed, OK") << qint64(9) << true << true << "4:1:10000 new:9:925000"
                                         << "new" << QStringList{posted};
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
    prompts().answerDialog([&](QDialog& d) {
        // Nothing holds the database while the user decides: another writer could begin now.
        QSqlQuery probe(GetConnection());
        lockFree = probe.exec(QStringLiteral("BEGIN IMMEDIATE")) && probe.exec(QStringLiteral("ROLLBACK"));
        d.findChild<QPushButton*>(ok ? QStringLiteral("cmdOk") : QStringLiteral("cmdCancel"))->click();
        return d.result();
    });
    const Result<PostOutcome> outcome = ShowRepostPayroll(
        {.table = QStringLiteral("Payroll"), .key = QStringLiteral("PayrollID"), .id = payrollId},
        removeEarlier ? std::optional<qint64>(5) : std::nullopt, QStringLiteral("3"),
        QString::number(payrollId), *Money::parse(u"92.50"), kPaid);
    QVERIFY2(outcome.ok(), qPrintable(outcome.error()));
    QVERIFY(lockFree);
    QCOMPARE(prompts().messages(), messages);

    const qint64 newRow = repostNumber(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger"));
    QCOMPARE(outcome.value().result, ok ? PostResult::Posted : PostResult::Cancelled);
    QCOMPARE(outcome.value().accountId, ok ? newRow : 0);
    QCOMPARE(ledgerRows(), QString(ledger).replace(QStringLiteral("new"), QString::number(newRow)));
    QCOMPARE(repostNumber(QStringLiteral("SELECT ledgerid FROM Payroll WHERE PayrollID = %1").arg(payrollId)),
             ledgerId == u"new" ? newRow : ledgerId.toLongLong());
    if (ok)
        QCOMPARE(scalar(GetConnection(),
                        QStringLiteral("SELECT AccountType || '|' || TransactionDescription || '|' || "
                                       "TransactionDate FROM BusinessLedger WHERE AccountID = %1")
                            .arg(newRow))
                     .toString(),
                 QStringLiteral("Payroll|3|2026-03-02"));
}

void TestLedgerRepost::failureChangesNothing_data() {
    QTest::addColumn<QString>("fault"); // a statement that makes the write fail
    QTest::addColumn<qint64>("payrollId");
    QTest::addColumn<QString>("paymentId");
    QTest::addColumn<QString>("message");
    QTest::newRow("the insert fails")
        << "CREATE TRIGGER refuse BEFORE INSERT ON BusinessLedger BEGIN SELECT RAISE(ABORT, 'disk full'); END"
        << qint64(9) << "9"
        << "The transaction could not be posted: disk full";
    QTest::newRow("the link fails") << "CREATE TRIGGER refuse BEFORE UPDATE OF ledgerid ON Payroll BEGIN "
                                       "SELECT RAISE(ABORT, 'locked'); END"
                                    << qint64(9) << "9"
                                    << "The transaction could not be posted: locked";
    QTest::newRow("the paycheck is gone")
        << "DELETE FROM Payroll WHERE PayrollID = 9" << qint64(9) << "9"
        << "The transaction could not be posted: the Payroll row it is posted "
           "for is no longer on file.";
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
    const QString before = ledgerRows();
    const QString linked =
        scalar(GetConnection(), QStringLiteral("SELECT group_concat(ledgerid) FROM Payroll")).toString();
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
    QCOMPARE(repostNumber(QStringLiteral("SELECT count(*) FROM AccountType WHERE AccountType = 'Payroll'")),
             0);
}

BRAIDMERE_TEST(TestLedgerRepost)

#include "TestLedgerRepost.moc"
