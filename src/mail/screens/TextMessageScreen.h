#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class TextMessageScreen;
}

namespace braidmere {

class clsSendMail;
class KeychainPassword;

// "Send text messages to mobile phones (SMS)": one short message to the mobile phone of the customer the
// customer screen shows, sent as e-mail through the salon's mail server to the carrier's e-mail-to-text
// gateway. The server settings are kept in the settings file, the password in the system keychain.
class TextMessageScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmSMS2;
    // The keychain entry of the mail password, under the program's name.
    static inline const QString kPasswordKey = QStringLiteral("SMS mail password");
    // Said once a run when the password cannot be remembered.
    static inline const QString kNotRemembered = QStringLiteral(
        "No system keychain answered, so the password will not be remembered: it is kept only until the "
        "program closes.");

    explicit TextMessageScreen(QWidget* parent = nullptr);
    ~TextMessageScreen() override;

    void load() override;

    // The screen's mail sender while the screen is open (none once it has closed).
    clsSendMail* mail() const;

Q_SIGNALS:
    // The keychain has answered a read or a write of the password (tests wait for it).
    void passwordLoaded();
    void passwordSaved();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadSmsSettings();
    void SaveSmsSettings();
    void SendMail(const QString& message);
    void focusNumberWhenHostKnown();
    void sendFinished();
    void releaseMail();

    std::unique_ptr<Ui::TextMessageScreen> ui;
    KeychainPassword* m_password;
    QPointer<clsSendMail> m_mail;
    // The password box was typed in since the keychain was asked: its answer must not overwrite it.
    bool m_passwordTyped = false;
};

} // namespace braidmere
