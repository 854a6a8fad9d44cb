#include "widgets/screens/MakeTopmost.h"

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
            if (qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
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
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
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
    const bool visible = window.isVisible();
    const Qt::WindowFlags flags = (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool;
    window.setParent(owner, flags); // hides the window
    window.setGeometry(geometry);
    if (visible)
        window.show();
}

} // namespace braidmere

#include "MakeTopmost.moc"
