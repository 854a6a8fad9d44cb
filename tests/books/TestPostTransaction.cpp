// The ledger-posting routine on a real database: one row per posting, account types found or created.
#include "books/PostTransaction.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QProcess>

#include <memory>
#include <vector>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The date every posting in this file carries unless a test overrides it; postsOneRow expects it
// back as the text "2026-03-14".
const QDate kDate(2026, 3, 14);

// Runs the statement with its bound values on the shared connection and reads the first column of
// the first row as a 64-bit integer, so it serves both for counts and for single ids such as
// max(AccountID).
qint64 count(const QString& sql, const QVariantList& values = {}) {
    return scalar(GetConnection(), sql, values).toLongLong();
}

// A ticket line's posting: the line amount as deposit, its tax as withdrawal.
LedgerPosting ticketLine(const QString& description, const QString& accountType, const QString& paymentId) {
    // Amounts are stored scaled by 10000, so this deposit of 45 is expected back as 450000 and the
    // withdrawal of 3.15 as 31500; transaction and ticket ids are both 12.
    return {.transactionId = 12,
            .description = description,
            .paymentId = paymentId,
            .withdrawal = *Money::parse(u"3.15"),
            .deposit = *Money::parse(u"45"),
            .accountType = accountType,
            .date = kDate,
            .ticketId = 12};
}

} // namespace

class TestPostTransaction : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void postsOneRow();
    void accountTypes_data();
    void accountTypes();
    void refusedPostingWritesNothing_data();
    void refusedPostingWritesNothing();
    void failedInsertKeepsNoNewType();
    void severalDesksPostAtOnce();

private:
    // Each test slot starts on its own fresh database, so rows and account types from one test
    // never reach the next.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

