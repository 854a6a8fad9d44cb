#include "shell/screens/ShellScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/AboutWindow.h"
#include "shell/screens/CalculatorWindow.h"
#include "shell/screens/DocumentWindow.h"
#include "shell/screens/HelpWindow.h"
#include "shell/screens/ProductHelpWindow.h"
#include "shell/screens/SupplierHelpWindow.h"
#include "shell/screens/TipsWindow.h"
#include "shell/screens/VistaHelpWindow.h"

namespace braidmere {

void registerShellScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("frmTip1"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TipsWindow(TipsWindow::Variant::StartUp); }});
    registry.add({QStringLiteral("frmTip2"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TipsWindow(TipsWindow::Variant::Toolbar); }});
    registry.add({QStringLiteral("frmDocument"), ScreenMode::MdiChild, ScreenInstances::Many,
                  [] { return new DocumentWindow; }});
    registry.add({QStringLiteral("FrmHelp2"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new HelpWindow; }});
    registry.add({QStringLiteral("FrmVista"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new VistaHelpWindow; }});
    registry.add({QStringLiteral("Form1"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ProductHelpWindow; }});
    registry.add({QStringLiteral("Form3Help"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new SupplierHelpWindow; }});
    registry.add({QStringLiteral("frmAbout"), ScreenMode::Modal, ScreenInstances::Shared,
                  [] { return new AboutWindow; }});
    registry.add({QStringLiteral("Calculator"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CalculatorWindow; }});
}

} // namespace braidmere
