#pragma once

namespace braidmere {

class ScreenRegistry;

// The tickets' screens that open by name: the ticket finder and the open and closed tickets finder.
void registerTicketsScreens(ScreenRegistry& registry);

} // namespace braidmere
