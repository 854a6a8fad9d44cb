#pragma once

#include "app/Program.h"
#include "core/AppContext.h"
#include "core/SettingKeys.h"
#include "shell/screens/MainWindow.h"
#include "support/TestCase.h"

#include <QTest>
#include <QWindow>

#include <memory>

namespace braidmere::test {

// A case that works the real program through its main window, started as a person starts it, maximised and
// the active window, and closed after the case.
class ProgramWindowCase : public TestCase {
protected:
    // False when the program did not start or its main window did not become the active one.
    bool startMainWindow() {
        // No tips at the start: the main window is the active one.
        app().settings().setValue(keys::ShowTipsAtStartup, false);
        m_window = startProgram();
        if (!m_window->startUp())
            return false;
        m_window->showMaximized();
        m_window->windowHandle()->requestActivate();
        return QTest::qWaitForWindowActive(m_window.get());
    }

    void tearDown() override {
        if (m_window) {
            m_window->hide();
            m_window.reset();
        }
    }

    std::unique_ptr<MainWindow> m_window;
};

} // namespace braidmere::test
