/*
 * Gives the login windows shared helpers: building named line edits and a help picture, wiring
 * Enter to a button, and writing or deleting session.ini with any error shown as a warning. It
 * also brings the main window forward through the screen registry's host.
 */
#include "users/screens/LoginWindow.h"

#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "users/SessionFiles.h"
#include "users/screens/ClickableLabel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace braidmere {

LoginWindow::LoginWindow(QWidget* parent)
    : QWidget(parent) {}

void LoginWindow::showMainWindow() {
    ScreenHost* host = ScreenRegistry::instance().host();
    // With no host registered there is no main window to show, so nothing happens.
    if (!host)
        return;
    QWidget* window = host->hostWindow();
    window->show();
    window->raise();
    window->activateWindow();
}

void LoginWindow::closeAndForgetSession() {
    // The window closes first; a failure to delete session.ini is shown but does not stop the main
    // window from coming forward.
    close();
    if (Result<void> removed = SessionFiles::removeSession(); !removed)
        app().prompts().message({.text = removed.error(), .icon = PromptIcon::Warning});
    showMainWindow();
}

void LoginWindow::markSession(const QString& userName) {
    if (Result<void> written = SessionFiles::writeSession(userName); !written)
        app().prompts().message({.text = written.error(), .icon = PromptIcon::Warning});
}

QLineEdit* LoginWindow::textBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QLineEdit* LoginWindow::passwordBox(const char* name, QWidget* parent) {
    QLineEdit* box = textBox(name, parent);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

void LoginWindow::enterPresses(QLineEdit& box, QPushButton& button) {
    // The button is the connection's context, so the link ends when the button is destroyed; a
    // disabled button is left unpressed.
    connect(&box, &QLineEdit::returnPressed, &button, [&button] {
        if (button.isEnabled())
            button.click();
    });
}

ClickableLabel* LoginWindow::helpPicture(const char* name, QWidget* parent) {
    auto* picture = new ClickableLabel({}, parent);
    picture->setObjectName(QString::fromLatin1(name));
    // The icon comes from the parent's style at 32 by 32 pixels.
    picture->setPixmap(parent->style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    picture->setToolTip(QStringLiteral("Help"));
    return picture;
}

} // namespace braidmere
