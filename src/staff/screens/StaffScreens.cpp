#include "staff/screens/StaffScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "staff/StaffProfile.h"
#include "staff/StaffReports.h"
#include "staff/screens/RentalPeriodsScreen.h"
#include "staff/screens/StaffScreen.h"

namespace braidmere {

void registerStaffScreens(ScreenRegistry& registry) {
    for (const StaffProfile* profile : {&StaffProfile::employees(), &StaffProfile::contractors()}) {
        registry.add({profile->screenName, ScreenMode::MdiChild, ScreenInstances::Shared,
                      [profile] { return new StaffScreen(*profile); }});
    }
    registry.add({RentalPeriodsScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new RentalPeriodsScreen; }});
    // The reports menu shows every employee through it too.
    ReportLayouts::instance().add(StaffReports::kEmployees, &StaffReports::employeesLayout);
}

} // namespace braidmere
