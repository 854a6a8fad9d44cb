// The ledger's rules on a real database: the totals the database keeps beside the rows, the next payment
// number, the checks before a row is stored, the delete that marks posted items not posted, and the
// account types' rewrite of their rows.
#include "LedgerTesting.h"

#include "books/LedgerPoster.h"
#include "books/LedgerRepost.h"
#include "books/PostTransaction.h"
#include "data/SchemaUpgrade.h"
#include "data/TransactionScope.h"
#include "ledger/AccountTypeRecords.h"
#include "ledger/BusinessLedgerRecords.h"
#include "ledger/LedgerSums.h"
#include "record/RecordCursor.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// One fixed date for every row and posting the tests write, so no expected value depends on the
// day the tests run.
const QDate kDay(2026, 3, 14);

// A ticket's Post as the counter makes it: its earlier rows taken away, a row per line written, at once.
void postTicket(qint64 ticket, const QList<std::pair<const char*, const char*>>& lines) {
    QSqlDatabase db = GetConnection();
    // The delete and every line's posting share one transaction, so a ticket's old rows are
    // replaced by its new ones together or not at all.
    TransactionScope scope(db);
    QVERIFY(scope.started());
    // Removing the ticket's earlier rows first makes a second Post of the same ticket replace its
    // rows rather than add to them.
    RUN_OK(db, QStringLiteral("DELETE FROM BusinessLedger WHERE TicketID = ?"), {ticket});
    LedgerPoster poster(db);
    // Each pair is (sale, tax): the sale goes in as the row's deposit and the tax as its
    // withdrawal, one row per pair.
    for (const auto& [sale, tax] : lines) {
        const Result<qint64> posted = poster.post({.transactionId = ticket,
                                                   .description = QStringLiteral("Ticket"),
                                                   .paymentId = QString::number(ticket),
                                                   .withdrawal = dollars(tax),
                                                   .deposit = dollars(sale),
                                                   .accountType = QStringLiteral("Sales - Hair"),
                                                   .date = kDay,
                                                   .ticketId = ticket});
        // A failed check here returns from this helper only; the failure is recorded and the
        // calling test runs on.
        QVERIFY2(posted.ok(), qPrintable(posted.error()));
    }
    // The commit comes only after every line has been posted, so a half-posted ticket is never
    // committed.
    QVERIFY(scope.commit().ok());
}

// A payable, check or paycheck posted as one withdrawal under its account; the item keeps the row's
// AccountID in its ledgerid.
qint64 postItem(const QString& account, const char* amount, qint64 paymentId) {
    // PostTransaction takes no connection from the caller. On success it returns the new row's
    // AccountID, which callers use as the item's ledgerid.
    const Result<qint64> posted = PostTransaction({.description = account,
                                                   .paymentId = QString::number(paymentId),
                                                   .withdrawal = dollars(amount),
                                                   .accountType = account,
                                                   .date = kDay});
    // QVERIFY cannot be used here because its early return has no value to give in a function
    // returning qint64, so the failure is recorded by hand.
    if (!posted)
        QTest::qFail(qPrintable(posted.error()), __FILE__, __LINE__);
    // A failed posting yields 0 as the row id.
    return posted.valueOr(0);
}

// The item of that account (a row the test writes in its table) linked to the ledger row it was posted as.
LedgerItem itemOf(const QString& account, qint64 ledgerRow) {
    // Any account other than Payables or Checks falls to the Payroll table. The key column below
    // is chosen by the same three-way test, so table and key always match.
    const QString table = account == u"Payables" ? QStringLiteral("Supplier")
                          : account == u"Checks" ? QStringLiteral("Echeck")
                                                 : QStringLiteral("Payroll");
    const QString key = account == u"Payables" ? QStringLiteral("BusinessID")
                        : account == u"Checks" ? QStringLiteral("RowKey")
                                               : QStringLiteral("PayrollID");
    // The item row carries only its link to the ledger row; every other column is left to the
    // table's defaults.
    writeOrFail(QStringLiteral("INSERT INTO %1 (ledgerid) VALUES (?)").arg(table), {ledgerRow});
    // The new item's key is read back as the table's largest key, which relies on the row just
    // written having the largest key.
    return {table, key, scalar(GetConnection(), QStringLiteral("SELECT max(%1) FROM %2").arg(key, table))};
}

} // namespace

