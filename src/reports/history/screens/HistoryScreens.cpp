/*
 * Registers six history screens with the screen registry and four report layouts with the shared
 * layout list. Each screen's factory lambda captures a pointer to its static profile, so every
 * window it builds shares that profile; customer screens register under the profile's name and
 * employee screens under their variant's screen name.
 */
#include "reports/history/screens/HistoryScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "reports/history/CustomerHistoryReport.h"
#include "reports/history/EmployeeHistoryReport.h"
#include "reports/history/screens/CustomerHistoryScreen.h"
#include "reports/history/screens/EmployeeHistoryScreen.h"

namespace braidmere {

void registerHistoryScreens(ScreenRegistry& registry) {
    for (const CustomerHistoryProfile* profile :
         {&CustomerHistoryProfile::withTaxes(), &CustomerHistoryProfile::withoutTaxes()}) {
        registry.add({profile->name, ScreenMode::Window, ScreenInstances::Shared,
                      [profile] { return new CustomerHistoryScreen(*profile); }});
    }
    for (const EmployeeHistoryProfile* profile :
         {&EmployeeHistoryProfile::withTaxes(), &EmployeeHistoryProfile::plain(),
          &EmployeeHistoryProfile::discounted(), &EmployeeHistoryProfile::daily()}) {
        registry.add({profile->variant.screen, ScreenMode::Window, ScreenInstances::Shared,
                      [profile] { return new EmployeeHistoryScreen(*profile); }});
    }

    // ReportLayouts is a single instance, so the layouts added here are seen wherever it is used.
    ReportLayouts& layouts = ReportLayouts::instance();
    layouts.add(CustomerHistoryReport::kName, &CustomerHistoryReport::layout);
    layouts.add(screens::rptEmp, &EmployeeHistoryReport::rptEmp);
    layouts.add(screens::rptEmp2, &EmployeeHistoryReport::rptEmp2);
    layouts.add(screens::rptEmpDaily, &EmployeeHistoryReport::rptEmpDaily);
}

} // namespace braidmere
