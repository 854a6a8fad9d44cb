// The check register on the salon's checks: opened on its first check (in account-number order), to the
// last check and back, a find by the last check's payee, Save after Add of a new check with its amount in
// words, and Post on the first check from its button, its questions answered (the earlier ledger row
// removed, the new one written, the check linked to it); the company information opened; each beside the
// same SQL run bare. The check register report for the last month and the last year of check dates, to its
// first page. Save and Post are timed with their commit; the check added is removed and the rows the post
// wrote are put back after, untimed, so the salon stays as generated.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "KeptRows.h"
#include "Steps.h"
#include "paths/ReportPath.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "ledger/CheckRecords.h"
#include "ledger/CheckRegisterReport.h"
#include "ledger/screens/CheckRegisterScreen.h"
#include "ledger/screens/CompanyInformationScreen.h"
#include "record/RecordCursor.h"
#include "record/RecordFind.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace braidmere::bench {

namespace {

qint64 g_checksFirst = 0;     // the first check in account-number order
qint64 g_checksFound = 0;     // the first check whose payee holds the last check's
QString g_checksPayee;        // the last check's payee
QDate g_checksLastDate;       // the last date of the salon's checks
// Both report paths, the month and the year, must list at least this many rows, since the year's
// window contains the month's.
qint64 g_checksMonthRows = 0; // checks of the last month

// A check the run added, removed again.
Result<void> removeCheck(const QVariant& rowKey) {
    const Result<Written> removed =
        Write(GetConnection(), {QStringLiteral("DELETE FROM Echeck WHERE RowKey = ?"), {rowKey}});
    return removed ? success() : removed.failure();
}

// Opens the register, times last/first, a payee find, Post on the first check and Save after Add,
// each checked against the rows findChecksRows chose. It then removes the added check and times
// opening the company information screen.
Result<void> checksOurs(Laps& laps) {
    std::unique_ptr<CheckRegisterScreen> screen;
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("checks.open"), screen); !opened)
        return opened;
    RecordSession& rows = screen->session();
    // The open must land on the check findChecksRows found first, or the later steps would act on
    // another row.
    if (rows.cursor().currentKey().toLongLong() != g_checksFirst)
        return Failure{QStringLiteral("the check register did not open on the first check")};
    RecordFrame& frame = screen->frame();
    // The pair is bound by value into an init-capture because a structured binding cannot be
    // captured by name before C++20.
    for (const auto& [key, button] : {std::pair{QStringLiteral("checks.last/ours"), frame.cmdLast},
                                      std::pair{QStringLiteral("checks.first/ours"), frame.cmdFirst}}) {
        if (Result<void> stepped = timeStep(laps, key, *screen,
                                            [button = button] { QTest::mouseClick(button, Qt::LeftButton); });
            !stepped)
            return stepped;
    }
    // This untimed click puts the cursor on the last check before the find. The timed find must
    // then land on g_checksFound.
    frame.cmdLast->click();
    // The find pressed, its prompt answered with the payee as a person types it: the first check holding
    // it, made current.
    if (Result<void> found =
            timeFind(laps, QStringLiteral("checks.find/ours"), *screen, *screen->findButton(), g_checksPayee);
        !found)
        return found;
    if (rows.cursor().currentKey().toLongLong() != g_checksFound)
        return Failure{QStringLiteral("the find did not find the payee %1").arg(g_checksPayee)};
    // Back to the first check, untimed, so Post acts on g_checksFirst, the row keepPosting saves.
    frame.cmdFirst->click();
    // Post on the first check, from its button, and Save after Add each commit inside their step; the first
    // check and its ledger row are put back and the new check removed after, untimed, so the salon stays as
    // generated.
    const Result<KeptPosting> kept =
        keepPosting(QStringLiteral("Echeck"), QStringLiteral("RowKey"), g_checksFirst);
    if (!kept)
        return kept.failure();
    if (Result<void> posted =
            timePost(laps, QStringLiteral("checks.post/ours"), *screen, *screen->postButton(), kept.value(),
                     [] {
                         // Reads back the first check's ledgerId after the post, giving 0 when the
                         // read fails or no check is stored.
                         const Result<std::optional<StoredCheck>> stored = CheckRecords::read(g_checksFirst);
                         return stored && stored.value() ? stored.value()->ledgerId : 0;
                     });
        !posted)
        return posted;
    // Add puts the screen in entry. The amount and the three txtFields boxes are filled untimed,
    // so the lap covers only the Save click.
    frame.cmdAdd->click();
    screen->amountEntry()->setText(QStringLiteral("1234.56"));
    for (const auto& [index, text] :
         {std::pair{1, QStringLiteral("3/20/26")}, std::pair{2, QStringLiteral("99001")},
          std::pair{0, QStringLiteral("122105278")}})
        screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(%1)").arg(index))->setText(text);
    const Result<void> saved = timeStep(laps, QStringLiteral("checks.save/ours"), *screen,
                                        [&] { QTest::mouseClick(frame.cmdUpdate, Qt::LeftButton); });
    if (!saved)
        return saved;
    // A save that succeeded leaves the session browsing on the new check, whose key the next line
    // removes.
    if (!rows.isBrowsing())
        return Failure{QStringLiteral("the check register did not save the new check")};
    if (Result<void> removed = removeCheck(rows.cursor().currentKey()); !removed)
        return removed;
    // The register is destroyed before the company information screen opens, so the two opens are
    // timed separately.
    screen.reset();

    std::unique_ptr<CompanyInformationScreen> company;
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("company.open"), company); !opened)
        return opened;
    company.reset();
    return nothingAsked();
}

