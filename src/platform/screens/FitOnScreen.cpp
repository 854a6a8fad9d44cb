#include "platform/screens/FitOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace braidmere {

namespace {

// The frame a window manager draws around the window: its own once shown, else a title bar and borders
// as the style draws them.
QMargins frameOf(const QWidget& window) {
    if (window.isVisible()) {
        const QRect outer = window.frameGeometry();
        const QRect inner = window.geometry();
        const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                               outer.right() - inner.right(), outer.bottom() - inner.bottom());
        if (!margins.isNull())
            return margins;
    }
    QStyle* style = window.style();
    const int border = std::max(4, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window));
    const int title = std::max(24, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    return {border, title + border, border, border};
}

} // namespace

void FitOnScreen(QWidget& window) {
    if (!window.isWindow() || window.isMaximized() || window.isFullScreen() || window.isMinimized())
        return;
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible())
        owner = nullptr;
    QScreen* screen = owner ? owner->screen() : window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);

    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSize().boundedTo(room));
    if (size != window.size())
        window.resize(size);

    const QSize outer = size.grownBy(frame);
    QPoint topLeft; // of the frame
    if (window.testAttribute(Qt::WA_Moved)) {
        topLeft = window.isVisible() ? window.frameGeometry().topLeft() : window.pos();
    } else {
        const QRect around = owner ? owner->frameGeometry() : area;
        topLeft = around.center() - QPoint(outer.width() / 2, outer.height() / 2);
    }
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    // A window's position is its frame's.
    window.move(topLeft);
}

} // namespace braidmere
