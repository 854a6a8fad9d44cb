/*
 * Keeps an employee's text copy of its key and decides whether an employee may be deleted. Both
 * run on the connection the caller passes, so they take part in whatever the caller has open on
 * it.
 */
#include "staff/EmployeeRecords.h"

#include "data/DataAccess.h"

namespace braidmere::EmployeeRecords {

Result<void> WriteKeyCopy(QSqlDatabase db, const QVariant& employeeId) {
    // The row's own key is copied into EmployeeID1 as text, so key 42 gives "42".
    const Result<Written> written = Write(
        db,
        {QStringLiteral("UPDATE Employees SET EmployeeID1 = CAST(EmployeeID AS TEXT) WHERE EmployeeID = ?"),
         {employeeId}});
    if (!written)
        return Failure{written.error()};
    return success();
}

Result<void> CheckDelete(QSqlDatabase db, const QVariant& employeeId) {
    // Each look-up reads one entry of its index.
    bool paychecks = false;
    bool schedules = false;
    // Both checks run as one statement that returns a single row of two flags, and the callback
    // reads them into the two booleans.
    const Result<void> read =
        Read(db,
             {QStringLiteral("SELECT EXISTS (SELECT 1 FROM Payroll WHERE EmployeeID = ?), "
                             "EXISTS (SELECT 1 FROM EmpSchedule WHERE EmployeeID = ?)"),
              {employeeId, employeeId}},
             [&](const DataRow& row) {
                 paychecks = row.int64(0) != 0;
                 schedules = row.int64(1) != 0;
             });
    if (!read)
        return Failure{read.error()};
    if (!paychecks && !schedules)
        return success();
    // The message names only what is actually on file: paychecks, schedules, or both.
    const QString kept = paychecks && schedules ? QStringLiteral("paychecks and schedules")
                         : paychecks            ? QStringLiteral("paychecks")
                                                : QStringLiteral("schedules");
    return Failure{
        QStringLiteral("This employee cannot be deleted: %1 for this employee are on file and would "
                       "be left without their employee. To keep the employee from being "
                       "scheduled and paid, enter a Termination Date instead.")
            .arg(kept)};
}

} // namespace braidmere::EmployeeRecords
