#include "app/Program.h"

#include "core/AppContext.h"
#include "platform/DesktopShellOpen.h"
#include "platform/screens/QtPrompts.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"

#include <QApplication>

namespace braidmere {

void describeApplication(QApplication& application) {
    application.setApplicationName(QStringLiteral("Braidmere"));
    application.setApplicationDisplayName(QStringLiteral("Braidmere"));
    application.setApplicationVersion(QStringLiteral(BRAIDMERE_VERSION));
}

void registerScreens(ScreenRegistry& registry) {
    Q_UNUSED(registry); // each screen is added here as its folder is built
}

void installDesktopServices() {
    app().setPrompts(std::make_unique<QtPrompts>());
    app().setShell(std::make_unique<DesktopShellOpen>());
}

std::unique_ptr<MainWindow> startProgram() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    registerScreens(registry);
    auto window = std::make_unique<MainWindow>();
    registry.setHost(window.get());
    return window;
}

} // namespace braidmere