// Each slot runs against the database that setUp starts, and the data-driven slots run once per
// row of their _data table.
class TestLedgerRules : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void keptTotalsFollowEveryWrite_data();
    void keptTotalsFollowEveryWrite();
    void keptTotalsStayExactOrRefuse_data();
    void keptTotalsStayExactOrRefuse();
    void postingRefusesAnAmountBeyondARow_data();
    void postingRefusesAnAmountBeyondARow();
    void totalsThatAreNotWholeAreNotShown();
    void upgradeSumsTheLedgerOnce();
    void nextPaymentId();
    void entryChecks_data();
    void entryChecks();
    void deleteMarksPostedItemsNotPosted_data();
    void deleteMarksPostedItemsNotPosted();
    void handRowDeleteTouchesNothingElse();
    void savingATypeRewritesItsRows();
    void accountList();

private:
    // Opens a new database through startFreshDatabase and fails with its own message if that
    // cannot be done.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

// Each row names one kind of write. Names ending in " again" re-post an existing item, names
// starting with P or C post a new item under that account, and the rest write rows by hand or
// rename a type.
void TestLedgerRules::keptTotalsFollowEveryWrite_data() {
    QTest::addColumn<QString>("write");
    QTest::newRow("ticket posted") << "ticket";
    QTest::newRow("ticket posted again") << "ticket again";
    QTest::newRow("payable posted") << "Payables";
    QTest::newRow("check posted") << "Checks";
    QTest::newRow("paycheck posted") << "Payroll";
    QTest::newRow("payable posted again") << "Payables again";
    QTest::newRow("check posted again") << "Checks again";
    QTest::newRow("paycheck posted again") << "Payroll again";
    QTest::newRow("row added by hand") << "added";
    QTest::newRow("row edited by hand") << "edited";
    QTest::newRow("row's withdrawal alone edited by hand") << "withdrawal edited";
    QTest::newRow("row deleted") << "deleted";
    QTest::newRow("account type renamed") << "renamed";
}

