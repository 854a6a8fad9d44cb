#pragma once

namespace braidmere {

class ScreenRegistry;

// The windows of the users: the login windows "UMgrLogin" and "FrmloginA", the user manager "UMgrAdmin",
// the lock windows "frmLogin1" and "frmLoginB", and the managers window "Frmmanagementadd"; each one
// shared window over the main window.
void registerUsersScreens(ScreenRegistry& registry);

} // namespace braidmere
