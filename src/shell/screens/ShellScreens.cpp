/*
 * Registers each shell screen with the screen registry under its screen name, together with how it
 * is shown (modal, a window of its own, or a child of the main window), whether one shared
 * instance or many may exist, and a factory that builds a new object. The function only records
 * these entries and creates no window, so it must run before any of these screens is asked for by
 * name.
 */
#include "shell/screens/ShellScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/AboutWindow.h"
#include "shell/screens/BackupWindow.h"
#include "shell/screens/CalculatorWindow.h"
#include "shell/screens/DocumentWindow.h"
#include "shell/screens/HelpWindow.h"
#include "shell/screens/ProductHelpWindow.h"
#include "shell/screens/RepairWindow.h"
#include "shell/screens/SupplierHelpWindow.h"
#include "shell/screens/TipsWindow.h"
#include "shell/screens/VistaHelpWindow.h"

namespace braidmere {

void registerShellScreens(ScreenRegistry& registry) {
    registry.add(
        {RepairWindow::kName, ScreenMode::Modal, ScreenInstances::Shared, [] { return new RepairWindow; }});
    registry.add(
        {BackupWindow::kName, ScreenMode::Window, ScreenInstances::Shared, [] { return new BackupWindow; }});
    // The start-up and toolbar tips are one class registered twice under two names; each factory
    // passes its variant, which chooses the name, the title and the extra start-up controls.
    registry.add({TipsWindow::kStartUpName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TipsWindow(TipsWindow::Variant::StartUp); }});
    registry.add({TipsWindow::kToolbarName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TipsWindow(TipsWindow::Variant::Toolbar); }});
    // Document windows are the only entry here allowing many instances, so each request can open
    // another child window instead of reusing one.
    registry.add({DocumentWindow::kName, ScreenMode::MdiChild, ScreenInstances::Many,
                  [] { return new DocumentWindow; }});
    registry.add(
        {HelpWindow::kName, ScreenMode::Window, ScreenInstances::Shared, [] { return new HelpWindow; }});
    registry.add({VistaHelpWindow::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new VistaHelpWindow; }});
    registry.add({ProductHelpWindow::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ProductHelpWindow; }});
    registry.add({SupplierHelpWindow::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new SupplierHelpWindow; }});
    registry.add(
        {AboutWindow::kName, ScreenMode::Modal, ScreenInstances::Shared, [] { return new AboutWindow; }});
    registry.add({CalculatorWindow::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CalculatorWindow; }});
}

} // namespace braidmere
