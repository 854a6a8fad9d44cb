#include "users/screens/ApptEditorLoginScreen.h"

#include "platform/screens/ScreenRegistry.h"
#include "users/ManagerAccounts.h"

#include <QPushButton>

namespace braidmere {

ApptEditorLoginScreen::ApptEditorLoginScreen(QWidget* parent)
    : LockWindow(kName, QStringLiteral("Management Login"), parent) {
    cmdOK->setText(QStringLiteral("Open"));
    cmdOK->setDefault(true);
    cmdCancel->setText(QStringLiteral("Cancel"));
    connect(cmdOK, &QPushButton::clicked, this, &ApptEditorLoginScreen::open);
}

void ApptEditorLoginScreen::load() {
    LockWindow::load();
    // The accounts it checks; a database that cannot be reached shows its error at Open.
    (void)ManagerAccounts::ensureTable();
    // Nothing to open until the editor is part of the program.
    cmdOK->setEnabled(ScreenRegistry::instance().isRegistered(kEditor));
}

void ApptEditorLoginScreen::open() {
    if (!managerConfirmed())
        return;
    ScreenRegistry::instance().show(kEditor);
    close();
}

} // namespace braidmere
