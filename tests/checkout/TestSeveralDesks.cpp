// Several copies of the program selling on one database file at once, each a process of its own: every step
// of every desk's checkouts is done (a desk waits its turn for the file, never fails for it), every number
// the desks take from the file (ticket, payment) is taken once, and one gift balance is spent once.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/Sanitized.h"
#include "support/TestCase.h"
#include "tickets/TicketCreation.h"
#include "tickets/TicketLines.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <memory>
#include <vector>

using namespace braidmere;
using namespace braidmere::test;

class TestSeveralDesks : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void eightDesksSellAtOnce();
    void twoDesksSpendOneGiftBalance();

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

void TestSeveralDesks::eightDesksSellAtOnce() {
    constexpr int kDesks = 8;
    constexpr int kCheckouts = 30;
    // 12.50 at 6.5% and a 35.00 service at 10% off: 13.3125 + 31.50.
    const qint64 shine =
        addProduct({.name = QStringLiteral("Shine"), .sales = "12.50", .state = 6.5, .onHand = 1000});
    const qint64 cut = addService({.name = QStringLiteral("Cut"), .sales = "35", .onHand = 1000});
    for (int desk = 1; desk <= kDesks; ++desk)
        addCustomer(QStringLiteral("C%1").arg(desk), QStringLiteral("O'Neil %1").arg(desk));
    CloseConnections();

    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int desk = 1; desk <= kDesks; ++desk) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment());
        process->start(QStringLiteral(BRAIDMERE_PROGRAMS_DIR "/checkout_worker"),
                       {QStringLiteral("sell"), QStringLiteral("Desk %1").arg(desk),
                        QString::number(kCheckouts), QStringLiteral("C%1").arg(desk), QString::number(shine),
                        QString::number(cut)});
        desks.push_back(std::move(process));
    }
    QSet<qint64> tickets;
    for (const auto& process : desks) {
        QVERIFY2(process->waitForFinished(kSanitized ? 1200000 : 300000), qPrintable(process->errorString()));
        const QString errors = QString::fromUtf8(process->readAllStandardError());
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                 qPrintable(errors));
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QStringList made =
            QString::fromUtf8(process->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(made.size(), kCheckouts);
        for (const QString& number : made)
            tickets.insert(number.toLongLong());
    }
    qInfo().noquote() << QStringLiteral("%1 desks of %2 checkouts in %3 ms")
                             .arg(kDesks)
                             .arg(kCheckouts)
                             .arg(clock.elapsed());

    QVERIFY(OpenConnections().ok());
    // No desk was handed a number another desk had.
    QCOMPARE(tickets.size(), kDesks * kCheckouts);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM Orders")).toInt(), kDesks * kCheckouts);
    QCOMPARE(
        valueOf(QStringLiteral("SELECT count(DISTINCT TicketID1) FROM Orders WHERE TicketID1 = TicketID"))
            .toInt(),
        kDesks * kCheckouts);
    // Every ticket was sold and posted whole: two ledger rows, each with a payment number of its own.
    QCOMPARE(
        valueOf(QStringLiteral("SELECT count(*) FROM Orders WHERE Memo = 'Closed' AND CashAMT = AllTotal "
                               "AND AmountTendered = AllTotal"))
            .toInt(),
        kDesks * kCheckouts);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM BusinessLedger")).toInt(), 2 * kDesks * kCheckouts);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(DISTINCT PaymentID) FROM BusinessLedger")).toInt(),
             2 * kDesks * kCheckouts);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(DISTINCT TicketID) FROM BusinessLedger")).toInt(),
             kDesks * kCheckouts);
    // Each desk's customer has its own thirty tickets, and the stock went down once per line.
    for (int desk = 1; desk <= kDesks; ++desk)
        QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM Orders WHERE CustomerID = ?"),
                         {QStringLiteral("C%1").arg(desk)})
                     .toInt(),
                 kCheckouts);
    QCOMPARE(
        valueOf(QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"), {shine}).toInt(),
        1000 - kDesks * kCheckouts);
    QCOMPARE(
        valueOf(QStringLiteral("SELECT StartingQuantity FROM Services WHERE ServiceID = ?"), {cut}).toInt(),
        1000 - kDesks * kCheckouts);
}

void TestSeveralDesks::twoDesksSpendOneGiftBalance() {
    // Pat holds $50 of gift value; each desk has a $50 ticket of Pat's to sell by gift certificate.
    const qint64 color = addService({.name = QStringLiteral("Color"), .sales = "50", .onHand = 10});
    addCustomer(QStringLiteral("C9"), QStringLiteral("O'Neil"));
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE Customers SET GiftCardBalance = 500000 WHERE CustomerID = 'C9'"));
    QList<qint64> tickets;
    for (int desk = 0; desk < 2; ++desk) {
        const Result<qint64> ticket = CreateTicket({.customerId = QStringLiteral("C9"),
                                                    .orderDate = QDate(2026, 3, 14),
                                                    .employee = QStringLiteral("HOUSE")});
        QVERIFY2(ticket.ok(), qPrintable(ticket.error()));
        const Result<qint64> line =
            AddTicketLine(ItemKind::Service, {ticket.value(), color, QStringLiteral("1"), QString()});
        QVERIFY2(line.ok(), qPrintable(line.error()));
        tickets << ticket.value();
    }
    CloseConnections();

    std::vector<std::unique_ptr<QProcess>> desks;
    for (const qint64 ticket : tickets) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment());
        process->start(QStringLiteral(BRAIDMERE_PROGRAMS_DIR "/checkout_worker"),
                       {QStringLiteral("gift"), QString::number(ticket)});
        QVERIFY(process->waitForStarted());
        desks.push_back(std::move(process));
    }
    // Both desks are open on the file before either sells.
    QThread::msleep(300);
    // Sent to both before either is waited for: a write stays buffered until its process is waited on.
    for (const auto& process : desks)
        process->write("go\n");
    for (const auto& process : desks)
        QVERIFY(process->waitForBytesWritten());
    int sold = 0;
    QString refusal;
    for (const auto& process : desks) {
        QVERIFY2(process->waitForFinished(kSanitized ? 600000 : 120000), qPrintable(process->errorString()));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        const QString errors = QString::fromUtf8(process->readAllStandardError()).trimmed();
        if (process->exitCode() == 0) {
            ++sold;
            QVERIFY2(errors.isEmpty(), qPrintable(errors));
        } else {
            QVERIFY2(process->exitCode() == 3, qPrintable(errors));
            refusal = errors;
        }
    }
    QCOMPARE(sold, 1);
    QVERIFY2(refusal.contains(QStringLiteral("Gift Certificate Amount")), qPrintable(refusal));

    QVERIFY(OpenConnections().ok());
    // Pat's $50 paid one ticket; the other holds no gift payment and was not closed.
    QCOMPARE(
        valueOf(QStringLiteral("SELECT sum(PaymentGiftCertificateAMT) FROM Orders WHERE CustomerID = 'C9'"))
            .toLongLong(),
        500000);
    QCOMPARE(
        valueOf(QStringLiteral("SELECT count(*) FROM Orders WHERE CustomerID = 'C9' AND Memo = 'Closed'"))
            .toInt(),
        1);
}

BRAIDMERE_TEST(TestSeveralDesks)

#include "TestSeveralDesks.moc"
