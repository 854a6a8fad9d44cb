#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// What every screen that keeps or removes an employee relies on: the key's text copy that the finds by ID
// search, and the employees that may not be deleted.
namespace braidmere::EmployeeRecords {

// Writes the employee's key copy (EmployeeID1, the key as text). The employee screen runs it in the
// transaction that inserts the employee, so a new employee is found by ID at once.
Result<void> WriteKeyCopy(QSqlDatabase db, const QVariant& employeeId);

// An employee whose paychecks (Payroll) or schedule periods (EmpSchedule) are on file stays: deleting the
// row would leave them naming nobody. Fails with the reason to show, naming what is on file and what to do
// instead; succeeds for an employee who may go. Ticket lines name employees by last name and are sales
// history: they do not keep an employee.
Result<void> CheckDelete(QSqlDatabase db, const QVariant& employeeId);

} // namespace braidmere::EmployeeRecords
