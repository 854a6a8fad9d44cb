/*
 * Registers the five appointment screens with the screen registry, each under its class's kName
 * with a factory that creates it on demand. The day book is an MDI child that opens filling the
 * work area; the recurring dialog is modal. The week book and the make and edit dialogs are
 * separate windows. All five are shared instances.
 */
#include "appointments/screens/AppointmentsScreens.h"

#include "appointments/screens/DayBookScreen.h"
#include "appointments/screens/EditAppointmentDialog.h"
#include "appointments/screens/MakeAppointmentDialog.h"
#include "appointments/screens/RecurringDialog.h"
#include "appointments/screens/WeekBookScreen.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

void registerAppointmentsScreens(ScreenRegistry& registry) {
    // The book a salon keeps open all day opens as large as the work area.
    registry.add({DayBookScreen::kName, ScreenMode::MdiChild, ScreenInstances::Shared,
                  [] { return new DayBookScreen; }, ScreenOpening::FillsArea});
    registry.add({WeekBookScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new WeekBookScreen; }});
    registry.add({MakeAppointmentDialog::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new MakeAppointmentDialog; }});
    registry.add({EditAppointmentDialog::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new EditAppointmentDialog; }});
    registry.add({RecurringDialog::kName, ScreenMode::Modal, ScreenInstances::Shared,
                  [] { return new RecurringDialog; }});
}

} // namespace braidmere
