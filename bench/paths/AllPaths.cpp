#include "paths/AllPaths.h"

namespace braidmere::bench {

Result<void> addAllPaths(Paths& paths) {
    // The ticket lines' area goes first: it writes the salon as it prepares (a ticket made, a ticket posted
    // again), and the other areas look up the rows they expect after that.
    for (auto* add : {addTicketLinePaths,  addStartupPaths,      addProcessPaths,      addLedgerPaths,
                      addFramePaths,       addCustomerPaths,     addCustomerFindPaths, addTicketPaths,
                      addCheckoutPaths,    addUsersPaths,        addReportsPaths,      addProductReportsPaths,
                      addAppointmentPaths, addCataloguePaths,    addChildrenPaths,     addGiftPaths,
                      addStaffPaths,       addHistoryPaths,      addCommissionPaths,   addMailPaths,
                      addPayrollPaths,     addSalesReportsPaths, addTimeClockPaths,    addPayablesPaths,
                      addQuickViewPaths,   addChecksPaths,       addMenuLayoutPaths}) {
        if (Result<void> added = add(paths); !added)
            return added;
    }
    return success();
}

} // namespace braidmere::bench
