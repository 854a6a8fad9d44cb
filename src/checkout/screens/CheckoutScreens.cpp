#include "checkout/screens/CheckoutScreens.h"

#include "checkout/screens/CashDrawerBalanceScreen.h"
#include "checkout/screens/CashDrawerScreen.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

void registerCheckoutScreens(ScreenRegistry& registry) {
    registry.add({CashDrawerScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CashDrawerScreen; }});
    registry.add({CashDrawerBalanceScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CashDrawerBalanceScreen; }});
}

} // namespace braidmere
