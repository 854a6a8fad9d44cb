#include "shell/MainWindowOpening.h"

#include <algorithm>

namespace braidmere {

namespace {

// The window's normal place with its frame whole inside the area: a size the area has no room for is cut
// to it, and then the frame is moved in from the edges it crosses.
QRect wholeInside(QRect normal, const QRect& area, const QMargins& frame) {
    normal.setSize(normal.size().boundedTo(area.size().shrunkBy(frame)).expandedTo(QSize(1, 1)));
    const QSize outer = normal.size().grownBy(frame);
    normal.moveLeft(
        std::clamp(normal.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    normal.moveTop(
        std::clamp(normal.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    return normal;
}

} // namespace

MainWindowOpening MainWindowOpening::on(const QRect& available, const QMargins& frame,
                                        const std::optional<MainWindowOpening>& stored) {
    // Centred, four fifths of the area and no less than the least, as far as the area has room.
    const QSize size = QSize(available.width() * 4 / 5, available.height() * 4 / 5).expandedTo(kLeast);
    QRect centred(QPoint(), size.boundedTo(available.size().shrunkBy(frame)));
    const QSize outer = centred.size().grownBy(frame);
    centred.moveTopLeft(available.topLeft() + QPoint((available.width() - outer.width()) / 2,
                                                     (available.height() - outer.height()) / 2));
    if (!stored) {
        // At 1024x768 a person works with the window maximised: every screen is laid out for that.
        const bool small = available.width() <= 1024 || available.height() <= 768;
        return {centred, small};
    }
    // A stored size of nothing (edited by hand) would make a window that cannot be seen.
    const QRect normal = stored->normal.isEmpty() ? centred : wholeInside(stored->normal, available, frame);
    return {normal, stored->maximised};
}

} // namespace braidmere
