// The paycheck entry screen on the salon's paychecks: opened on its first paycheck (in employee order), to
// the last paycheck and back, Compute and Save on the first paycheck, and the post's write (the earlier
// ledger row removed, the new one written, the paycheck linked to it), each beside the same SQL run bare;
// and the computation alone, the withholding tables' first read included. Save and the post write inside a
// transaction of the run's own, taken back after them, so the salon stays as generated.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Steps.h"

#include "books/LedgerRepost.h"
#include "core/TransactionScope.h"
#include "data/Connections.h"
#include "payroll/ComputePaycheck.h"
#include "payroll/PaycheckRecords.h"
#include "payroll/screens/PaycheckScreen.h"
#include "record/RecordCursor.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"

#include <QApplication>
#include <QPushButton>

#include <memory>

namespace braidmere::bench {

namespace {

qint64 g_payFirst = 0; // the first paycheck in employee order, posted by the generator

Result<void> payrollOurs(Laps& laps) {
    std::unique_ptr<PaycheckScreen> screen;
    emptyOursPageCache();
    const Result<void> opened = timeOpen(laps, QStringLiteral("payroll.open.whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = std::make_unique<PaycheckScreen>();
        laps.lap(QStringLiteral("payroll.open.build/ours"));
        laps.restart();
        screen->load();
        laps.lap(QStringLiteral("payroll.open/ours"));
        screen->show();
        QApplication::processEvents();
        return screen.get();
    });
    if (!opened)
        return opened;
    RecordSession& rows = screen->session();
    if (rows.cursor().currentKey().toLongLong() != g_payFirst)
        return Failure{QStringLiteral("the paycheck screen did not open on the first paycheck")};

    // The computation alone, from the paycheck as stored and the stored rates.
    const Result<PaycheckInput> input = PaycheckInput::read([&rows](const QString& column) {
        return PaycheckInput::Box{rows.value(column), rows.isValid(column), rows.text(column)};
    });
    const Result<PayrollSettings> settings = PayrollSettings::read();
    if (!input || !settings)
        return Failure{input.error() + settings.error()};
    laps.restart();
    const Result<PaycheckAmounts> paid = ComputePaycheck(input.value(), settings.value());
    laps.lap(QStringLiteral("payroll.computepaycheck/ours"));
    if (!paid)
        return paid.failure();

    RecordFrame& frame = screen->frame();
    for (const auto& [key, button] : {std::pair{QStringLiteral("payroll.last/ours"), frame.cmdLast},
                                      std::pair{QStringLiteral("payroll.first/ours"), frame.cmdFirst},
                                      std::pair{QStringLiteral("payroll.compute/ours"), screen->Command4}}) {
        if (Result<void> stepped = timeStep(laps, key, *screen, [button = button] { button->click(); });
            !stepped)
            return stepped;
    }
    {
        TransactionScope undone(GetConnection());
        if (!undone.started())
            return Failure{undone.error()};
        if (Result<void> saved = timeStep(laps, QStringLiteral("payroll.save/ours"), *screen,
                                          [&] { frame.cmdUpdate->click(); });
            !saved)
            return saved;
        const Result<std::optional<StoredPaycheck>> stored = PaycheckRecords::read(g_payFirst);
        if (!stored || !stored.value())
            return Failure{QStringLiteral("the first paycheck is not on file")};
        const StoredPaycheck& paycheck = *stored.value();
        laps.restart();
        const Result<qint64> posted =
            RepostLedgerItem(PaycheckRecords::ledgerItem(paycheck.payrollId),
                             paycheck.ledgerId ? std::optional(paycheck.ledgerId) : std::nullopt,
                             LedgerPosting{.description = paycheck.employeeId,
                                           .paymentId = QString::number(paycheck.payrollId),
                                           .withdrawal = paycheck.net,
                                           .accountType = QStringLiteral("Payroll"),
                                           .date = paycheck.datePaid});
        laps.lap(QStringLiteral("payroll.post/ours"));
        if (!posted)
            return posted.failure();
        undone.rollback();
    }
    screen.reset();
    return nothingAsked();
}

const QString kPaycheckRow = QStringLiteral("SELECT * FROM \"Payroll\" ");

void readPaychecks(const QString& sql, const QVariantList& values = {}) {
    BareStatement query(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        query.bind(i + 1, values[i]);
    while (query.step())
        query.readRow();
}

Result<void> payrollFloor(Laps& laps) {
    return bare([&] {
        // Opening: the paychecks counted and the first in employee order.
        emptyFloorPageCache();
        laps.restart();
        readPaychecks(QStringLiteral("SELECT count(*) FROM \"Payroll\""));
        readPaychecks(kPaycheckRow + QStringLiteral("ORDER BY \"EmployeeID\", \"PayrollID\" LIMIT 1"));
        laps.lap(QStringLiteral("payroll.open/floor"));
        laps.restart();
        readPaychecks(kPaycheckRow +
                      QStringLiteral("ORDER BY \"EmployeeID\" DESC, \"PayrollID\" DESC LIMIT 1"));
        laps.lap(QStringLiteral("payroll.last/floor"));
        laps.restart();
        readPaychecks(kPaycheckRow + QStringLiteral("ORDER BY \"EmployeeID\", \"PayrollID\" LIMIT 1"));
        laps.lap(QStringLiteral("payroll.first/floor"));
        // Compute reads the rates.
        laps.restart();
        readPaychecks(
            QStringLiteral("SELECT Weekly, WitholdingAllowance, SSTaxRate, MedicareTaxRate FROM SetTaxRate "
                           "LIMIT 1"));
        laps.lap(QStringLiteral("payroll.compute/floor"));
        // Save writes the computed amounts and reads the row back; the post removes the earlier row,
        // writes the new one and links the paycheck; all taken back after.
        floorDb().exec("BEGIN IMMEDIATE");
        laps.restart();
        BareStatement save(floorDb(),
                           QStringLiteral("UPDATE \"Payroll\" SET Totals = Totals + 1, FICA = FICA + 1, "
                                          "Medicare = Medicare + 1, TaxableThisPeriod = TaxableThisPeriod "
                                          "+ 1 WHERE PayrollID = ?"));
        save.bind(1, g_payFirst).run();
        readPaychecks(kPaycheckRow + QStringLiteral("WHERE \"PayrollID\" = ?"), {g_payFirst});
        laps.lap(QStringLiteral("payroll.save/floor"));
        laps.restart();
        floorDb().exec("SAVEPOINT post");
        BareStatement remove(floorDb(),
                             QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = (SELECT ledgerid "
                                            "FROM Payroll WHERE PayrollID = ?)"));
        remove.bind(1, g_payFirst).run();
        BareStatement insert(floorDb(),
                             QStringLiteral("INSERT INTO BusinessLedger (PaymentID, WithdrawalAmount, "
                                            "TransactionAmountNeg, AccountType, TransactionDate) SELECT "
                                            "PayrollID, TaxableThisPeriod, TaxableThisPeriod, 'Payroll', "
                                            "DatePaid FROM Payroll WHERE PayrollID = ?"));
        insert.bind(1, g_payFirst).run();
        BareStatement link(floorDb(), QStringLiteral("UPDATE Payroll SET ledgerid = ? WHERE PayrollID = ?"));
        link.bind(1, floorDb().lastInsertId()).bind(2, g_payFirst).run();
        floorDb().exec("RELEASE post");
        laps.lap(QStringLiteral("payroll.post/floor"));
        floorDb().exec("ROLLBACK");
    });
}

} // namespace

Result<void> addPayrollPaths(Paths& paths) {
    RecordCursor first;
    if (Result<void> open =
            first.open(PaycheckRecords::source({QStringLiteral("EmployeeID")}), GetConnection());
        !open)
        return open;
    if (!first.first().valueOr(false))
        return Failure{QStringLiteral("the salon has no paychecks")};
    g_payFirst = first.currentKey().toLongLong();

    paths.run(QStringLiteral("payroll/ours"), {.run = payrollOurs});
    paths.run(QStringLiteral("payroll/floor"), floorSide(payrollFloor));
    paths.workLines(kOpenMs, {{"paycheck screen: open on the first paycheck", "payroll.open.whole"}});
    paths.waitLines(kStepMs,
                    {
                        {"paycheck screen: to the last paycheck", "payroll.last"},
                        {"paycheck screen: back to the first", "payroll.first"},
                        {"paycheck screen: Compute", "payroll.compute"},
                        {"paycheck screen: Save", "payroll.save"},
                        {"paycheck screen: the post's write", "payroll.post"},
                    },
                    kNoRatio);
    paths.waitLines(0, {{"  paycheck screen: its data read", "payroll.open"}});
    paths.workLines(0, {{"  paycheck screen: widgets built", "payroll.open.build"}});
    paths.workLines(
        1, {{"paycheck computation alone, the tables' first read included", "payroll.computepaycheck"}});
    return success();
}

} // namespace braidmere::bench