// The payment id " 7 " carries spaces yet must be stored as the integer 7 (typeof gives
// "integer"), so the posting trims and converts it rather than storing the text.
void TestPostTransaction::postsOneRow() {
    const Result<qint64> posted = PostTransaction(
        ticketLine(QStringLiteral("O'Neil's Shine"), QStringLiteral("Sales - Hair"), QStringLiteral(" 7 ")));
    QVERIFY2(posted.ok(), qPrintable(posted.error()));
    // The id PostTransaction returns must be that of the row it wrote, which on an empty ledger is
    // the highest AccountID.
    QCOMPARE(posted.value(), count(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger")));

    // The "Sales - Hair" type must exist after the posting; its id is what AccountNumber and
    // AccountTypeID are checked against below.
    const qint64 typeId = count(QStringLiteral("SELECT AccountTypeID FROM AccountType WHERE AccountType = ?"),
                                {QStringLiteral("Sales - Hair")});
    QVERIFY(typeId > 0);
    QSqlQuery row(GetConnection());
    row.prepare(QStringLiteral("SELECT TransactionID, TransactionDescription, PaymentID, typeof(PaymentID), "
                               "AccountNumber, AccountType, "
                               "AccountTypeID, CreditDebit, TransactionAmount, TransactionAmountNeg, "
                               "DepositAmount, WithdrawalAmount, "
                               "TransactionDate, TicketID, Notes FROM BusinessLedger WHERE AccountID = ?"));
    row.addBindValue(posted.value());
    QVERIFY(row.exec() && row.next());
    // Listed in the query's column order: a type created by the posting gets its own id as
    // AccountNumber and "Credit" as its side; TransactionAmount repeats the deposit (450000) and
    // TransactionAmountNeg repeats the withdrawal (31500).
    const QVariantList expected = {12,
                                   QStringLiteral("O'Neil's Shine"),
                                   7,
                                   QStringLiteral("integer"),
                                   typeId,
                                   QStringLiteral("Sales - Hair"),
                                   typeId,
                                   QStringLiteral("Credit"),
                                   450000,
                                   31500,
                                   450000,
                                   31500,
                                   QStringLiteral("2026-03-14"),
                                   12};
    // Comparing as strings lets integers, text and dates be checked alike; the loop covers the
    // first 14 columns only, so Notes at index 14 is checked separately for NULL.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(row.value(i).toString(), expected[i].toString());
    QVERIFY(row.value(14).isNull());
}

// A stored type is matched by name regardless of letter case, and the ledger rows then take its
// stored spelling, side and number; a name with no match makes a new "Credit" type.
void TestPostTransaction::accountTypes_data() {
    QTest::addColumn<QString>("stored"); // an account type on file before posting, "" for none
    QTest::addColumn<QString>("posted");
    QTest::addColumn<QString>("ledgerType");   // AccountType on the ledger rows
    QTest::addColumn<QString>("creditDebit");  // CreditDebit on the ledger rows
    QTest::addColumn<qint64>("accountNumber"); // 0: the type's own AccountTypeID
    QTest::newRow("same letter case") << "Payables"
                                      << "Payables"
                                      << "Payables"
                                      << "Debit" << qint64(2100);
    QTest::newRow("other letter case") << "Payables"
                                       << "pAYABLES"
                                       << "Payables"
                                       << "Debit" << qint64(2100);
    QTest::newRow("new type") << ""
                              << "Sales - Nails"
                              << "Sales - Nails"
                              << "Credit" << qint64(0);
    QTest::newRow("new type with an apostrophe") << ""
                                                 << "Owner's Draw"
                                                 << "Owner's Draw"
                                                 << "Credit" << qint64(0);
}

void TestPostTransaction::accountTypes() {
    QFETCH(QString, stored);
    QFETCH(QString, posted);
    QFETCH(QString, ledgerType);
    QFETCH(QString, creditDebit);
    QFETCH(qint64, accountNumber);
    // The type goes on file with the row's own side and number, so a match can be told apart from
    // a newly made type by those values.
    if (!stored.isEmpty())
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO AccountType (AccountType, CreditDebit, AccountNumber) VALUES (?, ?, ?)"),
               {stored, creditDebit, accountNumber});
    // Counted after any stored type is inserted, so only types the postings create show up in the
    // difference below.
    const qint64 typesBefore = count(QStringLiteral("SELECT count(*) FROM AccountType"));

    // Posting twice under the name writes two rows under one type: nothing looks for an earlier posting.
    for (const QString& payment : {QStringLiteral("1"), QStringLiteral("1")}) {
        const Result<qint64> result = PostTransaction(ticketLine(QStringLiteral("Item"), posted, payment));
        QVERIFY2(result.ok(), qPrintable(result.error()));
    }
    // Exactly one new type when none was stored and none otherwise, so the second posting reuses
    // whatever the first found or made.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM AccountType")),
             typesBefore + (stored.isEmpty() ? 1 : 0));
    QSqlQuery type(GetConnection());
    type.prepare(QStringLiteral(
        "SELECT AccountTypeID, AccountNumber, CreditDebit FROM AccountType WHERE AccountType = ?"));
    // Looked up by the stored spelling: for "other letter case" this is "Payables", not the posted
    // "pAYABLES".
    type.addBindValue(ledgerType);
    QVERIFY(type.exec() && type.next());
    const qint64 typeId = type.value(0).toLongLong();
    // For a new type with, say, id 7, the expected number is 7; for the Payables rows it stays
    // 2100.
    const qint64 number = accountNumber == 0 ? typeId : accountNumber;
    QCOMPARE(type.value(1).toLongLong(), number);
    QCOMPARE(type.value(2).toString(), creditDebit);

    // Each ledger row is folded into one "type|id|number|side" string, for example
    // "Payables|<id>|2100|Debit", and both rows must give the same string.
    QCOMPARE(
        column(GetConnection(),
               QStringLiteral("SELECT AccountType || '|' || AccountTypeID || '|' || AccountNumber || '|' || "
                              "CreditDebit FROM BusinessLedger ORDER BY AccountID")),
        QStringList(2,
                    QStringLiteral("%1|%2|%3|%4").arg(ledgerType).arg(typeId).arg(number).arg(creditDebit)));
}

// Refused cases: an empty or whitespace-only payment id, any text that is not a whole number
// (letters, a grouping comma, a fraction), and an invalid date, each with its exact message.
void TestPostTransaction::refusedPostingWritesNothing_data() {
    QTest::addColumn<QString>("paymentId");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("error");
    const QString notWhole =
        QStringLiteral("The PaymentID must be a whole number; \"%1\" is not. Nothing was posted.");
    QTest::newRow("empty payment ID")
        << "" << kDate << "The transaction has no PaymentID. Nothing was posted.";
    QTest::newRow("blank payment ID")
        << "  " << kDate << "The transaction has no PaymentID. Nothing was posted.";
    QTest::newRow("letters in the payment ID") << "A-101" << kDate << notWhole.arg(QStringLiteral("A-101"));
    QTest::newRow("grouped payment ID") << "1,001" << kDate << notWhole.arg(QStringLiteral("1,001"));
    QTest::newRow("fraction as payment ID") << "5.5" << kDate << notWhole.arg(QStringLiteral("5.5"));
    QTest::newRow("no date") << "5" << QDate() << "The transaction has no valid date. Nothing was posted.";
}

