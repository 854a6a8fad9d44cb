#pragma once

#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QLineEdit;

class QPushButton;

namespace braidmere {

class ClickableLabel;

// What the two login windows share: they open over the main window, bring it forward when they are
// done, and forget the session on Close.
class LoginWindow : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    explicit LoginWindow(QWidget* parent = nullptr);

protected:
    // Brings the main window forward (it is already open).
    static void showMainWindow();
    // Close: the window goes, session.ini goes, the main window comes forward; the current user stays.
    void closeAndForgetSession();
    // Marks the session after a successful login; a file that cannot be written is reported.
    static void markSession(const QString& userName);

    static QLineEdit* textBox(const char* name, QWidget* parent);
    static QLineEdit* passwordBox(const char* name, QWidget* parent);
    // Enter in the box presses the button, as in a dialog whose default button it is.
    static void enterPresses(QLineEdit& box, QPushButton& button);
    // A picture that shows a help box when clicked.
    static ClickableLabel* helpPicture(const char* name, QWidget* parent);
};

} // namespace braidmere
