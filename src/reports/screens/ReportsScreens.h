#pragma once

namespace braidmere {

class ScreenRegistry;

// Registers the reports menu and the report screens of this folder, and the layouts of its data reports.
void registerReportsScreens(ScreenRegistry& registry);

} // namespace braidmere
