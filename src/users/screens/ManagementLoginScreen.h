#pragma once

#include "core/ScreenNames.h"
#include "users/screens/LoginWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

class ClickableLabel;

// The management login window "FrmloginA" ("Management Screen"): admits a user who holds the Manager
// area and then opens the user manager "UMgrAdmin".
class ManagementLoginScreen : public LoginWindow {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmloginA;
    static inline const QString& kUserManager = screens::UMgrAdmin;

    explicit ManagementLoginScreen(QWidget* parent = nullptr);

    void load() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void login();
    void logOut();
    void showShortHelp();
    void showDefaultLoginHelp();

    QFrame* Picture1;
    QLineEdit* suname;
    QLineEdit* supass;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* Command1;
    ClickableLabel* Label5;
    ClickableLabel* Label6;
    ClickableLabel* Picture3;
    QLabel* Label3;
    QLabel* Label4;
};

} // namespace braidmere
