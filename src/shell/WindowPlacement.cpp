#include "shell/WindowPlacement.h"

#include "core/AppContext.h"

namespace braidmere {

QRect WindowPlacement::load() {
    const Settings& s = app().settings();
    return QRect(s.value(keys::MainLeft) / kTwipsPerPixel, s.value(keys::MainTop) / kTwipsPerPixel,
                 s.value(keys::MainWidth) / kTwipsPerPixel, s.value(keys::MainHeight) / kTwipsPerPixel);
}

void WindowPlacement::store(const QRect& pixels) {
    Settings& s = app().settings();
    s.setValue(keys::MainLeft, pixels.left() * kTwipsPerPixel);
    s.setValue(keys::MainTop, pixels.top() * kTwipsPerPixel);
    s.setValue(keys::MainWidth, pixels.width() * kTwipsPerPixel);
    s.setValue(keys::MainHeight, pixels.height() * kTwipsPerPixel);
    s.sync();
}

} // namespace braidmere
