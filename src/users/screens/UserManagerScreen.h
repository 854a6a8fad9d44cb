#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "users/RightsArea.h"
#include "users/UserFileDraft.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace braidmere {

class ClickableLabel;

// The user manager "UMgrAdmin": lists the users of the user file, adds and deletes them, replaces
// passwords and grants the rights areas, one check box per area. Edits stay in the window until Save.
class UserManagerScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::UMgrAdmin;

    explicit UserManagerScreen(QWidget* parent = nullptr);

    void load() override;

private:
    void loadUsers();
    void showUsers();
    void selectUser();
    void areaBoxChanged();
    void setAllAreas(bool granted);
    void addUser();
    void deleteUser();
    void changePassword();
    bool save();
    void saveAndClose();
    void reset();
    void logOut();
    void showHelp();

    UserFileDraft m_draft;
    // Set while the boxes show the selected user's areas, so that is not taken as an edit.
    bool m_loadingRights = false;

    QListWidget* List1;
    QLineEdit* SUname;
    QLineEdit* SUPass;
    QLineEdit* Duser;
    QLineEdit* Chpass;
    QGroupBox* Framelvl;
    std::array<QCheckBox*, kRightsAreaCount + 1> lvl{}; // lvl[0] is not used
    QPushButton* Label5;
    QPushButton* Label6;
    QPushButton* Label7;
    QPushButton* Label8;
    QPushButton* Label9;
    QPushButton* Label10;
    QPushButton* Label12;
    QPushButton* Label4;
    QPushButton* Label3;
    QPushButton* Label19;
    ClickableLabel* Picture2;
    QLabel* Picture1;
};

} // namespace braidmere
