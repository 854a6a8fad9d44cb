#include "platform/screens/FitOnScreen.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace braidmere {

namespace {

// The shown main window the window belongs to, through its owners; none for a window of its own.
const QMainWindow* mainWindowOf(const QWidget& window) {
    for (const QWidget* w = window.parentWidget(); w; w = w->parentWidget()) {
        if (const auto* main = qobject_cast<const QMainWindow*>(w->window()))
            return main->isVisible() && !main->isMinimized() ? main : nullptr;
    }
    return nullptr;
}

// A main window's client area on the screen: below its menus and toolbars, the side panels and the work
// area, where its windows open so that they never cover the menus.
QRect clientAreaOf(const QMainWindow& main) {
    const QWidget* central = main.centralWidget();
    QRect area = central ? QRect(central->mapToGlobal(QPoint(0, 0)), central->size()) : QRect();
    for (const QDockWidget* dock : main.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dock->isVisible())
            area |= QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size());
    }
    return area;
}

} // namespace

QMargins WindowFrame(const QWidget& window) {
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
    const QMargins frame = WindowFrame(window);

    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    // A window of the main window stands in its client area when it can be made to fit there.
    QRect area = screen->availableGeometry();
    if (const QMainWindow* main = mainWindowOf(window)) {
        const QRect client = clientAreaOf(*main) & area;
        if (client.width() >= window.minimumWidth() + frame.left() + frame.right() &&
            client.height() >= window.minimumHeight() + frame.top() + frame.bottom())
            area = client;
    }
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
