/*
 * Registers the six user windows with the screen registry. Each is a Window-mode, Shared-instance
 * entry keyed by its screen's kName, with a lambda that builds a new screen when the registry
 * calls it.
 */
#include "users/screens/UsersScreens.h"

#include "platform/screens/ScreenRegistry.h"
#include "users/screens/ApptEditorLoginScreen.h"
#include "users/screens/DeleteLockScreen.h"
#include "users/screens/ManagementLoginScreen.h"
#include "users/screens/ManagerAccountsScreen.h"
#include "users/screens/UserLoginScreen.h"
#include "users/screens/UserManagerScreen.h"

namespace braidmere {

void registerUsersScreens(ScreenRegistry& registry) {
    // Each factory builds its screen with no parent widget.
    registry.add({UserLoginScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new UserLoginScreen; }});
    registry.add({ManagementLoginScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ManagementLoginScreen; }});
    registry.add({UserManagerScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new UserManagerScreen; }});
    registry.add({ApptEditorLoginScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ApptEditorLoginScreen; }});
    registry.add({DeleteLockScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new DeleteLockScreen; }});
    // Registered, but no menu or button of the program opens it.
    registry.add({ManagerAccountsScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new ManagerAccountsScreen; }});
}

} // namespace braidmere
