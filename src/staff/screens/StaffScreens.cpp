/*
 * Registers the staff screens with the screen registry and adds the employee report layout to the
 * report layouts. A StaffScreen factory is registered for each of the two profiles, employees and
 * contractors, under that profile's screen name. Each of the other screens is registered under its
 * own kName with a display mode and a factory that makes a new instance.
 */
#include "staff/screens/StaffScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "staff/StaffProfile.h"
#include "staff/StaffReports.h"
#include "staff/screens/CommissionsScreen.h"
#include "staff/screens/EmployeePickerScreen.h"
#include "staff/screens/RentalPeriodsScreen.h"
#include "staff/screens/ScheduleGridScreen.h"
#include "staff/screens/ScheduleReportScreen.h"
#include "staff/screens/StaffScreen.h"
#include "staff/screens/TimeClockScreen.h"

namespace braidmere {

void registerStaffScreens(ScreenRegistry& registry) {
    // Each factory captures its profile's address, so that profile must outlive the registry's use
    // of the factory.
    for (const StaffProfile* profile : {&StaffProfile::employees(), &StaffProfile::contractors()}) {
        registry.add({profile->screenName, ScreenMode::MdiChild, ScreenInstances::Shared,
                      [profile] { return new StaffScreen(*profile); }});
    }
    registry.add({RentalPeriodsScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new RentalPeriodsScreen; }});
    // The time clock, its employee picker, its search grid and its report screen.
    registry.add({TimeClockScreen::kName, ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new TimeClockScreen; }});
    registry.add({EmployeePickerScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new EmployeePickerScreen; }});
    // The schedule grid is the only screen here registered as Modal.
    registry.add({ScheduleGridScreen::kName, ScreenMode::Modal, ScreenInstances::Shared,
                  [] { return new ScheduleGridScreen; }});
    registry.add({ScheduleReportScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ScheduleReportScreen; }});
    registry.add({CommissionsScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CommissionsScreen; }});
    // The reports menu shows every employee through it too.
    ReportLayouts::instance().add(StaffReports::kEmployees, &StaffReports::employeesLayout);
}

} // namespace braidmere
