#include "paths/AllPaths.h"

namespace braidmere::bench {

Result<void> addAllPaths(Paths& paths) {
    for (auto* add : {addStartupPaths, addProcessPaths, addLedgerPaths, addFramePaths, addCustomerPaths,
                      addTicketPaths, addCheckoutPaths, addUsersPaths, addReportsPaths, addAppointmentPaths,
                      addTicketLinePaths, addCataloguePaths, addChildrenPaths}) {
        if (Result<void> added = add(paths); !added)
            return added;
    }
    return success();
}

} // namespace braidmere::bench
