/*
 * Wires the desktop program together. runProgram first sets painting on one helper thread, then
 * names the application and installs the real prompts, shell and busy cursor. It then calls
 * startProgram, which applies the control conventions, registers every folder's screens and makes
 * the main window that becomes the registry's host. The event loop runs only if the window's
 * start-up succeeds; after the loop ends, the registry is cleared. startProgram can run more than
 * once in one process, so it clears the customer panels before registering again.
 */
#include "app/Program.h"

#include "appointments/screens/AppointmentsScreens.h"
#include "appointments/tools/screens/AppttoolsScreens.h"
#include "catalogue/screens/CatalogueScreens.h"
#include "checkout/screens/CheckoutScreens.h"
#include "core/AppContext.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomersScreens.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "ledger/screens/LedgerScreens.h"
#include "mail/screens/MailScreens.h"
#include "payroll/screens/PayrollScreens.h"
#include "platform/DesktopShellOpen.h"
#include "platform/PaintingThreads.h"
#include "platform/screens/BusyCursor.h"
#include "platform/screens/ControlConventions.h"
#include "platform/screens/QtPrompts.h"
#include "platform/screens/ScreenRegistry.h"
#include "reports/history/screens/HistoryScreens.h"
#include "reports/screens/ReportsScreens.h"
#include "shell/screens/MainWindow.h"
#include "shell/screens/ShellScreens.h"
#include "staff/screens/StaffScreens.h"
#include "tickets/screens/TicketsScreens.h"
#include "users/screens/UsersScreens.h"
#include "widgets/screens/RefusedInput.h"

#include <QApplication>

namespace braidmere {

void describeApplication(QApplication& application) {
    application.setApplicationName(QStringLiteral("Braidmere"));
    application.setApplicationDisplayName(QStringLiteral("Braidmere"));
    // BRAIDMERE_VERSION must expand to a string literal, because QStringLiteral pastes it in as
    // one.
    application.setApplicationVersion(QStringLiteral(BRAIDMERE_VERSION));
}

void registerScreens(ScreenRegistry& registry) {
    // Each folder that has screens registers them here, in build order.
    registerUsersScreens(registry);
    registerShellScreens(registry);
    registerCustomersScreens(registry);
    registerCatalogueScreens(registry);
    registerTicketsScreens(registry);
    registerCheckoutScreens(registry);
    registerGiftcardsScreens(registry);
    registerAppointmentsScreens(registry);
    registerAppttoolsScreens(registry);
    registerStaffScreens(registry);
    registerPayrollScreens(registry);
    registerLedgerScreens(registry);
    registerReportsScreens(registry);
    registerHistoryScreens(registry);
    registerMailScreens(registry);
}

void installDesktopServices() {
    // Each service goes to the app context through a unique_ptr, so ownership passes with the
    // call.
    app().setPrompts(std::make_unique<QtPrompts>());
    app().setShell(std::make_unique<DesktopShellOpen>());
    InstallBusyCursor();
}

// The registry gets its host only after every screen is registered and the window exists.
std::unique_ptr<MainWindow> startProgram() {
    FollowControlConventions(*QCoreApplication::instance());
    SignRefusedInSpinBoxes(*QCoreApplication::instance());
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The panels the ticket and checkout folders plug into the customer screens come with their
    // registration: a second start in one process (the tests') must not add them twice.
    CustomerPanels::clear();
    registerScreens(registry);
    auto window = std::make_unique<MainWindow>();
    // The registry holds only a raw pointer, while the window is owned by the returned unique_ptr,
    // so the registry must be cleared before the window goes.
    registry.setHost(window.get());
    return window;
}

int runProgram(QApplication& application) {
    PaintOnOneHelperThread();
    describeApplication(application);
    installDesktopServices();
    auto window = startProgram();
    // A failed start-up returns before the event loop, so QApplication::exec never runs.
    if (!window->startUp())
        return 1; // the database cannot be used; the message has been shown
    const int code = QApplication::exec();
    // The registry is cleared while the window still exists, because the window is destroyed only
    // when this function returns.
    ScreenRegistry::instance().clear();
    return code;
}

} // namespace braidmere
