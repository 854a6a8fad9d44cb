#pragma once

namespace braidmere {

class ScreenRegistry;

// The staff folder's screens (the employee and contractor records, the rental periods) and its report
// layouts.
void registerStaffScreens(ScreenRegistry& registry);

} // namespace braidmere
