#pragma once

#include "shell/MainWindowOpening.h"

#include <optional>

namespace braidmere {

// The main window's placement as the settings keep it: left, top, width and height in twips, at 15
// twips to a pixel, so the defaults 1000/1000/6500/6500 mean what they always meant, and whether it was
// maximised (its place and size are then those it goes back to).
class WindowPlacement {
public:
    static constexpr int kTwipsPerPixel = 15;

    // The stored placement in pixels (each missing or unreadable value takes its default); nothing when
    // none is stored (the first start).
    static std::optional<MainWindowOpening> load();
    static void store(const MainWindowOpening& placement);
};

} // namespace braidmere