// Ends with a space so ORDER BY and WHERE clauses can be appended directly.
const QString kCheckRow = QStringLiteral("SELECT * FROM Echeck ");

// Bare counterpart of checksOurs, with the same lap keys under /floor. The saved posting,
// addedCheck and postedRow are handled after bare returns, so cleanup runs even when the lambda
// failed partway.
Result<void> checksFloor(Laps& laps) {
    const Result<KeptPosting> kept =
        keepPosting(QStringLiteral("Echeck"), QStringLiteral("RowKey"), g_checksFirst);
    if (!kept)
        return kept.failure();
    // Both stay 0 when the lambda stops before the save or the post, and the cleanup below relies
    // on that.
    qint64 addedCheck = 0;
    qint64 postedRow = 0;
    const Result<void> ran = bare([&] {
        // Emptied before each of the two timed opens, the register's here and the company
        // information's below.
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(QStringLiteral("SELECT CompanyName, Address, City, StateOrProvince, PostalCode FROM "
                                     "CompanyInformation LIMIT 1"));
        readFloorRows(QStringLiteral("SELECT count(*) FROM Echeck"));
        readFloorRows(kCheckRow + QStringLiteral("ORDER BY AccountNumber, RowKey LIMIT 1"));
        laps.lap(QStringLiteral("checks.open/floor"));
        laps.restart();
        readFloorRows(kCheckRow + QStringLiteral("ORDER BY AccountNumber DESC, RowKey DESC LIMIT 1"));
        laps.lap(QStringLiteral("checks.last/floor"));
        laps.restart();
        readFloorRows(kCheckRow + QStringLiteral("ORDER BY AccountNumber, RowKey LIMIT 1"));
        laps.lap(QStringLiteral("checks.first/floor"));
        laps.restart();
        // Case-insensitive substring match via instr(lower, lower), in the register's order, to
        // mirror the screen's find. The full row is then read by g_checksFound.
        readFloorRows(
            QStringLiteral("SELECT RowKey FROM Echeck WHERE instr(lower(Payto), lower(?)) > 0 ORDER BY "
                           "AccountNumber, RowKey LIMIT 1"),
            {g_checksPayee});
        readFloorRows(kCheckRow + QStringLiteral("WHERE RowKey = ?"), {g_checksFound});
        laps.lap(QStringLiteral("checks.find/floor"));
        // Save and the post each commit, as the screen's do; both are put back after, untimed.
        laps.restart();
        // IMMEDIATE takes the write lock at BEGIN, so the insert cannot fail later for want of it.
        floorDb().exec("BEGIN IMMEDIATE");
        {
            // The braces end the statement's lifetime before COMMIT runs.
            BareStatement save(floorDb(),
                               QStringLiteral("INSERT INTO Echeck (AccountNumber, \"Date\", \"Check\", "
                                              "ABA, Amount, Dollaramount) VALUES ('', '2026-03-20', "
                                              "'99001', '122105278', 12345600, ?)"));
            save.bind(1, QStringLiteral("One  thousand, Two  hundred thirty-Four  and 56/100")).run();
        }
        floorDb().exec("COMMIT");
        // Read on the same connection right after this insert's COMMIT, so it is the new check's
        // RowKey.
        addedCheck = floorDb().lastInsertId();
        readFloorRows(kCheckRow + QStringLiteral("WHERE RowKey = ?"), {addedCheck});
        laps.lap(QStringLiteral("checks.save/floor"));
        laps.restart();
        floorDb().exec("BEGIN IMMEDIATE");
        {
            // The post mirrors the screen's: it deletes the ledger row the first check links to,
            // writes a new one copied from the check, then links the check to it.
            BareStatement remove(floorDb(),
                                 QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = (SELECT "
                                                "ledgerid FROM Echeck WHERE RowKey = ?)"));
            remove.bind(1, g_checksFirst).run();
            BareStatement insert(
                floorDb(),
                QStringLiteral("INSERT INTO BusinessLedger (PaymentID, WithdrawalAmount, "
                               "TransactionAmountNeg, AccountType, TransactionDate, "
                               "TransactionDescription) SELECT \"Check\", Amount, Amount, 'Checks', "
                               "\"Date\", Memo FROM Echeck WHERE RowKey = ?"));
            insert.bind(1, g_checksFirst).run();
            // Captured before the UPDATE, because putBackPosting needs the new ledger row's id.
            postedRow = floorDb().lastInsertId();
            BareStatement link(floorDb(), QStringLiteral("UPDATE Echeck SET ledgerid = ? WHERE RowKey = ?"));
            link.bind(1, postedRow).bind(2, g_checksFirst).run();
        }
        floorDb().exec("COMMIT");
        laps.lap(QStringLiteral("checks.post/floor"));
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(QStringLiteral("SELECT count(*) FROM CompanyInformation"));
        readFloorRows(QStringLiteral("SELECT * FROM CompanyInformation ORDER BY SetupID LIMIT 1"));
        laps.lap(QStringLiteral("company.open/floor"));
    });
    // 0 means the save was never reached, so there is nothing to remove.
    if (addedCheck != 0) {
        if (Result<void> removed = removeCheck(addedCheck); !removed)
            return removed;
    }
    // Runs even when the lambda failed; postedRow is 0 if the post was not reached.
    if (Result<void> back = putBackPosting(kept.value(), postedRow); !back)
        return back;
    // Cleanup failures return first; otherwise the lambda's own result is reported.
    return ran;
}