void TestLedgerRules::keptTotalsFollowEveryWrite() {
    QFETCH(QString, write);
    // A ledger that holds something of every kind before the write.
    postTicket(40, {{"45.00", "3.15"}, {"12.50", "0.88"}});
    const qint64 payable = postItem(QStringLiteral("Payables"), "120.00", 7);
    const qint64 check = postItem(QStringLiteral("Checks"), "75.25", 1001);
    const qint64 paycheck = postItem(QStringLiteral("Payroll"), "612.40", 31);
    const qint64 hand = addLedgerRow(QStringLiteral("Rent"), QVariant(), "0", "950.00", kDay, 9);
    // The kept totals must already equal the rows' sums before the write under test, so a later
    // mismatch can only come from that write.
    QCOMPARE(keptLedgerTotals(), summedLedgerTotals());

    const QString before = keptLedgerTotals();
    QSqlDatabase db = GetConnection();
    if (write == u"ticket") {
        postTicket(41, {{"60.00", "4.20"}});
    } else if (write == u"ticket again") {
        // Posting ticket 40 again with only its first line drops the 12.50/0.88 row, so the totals
        // change even though no new ticket appears.
        postTicket(40, {{"45.00", "3.15"}});
    } else if (write.endsWith(u" again")) {
        // Posted again by the re-post rule: its earlier row removed, a new one posted, the item linked to it.
        const QString account = write.section(u' ', 0, 0);
        // The ledger row that account's item was posted as before the write.
        const qint64 previous = account == u"Payables" ? payable : account == u"Checks" ? check : paycheck;
        const LedgerItem item = itemOf(account, previous);
        // The re-post is asked to replace the previous row with a new 99.99 withdrawal and to move
        // the item's link to the new row.
        const Result<qint64> reposted = RepostLedgerItem(item, previous,
                                                         LedgerPosting{.description = account,
                                                                       .paymentId = QStringLiteral("55"),
                                                                       .withdrawal = dollars("99.99"),
                                                                       .accountType = account,
                                                                       .date = kDay});
        QVERIFY2(reposted.ok(), qPrintable(reposted.error()));
        // The item's ledgerid must now name the row the re-post returned, not the removed one.
        QCOMPARE(scalar(db, QStringLiteral("SELECT ledgerid FROM %1 WHERE %2 = ?").arg(item.table, item.key),
                        {item.id})
                     .toLongLong(),
                 reposted.value());
    } else if (write.startsWith(u'P') || write.startsWith(u'C')) {
        // A new item under the account named by the row (Payables, Checks or Payroll), with its
        // own payment number 56.
        postItem(write, "10.01", 56);
    } else if (write == u"withdrawal edited") {
        RecordCursor cursor;
        QVERIFY(cursor.open(BusinessLedgerRecords::source(), db).ok());
        // Only the withdrawal column is written, in the money type's units, so the totals must
        // follow a change to one amount while the other stays as it was.
        QVERIFY(cursor.update(hand, {{QStringLiteral("WithdrawalAmount"), dollars("875.40").units()}}).ok());
    } else if (write == u"added" || write == u"edited") {
        // As the ledger screen writes a row typed in, and then an edit of its amounts.
        RecordCursor cursor;
        QVERIFY(cursor.open(BusinessLedgerRecords::source(), db).ok());
        // Amounts go in as units. PaymentID is given as a plain number and the date as ISO text,
        // as the screen's write supplies them.
        const Result<QVariant> added =
            cursor.insert({{QStringLiteral("PaymentID"), 77},
                           {QStringLiteral("AccountType"), QStringLiteral("Supplies")},
                           {QStringLiteral("DepositAmount"), dollars("12.50").units()},
                           {QStringLiteral("WithdrawalAmount"), 0},
                           {QStringLiteral("TransactionDate"), QStringLiteral("2026-03-15")}});
        QVERIFY2(added.ok(), qPrintable(added.error()));
        if (write == u"edited") {
            // The edit sets the hand row's deposit to 1.10 and its withdrawal to NULL, so the
            // totals also have to follow an amount that becomes empty.
            QVERIFY(cursor
                        .update(hand, {{QStringLiteral("DepositAmount"), dollars("1.10").units()},
                                       {QStringLiteral("WithdrawalAmount"), QVariant()}})
                        .ok());
        }
    } else if (write == u"deleted") {
        // The hand-written Rent row goes, taking its 950.00 withdrawal out of the totals.
        QVERIFY(BusinessLedgerRecords::deleteRow(db, hand).ok());
    } else if (write == u"renamed") {
        // The Payables type is looked up by name, renamed to Bills, and then its rows are
        // rewritten by type id.
        const qint64 type =
            scalar(db, QStringLiteral("SELECT AccountTypeID FROM AccountType WHERE AccountType = "
                                      "'Payables'"))
                .toLongLong();
        RUN_OK(db, QStringLiteral("UPDATE AccountType SET AccountType = 'Bills' WHERE AccountTypeID = ?"),
               {type});
        QVERIFY(AccountTypeRecords::rewriteLedgerRows(db, type).ok());
        // The payable posted at the start now carries the new name, which shows the rewrite
        // reached posted rows.
        QCOMPARE(scalar(db, QStringLiteral("SELECT AccountType FROM BusinessLedger WHERE AccountID = ?"),
                        {payable})
                     .toString(),
                 QStringLiteral("Bills"));
    } else {
        QFAIL("unknown write");
    }
    // Whatever the write was, the kept totals must still equal a fresh sum of the rows.
    QCOMPARE(keptLedgerTotals(), summedLedgerTotals());
    // A rename moves no amount; every other write here does.
    QCOMPARE(keptLedgerTotals() == before, write == u"renamed");

    const Result<LedgerSums> sums = LedgerSums::read(db);
    QVERIFY2(sums.ok(), qPrintable(sums.error()));
    // LedgerSums must read back the same credits, debits and row count, joined as
    // "credits|debits|rows" to match the form of the summed totals.
    QCOMPARE(QString::number(sums.value().credits.units()) + u'|' +
                 QString::number(sums.value().debits.units()) + u'|' + QString::number(sums.value().rows),
             summedLedgerTotals());
}

