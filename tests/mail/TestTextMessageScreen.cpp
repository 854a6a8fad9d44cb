// The text-message screen: the customer the customer screen shows, the carriers' gateways, a message
// sent with a log-in through an SMTP server the test runs, the outcome said, and the server settings kept
// in the settings file with the password in a system keychain of the test's own (a private session bus
// and gnome-keyring), never in the file; then, the keychain gone, the password kept for the run only.
#include "core/AppContext.h"
#include "core/Settings.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "mail/clsSendMail.h"
#include "mail/screens/KeychainPassword.h"
#include "mail/screens/MailScreens.h"
#include "mail/screens/TextMessageScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordCursor.h"
#include "record/RecordSession.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include "KeychainTesting.h"
#include "MailTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>

#include <memory>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The same user and password serve the test SMTP server's log-in and the screen's boxes. The
// password is distinctive enough that searching the settings file's raw bytes for it is
// meaningful.
const QString kMailUser = QStringLiteral("frontdesk");
const QString kMailPassword = QStringLiteral("S3cret-pass!");

// The settings file as it stands on disk.
QByteArray settingsFileBytes() {
    // Syncing first flushes pending writes to disk before the file is read. The probe, made with
    // the same format, scope and names, only supplies the file's path.
    app().settings().sync();
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Braidmere"),
                          QStringLiteral("Braidmere"));
    // Reading raw bytes, rather than QSettings values, finds the password under any key or
    // encoding in the file.
    return readFile(probe.fileName());
}

} // namespace

// setUp gives each test a fresh database with two customers, registers the customer and mail
// screens, and hosts them in a new window. The private keychain is started once for the whole run.
class TestTextMessageScreen : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void showsTheCustomerOfTheCustomerScreen_data();
    void showsTheCustomerOfTheCustomerScreen();
    void aGatewayReplacesTheNumber();
    void clearButtons();
    void sendsToTheNumberAtTheGatewayWithALogIn();
    void aFailureIsSaidAsItsExplanation();
    void closingDuringASendEndsIt();
    void clearSettingsLeavesTheStoredOnes();
    void thePasswordGoesToTheKeychainNotTheFile();
    void helpText();
    void settingsBoxesKeepWhatTheyTook_data();
    void settingsBoxesKeepWhatTheyTook();
    // Last: it takes the keychain away for the rest of the run.
    void withoutAKeychainThePasswordIsKeptForTheRun();

private:
    void setUp() override;
    void tearDown() override {
        // The registry lets go of the host before the window is destroyed, so it never holds a
        // pointer to a deleted window.
        ScreenRegistry::instance().setHost(nullptr);
        m_host.reset();
    }
    static TextMessageScreen* show() {
        // Returns null if the registered screen is not a TextMessageScreen.
        return qobject_cast<TextMessageScreen*>(ScreenRegistry::instance().show(screens::frmSMS2));
    }
    // Shown, with the keychain's answer in.
    static TextMessageScreen* showLoaded() {
        TextMessageScreen* s = show();
        QSignalSpy loaded(s, &TextMessageScreen::passwordLoaded);
        // Gives the keychain read up to 10 s. A null result means no passwordLoaded arrived, so
        // callers QVERIFY the pointer.
        if (!loaded.wait(10000))
            return nullptr;
        return s;
    }
    // Clicks Save and returns true only if passwordSaved arrives within 10 s.
    static bool save(TextMessageScreen& s) {
        QSignalSpy saved(&s, &TextMessageScreen::passwordSaved);
        s.findChild<QPushButton*>(QStringLiteral("cmdSave"))->click();
        return saved.wait(10000);
    }

    std::unique_ptr<PrivateKeychain> m_keychain;
    std::unique_ptr<TestHostWindow> m_host;
};

void TestTextMessageScreen::initTestCase() {
    m_keychain = std::make_unique<PrivateKeychain>();
    // An empty bus address means the private session bus never started. Without it, no test in the
    // class can reach a keychain.
    QVERIFY2(!m_keychain->busAddress().isEmpty(), "the private session bus did not start");
    QVERIFY2(m_keychain->serving(), qPrintable(m_keychain->errors()));
}

void TestTextMessageScreen::cleanupTestCase() {
    m_keychain.reset();
}

