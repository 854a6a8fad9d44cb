/*
 * Builds the delete-lock window on LockWindow's boxes and button row. Unlock checks the manager
 * account first, while Lock acts at once. Both pass the new state to every open instance of the
 * customer screen that implements DeleteLock.
 */
#include "users/screens/DeleteLockScreen.h"

#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "users/DeleteLock.h"
#include "users/screens/ClickableLabel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>

namespace braidmere {

DeleteLockScreen::DeleteLockScreen(QWidget* parent)
    : LockWindow(kName, QStringLiteral("Lock Delete Button"), parent) {
    cmdOK->setText(QStringLiteral("Unlock"));
    cmdCancel->setText(QStringLiteral("Close"));
    Command1 = new QPushButton(QStringLiteral("Lock"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Not auto-default, like the base window's buttons, so Enter does not press it.
    Command1->setAutoDefault(false);
    // The row holds the stretch, cmdOK and cmdCancel, so index 2 puts Lock between Unlock and
    // Close.
    m_commands->insertWidget(2, Command1);

    Picture2 = new ClickableLabel({}, this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(24, 24));
    Picture2->setToolTip(QStringLiteral("Click ? for quick tip."));
    // Index 0 sits before the stretch, so the help picture goes to the row's left edge.
    m_commands->insertWidget(0, Picture2);

    connect(cmdOK, &QPushButton::clicked, this, &DeleteLockScreen::unlock);
    connect(Command1, &QPushButton::clicked, this, &DeleteLockScreen::lock);
    connect(Picture2, &ClickableLabel::clicked, this, &DeleteLockScreen::showHelp);
}

void DeleteLockScreen::unlock() {
    // A failed check has already shown its message, so nothing else happens.
    if (managerConfirmed())
        setDeletesUnlocked(true);
}

void DeleteLockScreen::lock() {
    // Locking takes nothing away that a manager must grant.
    setDeletesUnlocked(false);
}

void DeleteLockScreen::setDeletesUnlocked(bool unlocked) {
    for (QWidget* screen : ScreenRegistry::instance().openInstances(DeleteLock::kScreen)) {
        // Instances that do not implement DeleteLock are skipped.
        if (auto* deletes = dynamic_cast<DeleteLock*>(screen))
            deletes->setDeletesUnlocked(unlocked);
    }
}

void DeleteLockScreen::showHelp() {
    app().prompts().inform(QStringLiteral(
        "Click on Lock or unlock to lock or unlock the delete button or the X button on the grid."));
}

} // namespace braidmere
