#pragma once

#include "core/Prompts.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "users/NavigationLock.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace braidmere {

// The managers window "Frmmanagementadd" ("Managers Screen"): keeps the manager accounts of the table
// `Users` that the lock windows check, and locks or unlocks groups of the main window's entries through
// the main window's NavigationLock. Nothing in the program opens it.
class ManagerAccountsScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Frmmanagementadd;

    explicit ManagerAccountsScreen(QWidget* parent = nullptr);

    void load() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addUser();
    void renameUser();
    void nameEdited(QListWidgetItem* item);
    void setPassword();
    void deleteUser();
    void lockNavigation(NavigationLock::Command command);
    QListWidgetItem* selectedItem() const;
    void addItem(const QString& name);
    void inform(const QString& text, PromptIcon icon);

    // The row clicked last (-1 until a click): a second click on the selected row starts renaming it.
    int m_lastClicked = -1;
    // Set while the window itself changes an item's text, so that is not taken as a rename.
    bool m_settingText = false;

    QGroupBox* fraLock;
    QPushButton* cmdOK;
    QPushButton* Command3;
    QPushButton* Command2;
    QGroupBox* fraUsers;
    QListWidget* lsvUsers;
    QPushButton* cmdAdd;
    QPushButton* cmdRename;
    QPushButton* cmdSetPassword;
    QPushButton* cmdDelete;
    QPushButton* cmdTestLogin;
    QMenu* mnuUser;
};

} // namespace braidmere
