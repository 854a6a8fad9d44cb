/*
 * Checks clsSendMail's properties: their defaults, the ranges and formats each setter accepts, and
 * the messages a refused value leaves in pendingErrors until a sound value replaces it. Send() is
 * checked to report every pending and missing value in one failure after it returns, without
 * connecting. Further tests cover which settings reach the application's stored settings while
 * PersistentSettings is on, and how stored values pass the same checks when read back. The last
 * ones cover the SMTP host checks, which resolve or ping the host without blocking.
 */
#include "core/AppContext.h"
#include "mail/clsSendMail.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include "MailTesting.h"

#include <QSettings>
#include <QTest>

using namespace braidmere;

namespace {

// Flushes the application's settings and returns the raw bytes of the native user-scope settings
// file for Braidmere. This lets tests look for values that must or must not be on disk.
QByteArray storedSettings() {
    app().settings().sync();
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Braidmere"),
                    QStringLiteral("Braidmere"));
    store.sync();
    return test::readFile(store.fileName());
}

} // namespace

class TestSendMailProperties : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void numberRanges();
    void remotePort();
    void recipientLists_data();
    void recipientLists();
    void senderHoldingTheDelimiter();
    void delimiter();
    void attachments();
    void contentBase_data();
    void contentBase();
    void priorityWords();
    void lineBreaksInHeaderValues_data();
    void lineBreaksInHeaderValues();
    void refusedSendReportsEveryProblemOnce();
    void sendChecks_data();
    void sendChecks();
    void settingsKeptWhilePersistent();
    void storedSettingsPassTheChecks();
    void hostChecks();
    void hostCheckAsksTheNetwork();
    void hostCheckModeChanged();
    void pingCheck();
};

void TestSendMailProperties::defaults() {
    clsSendMail mail;
    QCOMPARE(mail.SMTPPort(), 25);
    QCOMPARE(mail.SMTPHostValidation(), 3);
    QCOMPARE(mail.EmailAddressValidation(), 1);
    QCOMPARE(mail.ConnectTimeout(), 40);
    QCOMPARE(mail.MessageTimeout(), 60);
    QCOMPARE(mail.ConnectRetry(), 4);
    QCOMPARE(mail.MaxRecipients(), 100);
    QCOMPARE(mail.EncodeType(), 0);
    QCOMPARE(mail.Delimiter(), QStringLiteral(";"));
    QCOMPARE(mail.Priority(), 3);
    // PriorityWord is empty before any setPriority call, even though Priority already reads 3.
    QCOMPARE(mail.PriorityWord(), QString());
    QVERIFY(!mail.PersistentSettings());
    QVERIFY(!mail.AllowUnencryptedLogin());
    QVERIFY(!mail.UseAuthentication());
    QCOMPARE(mail.SMTPHost(), QString());
    QCOMPARE(mail.pendingErrors(), QStringList());
    QVERIFY(!mail.busy());
}

void TestSendMailProperties::numberRanges() {
    clsSendMail mail;
    // An out-of-range retry count is ignored and the earlier value kept: 21 and 0 both leave 4,
    // while 20 is taken.
    mail.setConnectRetry(21);
    QCOMPARE(mail.ConnectRetry(), 4);
    mail.setConnectRetry(0);
    QCOMPARE(mail.ConnectRetry(), 4);
    mail.setConnectRetry(20);
    QCOMPARE(mail.ConnectRetry(), 20);
    // A 121-second timeout is ignored; 120 is taken.
    mail.setConnectTimeout(121);
    QCOMPARE(mail.ConnectTimeout(), 40);
    mail.setConnectTimeout(120);
    QCOMPARE(mail.ConnectTimeout(), 120);
    // Negative timeouts and recipient limits are taken as their absolute value: -30 reads 30 and
    // -5 reads 5.
    mail.setMessageTimeout(-30);
    QCOMPARE(mail.MessageTimeout(), 30);
    mail.setMaxRecipients(-5);
    QCOMPARE(mail.MaxRecipients(), 5);
    // The setter accepts a recipient limit of zero.
    mail.setMaxRecipients(0);
    QCOMPARE(mail.MaxRecipients(), 0);
    // None of these number setters leaves a pending error.
    QCOMPARE(mail.pendingErrors(), QStringList());
}

