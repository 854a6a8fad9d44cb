#pragma once

namespace braidmere {

class ScreenRegistry;

// The shell's own screens: the tips, help, about, calculator and document windows.
void registerShellScreens(ScreenRegistry& registry);

} // namespace braidmere
