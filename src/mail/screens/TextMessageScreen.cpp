/*
 * Sends one text message as e-mail through a mail server. The constructor wires the buttons and
 * the keychain password. load() creates a fresh clsSendMail sender, fills in the customer shown on
 * the customer screen, and reloads the saved settings. SendMail copies the boxes into that sender,
 * then connects and sends. The sender's success or failure signal re-enables Send and prompts the
 * user. Closing deletes the sender, so a send works only between load() and close.
 */
#include "mail/screens/TextMessageScreen.h"

#include "core/AppContext.h"
#include "customers/CustomerContext.h"
#include "customers/screens/CustomersScreens.h"
#include "mail/TextMessageGateways.h"
#include "mail/TextMessageSettings.h"
#include "mail/clsSendMail.h"
#include "mail/screens/KeychainPassword.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"

#include "ui_TextMessageScreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace braidmere {

namespace {

// The help text behind the Picture1 button, one paragraph per string, joined with CRLF line
// breaks.
QString textMessageHelp() {
    return QStringList{
        QStringLiteral("Your SMTP server can be obtained by contacting your ISP, or by looking at your email "
                       "settings."),
        QStringLiteral("Your username is the username on your email account that your ISP has provided you."),
        QStringLiteral(
            "Your Password is the one that your ISP has provided you. Enter this information,  and "
            "your email address, and click save settings button to keep this information for the "
            "next time you want to send messages."),
        QStringLiteral(
            "To enter the mobile phone you must begin with the phone number ( area code) then the "
            "number without any spaces or dashes. Then the @ symbol and your customers customer "
            "carrier or gateway information is next.Your customers carrier is the company that "
            "provides them with Mobile service. Contact the customers carrier (or look this up on "
            "the internet) and ask them for their gateway for SMS text messaging. Just remember to "
            "enter the mobile phone number before the @ symbol."),
        QStringLiteral("Enter your text message which must be less than 120 characters, and click the send "
                       "button. "),
        QStringLiteral("You will receive a message that it has been sent."),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace

// No sender is created here. Until load() runs, m_mail is null and Send clicks are ignored.
TextMessageScreen::TextMessageScreen(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TextMessageScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);

    // A server's name and an address show whole however small the window is made.
    for (QLineEdit* box : {ui->txtSMTPHost, ui->txtUser, ui->txtPass, ui->txtSender, ui->txtSmsNumber})
        KeepWideEnoughFor(*box, QStringLiteral("5551234567@vtext.com"));
    ui->CboTxtMsgs->addItems(TextMessageGateways::items());
    // Starts with no gateway chosen. The number box is filled only when the user picks one.
    ui->CboTxtMsgs->setCurrentIndex(-1);
    // Parented to the screen, so Qt deletes it with the screen.
    m_password = new KeychainPassword(kPasswordKey, this);

    // activated fires only on a user's pick, not on setCurrentIndex(-1) in load(). The pick
    // replaces the whole number box with the gateway text.
    connect(ui->CboTxtMsgs, &QComboBox::activated, this,
            [this](int index) { ui->txtSmsNumber->setText(ui->CboTxtMsgs->itemText(index)); });
    connect(ui->Command2, &QPushButton::clicked, ui->txtSmsNumber, &QLineEdit::clear);
    connect(ui->Command1, &QPushButton::clicked, ui->txtMessage, &QPlainTextEdit::clear);
    // Clears only the server settings. The number and the message stay.
    connect(ui->Command3, &QPushButton::clicked, this, [this] {
        for (QLineEdit* box : {ui->txtSMTPHost, ui->txtUser, ui->txtPass, ui->txtSender})
            box->clear();
    });
    connect(ui->cmdSave, &QPushButton::clicked, this, &TextMessageScreen::SaveSmsSettings);
    connect(ui->cmdSend, &QPushButton::clicked, this, [this] { SendMail(ui->txtMessage->toPlainText()); });
    // textEdited fires only on typing, not on setText. The keychain's own fill below therefore
    // never sets this flag.
    connect(ui->txtPass, &QLineEdit::textEdited, this, [this] { m_passwordTyped = true; });
    connect(ui->Picture1, &QToolButton::clicked, this, [] {
        app().prompts().message({.text = textMessageHelp(),
                                 .title = QStringLiteral("How do I send a text message"),
                                 .icon = PromptIcon::Question});
    });
    // The keychain's password fills the box unless the user typed since the read was asked for.
    // passwordLoaded is emitted either way.
    connect(m_password, &KeychainPassword::passwordRead, this, [this](const QString& password) {
        if (!m_passwordTyped)
            ui->txtPass->setText(password);
        Q_EMIT passwordLoaded();
    });
    connect(m_password, &KeychainPassword::written, this, [this](bool remembered) {
        // The flag is set before the prompt, so the notice is shown once while
        // sessionOnlyNoticeGiven() stays true.
        if (!remembered && !KeychainPassword::sessionOnlyNoticeGiven()) {
            KeychainPassword::setSessionOnlyNoticeGiven();
            app().prompts().message(
                {.text = kNotRemembered, .title = windowTitle(), .icon = PromptIcon::Information});
        }
        Q_EMIT passwordSaved();
    });
}

TextMessageScreen::~TextMessageScreen() = default;

// Null before the first load() and after close, because the QPointer clears itself when the sender
// is deleted.
clsSendMail* TextMessageScreen::mail() const {
    return m_mail;
}

void TextMessageScreen::load() {
    // Drops any earlier sender and its session, so each opening gets its own fresh sender.
    releaseMail();
    m_mail = new clsSendMail(this);
    connect(m_mail, &clsSendMail::SendSuccesful, this, [this] {
        // Restores the button and cursor before the prompt, on success as well as on failure.
        sendFinished();
        app().prompts().message(
            {.text = QStringLiteral("SMS Message is sent"), .icon = PromptIcon::Information});
    });
    connect(m_mail, &clsSendMail::SendFailed, this, [this](const QString& explanation) {
        sendFinished();
        app().prompts().message({.text = explanation, .icon = PromptIcon::Critical});
    });

    // The customer the customer screen shows, read once as this screen opens.
    const CustomerContext* customer = OpenCustomerContext(screens::Customers);
    // With no customer context the details are empty, so the name box shows " - " and the number
    // box is empty.
    const CustomerDetails shown = customer ? customer->currentCustomer() : CustomerDetails{};
    ui->txtEmployee->setText(shown.lastName + QStringLiteral(" - ") + shown.firstName);
    ui->txtSmsNumber->setText(shown.cell);
    ui->txtMessage->clear();
    ui->CboTxtMsgs->setCurrentIndex(-1);
    // Comes last, so the focus choice sees the settings just filled in.
    LoadSmsSettings();
}

void TextMessageScreen::LoadSmsSettings() {
    const TextMessageSettings stored = TextMessageSettings::load();
    ui->txtSMTPHost->setText(stored.host);
    ui->txtUser->setText(stored.user);
    ui->txtSender->setText(stored.sender);
    ui->chkAuth->setChecked(stored.authentication);
    // The box is cleared and the flag reset before the read, so only typing after this point keeps
    // the keychain's answer out.
    ui->txtPass->clear();
    m_passwordTyped = false;
    m_password->read();
    // With no server known, the user starts at the host box. Otherwise they start at the number.
    if (ui->txtSMTPHost->text().isEmpty())
        ui->txtSMTPHost->setFocus();
    else
        ui->txtSmsNumber->setFocus();
}

void TextMessageScreen::SaveSmsSettings() {
    // The file settings are saved at once. The keychain's result arrives through the written
    // signal.
    TextMessageSettings{.host = ui->txtSMTPHost->text(),
                        .user = ui->txtUser->text(),
                        .sender = ui->txtSender->text(),
                        .authentication = ui->chkAuth->isChecked()}
        .save();
    m_password->write(ui->txtPass->text());
    if (!ui->txtSMTPHost->text().isEmpty())
        ui->txtSmsNumber->setFocus();
}

void TextMessageScreen::SendMail(const QString& message) {
    // Ignores the click before load(), after close, or while a send is still running. The button
    // stays disabled until sendFinished().
    if (!m_mail || m_mail->busy())
        return;
    ui->cmdSend->setEnabled(false);
    setCursor(Qt::BusyCursor);
    clsSendMail& mail = *m_mail;
    // The server asks for a log-in or not; the sender logs in whenever it is offered one.
    mail.setUseAuthentication(true);
    mail.setSMTPHost(ui->txtSMTPHost->text());
    mail.setUsername(ui->txtUser->text());
    mail.setPassword(ui->txtPass->text());
    mail.setRecipient(ui->txtSmsNumber->text());
    mail.setMessage(message);
    mail.setFrom(ui->txtSender->text());
    // One session for every message sent while the screen is open; it ends as the screen closes. A session
    // that could not start has said so already.
    if (mail.Connect())
        mail.Send();
}

// Undoes what SendMail set: called on success, on failure and on release.
void TextMessageScreen::sendFinished() {
    unsetCursor();
    ui->cmdSend->setEnabled(true);
}

void TextMessageScreen::releaseMail() {
    // Releasing the sender ends its session, and a send under way, silently.
    delete m_mail.data();
    // A send cut off by the release would otherwise leave Send disabled and the busy cursor
    // showing.
    sendFinished();
}

void TextMessageScreen::closeEvent(QCloseEvent* event) {
    // Ends the sender's session with the window. The event is accepted so the window closes.
    releaseMail();
    event->accept();
}

} // namespace braidmere
