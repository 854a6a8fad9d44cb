#pragma once

#include "BenchPaths.h"

namespace braidmere::bench {

// Each area of the program adds its paths from a file of its own in this folder; AllPaths.cpp calls
// them in the order their lines appear in the table. An area may look up the rows it works on first
// (the salon's program connections are open) and fail when the salon lacks them; an area that writes
// the salon as it prepares goes before the areas that look rows up.
Result<void> addStartupPaths(Paths& paths);
Result<void> addProcessPaths(Paths& paths);
Result<void> addLedgerPaths(Paths& paths);
Result<void> addFramePaths(Paths& paths);
Result<void> addCustomerPaths(Paths& paths);
Result<void> addCustomerFindPaths(Paths& paths);
Result<void> addTicketPaths(Paths& paths);
Result<void> addCheckoutPaths(Paths& paths);
Result<void> addUsersPaths(Paths& paths);
Result<void> addReportsPaths(Paths& paths);
Result<void> addProductReportsPaths(Paths& paths);
Result<void> addAppointmentPaths(Paths& paths);
Result<void> addTicketLinePaths(Paths& paths);
Result<void> addCataloguePaths(Paths& paths);
Result<void> addChildrenPaths(Paths& paths);
Result<void> addGiftPaths(Paths& paths);
Result<void> addStaffPaths(Paths& paths);
Result<void> addHistoryPaths(Paths& paths);
Result<void> addCommissionPaths(Paths& paths);
Result<void> addMailPaths(Paths& paths);
Result<void> addPayrollPaths(Paths& paths);
Result<void> addSalesReportsPaths(Paths& paths);
Result<void> addTimeClockPaths(Paths& paths);
Result<void> addPayablesPaths(Paths& paths);
Result<void> addQuickViewPaths(Paths& paths);
Result<void> addChecksPaths(Paths& paths);
Result<void> addMenuLayoutPaths(Paths& paths);

Result<void> addAllPaths(Paths& paths);

} // namespace braidmere::bench
