#include "shell/screens/MainWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace braidmere {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this)) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Braidmere"));
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    resize(1000, 700);
}

QMdiSubWindow* MainWindow::addChild(QWidget* screen) {
    return m_mdiArea->addSubWindow(screen);
}

QWidget* MainWindow::activeChild() const {
    QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    return active ? active->widget() : nullptr;
}

} // namespace braidmere
