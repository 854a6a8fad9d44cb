#pragma once

class QWidget;
class QMdiSubWindow;

namespace braidmere {

// What the screen registry needs of the main window: a place for child screens, and which one is active.
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // Wraps a screen in a child window of the main window's work area.
    virtual QMdiSubWindow* addChild(QWidget* screen) = 0;
    // The child screen that has the focus, or none.
    virtual QWidget* activeChild() const = 0;
    // The window that owns the screens that open as windows of their own.
    virtual QWidget* hostWindow() = 0;
};

// A screen with a load handler: it runs each time the screen is shown while not open (its first show
// and every show after a close), as a form's load did.
class LoadableScreen {
public:
    virtual ~LoadableScreen() = default;
    virtual void load() = 0;
    // True when the load decided the screen should not appear after all (an option that is off): the
    // registry then does not show it and discards the instance.
    virtual bool unloadedDuringLoad() const { return false; }
};

} // namespace braidmere
