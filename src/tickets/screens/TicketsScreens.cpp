#include "tickets/screens/TicketsScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "tickets/screens/OpenClosedTicketsScreen.h"
#include "tickets/screens/TicketFindScreen.h"

namespace braidmere {

void registerTicketsScreens(ScreenRegistry& registry) {
    registry.add({TicketFindScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TicketFindScreen; }});
    registry.add({OpenClosedTicketsScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new OpenClosedTicketsScreen; }});
}

} // namespace braidmere
