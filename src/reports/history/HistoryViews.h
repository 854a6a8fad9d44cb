#pragma once

#include "core/Result.h"

namespace braidmere {

// Whether the saved queries the histories stand on are in the database: the start makes them (with the
// other saved queries), and a history never makes a variant of its own. A failure names the first one
// missing.
Result<void> EnsureSavedQueries();         // SelOrderDetails, SelOrderDetails2, SelOrderDetailTot
Result<void> EnsureEmployeeHistoryQuery(); // EmployeeHistory

} // namespace braidmere
