#include "users/screens/UsersScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "users/screens/ManagementLoginScreen.h"
#include "users/screens/UserLoginScreen.h"
#include "users/screens/UserManagerScreen.h"

namespace braidmere {

void registerUsersScreens(ScreenRegistry& registry) {
    registry.add({UserLoginScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new UserLoginScreen; }});
    registry.add({ManagementLoginScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ManagementLoginScreen; }});
    registry.add({UserManagerScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new UserManagerScreen; }});
}

} // namespace braidmere
