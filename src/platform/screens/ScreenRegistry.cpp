/*
 * Keeps each screen kind under its given name, with the instances made from it, and opens, closes
 * and discards them. show and showModal go through find, which drops destroyed instances, and then
 * create, which calls the kind's factory and gives the widget its name, owner, caption and Esc
 * handling. present runs the load of a screen that is not already open, then either frames a child
 * screen in the host's work area or raises a window of its own. close asks each shown instance to
 * close, while release deletes the instances so that the next reference makes new ones. Without a
 * host set, every screen is shown as a window.
 */
#include "platform/screens/ScreenRegistry.h"

#include "core/AppContext.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/CloseOnEscape.h"
#include "platform/screens/FitOnScreen.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace braidmere {

namespace {

// Keys go to a screen framed in the work area at once (Esc closes it), not to the scroll area it stands
// in or to the control that opened it: the focus goes to the control it last had, else to its first.
void focusScreen(QWidget& screen) {
    const QWidget* focus = QApplication::focusWidget();
    // Leaves the focus alone when it already sits inside the screen, so showing the screen again
    // does not pull the caret out of the box being edited.
    if (focus && screen.isAncestorOf(focus))
        return;
    QWidget* target = screen.focusWidget();
    // The screen's focusWidget is the control that last had the focus within it, and it counts
    // only while it still lies inside the screen. Otherwise the walk picks the first control in
    // Tab order that is visible, enabled and takes Tab focus.
    if (!target || !screen.isAncestorOf(target)) {
        target = nullptr;
        for (QWidget* w = screen.nextInFocusChain(); w && w != &screen; w = w->nextInFocusChain()) {
            if (screen.isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus)) {
                target = w;
                break;
            }
        }
    }
    (target ? target : &screen)->setFocus(Qt::OtherFocusReason);
}

} // namespace

ScreenRegistry& ScreenRegistry::instance() {
    static ScreenRegistry registry;
    return registry;
}

// Adding a name again replaces its kind and starts it with no instances, but the name keeps its
// first place in m_order, the list closeEverything walks backwards.
void ScreenRegistry::add(ScreenKind kind) {
    const QString name = kind.name;
    if (!m_entries.contains(name))
        m_order << name;
    m_entries.insert(name, Entry{std::move(kind), {}});
    Q_EMIT screenRegistered(name);
}

bool ScreenRegistry::isRegistered(const QString& name) const {
    return m_entries.contains(name);
}

std::optional<ScreenMode> ScreenRegistry::mode(const QString& name) const {
    const Entry* entry = find(name);
    return entry ? std::optional<ScreenMode>(entry->kind.mode) : std::nullopt;
}

QStringList ScreenRegistry::names() const {
    return m_order;
}

// This lookup also drops destroyed instances, so callers reading instances.front() or back()
// afterwards see only live widgets. The const lookup leaves them in the list, and its callers test
// each pointer.
ScreenRegistry::Entry* ScreenRegistry::find(const QString& name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end())
        return nullptr;
    auto& list = it->instances;
    std::erase_if(list, [](const QPointer<QWidget>& p) { return p.isNull(); });
    return &*it;
}

const ScreenRegistry::Entry* ScreenRegistry::find(const QString& name) const {
    auto it = m_entries.constFind(name);
    return it == m_entries.constEnd() ? nullptr : &*it;
}

QWidget* ScreenRegistry::frameOf(QWidget* widget) {
    // For a screen framed in the work area this gives its child window; for any other widget it
    // gives the widget itself, so hiding or deleting acts on the outermost window.
    if (QMdiSubWindow* frame = childWindowOf(*widget))
        return frame;
    return widget;
}

bool ScreenRegistry::isShown(const QWidget* widget) {
    if (!widget)
        return false;
    auto* self = const_cast<QWidget*>(widget);
    // A child window that was closed without being deleted stays in the list, but its hidden frame
    // makes it count as not open.
    return !widget->isHidden() && !frameOf(self)->isHidden();
}

