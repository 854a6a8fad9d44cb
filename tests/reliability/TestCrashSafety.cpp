// A write killed part way leaves the file whole: each multi-row write runs in a program of its own that
// dies by SIGKILL just before one of its changes to a file, at every change it makes (or at points spread
// evenly over them when it makes many). The file then passes SQLite's integrity check and holds all of
// the write or none of it; an upgrade killed part way finishes at the next start as if never stopped.
#include "books/PostTransaction.h"
#include "catalogue/PurchaseOrders.h"
#include "checkout/PostTicket.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseMaintenance.h"
#include "data/DatabaseStartup.h"
#include "data/SchemaUpgrade.h"
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/GiftCredit.h"
#include "tickets/TicketLines.h"
#include "users/Auth.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The most kill points tried for one write; a write with more changes is killed at points spread evenly.
constexpr int kMostKillPoints = 60;

QString databaseFile(const QString& home) {
    return QDir(home).filePath(QStringLiteral("BRDX.db"));
}

void removeDatabase(const QString& home) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(databaseFile(home) + QLatin1String(suffix));
    QDir(QDir(home).filePath(QStringLiteral("backups"))).removeRecursively();
}

struct Outcome {
    bool killed = false;
    long changes = 0;
    QString errors;
};

} // namespace

class TestCrashSafety : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void killedWriteIsAllOrNothing_data();
    void killedWriteIsAllOrNothing();
    void killedUserFileSaveLeavesOneWholeFile();
    void writerDyingOtherwiseIsNoKill();

private:
    QProcessEnvironment environment() const;
    // Runs the writer, to be killed before its change killAt (none when 0); abortAtKill makes it abort
    // there instead, as a sanitizer's finding would.
    Outcome runWriter(const QString& write, long killAt, bool abortAtKill = false);
    // A file in use: customers, tickets with gift carry-over, a booked appointment, ledger rows, a vendor,
    // products and a service in stock, the first ticket with a product and a service line and posted, a gift
    // log row, and free pages left by deleted rows.
    void makeUsedFile();
    // A file as the program was delivered, with older rows, for the upgrade.
    void makeDeliveredFile();
    // The whole file as text: every row, and for the upgrade the schema too; fails on a damaged file.
    QStringList contents(bool withSchema);
    // The backup the write left, if any, as text.
    QStringList backupContents();
    // The gift balance of the first ticket's customer, as a sale checks it.
    QString giftBalance();
};

QProcessEnvironment TestCrashSafety::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BRAIDMERE_HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/config"));
    return env;
}

Outcome TestCrashSafety::runWriter(const QString& write, long killAt, bool abortAtKill) {
    QProcess writer;
    writer.setProcessEnvironment(environment());
    QStringList arguments{write, QString::number(killAt)};
    if (abortAtKill)
        arguments << QStringLiteral("abort");
    writer.start(QStringLiteral(BRAIDMERE_PROGRAMS_DIR "/crash_writer"), arguments);
    Outcome outcome;
    if (!writer.waitForFinished(120000)) {
        writer.kill();
        writer.waitForFinished();
        outcome.errors = QStringLiteral("the writer did not finish");
        return outcome;
    }
    outcome.errors = QString::fromUtf8(writer.readAllStandardError());
    const QString out = QString::fromUtf8(writer.readAllStandardOutput()).trimmed();
    // Only the kill asked for counts: a writer that died otherwise (a sanitizer's finding aborts it) failed.
    outcome.killed = writer.exitStatus() == QProcess::CrashExit && out == QStringLiteral("killed");
    const bool exited = writer.exitStatus() == QProcess::NormalExit;
    if (exited && writer.exitCode() == 0 && out.startsWith(QStringLiteral("changes ")))
        outcome.changes = out.mid(8).toLong();
    else if (!outcome.killed && outcome.errors.isEmpty())
        outcome.errors = exited ? QStringLiteral("exit code %1: %2").arg(writer.exitCode()).arg(out)
                                : QStringLiteral("died unasked: %1").arg(out);
    return outcome;
}