// Whoever writes the ledger, its kept totals stay whole numbers equal to the sums, or the write is refused
// whole: SQLite would make an overflowing sum a REAL (1.38e19 for three deposits of about $461 trillion
// each), shown as ($922,337,203,685,477.58).
void TestLedgerRules::keptTotalsStayExactOrRefuse_data() {
    // Amounts in these statements are raw stored units, ten-thousandths of a dollar, so
    // 4611686018427387900 is $461,168,601,842,738.79.
    QTest::addColumn<QStringList>("before"); // written first, each accepted
    QTest::addColumn<QString>("refused");
    const QString deposit =
        QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, "
                       "DepositAmount, TransactionDate) VALUES (1, 'Sales', %1, '2026-03-14')");
    const QString withdrawal = QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, "
                                              "WithdrawalAmount, TransactionDate) VALUES (1, 'Rent', %1, "
                                              "'2026-03-14')");
    // $461,168,601,842,738.79: two of them fit in 64 bits, three do not.
    const QString big = QStringLiteral("4611686018427387900");
    // 2^62: two of these make 2^63, one past the largest 64-bit integer, while 2^62 and 2^62 − 1
    // together make exactly the largest.
    const QString twoTo62 = QStringLiteral("4611686018427387904");
    // Two deposits of 4611686018427387900 total 9223372036854775800, just under
    // 9223372036854775807; a third overflows.
    QTest::newRow("the third of three deposits of $461 trillion")
        << QStringList{deposit.arg(big), deposit.arg(big)} << deposit.arg(big);
    // Two withdrawals of −2^62 total −2^63, the smallest 64-bit integer, so even −1 more cannot be
    // held.
    QTest::newRow("a withdrawal below the smallest total")
        << QStringList{withdrawal.arg(QStringLiteral("-") + twoTo62),
                       withdrawal.arg(QStringLiteral("-") + twoTo62)}
        << withdrawal.arg(QStringLiteral("-1"));
    // Rows 1 and 2 total 2^63 − 1, the largest 64-bit integer; raising row 2 by one unit would
    // overflow it. AccountID 2 is the second row written into the fresh ledger.
    QTest::newRow("a deposit raised past the largest total")
        << QStringList{deposit.arg(twoTo62), deposit.arg(QStringLiteral("4611686018427387903"))}
        << QStringLiteral("UPDATE BusinessLedger SET DepositAmount = DepositAmount + 1 WHERE AccountID = 2");
    QTest::newRow("a withdrawal raised past the largest total")
        << QStringList{withdrawal.arg(twoTo62), withdrawal.arg(QStringLiteral("4611686018427387903"))}
        << QStringLiteral(
               "UPDATE BusinessLedger SET WithdrawalAmount = WithdrawalAmount + 1 WHERE AccountID = 2");
    // The running total is big − big + big + big = 2 × big, which fits. Deleting row 2 removes the
    // −big and would leave 3 × big, so even a delete must be refused.
    QTest::newRow("deleting the row that kept the total within range")
        << QStringList{deposit.arg(big), deposit.arg(QStringLiteral("-") + big), deposit.arg(big),
                       deposit.arg(big)}
        << QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = 2");
    // 125000 units is $12.50; 1.5 is not a whole number of units, so it is refused even though it
    // is far from overflowing.
    QTest::newRow("an amount that is no whole number of ten-thousandths")
        << QStringList{deposit.arg(QStringLiteral("125000"))} << deposit.arg(QStringLiteral("1.5"));
}

void TestLedgerRules::keptTotalsStayExactOrRefuse() {
    QFETCH(QStringList, before);
    QFETCH(QString, refused);
    QSqlDatabase db = GetConnection();
    // Each setup statement must succeed, which shows the totals accept values right up to the
    // edge.
    for (const QString& sql : before)
        RUN_OK(db, sql);
    // The totals and every row's amounts are captured before the refused statement so the test can
    // check that nothing moved.
    const QString kept = keptLedgerTotals();
    QCOMPARE(kept, summedLedgerTotals());
    const QStringList rows =
        column(db, QStringLiteral("SELECT AccountID || '|' || ifnull(DepositAmount, '') || "
                                  "'|' || ifnull(WithdrawalAmount, '') FROM BusinessLedger"));
    // run returns the database's error text; it is empty when the statement succeeds.
    const QString error = run(db, refused);
    QVERIFY2(error.contains(QStringLiteral("The ledger's totals cannot take this amount exactly.")),
             qPrintable(error));
    // The refusal leaves the totals as they were.
    QCOMPARE(keptLedgerTotals(), kept);
    // It also leaves every row as it was, so the statement was undone whole rather than half
    // applied.
    QCOMPARE(column(db, QStringLiteral("SELECT AccountID || '|' || ifnull(DepositAmount, '') || '|' || "
                                       "ifnull(WithdrawalAmount, '') FROM BusinessLedger")),
             rows);
    // Both totals must still be stored as integers; a REAL here would mean an overflow slipped
    // through.
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT typeof(Credits) || typeof(Debits) FROM LedgerTotals")).toString(),
        QStringLiteral("integerinteger"));
}

