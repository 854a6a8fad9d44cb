#pragma once

namespace braidmere {

class ScreenRegistry;

// The paycheck entry screen and its employee picker.
void registerPayrollScreens(ScreenRegistry& registry);

} // namespace braidmere