QWidget* ScreenRegistry::create(Entry& entry) {
    QWidget* widget = entry.kind.create();
    if (!widget)
        return nullptr;
    if (widget->objectName().isEmpty())
        widget->setObjectName(entry.kind.name);
    // A screen of another mode that has no parent becomes a window owned by the host window. A
    // child screen stays without a parent until present wraps it.
    if (entry.kind.mode != ScreenMode::MdiChild && m_host && !widget->parentWidget())
        widget->setParent(m_host->hostWindow(), widget->windowFlags() | Qt::Window);
    // A window without a caption of its own carries the program's name.
    if (widget->windowTitle().isEmpty())
        widget->setWindowTitle(QGuiApplication::applicationDisplayName());
    // A window of its own closes on Esc as a dialog does.
    if (entry.kind.mode == ScreenMode::Window && !qobject_cast<QDialog*>(widget))
        CloseOnEscape(*widget);
    entry.instances.emplace_back(widget);
    return widget;
}

QWidget* ScreenRegistry::screen(const QString& name) {
    Entry* entry = find(name);
    if (!entry)
        return nullptr;
    // For a many-instance kind this never creates anything: it returns null when none is alive,
    // else the last one made.
    if (entry->kind.instances == ScreenInstances::Many)
        return entry->instances.empty() ? nullptr : entry->instances.back().data();
    if (entry->instances.empty())
        return create(*entry);
    return entry->instances.front();
}

bool ScreenRegistry::present(Entry& entry, QWidget* widget) {
    const bool wasOpen = isShown(widget);
    // The load runs only when the screen is not already shown, so bringing an open screen to the
    // front keeps what the person typed into it.
    if (!wasOpen) {
        if (auto* loadable = dynamic_cast<LoadableScreen*>(widget)) {
            loadable->load();
            if (loadable->unloadedDuringLoad()) {
                // Releasing discards every instance of the kind, not only this one, and the false
                // return makes show return null.
                release(entry.kind.name);
                return false;
            }
        }
    }
    if (entry.kind.mode == ScreenMode::MdiChild && m_host) {
        QMdiSubWindow* frame = childWindowOf(*widget);
        // A screen shown for the first time is wrapped in a scroller and handed to the host. The
        // frame survives a close, so the next show reuses both the frame and the instance.
        if (!frame) {
            frame = m_host->addChild(new ScreenScroller(widget));
            // A closed screen keeps its instance until it is released.
            frame->setAttribute(Qt::WA_DeleteOnClose, false);
        }
        widget->show();
        frame->show();
        // Size is set only on opening, so a screen brought back to the front stays where the
        // person put it. FillsArea takes the viewport's rect unless the frame is maximized.
        if (!wasOpen && entry.kind.opening == ScreenOpening::FillsArea && frame->mdiArea() &&
            !frame->isMaximized())
            frame->setGeometry(frame->mdiArea()->viewport()->rect());
        else if (!wasOpen)
            fitInWorkArea(*frame);
        frame->raise();
        frame->setFocus();
        focusScreen(*widget);
    } else {
        // A window of its own is fitted on the desktop only when it opens; it is then raised and
        // activated so that it takes the keyboard.
        if (!wasOpen)
            FitOnScreen(*widget);
        widget->show();
        widget->raise();
        widget->activateWindow();
    }
    return true;
}