void TestTextMessageScreen::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    // ada1 has a contact name and a Fax. bee2 has neither, which exercises the empty parts of the
    // name and the empty number.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, Fax, Phone) VALUES "
                          "('ada1', 'Adams', 'Al', '5551234567', '555-0101'), "
                          "('bee2', 'Bee', NULL, NULL, '555-0102')"));
    registerCustomersScreens(ScreenRegistry::instance());
    registerMailScreens(ScreenRegistry::instance());
    app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    m_host = std::make_unique<TestHostWindow>();
    ScreenRegistry::instance().setHost(m_host.get());
    m_host->resize(1400, 900);
    m_host->show();
    // Clears any password kept for the run only, so a test does not see one that an earlier test
    // saved.
    KeychainPassword::forgetSessionOnly();
}

void TestTextMessageScreen::showsTheCustomerOfTheCustomerScreen_data() {
    QTest::addColumn<QString>("customer"); // "" for no customer screen
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");
    QTest::newRow("with a cell number") << "Adams"
                                        << "Adams - Al"
                                        << "5551234567";
    QTest::newRow("no first name, no cell") << "Bee"
                                            << "Bee - "
                                            << "";
    // With no customer screen open, both parts of the name are empty, leaving only " - ".
    QTest::newRow("no customer screen") << ""
                                        << " - "
                                        << "";
}

void TestTextMessageScreen::showsTheCustomerOfTheCustomerScreen() {
    QFETCH(QString, customer);
    QFETCH(QString, name);
    QFETCH(QString, number);
    // Opens the customer screen and steps its records until CompanyName matches or next() fails.
    // The comparison after the loop confirms that the row was found.
    if (!customer.isEmpty()) {
        auto* customers = qobject_cast<CustomerScreen*>(ScreenRegistry::instance().show(screens::Customers));
        QVERIFY(customers);
        RecordSession& rows = customers->session();
        (void)rows.first();
        while (rows.cursor().value(QStringLiteral("CompanyName")).toString() != customer &&
               rows.next().ok()) {
        }
        QCOMPARE(rows.cursor().value(QStringLiteral("CompanyName")).toString(), customer);
    }
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Send text messages to mobile phones (SMS)"));
    // The name is built as CompanyName + " - " + ContactName: 'Adams' and 'Al' give "Adams - Al",
    // and a NULL contact gives "Bee - ".
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtEmployee"))->text(), name);
    // The number shown is the customer's Fax column, "5551234567" for Adams, not the Phone column.
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))->text(), number);
    // Nothing stored yet: the settings boxes are empty, the box clear, the focus in the host box.
    for (QLineEdit* box : {s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtUser")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtPass")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtSender"))})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QVERIFY(!s->findChild<QCheckBox*>(QStringLiteral("chkAuth"))->isChecked());
    QCOMPARE(s->focusWidget(), s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost")));
}

void TestTextMessageScreen::aGatewayReplacesTheNumber() {
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    QStringList gateways;
    for (int i = 0; i < s->findChild<QComboBox*>(QStringLiteral("CboTxtMsgs"))->count(); ++i)
        gateways << s->findChild<QComboBox*>(QStringLiteral("CboTxtMsgs"))->itemText(i);
    // AT&T, Cingular, Nextel, Verizon, Sprint PCS, Nextel again, T-Mobile, Alltel.
    QCOMPARE(gateways,
             (QStringList{QStringLiteral("@txt.att.net"), QStringLiteral("@cingularme.com"),
                          QStringLiteral("@messaging.nextel.com"), QStringLiteral("@vtext.com"),
                          QStringLiteral("@messaging.sprintpcs.com"), QStringLiteral("@messaging.nextel.com"),
                          QStringLiteral("@tmomail.net"), QStringLiteral("@message.alltel.com")}));
    s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))->setText(QStringLiteral("5551234567"));
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the test
    // emits it by hand with the same index.
    s->findChild<QComboBox*>(QStringLiteral("CboTxtMsgs"))->setCurrentIndex(3);
    Q_EMIT s->findChild<QComboBox*>(QStringLiteral("CboTxtMsgs"))->activated(3);
    // Choosing a gateway replaces the whole number box with the gateway text; it is not appended
    // to the number.
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))->text(), QStringLiteral("@vtext.com"));
}

void TestTextMessageScreen::clearButtons() {
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))->setText(QStringLiteral("5551234567@vtext.com"));
    s->findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"))
        ->setPlainText(QStringLiteral("Your color is at 3"));
    // Command2 clears only the number and leaves the message alone; Command1 then clears the
    // message.
    s->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))->text(), QString());
    QCOMPARE(s->findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"))->toPlainText(),
             QStringLiteral("Your color is at 3"));
    s->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(s->findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"))->toPlainText(), QString());
}

