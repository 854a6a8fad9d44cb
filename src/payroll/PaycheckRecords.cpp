/*
 * Reads and describes Payroll rows for the paycheck screen. It provides the browsing source
 * ordered by employee and a keyed read of the four values a Post needs. It also gives the table,
 * key and ledger column a re-post writes back to, and the check on net pay that runs before
 * posting.
 */
#include "payroll/PaycheckRecords.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

RecordSource PaycheckRecords::source(const QStringList& columns) {
    return {.table = QStringLiteral("Payroll"),
            .key = QStringLiteral("PayrollID"),
            .columns = columns,
            .order = {{QStringLiteral("EmployeeID")}}};
}

Result<std::optional<StoredPaycheck>> PaycheckRecords::read(qint64 payrollId) {
    std::optional<StoredPaycheck> paycheck;
    const Result<void> read = Read(
        GetConnection(),
        {QStringLiteral(
             "SELECT EmployeeID, TaxableThisPeriod, DatePaid, ledgerid FROM Payroll WHERE PayrollID = ?"),
         {payrollId}},
        [&](const DataRow& row) {
            // Runs only when the key matches a row, so a paycheck no longer on file returns an
            // empty optional rather than a failure. A NULL ledgerid reads as 0, meaning not
            // posted, and a DatePaid that does not parse becomes a null QDate.
            paycheck = StoredPaycheck{.payrollId = payrollId,
                                      .employeeId = row.text(0),
                                      .net = values::storedMoney(row.value(1)),
                                      .datePaid = dates::fromIso(row.text(2)).value_or(QDate()),
                                      .ledgerId = row.isNull(3) ? 0 : row.int64(3)};
        });
    if (!read)
        return read.failure();
    return paycheck;
}

LedgerItem PaycheckRecords::ledgerItem(qint64 payrollId) {
    return {.table = QStringLiteral("Payroll"),
            .key = QStringLiteral("PayrollID"),
            .id = payrollId,
            .ledgerColumn = QStringLiteral("ledgerid")};
}

Result<void> PaycheckRecords::checkPostable(const StoredPaycheck& paycheck) {
    // A net of zero passes; only a net below zero is refused.
    if (!paycheck.net.isNegative())
        return success();
    return Failure{
        QStringLiteral("The net pay of this paycheck is %1: no check can be written for it, so it is "
                       "not posted. Correct its deductions, compute and save it again.")
            .arg(paycheck.net.toDollars())};
}

} // namespace braidmere
