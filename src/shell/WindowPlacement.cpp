/*
 * Converts the main window's placement from the settings' twips to pixels on load, and from pixels
 * back to twips on store, at kTwipsPerPixel.
 */
#include "shell/WindowPlacement.h"

#include "core/AppContext.h"

namespace braidmere {

std::optional<MainWindowOpening> WindowPlacement::load() {
    const Settings& s = app().settings();
    // Nothing comes back only when all five keys are absent. If any one is stored, a placement is
    // built and the missing values take their defaults.
    if (!s.contains(keys::MainLeft) && !s.contains(keys::MainTop) && !s.contains(keys::MainWidth) &&
        !s.contains(keys::MainHeight) && !s.contains(keys::MainMaximized))
        return std::nullopt;
    return MainWindowOpening{
        QRect(s.value(keys::MainLeft) / kTwipsPerPixel, s.value(keys::MainTop) / kTwipsPerPixel,
              s.value(keys::MainWidth) / kTwipsPerPixel, s.value(keys::MainHeight) / kTwipsPerPixel),
        s.value(keys::MainMaximized)};
}

void WindowPlacement::store(const MainWindowOpening& placement) {
    Settings& s = app().settings();
    const QRect& pixels = placement.normal;
    // Multiplying back does not restore truncated values: a 433-pixel width is stored as 6495, not
    // 6500.
    s.setValue(keys::MainLeft, pixels.left() * kTwipsPerPixel);
    s.setValue(keys::MainTop, pixels.top() * kTwipsPerPixel);
    s.setValue(keys::MainWidth, pixels.width() * kTwipsPerPixel);
    s.setValue(keys::MainHeight, pixels.height() * kTwipsPerPixel);
    s.setValue(keys::MainMaximized, placement.maximised);
    s.sync();
}

} // namespace braidmere
