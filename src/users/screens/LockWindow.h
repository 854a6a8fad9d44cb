#pragma once

#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

// What the two lock windows share: a user-name and a password box that a manager account of the
// `Users` table must fill before the window's command acts. Each opening starts with empty boxes.
class LockWindow : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    LockWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

    void load() override;

protected:
    // Whether the boxes name a manager account; shows the restricted-area warning (or the database's
    // error) when they do not.
    bool managerConfirmed();

    QLineEdit* txtUserName;
    QLineEdit* TxtPassword;
    QLabel* Label1_0;
    QLabel* Label6;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    // The row of command buttons, for the windows to fill.
    QHBoxLayout* m_commands;
};

} // namespace braidmere
