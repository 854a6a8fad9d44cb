/*
 * Declares a LoginWindow subclass whose only public entry besides its constructor is load(). Its
 * private handlers run from the connections made in the constructor or from load(), which resets
 * the form and rereads the last login. The field types are fixed by this declaration: the three
 * command controls are QPushButtons, and the date and time captions are ClickableLabels, so they
 * can react to double-clicks.
 */
#pragma once

#include "core/ScreenNames.h"
#include "users/screens/LoginWindow.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace braidmere {

class ClickableLabel;

// The user login window "UMgrLogin": logs any user in or out and keeps the last login in
// loginsession.ini.
class UserLoginScreen : public LoginWindow {
    Q_OBJECT
public:
    static inline const QString& kName = screens::UMgrLogin;

    explicit UserLoginScreen(QWidget* parent = nullptr);

    void load() override;

private:
    // Succeeds only when Auth gives valid access for the typed pair, then records the login with
    // the New Settings date and time.
    void login();
    void logOut();
    void refresh();
    // Sets both New Settings boxes from one clock reading.
    void fillNewDateAndTime();
    void showShortHelp();
    void showLongHelp();

    QLineEdit* SUname;
    QLineEdit* SUPass;
    QPushButton* Label4;
    QPushButton* Label5;
    QPushButton* Label6;
    QPushButton* cmdRefresh;
    QGroupBox* fraCurrent;
    QLineEdit* txtOldDate;
    QLineEdit* txtOldTime;
    QLineEdit* txtOldData;
    QGroupBox* fraNew;
    ClickableLabel* lblNewDate;
    QLineEdit* txtNewDate;
    ClickableLabel* lblNewTime;
    QLineEdit* txtNewTime;
    ClickableLabel* Picture1;
    ClickableLabel* Picture2;
};

} // namespace braidmere