void ScreenRegistry::fitInWorkArea(QMdiSubWindow& frame) {
    if (!frame.mdiArea() || frame.isMaximized())
        return;
    const QRect area = frame.mdiArea()->viewport()->rect();
    QRect placed = frame.geometry();
    placed.setSize(placed.size().boundedTo(area.size()));
    // Made narrower than it asked, a screen with a word-wrapped label may need its lines taller.
    if (const auto* scroller = dynamic_cast<const ScreenScroller*>(frame.widget());
        scroller && scroller->screen() && scroller->screen()->hasHeightForWidth()) {
        const QSize chrome = frame.size() - scroller->size();
        // Example: a 1000×400 frame in an 800×600 viewport is cut to 800 wide. With 10×30 of frame
        // around the scroller and a screen needing 500 at width 790, wanted is 530, which the
        // clamp keeps between 400 and 600.
        const int wanted = chrome.height() + scroller->screenHeightFor(placed.width() - chrome.width());
        placed.setHeight(std::clamp(wanted, placed.height(), area.height()));
    }
    // right()+1 is the right edge just past the area. A frame as wide as an 800-wide area
    // therefore has left clamped between 0 and 800−800=0.
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    if (placed != frame.geometry())
        frame.setGeometry(placed);
}

QWidget* ScreenRegistry::show(const QString& name) {
    Entry* entry = find(name);
    if (!entry)
        return nullptr;
    // A modal kind runs to its end in showModal, and the widget returned afterwards is whatever
    // screen gives for the name.
    if (entry->kind.mode == ScreenMode::Modal) {
        showModal(name);
        return screen(name);
    }
    QWidget* widget = entry->kind.instances == ScreenInstances::Many ? create(*entry) : screen(name);
    if (!widget || !present(*entry, widget))
        return nullptr;
    return widget;
}

int ScreenRegistry::showModal(const QString& name) {
    Entry* entry = find(name);
    if (!entry)
        return -1;
    QWidget* widget = entry->kind.instances == ScreenInstances::Many ? create(*entry) : screen(name);
    // Only a QDialog can run modally; anything else gives -1, like an unknown name. Here the load
    // runs on every call.
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (!dialog)
        return -1;
    if (auto* loadable = dynamic_cast<LoadableScreen*>(widget))
        loadable->load();
    FitOnScreen(*dialog);
    return app().prompts().exec(*dialog);
}

bool ScreenRegistry::close(const QString& name) {
    Entry* entry = find(name);
    if (!entry)
        return true;
    const auto instances = entry->instances; // closing may release
    // Instances closed before a refusal stay closed, and the ones after it are not asked.
    for (const QPointer<QWidget>& widget : instances) {
        if (!widget || !isShown(widget))
            continue;
        // The screen's own close handler decides; its child window goes with it.
        if (!widget->close())
            return false;
    }
    return true;
}

bool ScreenRegistry::closeAll(const QStringList& names) {
    for (const QString& name : names) {
        if (!close(name))
            return false;
    }
    return true;
}

bool ScreenRegistry::closeEverything() {
    // The kinds registered last close first, and the first refusal stops the walk.
    for (auto it = m_order.crbegin(); it != m_order.crend(); ++it) {
        if (!close(*it))
            return false;
    }
    return true;
}

void ScreenRegistry::release(const QString& name) {
    Entry* entry = find(name);
    if (!entry)
        return;
    // The list is emptied before anything is deleted, so anything a deletion sets off finds the
    // kind with no instances.
    const auto instances = std::exchange(entry->instances, {});
    for (const QPointer<QWidget>& widget : instances) {
        if (!widget)
            continue;
        QWidget* frame = frameOf(widget);
        delete frame; // deletes the screen with its frame
    }
}

bool ScreenRegistry::isOpen(const QString& name) const {
    return !openInstances(name).isEmpty();
}

QList<QWidget*> ScreenRegistry::openInstances(const QString& name) const {
    QList<QWidget*> open;
    if (const Entry* entry = find(name)) {
        for (const QPointer<QWidget>& widget : entry->instances) {
            if (isShown(widget))
                open << widget.data();
        }
    }
    return open;
}

// Each kind's instances are deleted before the kinds are forgotten. The host is unset too, so
// child screens need setHost again.
void ScreenRegistry::clear() {
    for (const QString& name : std::as_const(m_order))
        release(name);
    m_entries.clear();
    m_order.clear();
    m_host = nullptr;
}

} // namespace braidmere