void TestSendMailProperties::remotePort() {
    clsSendMail mail;
    // Ports 0 and 65536 are refused and 25 stays. Three refused writes leave the message only
    // once.
    mail.setSMTPPort(0);
    mail.setSMTPPort(65536);
    mail.setSMTPPort(0);
    QCOMPARE(mail.SMTPPort(), 25);
    QCOMPARE(mail.pendingErrors(), QStringList{QStringLiteral("Invalid Remote Port")});
    // A valid port clears the message.
    mail.setSMTPPort(587);
    QCOMPARE(mail.SMTPPort(), 587);
    QCOMPARE(mail.pendingErrors(), QStringList());
    mail.setSMTPPort(65535);
    QCOMPARE(mail.SMTPPort(), 65535);
}

void TestSendMailProperties::recipientLists_data() {
    QTest::addColumn<int>("validation");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("refused");
    // Spaces around each separator are dropped from the stored list.
    QTest::newRow("blanks around the separator")
        << 1 << QStringLiteral("jane@example.com ; tom@example.org")
        << QStringLiteral("jane@example.com;tom@example.org") << false;
    // An empty list raises no error here; Send() reports a missing recipient instead.
    QTest::newRow("empty") << 1 << QString() << QString() << false;
    // The list is cleaned, but the check sees the value as written.
    QTest::newRow("TAB inside") << 1 << QStringLiteral("jane@exam\tple.com")
                                << QStringLiteral("jane@example.com") << true;
    QTest::newRow("CR LF inside") << 1 << QStringLiteral("jane@example.com\r\n")
                                  << QStringLiteral("jane@example.com") << true;
    // With validation 0, the TAB is still stripped, but the address is not checked.
    QTest::newRow("TAB without the check")
        << 0 << QStringLiteral("jane@exam\tple.com") << QStringLiteral("jane@example.com") << false;
    QTest::newRow("invalid without the check")
        << 0 << QStringLiteral("jane") << QStringLiteral("jane") << false;
    // A line break left after cleaning would end the RCPT TO line early: refused whatever the check.
    QTest::newRow("lone LF without the check")
        << 0 << QStringLiteral("jane@example.com\nRCPT TO:<x@example.org>")
        << QStringLiteral("jane@example.com\nRCPT TO:<x@example.org>") << true;
    QTest::newRow("lone CR without the check")
        << 0 << QStringLiteral("a@example.com\rb") << QStringLiteral("a@example.com\rb") << true;
    // A NUL is kept in the stored list and refused, like a lone line break.
    QTest::newRow("NUL without the check") << 0 << QStringLiteral("a@example.com") + QChar(0)
                                           << QStringLiteral("a@example.com") + QChar(0) << true;
    // A trailing separator is kept as written and refused under address validation.
    QTest::newRow("trailing separator")
        << 1 << QStringLiteral("jane@example.com;") << QStringLiteral("jane@example.com;") << true;
}

void TestSendMailProperties::recipientLists() {
    QFETCH(int, validation);
    QFETCH(QString, written);
    QFETCH(QString, read);
    QFETCH(bool, refused);
    // Member pointers to each recipient list's setter, getter and refusal message, so one loop
    // runs every row against To, Cc and Bcc.
    const struct {
        void (clsSendMail::*write)(const QString&);
        QString (clsSendMail::*read)() const;
        QString message;
    } properties[] = {
        {&clsSendMail::setRecipient, &clsSendMail::Recipient, clsSendMail::kInvalidRecipient},
        {&clsSendMail::setCcRecipient, &clsSendMail::CcRecipient, clsSendMail::kInvalidCc},
        {&clsSendMail::setBccRecipient, &clsSendMail::BccRecipient, clsSendMail::kInvalidBcc},
    };
    for (const auto& property : properties) {
        // A fresh object for each list, so one list's message cannot carry over to the next.
        clsSendMail mail;
        mail.setEmailAddressValidation(validation);
        (mail.*property.write)(written);
        QCOMPARE((mail.*property.read)(), read);
        QCOMPARE(mail.pendingErrors(), refused ? QStringList{property.message} : QStringList());
        // A later sound write takes the message out again.
        (mail.*property.write)(QStringLiteral("pat@example.com"));
        QCOMPARE(mail.pendingErrors(), QStringList());
    }
}

