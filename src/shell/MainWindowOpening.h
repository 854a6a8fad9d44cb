#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

namespace braidmere {

// How the main window opens: its place and size when it is not maximised (the top left of its frame and
// the size inside the frame, in pixels, as the placement settings keep them) and whether it is maximised.
struct MainWindowOpening {
    QRect normal;
    bool maximised = false;

    // The least inside size of a first start on a screen with room for it.
    static constexpr QSize kLeast{1024, 700};

    // The opening on a screen whose available area is `available`, for a window whose frame (title bar and
    // borders) is `frame`. A stored placement keeps its place and size and whether it was maximised, brought
    // whole onto the area where it no longer fits (a place on a screen since taken away, a size larger than
    // the area). With nothing stored, it opens maximised on a screen of 1024x768 or less, else at four
    // fifths of the area, at least kLeast, centred.
    static MainWindowOpening on(const QRect& available, const QMargins& frame,
                                const std::optional<MainWindowOpening>& stored);
};

} // namespace braidmere