// The type "Sales - New" is not on file, so finding it absent afterwards shows a refused posting
// leaves neither a ledger row nor a new type behind.
void TestPostTransaction::refusedPostingWritesNothing() {
    QFETCH(QString, paymentId);
    QFETCH(QDate, date);
    QFETCH(QString, error);
    LedgerPosting posting = ticketLine(QStringLiteral("Item"), QStringLiteral("Sales - New"), paymentId);
    // Only the "no date" row changes the date; every other row keeps kDate.
    posting.date = date;
    const Result<qint64> result = PostTransaction(posting);
    QVERIFY(!result.ok());
    QCOMPARE(result.error(), error);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM BusinessLedger")), 0);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM AccountType WHERE AccountType = 'Sales - New'")), 0);
}

// The type insert comes before the ledger insert, so the type being absent afterwards shows both
// writes are undone together. The error must start with the posting's own prefix and carry the
// trigger's RAISE text.
void TestPostTransaction::failedInsertKeepsNoNewType() {
    // The ledger refuses every insert, after the type has been created for the posting.
    RUN_OK(GetConnection(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON BusinessLedger "
                                           "BEGIN SELECT RAISE(ABORT, 'the ledger is closed'); END"));
    const Result<qint64> result = PostTransaction(
        ticketLine(QStringLiteral("Item"), QStringLiteral("Sales - New"), QStringLiteral("3")));
    QVERIFY(!result.ok());
    QVERIFY2(result.error().startsWith(QStringLiteral("The transaction could not be posted: ")),
             qPrintable(result.error()));
    QVERIFY2(result.error().contains(QStringLiteral("the ledger is closed")), qPrintable(result.error()));
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM AccountType WHERE AccountType = 'Sales - New'")), 0);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM BusinessLedger")), 0);
}

void TestPostTransaction::severalDesksPostAtOnce() {
    // Four copies of the program post to one file at once; each waits its turn for the write.
    constexpr int kDesks = 4;
    // With four desks this makes 600 rows expected in all.
    constexpr int kPosts = 150;
    // This process lets go of the database while the workers write to it, and reopens it at the
    // end to count.
    CloseConnections();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // BRAIDMERE_HOME points each worker at this test's database, and XDG_CONFIG_HOME keeps their
    // settings inside the test's home.
    env.insert(QStringLiteral("BRAIDMERE_HOME"), home());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/config"));
    // QProcess cannot be copied, so each one is held by pointer and stays at one address as the
    // vector grows.
    std::vector<std::unique_ptr<QProcess>> desks;
    for (int desk = 1; desk <= kDesks; ++desk) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(BRAIDMERE_PROGRAMS_DIR "/post_worker"),
                       {QStringLiteral("Desk %1").arg(desk), QString::number(kPosts)});
        desks.push_back(std::move(process));
    }
    // Each worker gets up to 120000 ms. It counts as failed if it times out, exits abnormally or
    // non-zero, or writes anything to standard error, where it reports each post that did not
    // land.
    for (const auto& process : desks) {
        QVERIFY2(process->waitForFinished(120000), qPrintable(process->errorString()));
        const QString errors = QString::fromUtf8(process->readAllStandardError());
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                 qPrintable(errors));
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
    }

    QVERIFY(OpenConnections().ok());
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM BusinessLedger")), kDesks * kPosts);
    // Every desk's rows, matched by their "Desk N post i" descriptions, must all be there: 150 per
    // desk.
    for (int desk = 1; desk <= kDesks; ++desk) {
        QCOMPARE(
            count(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE TransactionDescription LIKE ?"),
                  {QStringLiteral("Desk %1 post %").arg(desk)}),
            kPosts);
    }
    // The type every desk wanted was made once, and every row of that name is linked to it.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM AccountType WHERE AccountType = 'Sales - Shared'")),
             1);
    QCOMPARE(count(QStringLiteral("SELECT count(DISTINCT AccountTypeID) FROM BusinessLedger "
                                  "WHERE AccountType = 'Sales - Shared'")),
             1);
    // Expects five types in all: one per desk from its own odd-numbered posts, plus the shared
    // one. This only holds if the fresh database starts with no account types.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM AccountType")), kDesks + 1);
}

BRAIDMERE_TEST(TestPostTransaction)

#include "TestPostTransaction.moc"