void TestSendMailProperties::senderHoldingTheDelimiter() {
    clsSendMail mail;
    // The sender is trimmed but not split on the delimiter, so a semicolon in it is kept and
    // raises no error.
    mail.setFrom(QStringLiteral(" front@example.com;desk@example.com "));
    QCOMPARE(mail.from(), QStringLiteral("front@example.com;desk@example.com"));
    QCOMPARE(mail.pendingErrors(), QStringList());
    mail.setFrom(QStringLiteral("front desk"));
    QCOMPARE(mail.pendingErrors(), QStringList{clsSendMail::kInvalidSender});
    // CR LF in the sender is refused under address validation 1, and below it is refused with
    // validation 0 as well.
    mail.setFrom(QStringLiteral("front@example.com\r\nRCPT TO:<x@example.org>"));
    QCOMPARE(mail.pendingErrors(), QStringList{clsSendMail::kInvalidSender});
    mail.setEmailAddressValidation(0);
    mail.setFrom(QStringLiteral("front@example.com\r\nRCPT TO:<x@example.org>"));
    QCOMPARE(mail.pendingErrors(), QStringList{clsSendMail::kInvalidSender});
    mail.setFrom(QStringLiteral("front@example.com"));
    QCOMPARE(mail.pendingErrors(), QStringList());
}

void TestSendMailProperties::delimiter() {
    clsSendMail mail;
    // Only the first character of the delimiter is kept, so ",;" becomes ",".
    mail.setDelimiter(QStringLiteral(",;"));
    QCOMPARE(mail.Delimiter(), QStringLiteral(","));
    mail.setRecipient(QStringLiteral("a@example.com,b@example.com"));
    QCOMPARE(mail.Recipient(), QStringLiteral("a@example.com,b@example.com"));
    // Display names are split on the delimiter and trimmed, so the space after the comma is lost.
    mail.setRecipientDisplayName(QStringLiteral("Ann, Bo"));
    QCOMPARE(mail.RecipientDisplayName(), QStringLiteral("Ann,Bo"));
    // Changing the delimiter later does not split the lists again; reading joins with the new one.
    mail.setDelimiter(QStringLiteral(";"));
    QCOMPARE(mail.Recipient(), QStringLiteral("a@example.com;b@example.com"));
    // An empty delimiter is accepted without an error, and a single address reads back unchanged.
    mail.setDelimiter(QString());
    mail.setRecipient(QStringLiteral("a@example.com"));
    QCOMPARE(mail.Recipient(), QStringLiteral("a@example.com"));
    QCOMPARE(mail.pendingErrors(), QStringList());
}

void TestSendMailProperties::attachments() {
    clsSendMail mail;
    // A path with a space in it. The attachments are written as one list joined with ';'.
    const QString there = homeFile(QStringLiteral("price list.pdf"));
    test::writeFile(there, QByteArray(100, 'x'));
    const QString missing = homeFile(QStringLiteral("gone.jpg"));
    mail.setAttachment(there + u';' + missing);
    // The list reads back as written even when a file is missing; the missing file leaves
    // kMissingAttachment.
    QCOMPARE(mail.Attachment(), there + u';' + missing);
    QCOMPARE(mail.pendingErrors(), QStringList{clsSendMail::kMissingAttachment});
    // A folder is no file.
    mail.setAttachment(home());
    QCOMPARE(mail.pendingErrors(), QStringList{clsSendMail::kMissingAttachment});
    // A list of existing files clears the message, and so does an empty list.
    mail.setAttachment(there);
    QCOMPARE(mail.pendingErrors(), QStringList());
    mail.setAttachment(QString());
    QCOMPARE(mail.Attachment(), QString());
    QCOMPARE(mail.pendingErrors(), QStringList());
    // A file name with a line break would break its part's headers.
    const QString odd = homeFile(QStringLiteral("odd\nname.txt"));
    test::writeFile(odd, "x");
    // The file exists, so the refusal comes from the line break alone, reported under the label
    // "Attachment File Name".
    mail.setAttachment(odd);
    QCOMPARE(mail.pendingErrors(),
             QStringList{clsSendMail::lineBreakIn(QStringLiteral("Attachment File Name"))});
}