// The posting rule refuses an amount beyond one row's range before anything is written, so every caller
// (a ticket's Post, payables, checks, paychecks, a re-post) is held to it.
void TestLedgerRules::postingRefusesAnAmountBeyondARow_data() {
    QTest::addColumn<QString>("deposit");
    QTest::addColumn<QString>("withdrawal");
    // An empty message means the posting must succeed.
    QTest::addColumn<QString>("message"); // empty: posted
    QTest::newRow("about $461 trillion in") << "461,168,601,842,738.79"
                                            << "0"
                                            << "The deposit $461,168,601,842,738.79 is beyond what a ledger "
                                               "row holds ($999,999,999.99 either way). "
                                               "Nothing was posted.";
    // $1,000,000,000.00 is one cent past the $999,999,999.99 a row can hold.
    QTest::newRow("a cent past the largest out")
        << "0"
        << "1,000,000,000.00"
        << "The withdrawal $1,000,000,000.00 is beyond what a ledger row holds ($999,999,999.99 either way). "
           "Nothing was posted.";
    // A negative amount appears in the message in parentheses, as in ($1,000,000,000.00).
    QTest::newRow("a cent past the smallest in")
        << "-1,000,000,000.00"
        << "0"
        << "The deposit ($1,000,000,000.00) is beyond what a ledger row holds ($999,999,999.99 either way). "
           "Nothing was posted.";
    // Exactly $999,999,999.99 either way is accepted, which shows the limit is inclusive on both
    // sides.
    QTest::newRow("the largest either way") << "999,999,999.99"
                                            << "-999,999,999.99"
                                            << "";
}

void TestLedgerRules::postingRefusesAnAmountBeyondARow() {
    QFETCH(QString, deposit);
    QFETCH(QString, withdrawal);
    QFETCH(QString, message);
    // A dump of all data taken before posting, to show that a refusal writes nothing anywhere.
    const QStringList before = dataDump(GetConnection());
    // Every amount string in the table parses, so the parsed values are dereferenced without a
    // check.
    const LedgerPosting posting{.description = QStringLiteral("Big"),
                                .paymentId = QStringLiteral("12"),
                                .withdrawal = *Money::parse(withdrawal),
                                .deposit = *Money::parse(deposit),
                                .accountType = QStringLiteral("Sales"),
                                .date = kDay};
    const Result<qint64> posted = PostTransaction(posting);
    if (message.isEmpty()) {
        QVERIFY2(posted.ok(), qPrintable(posted.error()));
        // One row holds the deposit 999,999,999.99 as 9999999999900 units and the withdrawal
        // −999,999,999.99 as −9999999999900.
        QCOMPARE(keptLedgerTotals(), QStringLiteral("9999999999900|-9999999999900|1"));
        return;
    }
    QVERIFY(!posted.ok());
    QCOMPARE(posted.error(), message);
    // After a refusal the whole database matches the earlier dump.
    QCOMPARE(dataDump(GetConnection()), before);
    // Many rows in the caller's transaction: refused the same, before its write.
    QSqlDatabase db = GetConnection();
    // An open transaction stands in for a caller posting many rows. It is never committed, so
    // nothing written in it outlasts the test.
    TransactionScope scope(db);
    QVERIFY(scope.started());
    // LedgerPoster on the caller's connection must refuse with the same message as
    // PostTransaction.
    const Result<qint64> inScope = LedgerPoster(db).post(posting);
    QVERIFY(!inScope.ok());
    QCOMPARE(inScope.error(), message);
}

// Totals an older program let overflow into a REAL are said to be beyond exact sums, not shown as the
// largest amount.
void TestLedgerRules::totalsThatAreNotWholeAreNotShown() {
    // About 1.38e19 is past the 64-bit range and is stored as a REAL, as an overflowing SQLite sum
    // would be.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE LedgerTotals SET Credits = 1.3835058055282164e19"));
    const Result<LedgerSums> sums = LedgerSums::read(GetConnection());
    QVERIFY(!sums.ok());
    // Reading such totals fails with a message instead of returning a clamped or rounded amount.
    QCOMPARE(sums.error(), QStringLiteral("The ledger's totals are beyond what can be added up exactly."));
}