void TestTextMessageScreen::sendsToTheNumberAtTheGatewayWithALogIn() {
    SmtpServer server(homeFile(QStringLiteral("smtp")),
                      {.tls = true, .user = kMailUser, .password = kMailPassword});
    // A port of 0 means the server did not start.
    QVERIFY2(server.port(), qPrintable(server.errors()));
    // The sender's own settings give it the server's port.
    app().settings().setValue(keys::MailPersistentSettings, true);
    app().settings().setValue(keys::MailRemotePort, int(server.port()));
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    // The server uses TLS with a certificate from the test authority, so the screen's sender must
    // trust it.
    s->mail()->setTrustedCertificates(testAuthority());
    s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost"))->setText(QStringLiteral("localhost"));
    s->findChild<QLineEdit*>(QStringLiteral("txtUser"))->setText(kMailUser);
    s->findChild<QLineEdit*>(QStringLiteral("txtPass"))->setText(kMailPassword);
    s->findChild<QLineEdit*>(QStringLiteral("txtSender"))->setText(QStringLiteral("desk@salon.example.com"));
    // The box left clear: the sender logs in all the same.
    QVERIFY(!s->findChild<QCheckBox*>(QStringLiteral("chkAuth"))->isChecked());
    s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))->setText(QStringLiteral("5551234567@vtext.com"));
    // 130 'x' characters plus " - all of it" come to 142 characters. That is more than the 120 the
    // help text asks for, and the server check below shows the whole text still arrives.
    const QString longMessage = QString(130, u'x') + QStringLiteral(" - all of it");
    s->findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"))->setPlainText(longMessage);
    MailEvents events(*s->mail());
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    // Send is disabled as soon as it is clicked and enabled again once the outcome is in.
    QVERIFY(!s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
    QVERIFY(events.waitForOutcomes());
    QVERIFY2(events.failures.isEmpty(), qPrintable(events.failure()));
    QVERIFY(s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("SMS Message is sent")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Information);
    QCOMPARE(prompts().shown().last().title, Prompts::applicationTitle());

    QList<ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().to, QStringList{QStringLiteral("5551234567@vtext.com")});
    QCOMPARE(received.first().from, QStringLiteral("desk@salon.example.com"));
    QCOMPARE(received.first().login, kMailUser);
    // The session was encrypted even though only a host, not a port type, was entered on the
    // screen.
    QVERIFY(received.first().tls);
    QVERIFY(received.first().bytes.contains(longMessage.toLatin1()));

    // A second message goes over the session the first left open.
    s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))
        ->setText(QStringLiteral("5559876543@tmomail.net"));
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    // MailEvents counts outcomes cumulatively, so 2 means the second send has finished.
    QVERIFY(events.waitForOutcomes(2));
    QVERIFY2(events.failures.isEmpty(), qPrintable(events.failure()));
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("SMS Message is sent")});
    received = server.received();
    QCOMPARE(received.size(), 2);
    QCOMPARE(received.at(1).to, QStringList{QStringLiteral("5559876543@tmomail.net")});
}