void TestSendMailProperties::contentBase_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");
    QTest::newRow("host and path") << QStringLiteral("www.salon.com\\images")
                                   << QStringLiteral("http://www.salon.com/images/");
    // An existing scheme is recognised in any letter case, and the value is kept as written.
    QTest::newRow("scheme in capitals")
        << QStringLiteral("HTTP://www.salon.com/") << QStringLiteral("HTTP://www.salon.com/");
    QTest::newRow("empty") << QString() << QString();
}

void TestSendMailProperties::contentBase() {
    QFETCH(QString, written);
    QFETCH(QString, stored);
    clsSendMail mail;
    mail.setContentBase(written);
    QCOMPARE(mail.ContentBase(), stored);
}

void TestSendMailProperties::priorityWords() {
    clsSendMail mail;
    // Priorities 1, 3 and 5 give High, Normal and Low. A priority of 2 is kept as 2 but, like 5,
    // reads as Low.
    mail.setPriority(1);
    QCOMPARE(mail.PriorityWord(), QStringLiteral("High"));
    mail.setPriority(3);
    QCOMPARE(mail.PriorityWord(), QStringLiteral("Normal"));
    mail.setPriority(5);
    QCOMPARE(mail.PriorityWord(), QStringLiteral("Low"));
    mail.setPriority(2);
    QCOMPARE(mail.Priority(), 2);
    QCOMPARE(mail.PriorityWord(), QStringLiteral("Low"));
}

void TestSendMailProperties::lineBreaksInHeaderValues_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("message");
    // Each row names a setter and the label that lineBreakIn puts into its refusal message.
    QTest::newRow("Subject") << QStringLiteral("Subject")
                             << clsSendMail::lineBreakIn(QStringLiteral("Subject"));
    QTest::newRow("FromDisplayName") << QStringLiteral("FromDisplayName")
                                     << clsSendMail::lineBreakIn(QStringLiteral("Sender Display Name"));
    QTest::newRow("ReplyToAddress") << QStringLiteral("ReplyToAddress")
                                    << clsSendMail::lineBreakIn(QStringLiteral("Reply-To Address"));
    QTest::newRow("RecipientDisplayName")
        << QStringLiteral("RecipientDisplayName")
        << clsSendMail::lineBreakIn(QStringLiteral("Recipient Display Name"));
    QTest::newRow("CcDisplayName") << QStringLiteral("CcDisplayName")
                                   << clsSendMail::lineBreakIn(QStringLiteral("Cc: Display Name"));
    QTest::newRow("ContentBase") << QStringLiteral("ContentBase")
                                 << clsSendMail::lineBreakIn(QStringLiteral("Content Base"));
    QTest::newRow("Username") << QStringLiteral("Username")
                              << clsSendMail::lineBreakIn(QStringLiteral("User Name"));
}

void TestSendMailProperties::lineBreaksInHeaderValues() {
    QFETCH(QString, property);
    QFETCH(QString, message);
    // Setters by property name, so each data row picks its own.
    const QHash<QString, void (clsSendMail::*)(const QString&)> writes{
        {QStringLiteral("Subject"), &clsSendMail::setSubject},
        {QStringLiteral("FromDisplayName"), &clsSendMail::setFromDisplayName},
        {QStringLiteral("ReplyToAddress"), &clsSendMail::setReplyToAddress},
        {QStringLiteral("RecipientDisplayName"), &clsSendMail::setRecipientDisplayName},
        {QStringLiteral("CcDisplayName"), &clsSendMail::setCcDisplayName},
        {QStringLiteral("ContentBase"), &clsSendMail::setContentBase},
        {QStringLiteral("Username"), &clsSendMail::setUsername},
    };
    const auto write = writes.value(property);
    // The display-name lists are cleaned of CR LF pairs as the address lists are; what is left of a line
    // break after that, and any in the other values, is refused.
    const bool list = property.endsWith(QStringLiteral("DisplayName")) && property != u"FromDisplayName";
    // Four bad values: CR LF followed by a header line, a lone LF, a lone CR, and a trailing NUL.
    for (const QString& bad : {QStringLiteral("Hi\r\nBcc: everyone@example.org"), QStringLiteral("Hi\nthere"),
                               QStringLiteral("Hi\rthere"), QStringLiteral("Hi") + QChar(0)}) {
        clsSendMail mail;
        (mail.*write)(bad);
        // Only a list holding a full CR LF pair is cleaned without error. The lone CR, the lone LF
        // and the NUL are refused even in lists.
        const bool cleaned = list && bad.contains(QStringLiteral("\r\n"));
        QCOMPARE(mail.pendingErrors(), cleaned ? QStringList() : QStringList{message});
        (mail.*write)(QStringLiteral("O'Neil \"Cuts & Styles\""));
        // The write just above holds quotes, an apostrophe and an ampersand but no line break, so
        // it clears the message.
        QCOMPARE(mail.pendingErrors(), QStringList());
    }
}