// A file from before the totals were kept has its ledger summed once by the upgrade, and kept from then on.
void TestLedgerRules::upgradeSumsTheLedgerOnce() {
    // nullptr leaves an amount empty, so these three rows give deposits of 100 and −20 and
    // withdrawals of 7 and 950.
    addLedgerRow(QStringLiteral("Sales"), QVariant(), "100.00", "7.00", kDay);
    addLedgerRow(QStringLiteral("Rent"), QVariant(), nullptr, "950.00", kDay);
    addLedgerRow(QStringLiteral("Refund"), QVariant(), "-20.00", nullptr, kDay);
    QSqlDatabase db = GetConnection();
    // Dropping the totals table and its six triggers makes the database look like a file from
    // before the totals were kept.
    for (const char* drop : {"DROP TRIGGER LedgerTotals_inserted", "DROP TRIGGER LedgerTotals_updated",
                             "DROP TRIGGER LedgerTotals_deleted", "DROP TRIGGER LedgerTotals_exact_inserted",
                             "DROP TRIGGER LedgerTotals_exact_updated",
                             "DROP TRIGGER LedgerTotals_exact_deleted", "DROP TABLE LedgerTotals"})
        RUN_OK(db, QString::fromLatin1(drop));
    // Written while nothing kept the totals.
    addLedgerRow(QStringLiteral("Tips"), QVariant(), "5.55", nullptr, kDay);
    // The upgrade must report no failed step and must have applied step 47.
    const UpgradeOutcome upgrade = UpgradeSchema(db);
    QCOMPARE(upgrade.failed, QStringList());
    QVERIFY(upgrade.applied.contains(QStringLiteral("47")));
    const Result<LedgerSums> sums = LedgerSums::read(db);
    QVERIFY2(sums.ok(), qPrintable(sums.error()));
    // 100 - 20 + 5.55 in, 7 + 950 out.
    QCOMPARE(sums.value().credits, dollars("85.55"));
    QCOMPARE(sums.value().debits, dollars("957.00"));
    // The balance is credits minus debits: 85.55 − 957.00 = −871.45.
    QCOMPARE(sums.value().balance(), dollars("-871.45"));
    QCOMPARE(sums.value().rows, qint64(4));
    // The triggers are back after the upgrade, so a row written now is counted in the kept totals.
    addLedgerRow(QStringLiteral("Sales"), QVariant(), "1.00", nullptr, kDay);
    QCOMPARE(keptLedgerTotals(), summedLedgerTotals());
    // The indexes the account types' rewrite and their screen's order need came with it.
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN "
                                       "('idx_BusinessLedger_AccountTypeID', 'idx_AccountType_AccountType')"))
                 .toInt(),
             2);
}

void TestLedgerRules::nextPaymentId() {
    QSqlDatabase db = GetConnection();
    // An empty ledger gives 0.
    QCOMPARE(BusinessLedgerRecords::nextPaymentId(db).valueOr(-1), qint64(0));
    // A row without a payment number counts for nothing.
    RUN_OK(db, QStringLiteral("INSERT INTO BusinessLedger (AccountType) VALUES ('Rent')"));
    QCOMPARE(BusinessLedgerRecords::nextPaymentId(db).valueOr(-1), qint64(0));
    addLedgerRow(QStringLiteral("Rent"), QVariant(), nullptr, "1.00", kDay, 12);
    // One past the largest payment number: 12 gives 13.
    QCOMPARE(BusinessLedgerRecords::nextPaymentId(db).valueOr(-1), qint64(13));
    // Posted rows count too: a check numbered 1001.
    postItem(QStringLiteral("Checks"), "5.00", 1001);
    // A posted check numbered 1001 raises the next number to 1002.
    QCOMPARE(BusinessLedgerRecords::nextPaymentId(db).valueOr(-1), qint64(1002));
}

void TestLedgerRules::entryChecks_data() {
    QTest::addColumn<QString>("paymentId");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    // The box to focus on a refusal: 1 for the payment number, 0 for the other checks.
    QTest::addColumn<int>("focus");
    const QString numeric =
        QStringLiteral("You need to create a unique \"Numeric\" Payment ID for this entry.");
    const QString account =
        QStringLiteral("You must enter an account. Use the drop down box to select an account.");
    const QString date = QStringLiteral("You must enter a transaction date.");
    QTest::newRow("stored") << "12"
                            << "Rent"
                            << "3/14/2026" << QString() << QString() << 0;
    // "0" is accepted as a payment number, and a two-digit year is accepted as a date.
    QTest::newRow("short year") << "0"
                                << "Rent"
                                << "3/14/26" << QString() << QString() << 0;
    QTest::newRow("no payment id") << ""
                                   << "Rent"
                                   << "3/14/2026" << numeric << "Business Ledger." << 1;
    // A payment number must be digits only; "12/3" and "12a" both fail the numeric check.
    QTest::newRow("slash in payment id") << "12/3"
                                         << "Rent"
                                         << "3/14/2026" << numeric << "Business Ledger." << 1;
    QTest::newRow("letters in payment id") << "12a"
                                           << "Rent"
                                           << "3/14/2026" << numeric << "Business Ledger." << 1;
    // Checked in Update's order: the payment number first, then the account, then the date.
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << numeric << "Business Ledger." << 1;
    // With the account and the date both empty, only the account is reported.
    QTest::newRow("no account") << "5"
                                << ""
                                << "" << account << "Business Ledger." << 0;
    // The date refusals carry the title without the closing period that the other refusals have.
    QTest::newRow("no date") << "5"
                             << "Rent"
                             << "" << date << "Business Ledger" << 0;
    QTest::newRow("not a date") << "5"
                                << "Rent"
                                << "14.3" << date << "Business Ledger" << 0;
    // February 30 is refused as a date, not moved to a later day.
    QTest::newRow("no such day") << "5"
                                 << "Rent"
                                 << "2/30/2026" << date << "Business Ledger" << 0;
}

