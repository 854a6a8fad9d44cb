// The payables screen on the salon's invoices: opened on its first invoice (in payee order), to the last
// invoice and back, a find by the last invoice's number, Save of a changed payment with its balance, and
// Post from its button, its questions answered (the earlier ledger row removed, the new one written, the
// invoice linked to it); the vendor address book and the suppliers list opened; each beside the same SQL
// run bare. The payables report for the last month and the last year of due dates and the payees of every
// invoice, to their first page. Save and Post are timed with their commit; the rows they wrote are put back
// after, untimed, so the salon stays as generated.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "KeptRows.h"
#include "Steps.h"
#include "paths/ReportPath.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "ledger/PayableRecords.h"
#include "ledger/PayablesReport.h"
#include "ledger/screens/PayablesScreen.h"
#include "ledger/screens/SuppliersListScreen.h"
#include "ledger/screens/VendorAddressBookScreen.h"
#include "record/RecordCursor.h"
#include "record/RecordFind.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "reports/ReportsMenu.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace braidmere::bench {

namespace {

// Set once by findPayablesRows before any path is registered. It is the invoice the screen must
// open on, and the one every Save and Post in this file writes and later puts back.
qint64 g_payablesFirst = 0;     // the first invoice in payee order
// The invoice the last button reaches, and the one the find by number must land on.
qint64 g_payablesLast = 0;      // the last
// Read from the last invoice's row. findPayablesRows fails unless a search for this number in
// payee order finds that invoice first, so the find's result can be checked by key.
QString g_payablesInvoice;      // the last invoice's number, found from the first
// The greatest Due over all invoices. Both report ranges end on it, and setup fails unless it
// parses as an ISO date.
QDate g_payablesLastDue;        // the last due date of the salon's invoices
// Counted over the same month range the month report asks for. Both the month and the year report
// must list at least this many invoices.
qint64 g_payablesMonthRows = 0; // invoices due in the last month

// Runs the screen's steps in a fixed order: open, last, first, find, back to the first invoice for
// Save and Post, then the two other screens. Each check against the globals stops the run with a
// failure, so later steps are never timed on the wrong invoice.
Result<void> payablesOurs(Laps& laps) {
    std::unique_ptr<PayablesScreen> screen;
    // On success `screen` holds the opened screen, which every later step works on.
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("payables.open"), screen); !opened)
        return opened;
    RecordSession& rows = screen->session();
    // The screen must open on the same first invoice the cursor found in payee order, or the timed
    // steps would not match the floor's queries.
    if (rows.cursor().currentKey().toLongLong() != g_payablesFirst)
        return Failure{QStringLiteral("the payables screen did not open on the first invoice")};
    RecordFrame& frame = screen->frame();
    // Last, then first, each a real mouse click timed as one step. Each pair gives the lap key for
    // its button.
    for (const auto& [key, button] : {std::pair{QStringLiteral("payables.last/ours"), frame.cmdLast},
                                      std::pair{QStringLiteral("payables.first/ours"), frame.cmdFirst}}) {
        if (Result<void> stepped = timeStep(laps, key, *screen,
                                            [button = button] { QTest::mouseClick(button, Qt::LeftButton); });
            !stepped)
            return stepped;
    }
    // The find pressed, its prompt answered with the number as a person types it: the first invoice
    // holding it, made current.
    if (Result<void> found = timeFind(laps, QStringLiteral("payables.find/ours"), *screen,
                                      *screen->findInvoiceButton(), g_payablesInvoice);
        !found)
        return found;
    // The find must leave the last invoice current. findPayablesRows made sure no earlier invoice
    // in payee order holds the same number.
    if (rows.cursor().currentKey().toLongLong() != g_payablesLast)
        return Failure{QStringLiteral("the find did not find invoice %1").arg(g_payablesInvoice)};
    // An untimed move back to the first invoice, because Save and Post below act on
    // g_payablesFirst, the row keepPosting copies.
    frame.cmdFirst->click();
    // Save and Post each commit inside their step; the invoice and its ledger row are put back
    // after, untimed, so the salon stays as generated.
    const Result<KeptPosting> kept =
        keepPosting(QStringLiteral("Supplier"), QStringLiteral("BusinessID"), g_payablesFirst);
    // If the invoice and its ledger row cannot be kept, nothing is edited, so the salon is never
    // changed without a copy to put back.
    if (!kept)
        return kept.failure();
    // Edit lets box 6 take the new text; the timed click on Update then saves and commits it.
    frame.cmdEdit->click();
    qobject_cast<RecordTextBox*>(screen->box(6))->setText(QStringLiteral("1.25"));
    const Result<void> saved = timeStep(laps, QStringLiteral("payables.save/ours"), *screen,
                                        [&] { QTest::mouseClick(frame.cmdUpdate, Qt::LeftButton); });
    // A Save that reports success but leaves the screen out of browsing counts as failed too.
    // Either way the kept rows are put back with 0 as the posted row, since no post has run yet.
    // The put-back's own result is dropped, so the Save failure is what returns.
    if (!saved || !rows.isBrowsing()) {
        (void)putBackPosting(kept.value(), 0);
        return saved ? Failure{QStringLiteral("the payables screen did not save the first invoice")} : saved;
    }
    // Post, from its button.
    if (Result<void> posted =
            timePost(laps, QStringLiteral("payables.post/ours"), *screen, *screen->postButton(), kept.value(),
                     [] {
                         // Read after the post: the ledger id now stored on the first invoice, or
                         // 0 when the read fails or finds no invoice. timePost gets this reader
                         // along with the kept rows.
                         const Result<std::optional<StoredPayable>> stored =
                             PayableRecords::read(g_payablesFirst);
                         return stored && stored.value() ? stored.value()->ledgerId : 0;
                     });
        !posted)
        return posted;
    // Each screen is destroyed before the next one opens, so only one is alive at a time.
    screen.reset();

    // The address book and the suppliers list are only opened and closed. Their lap keys match the
    // floor's addressbook.open and supplierslist.open.
    std::unique_ptr<VendorAddressBookScreen> book;
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("addressbook.open"), book); !opened)
        return opened;
    book.reset();
    std::unique_ptr<SuppliersListScreen> suppliers;
    if (Result<void> opened = timeOpenInParts(laps, QStringLiteral("supplierslist.open"), suppliers); !opened)
        return opened;
    suppliers.reset();
    return nothingAsked();
}

