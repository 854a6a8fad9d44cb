/*
 * Fits a window to where it is shown: a child window of the work area takes the area's viewport
 * rectangle, and any other normal top-level window is moved to its screen's available top-left
 * corner and sized to fill that area.
 */
#include "widgets/screens/ResizeForm.h"

#include "platform/screens/ChildWindow.h"
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace braidmere {

namespace {

bool isNormal(const QWidget& window) {
    return !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

void ResizeForm(QWidget& window) {
    if (QMdiSubWindow* frame = childWindowOf(window)) {
        if (isNormal(*frame) && frame->mdiArea())
            frame->setGeometry(frame->mdiArea()->viewport()->rect());
        return;
    }
    if (!window.isWindow() || !isNormal(window))
        return;
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame (title bar, borders) counts within the area; geometry() is the inside.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.move(area.topLeft());
    // Example: an available area of 1920x1040 with a frame of 16x39 gives an inside size of
    // 1904x1001.
    window.resize(area.size() - frame);
}

} // namespace braidmere
