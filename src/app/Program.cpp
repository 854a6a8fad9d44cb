#include "app/Program.h"

#include "core/AppContext.h"
#include "platform/DesktopShellOpen.h"
#include "platform/screens/QtPrompts.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainWindow.h"

#include <QApplication>

// Each folder lists its screens in one function; a folder joins here once it has screens.
#if __has_include("data/screens/DataScreens.h")
#include "data/screens/DataScreens.h"
#define BRAIDMERE_HAS_REGISTERDATASCREENS 1
#endif
#if __has_include("users/screens/UsersScreens.h")
#include "users/screens/UsersScreens.h"
#define BRAIDMERE_HAS_REGISTERUSERSSCREENS 1
#endif
#if __has_include("shell/screens/ShellScreens.h")
#include "shell/screens/ShellScreens.h"
#define BRAIDMERE_HAS_REGISTERSHELLSCREENS 1
#endif
#if __has_include("customers/screens/CustomersScreens.h")
#include "customers/screens/CustomersScreens.h"
#define BRAIDMERE_HAS_REGISTERCUSTOMERSSCREENS 1
#endif
#if __has_include("catalogue/screens/CatalogueScreens.h")
#include "catalogue/screens/CatalogueScreens.h"
#define BRAIDMERE_HAS_REGISTERCATALOGUESCREENS 1
#endif
#if __has_include("tickets/screens/TicketsScreens.h")
#include "tickets/screens/TicketsScreens.h"
#define BRAIDMERE_HAS_REGISTERTICKETSSCREENS 1
#endif
#if __has_include("checkout/screens/CheckoutScreens.h")
#include "checkout/screens/CheckoutScreens.h"
#define BRAIDMERE_HAS_REGISTERCHECKOUTSCREENS 1
#endif
#if __has_include("giftcards/screens/GiftcardsScreens.h")
#include "giftcards/screens/GiftcardsScreens.h"
#define BRAIDMERE_HAS_REGISTERGIFTCARDSSCREENS 1
#endif
#if __has_include("appointments/screens/AppointmentsScreens.h")
#include "appointments/screens/AppointmentsScreens.h"
#define BRAIDMERE_HAS_REGISTERAPPOINTMENTSSCREENS 1
#endif
#if __has_include("appointments/tools/screens/ApptToolsScreens.h")
#include "appointments/tools/screens/ApptToolsScreens.h"
#define BRAIDMERE_HAS_REGISTERAPPTTOOLSSCREENS 1
#endif
#if __has_include("staff/screens/StaffScreens.h")
#include "staff/screens/StaffScreens.h"
#define BRAIDMERE_HAS_REGISTERSTAFFSCREENS 1
#endif
#if __has_include("payroll/screens/PayrollScreens.h")
#include "payroll/screens/PayrollScreens.h"
#define BRAIDMERE_HAS_REGISTERPAYROLLSCREENS 1
#endif
#if __has_include("ledger/screens/LedgerScreens.h")
#include "ledger/screens/LedgerScreens.h"
#define BRAIDMERE_HAS_REGISTERLEDGERSCREENS 1
#endif
#if __has_include("reports/screens/ReportsScreens.h")
#include "reports/screens/ReportsScreens.h"
#define BRAIDMERE_HAS_REGISTERREPORTSSCREENS 1
#endif
#if __has_include("reports/history/screens/HistoryScreens.h")
#include "reports/history/screens/HistoryScreens.h"
#define BRAIDMERE_HAS_REGISTERHISTORYSCREENS 1
#endif
#if __has_include("mail/screens/MailScreens.h")
#include "mail/screens/MailScreens.h"
#define BRAIDMERE_HAS_REGISTERMAILSCREENS 1
#endif

namespace braidmere {

void describeApplication(QApplication& application) {
    application.setApplicationName(QStringLiteral("Braidmere"));
    application.setApplicationDisplayName(QStringLiteral("Braidmere"));
    application.setApplicationVersion(QStringLiteral(BRAIDMERE_VERSION));
}

void registerScreens(ScreenRegistry& registry) {
    Q_UNUSED(registry); // while no folder has screens
#ifdef BRAIDMERE_HAS_REGISTERDATASCREENS
    registerDataScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERUSERSSCREENS
    registerUsersScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERSHELLSCREENS
    registerShellScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERCUSTOMERSSCREENS
    registerCustomersScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERCATALOGUESCREENS
    registerCatalogueScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERTICKETSSCREENS
    registerTicketsScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERCHECKOUTSCREENS
    registerCheckoutScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERGIFTCARDSSCREENS
    registerGiftcardsScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERAPPOINTMENTSSCREENS
    registerAppointmentsScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERAPPTTOOLSSCREENS
    registerApptToolsScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERSTAFFSCREENS
    registerStaffScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERPAYROLLSCREENS
    registerPayrollScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERLEDGERSCREENS
    registerLedgerScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERREPORTSSCREENS
    registerReportsScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERHISTORYSCREENS
    registerHistoryScreens(registry);
#endif
#ifdef BRAIDMERE_HAS_REGISTERMAILSCREENS
    registerMailScreens(registry);
#endif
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

int runProgram(QApplication& application) {
    describeApplication(application);
    installDesktopServices();
    auto window = startProgram();
    if (!window->startUp())
        return 1; // the database cannot be used; the message has been shown
    const int code = QApplication::exec();
    ScreenRegistry::instance().clear();
    return code;
}

} // namespace braidmere
