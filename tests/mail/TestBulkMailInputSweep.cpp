// The bulk e-mail screen's boxes given what a front desk may type or paste: each box takes the text, a send
// through the test's SMTP server either goes or is refused by a message that names the box, and every box
// keeps what it took either way.
#include "core/AppContext.h"
#include "mail/clsSendMail.h"
#include "mail/screens/BulkMailScreen.h"
#include "mail/screens/MailScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"

#include "MailTesting.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace braidmere;
using namespace braidmere::test;

// Runs every swept text through each line edit of the mail screen and sends, against one SMTP
// server shared by every row.
class TestBulkMailInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Destroying the server kills its aiosmtpd process.
    void cleanupTestCase() { m_server.reset(); }
    void everyBoxKeepsWhatItTookAndARefusalNamesIt_data();
    void everyBoxKeepsWhatItTookAndARefusalNamesIt();

private:
    void setUp() override {
        // The database starts fresh, and the mail screens are registered so that ScreenRegistry
        // can show frmSendMail.
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerMailScreens(ScreenRegistry::instance());
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SmtpServer> m_server;
};

void TestBulkMailInputSweep::initTestCase() {
    QVERIFY(m_folder.isValid());
    // A zero port means the server never printed one; its standard error is shown instead.
    m_server = std::make_unique<SmtpServer>(m_folder.filePath(QStringLiteral("smtp")), SmtpServer::Options{});
    QVERIFY2(m_server->port(), qPrintable(m_server->errors()));
}

void TestBulkMailInputSweep::everyBoxKeepsWhatItTookAndARefusalNamesIt_data() {
    QTest::addColumn<QString>("box");
    // What a refusal of the box's text says, as the sender names the field.
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("text");
    // The server's box is not sent through: a name typed there would be looked for on the network.
    const QList<std::pair<const char*, const char*>> boxes{
        {"txtPopServer", "POP3 Host"},
        {"txtFromName", "Sender"},
        {"txtFrom", "Sender"},
        {"txtToName", "Recipient"},
        {"txtTo", "Recipient"},
        {"txtCcName", "Cc:"},
        {"txtCc", "Cc:"},
        {"txtBcc", "Bcc:"},
        {"txtSubject", "Subject"},
        {"txtAttach", "attach"},
        {"txtUserName", "User Name"},
        {"txtPassword", "Password"},
    };
    // Each box gets its rows from addSweepRows, which fills the box, named and text columns
    // declared above. Several boxes share a field name, as txtFrom and txtFromName both expect
    // Sender.
    for (const auto& [box, named] : boxes)
        addSweepRows(QString::fromLatin1(box), QString::fromLatin1(box), QString::fromLatin1(named));
}

void TestBulkMailInputSweep::everyBoxKeepsWhatItTookAndARefusalNamesIt() {
    QFETCH(QString, box);
    QFETCH(QString, named);
    QFETCH(QString, text);
    auto* s = qobject_cast<BulkMailScreen*>(ScreenRegistry::instance().show(screens::frmSendMail));
    QVERIFY(s);
    // A sendable message to the test server is filled in first, so a refusal can only come from
    // the swept text.
    s->findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(QStringLiteral("localhost"));
    // The port is set on the screen's sender itself, not through a box.
    s->mail()->setSMTPPort(m_server->port());
    s->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(QStringLiteral("desk@salon.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtFromName"))->setText(QStringLiteral("Front Desk"));
    s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(QStringLiteral("ann@salon.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("Hours"));
    auto* swept = s->findChild<QLineEdit*>(box);
    QVERIFY(swept);
    pasteInto(swept, text);
    const QString took = swept->text();
    // A box may drop a NUL or a carriage return from what was pasted; any other text must arrive
    // whole.
    QVERIFY2(took == text || text.contains(QChar(0)) || text.contains(u'\r'),
             qPrintable(sweptWith(box, text) + QStringLiteral(": the box took \"%1\"").arg(took.left(20))));
    // Every box's text is recorded before the send and compared after it, to catch a box the send
    // cleared or changed.
    QList<QLineEdit*> boxes = s->findChildren<QLineEdit*>();
    QStringList before;
    for (QLineEdit* each : boxes)
        before << each->text();

    // The spies are attached before the click, so an outcome signalled during it is counted.
    // waitForOutcomes then waits up to 15 seconds for one outcome.
    MailEvents events(*s->mail());
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    QVERIFY2(events.waitForOutcomes(), qPrintable(sweptWith(box, text)));
    // takeMessages drains the prompts, so exactly one message must have been shown for the send,
    // whichever way it went.
    const QStringList said = prompts().takeMessages();
    QCOMPARE(said.size(), 1);
    // Without a failure signal the message is the success text; otherwise it must name the box's
    // field, ignoring case.
    if (events.failures.isEmpty())
        QCOMPARE(said.first(), QStringLiteral("Send Successful!"));
    else
        QVERIFY2(said.first().contains(named, Qt::CaseInsensitive),
                 qPrintable(sweptWith(box, text) + QStringLiteral(": said \"%1\"").arg(said.first())));
    QStringList after;
    for (QLineEdit* each : boxes)
        after << each->text();
    QVERIFY2(after == before, qPrintable(sweptWith(box, text) + QStringLiteral(": a box lost its text")));
    // The Send button is usable again after the outcome.
    QVERIFY(s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
}

BRAIDMERE_TEST(TestBulkMailInputSweep)
#include "TestBulkMailInputSweep.moc"