void TestSendMailProperties::refusedSendReportsEveryProblemOnce() {
    clsSendMail mail;
    test::MailEvents events(mail);
    // The port is refused twice and the recipient once, and no sender is set at all.
    mail.setSMTPPort(0);
    mail.setRecipient(QStringLiteral("nobody"));
    mail.setSMTPPort(0);
    mail.Send();
    // The outcome comes after Send() has returned.
    QCOMPARE(events.outcomes(), 0);
    QVERIFY(events.waitForOutcomes());
    QTest::qWait(50);
    // Exactly one failure and no success, even after waiting 50 ms more.
    QCOMPARE(events.failures.size(), 1);
    QCOMPARE(events.successes.size(), 0);
    // Each message appears once, followed by CR LF, in the order port, recipient, sender.
    QCOMPARE(events.failure(),
             QStringLiteral("Invalid Remote Port\r\nMissing or Invalid Recipient E-mail Address\r\n"
                            "Missing or Invalid Sender E-mail Address\r\n"));
    // After Send(), no pending messages are left and the object is no longer busy.
    QCOMPARE(mail.pendingErrors(), QStringList());
    QVERIFY(!mail.busy());
}

void TestSendMailProperties::sendChecks_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("cc");
    QTest::addColumn<int>("maxRecipients");
    QTest::addColumn<bool>("html");
    QTest::addColumn<int>("encodeType");
    QTest::addColumn<QString>("explanation");
    // The sender and recipient checks run even when nothing else is set.
    QTest::newRow("nobody at all") << QString() << QString() << QString() << 100 << false << 0
                                   << QStringLiteral("Missing or Invalid Sender E-mail Address\r\n"
                                                     "No Recipient E-mail Address Specified\r\n");
    QTest::newRow("no recipient") << QStringLiteral("desk@example.com") << QString() << QString() << 100
                                  << false << 0
                                  << QStringLiteral("No Recipient E-mail Address Specified\r\n");
    // To and Cc recipients are counted together: three against a limit of two.
    QTest::newRow("three of at most two")
        << QStringLiteral("desk@example.com") << QStringLiteral("a@example.com;b@example.com")
        << QStringLiteral("c@example.com") << 2 << false << 0 << QStringLiteral("Too many recipients\r\n");
    // HTML with encode type 1 is refused.
    QTest::newRow("HTML in uuencode")
        << QStringLiteral("desk@example.com") << QStringLiteral("a@example.com") << QString() << 100 << true
        << 1 << QStringLiteral("Sending HTML requires MIME encoding\r\n");
}

void TestSendMailProperties::sendChecks() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, cc);
    QFETCH(int, maxRecipients);
    QFETCH(bool, html);
    QFETCH(int, encodeType);
    QFETCH(QString, explanation);
    clsSendMail mail;
    test::MailEvents events(mail);
    mail.setFrom(from);
    mail.setRecipient(to);
    mail.setCcRecipient(cc);
    mail.setMaxRecipients(maxRecipients);
    mail.setAsHTML(html);
    mail.setEncodeType(encodeType);
    // A host is given, so only the row's own problem decides the failure.
    mail.setSMTPHost(QStringLiteral("127.0.0.1"));
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failures.size(), 1);
    QCOMPARE(events.failure(), explanation);
    // Nothing was connected.
    QVERIFY(!events.statusTexts().join(u'\n').contains(QStringLiteral("Connecting")));
}

