#include "customers/screens/CustomersScreens.h"

#include "customers/screens/CustomerScreen.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

void registerCustomersScreens(ScreenRegistry& registry) {
    for (const CustomerProfile* profile : {&CustomerProfile::customers(), &CustomerProfile::pointOfSale()}) {
        registry.add({profile->screenName, ScreenMode::MdiChild, ScreenInstances::Shared,
                      [profile] { return new CustomerScreen(*profile); }});
    }
}

CustomerContext* OpenCustomerContext(const QString& screenName) {
    for (QWidget* screen : ScreenRegistry::instance().openInstances(screenName)) {
        if (auto* context = dynamic_cast<CustomerContext*>(screen))
            return context;
    }
    return nullptr;
}

} // namespace braidmere