void TestTextMessageScreen::aFailureIsSaidAsItsExplanation() {
    // A scripted peer with the standard answers; the failure comes from the sender's check of the
    // number.
    ScriptedPeer server;
    server.onLine = answerLikeAServer;
    app().settings().setValue(keys::MailPersistentSettings, true);
    app().settings().setValue(keys::MailRemotePort, int(server.port()));
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost"))->setText(QStringLiteral("localhost"));
    s->findChild<QLineEdit*>(QStringLiteral("txtSender"))->setText(QStringLiteral("desk@salon.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))
        ->setText(QStringLiteral("5551234567")); // no gateway chosen
    s->findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"))->setPlainText(QStringLiteral("Hello"));
    MailEvents events(*s->mail());
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failures.size(), 1);
    // The failure text itself is the prompt's message, shown with the critical icon.
    QCOMPARE(prompts().takeMessages(), QStringList{events.failure()});
    QVERIFY2(events.failure().startsWith(clsSendMail::kInvalidRecipient), qPrintable(events.failure()));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    QVERIFY(s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
}

void TestTextMessageScreen::closingDuringASendEndsIt() {
    ScriptedPeer silent;
    // With no greeting the send never finishes, so the screen is closed while the send is still
    // running.
    silent.greeting.clear();
    app().settings().setValue(keys::MailPersistentSettings, true);
    app().settings().setValue(keys::MailRemotePort, int(silent.port()));
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost"))->setText(QStringLiteral("localhost"));
    s->findChild<QLineEdit*>(QStringLiteral("txtSender"))->setText(QStringLiteral("desk@salon.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber"))->setText(QStringLiteral("5551234567@vtext.com"));
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    QVERIFY(QTest::qWaitFor([&] { return silent.connections() == 1; }, 5000));
    QVERIFY(!s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
    // A click on the disabled button starts nothing, so there is still only one connection.
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    QCOMPARE(silent.connections(), 1);
    // The QPointer goes null when the sender is deleted, which the check after close relies on.
    QPointer<clsSendMail> sender = s->mail();
    QVERIFY(ScreenRegistry::instance().close(screens::frmSMS2));
    QVERIFY(!sender);
    QTest::qWait(200);
    QCOMPARE(prompts().takeMessages(), QStringList());
    // s is used again after reopening, so close kept the screen object and destroyed only its
    // sender. Send is enabled again and no outcome was ever prompted.
    QVERIFY(showLoaded());
    QVERIFY(s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
}

void TestTextMessageScreen::clearSettingsLeavesTheStoredOnes() {
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost"))
        ->setText(QStringLiteral("mail.salon.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtUser"))->setText(kMailUser);
    s->findChild<QLineEdit*>(QStringLiteral("txtSender"))->setText(QStringLiteral("desk@salon.example.com"));
    s->findChild<QCheckBox*>(QStringLiteral("chkAuth"))->setChecked(true);
    // Saving reports nothing and moves the focus to the number box.
    QVERIFY(save(*s));
    QCOMPARE(s->focusWidget(), s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber")));
    QCOMPARE(prompts().takeMessages(), QStringList());

    // Command3 empties the four settings boxes but leaves chkAuth checked and the stored settings
    // untouched, as the reopened screen shows.
    s->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    for (QLineEdit* box : {s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtUser")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtPass")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtSender"))})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QVERIFY(s->findChild<QCheckBox*>(QStringLiteral("chkAuth"))->isChecked());
    QVERIFY(ScreenRegistry::instance().close(screens::frmSMS2));

    s = showLoaded();
    QVERIFY(s);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost"))->text(),
             QStringLiteral("mail.salon.example.com"));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtUser"))->text(), kMailUser);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtSender"))->text(),
             QStringLiteral("desk@salon.example.com"));
    QVERIFY(s->findChild<QCheckBox*>(QStringLiteral("chkAuth"))->isChecked());
    QCOMPARE(s->focusWidget(), s->findChild<QLineEdit*>(QStringLiteral("txtSmsNumber")));
}

void TestTextMessageScreen::thePasswordGoesToTheKeychainNotTheFile() {
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost"))
        ->setText(QStringLiteral("mail.salon.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtUser"))->setText(kMailUser);
    s->findChild<QLineEdit*>(QStringLiteral("txtPass"))->setText(kMailPassword);
    // The KeychainPassword child reports each write, and its first argument tells whether the
    // keychain took the password.
    QSignalSpy written(s->findChild<KeychainPassword*>(), &KeychainPassword::written);
    QVERIFY(save(*s));
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().first().toBool(), true); // the keychain holds it
    QCOMPARE(prompts().takeMessages(), QStringList());

    const QByteArray file = settingsFileBytes();
    // Host and user are stored in plain keys, and AUTH=0 records the unchecked box. No key or
    // value for the password is written.
    QVERIFY2(file.contains("SMTPHost=mail.salon.example.com"), file.constData());
    QVERIFY2(file.contains("USER=frontdesk"), file.constData());
    QVERIFY2(file.contains("AUTH=0"), file.constData());
    QVERIFY2(!file.contains(kMailPassword.toUtf8()), file.constData());
    QVERIFY2(!file.contains("PASS"), file.constData());

    // Read back from the keychain at the next opening, by a screen made afresh.
    KeychainPassword::forgetSessionOnly();
    // Releasing discards the screen, so the next show builds a new one that loads everything
    // again.
    ScreenRegistry::instance().release(screens::frmSMS2);
    s = showLoaded();
    QVERIFY(s);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtPass"))->text(), kMailPassword);

    // An emptied password is taken out of the keychain.
    s->findChild<QLineEdit*>(QStringLiteral("txtPass"))->clear();
    // Saving an empty password removes it from the keychain, so the next fresh screen shows
    // nothing.
    QVERIFY(save(*s));
    ScreenRegistry::instance().release(screens::frmSMS2);
    s = showLoaded();
    QVERIFY(s);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtPass"))->text(), QString());
}

void TestTextMessageScreen::helpText() {
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    s->findChild<QToolButton*>(QStringLiteral("Picture1"))->click();
    // The help is the last prompt shown. Its text has six CRLF-separated pieces, checked first,
    // fifth and last.
    const ScriptedPrompts::Shown help = prompts().shown().last();
    QCOMPARE(help.title, QStringLiteral("How do I send a text message"));
    QCOMPARE(help.icon, PromptIcon::Question);
    const QStringList pieces = help.text.split(QStringLiteral("\r\n"));
    QCOMPARE(pieces.size(), 6);
    QCOMPARE(pieces.first(), QStringLiteral("Your SMTP server can be obtained by contacting your ISP, or by "
                                            "looking at your email settings."));
    QCOMPARE(pieces.at(4),
             QStringLiteral("Enter your text message which must be less than 120 characters, and "
                            "click the send button. "));
    QCOMPARE(pieces.last(), QStringLiteral("You will receive a message that it has been sent."));
    // The help prompt's message is taken away so it cannot count against a later test.
    prompts().takeMessages();
}

void TestTextMessageScreen::settingsBoxesKeepWhatTheyTook_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // addSweepRows adds one row per sweep text for each box, with the box's object name in the
    // first column.
    for (const char* box : {"txtSMTPHost", "txtUser", "txtPass", "txtSender"})
        addSweepRows(QString::fromLatin1(box), QString::fromLatin1(box));
}