void TestSendMailProperties::settingsKeptWhilePersistent() {
    {
        // This object writes the settings and is destroyed at the closing brace, before the second
        // object reads them.
        clsSendMail mail;
        // Set before persistence is switched on, so this value must not reach the stored settings.
        mail.setFrom(QStringLiteral("before@example.com"));
        mail.setPersistentSettings(true);
        // Validation 0 lets the host be taken without any check.
        mail.setSMTPHostValidation(0);
        mail.setSMTPHost(QStringLiteral("mail.example.com"));
        mail.setSMTPPort(587);
        mail.setFrom(QStringLiteral("desk@example.com"));
        mail.setFromDisplayName(QStringLiteral("Cuts & Styles"));
        mail.setUsername(QStringLiteral("desk"));
        // The password and subject are set but must not be stored.
        mail.setPassword(QStringLiteral("s3cret-Pa55"));
        mail.setUseAuthentication(true);
        mail.setConnectTimeout(30);
        mail.setMaxRecipients(50);
        mail.setSubject(QStringLiteral("Spring offers"));
    }
    clsSendMail mail;
    // A fresh object reads the persisted values back, PersistentSettings itself included.
    QVERIFY(mail.PersistentSettings());
    QCOMPARE(mail.SMTPHost(), QStringLiteral("mail.example.com"));
    QCOMPARE(mail.SMTPPort(), 587);
    QCOMPARE(mail.SMTPHostValidation(), 0);
    QCOMPARE(mail.from(), QStringLiteral("desk@example.com"));
    QCOMPARE(mail.FromDisplayName(), QStringLiteral("Cuts & Styles"));
    QCOMPARE(mail.Username(), QStringLiteral("desk"));
    QVERIFY(mail.UseAuthentication());
    QCOMPARE(mail.ConnectTimeout(), 30);
    QCOMPARE(mail.MaxRecipients(), 50);
    // The subject is not among the values read back.
    QCOMPARE(mail.Subject(), QString());
    // The settings file is checked on disk as well as through the getters.
    const QByteArray stored = storedSettings();
    QVERIFY(stored.contains("desk@example.com"));
    QVERIFY(!stored.contains("before@example.com"));
    QVERIFY(!stored.contains("s3cret-Pa55"));
    QVERIFY(!stored.contains("Spring offers"));
}

void TestSendMailProperties::storedSettingsPassTheChecks() {
    Settings& settings = app().settings();
    // Out-of-range values are put straight into the stored settings.
    settings.setValue(keys::MailPersistentSettings, true);
    settings.setValue(keys::MailConnectTimeout, 500);
    settings.setValue(keys::MailConnectRetry, 0);
    settings.setValue(keys::MailMessageTimeout, -30);
    settings.setValue(keys::MailRemotePort, 0);
    settings.setValue(keys::MailMaxRecipients, 0);
    clsSendMail mail;
    // Each stored value goes through its setter's check when read. The timeout of 500 is ignored
    // and 40 stays, a retry of 0 leaves 4, -30 becomes 30, and port 0 leaves 25 with its message.
    QCOMPARE(mail.ConnectTimeout(), 40);
    QCOMPARE(mail.ConnectRetry(), 4);
    QCOMPARE(mail.MessageTimeout(), 30);
    QCOMPARE(mail.SMTPPort(), 25);
    // A stored recipient limit of zero reads as 100, although the setter takes zero, as the next
    // lines show.
    QCOMPARE(mail.MaxRecipients(), 100);
    QCOMPARE(mail.pendingErrors(), QStringList{QStringLiteral("Invalid Remote Port")});
    mail.setMaxRecipients(0);
    QCOMPARE(mail.MaxRecipients(), 0);
}