void TestLedgerRules::entryChecks() {
    QFETCH(QString, paymentId);
    QFETCH(QString, account);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, focus);
    const std::optional<LedgerEntryRefusal> refused =
        BusinessLedgerRecords::checkEntry(paymentId, account, date);
    // There is a refusal exactly when the row expects a message.
    QCOMPARE(refused.has_value(), !message.isEmpty());
    if (!refused)
        return;
    QCOMPARE(refused->text, message);
    QCOMPARE(refused->title, title);
    QCOMPARE(refused->focusBox, focus);
}

void TestLedgerRules::deleteMarksPostedItemsNotPosted_data() {
    QTest::addColumn<QString>("table");
    QTest::newRow("check") << "Echeck";
    QTest::newRow("paycheck") << "Payroll";
    QTest::newRow("payable") << "Supplier";
}

void TestLedgerRules::deleteMarksPostedItemsNotPosted() {
    QFETCH(QString, table);
    QSqlDatabase db = GetConnection();
    // Each ledger row's account is named after the item table, and the rows take payment numbers 3
    // and 4.
    const qint64 row = addLedgerRow(table, QVariant(), nullptr, "40.00", kDay, 3);
    const qint64 other = addLedgerRow(table, QVariant(), nullptr, "41.00", kDay, 4);
    // Two items of the kind: the one posted as the row, and one posted as another row.
    RUN_OK(db, QStringLiteral("INSERT INTO %1 (ledgerid) VALUES (?), (?)").arg(table), {row, other});
    QVERIFY(BusinessLedgerRecords::deleteRow(db, row).ok());
    // Ordered by rowid, the items come back in the order they were inserted. The item linked to
    // the deleted row now holds ledgerid 0, and the other keeps its link.
    QCOMPARE(column(db, QStringLiteral("SELECT ledgerid FROM %1 ORDER BY rowid").arg(table)),
             (QStringList{QStringLiteral("0"), QString::number(other)}));
    // The ledger row itself is gone.
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE AccountID = ?"), {row}).toInt(),
        0);
}

void TestLedgerRules::handRowDeleteTouchesNothingElse() {
    QSqlDatabase db = GetConnection();
    const qint64 hand = addLedgerRow(QStringLiteral("Rent"), QVariant(), nullptr, "950.00", kDay, 9);
    // A Checks row that items in all three tables link to; each table also gets an item with
    // ledgerid 0.
    const qint64 posted = addLedgerRow(QStringLiteral("Checks"), QVariant(), nullptr, "5.00", kDay, 1001);
    for (const char* table : {"Echeck", "Payroll", "Supplier"})
        RUN_OK(db, QStringLiteral("INSERT INTO %1 (ledgerid) VALUES (?), (0)").arg(QLatin1String(table)),
               {posted});
    // One string of every item's ledgerid across the three tables, to compare before and after the
    // delete.
    const QString links =
        QStringLiteral("SELECT (SELECT group_concat(ledgerid) FROM Echeck) || '|' || (SELECT "
                       "group_concat(ledgerid) FROM Payroll) || '|' || (SELECT "
                       "group_concat(ledgerid) FROM Supplier)");
    const QString before = scalar(db, links).toString();
    // Deleting a Rent row must leave every item's link as it was.
    QVERIFY(BusinessLedgerRecords::deleteRow(db, hand).ok());
    QCOMPARE(scalar(db, links).toString(), before);
    // Only the Rents row is removed; the Checks row remains.
    QCOMPARE(column(db, QStringLiteral("SELECT AccountID FROM BusinessLedger")),
             QStringList{QString::number(posted)});
}

