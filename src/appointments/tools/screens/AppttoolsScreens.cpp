/*
 * Adds the appointment tools' screens to a screen registry, each as a name, a window mode, an
 * instance rule and a factory that builds the screen. The by-date screen is added twice under two
 * names, and its Staff argument decides which variant each name opens. Every entry here uses
 * ScreenMode::Window and ScreenInstances::Shared.
 */
#include "appointments/tools/screens/AppttoolsScreens.h"

#include "appointments/tools/screens/AppointmentExportScreen.h"
#include "appointments/tools/screens/AppointmentTableEditor.h"
#include "appointments/tools/screens/AppointmentsByDateScreen.h"
#include "appointments/tools/screens/CustomerLookupScreen.h"
#include "appointments/tools/screens/StaffListScreen.h"
#include "appointments/tools/screens/TanningRecordScreen.h"
#include "appointments/tools/screens/TaskListScreen.h"
#include "appointments/tools/screens/WaitListScreen.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

void registerAppttoolsScreens(ScreenRegistry& registry) {
    // The employee browser is opened by the staff list only, for its new row.
    registry.add({StaffListScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new StaffListScreen; }});
    // Each factory builds a fresh, parentless screen; the lambdas capture nothing, so they can be
    // stored and called whenever the registry needs an instance.
    registry.add({TaskListScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TaskListScreen; }});
    // Opened by the management login once it has checked a manager's account.
    registry.add({AppointmentTableEditor::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new AppointmentTableEditor; }});
    registry.add({AppointmentExportScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new AppointmentExportScreen; }});
    registry.add({CustomerLookupScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new CustomerLookupScreen; }});
    registry.add({WaitListScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new WaitListScreen; }});
    // Both by-date names map to the same class; the name the registry is asked for decides whether
    // every staff member or one chosen member is reported.
    registry.add({AppointmentsByDateScreen::kAllStaffName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new AppointmentsByDateScreen(AppointmentsByDateScreen::Staff::All); }});
    registry.add({AppointmentsByDateScreen::kOneStaffName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new AppointmentsByDateScreen(AppointmentsByDateScreen::Staff::One); }});
    registry.add({TanningRecordScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TanningRecordScreen; }});
}

} // namespace braidmere