// Ends in a space so the ORDER BY and WHERE clauses below can be appended directly.
const QString kInvoiceRow = QStringLiteral("SELECT * FROM Supplier ");

// Mirrors payablesOurs step for step with plain SQL on the floor connection, under the same lap
// keys ending in /floor. The invoice is kept before the run and put back after it, whether the run
// failed or not. A failed put-back is returned in place of the run's result.
Result<void> payablesFloor(Laps& laps) {
    const Result<KeptPosting> kept =
        keepPosting(QStringLiteral("Supplier"), QStringLiteral("BusinessID"), g_payablesFirst);
    if (!kept)
        return kept.failure();
    qint64 postedRow = 0;
    const Result<void> ran = bare([&] {
        emptyFloorPageCache();
        laps.restart();
        // The count and the first row in Name, BusinessID order stand for the screen's opening
        // read.
        readFloorRows(QStringLiteral("SELECT count(*) FROM Supplier"));
        readFloorRows(kInvoiceRow + QStringLiteral("ORDER BY Name, BusinessID LIMIT 1"));
        laps.lap(QStringLiteral("payables.open/floor"));
        laps.restart();
        // The same order reversed, so LIMIT 1 yields the last invoice.
        readFloorRows(kInvoiceRow + QStringLiteral("ORDER BY Name DESC, BusinessID DESC LIMIT 1"));
        laps.lap(QStringLiteral("payables.last/floor"));
        laps.restart();
        readFloorRows(kInvoiceRow + QStringLiteral("ORDER BY Name, BusinessID LIMIT 1"));
        laps.lap(QStringLiteral("payables.first/floor"));
        laps.restart();
        // Case-insensitive containment: lower() on both sides and instr() above 0. It takes the
        // first match in payee order, then reads the found row by key, as the screen does after
        // its find.
        readFloorRows(
            QStringLiteral("SELECT BusinessID FROM Supplier WHERE instr(lower(InvoiceNumber), lower(?)) > "
                           "0 ORDER BY Name, BusinessID LIMIT 1"),
            {g_payablesInvoice});
        readFloorRows(kInvoiceRow + QStringLiteral("WHERE BusinessID = ?"), {g_payablesLast});
        laps.lap(QStringLiteral("payables.find/floor"));
        // Save and the post each commit, as the screen's do; both are put back after, untimed.
        laps.restart();
        // BEGIN IMMEDIATE takes the write lock at the start. The braces end the statement's
        // lifetime before COMMIT runs.
        floorDb().exec("BEGIN IMMEDIATE");
        {
            BareStatement save(floorDb(),
                               QStringLiteral("UPDATE Supplier SET Paid3 = 12500, Balance = AmountDue - "
                                              "12500 WHERE BusinessID = ?"));
            save.bind(1, g_payablesFirst).run();
        }
        floorDb().exec("COMMIT");
        // The saved row is read back inside the lap, as the screen reads it after Save.
        readFloorRows(kInvoiceRow + QStringLiteral("WHERE BusinessID = ?"), {g_payablesFirst});
        laps.lap(QStringLiteral("payables.save/floor"));
        laps.restart();
        floorDb().exec("BEGIN IMMEDIATE");
        {
            // The invoice's earlier ledger row is found through its ledgerid. When that is NULL or
            // matches no row, nothing is deleted.
            BareStatement remove(floorDb(),
                                 QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = (SELECT "
                                                "ledgerid FROM Supplier WHERE BusinessID = ?)"));
            remove.bind(1, g_payablesFirst).run();
            BareStatement insert(
                floorDb(),
                QStringLiteral("INSERT INTO BusinessLedger (PaymentID, WithdrawalAmount, "
                               "TransactionAmountNeg, AccountType, TransactionDate, "
                               "TransactionDescription) SELECT BusinessID, AmountDue, AmountDue, "
                               "'Payables', Due, InvoiceNumber FROM Supplier WHERE BusinessID = ?"));
            insert.bind(1, g_payablesFirst).run();
            // Taken right after the insert and before the link runs. It names the new ledger row
            // both for the link and for the put-back after the run.
            postedRow = floorDb().lastInsertId();
            BareStatement link(floorDb(),
                               QStringLiteral("UPDATE Supplier SET ledgerid = ? WHERE BusinessID = ?"));
            link.bind(1, postedRow).bind(2, g_payablesFirst).run();
        }
        floorDb().exec("COMMIT");
        laps.lap(QStringLiteral("payables.post/floor"));
        // The page cache is emptied before each of the next two opens, so each starts cold like
        // the payables open.
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(QStringLiteral("SELECT count(*) FROM AddressBook"));
        readFloorRows(QStringLiteral("SELECT * FROM AddressBook ORDER BY BusinessID LIMIT 1"));
        laps.lap(QStringLiteral("addressbook.open/floor"));
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(QStringLiteral("SELECT count(*) FROM Suppliers"));
        readFloorRows(QStringLiteral("SELECT * FROM Suppliers ORDER BY SupplierID LIMIT 1"));
        laps.lap(QStringLiteral("supplierslist.open/floor"));
    });
    if (Result<void> back = putBackPosting(kept.value(), postedRow); !back)
        return back;
    return ran;
}

