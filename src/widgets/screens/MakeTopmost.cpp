#include "widgets/screens/MakeTopmost.h"

#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace braidmere {

namespace {

// The program's main window: the screen registry's host, else the active window.
QWidget* ownerFor(const QWidget& window) {
    if (ScreenHost* host = ScreenRegistry::instance().host()) {
        if (QWidget* main = host->hostWindow(); main && main != &window)
            return main;
    }
    QWidget* active = QApplication::activeWindow();
    return active != &window ? active : nullptr;
}

// A screen that opens as a child window gets its frame only after its load has run: once it is
// framed, its frame is kept in front too (after the framing has finished).
class FrameWatcher : public QObject {
    Q_OBJECT
public:
    explicit FrameWatcher(QWidget& window)
        : QObject(&window) {
        setObjectName(QStringLiteral("topmostFrameWatcher"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ParentChange) {
            auto* window = static_cast<QWidget*>(watched);
            // Framed in the work area once its scroll area is placed there.
            if (window->parentWidget() && !window->isWindow()) {
                QMetaObject::invokeMethod(
                    this,
                    [guarded = QPointer<QWidget>(window)] {
                        if (guarded)
                            MakeTopmost(*guarded);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
};

} // namespace

void MakeTopmost(QWidget& window) {
    if (QMdiSubWindow* frame = childWindowOf(window)) {
        if (frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return;
        const bool visible = frame->isVisible();
        frame->setWindowFlag(Qt::WindowStaysOnTopHint, true); // hides the frame
        if (visible) {
            frame->show();
            frame->raise();
        }
        return;
    }
    QWidget* owner = window.parentWidget();
    if (owner && !window.isWindow())
        return; // a control inside another window has no place of its own in the window order
    if (!window.findChild<FrameWatcher*>(QStringLiteral("topmostFrameWatcher"), Qt::FindDirectChildrenOnly))
        new FrameWatcher(window);
    if (!owner)
        owner = ownerFor(window);
    if (!owner)
        return;

    const QRect geometry = window.geometry();
    const QPoint framePlace = window.pos();
    const bool visible = window.isVisible();
    // A window not yet placed or sized keeps it so: it is placed whole as it is first shown. Given the
    // default place it would open at the corner of the screen, its title bar above the screen's top.
    const bool placed = window.testAttribute(Qt::WA_Moved);
    const bool sized = window.testAttribute(Qt::WA_Resized);
    const Qt::WindowFlags flags = (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool;
    window.setParent(owner, flags); // hides the window
    if (placed && sized)
        window.setGeometry(geometry);
    else if (placed)
        window.move(framePlace);
    else if (sized)
        window.resize(geometry.size());
    if (visible)
        window.show();
}

} // namespace braidmere

#include "MakeTopmost.moc"
