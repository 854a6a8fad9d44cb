/*
 * Registers the checkout's screens: both cash drawer screens as shared windows, each built by its
 * factory lambda, and the tender panel's factory on the customer screens' checkout tab.
 */
#include "checkout/screens/CheckoutScreens.h"

#include "checkout/screens/CashDrawerBalanceScreen.h"
#include "checkout/screens/CashDrawerScreen.h"
#include "checkout/screens/TenderPanel.h"
#include "customers/screens/CustomerPanels.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

void registerCheckoutScreens(ScreenRegistry& registry) {
    registry.add({CashDrawerScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CashDrawerScreen; }});
    registry.add({CashDrawerBalanceScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CashDrawerBalanceScreen; }});
    // Below the ticket panel on the checkout tab of both customer screens.
    CustomerPanels::add(CustomerPanelPlace::CheckoutTab, &TenderPanel::make);
}

} // namespace braidmere
