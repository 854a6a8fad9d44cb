/*
 * Registers the customer-side screens with the screen registry and finds an open customer screen
 * for other screens to use. Each entry pairs a name with a mode, a sharing rule and a lambda that
 * builds the screen only when it is opened. OpenCustomerContext searches the registry's open
 * instances under a name.
 */
#include "customers/screens/CustomersScreens.h"

#include "customers/screens/AddressBookScreen.h"
#include "customers/screens/BirthMonthListScreen.h"
#include "customers/screens/BookingLookupScreen.h"
#include "customers/screens/ChildListScreen.h"
#include "customers/screens/ChildRecordScreen.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

namespace {

void registerChildrenScreens(ScreenRegistry& registry) {
    using Child = ChildRecordScreen::Kind;
    // The lambda captures kind by value, so each of the three entries builds its own kind under
    // the name nameOf gives it.
    for (Child kind : {Child::Add, Child::DeskView, Child::PosView})
        registry.add({ChildRecordScreen::nameOf(kind), ScreenMode::Window, ScreenInstances::Shared,
                      [kind] { return ChildRecordScreen::create(kind); }});
    registry.add({ChildListScreen::kDeskName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ChildListScreen(ChildListScreen::Kind::Desk); }});
    registry.add({ChildListScreen::kPosName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ChildListScreen(ChildListScreen::Kind::PointOfSale); }});
    registry.add({BirthMonthListScreen::kCustomersName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new BirthMonthListScreen(BirthMonthList::Kind::Customers); }});
    registry.add({BirthMonthListScreen::kChildrenName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new BirthMonthListScreen(BirthMonthList::Kind::Children); }});
    registry.add({AddressBookScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new AddressBookScreen; }});
    registry.add({BookingLookupScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new BookingLookupScreen; }});
}

} // namespace

void registerCustomersScreens(ScreenRegistry& registry) {
    // The lambda keeps the profile pointer and dereferences it only when the screen is built, so
    // the profile must still exist then.
    for (const CustomerProfile* profile : {&CustomerProfile::customers(), &CustomerProfile::pointOfSale()}) {
        registry.add({profile->screenName, ScreenMode::MdiChild, ScreenInstances::Shared,
                      [profile] { return new CustomerScreen(*profile); }});
    }
    // The customer screens are added before the children, lists, address book and booking look-up.
    registerChildrenScreens(registry);
}

CustomerContext* OpenCustomerContext(const QString& screenName) {
    for (QWidget* screen : ScreenRegistry::instance().openInstances(screenName)) {
        // dynamic_cast skips open widgets of this name that are not a CustomerContext; the first
        // one that is wins.
        if (auto* context = dynamic_cast<CustomerContext*>(screen))
            return context;
    }
    return nullptr;
}

} // namespace braidmere
