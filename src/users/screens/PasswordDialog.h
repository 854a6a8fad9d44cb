#pragma once

#include "core/ScreenNames.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace braidmere {

// The "Set Password" dialog "FrmPassword": a new password typed twice.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmPassword;

    explicit PasswordDialog(QWidget* parent = nullptr);

    // Runs a fresh dialog modally over the owner; the new password, or "" when it was cancelled.
    static QString ShowModal(QWidget* owner);

private:
    void confirm();
    void cancel();

    bool m_cancelled = false;
    QLineEdit* txtPass1;
    QLineEdit* txtPass2;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

} // namespace braidmere
