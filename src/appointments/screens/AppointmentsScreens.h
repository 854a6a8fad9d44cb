#pragma once

namespace braidmere {

class ScreenRegistry;

// The appointment book's screens: the day and week books and their dialogs.
void registerAppointmentsScreens(ScreenRegistry& registry);

} // namespace braidmere