void TestCrashSafety::makeUsedFile() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    const QStringList fill = {
        "INSERT INTO Customers (CustomerID, CompanyName) VALUES ('C1', 'O''Neil, Pat'), ('C2', 'Lee')",
        "INSERT INTO Orders (CustomerID, OrderDate, CashBalance) VALUES ('C1', '2025-02-01', 150000), "
        "('C1', '2025-06-30 16:45:00', 250000), ('C1', '2025-12-31', 0), ('C1', '2024-12-31', 70000), "
        "('C2', '2025-05-05', 90000)",
        "INSERT INTO tbl_Appointments (Employee, Customer, Task, StartMinutes, \"Date\", Length) VALUES "
        "('Ann', 'Smith', 'Color', 540, '2026-03-30', 45)",
    };
    for (const QString& sql : fill)
        RUN_OK(db, sql);
    for (int i = 1; i <= 3; ++i) {
        const Result<qint64> posted = PostTransaction({.description = QStringLiteral("Sale %1").arg(i),
                                                       .paymentId = QString::number(i),
                                                       .deposit = Money::fromUnits(10000 * i),
                                                       .accountType = QStringLiteral("Sales - Cuts"),
                                                       .date = QDate(2026, 3, 1)});
        QVERIFY2(posted.ok(), qPrintable(posted.error()));
    }
    // Paycheck 1, posted as a ledger row of its own.
    const Result<qint64> paycheckPosted = PostTransaction({.description = QStringLiteral("3"),
                                                           .paymentId = QStringLiteral("1"),
                                                           .withdrawal = Money::fromUnits(923500),
                                                           .accountType = QStringLiteral("Payroll"),
                                                           .date = QDate(2026, 3, 2)});
    QVERIFY2(paycheckPosted.ok(), qPrintable(paycheckPosted.error()));
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO Payroll (PayrollID, EmployeeID, DatePaid, TaxableThisPeriod, ledgerid) "
                   "VALUES (1, 3, '2026-03-02', 923500, %1)")
                   .arg(paycheckPosted.value()));
    // The first ledger row is what a check, a paycheck and a payable were posted as.
    for (const char* table : {"Echeck", "Payroll", "Supplier"})
        RUN_OK(db, QStringLiteral("INSERT INTO %1 (ledgerid) VALUES (1), (2)").arg(QLatin1String(table)));
    // Payable 1 is an invoice of $250.00 due on March 5.
    RUN_OK(db,
           QStringLiteral("UPDATE Supplier SET Name = 'Miller', InvoiceNumber = 'INV-7', Due = '2026-03-05', "
                          "AmountDue = 2500000 WHERE BusinessID = 1"));
    // Check 1 is a check of $40.00 written on March 5.
    RUN_OK(db, QStringLiteral("UPDATE Echeck SET \"Check\" = '1001', Memo = 'towels', Amount = 400000, "
                              "\"Date\" = '2026-03-05' WHERE RowKey = 1"));
    RUN_OK(db, QStringLiteral("INSERT INTO Suppliers (CompanyName) VALUES ('O''Neil Supply')"));
    const qint64 hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
    const qint64 cuts = addCategory(QStringLiteral("ServiceCategory"), QStringLiteral("Cuts"));
    const qint64 shine = addProduct({.name = QStringLiteral("Shine"),
                                     .sales = "12.50",
                                     .backBar = "3",
                                     .state = 6.5,
                                     .onHand = 10,
                                     .categoryId = hair});
    const qint64 gel =
        addProduct({.name = QStringLiteral("Gel"), .sales = "9", .onHand = 4, .categoryId = hair});
    const qint64 cut =
        addService({.name = QStringLiteral("Cut"), .sales = "35", .onHand = 2, .categoryId = cuts});
    for (const auto& [kind, item] :
         {std::pair{ItemKind::Product, shine}, std::pair{ItemKind::Service, cut}}) {
        const Result<qint64> line = AddTicketLine(kind, {1, item, QStringLiteral("2"), QStringLiteral("5")});
        QVERIFY2(line.ok(), qPrintable(line.error()));
    }
    // An order to the vendor with two lines, which the order deletion removes.
    const Result<qint64> order = StorePurchaseOrder(
        QDate(2026, 2, 27), valueOf(QStringLiteral("SELECT min(SupplierID) FROM Suppliers")).toLongLong(),
        {{shine, Quantity::fromUnits(120'000), Money::fromUnits(30'000)},
         {gel, Quantity::fromUnits(10'000), Money::fromUnits(150'000)}});
    QVERIFY2(order.ok(), qPrintable(order.error()));
    const Result<int> ticketPosted = PostTicket(1);
    QVERIFY2(ticketPosted.ok(), qPrintable(ticketPosted.error()));
    RUN_OK(db,
           QStringLiteral("INSERT INTO GiftCertificates (RowKey, GiftCertificateSoldAmount, PurchasedFor) "
                          "VALUES (1, 251000, 'O''Neil, Pat')"));
    // Pages left free by deleted rows, which compaction gives back.
    RUN_OK(db,
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                          "INSERT INTO OrderDetails (TicketID, ProductName) SELECT 1000 + i, "
                          "'Shampoo ' || i FROM n"));
    RUN_OK(db, QStringLiteral("DELETE FROM OrderDetails WHERE TicketID > 1000 AND TicketID % 3 <> 0"));
    CloseConnections();
}

