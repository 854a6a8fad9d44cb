#pragma once

namespace braidmere {

class ScreenRegistry;

// The checkout's screens: cash in drawer and the drawer balance screen.
void registerCheckoutScreens(ScreenRegistry& registry);

} // namespace braidmere
