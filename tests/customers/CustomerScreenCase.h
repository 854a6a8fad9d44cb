#pragma once

#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "support/HostedScreenCase.h"

#include <QStringList>

namespace braidmere::test {

// The customer screens over a started database, registered, with a host window to open in.
class CustomerScreenCase : public HostedScreenCase {
protected:
    void startScreens(const QStringList& statements) { startHosted(statements, &registerCustomersScreens); }
    static CustomerScreen* open(const QString& name) {
        return qobject_cast<CustomerScreen*>(registry().show(name));
    }
};

} // namespace braidmere::test