void TestCrashSafety::makeDeliveredFile() {
    QVERIFY(OpenConnections().ok());
    QSqlDatabase db = GetConnection();
    const Result<void> created = CreateBaseTables(db);
    QVERIFY2(created.ok(), qPrintable(created.error()));
    const QStringList fill = {
        "CREATE UNIQUE INDEX PaymentID ON BusinessLedger (PaymentID)",
        "INSERT INTO Categories (CategoryID, CategoryName) VALUES (1, 'Color')",
        "INSERT INTO Products (ProductID, CategoryID, ProductName) VALUES (10, 1, 'Dye')",
        "INSERT INTO OrderDetails (OrderDetailID, TicketID, ProductID) VALUES (1, 1, 10), (2, 2, 99)",
        "INSERT INTO AccountType (AccountTypeID, AccountType) VALUES (1, 'Rent'), (5, 'Checks')",
        "INSERT INTO BusinessLedger (AccountID, PaymentID, TransactionID, AccountType) VALUES "
        "(1, 100, 1, 'Rent'), (2, 7, 5, 'Checks'), (3, 9, NULL, 'Supplies')",
        "INSERT INTO Echeck (AccountNumber, \"Check\") VALUES ('7', '1001')",
    };
    for (const QString& sql : fill)
        RUN_OK(db, sql);
    CloseConnections();
}

QStringList TestCrashSafety::contents(bool withSchema) {
    if (!OpenConnections().ok())
        return {QStringLiteral("<the file does not open>")};
    QSqlDatabase db = GetConnection();
    QStringList text;
    const Result<QStringList> problems = DatabaseMaintenance::integrityProblems(db);
    if (!problems || !problems.value().isEmpty())
        text << QStringLiteral("<damaged: %1>")
                    .arg(problems ? problems.value().join(QStringLiteral("; ")) : problems.error());
    if (withSchema)
        text << schemaText(db);
    const QStringList rows = dataDump(db);
    for (const QString& row : rows) {
        // The first manager account's password is hashed with a salt of its own at every upgrade: it is
        // compared by name.
        if (withSchema && row.startsWith(QStringLiteral("Users:")))
            text << row.section(u'|', 0, 0);
        else
            text << row;
    }
    CloseConnections();
    return text;
}

QString TestCrashSafety::giftBalance() {
    if (!OpenConnections().ok())
        return QStringLiteral("<the file does not open>");
    QSqlDatabase db = GetConnection();
    const Result<std::optional<CustomerPrepaid>> held = ReadCustomerPrepaid(db, QStringLiteral("C1"));
    CloseConnections();
    if (!held || !held.value())
        return QStringLiteral("<no balance: %1>").arg(held.error());
    return held.value()->giftBalance.toCurrency();
}

QStringList TestCrashSafety::backupContents() {
    QDirIterator found(QDir(home()).filePath(QStringLiteral("backups")), {QStringLiteral("BRDX.db")},
                       QDir::Files, QDirIterator::Subdirectories);
    if (!found.hasNext())
        return {};
    DatabaseMaintenance maintenance(found.next());
    QStringList text;
    const Result<RepairFindings> repaired = maintenance.repair();
    if (!repaired || !repaired.value().problems.isEmpty())
        text << QStringLiteral("<damaged backup>");
    return text;
}

