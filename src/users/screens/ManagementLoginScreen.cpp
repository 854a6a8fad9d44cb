/*
 * Builds the management login window: a framed panel with name and password boxes and Login, Log
 * Out and Close buttons, beside a column with an icon that explains the default login. Login signs
 * the typed pair in through Auth and demands the Manager area. It then re-checks the app's current
 * user and, on success, marks the session, shows the main window, closes itself and opens the user
 * manager screen through the ScreenRegistry. An event filter turns clicks on the panel background
 * into short help, and two clickable labels repeat Log Out and Close. load() resets the form on
 * each opening.
 */
#include "users/screens/ManagementLoginScreen.h"

#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "users/Auth.h"
#include "users/screens/ClickableLabel.h"

#include "platform/screens/NamedControls.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Creates a label of the given type with its caption under the parent, so Qt deletes it with the
// parent, and sets the Latin-1 name as its object name.
template <class Label>
Label* label(const char* name, const QString& caption, QWidget* parent) {
    auto* l = new Label(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

ManagementLoginScreen::ManagementLoginScreen(QWidget* parent)
    : LoginWindow(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Management Screen"));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    // Sends the frame's events through eventFilter below, which turns a left-button release on the
    // frame into the short help.
    Picture1->installEventFilter(this);
    suname = textBox("suname", Picture1);
    supass = passwordBox("supass", Picture1);
    cmdOk = namedButton(Picture1, QStringLiteral("cmdOk"), QStringLiteral("Login"));
    cmdCancel = namedButton(Picture1, QStringLiteral("cmdCancel"), QStringLiteral("Log Out"));
    Command1 = namedButton(Picture1, QStringLiteral("Command1"), QStringLiteral("Close"));
    // Both labels are clickable: the constructor's connections make Label5 a second Log Out and
    // Label6 a second Close.
    Label5 = label<ClickableLabel>("Label5", QStringLiteral("Area restricted to management!"), Picture1);
    Label6 = label<ClickableLabel>("Label6", QStringLiteral("Password"), Picture1);
    Label6->setCursor(Qt::ArrowCursor);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("User Name"), suname);
    fields->addRow(Label6, supass);
    auto* commands = new QHBoxLayout;
    commands->addWidget(cmdOk);
    commands->addWidget(cmdCancel);
    commands->addWidget(Command1);
    // Passing Picture1 makes this the frame's own layout, so the warning, the form rows and the
    // buttons all sit inside the frame.
    auto* panel = new QVBoxLayout(Picture1);
    panel->addWidget(Label5);
    panel->addLayout(fields);
    panel->addLayout(commands);

    Label3 = label<QLabel>("Label3", QStringLiteral("User ID"), this);
    Label4 = label<QLabel>("Label4", QStringLiteral("Password"), this);
    // The label has an empty caption and shows the style's information icon at 32x32; clicking it
    // opens the default-login help.
    Picture3 = label<ClickableLabel>("Picture3", {}, this);
    Picture3->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Picture3->setToolTip(QStringLiteral("Default login"));

    auto* side = new QVBoxLayout;
    side->addWidget(Picture3);
    side->addWidget(Label3);
    side->addWidget(Label4);
    side->addStretch();
    // Stretch factor 1 gives the frame any extra width, so the side column keeps its natural size.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Picture1, 1);
    layout->addLayout(side);

    connect(cmdOk, &QPushButton::clicked, this, &ManagementLoginScreen::login);
    enterPresses(*supass, *cmdOk);
    connect(cmdCancel, &QPushButton::clicked, this, &ManagementLoginScreen::logOut);
    connect(Label5, &ClickableLabel::clicked, this, &ManagementLoginScreen::logOut);
    connect(Command1, &QPushButton::clicked, this, &ManagementLoginScreen::closeAndForgetSession);
    connect(Label6, &ClickableLabel::clicked, this, &ManagementLoginScreen::closeAndForgetSession);
    connect(Picture3, &ClickableLabel::clicked, this, &ManagementLoginScreen::showDefaultLoginHelp);
}

void ManagementLoginScreen::load() {
    // Each opening starts from a fresh window, as after an unload.
    suname->clear();
    supass->clear();
    // Undoes what a successful login() leaves behind, which is the button relabelled "Wait" and
    // disabled.
    cmdOk->setText(QStringLiteral("Login"));
    cmdOk->setEnabled(true);
}

bool ManagementLoginScreen::eventFilter(QObject* watched, QEvent* event) {
    // A click on the panel's background (not on one of its controls) shows the short help.
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showShortHelp();
        // Returning true consumes the release. Every other event, and releases on other watched
        // objects, goes to LoginWindow's filter.
        return true;
    }
    return LoginWindow::eventFilter(watched, event);
}

void ManagementLoginScreen::login() {
    // The typed pair becomes the current user even when it is refused here.
    if (!Auth::LogIn(suname->text(), supass->text()).has(RightsArea::Manager)) {
        app().prompts().restricted();
        return;
    }
    // A second check: the name and password the app now holds as current must give valid access
    // through Auth::GetUserAccess.
    if (!Auth::GetUserAccess(app().currentUserName(), app().currentUserPwd()).isValid()) {
        app().prompts().inform(QStringLiteral("Invalid Username or Password"));
        return;
    }
    // The button is disabled before anything else happens, so it cannot be pressed again while the
    // windows change.
    cmdOk->setText(QStringLiteral("Wait"));
    cmdOk->setEnabled(false);
    // The order is: mark the session for the current user, show the main window, close this one,
    // then show the user manager screen named by kUserManager.
    markSession(app().currentUserName());
    showMainWindow();
    close();
    ScreenRegistry::instance().show(kUserManager);
}

void ManagementLoginScreen::logOut() {
    // Both boxes are emptied before Auth::LogOut. This runs from the Log Out button and from a
    // click on Label5.
    suname->clear();
    supass->clear();
    Auth::LogOut();
    app().prompts().inform(QStringLiteral("Logged Out"));
}

void ManagementLoginScreen::showShortHelp() {
    // Same text and title as the short help of the user login window.
    app().prompts().message(
        {.text = QStringLiteral("If you need help with this screen, contact your manager or support."),
         .title = QStringLiteral("user login"),
         .icon = PromptIcon::Information});
}

void ManagementLoginScreen::showDefaultLoginHelp() {
    // The three parts are joined with CR LF, so the message shows them on separate lines.
    app().prompts().message(
        {.text =
             QStringList{QStringLiteral("Please login using vexil and vexil as the default Password and "
                                        "Username. "),
                         QStringLiteral("You may then change it in the"), QStringLiteral("management area.")}
                 .join(QStringLiteral("\r\n")),
         .title = QStringLiteral("Manager Login"),
         .icon = PromptIcon::Information});
}

} // namespace braidmere
