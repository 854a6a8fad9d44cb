#pragma once

namespace braidmere {

class ScreenRegistry;

// The windows of the users: the login windows "UMgrLogin" and "FrmloginA" and the user manager
// "UMgrAdmin"; each one shared window over the main window.
void registerUsersScreens(ScreenRegistry& registry);

} // namespace braidmere