void TestCrashSafety::killedWriteIsAllOrNothing_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("delivered"); // run on a file as delivered rather than one in use
    QTest::newRow("posting a sale under a new account type") << QStringLiteral("post") << false;
    QTest::newRow("booking a recurring series") << QStringLiteral("series") << false;
    QTest::newRow("purging a customer's gift carry-over") << QStringLiteral("purge") << false;
    QTest::newRow("adding a product line with its stock") << QStringLiteral("line") << false;
    QTest::newRow("removing a product line") << QStringLiteral("unline") << false;
    QTest::newRow("deleting a posted ticket") << QStringLiteral("delete ticket") << false;
    QTest::newRow("posting a ticket again") << QStringLiteral("post ticket") << false;
    QTest::newRow("posting a paycheck again") << QStringLiteral("repost paycheck") << false;
    QTest::newRow("posting a payable again") << QStringLiteral("repost payable") << false;
    QTest::newRow("posting a check again") << QStringLiteral("repost check") << false;
    QTest::newRow("selling with a gift certificate") << QStringLiteral("sale") << false;
    QTest::newRow("crediting a gift log row") << QStringLiteral("credit") << false;
    QTest::newRow("deleting a posted ledger row with its links")
        << QStringLiteral("delete ledger row") << false;
    QTest::newRow("renaming an account type with its rows") << QStringLiteral("rename account type") << false;
    QTest::newRow("restocking a product") << QStringLiteral("restock") << false;
    QTest::newRow("saving a new product") << QStringLiteral("product") << false;
    QTest::newRow("deleting two products") << QStringLiteral("delete products") << false;
    QTest::newRow("saving a purchase order with its lines") << QStringLiteral("order") << false;
    QTest::newRow("deleting a purchase order") << QStringLiteral("delete order") << false;
    QTest::newRow("compacting the file") << QStringLiteral("compact") << false;
    QTest::newRow("backing the file up") << QStringLiteral("backup") << false;
    QTest::newRow("upgrading a delivered file") << QStringLiteral("upgrade") << true;
}

void TestCrashSafety::killedWriteIsAllOrNothing() {
    QFETCH(QString, write);
    QFETCH(bool, delivered);

    CloseConnections();
    removeDatabase(home());
    if (delivered)
        makeDeliveredFile();
    else
        makeUsedFile();
    if (QTest::currentTestFailed())
        return;
    const QString fixture = home() + QStringLiteral("/fixture.db");
    QVERIFY(QFile::copy(databaseFile(home()), fixture));
    // An upgrade is checked once the next start has finished it.
    const auto settle = [&] {
        if (delivered) {
            const Result<void> started = StartDatabase();
            QVERIFY2(started.ok(), qPrintable(started.error()));
            CloseConnections();
        }
    };
    const QStringList before = contents(delivered);
    const QString balanceBefore = giftBalance();

    // The write run whole: what it changes, and how many changes to files it makes.
    const Outcome whole = runWriter(write, 0);
    QVERIFY2(!whole.killed && whole.changes > 0, qPrintable(whole.errors));
    settle();
    const QStringList after = contents(delivered);
    QVERIFY(!after.isEmpty() && !after.first().startsWith(QStringLiteral("<")));
    const QStringList backupAfter = backupContents();
    const QString balanceAfter = giftBalance();
    // The customer's $15.00, $25.00 and $7.00 of kept change, less the $20.00 the sale paid from it.
    if (write == QStringLiteral("sale"))
        QCOMPARE(QStringList({balanceBefore, balanceAfter}), QStringList({"$47.00", "$27.00"}));
    if (write == QStringLiteral("backup"))
        QVERIFY(backupAfter.isEmpty() && QFileInfo::exists(home() + QStringLiteral("/backups")));

    QList<long> points;
    for (long i = 1; i <= whole.changes; ++i)
        points << i;
    if (points.size() > kMostKillPoints) {
        points.clear();
        for (int i = 0; i < kMostKillPoints; ++i)
            points << 1 + long(double(i) * double(whole.changes - 1) / double(kMostKillPoints - 1));
    }
    int killed = 0;
    for (const long point : points) {
        removeDatabase(home());
        QVERIFY(QFile::copy(fixture, databaseFile(home())));
        const Outcome run = runWriter(write, point);
        const QString where =
            QStringLiteral("%1 killed before change %2 of %3").arg(write).arg(point).arg(whole.changes);
        QVERIFY2(run.killed, qPrintable(where + QStringLiteral(": ") + run.errors));
        ++killed;
        settle();
        const QStringList now = contents(delivered);
        if (delivered || write == QStringLiteral("compact") || write == QStringLiteral("backup"))
            QVERIFY2(now == (delivered ? after : before), qPrintable(where));
        else
            QVERIFY2(now == before || now == after, qPrintable(where));
        // The balance is spent whole or not at all, as the rows are.
        if (write == QStringLiteral("sale")) {
            const QString balance = giftBalance();
            QVERIFY2(balance == (now == after ? balanceAfter : balanceBefore),
                     qPrintable(where + u' ' + balance));
        }
        // A backup that reached its place is whole.
        QVERIFY2(backupContents().isEmpty(), qPrintable(where));
    }
    qInfo().noquote()
        << QStringLiteral("%1: killed at %2 of its %3 changes").arg(write).arg(killed).arg(whole.changes);
}

