#pragma once

namespace braidmere {

class ScreenRegistry;

// The database windows: the repair window "FrmEmergency", shown modal, and the backup window
// "frmDBBackUp", a window of its own over the main window; one shared instance each.
void registerDataScreens(ScreenRegistry& registry);

} // namespace braidmere
