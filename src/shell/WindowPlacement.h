#pragma once

#include <QRect>

namespace braidmere {

// The main window's placement as the settings keep it: left, top, width and height in twips, at 15
// twips to a pixel, so the defaults 1000/1000/6500/6500 mean what they always meant.
class WindowPlacement {
public:
    static constexpr int kTwipsPerPixel = 15;

    // The stored placement in pixels (each missing or unreadable value takes its default).
    static QRect load();
    static void store(const QRect& pixels);
};

} // namespace braidmere