void TestLedgerRules::savingATypeRewritesItsRows() {
    QSqlDatabase db = GetConnection();
    // The new type's AccountTypeID, stored below on the rows that belong to it.
    const qint64 supplies = addAccountType(QStringLiteral("Supplies"), 500, QStringLiteral("Credit"));
    const qint64 kept = addLedgerRow(QStringLiteral("Supplies"), supplies, nullptr, "10.00", kDay);
    const qint64 second = addLedgerRow(QStringLiteral("Supplies"), supplies, "2.00", nullptr, kDay);
    // A row that names the account but carries no key keeps the old name.
    const qint64 orphan = addLedgerRow(QStringLiteral("Supplies"), QVariant(), nullptr, "3.00", kDay);
    // The name, number and credit/debit side all change in one update, before the rows are
    // rewritten.
    RUN_OK(db,
           QStringLiteral(
               "UPDATE AccountType SET AccountType = 'Salon Supplies', AccountNumber = 510, CreditDebit = "
               "'Debit' WHERE AccountTypeID = ?"),
           {supplies});
    QVERIFY(AccountTypeRecords::rewriteLedgerRows(db, supplies).ok());
    const QString rows =
        QStringLiteral("SELECT AccountID || ':' || AccountType || ':' || ifnull(AccountNumber, '') || "
                       "':' || ifnull(creditdebit, '') FROM BusinessLedger ORDER BY AccountID");
    // Rows keyed to the type take all three new values. The keyless row keeps its old name, and
    // its number and side stay empty.
    QCOMPARE(column(db, rows), (QStringList{QStringLiteral("%1:Salon Supplies:510:Debit").arg(kept),
                                            QStringLiteral("%1:Salon Supplies:510:Debit").arg(second),
                                            QStringLiteral("%1:Supplies::").arg(orphan)}));
    // A name retyped in other letters reaches the rows as typed; a type saved unchanged writes none.
    RUN_OK(db,
           QStringLiteral("UPDATE AccountType SET AccountType = 'SALON supplies' WHERE AccountTypeID = ?"),
           {supplies});
    QVERIFY(AccountTypeRecords::rewriteLedgerRows(db, supplies).ok());
    QCOMPARE(scalar(db, QStringLiteral("SELECT AccountType FROM BusinessLedger WHERE AccountID = ?"), {kept})
                 .toString(),
             QStringLiteral("SALON supplies"));
    // total_changes counts the rows changed on this connection so far.
    const int changesBefore = scalar(db, QStringLiteral("SELECT total_changes()")).toInt();
    // The type has not changed since the previous rewrite, so this call must change no row.
    QVERIFY(AccountTypeRecords::rewriteLedgerRows(db, supplies).ok());
    QCOMPARE(scalar(db, QStringLiteral("SELECT total_changes()")).toInt(), changesBefore);
}

void TestLedgerRules::accountList() {
    QSqlDatabase db = GetConnection();
    const qint64 rent = addAccountType(QStringLiteral("Rent"), 600, QStringLiteral("Debit"));
    const qint64 sales = addAccountType(QStringLiteral("Sales - Hair"), 400, QStringLiteral("Credit"));
    // A type with no account number.
    RUN_OK(db, QStringLiteral("INSERT INTO AccountType (AccountType) VALUES ('No Number')"));
    const Result<QList<LedgerAccount>> accounts = BusinessLedgerRecords::accounts(db);
    QVERIFY2(accounts.ok(), qPrintable(accounts.error()));
    QStringList shown;
    // Each entry is listed as its id, '=', and its display text of number, " - ", and name.
    for (const LedgerAccount& account : accounts.value())
        shown << QString::number(account.accountTypeId) + u'=' + account.text();
    // This relies on the next AccountTypeID going to the row just inserted.
    const qint64 noNumber = sales + 1;
    // The expected order is neither by number (600 before 400) nor by name; it follows the order
    // the types were added. A missing number leaves the text starting with " - ".
    QCOMPARE(shown, (QStringList{QStringLiteral("%1=600 - Rent").arg(rent),
                                 QStringLiteral("%1=400 - Sales - Hair").arg(sales),
                                 QStringLiteral("%1= - No Number").arg(noNumber)}));
}

BRAIDMERE_TEST(TestLedgerRules)
#include "TestLedgerRules.moc"