void TestCrashSafety::killedUserFileSaveLeavesOneWholeFile() {
    // Two users, then the writer saves them and the same with Kim added, in turn, until it is killed.
    UserRights owner;
    owner.userName = QStringLiteral("Owner");
    owner.password = QStringLiteral("s3cret");
    owner.grant(1);
    UserRights desk = owner;
    desk.userName = QStringLiteral("Desk");
    QVERIFY(Auth::WriteUsers({owner, desk}).ok());
    const QStringList two = {QStringLiteral("Owner"), QStringLiteral("Desk")};
    const QStringList three = two + QStringList{QStringLiteral("Kim")};

    QRandomGenerator random(38);
    constexpr int kKills = 25;
    for (int kill = 1; kill <= kKills; ++kill) {
        QProcess writer;
        writer.setProcessEnvironment(environment());
        writer.start(QStringLiteral(BRAIDMERE_PROGRAMS_DIR "/crash_writer"), {QStringLiteral("users")});
        QVERIFY(writer.waitForReadyRead(60000));
        QVERIFY(writer.readLine().startsWith("ready"));
        QThread::usleep(random.bounded(1000, 40000));
        writer.kill();
        QVERIFY(writer.waitForFinished(60000));
        // Killed, and by this kill: a writer that died before (a sanitizer's finding) said why on its
        // standard error.
        const QString errors = QString::fromUtf8(writer.readAllStandardError());
        QVERIFY2(writer.exitStatus() == QProcess::CrashExit && errors.isEmpty(), qPrintable(errors));

        QStringList names;
        for (int i = 1; i <= Auth::CountUsers(); ++i)
            names << Auth::GetUserByIndex(i).userName;
        QVERIFY2(names == two || names == three,
                 qPrintable(QStringLiteral("kill %1: %2").arg(kill).arg(names.join(u','))));
        // Signing in still works with the stored password.
        QVERIFY(Auth::GetUserAccess(QStringLiteral("Owner"), QStringLiteral("s3cret")).isValid());
    }
}

void TestCrashSafety::writerDyingOtherwiseIsNoKill() {
    // A writer that dies at its kill point but not by the kill (as a sanitizer's finding aborts it) is a
    // failure, never one of the kills the file must survive.
    CloseConnections();
    removeDatabase(home());
    makeUsedFile();
    if (QTest::currentTestFailed())
        return;
    const Outcome aborted = runWriter(QStringLiteral("post"), 1, true);
    QVERIFY(!aborted.killed);
    QVERIFY(!aborted.errors.isEmpty());
    const Outcome killed = runWriter(QStringLiteral("post"), 1);
    QVERIFY2(killed.killed, qPrintable(killed.errors));
}

BRAIDMERE_TEST(TestCrashSafety)

#include "TestCrashSafety.moc"