// Fills the globals the checks paths compare against: the first check, the payee of the last check
// and its first match, the last check date, and the month's row count.
Result<void> findChecksRows() {
    RecordCursor checks;
    if (Result<void> open = checks.open(CheckRecords::source({QStringLiteral("Payto")}), GetConnection());
        !open)
        return open;
    // valueOr(false) treats a failed move the same as an empty table.
    if (!checks.first().valueOr(false))
        return Failure{QStringLiteral("the salon has no checks")};
    g_checksFirst = checks.currentKey().toLongLong();
    if (!checks.last().valueOr(false))
        return Failure{QStringLiteral("the salon's last check could not be read")};
    const Result<QVariant> payee =
        ReadValue(GetConnection(),
                  {QStringLiteral("SELECT Payto FROM Echeck WHERE RowKey = ?"), {checks.currentKey()}});
    const Result<QVariant> last =
        ReadValue(GetConnection(), {QStringLiteral("SELECT max(\"Date\") FROM Echeck")});
    // Both errors are joined into one message, so either read failing stops here.
    if (!payee || !last)
        return Failure{payee.error() + last.error()};
    g_checksPayee = payee.value().toString();
    const Result<std::optional<QVariant>> found =
        FirstRowContaining(GetConnection(), CheckRecords::source({}), QStringLiteral("Payto"), g_checksPayee);
    if (!found || !found.value())
        return Failure{QStringLiteral("the payee %1 is found on no check").arg(g_checksPayee)};
    g_checksFound = found.value()->toLongLong();
    // An unparsable or missing max date becomes an invalid QDate and fails below.
    g_checksLastDate = dates::fromIso(last.value().toString()).value_or(QDate());
    if (!g_checksLastDate.isValid())
        return Failure{QStringLiteral("the salon's checks have no dates")};
    // The window runs from one month back plus a day through the last date. A last date on the
    // 15th counts from the 16th of the month before through the 15th, the same window the month
    // report uses.
    const Result<QVariant> month = ReadValue(
        GetConnection(), {QStringLiteral("SELECT count(*) FROM Echeck WHERE \"Date\" >= ? AND \"Date\" <= ?"),
                          {g_checksLastDate.addMonths(-1).addDays(1), g_checksLastDate}});
    if (!month)
        return month.failure();
    g_checksMonthRows = month.value().toLongLong();
    return success();
}

