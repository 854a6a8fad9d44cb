#pragma once

namespace braidmere {

class ScreenRegistry;

// Registers the gift certificate and package screens, and the layouts of their data reports.
void registerGiftcardsScreens(ScreenRegistry& registry);

} // namespace braidmere
