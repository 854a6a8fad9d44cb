#include "platform/screens/ScreenActivation.h"

#include "platform/screens/ChildWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace braidmere {

namespace {

// A drop-down list, a date pop-up, a completer's list, a menu or a tool tip belongs to the window it
// opened from: going to it is not leaving that window, and its closing is not a coming back.
bool isPopup(const QWindow& window) {
    const Qt::WindowType type = window.type();
    return type == Qt::Popup || type == Qt::ToolTip;
}

bool isPrompt(const QWidget& window) {
    return qobject_cast<const QMessageBox*>(&window) || qobject_cast<const QInputDialog*>(&window) ||
           qobject_cast<const QFileDialog*>(&window) || qobject_cast<const QPrintDialog*>(&window);
}

class ActivationWatch : public QObject {
public:
    ActivationWatch(QWidget& screen, std::function<void()> activated, ComingBack from)
        : QObject(&screen)
        , m_screen(&screen)
        , m_activated(std::move(activated)) {
        setObjectName(QStringLiteral("screenActivation"));
        screen.installEventFilter(this);
        if (from == ComingBack::FromAnyWindow)
            connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActivationWatch::focusMoved);
        if (screen.isVisible())
            shown();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_screen && event->type() == QEvent::Show)
            shown();
        return QObject::eventFilter(watched, event);
    }

private:
    // Shown, or shown again after a close: the opening has read what the screen shows.
    void shown() {
        m_leftForAWindow = false;
        if (!m_screen)
            return;
        QMdiSubWindow* frame = childWindowOf(*m_screen);
        m_lastActive = frame;
        if (!frame || !frame->mdiArea() || m_area == frame->mdiArea())
            return;
        m_area = frame->mdiArea();
        connect(m_area, &QMdiArea::subWindowActivated, this, &ActivationWatch::childActivated);
    }

    void childActivated(QMdiSubWindow* active) {
        // The main window losing the focus to another window leaves no child active: no switch yet.
        if (!active || !m_screen)
            return;
        QMdiSubWindow* frame = childWindowOf(*m_screen);
        const bool returning = frame && active == frame && m_lastActive != frame;
        m_lastActive = active;
        if (returning)
            m_activated();
    }

    void focusMoved(QWindow* focused) {
        const QWidget* top = m_screen ? m_screen->window() : nullptr;
        QWindow* own = top ? top->windowHandle() : nullptr;
        if (!own || !focused)
            return; // another program has the focus: coming back from it is no activation
        if (isPopup(*focused))
            return;
        if (focused != own) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->windowHandle() == focused)
                    m_leftForAWindow = !isPrompt(*window);
            }
            return;
        }
        if (!std::exchange(m_leftForAWindow, false) || !m_screen->isVisible())
            return;
        // Back in the main window: only the screen in front of its work area is come back to.
        if (QMdiSubWindow* frame = childWindowOf(*m_screen);
            frame && (!frame->mdiArea() || frame->mdiArea()->currentSubWindow() != frame))
            return;
        m_activated();
    }

    QPointer<QWidget> m_screen;
    std::function<void()> m_activated;
    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_lastActive;
    bool m_leftForAWindow = false;
};

} // namespace

void WatchActivation(QWidget& screen, std::function<void()> activated, ComingBack from) {
    new ActivationWatch(screen, std::move(activated), from);
}

} // namespace braidmere
