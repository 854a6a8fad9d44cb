// Checkout: PostTransaction writing one ledger row for a service line of a ticket.
#include "paths/AllPaths.h"

#include "BareStatement.h"

#include "books/PostTransaction.h"
#include "core/Money.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

#include <QDate>

#include <utility>

namespace braidmere::bench {

namespace {

// A posting of a ticket's service line, as Post makes it.
struct Posting {
    // Used twice in each posting: once as the ledger row's TransactionID and once as its TicketID,
    // by both postOurs and postFloor.
    qint64 ticketId = 0;
    QDate date;
    QString description;
    QString accountType;
    Money deposit;
    Money withdrawal;
    qint64 paymentId = 0;
    // Read once in addCheckoutPaths as coalesce(max(AccountID), 0), so an empty ledger gives 0 and
    // any positive AccountID counts as new.
    qint64 lastAccountId = 0; // the ledger's last row before any run
};
Posting g_posting;
// The ledger rows the runs added, to go again after them: only these, as other paths post rows too.
QVariantList g_added;

// Timed side of the "post" path: it builds the posting from g_posting, times only the
// PostTransaction call, checks that the returned AccountID is a fresh row, and records it in
// g_added for removeOurs to delete.
Result<void> postOurs(Laps& laps) {
    const LedgerPosting posting{.transactionId = g_posting.ticketId,
                                .description = g_posting.description,
                                .paymentId = QString::number(g_posting.paymentId),
                                .withdrawal = g_posting.withdrawal,
                                .deposit = g_posting.deposit,
                                .accountType = g_posting.accountType,
                                .date = g_posting.date,
                                .ticketId = g_posting.ticketId};
    // Building the LedgerPosting stays outside the lap, so only PostTransaction is timed.
    laps.restart();
    const Result<qint64> posted = PostTransaction(posting);
    laps.lap();
    if (!posted)
        return Failure{posted.error()};
    // An id at or below the pre-run maximum is rejected. For example, lastAccountId 500 and a
    // returned 500 fail the run, and the id is not added to g_added.
    if (posted.value() <= g_posting.lastAccountId)
        return Failure{QStringLiteral("the new row's AccountID %1 is not new").arg(posted.value())};
    // Recorded only after the check, so removeOurs deletes just rows this path added.
    g_added << posted.value();
    return nothingAsked();
}

// Shared by removeOurs and removeFloor: one row per execution, bound by its AccountID.
const QString kRemove = QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = ?");

// The ledger as it was: the rows the postings added go again.
Result<void> removeOurs() {
    // std::exchange hands over the list and leaves g_added empty, so the next run starts with no
    // ids from this one.
    for (const QVariant& id : std::exchange(g_added, {})) {
        // Each id is deleted in its own Write on the application connection, and the first failure
        // ends the loop.
        if (const Result<Written> removed = Write(GetConnection(), {kRemove, {id}}); !removed)
            return Failure{removed.error()};
    }
    return success();
}

// The same SQL bare: the account type found by name, the ledger row inserted, in one transaction.
Result<void> postFloor(Laps& laps) {
    // The UTF-8 conversions happen before laps.restart(), so the lap covers only BEGIN, the
    // lookup, the insert and COMMIT.
    return bare([&] {
        const QByteArray accountType = g_posting.accountType.toUtf8();
        const QByteArray description = g_posting.description.toUtf8();
        const QByteArray date = g_posting.date.toString(Qt::ISODate).toUtf8();
        laps.restart();
        floorDb().exec("BEGIN");
        BareStatement find(
            floorDb(),
            QStringLiteral("SELECT AccountTypeID, AccountType, CreditDebit, AccountNumber FROM AccountType "
                           "WHERE AccountType = ? ORDER BY AccountTypeID LIMIT 1"));
        find.bindUtf8(1, accountType);
        // A missing account type throws before the insert is prepared, so nothing is added to
        // g_added.
        if (!find.step())
            throw BareError("the account type is missing");
        // Column indexes follow the SELECT list: 0 AccountTypeID, 1 AccountType, 2 CreditDebit, 3
        // AccountNumber.
        const qint64 typeId = find.int64(0);
        const QByteArray name(find.utf8(1));
        const QByteArray creditDebit(find.utf8(2));
        const qint64 number = find.int64(3);
        BareStatement insert(
            floorDb(),
            QStringLiteral("INSERT INTO BusinessLedger (TransactionID, TransactionDescription, PaymentID, "
                           "AccountNumber, AccountType, AccountTypeID, CreditDebit, TransactionAmount, "
                           "TransactionAmountNeg, DepositAmount, WithdrawalAmount, TransactionDate, "
                           "TicketID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        insert.bind(1, g_posting.ticketId)
            .bindUtf8(2, description)
            .bind(3, g_posting.paymentId)
            .bind(4, number);
        // TransactionAmount takes the deposit's units and TransactionAmountNeg, bound next, takes
        // the withdrawal's. Both amounts are bound again to DepositAmount and WithdrawalAmount.
        insert.bindUtf8(5, name).bind(6, typeId).bindUtf8(7, creditDebit).bind(8, g_posting.deposit.units());
        insert.bind(9, g_posting.withdrawal.units())
            .bind(10, g_posting.deposit.units())
            .bind(11, g_posting.withdrawal.units());
        insert.bindUtf8(12, date).bind(13, g_posting.ticketId).run();
        // Read before COMMIT on the same connection, giving the AccountID that removeFloor later
        // deletes.
        const qint64 added = floorDb().lastInsertId();
        floorDb().exec("COMMIT");
        laps.lap();
        g_added << added;
    });
}

// One prepared DELETE is reused for every id, reset before each bind so it can run again.
Result<void> removeFloor() {
    return bare([] {
        BareStatement remove(floorDb(), kRemove);
        for (const QVariant& id : std::exchange(g_added, {})) {
            remove.reset();
            remove.bind(1, id).run();
        }
    });
}

} // namespace

// Loads g_posting from the newest categorized service line and the ledger's current maxima, then
// registers the "post" path. With no line or an unreadable ledger it fails before registering
// anything.
Result<void> addCheckoutPaths(Paths& paths) {
    // The newest service line of a posted ticket.
    const Result<RowSet> line = ReadAll(
        GetConnection(),
        {QStringLiteral(
            "SELECT d.TicketID, d.TicketDate, d.ServiceName, d.CategoryName, d.SalesPrice, "
            "d.WholesalePrice, d.StateSalesTax + d.CitySalesTax + d.CountySalesTax FROM "
            "OrderDetails2 d WHERE d.CategoryName IS NOT NULL ORDER BY d.OrderDetail2ID DESC LIMIT 1")});
    if (!line)
        return Failure{line.error()};
    if (line.value().rows() == 0)
        return Failure{QStringLiteral("The salon has no service line.")};
    const RowSet& q = line.value();
    g_posting.ticketId = q.value(0, 0).toLongLong();
    g_posting.date = QDate::fromString(q.value(0, 1).toString(), Qt::ISODate);
    g_posting.description = q.value(0, 2).toString();
    // The account type name is "Sales - " plus the line's category, so a category "Hair" gives
    // "Sales - Hair". postFloor looks up AccountType by exactly this text.
    g_posting.accountType = QStringLiteral("Sales - ") + q.value(0, 3).toString();
    g_posting.deposit = values::storedMoney(q.value(0, 4)) + values::storedMoney(q.value(0, 5));
    // The summed tax goes in ×100 with half-up rounding. For example, 8.25 gives qint64(825.5) =
    // 825, passed with 10000 to deposit.scaled.
    g_posting.withdrawal = g_posting.deposit.scaled(qint64(q.value(0, 6).toDouble() * 100 + 0.5), 10000);
    const Result<RowSet> last = ReadAll(
        GetConnection(),
        {QStringLiteral(
            "SELECT coalesce(max(AccountID), 0), coalesce(max(PaymentID), -1) + 1 FROM BusinessLedger")});
    if (!last || last.value().rows() == 0)
        return Failure{QStringLiteral("The ledger cannot be read.")};
    g_posting.lastAccountId = last.value().value(0, 0).toLongLong();
    g_posting.paymentId = last.value().value(0, 1).toLongLong();

    // Both sides share the name and the kStepMs limit, and each has a tear-down that deletes the
    // rows its runs added.
    paths.add(QStringLiteral("post"), QStringLiteral("PostTransaction"), kStepMs,
              {.run = postOurs, .tearDown = removeOurs}, floorSide(postFloor, removeFloor));
    return success();
}

} // namespace braidmere::bench
