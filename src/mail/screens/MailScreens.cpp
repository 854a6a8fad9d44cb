/*
 * Registers the three mail screens with the screen registry. Each entry is marked as a window with
 * shared instances, and each comes with a factory lambda that builds a new screen of that type.
 */
#include "mail/screens/MailScreens.h"

#include "mail/screens/BulkMailScreen.h"
#include "mail/screens/LabelExportScreen.h"
#include "mail/screens/TextMessageScreen.h"
#include "platform/screens/ScreenRegistry.h"

namespace braidmere {

void registerMailScreens(ScreenRegistry& registry) {
    registry.add({BulkMailScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new BulkMailScreen; }});
    registry.add({TextMessageScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new TextMessageScreen; }});
    registry.add({LabelExportScreen::kName, ScreenMode::Window, ScreenInstances::Shared,
                  [] { return new LabelExportScreen; }});
}

} // namespace braidmere