// Whatever a settings box took is what the next opening shows, the password read back from the keychain.
void TestTextMessageScreen::settingsBoxesKeepWhatTheyTook() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    // Every box starts with "kept", so after reopening the other three can be checked to show that
    // saving one box did not disturb them.
    for (QLineEdit* each : {s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost")),
                            s->findChild<QLineEdit*>(QStringLiteral("txtUser")),
                            s->findChild<QLineEdit*>(QStringLiteral("txtPass")),
                            s->findChild<QLineEdit*>(QStringLiteral("txtSender"))})
        each->setText(QStringLiteral("kept"));
    auto* swept = s->findChild<QLineEdit*>(box);
    QVERIFY(swept);
    pasteInto(swept, text);
    // The comparison uses the text as the box holds it after the paste, not the text that was
    // pasted.
    const QString took = swept->text();
    QVERIFY(save(*s));
    QCOMPARE(prompts().takeMessages(), QStringList());
    ScreenRegistry::instance().release(screens::frmSMS2);
    s = showLoaded();
    QVERIFY(s);
    QVERIFY2(s->findChild<QLineEdit*>(box)->text() == took,
             qPrintable(sweptWith(box, text) + QStringLiteral(": shown again as \"%1\"")
                                                   .arg(s->findChild<QLineEdit*>(box)->text().left(20))));
    for (QLineEdit* each : {s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost")),
                            s->findChild<QLineEdit*>(QStringLiteral("txtUser")),
                            s->findChild<QLineEdit*>(QStringLiteral("txtPass")),
                            s->findChild<QLineEdit*>(QStringLiteral("txtSender"))}) {
        if (each->objectName() != box)
            QCOMPARE(each->text(), QStringLiteral("kept"));
    }
    // Only a non-empty password can be searched for in the settings file.
    if (box != QLatin1String("txtPass") || took.isEmpty())
        return;
    QVERIFY2(!settingsFileBytes().contains(took.toUtf8()), qPrintable(sweptWith(box, text)));
}

void TestTextMessageScreen::withoutAKeychainThePasswordIsKeptForTheRun() {
    // Stopping the keyring makes every keychain write fail for the rest of the run.
    m_keychain->stopKeyring();
    QVERIFY(!m_keychain->serving());
    TextMessageScreen* s = showLoaded();
    QVERIFY(s);
    s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost"))
        ->setText(QStringLiteral("mail.salon.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtPass"))->setText(kMailPassword);
    QVERIFY(save(*s));
    // A failed keychain write is said once, with kNotRemembered, and the password still stays out
    // of the file.
    QCOMPARE(prompts().takeMessages(), QStringList{TextMessageScreen::kNotRemembered});
    QVERIFY(!settingsFileBytes().contains(kMailPassword.toUtf8()));

    // Opened again in this run, the password is there; saved again, nothing more is said.
    ScreenRegistry::instance().release(screens::frmSMS2);
    s = showLoaded();
    QVERIFY(s);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtPass"))->text(), kMailPassword);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtSMTPHost"))->text(),
             QStringLiteral("mail.salon.example.com"));
    // The changed password is again not remembered, but no second prompt is shown. The original
    // password is a prefix of the new one, so the file check below covers both.
    s->findChild<QLineEdit*>(QStringLiteral("txtPass"))->setText(kMailPassword + u'2');
    QVERIFY(save(*s));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(!settingsFileBytes().contains(kMailPassword.toUtf8()));
}

BRAIDMERE_TEST(TestTextMessageScreen)
#include "TestTextMessageScreen.moc"
