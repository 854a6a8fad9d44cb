#pragma once

#include <QString>

namespace braidmere {

class CustomerContext;
class ScreenRegistry;

// Registers the customer screen `Customers` and the point-of-sale screen `FRMPOS`, and beside them the
// children windows and lists, the birth-month lists, the address book and the booking look-up.
void registerCustomersScreens(ScreenRegistry& registry);

// The open customer screen of that name ("Customers" or "FRMPOS") as other screens may use it; none when
// it is not open.
CustomerContext* OpenCustomerContext(const QString& screenName);

} // namespace braidmere
