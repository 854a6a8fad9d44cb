/*
 * Builds the Set Password dialog with two masked boxes. OK accepts only when both boxes hold the
 * same text. ShowModal runs a dialog on the stack through the app's prompts and returns the first
 * box's text, or an empty string when the dialog was not accepted or Cancel was pressed.
 */
#include "users/screens/PasswordDialog.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

PasswordDialog::PasswordDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Set Password"));

    txtPass1 = new QLineEdit(this);
    txtPass1->setObjectName(QStringLiteral("txtPass1"));
    txtPass2 = new QLineEdit(this);
    txtPass2->setObjectName(QStringLiteral("txtPass2"));
    for (QLineEdit* box : {txtPass1, txtPass2}) {
        box->setEchoMode(QLineEdit::Password);
        // Room for a password of some length however small the dialog is made.
        KeepWideEnoughFor(*box, QStringLiteral("000000000000"));
    }
    // The ampersands give Alt+K and Alt+N. OK is the default and Cancel is not auto-default, so
    // Enter goes to OK even while Cancel has focus.
    cmdOK = new QPushButton(QStringLiteral("O&k"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("New Password:"), txtPass1);
    fields->addRow(QStringLiteral("Confirm Password:"), txtPass2);
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    commands->addWidget(cmdOK);
    commands->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(commands);

    connect(cmdOK, &QPushButton::clicked, this, &PasswordDialog::confirm);
    connect(cmdCancel, &QPushButton::clicked, this, &PasswordDialog::cancel);
}

QString PasswordDialog::ShowModal(QWidget* owner) {
    PasswordDialog dialog(owner);
    const int result = app().prompts().exec(dialog);
    // m_cancelled is tested beside the exec result, so Cancel counts as cancelled whatever exec
    // returns.
    if (result != QDialog::Accepted || dialog.m_cancelled)
        return {};
    return dialog.txtPass1->text();
}

void PasswordDialog::confirm() {
    // On a mismatch the dialog stays open with both entries kept.
    if (txtPass1->text() != txtPass2->text()) {
        app().prompts().message({.text = QStringLiteral("Passwords do not match."),
                                 .title = windowTitle(),
                                 .icon = PromptIcon::Warning});
        return;
    }
    accept();
}

void PasswordDialog::cancel() {
    m_cancelled = true;
    reject();
}

} // namespace braidmere
