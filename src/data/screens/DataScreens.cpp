/*
 * Registers the two database screens by name: the repair window as a modal screen and the backup
 * window as a window of its own, each one shared instance that its factory creates with new.
 */
#include "data/screens/DataScreens.h"

#include "data/screens/BackupWindow.h"
#include "data/screens/RepairWindow.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

void registerDataScreens(ScreenRegistry& registry) {
    registry.add(
        {RepairWindow::kName, ScreenMode::Modal, ScreenInstances::Shared, [] { return new RepairWindow; }});
    registry.add(
        {BackupWindow::kName, ScreenMode::Window, ScreenInstances::Shared, [] { return new BackupWindow; }});
}

} // namespace braidmere
