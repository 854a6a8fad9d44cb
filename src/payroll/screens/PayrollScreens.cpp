#include "payroll/screens/PayrollScreens.h"

#include "payroll/screens/PaycheckScreen.h"
#include "payroll/screens/PayrollEmployeePickerScreen.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

void registerPayrollScreens(ScreenRegistry& registry) {
    registry.add({PaycheckScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PaycheckScreen; }});
    registry.add({PayrollEmployeePickerScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new PayrollEmployeePickerScreen; }});
}

} // namespace braidmere
