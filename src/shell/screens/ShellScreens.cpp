#include "shell/screens/ShellScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/TipsWindow.h"

namespace braidmere {

void registerShellScreens(ScreenRegistry& registry) {
    registry.add({QStringLiteral("frmTip1"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TipsWindow(TipsWindow::Variant::StartUp); }});
    registry.add({QStringLiteral("frmTip2"), ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TipsWindow(TipsWindow::Variant::Toolbar); }});
}

} // namespace braidmere
