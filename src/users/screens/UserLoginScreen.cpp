/*
 * Builds the user login window. It has name and password boxes with Login, Log Out and Close
 * buttons, a read-only panel showing the last login that SessionFiles recorded, and a New Settings
 * panel with the date and time to record with the next login. load() asks SessionFiles to ensure
 * the login session, rereads the last login and fills the new date and time from the app clock. A
 * successful login marks the session and records date, time and typed name. It then refreshes the
 * panels, shows the main window and closes this one.
 */
#include "users/screens/UserLoginScreen.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "users/Auth.h"
#include "users/SessionFiles.h"
#include "users/screens/ClickableLabel.h"
#include "users/screens/LabelButton.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Creates a read-only box for the last-login values, which only refresh() fills.
QLineEdit* shownBox(const char* name, QWidget* parent) {
    auto* box = named<QLineEdit>(parent, QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

UserLoginScreen::UserLoginScreen(QWidget* parent)
    : LoginWindow(parent) {
    setObjectName(kName);

    SUname = textBox("SUname", this);
    SUPass = passwordBox("SUPass", this);
    Label4 = labelButton("Label4", QStringLiteral("Login"), this);
    Label5 = labelButton("Label5", QStringLiteral("Log Out"), this);
    Label6 = labelButton("Label6", QStringLiteral("Close"), this);
    cmdRefresh = new QPushButton(QStringLiteral("Refresh"), this);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    Picture1 = helpPicture("Picture1", this);
    Picture2 = helpPicture("Picture2", this);

    fraCurrent = new QGroupBox(QStringLiteral("Current Login Data"), this);
    fraCurrent->setObjectName(QStringLiteral("fraCurrent"));
    txtOldDate = shownBox("txtOldDate", fraCurrent);
    txtOldTime = shownBox("txtOldTime", fraCurrent);
    txtOldData = shownBox("txtOldData", fraCurrent);
    // The last login's note: a user's name, or the first note of a new program folder.
    KeepWideEnoughFor(*txtOldData, QStringLiteral("Begin Logging of Sessions."));
    auto* current = new QFormLayout(fraCurrent);
    current->addRow(QStringLiteral("Last Date Logged In:"), txtOldDate);
    current->addRow(QStringLiteral("Last Time Logged In:"), txtOldTime);
    current->addRow(QStringLiteral("Last Logged in by:"), txtOldData);

    fraNew = new QGroupBox(QStringLiteral("New Settings"), this);
    fraNew->setObjectName(QStringLiteral("fraNew"));
    lblNewDate = new ClickableLabel(QStringLiteral("New Date"), fraNew);
    lblNewDate->setObjectName(QStringLiteral("lblNewDate"));
    lblNewTime = new ClickableLabel(QStringLiteral("New Time"), fraNew);
    lblNewTime->setObjectName(QStringLiteral("lblNewTime"));
    txtNewDate = textBox("txtNewDate", fraNew);
    txtNewTime = textBox("txtNewTime", fraNew);
    auto* fresh = new QFormLayout(fraNew);
    fresh->addRow(lblNewDate, txtNewDate);
    fresh->addRow(lblNewTime, txtNewTime);

    auto* heading = new QHBoxLayout;
    heading->addWidget(Picture1);
    auto* titles = new QVBoxLayout;
    titles->addWidget(new QLabel(QStringLiteral("User Login"), this));
    titles->addWidget(new QLabel(QStringLiteral("User Login"), this));
    titles->addWidget(new QLabel(QStringLiteral("Braidmere Software"), this));
    heading->addLayout(titles, 1);
    heading->addWidget(Picture2);

    auto* credentials = new QFormLayout;
    credentials->addRow(QStringLiteral("Username"), SUname);
    credentials->addRow(QStringLiteral("Password"), SUPass);

    auto* commands = new QHBoxLayout;
    commands->addWidget(Label4);
    commands->addWidget(Label5);
    commands->addWidget(Label6);

    auto* note = new QLabel(QStringLiteral("Passwords and Usernames are case sensitive"), this);
    note->setObjectName(QStringLiteral("Label7"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(credentials);
    layout->addLayout(commands);
    layout->addWidget(note);
    layout->addWidget(fraCurrent);
    // Refresh rereads the last login on demand, without logging in.
    layout->addWidget(cmdRefresh, 0, Qt::AlignRight);
    layout->addWidget(fraNew);

    connect(Label4, &QPushButton::clicked, this, &UserLoginScreen::login);
    enterPresses(*SUPass, *Label4);
    connect(Label5, &QPushButton::clicked, this, &UserLoginScreen::logOut);
    connect(Label6, &QPushButton::clicked, this, &UserLoginScreen::closeAndForgetSession);
    connect(cmdRefresh, &QPushButton::clicked, this, &UserLoginScreen::refresh);
    // A double-click refills only its own box from the clock, using the same SessionFiles text
    // format as fillNewDateAndTime.
    connect(lblNewDate, &ClickableLabel::doubleClicked, this,
            [this] { txtNewDate->setText(SessionFiles::dateText(app().clock().today())); });
    connect(lblNewTime, &ClickableLabel::doubleClicked, this,
            [this] { txtNewTime->setText(SessionFiles::timeText(app().clock().now().time())); });
    connect(Picture1, &ClickableLabel::clicked, this, &UserLoginScreen::showShortHelp);
    connect(Picture2, &ClickableLabel::clicked, this, &UserLoginScreen::showLongHelp);
}

void UserLoginScreen::load() {
    // Each opening starts from a fresh window, as after an unload.
    SUPass->clear();
    Label4->setText(QStringLiteral("Login"));
    Label4->setEnabled(true);
    // A failure to ensure the session is only a warning; the panels are still refilled from
    // whatever can be read.
    if (Result<void> created = SessionFiles::ensureLoginSession(); !created)
        app().prompts().message({.text = created.error(), .icon = PromptIcon::Warning});
    refresh();
    fillNewDateAndTime();
    SUname->clear();
}

void UserLoginScreen::login() {
    // The typed pair becomes the current user before the check, so a failed attempt leaves it too.
    if (!Auth::LogIn(SUname->text(), SUPass->text()).isValid()) {
        app().prompts().inform(QStringLiteral("Invalid Username or Password"));
        return;
    }
    // The button is disabled before the session is marked and recorded, so a second press cannot
    // start another login.
    Label4->setText(QStringLiteral("Wait"));
    Label4->setEnabled(false);
    markSession(app().currentUserName());
    // The name as typed, blanks and all: the record shows what was entered.
    if (Result<void> recorded =
            SessionFiles::recordLogin({txtNewDate->text(), txtNewTime->text(), SUname->text()});
        !recorded)
        app().prompts().message({.text = recorded.error(), .icon = PromptIcon::Warning});
    // Refreshing after the record makes the panel show this login; the new date and time are then
    // reset from the clock.
    refresh();
    fillNewDateAndTime();
    SUname->clear();
    showMainWindow();
    close();
}

void UserLoginScreen::logOut() {
    // Both boxes are emptied before Auth::LogOut, so the window keeps no typed password after
    // logging out.
    SUname->clear();
    SUPass->clear();
    Auth::LogOut();
    app().prompts().inform(QStringLiteral("User Logged Out"));
}

void UserLoginScreen::refresh() {
    // The three fields of LastLogin are shown as they are read, with no reformatting.
    const SessionFiles::LastLogin last = SessionFiles::readLastLogin();
    txtOldDate->setText(last.date);
    txtOldTime->setText(last.time);
    txtOldData->setText(last.data);
}

void UserLoginScreen::fillNewDateAndTime() {
    // A single now() reading feeds both boxes, so near midnight the date and time cannot come from
    // different days.
    const QDateTime now = app().clock().now();
    txtNewDate->setText(SessionFiles::dateText(now.date()));
    txtNewTime->setText(SessionFiles::timeText(now.time()));
}

void UserLoginScreen::showShortHelp() {
    app().prompts().message(
        {.text = QStringLiteral("If you need help with this screen, contact your manager or support."),
         .title = QStringLiteral("user login"),
         .icon = PromptIcon::Information});
}

void UserLoginScreen::showLongHelp() {
    // The 49 asterisks form a separator line between the login and logout instructions; the lines
    // are joined with CR LF.
    const QStringList lines{
        QStringLiteral("To login, enter the assigned username and password which are case sensitive"),
        QStringLiteral("Click Login button."),
        QString(49, u'*'),
        QStringLiteral("To log out, CLOSE all currently open screens."),
        QStringLiteral("You do not need to re-enter the username and password."),
        QStringLiteral("Click Logout Button."),
        QStringLiteral("The login screen will re-open for the next user, "),
        QStringLiteral("or click close to close login screen."),
        QStringLiteral("The Employee shown is the Last Employee that logged in to the session.")};
    app().prompts().message({.text = lines.join(QStringLiteral("\r\n")),
                             .title = QStringLiteral("Login/ Logout screen"),
                             .icon = PromptIcon::Information});
}

} // namespace braidmere
