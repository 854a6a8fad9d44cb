// The payroll screens on the salon's paychecks. The paycheck entry screen: opened on its first paycheck (in
// employee order), to the last paycheck and back, Compute, Save and Post on the first paycheck (Post from
// its button, its questions answered: the earlier ledger row removed, the new one written, the paycheck
// linked to it), each beside the same SQL run bare; and the computation alone, the withholding tables' first
// read included. Save and Post are timed with their commit; the rows they wrote are put back after, untimed,
// so the salon stays as generated. The tax-rate settings opened and saved, the same way. The payroll history
// opened, the employee with the most paychecks picked, the next employee and back, a month's date search, and
// the sums alone. Payroll by dates for a month and a year.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Gestures.h"
#include "KeptRows.h"
#include "Steps.h"
#include "paths/ReportPath.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "payroll/ComputePaycheck.h"
#include "payroll/PaycheckRecords.h"
#include "payroll/PayrollByDateReport.h"
#include "payroll/screens/PaycheckScreen.h"
#include "payroll/screens/PayrollHistoryScreen.h"
#include "payroll/screens/TaxRateScreen.h"
#include "record/RecordCursor.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace braidmere::bench {

namespace {

// Set in addPayrollPaths from a cursor in employee order. It is the paycheck both runs open on,
// save, post and put back.
qint64 g_payFirst = 0;         // the first paycheck in employee order, posted by the generator
// Set by findHistoryRows: the employee with the most paychecks, with ties going to the lowest
// EmployeeID.
qint64 g_payBusiest = 0;       // the employee with the most paychecks
// The least EmployeeID in Employees; the floor reads it as the history's opening employee.
qint64 g_payFirstEmployee = 0; // the employee the history opens on
// The next higher EmployeeID after the busiest. When none is higher, ifnull falls back to the
// busiest, and the Next read then rereads the same employee.
qint64 g_payNextEmployee = 0;  // the one after the busiest (the busiest when it is the last)
// The busiest employee's last DatePaid, a month back plus a day. The date search and the month
// report start here.
QDate g_payMonthFrom;          // the last month of paychecks
// That employee's last DatePaid. Every range in the history and payroll-by-date paths ends on it.
QDate g_payMonthTo;
// Paychecks of all employees paid in the month range; the month report must match this count
// exactly.
qint64 g_payMonthRows = 0;
// The same count for the year ending on g_payMonthTo.
qint64 g_payYearRows = 0;

// The screen run and the floor run keep the same row the same way, so each puts back exactly what
// it changed.
Result<KeptPosting> keepFirstPaycheck() {
    return keepPosting(QStringLiteral("Payroll"), QStringLiteral("PayrollID"), g_payFirst);
}

// Runs, in order: open, the computation alone, last, first, Compute, Save and Post on the paycheck
// screen. Save and Post need the first paycheck current, which the first button leaves it on.
Result<void> payrollOurs(Laps& laps) {
    std::unique_ptr<PaycheckScreen> screen;
    // Emptied before the timed open, so the whole open and its data read start from a cold cache.
    emptyOursPageCache();
    // The whole open is one lap, and inside it construction and load() get laps of their own. That
    // is why the build and data-read lines are parts of the whole.
    const Result<void> opened = timeOpen(laps, QStringLiteral("payroll.open.whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = std::make_unique<PaycheckScreen>();
        laps.lap(QStringLiteral("payroll.open.build/ours"));
        laps.restart();
        screen->load();
        laps.lap(QStringLiteral("payroll.open/ours"));
        showAsWindow(*screen);
        QApplication::processEvents();
        return screen.get();
    });
    if (!opened)
        return opened;
    RecordSession& rows = screen->session();
    // The opening paycheck must be g_payFirst, or Save and Post below would write a row other than
    // the kept one.
    if (rows.cursor().currentKey().toLongLong() != g_payFirst)
        return Failure{QStringLiteral("the paycheck screen did not open on the first paycheck")};

    // The computation alone, from the paycheck as stored and the stored rates.
    const Result<PaycheckInput> input = PaycheckInput::read([&rows](const QString& column) {
        return PaycheckInput::Box{rows.value(column), rows.isValid(column), rows.text(column)};
    });
    const Result<PayrollSettings> settings = PayrollSettings::read();
    if (!input || !settings)
        return Failure{input.error() + settings.error()};
    // Only ComputePaycheck is inside the lap. Reading the input and the rates happens before it,
    // and the result is checked after the lap ends.
    laps.restart();
    const Result<PaycheckAmounts> paid = ComputePaycheck(input.value(), settings.value());
    laps.lap(QStringLiteral("payroll.computepaycheck/ours"));
    if (!paid)
        return paid.failure();

    RecordFrame& frame = screen->frame();
    // The Compute button is found by its object name and clicked like the frame's buttons.
    for (const auto& [key, button] :
         {std::pair{QStringLiteral("payroll.last/ours"), frame.cmdLast},
          std::pair{QStringLiteral("payroll.first/ours"), frame.cmdFirst},
          std::pair{QStringLiteral("payroll.compute/ours"),
                    screen->findChild<QPushButton*>(QStringLiteral("Command4"))}}) {
        if (Result<void> stepped = timeStep(laps, key, *screen,
                                            [button = button] { QTest::mouseClick(button, Qt::LeftButton); });
            !stepped)
            return stepped;
    }
    // Save and Post each commit inside their step; the paycheck and its ledger row are put
    // back after, untimed, so the salon stays as generated.
    const Result<KeptPosting> kept = keepFirstPaycheck();
    if (!kept)
        return kept.failure();
    const Result<void> saved = timeStep(laps, QStringLiteral("payroll.save/ours"), *screen,
                                        [&] { QTest::mouseClick(frame.cmdUpdate, Qt::LeftButton); });
    // On a failed Save no post has happened, so 0 is passed as the posted row. The put-back's
    // result is dropped and the Save failure returned.
    if (!saved) {
        (void)putBackPosting(kept.value(), 0);
        return saved;
    }
    // Post, from its button.
    if (Result<void> posted =
            timePost(laps, QStringLiteral("payroll.post/ours"), *screen,
                     *screen->findChild<QPushButton*>(QStringLiteral("Command8")), kept.value(),
                     [] {
                         // 0 when the read fails or no paycheck is stored under g_payFirst.
                         const Result<std::optional<StoredPaycheck>> stored =
                             PaycheckRecords::read(g_payFirst);
                         return stored && stored.value() ? stored.value()->ledgerId : 0;
                     });
        !posted)
        return posted;
    screen.reset();
    return nothingAsked();
}

// Quoted name and a trailing space, so the clauses below can be appended directly.
const QString kPaycheckRow = QStringLiteral("SELECT * FROM \"Payroll\" ");

// The bare counterpart of payrollOurs under /floor keys, without a lap for the computation alone.
// The paycheck is kept before the run and put back after it, whether or not the run succeeded. A
// failed put-back replaces the run's result.
Result<void> payrollFloor(Laps& laps) {
    const Result<KeptPosting> kept = keepFirstPaycheck();
    if (!kept)
        return kept.failure();
    qint64 postedRow = 0;
    const Result<void> ran = bare([&] {
        // Opening: the paychecks counted and the first in employee order.
        emptyFloorPageCache();
        laps.restart();
        // The count plus the first row in employee order stand for the screen's opening read.
        readFloorRows(QStringLiteral("SELECT count(*) FROM \"Payroll\""));
        readFloorRows(kPaycheckRow + QStringLiteral("ORDER BY \"EmployeeID\", \"PayrollID\" LIMIT 1"));
        laps.lap(QStringLiteral("payroll.open/floor"));
        laps.restart();
        // The same order reversed, so LIMIT 1 yields the last paycheck.
        readFloorRows(kPaycheckRow +
                      QStringLiteral("ORDER BY \"EmployeeID\" DESC, \"PayrollID\" DESC LIMIT 1"));
        laps.lap(QStringLiteral("payroll.last/floor"));
        laps.restart();
        readFloorRows(kPaycheckRow + QStringLiteral("ORDER BY \"EmployeeID\", \"PayrollID\" LIMIT 1"));
        laps.lap(QStringLiteral("payroll.first/floor"));
        // Compute reads the rates.
        laps.restart();
        // The rate columns are read from the first SetTaxRate row only.
        readFloorRows(
            QStringLiteral("SELECT Weekly, WitholdingAllowance, SSTaxRate, MedicareTaxRate FROM SetTaxRate "
                           "LIMIT 1"));
        laps.lap(QStringLiteral("payroll.compute/floor"));
        // Save writes the computed amounts, commits and reads the row back; the post removes the earlier
        // row, writes the new one and links the paycheck, and commits. Both are put back after, untimed.
        laps.restart();
        floorDb().exec("BEGIN IMMEDIATE");
        {
            // Raises each of the four amounts by one in one committed transaction; the row is then
            // read back inside the same lap.
            BareStatement save(floorDb(),
                               QStringLiteral("UPDATE \"Payroll\" SET Totals = Totals + 1, FICA = FICA + 1, "
                                              "Medicare = Medicare + 1, TaxableThisPeriod = "
                                              "TaxableThisPeriod + 1 WHERE PayrollID = ?"));
            save.bind(1, g_payFirst).run();
        }
        floorDb().exec("COMMIT");
        readFloorRows(kPaycheckRow + QStringLiteral("WHERE \"PayrollID\" = ?"), {g_payFirst});
        laps.lap(QStringLiteral("payroll.save/floor"));
        laps.restart();
        floorDb().exec("BEGIN IMMEDIATE");
        {
            // Deletes the ledger row the paycheck links to. With no link the subquery gives NULL
            // and nothing is deleted.
            BareStatement remove(floorDb(),
                                 QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = (SELECT "
                                                "ledgerid FROM Payroll WHERE PayrollID = ?)"));
            remove.bind(1, g_payFirst).run();
            // The new ledger row copies the paycheck's id, its taxable amount twice, the 'Payroll'
            // type and its pay date.
            BareStatement insert(floorDb(),
                                 QStringLiteral("INSERT INTO BusinessLedger (PaymentID, WithdrawalAmount, "
                                                "TransactionAmountNeg, AccountType, TransactionDate) SELECT "
                                                "PayrollID, TaxableThisPeriod, TaxableThisPeriod, 'Payroll', "
                                                "DatePaid FROM Payroll WHERE PayrollID = ?"));
            insert.bind(1, g_payFirst).run();
            // Read right after the insert and before the link, so it holds the inserted ledger
            // row's id. The same id goes to the put-back.
            postedRow = floorDb().lastInsertId();
            BareStatement link(floorDb(),
                               QStringLiteral("UPDATE Payroll SET ledgerid = ? WHERE PayrollID = ?"));
            link.bind(1, postedRow).bind(2, g_payFirst).run();
        }
        floorDb().exec("COMMIT");
        laps.lap(QStringLiteral("payroll.post/floor"));
    });
    if (Result<void> back = putBackPosting(kept.value(), postedRow); !back)
        return back;
    return ran;
}

// A payroll screen made, loaded and shown, timed from a cold page cache to its painting.
template <class Screen>
Result<void> timePayrollOpen(Laps& laps, const QString& key, std::unique_ptr<Screen>& screen) {
    // Used for the tax-rate and history screens: cold cache, construct, load, show. processEvents
    // lets the events pending after the show run inside the timing.
    emptyOursPageCache();
    return timeOpen(laps, key, [&]() -> QWidget* {
        screen = std::make_unique<Screen>();
        screen->load();
        showAsWindow(*screen);
        QApplication::processEvents();
        return screen.get();
    });
}

// The settings' row, kept to be written back after a timed Save that committed.
Result<KeptRow> keepTaxRates() {
    // The first settings row is the one with the least RowKey; the floor's UPDATE picks the same
    // row.
    const Result<QVariant> first =
        ReadValue(GetConnection(), {QStringLiteral("SELECT min(RowKey) FROM SetTaxRate")});
    if (!first)
        return first.failure();
    const Result<std::optional<KeptRow>> kept =
        keepRow(QStringLiteral("SetTaxRate"), QStringLiteral("RowKey"), first.value());
    if (!kept)
        return kept.failure();
    // keepRow gives no row when none exists under that key, which here means the salon has no
    // rates.
    if (!kept.value())
        return Failure{QStringLiteral("the salon has no tax rates")};
    return *kept.value();
}

// Opened on the stored rates; Edit, a changed Medicare rate and Save with its commit, put back after.
Result<void> taxRatesOurs(Laps& laps) {
    // Kept before the screen opens, so the row written back is the one from before Save.
    const Result<KeptRow> kept = keepTaxRates();
    if (!kept)
        return kept.failure();
    std::unique_ptr<TaxRateScreen> screen;
    const Result<void> opened = timePayrollOpen(laps, QStringLiteral("payrates.open/ours"), screen);
    if (!opened)
        return opened;
    // Edit first, so box 2 takes the new rate. The floor writes the same 1.5 to MedicareTaxRate.
    screen->frame().cmdEdit->click();
    screen->box(2)->setText(QStringLiteral("1.5"));
    const Result<void> saved = timeStep(laps, QStringLiteral("payrates.save/ours"), *screen, [&] {
        QTest::mouseClick(screen->frame().cmdUpdate, Qt::LeftButton);
    });
    // The screen goes before the write-back. The write-back runs whether Save succeeded or not,
    // and its failure is returned ahead of Save's.
    screen.reset();
    if (Result<void> back = writeRowBack(kept.value()); !back)
        return back;
    if (!saved)
        return saved;
    return nothingAsked();
}

// Open and Save in bare SQL under /floor keys. The kept row is written back after the run, and a
// failed write-back replaces the run's result.
Result<void> taxRatesFloor(Laps& laps) {
    const Result<KeptRow> kept = keepTaxRates();
    if (!kept)
        return kept.failure();
    const Result<void> ran = bare([&] {
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(QStringLiteral("SELECT count(*) FROM SetTaxRate"));
        readFloorRows(QStringLiteral("SELECT * FROM SetTaxRate ORDER BY RowKey LIMIT 1"));
        laps.lap(QStringLiteral("payrates.open/floor"));
        laps.restart();
        floorDb().exec("BEGIN IMMEDIATE");
        {
            BareStatement save(floorDb(),
                               QStringLiteral("UPDATE SetTaxRate SET MedicareTaxRate = 1.5 WHERE RowKey = "
                                              "(SELECT min(RowKey) FROM SetTaxRate)"));
            // Nothing to bind: the row is chosen by the least RowKey, the same row keepTaxRates
            // copied.
            save.run();
        }
        floorDb().exec("COMMIT");
        readFloorRows(QStringLiteral("SELECT * FROM SetTaxRate ORDER BY RowKey LIMIT 1"));
        laps.lap(QStringLiteral("payrates.save/floor"));
    });
    if (Result<void> back = writeRowBack(kept.value()); !back)
        return back;
    return ran;
}

// The history on the busiest employee, picked from the list as a person picks it: the list dropped down
// and the name clicked (`pick` is the click).
Result<void> pickBusiest(QComboBox& employees, const std::function<Result<void>(int row)>& pick) {
    // findData compares each item's data with the employee id; -1 means the list does not hold it.
    const int index = employees.findData(g_payBusiest);
    if (index < 0)
        return Failure{QStringLiteral("the busiest employee is not in the history's list")};
    // The list is dropped down before pick runs and outside it, so a timed pick measures only the
    // click.
    if (!dropDownTo(employees, index))
        return Failure{QStringLiteral("the history's list did not drop down")};
    return pick(index);
}

// Runs, in order: open, the busiest employee picked (timed), Next and Previous, the busiest picked
// again (untimed), a date search, and the sums alone.
Result<void> historyOurs(Laps& laps) {
    std::unique_ptr<PayrollHistoryScreen> screen;
    const Result<void> opened = timePayrollOpen(laps, QStringLiteral("payhist.open/ours"), screen);
    if (!opened)
        return opened;
    // The employee list, found by its object name.
    QComboBox& employees = *screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"));
    if (Result<void> picked = pickBusiest(employees,
                                          [&](int row) {
                                              return timeStep(laps, QStringLiteral("payhist.pick/ours"),
                                                              *screen, [&] { clickListRow(employees, row); });
                                          });
        !picked)
        return picked;
    // After the pick, the session's current key must be the busiest employee's id.
    if (screen->session().cursor().currentKey().toLongLong() != g_payBusiest)
        return Failure{QStringLiteral("the history did not move to the busiest employee")};
    for (const auto& [key, button] :
         {std::pair{QStringLiteral("payhist.next/ours"), screen->frame().cmdNext},
          std::pair{QStringLiteral("payhist.previous/ours"), screen->frame().cmdPrevious}}) {
        // Next, then Previous, returns to the busiest employee, which the date search below relies
        // on.
        if (Result<void> stepped = timeStep(laps, key, *screen,
                                            [button = button] { QTest::mouseClick(button, Qt::LeftButton); });
            !stepped)
            return stepped;
    }
    // A date search wants the employee picked.
    if (Result<void> picked = pickBusiest(employees,
                                          [&](int row) {
                                              // This pick only sets up the date search and is not
                                              // timed.
                                              clickListRow(employees, row);
                                              return success();
                                          });
        !picked)
        return picked;
    // Boxes 48 and 49 take the range's ends as US-form text: the month ending on the busiest
    // employee's last paycheck.
    qobject_cast<QLineEdit*>(screen->box(48))->setText(dates::toUs(g_payMonthFrom));
    qobject_cast<QLineEdit*>(screen->box(49))->setText(dates::toUs(g_payMonthTo));
    QPushButton* findByDates = screen->findChild<QPushButton*>(QStringLiteral("Command7"));
    if (Result<void> found = timeStep(laps, QStringLiteral("payhist.dates/ours"), *screen,
                                      [&] { QTest::mouseClick(findByDates, Qt::LeftButton); });
        !found)
        return found;
    // An empty range() means the screen refused the dates, even when the step itself succeeded.
    if (!screen->range())
        return Failure{QStringLiteral("the history's date search was refused")};
    // SumGrid is timed alone, on the searched range.
    laps.restart();
    screen->SumGrid();
    laps.lap(QStringLiteral("payhist.sums/ours"));
    screen.reset();
    return nothingAsked();
}

// Ends after the employee condition with a space, so the date conditions and the ORDER BY can be
// appended.
const QString kHistoryPage = QStringLiteral(
    "SELECT PayrollID, DatePaid, HoursWorked, PayRate, Medicare, MiscDed, Medical, FICA, StateTax, CityTax, "
    "FedTax, Totals, TaxableThisPeriod, XtraWitholding, FederalIncomeTax FROM Payroll WHERE EmployeeID = ? ");
const QString kHistorySums = QStringLiteral("SELECT count(*), sum(TaxableThisPeriod), sum(Totals), "
                                            "sum(MiscDed), sum(Medicare), sum(Medical), sum(FICA), "
                                            "sum(StateTax), sum(XtraWitholding), sum(CityTax), "
                                            "sum(FederalIncomeTax) FROM Payroll WHERE EmployeeID = ? ");
const QString kHistoryEmployee = QStringLiteral(
    "SELECT EmployeeID, EmployeeSS, LastName, FirstName, Dependents, Married, Single FROM Employees ");

// One employee shown: the row, the first page of paychecks, the sums.
void historyEmployeeFloor(const QString& where, qint64 employee) {
    // Each employee shown costs three reads: the employee row, up to 256 paychecks, and the sums.
    // historyFloor always passes WHERE EmployeeID = ? as `where`.
    readFloorRows(kHistoryEmployee + where, {employee});
    readFloorRows(kHistoryPage + QStringLiteral("ORDER BY PayrollID LIMIT 256"), {employee});
    readFloorRows(kHistorySums, {employee});
}

// Reads each history step bare under its /floor key. The open reads the employee list and the
// first employee, then come the busiest, the next, and the busiest again.
Result<void> historyFloor(Laps& laps) {
    return bare([&] {
        emptyFloorPageCache();
        laps.restart();
        readFloorRows(QStringLiteral("SELECT count(*) FROM Employees"));
        readFloorRows(QStringLiteral("SELECT EmployeeID, LastName FROM Employees ORDER BY EmployeeID"));
        historyEmployeeFloor(QStringLiteral("WHERE EmployeeID = ?"), g_payFirstEmployee);
        laps.lap(QStringLiteral("payhist.open/floor"));
        laps.restart();
        historyEmployeeFloor(QStringLiteral("WHERE EmployeeID = ?"), g_payBusiest);
        laps.lap(QStringLiteral("payhist.pick/floor"));
        laps.restart();
        historyEmployeeFloor(QStringLiteral("WHERE EmployeeID = ?"), g_payNextEmployee);
        laps.lap(QStringLiteral("payhist.next/floor"));
        laps.restart();
        historyEmployeeFloor(QStringLiteral("WHERE EmployeeID = ?"), g_payBusiest);
        laps.lap(QStringLiteral("payhist.previous/floor"));
        // Bound in placeholder order: EmployeeID first, then the two ISO dates.
        const QVariantList ranged = {g_payBusiest, dates::toIso(g_payMonthFrom), dates::toIso(g_payMonthTo)};
        laps.restart();
        readFloorRows(kHistoryPage +
                          QStringLiteral("AND DatePaid >= ? AND DatePaid <= ? ORDER BY PayrollID LIMIT 256"),
                      ranged);
        readFloorRows(kHistorySums + QStringLiteral("AND DatePaid >= ? AND DatePaid <= ?"), ranged);
        laps.lap(QStringLiteral("payhist.dates/floor"));
        laps.restart();
        // The sums lap repeats only the summed query from the date search.
        readFloorRows(kHistorySums + QStringLiteral("AND DatePaid >= ? AND DatePaid <= ?"), ranged);
        laps.lap(QStringLiteral("payhist.sums/floor"));
    });
}

// Dates are bound as ISO text; rows come in pay date, employee, paycheck order.
void readPayrollByDateFloor(QDate from, QDate to) {
    readFloorRows(
        QStringLiteral("SELECT EmployeeID, LastName, FirstName, DatePaid, Medicare, Medical, FICA, "
                       "StateTax, FedTax, MiscDed, FederalIncomeTax, PayRate, HoursWorked, Totals FROM "
                       "Payroll WHERE DatePaid >= ? AND DatePaid <= ? ORDER BY DatePaid, EmployeeID, "
                       "PayrollID"),
        {dates::toIso(from), dates::toIso(to)});
}

// Demands an exact match, unlike the payables reports' at-least check. A month report reading 30
// rows against 31 counted fails.
Result<void> payrollByDateRows(const ReportData& rows, qint64 expected) {
    if (rows.rowCount() != expected)
        return Failure{
            QStringLiteral("payroll by dates read %1 paychecks, not %2").arg(rows.rowCount()).arg(expected)};
    return success();
}

// The salon's busiest employee, the history's first, and its last month of paychecks.
Result<void> findHistoryRows() {
    // One query gives both the busiest employee and that employee's last DatePaid. If employees 3
    // and 7 each have the most paychecks, 40 apiece, the ordering picks 3.
    const Result<RowSet> busiest = ReadAll(
        GetConnection(), {QStringLiteral("SELECT EmployeeID, max(DatePaid) FROM Payroll GROUP BY EmployeeID "
                                         "ORDER BY count(*) DESC, EmployeeID LIMIT 1")});
    if (!busiest)
        return busiest.failure();
    if (busiest.value().rows() == 0)
        return Failure{QStringLiteral("the salon has no paychecks")};
    g_payBusiest = busiest.value().value(0, 0).toLongLong();
    // An unparsable or NULL date gives an invalid QDate, and setup fails.
    g_payMonthTo = dates::fromIso(busiest.value().value(0, 1).toString()).value_or(QDate());
    if (!g_payMonthTo.isValid())
        return Failure{QStringLiteral("the busiest employee's paychecks have no date")};
    // A last paycheck on the 20th gives a range from the 21st of the month before through the
    // 20th.
    g_payMonthFrom = g_payMonthTo.addMonths(-1).addDays(1);
    const Result<QVariant> first =
        ReadValue(GetConnection(), {QStringLiteral("SELECT min(EmployeeID) FROM Employees")});
    if (!first)
        return first.failure();
    g_payFirstEmployee = first.value().toLongLong();
    const Result<QVariant> next =
        ReadValue(GetConnection(),
                  {QStringLiteral("SELECT ifnull(min(EmployeeID), ?) FROM Employees WHERE EmployeeID > ?"),
                   {g_payBusiest, g_payBusiest}});
    if (!next)
        return next.failure();
    g_payNextEmployee = next.value().toLongLong();
    // Each pair names a range start and the global its count is written to. Both ranges end on
    // g_payMonthTo; the year's starts a year back plus a day.
    for (auto [from, count] : {std::pair{g_payMonthFrom, &g_payMonthRows},
                               std::pair{g_payMonthTo.addYears(-1).addDays(1), &g_payYearRows}}) {
        const Result<QVariant> rows =
            ReadValue(GetConnection(),
                      {QStringLiteral("SELECT count(*) FROM Payroll WHERE DatePaid >= ? AND DatePaid <= ?"),
                       {dates::toIso(from), dates::toIso(g_payMonthTo)}});
        if (!rows)
            return rows.failure();
        *count = rows.value().toLongLong();
    }
    return success();
}

} // namespace

