#pragma once

namespace braidmere {

class ScreenRegistry;

// The customer and employee history screens and their report layouts.
void registerHistoryScreens(ScreenRegistry& registry);

} // namespace braidmere
