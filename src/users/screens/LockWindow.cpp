/*
 * Lays out the user-name and password boxes above a command row and gives subclasses
 * managerConfirmed, which checks the boxes through ManagerAccounts::verify. load clears both boxes
 * and focuses the name, so a window opened through load starts empty. m_commands holds a stretch,
 * cmdOK and cmdCancel, in that order, and subclasses insert their own widgets by position.
 */
#include "users/screens/LockWindow.h"

#include "core/AppContext.h"
#include "users/ManagerAccounts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

LockWindow::LockWindow(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    TxtPassword = new QLineEdit(this);
    TxtPassword->setObjectName(QStringLiteral("TxtPassword"));
    TxtPassword->setEchoMode(QLineEdit::Password);
    // Wide enough to see what is typed.
    for (QLineEdit* box : {txtUserName, TxtPassword})
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 24);
    Label1_0 = new QLabel(QStringLiteral("User Name:"), this);
    Label1_0->setObjectName(QStringLiteral("Label1(0)"));
    Label1_0->setBuddy(txtUserName);
    Label6 = new QLabel(QStringLiteral("Password:"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setBuddy(TxtPassword);

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter presses nothing unless a window makes a button its default.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto* fields = new QFormLayout;
    fields->addRow(Label1_0, txtUserName);
    fields->addRow(Label6, TxtPassword);
    m_commands = new QHBoxLayout;
    // The stretch pushes the buttons to the right and is the row's first item, which the
    // subclasses' insert positions count on.
    m_commands->addStretch();
    m_commands->addWidget(cmdOK);
    m_commands->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(m_commands);
    setTabOrder(txtUserName, TxtPassword);

    // Esc (the dialog's reject) and the cancel button close the window.
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void LockWindow::load() {
    txtUserName->clear();
    TxtPassword->clear();
    txtUserName->setFocus();
}

bool LockWindow::managerConfirmed() {
    const Result<bool> confirmed =
        ManagerAccounts::verify(txtUserName->text().trimmed(), TxtPassword->text());
    // A failed query shows the database error as critical and counts as not confirmed.
    if (!confirmed) {
        app().prompts().message({.text = confirmed.error(), .icon = PromptIcon::Critical});
        return false;
    }
    // A wrong name or password gets the restricted-area warning rather than an error message.
    if (!confirmed.value()) {
        app().prompts().restricted();
        return false;
    }
    return true;
}

} // namespace braidmere
