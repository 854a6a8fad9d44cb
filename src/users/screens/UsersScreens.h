#pragma once

namespace braidmere {

class ScreenRegistry;

// The login windows: "UMgrLogin" and "FrmloginA", each one shared window over the main window.
void registerUsersScreens(ScreenRegistry& registry);

} // namespace braidmere
