// Two desks posting the same paycheck, invoice and check to the ledger at once, each a process of its own:
// whatever the order their reads and writes fall in, each item ends with one ledger row, and it is the
// row the item is linked to (a desk that read the item before the other posted it writes nothing).
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/Sanitized.h"
#include "support/TestCase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QThread>

#include <memory>
#include <vector>

using namespace braidmere;
using namespace braidmere::test;

class TestTwoDesksPostOnce : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void eachItemHasOneLinkedRow();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRAIDMERE_HOME"), home());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/config"));
        return env;
    }
};

void TestTwoDesksPostOnce::eachItemHasOneLinkedRow() {
    constexpr int kRounds = 40;
    QSqlDatabase db = GetConnection();
    // Paycheck 1 of $923.50 paid March 2, the invoice INV-7 of $250.00 due March 5 and check 1001 of $40.00
    // written March 5, none of them posted yet.
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO Payroll (PayrollID, EmployeeID, DatePaid, TaxableThisPeriod, ledgerid) "
                   "VALUES (1, 3, '2026-03-02', 9235000, 0)"));
    RUN_OK(db,
           QStringLiteral("INSERT INTO Supplier (BusinessID, Name, InvoiceNumber, Due, AmountDue, ledgerid) "
                          "VALUES (1, 'Miller', 'INV-7', '2026-03-05', 2500000, 0)"));
    RUN_OK(db, QStringLiteral("INSERT INTO Echeck (RowKey, \"Check\", Memo, Amount, \"Date\", ledgerid) "
                              "VALUES (1, '1001', 'towels', 400000, '2026-03-05', 0)"));
    CloseConnections();

    std::vector<std::unique_ptr<QProcess>> desks;
    for (int desk = 0; desk < 2; ++desk) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment());
        process->start(
            QStringLiteral(BRAIDMERE_PROGRAMS_DIR "/repost_desk"),
            {QString::number(kRounds), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
        QVERIFY(process->waitForStarted());
        desks.push_back(std::move(process));
    }
    // Both desks are open on the file before either posts.
    QThread::msleep(300);
    // Sent at once: a write left in QProcess's buffer would reach the second desk only as the test waits for
    // it, after the first has finished.
    for (const auto& process : desks)
        process->write("go\n");
    for (const auto& process : desks)
        QVERIFY(process->waitForBytesWritten());
    // How often a desk found an item posted by the other between its read and its post: none at all would
    // mean the desks took turns and the race was never run.
    int meanwhile = 0;
    for (const auto& process : desks) {
        QVERIFY2(process->waitForFinished(kSanitized ? 1200000 : 300000), qPrintable(process->errorString()));
        const QString errors = QString::fromUtf8(process->readAllStandardError());
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                 qPrintable(errors));
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QString said = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        qInfo().noquote() << said;
        const QRegularExpressionMatch found =
            QRegularExpression(QStringLiteral("found posted meanwhile (\\d+)")).match(said);
        QVERIFY2(found.hasMatch(), qPrintable(said));
        meanwhile += found.captured(1).toInt();
    }
    QVERIFY2(meanwhile > 0, "the two desks never posted an item between the other's read and post");

    QVERIFY(OpenConnections().ok());
    // Every row the ledger holds, and the row each item is linked to, which must be that one row.
    const QStringList rows =
        column(GetConnection(), QStringLiteral("SELECT AccountType || '|' || PaymentID || '|' || "
                                               "WithdrawalAmount || '|' || AccountID FROM "
                                               "BusinessLedger ORDER BY AccountType"));
    const auto linked = [](const QString& sql) { return scalar(GetConnection(), sql).toString(); };
    QCOMPARE(
        rows,
        (QStringList{
            QStringLiteral("Checks|1001|400000|") + linked(QStringLiteral("SELECT ledgerid FROM Echeck")),
            QStringLiteral("Payables|1|2500000|") + linked(QStringLiteral("SELECT ledgerid FROM Supplier")),
            QStringLiteral("Payroll|1|9235000|") + linked(QStringLiteral("SELECT ledgerid FROM Payroll")),
        }));
}

BRAIDMERE_TEST(TestTwoDesksPostOnce)

#include "TestTwoDesksPostOnce.moc"