// Fills the globals that every payables path reads, and must succeed before addPayablesPaths
// registers anything. The cursor uses the payee order the screen uses, so its first and last keys
// are the invoices the screen's buttons reach.
Result<void> findPayablesRows() {
    RecordCursor invoices;
    if (Result<void> open =
            invoices.open(PayableRecords::source({QStringLiteral("InvoiceNumber")}), GetConnection());
        !open)
        return open;
    // valueOr(false) treats a failed move and an empty table alike.
    if (!invoices.first().valueOr(false))
        return Failure{QStringLiteral("the salon has no invoices")};
    g_payablesFirst = invoices.currentKey().toLongLong();
    if (!invoices.last().valueOr(false))
        return Failure{QStringLiteral("the salon's last invoice could not be read")};
    g_payablesLast = invoices.currentKey().toLongLong();
    const Result<QVariant> number =
        ReadValue(GetConnection(), {QStringLiteral("SELECT InvoiceNumber FROM Supplier WHERE BusinessID = ?"),
                                    {g_payablesLast}});
    const Result<QVariant> due =
        ReadValue(GetConnection(), {QStringLiteral("SELECT max(Due) FROM Supplier")});
    // When either read fails, both error texts are joined into one failure.
    if (!number || !due)
        return Failure{number.error() + due.error()};
    g_payablesInvoice = number.value().toString();
    // The last invoice's number must be found on it and on no invoice before it in payee order.
    const Result<std::optional<QVariant>> first = FirstRowContaining(
        GetConnection(), PayableRecords::source({}), QStringLiteral("InvoiceNumber"), g_payablesInvoice);
    // The first invoice in payee order whose number matches must be the last invoice itself. For
    // example, if the last number is 104 and an earlier invoice holds 1040, the search stops at
    // that earlier one and setup fails.
    if (!first || !first.value() || first.value()->toLongLong() != g_payablesLast)
        return Failure{
            QStringLiteral("invoice number %1 is not the last invoice's alone").arg(g_payablesInvoice)};
    // An unparsable or NULL max(Due) gives an invalid QDate, and setup fails.
    g_payablesLastDue = dates::fromIso(due.value().toString()).value_or(QDate());
    if (!g_payablesLastDue.isValid())
        return Failure{QStringLiteral("the salon's invoices have no due dates")};
    // The month ends on the last due date and starts the day after the same day one month earlier.
    // A last due date on the 15th gives the 16th of the month before through the 15th.
    const Result<QVariant> month = ReadValue(
        GetConnection(), {QStringLiteral("SELECT count(*) FROM Supplier WHERE Due >= ? AND Due <= ?"),
                          {g_payablesLastDue.addMonths(-1).addDays(1), g_payablesLastDue}});
    if (!month)
        return month.failure();
    g_payablesMonthRows = month.value().toLongLong();
    return success();
}

