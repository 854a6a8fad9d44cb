/*
 * Registers the payroll screens with the screen registry, each under its own kName with a display
 * mode, the Shared instance setting and a lambda that builds a new screen when the registry asks
 * for one. It also registers the payroll by dates report's layout function under that report's
 * name.
 */
#include "payroll/screens/PayrollScreens.h"

#include "payroll/PayrollByDateReport.h"
#include "payroll/screens/PaycheckScreen.h"
#include "payroll/screens/PayrollByDateScreen.h"
#include "payroll/screens/PayrollEmployeePickerScreen.h"
#include "payroll/screens/PayrollHistoryScreen.h"
#include "payroll/screens/TaxRateScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"

namespace braidmere {

void registerPayrollScreens(ScreenRegistry& registry) {
    registry.add({PaycheckScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PaycheckScreen; }});
    registry.add({PayrollEmployeePickerScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PayrollEmployeePickerScreen; }});
    // The payroll history is the only entry opened as an MDI child; the other four open as
    // windows.
    registry.add({PayrollHistoryScreen::kName, ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new PayrollHistoryScreen; }});
    registry.add({TaxRateScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TaxRateScreen; }});
    registry.add({PayrollByDateScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PayrollByDateScreen; }});
    ReportLayouts::instance().add(PayrollByDateReport::kName, &PayrollByDateReport::layout);
}

} // namespace braidmere
