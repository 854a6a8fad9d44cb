#pragma once

namespace braidmere {

// Whether the Employees table holds a row: the side panel's payroll opens only then. A read that fails
// counts as no employee, so the user is told to enter one rather than shown a broken payroll.
bool AnyEmployee();

} // namespace braidmere
