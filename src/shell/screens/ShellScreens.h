#pragma once

namespace braidmere {

class ScreenRegistry;

// The shell's own screens: the tips windows.
void registerShellScreens(ScreenRegistry& registry);

} // namespace braidmere
