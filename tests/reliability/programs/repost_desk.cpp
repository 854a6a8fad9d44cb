// One desk posting a paycheck, an invoice and a check to the ledger over and over on the database of
// $BRAIDMERE_HOME, as a person at the paycheck screen, the payables screen and the check register would
// while another desk does the same:
//
//     repost_desk <rounds> <PayrollID> <BusinessID> <check RowKey>
//
// It opens the file, waits for a line on standard input (so that every desk is open before any posts),
// then for each round and each item reads the item as its screen does, waits a moment (the question and
// the dialog on screen) and posts it as read, the earlier row removed, as a person answering Yes and OK
// would. A post that finds the item posted by the other desk meanwhile writes nothing and is counted;
// any other failure is printed on standard error and makes the exit code 1. Prints "posted N, found
// posted meanwhile M" on standard output.
#include "books/LedgerRepost.h"
#include "data/Connections.h"
#include "ledger/CheckRecords.h"
#include "ledger/PayableRecords.h"
#include "payroll/PaycheckRecords.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace braidmere;

namespace {

// An item as its screen reads it before asking: where it is linked, and the row its Post writes.
struct ReadItem {
    LedgerItem item;
    qint64 ledgerId = 0;
    LedgerPosting posting;
};

Result<ReadItem> readPaycheck(qint64 payrollId) {
    const Result<std::optional<StoredPaycheck>> stored = PaycheckRecords::read(payrollId);
    if (!stored || !stored.value())
        return Failure{QStringLiteral("paycheck %1 is not on file %2").arg(payrollId).arg(stored.error())};
    const StoredPaycheck& paycheck = *stored.value();
    return ReadItem{PaycheckRecords::ledgerItem(payrollId), paycheck.ledgerId,
                    LedgerPosting{.description = paycheck.employeeId,
                                  .paymentId = QString::number(payrollId),
                                  .withdrawal = paycheck.net,
                                  .accountType = QStringLiteral("Payroll"),
                                  .date = paycheck.datePaid}};
}

Result<ReadItem> readPayable(qint64 businessId) {
    const Result<std::optional<StoredPayable>> stored = PayableRecords::read(businessId);
    if (!stored || !stored.value() || !stored.value()->due)
        return Failure{QStringLiteral("invoice %1 is not on file %2").arg(businessId).arg(stored.error())};
    const StoredPayable& payable = *stored.value();
    return ReadItem{PayableRecords::ledgerItem(businessId), payable.ledgerId,
                    LedgerPosting{.description = payable.invoiceNumber,
                                  .paymentId = QString::number(businessId),
                                  .withdrawal = payable.amountDue,
                                  .accountType = QStringLiteral("Payables"),
                                  .date = *payable.due}};
}

Result<ReadItem> readCheck(qint64 rowKey) {
    const Result<std::optional<StoredCheck>> stored = CheckRecords::read(rowKey);
    if (!stored || !stored.value() || !stored.value()->amount || !stored.value()->date)
        return Failure{QStringLiteral("check %1 is not on file %2").arg(rowKey).arg(stored.error())};
    const StoredCheck& check = *stored.value();
    return ReadItem{CheckRecords::ledgerItem(rowKey), check.ledgerId,
                    LedgerPosting{.description = check.memo,
                                  .paymentId = check.checkNumber.trimmed(),
                                  .withdrawal = *check.amount,
                                  .accountType = QStringLiteral("Checks"),
                                  .date = *check.date}};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<qint64> numbers;
    for (int i = 1; i < arguments.size(); ++i) {
        bool ok = false;
        numbers.push_back(arguments.at(i).toLongLong(&ok));
        if (!ok || numbers.back() < 1)
            numbers.clear();
    }
    if (numbers.size() != 4) {
        std::fprintf(stderr, "usage: repost_desk <rounds> <PayrollID> <BusinessID> <check RowKey>\n");
        return 2;
    }
    if (Result<void> opened = OpenConnections(); !opened) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(opened.error()));
        return 1;
    }
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;

    const std::vector<std::function<Result<ReadItem>()>> items{[&] { return readPaycheck(numbers[1]); },
                                                               [&] { return readPayable(numbers[2]); },
                                                               [&] { return readCheck(numbers[3]); }};
    int posted = 0;
    int meanwhile = 0;
    int failed = 0;
    for (qint64 round = 1; round <= numbers[0]; ++round) {
        for (const auto& readItem : items) {
            const Result<ReadItem> read = readItem();
            if (!read) {
                std::fprintf(stderr, "round %lld: %s\n", round, qUtf8Printable(read.error()));
                ++failed;
                continue;
            }
            // The question and the dialog on screen: up to two milliseconds, for the other desk to post in.
            QThread::usleep(QRandomGenerator::global()->bounded(2000));
            const ReadItem& item = read.value();
            const std::optional<qint64> earlier =
                item.ledgerId != 0 ? std::optional<qint64>(item.ledgerId) : std::nullopt;
            const Result<qint64, RepostFailure> written =
                RepostLedgerItemAsRead(item.item, earlier, item.posting);
            if (written) {
                ++posted;
            } else if (written.failure().linkedNow) {
                ++meanwhile;
            } else {
                std::fprintf(stderr, "round %lld, %s: %s\n", round, qUtf8Printable(item.item.table),
                             qUtf8Printable(written.failure().message));
                ++failed;
            }
        }
    }
    CloseConnections();
    std::printf("posted %d, found posted meanwhile %d\n", posted, meanwhile);
    return failed == 0 ? 0 : 1;
}