void TestSendMailProperties::hostChecks() {
    clsSendMail mail;
    mail.setSMTPHostValidation(1);
    mail.setSMTPHost(QStringLiteral("mail.example.com"));
    QCOMPARE(mail.SMTPHost(), QStringLiteral("mail.example.com"));
    // Mode 1 refuses localhost and keeps the earlier host.
    mail.setSMTPHost(QStringLiteral("localhost"));
    QCOMPARE(mail.SMTPHost(), QStringLiteral("mail.example.com"));
    QCOMPARE(mail.pendingErrors(), QStringList{clsSendMail::kInvalidSmtpHost});
    // A refused POP3 host adds its own message after the SMTP one.
    mail.setPOP3Host(QStringLiteral("pop"));
    QCOMPARE(mail.pendingErrors(),
             (QStringList{clsSendMail::kInvalidSmtpHost, clsSendMail::kInvalidPop3Host}));
    // An empty host is accepted under every mode: the mail exchanger is looked up then.
    for (int mode : {0, 1, 2, 3, 7}) {
        mail.setSMTPHostValidation(mode);
        mail.setSMTPHost(QString());
        mail.setPOP3Host(QString());
        QCOMPARE(mail.pendingErrors(), QStringList());
    }
    mail.setSMTPHostValidation(0);
    // Mode 0 takes any text, spaces included, but it still refuses CR LF and keeps the old host.
    mail.setSMTPHost(QStringLiteral("anything at all"));
    QCOMPARE(mail.SMTPHost(), QStringLiteral("anything at all"));
    mail.setSMTPHost(QStringLiteral("mail.example.com\r\nDATA"));
    QCOMPARE(mail.SMTPHost(), QStringLiteral("anything at all"));
    QCOMPARE(mail.pendingErrors(), QStringList{clsSendMail::kInvalidSmtpHost});
}

void TestSendMailProperties::hostCheckAsksTheNetwork() {
    clsSendMail mail;
    mail.setPersistentSettings(true);
    // The default validation mode 3 applies, and the padded name is trimmed before the check.
    mail.setSMTPHost(QStringLiteral("  localhost  "));
    // The name is looked up without blocking: the host is taken once the answer came.
    QTRY_COMPARE(mail.SMTPHost(), QStringLiteral("localhost"));
    // With persistent settings on, the accepted host is also stored under MailRemoteHost.
    QCOMPARE(app().settings().value(keys::MailRemoteHost), QStringLiteral("localhost"));
    QCOMPARE(mail.pendingErrors(), QStringList());
    // A name that does not resolve leaves the message and keeps localhost.
    mail.setSMTPHost(QStringLiteral("no such host"));
    QTRY_COMPARE(mail.pendingErrors(), QStringList{clsSendMail::kInvalidSmtpHost});
    QCOMPARE(mail.SMTPHost(), QStringLiteral("localhost"));
}

void TestSendMailProperties::hostCheckModeChanged() {
    clsSendMail mail;
    mail.setSMTPHostValidation(0);
    mail.setSMTPHost(QStringLiteral("no such host"));
    QCOMPARE(mail.pendingErrors(), QStringList());
    // Switching to mode 3 checks the host already set: the message appears, but the host value
    // stays.
    mail.setSMTPHostValidation(3);
    QTRY_COMPARE(mail.pendingErrors(), QStringList{clsSendMail::kInvalidSmtpHost});
    QCOMPARE(mail.SMTPHost(), QStringLiteral("no such host"));
}

void TestSendMailProperties::pingCheck() {
    clsSendMail mail;
    // Mode 2 sends an echo to the host.
    mail.setSMTPHostValidation(2);
    mail.setSMTPHost(QStringLiteral("localhost"));
    // The host that answered the echo, by its address; where the system refuses echo sockets no host
    // answers.
    if (test::echoSocketsAllowed()) {
        // On success, the host is replaced by the address that answered.
        QTRY_COMPARE(mail.SMTPHost(), QStringLiteral("127.0.0.1"));
        QCOMPARE(mail.pendingErrors(), QStringList());
    } else {
        QTRY_COMPARE(mail.pendingErrors(), QStringList{clsSendMail::kInvalidSmtpHost});
        // The refused host is never taken, so SMTPHost stays empty.
        QCOMPARE(mail.SMTPHost(), QString());
    }
}

BRAIDMERE_TEST(TestSendMailProperties)
#include "TestSendMailProperties.moc"
