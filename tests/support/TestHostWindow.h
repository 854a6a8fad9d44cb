#pragma once

#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenHost.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace braidmere::test {

// A main window with a work area, standing in for the program's own where a test needs the screen
// registry's host without the whole main window.
class TestHostWindow : public QMainWindow, public ScreenHost {
public:
    TestHostWindow() { setCentralWidget(m_area); }
    QMdiSubWindow* addChild(QWidget* screen) override { return m_area->addSubWindow(screen); }
    QWidget* activeChild() const override {
        return m_area->activeSubWindow() ? shownScreenOf(*m_area->activeSubWindow()) : nullptr;
    }
    QWidget* hostWindow() override { return this; }
    QMdiArea* mdiArea() const { return m_area; }

private:
    QMdiArea* m_area = new QMdiArea(this);
};

} // namespace braidmere::test