// The floor read for the month and year reports. Dates are bound as ISO text and rows come in Due
// order.
void readPayablesReportFloor(QDate first, QDate last) {
    readFloorRows(
        QStringLiteral("SELECT SupplierID, SupplierID1, BusinessID, InvoiceNumber, Name, Address, City, "
                       "State, Zip, Phone, AmountDue, Due, Paid, Paid1, Paid2, Paid3, Date1, Date2, Date3, "
                       "Balance FROM Supplier WHERE Due >= ? AND Due <= ? ORDER BY Due"),
        {dates::toIso(first), dates::toIso(last)});
}

// The count must reach atLeast and be above zero, so even an atLeast of 0 demands one invoice.
Result<void> payablesReportRows(const ReportData& rows, qint64 atLeast) {
    return rows.rowCount() >= atLeast && rows.rowCount() > 0
               ? success()
               : Failure{QStringLiteral("the report listed %1 invoices").arg(rows.rowCount())};
}

} // namespace

// findPayablesRows runs first because the registered lambdas read its globals when they run.
Result<void> addPayablesPaths(Paths& paths) {
    if (Result<void> found = findPayablesRows(); !found)
        return found;
    // The screen path and its bare counterpart are registered as two runs. Their laps feed the
    // lines below by key.
    paths.run(QStringLiteral("payables/ours"), {.run = payablesOurs});
    paths.run(QStringLiteral("payables/floor"), floorSide(payablesFloor));
    paths.workLines(kOpenMs, {
                                 {"payables: open on the first invoice", "payables.open.whole"},
                                 {"vendor address book: open", "addressbook.open.whole"},
                                 {"suppliers list: open", "supplierslist.open.whole"},
                             });
    paths.waitLines(kStepMs,
                    {
                        {"payables: to the last invoice", "payables.last"},
                        {"payables: back to the first", "payables.first"},
                        {"payables: the last invoice found by its number", "payables.find"},
                        {"payables: Save with its balance", "payables.save"},
                        {"payables: Post", "payables.post"},
                    },
                    kNoRatio);
    // The indented lines split each open into its data read, and the payables open also into its
    // widget build.
    paths.waitLines(0, {
                           {"  payables: its data read", "payables.open"},
                           {"  vendor address book: its data read", "addressbook.open"},
                           {"  suppliers list: its data read", "supplierslist.open"},
                       });
    paths.workLines(0, {{"  payables: widgets built", "payables.open.build"}});
    addReportPath(
        paths,
        {.name = QStringLiteral("payables_month"),
         .key = QStringLiteral("payablesmonth"),
         .title = QStringLiteral("payables report, a month of due dates"),
         .rows =
             [] {
                 // Recomputed at each run from g_payablesLastDue; it is the same range
                 // findPayablesRows counted.
                 return PayablesReport::data(g_payablesLastDue.addMonths(-1).addDays(1), g_payablesLastDue);
             },
         .layout = [] { return PayablesReport::layout(); },
         .check = [](const ReportData& rows) { return payablesReportRows(rows, g_payablesMonthRows); },
         .floor =
             [] { readPayablesReportFloor(g_payablesLastDue.addMonths(-1).addDays(1), g_payablesLastDue); }});
    // The year's check still uses the month count. The year range ends on the same date and starts
    // earlier, so it holds every invoice of the month range and its count cannot be lower.
    addReportPath(
        paths,
        {.name = QStringLiteral("payables_year"),
         .key = QStringLiteral("payablesyear"),
         .title = QStringLiteral("payables report, a year of due dates"),
         .rows =
             [] {
                 return PayablesReport::data(g_payablesLastDue.addYears(-1).addDays(1), g_payablesLastDue);
             },
         .layout = [] { return PayablesReport::layout(); },
         .check = [](const ReportData& rows) { return payablesReportRows(rows, g_payablesMonthRows); },
         .floor =
             [] { readPayablesReportFloor(g_payablesLastDue.addYears(-1).addDays(1), g_payablesLastDue); }});
    // The payees report reuses the reports menu's own entry; a missing entry stops setup.
    const reportsmenu::Entry* payees = reportsmenu::find(u"Label28");
    if (!payees)
        return Failure{QStringLiteral("the reports menu has no payees of every invoice")};
    addReportPath(paths,
                  {.name = QStringLiteral("payables_payees"),
                   .key = QStringLiteral("payablespayees"),
                   .title = QStringLiteral("payees of every invoice"),
                   // The reports menu's own query, as its entry runs it.
                   .rows = [payees] { return reportsmenu::runQuery(*payees); },
                   .layout = [] { return SuppliersPayablesReport::layout(); },
                   .check = [](const ReportData& rows) { return payablesReportRows(rows, 1); },
                   .floor =
                       [] {
                           // The floor reads the payee columns of every invoice, in no set order.
                           readFloorRows(QStringLiteral(
                               "SELECT SupplierID, Name, Address, City, State, Zip, Phone FROM Supplier"));
                       },
                   .showsHistory = true});
    return success();
}

} // namespace braidmere::bench