// Reads the report's columns over the given window in date order, with both dates passed as ISO
// text.
void readCheckReportFloor(QDate first, QDate last) {
    readFloorRows(
        QStringLiteral("SELECT AccountNumber, Memo, ABA, \"Date\", \"Check\", Payto, Amount, Dollaramount "
                       "FROM Echeck WHERE \"Date\" >= ? AND \"Date\" <= ? ORDER BY \"Date\""),
        {dates::toIso(first), dates::toIso(last)});
}

// The report must be non-empty and hold at least atLeast rows. With atLeast 0, an empty report
// still fails.
Result<void> checkReportRows(const ReportData& rows, qint64 atLeast) {
    return rows.rowCount() >= atLeast && rows.rowCount() > 0
               ? success()
               : Failure{QStringLiteral("the report listed %1 checks").arg(rows.rowCount())};
}

} // namespace

// Runs findChecksRows first, because every run, line and report below reads the globals it fills.
// On failure nothing is registered.
Result<void> addChecksPaths(Paths& paths) {
    if (Result<void> found = findChecksRows(); !found)
        return found;
    paths.run(QStringLiteral("checks/ours"), {.run = checksOurs});
    paths.run(QStringLiteral("checks/floor"), floorSide(checksFloor));
    // Each line names a lap key the runs record. The step keys are the ones given to timeStep,
    // timeFind and timePost, without their /ours or /floor suffix.
    paths.workLines(kOpenMs, {
                                 {"check register: open on the first check", "checks.open.whole"},
                                 {"company information: open", "company.open.whole"},
                             });
    paths.waitLines(kStepMs,
                    {
                        {"check register: to the last check", "checks.last"},
                        {"check register: back to the first", "checks.first"},
                        {"check register: a check found by its payee", "checks.find"},
                        {"check register: Save after Add with its words", "checks.save"},
                        {"check register: Post", "checks.post"},
                    },
                    kNoRatio);
    paths.waitLines(0, {
                           {"  check register: its data read", "checks.open"},
                           {"  company information: its data read", "company.open"},
                       });
    paths.workLines(0, {{"  check register: widgets built", "checks.open.build"}});
    // Two report paths, for 1 month and 12 months back, each ending on g_checksLastDate.
    for (const auto& [span, title, back] :
         {std::tuple(QStringLiteral("month"), QStringLiteral("check register report, a month of checks"), 1),
          std::tuple(QStringLiteral("year"), QStringLiteral("check register report, a year of checks"),
                     12)}) {
        // Copied to a plain int because the lambdas below cannot capture the structured binding
        // back by name before C++20.
        const int months = back;
        addReportPath(
            paths, {.name = QStringLiteral("checks_") + span,
                    .key = QStringLiteral("checkreport") + span,
                    .title = title,
                    .rows =
                        [months] {
                            // The window is computed when the report runs, from g_checksLastDate
                            // as findChecksRows left it.
                            return CheckRegisterReport::data(g_checksLastDate.addMonths(-months).addDays(1),
                                                             g_checksLastDate);
                        },
                    .layout = [] { return CheckRegisterReport::layout(); },
                    .check = [](const ReportData& rows) { return checkReportRows(rows, g_checksMonthRows); },
                    .floor =
                        [months] {
                            readCheckReportFloor(g_checksLastDate.addMonths(-months).addDays(1),
                                                 g_checksLastDate);
                        }});
    }
    return success();
}

} // namespace braidmere::bench
