/*
 * Registers the tickets module with the app: two finder screens that open by name as shared
 * windows, plus the ticket command buttons and the ticket lines panel placed into the customer
 * screens.
 */
#include "tickets/screens/TicketsScreens.h"

#include "customers/screens/CustomerPanels.h"
#include "platform/screens/ScreenRegistry.h"
#include "tickets/screens/OpenClosedTicketsScreen.h"
#include "tickets/screens/TicketButtons.h"
#include "tickets/screens/TicketFindScreen.h"
#include "tickets/screens/TicketLinesPanel.h"

namespace braidmere {

void registerTicketsScreens(ScreenRegistry& registry) {
    // Shared means one instance serves every opening of this name; the lambda is the factory the
    // registry calls to build it.
    registry.add({TicketFindScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TicketFindScreen; }});
    registry.add({OpenClosedTicketsScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new OpenClosedTicketsScreen; }});
    // The ticket commands and the ticket panel of both customer screens.
    CustomerPanels::add(CustomerPanelPlace::TicketButtons, &TicketButtons::make);
    CustomerPanels::add(CustomerPanelPlace::CheckoutTab, &TicketLinesPanel::make);
}

} // namespace braidmere