// g_payFirst is read from a cursor in employee order before any run is registered, since both runs
// compare against it and keep its row.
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
                        {"paycheck screen: Post", "payroll.post"},
                    },
                    kNoRatio);
    paths.waitLines(0, {{"  paycheck screen: its data read", "payroll.open"}});
    paths.workLines(0, {{"  paycheck screen: widgets built", "payroll.open.build"}});
    paths.workLines(
        1, {{"paycheck computation alone, the tables' first read included", "payroll.computepaycheck"}});

    paths.run(QStringLiteral("payrates/ours"), {.run = taxRatesOurs});
    paths.run(QStringLiteral("payrates/floor"), floorSide(taxRatesFloor));
    paths.waitLines(kOpenMs, {{"tax-rate settings: open", "payrates.open"}}, kNoRatio);
    paths.waitLines(kStepMs, {{"tax-rate settings: Save", "payrates.save"}}, kNoRatio);

    // findHistoryRows must run before the history and by-date paths. byDatePath copies its start
    // date when called, so the dates must already be set.
    if (Result<void> found = findHistoryRows(); !found)
        return found;
    paths.run(QStringLiteral("payhist/ours"), {.run = historyOurs});
    paths.run(QStringLiteral("payhist/floor"), floorSide(historyFloor));
    paths.waitLines(kOpenMs, {{"payroll history: open", "payhist.open"}}, kNoRatio);
    paths.waitLines(kStepMs,
                    {
                        {"payroll history: the busiest employee picked", "payhist.pick"},
                        {"payroll history: Next, with paychecks and totals", "payhist.next"},
                        {"payroll history: Previous, back to the busiest", "payhist.previous"},
                        {"payroll history: a month's date search", "payhist.dates"},
                    },
                    kNoRatio);
    paths.waitLines(0, {{"  payroll history: the sums alone", "payhist.sums"}});
    // `from` is copied into the lambdas at registration. g_payMonthTo and the count behind `rows`
    // are read only when each lambda runs.
    const auto byDatePath = [&paths](const char* name, const char* key, const char* title, QDate from,
                                     const qint64* rows) {
        addReportPath(paths,
                      {.name = QString::fromLatin1(name),
                       .key = QString::fromLatin1(key),
                       .title = QString::fromLatin1(title),
                       .rows =
                           [from] {
                               return PayrollByDateReport::rangeRows({from, g_payMonthTo},
                                                                     PayrollByDateReport::Pay::Gross);
                           },
                       .layout = [] { return PayrollByDateReport::layout(); },
                       .check = [rows](const ReportData& read) { return payrollByDateRows(read, *rows); },
                       .floor = [from] { readPayrollByDateFloor(from, g_payMonthTo); }});
    };
    // The month path's start is the g_payMonthFrom that findHistoryRows just set; it checks
    // against g_payMonthRows.
    byDatePath("payroll_by_date_month", "paybymonth", "payroll by dates, a month", g_payMonthFrom,
               &g_payMonthRows);
    // The year path starts a year before g_payMonthTo plus a day and checks against g_payYearRows.
    byDatePath("payroll_by_date_year", "paybyyear", "payroll by dates, a year",
               g_payMonthTo.addYears(-1).addDays(1), &g_payYearRows);
    return success();
}

} // namespace braidmere::bench
