#pragma once

#include "core/ScreenNames.h"

#include <QString>

namespace braidmere {

// The customer screen's delete controls: the ticket grid's "X" (`CmdDeleteTicket`), "&Delete Customer"
// (`cmdDeleteCustomer`) and row deletion in the ticket grid (`grdTickets`). The lock window "frmLoginB"
// turns them on and off for a manager. The customer screen implements it and locks them again itself
// whenever it loads, becomes active, selects another customer, or saves or cancels changes.
class DeleteLock {
public:
    // The screen that implements it.
    static inline const QString& kScreen = screens::Customers;

    virtual ~DeleteLock() = default;

    // true: the three controls allow deleting; false: they do not. Setting the state it already has
    // changes nothing.
    virtual void setDeletesUnlocked(bool unlocked) = 0;
};

} // namespace braidmere
