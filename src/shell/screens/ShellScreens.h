#pragma once

namespace braidmere {

class ScreenRegistry;

// The shell's own screens: the tips, help, about, calculator and document windows, and the database
// windows: the repair window "FrmEmergency", shown modal, and the backup window "frmDBBackUp", a window of
// its own over the main window; one shared instance each.
void registerShellScreens(ScreenRegistry& registry);

} // namespace braidmere
