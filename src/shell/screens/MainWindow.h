#pragma once

#include "platform/screens/ScreenHost.h"

#include <QMainWindow>

class QMdiArea;

namespace braidmere {

// The main window "MDIForm1": the work area every main screen opens in, and the host of the screen
// registry.
class MainWindow : public QMainWindow, public ScreenHost {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_mdiArea; }

    QMdiSubWindow* addChild(QWidget* screen) override;
    QWidget* activeChild() const override;
    QWidget* hostWindow() override { return this; }

private:
    QMdiArea* m_mdiArea;
};

} // namespace braidmere
