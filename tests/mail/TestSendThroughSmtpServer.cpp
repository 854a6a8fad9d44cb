/*
 * Drives clsSendMail against a local SMTP server that each test starts, then compares what the
 * server received, byte for byte wherever the format is fixed. Each test builds a FrontDesk, which
 * starts the server and points a sender at its port. It then sets the message through the sender's
 * setters, calls Send, and waits on the MailEvents object for an outcome before reading
 * server.received(). setUp pins the clock to kSentAt, so the Date line and MIME boundary match the
 * constants in every run. The helpers strip the varying Message-ID line, rebuild the expected
 * Base64 lines and decode uuencoded output, so that whole messages can be compared.
 */
#include "mail/clsSendMail.h"
#include "support/Sanitized.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include "MailTesting.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <ctime>

using namespace braidmere;

namespace {

// The moment every message of these tests is sent at, five hours west of UTC; the MIME boundary made
// from it (day 45356, and 14:03:09 as 58,552,083 hundred-millionths of a day).
const QDateTime kSentAt(QDate(2024, 3, 5), QTime(14, 3, 9), Qt::OffsetFromUTC, -5 * 3600);
// The Date header the sender writes for kSentAt; in each full-message comparison it follows the
// address and subject headers.
const QByteArray kDateLine = "Date: Tue, 5 Mar 2024 14:03:09 -0500\r\n";
const QByteArray kBoundary = "----_=_NextPart_000_0000B12C.037D6F13";

// The message's first line, checked for its form, and the message with that line taken out.
QByteArray withoutMessageId(const QByteArray& message) {
    // Anchored at the start, so the Message-ID must be the first line; static, so the pattern is
    // built once for all tests.
    static const QRegularExpression form(
        QStringLiteral("^Message-ID: <\\d{17}\\.[A-Za-z0-8]{20}@[^<>\\s]+>\r\n"));
    // fromLatin1 turns each byte into one character, so the match length in characters is also the
    // number of bytes cut off below.
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(message));
    if (!match.hasMatch())
        return "no Message-ID line: " + message;
    return message.mid(match.capturedLength());
}

// Base64 of the bytes in lines of 76 characters, as a MIME part carries them.
QByteArray base64Lines(const QByteArray& bytes) {
    // For example, the 300-byte picture gives 400 Base64 characters: five lines of 76 and one of
    // 20.
    const QByteArray text = bytes.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < text.size(); at += 76)
        lines += text.mid(at, 76) + "\r\n";
    return lines;
}

// Decodes uuencode lines (a length character, then groups of four); the filler after a short last group
// is passed over, as decoders do.
QByteArray uudecode(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        // The length character gives this line's byte count: 'M' gives 45 and '.' gives 14;
        // masking with 63 maps the backtick (96 - 32 = 64) to 0.
        const int count = (line[0] - 32) & 63;
        QByteArray decoded;
        // A group is decoded while at least three of its four characters are present and fewer
        // than count bytes are out; an absent fourth character counts as 0.
        for (qsizetype at = 1; at + 3 < line.size() + 1 && decoded.size() < count; at += 4) {
            int values[4];
            for (int k = 0; k < 4; ++k)
                values[k] = at + k < line.size() ? (line[at + k] - 32) & 63 : 0;
            // Four 6-bit values make three bytes, split 6+2, 4+4 and 2+6 bits; char() keeps only
            // the low eight bits.
            decoded += char((values[0] << 2) | (values[1] >> 4));
            decoded += char((values[1] << 4) | (values[2] >> 2));
            decoded += char((values[2] << 6) | values[3]);
        }
        // Each group yields three bytes, so a 14-byte line decodes to 15 and left(count) drops the
        // filler byte.
        bytes += decoded.left(count);
    }
    return bytes;
}

// A sender for an SMTP server the case runs, addressed from the front desk, trusting the test authority.
struct FrontDesk {
    // Members are built before this body runs, so server.port() already holds the server's port
    // here.
    explicit FrontDesk(const QString& folder, const test::SmtpServer::Options& options = {})
        : server(folder, options) {
        mail.setSMTPHostValidation(0);
        mail.setSMTPHost(QStringLiteral("localhost"));
        mail.setSMTPPort(server.port());
        mail.setFrom(QStringLiteral("desk@salon.example.com"));
        mail.setFromDisplayName(QStringLiteral("Front Desk"));
        // The sender trusts only the test authority, so a TLS session succeeds only with a
        // certificate from it; serverCertificateChecked clears this list to force a failure.
        mail.setTrustedCertificates(test::testAuthority());
    }

    // Declared first so the server exists before the sender is given its port; the declaration
    // order is also the order that auto& [server, mail, events] unpacks.
    test::SmtpServer server;
    clsSendMail mail;
    // Built after mail, which it is constructed from; moving it above mail would hand it a sender
    // not yet constructed.
    test::MailEvents events{mail};
};

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name without the suffix reads with QFETCH.
class TestSendThroughSmtpServer : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void plainMessageToToCcAndBcc();
    void onlyBcc();
    void htmlWithEmbeddedPictureAndAttachment();
    void plainTextWithTheSameAttachments();
    void uuencodedAttachment();
    void encodedWordsPriorityAndReceipt();
    void longLinesOfWideCharacters_data();
    void longLinesOfWideCharacters();
    void loginOverStartTls();
    void loginAsTheServerComparesIt_data();
    void loginAsTheServerComparesIt();
    void serverCertificateChecked();
    void passwordRefusedOverPlainConnection();
    void passwordOverPlainConnectionWhenAllowed();
    void twoMessagesOverOneSession();
    void megabyteAttachmentInUnderASecond();

private:
    // Pins the test clock to kSentAt, on which the Date header and the MIME boundary in the
    // expected messages depend.
    void setUp() override { clock().set(kSentAt); }
    // The folder each FrontDesk hands to its server, under the test's home().
    QString serverFolder() const { return home() + QStringLiteral("/received"); }
};

void TestSendThroughSmtpServer::plainMessageToToCcAndBcc() {
    FrontDesk desk(serverFolder());
    // References to desk's own members, so the calls below go to this test's server and sender.
    auto& [server, mail, events] = desk;
    // Every test checks for a nonzero port before sending, so a server without a port stops the
    // test here.
    QVERIFY(server.port() != 0);
    // The two addresses, split on ';', become separate envelope recipients; the display name goes
    // to the first only, and the second uses its address as its name.
    mail.setRecipient(QStringLiteral("ann@example.com; bo@example.org"));
    mail.setRecipientDisplayName(QStringLiteral("Ann O'Neil"));
    mail.setCcRecipient(QStringLiteral("cy@example.net"));
    mail.setCcDisplayName(QStringLiteral("Cy \"CJ\" Doe"));
    // The Bcc address goes into the envelope, last in received[0].to, but into no header line
    // below.
    mail.setBccRecipient(QStringLiteral("owner@example.com"));
    mail.setSubject(QStringLiteral("Spring offers"));
    mail.setReplyToAddress(QStringLiteral("desk@salon.example.com"));
    // Lines that begin with dots, and line ends of every kind.
    mail.setMessage(QStringLiteral("Hello,\n.\n..two dots\r.one dot\r\nEnd"));
    mail.Send();
    // Blocks until a success or failure is recorded; an empty failure() means no failure was.
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    // The short wait lets any late second outcome arrive, so outcomes() == 1 proves the send
    // reported exactly once.
    QTest::qWait(100);
    QCOMPARE(events.outcomes(), 1);

    const QList<test::ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].from, QStringLiteral("desk@salon.example.com"));
    // Envelope order: the To addresses, then Cc, then Bcc.
    QCOMPARE(received[0].to,
             (QStringList{QStringLiteral("ann@example.com"), QStringLiteral("bo@example.org"),
                          QStringLiteral("cy@example.net"), QStringLiteral("owner@example.com")}));
    // The headers show that embedded double quotes in a name are escaped with backslashes and that
    // a second To address wraps onto a tab-indented line. The body shows that "\n", a lone "\r"
    // and "\r\n" all arrive as CRLF, that the dotted lines arrive as written, and that a final
    // CRLF follows "End".
    QCOMPARE(withoutMessageId(received[0].bytes),
             QByteArray("From: \"Front Desk\" <desk@salon.example.com>\r\n"
                        "To: \"Ann O'Neil\" <ann@example.com>, \r\n"
                        "\t\"bo@example.org\" <bo@example.org>\r\n"
                        "Cc: \"Cy \\\"CJ\\\" Doe\" <cy@example.net>\r\n"
                        "Subject: Spring offers\r\n"
                        "Reply-to: <desk@salon.example.com>\r\n") +
                 kDateLine +
                 "MIME-Version: 1.0\r\n"
                 "Content-Type: text/plain;\r\n"
                 "\tcharset=\"iso-8859-1\"\r\n"
                 "Content-Transfer-Encoding: 7bit\r\n"
                 "\r\n"
                 "Hello,\r\n"
                 ".\r\n"
                 "..two dots\r\n"
                 ".one dot\r\n"
                 "End\r\n");
    // The status texts, in the order the sender emits them over one whole session.
    QCOMPARE(
        events.statusTexts(),
        (QStringList{QStringLiteral("Connecting to SMTP Server (localhost)..."),
                     QStringLiteral("Initializing Communications..."),
                     QStringLiteral("Sending Sender Information..."),
                     QStringLiteral("Sending Recipient Information..."), QStringLiteral("Sending Message..."),
                     QStringLiteral("Transmission Complete..."), QStringLiteral("Closing Connection...")}));
    // The first argument of the last progress call is the percentage, which ends at 100.
    QCOMPARE(events.progress.constLast().first().toInt(), 100);
    // busy() is false once the session has closed.
    QVERIFY(!mail.busy());
}

void TestSendThroughSmtpServer::onlyBcc() {
    FrontDesk desk(serverFolder());
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    // With no display name, the From line below repeats the address in quotes as the name.
    mail.setFromDisplayName(QString());
    // Spaces around each Bcc address are dropped before the addresses reach the envelope.
    mail.setBccRecipient(QStringLiteral(" a@example.com ;b@example.com"));
    mail.setSubject(QStringLiteral("Hi"));
    mail.setMessage(QStringLiteral("Hi"));
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    const QList<test::ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].to, (QStringList{QStringLiteral("a@example.com"), QStringLiteral("b@example.com")}));
    const QByteArray head = withoutMessageId(received[0].bytes);
    // The To header is still written, but empty, when only Bcc addresses are given.
    QVERIFY(head.startsWith("From: \"desk@salon.example.com\" <desk@salon.example.com>\r\n"
                            "To: \r\n"
                            "Subject: Hi\r\n"));
    // No Cc line follows an address either.
    QVERIFY(!head.contains("example.com>\r\nCc"));
    // Neither Bcc address appears anywhere in the sent message.
    QVERIFY(!head.contains("a@example.com"));
}

void TestSendThroughSmtpServer::htmlWithEmbeddedPictureAndAttachment() {
    FrontDesk desk(serverFolder());
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    // 300 bytes counting down from 255 to 0 and then from 255 to 212, so every byte value appears,
    // the non-ASCII ones included.
    QByteArray picture(300, '\0');
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = char(255 - i % 256);
    const QByteArray menu = "%PDF-1.4 a price list\n" + QByteArray(200, 'm');
    const QString picturePath = homeFile(QStringLiteral("logo.gif"));
    // A file name with a space, which appears quoted in the name and filename parameters.
    const QString menuPath = homeFile(QStringLiteral("price list.pdf"));
    test::writeFile(picturePath, picture);
    test::writeFile(menuPath, menu);
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setSubject(QStringLiteral("Our new look"));
    mail.setAsHTML(true);
    // The img src is a local Windows path; the sent HTML replaces it with "cid:" plus the file
    // name, and the picture part carries the matching Content-ID.
    mail.setMessage(QStringLiteral(
        "<html><body><p>New look!</p><img src=\"C:\\Salon\\Pictures\\logo.gif\"></body></html>"));
    // Attachments are given as one ';'-separated string; logo.gif matches the img file name, so it
    // becomes an embedded part, while the PDF stays a plain attachment.
    mail.setAttachment(picturePath + u';' + menuPath);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    QVERIFY(events.statusTexts().contains(QStringLiteral("Sending Embedded File, logo.gif...")));
    QVERIFY(events.statusTexts().contains(QStringLiteral("Sending Attachment, price list.pdf...")));

    const QList<test::ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 1);
    // An HTML body with an embedded picture goes out as multipart/related: the text/html part,
    // then the picture with its Content-ID, then the PDF without one. The content type follows the
    // file extension, each body is base64Lines output followed by an empty line, and the closing
    // boundary ends in two dashes.
    QCOMPARE(withoutMessageId(received[0].bytes),
             "From: \"Front Desk\" <desk@salon.example.com>\r\n"
             "To: \"ann@example.com\" <ann@example.com>\r\n"
             "Subject: Our new look\r\n" +
                 kDateLine +
                 "MIME-Version: 1.0\r\n"
                 "Content-Type: multipart/related;\r\n"
                 "\tboundary=\"" +
                 kBoundary +
                 "\"\r\n"
                 "\r\n"
                 "This is a multi-part message in MIME format.\r\n"
                 "\r\n"
                 "--" +
                 kBoundary +
                 "\r\n"
                 "Content-Type: text/html;\r\n"
                 "\tcharset=\"iso-8859-1\"\r\n"
                 "Content-Transfer-Encoding: 7bit\r\n"
                 "\r\n"
                 "<html><body><p>New look!</p><img src=\"cid:logo.gif\"></body></html>\r\n"
                 "\r\n"
                 "--" +
                 kBoundary +
                 "\r\n"
                 "Content-Type: image/gif;\r\n"
                 "\tname=\"logo.gif\"\r\n"
                 "Content-Transfer-Encoding: base64\r\n"
                 "Content-Disposition: attachment;\r\n"
                 "\tfilename=\"logo.gif\"\r\n"
                 "Content-ID: <logo.gif>\r\n"
                 "\r\n" +
                 base64Lines(picture) +
                 "\r\n"
                 "--" +
                 kBoundary +
                 "\r\n"
                 "Content-Type: application/pdf;\r\n"
                 "\tname=\"price list.pdf\"\r\n"
                 "Content-Transfer-Encoding: base64\r\n"
                 "Content-Disposition: attachment;\r\n"
                 "\tfilename=\"price list.pdf\"\r\n"
                 "\r\n" +
                 base64Lines(menu) +
                 "\r\n"
                 "--" +
                 kBoundary + "--\r\n");
}

void TestSendThroughSmtpServer::plainTextWithTheSameAttachments() {
    FrontDesk desk(serverFolder());
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    const QString picturePath = homeFile(QStringLiteral("logo.gif"));
    // The src path also ends in logo.gif, but the text is not HTML, so nothing is rewritten.
    test::writeFile(picturePath, "GIF89a");
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setMessage(QStringLiteral("<img src=\"C:\\Salon\\logo.gif\">"));
    mail.setAttachment(picturePath);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    const QByteArray message = server.received().value(0).bytes;
    // Without HTML, the attachment makes the message multipart/mixed, the img text goes out as
    // written and no part gets a Content-ID.
    QVERIFY(message.contains("Content-Type: multipart/mixed;\r\n"));
    QVERIFY(message.contains("\r\n<img src=\"C:\\Salon\\logo.gif\">\r\n"));
    QVERIFY(!message.contains("Content-ID"));
    QVERIFY(events.statusTexts().contains(QStringLiteral("Sending Attachment, logo.gif...")));
}

void TestSendThroughSmtpServer::uuencodedAttachment() {
    FrontDesk desk(serverFolder());
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    // 45 + 14 bytes: the second line's length character is "." and must reach the server as it was.
    QByteArray file(59, '\0');
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = char(i * 13 + 1);
    const QString path = homeFile(QStringLiteral("card.bin"));
    test::writeFile(path, file);
    // Encode type 1 selects uuencode here, as the expected head shows: no MIME headers, and the
    // attachment follows the body after "begin 600 card.bin".
    mail.setEncodeType(1);
    mail.setPriority(1);
    mail.setReceipt(true);
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setSubject(QStringLiteral("Card"));
    mail.setMessage(QStringLiteral("See the card."));
    mail.setAttachment(path);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    const QByteArray message = withoutMessageId(server.received().value(0).bytes);
    // No MIME lines, no priority and no receipt request in uuencode.
    const QByteArray head = "From: \"Front Desk\" <desk@salon.example.com>\r\n"
                            "To: \"ann@example.com\" <ann@example.com>\r\n"
                            "Subject: Card\r\n" +
                            kDateLine +
                            "\r\n"
                            "See the card.\r\n"
                            "\r\n"
                            "begin 600 card.bin\r\n";
    QVERIFY2(message.startsWith(head), message.constData());
    // The encoded block closes with an "end" line.
    QVERIFY(message.endsWith("end\r\n"));
    // Dropping the head and the five bytes "end\r\n", then splitting on '\n', leaves the two
    // encoded lines, each still ending in '\r', plus an empty piece after the last line end; a
    // size of 3 proves there are exactly two lines.
    const QList<QByteArray> lines = message.mid(head.size()).chopped(5).split('\n');
    QCOMPARE(lines.size(), 3);
    // 'M' is the length character for 45 bytes, a full line.
    QVERIFY(lines[0].startsWith('M'));
    // The second line begins with a dot; had that dot been removed or doubled on the way, this
    // check and the decoded bytes would not match.
    QVERIFY(lines[1].startsWith('.'));
    // chopped(1) drops the '\r' that the split left on each line.
    QList<QByteArray> content{lines[0].chopped(1), lines[1].chopped(1)};
    QCOMPARE(uudecode(content), file);
}

void TestSendThroughSmtpServer::encodedWordsPriorityAndReceipt() {
    FrontDesk desk(serverFolder());
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    // The accented letter fits ISO-8859-1, so the From name goes out as an ISO-8859-1 Base64
    // encoded word built from its single-byte form.
    mail.setFromDisplayName(QStringLiteral("Ren\u00e9e's Salon"));
    mail.setRecipient(QStringLiteral("zoe@example.com"));
    // The euro sign is outside ISO-8859-1, so this name goes out as a UTF-8 encoded word instead.
    mail.setRecipientDisplayName(QStringLiteral("Zo\u00eb \u20ac"));
    mail.setSubject(QStringLiteral("Caf\u00e9 offers"));
    // The euro sign also makes the body UTF-8, sent with an 8bit transfer encoding.
    mail.setMessage(QStringLiteral("A coffee with every cut: 5 \u20ac"));
    // Priority 1 yields both X-Priority: 1 and X-MSMail-Priority: High.
    mail.setPriority(1);
    // The receipt request names the same encoded sender as the From line.
    mail.setReceipt(true);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    const QByteArray sender = "=?ISO-8859-1?B?" +
                              QByteArray("Ren\xe9"
                                         "e's Salon")
                                  .toBase64() +
                              "?= <desk@salon.example.com>";
    QCOMPARE(withoutMessageId(server.received().value(0).bytes),
             "From: " + sender +
                 "\r\n"
                 "To: =?UTF-8?B?Wm/DqyDigqw=?= <zoe@example.com>\r\n"
                 "Subject: =?ISO-8859-1?B?" +
                 QByteArray("Caf\xe9 offers").toBase64() + "?=\r\n" + kDateLine +
                 "MIME-Version: 1.0\r\n"
                 "X-Priority: 1\r\n"
                 "X-MSMail-Priority: High\r\n"
                 "Disposition-Notification-To: " +
                 sender +
                 "\r\n"
                 "Content-Type: text/plain;\r\n"
                 "\tcharset=\"utf-8\"\r\n"
                 "Content-Transfer-Encoding: 8bit\r\n"
                 "\r\n"
                 "A coffee with every cut: 5 \xe2\x82\xac\r\n");
}

void TestSendThroughSmtpServer::longLinesOfWideCharacters_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("body");
    // The server refuses a line of more than 998 octets. 400 euro signs are 1,200 bytes in UTF-8: 332 of
    // them (996 bytes) on the first line, 68 on the next.
    const QByteArray euro = "\xe2\x82\xac";
    // 400 euro signs take 1,200 bytes; 333 of them would be 999 bytes, one over the limit, so the
    // cut falls after 332 even though there is no blank to break at.
    QTest::newRow("400 euro signs") << QStringLiteral("Hello\n") + QStringLiteral("\u20ac").repeated(400)
                                    << "Hello\r\n" + euro.repeated(332) + "\r\n" + euro.repeated(68) + "\r\n";
    // 996 characters, 1,008 bytes: a 34-byte head of curly quotes and dashes, 194 "word " and "last". The
    // last blank within 998 bytes ends word 192 (34 + 960 = 994 bytes).
    const QByteArray head = "\xe2\x80\x9cSpring\xe2\x80\x9d \xe2\x80\x98"
                            "colour\xe2\x80\x99 \xe2\x80\x94 \xe2\x80\x93 ";
    // The paragraph is 996 characters, under 998, so only a count of bytes, not of characters,
    // finds it too long; the blank after word 192 stays at the end of the first line, which is 994
    // bytes.
    QTest::newRow("paragraph of 1,008 bytes")
        << QStringLiteral("\u201cSpring\u201d \u2018colour\u2019 \u2014 \u2013 ") +
               QStringLiteral("word ").repeated(194) + QStringLiteral("last")
        << head + QByteArray("word ").repeated(192) + "\r\nword word last\r\n";
}

void TestSendThroughSmtpServer::longLinesOfWideCharacters() {
    QFETCH(QString, message);
    QFETCH(QByteArray, body);
    FrontDesk desk(serverFolder());
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setSubject(QStringLiteral("Prices"));
    mail.setMessage(message);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    const QList<test::ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 1);
    const QByteArray bytes = received[0].bytes;
    // The body starts right after the UTF-8 part headers and their blank line, so the expected
    // body must be everything that follows.
    QVERIFY2(bytes.endsWith("\tcharset=\"utf-8\"\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + body),
             bytes.constData());
}

void TestSendThroughSmtpServer::loginOverStartTls() {
    // A password longer than 57 bytes: its Base64 answer must stay on one line.
    const QString password =
        QStringLiteral("correct horse battery staple, and a second sentence to make it long");
    // Server options: TLS offered, and one user with this password; each received message records
    // whether it came over TLS and which login sent it.
    FrontDesk desk(serverFolder(), {.tls = true, .user = QStringLiteral("desk"), .password = password});
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    mail.setUseAuthentication(true);
    mail.setUsername(QStringLiteral("desk"));
    mail.setPassword(password);
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setSubject(QStringLiteral("Hi"));
    mail.setMessage(QStringLiteral("Hi"));
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    // A second message on a connection of its own, through the same socket.
    mail.Send();
    // The count is cumulative, so 2 waits for the second send's outcome.
    QVERIFY(events.waitForOutcomes(2));
    QCOMPARE(events.failure(), QString());
    const QList<test::ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 2);
    QVERIFY(received[0].tls);
    QCOMPARE(received[0].login, QStringLiteral("desk"));
    QVERIFY(received[1].tls);
    QCOMPARE(received[1].login, QStringLiteral("desk"));
    const QStringList statuses = events.statusTexts();
    // The login attempt comes before the OK report in the status list.
    QVERIFY(statuses.indexOf(QStringLiteral("Sending Login Authentication...")) <
            statuses.indexOf(QStringLiteral("Host Login OK!")));
    QVERIFY(statuses.contains(QStringLiteral("Host Login OK!")));
}

void TestSendThroughSmtpServer::loginAsTheServerComparesIt_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("serverPassword");
    QTest::addColumn<QString>("typedPassword");
    QTest::addColumn<QString>("failure");
    // The server compares the UTF-8 bytes: a password that fits ISO-8859-1 must not go out as its single
    // bytes ("\xe4" for "ä").
    QTest::newRow("accented password") << QStringLiteral("desk") << QStringLiteral("p\u00e4ssword")
                                       << QStringLiteral("p\u00e4ssword") << QString();
    QTest::newRow("euro sign in the password") << QStringLiteral("desk") << QStringLiteral("5\u20ac tip")
                                               << QStringLiteral("5\u20ac tip") << QString();
    QTest::newRow("accented user name")
        << QStringLiteral("ren\u00e9e") << QStringLiteral("pw") << QStringLiteral("pw") << QString();
    // The server's own refusal, reported as the refused login it is.
    QTest::newRow("wrong password") << QStringLiteral("desk") << QStringLiteral("p\u00e4ssword")
                                    << QStringLiteral("passw\u00f6rd")
                                    << QStringLiteral("535 5.7.8 Authentication credentials invalid\r\n");
}

void TestSendThroughSmtpServer::loginAsTheServerComparesIt() {
    QFETCH(QString, user);
    QFETCH(QString, serverPassword);
    QFETCH(QString, typedPassword);
    QFETCH(QString, failure);
    // The server knows user and serverPassword, while the sender types typedPassword, so the rows
    // differ only in which bytes reach the server.
    FrontDesk desk(serverFolder(), {.tls = true, .user = user, .password = serverPassword});
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    mail.setUseAuthentication(true);
    mail.setUsername(user);
    mail.setPassword(typedPassword);
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setSubject(QStringLiteral("Hi"));
    mail.setMessage(QStringLiteral("Hi"));
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    // The wait and count prove there is one outcome even when the login fails.
    QTest::qWait(100);
    QCOMPARE(events.outcomes(), 1);
    QCOMPARE(events.failure(), failure);
    const QStringList statuses = events.statusTexts();
    const QList<test::ReceivedMail> received = server.received();
    if (failure.isEmpty()) {
        QVERIFY(statuses.contains(QStringLiteral("Host Login OK!")));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].login, user);
    } else {
        // After a refused login, the sender stops before the envelope: no sender information is
        // sent and nothing is received.
        QVERIFY(statuses.contains(QStringLiteral("Host Login Failed!")));
        QVERIFY(!statuses.contains(QStringLiteral("Sending Sender Information...")));
        QCOMPARE(received.size(), 0);
    }
    // The sender is idle after a failure too.
    QVERIFY(!mail.busy());
}

void TestSendThroughSmtpServer::serverCertificateChecked() {
    FrontDesk desk(serverFolder(),
                   {.tls = true, .user = QStringLiteral("desk"), .password = QStringLiteral("pw")});
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    // An empty trust list leaves the test authority unknown, so the server's certificate cannot be
    // verified.
    mail.setTrustedCertificates({});
    mail.setUseAuthentication(true);
    mail.setUsername(QStringLiteral("desk"));
    mail.setPassword(QStringLiteral("pw"));
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QTest::qWait(100);
    QCOMPARE(events.failures.size(), 1);
    QCOMPARE(events.successes.size(), 0);
    QVERIFY2(!events.failure().isEmpty(), "the certificate's failure says why");
    // The TLS failure comes before any login, so the password is never sent to the unverified
    // server.
    QVERIFY(!events.statusTexts().contains(QStringLiteral("Sending Login Authentication...")));
    QCOMPARE(server.received().size(), 0);
}

void TestSendThroughSmtpServer::passwordRefusedOverPlainConnection() {
    // Without .tls, the server offers no encryption, yet it still requires a login.
    FrontDesk desk(serverFolder(), {.user = QStringLiteral("desk"), .password = QStringLiteral("pw")});
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    mail.setUseAuthentication(true);
    mail.setUsername(QStringLiteral("desk"));
    mail.setPassword(QStringLiteral("pw"));
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QTest::qWait(100);
    QCOMPARE(events.failures.size(), 1);
    // The sender refuses with its own message, kSmtpNotEncrypted followed by CRLF, before sending
    // the login.
    QCOMPARE(events.failure(), clsSendMail::kSmtpNotEncrypted + QStringLiteral("\r\n"));
    QVERIFY(!events.statusTexts().contains(QStringLiteral("Sending Login Authentication...")));
    QCOMPARE(server.received().size(), 0);
}

void TestSendThroughSmtpServer::passwordOverPlainConnectionWhenAllowed() {
    // Written before the FrontDesk and its sender are made; the sender then reports it through
    // AllowUnencryptedLogin().
    app().settings().setValue(keys::MailAllowUnencryptedLogin, true);
    FrontDesk desk(serverFolder(), {.user = QStringLiteral("desk"), .password = QStringLiteral("pw")});
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    QVERIFY(mail.AllowUnencryptedLogin());
    mail.setUseAuthentication(true);
    mail.setUsername(QStringLiteral("desk"));
    mail.setPassword(QStringLiteral("pw"));
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    const QList<test::ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 1);
    // The login and message arrived over the plain connection.
    QVERIFY(!received[0].tls);
    QCOMPARE(received[0].login, QStringLiteral("desk"));
}

void TestSendThroughSmtpServer::twoMessagesOverOneSession() {
    FrontDesk desk(serverFolder());
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setSubject(QStringLiteral("First"));
    mail.setMessage(QStringLiteral("One"));
    // Connect opens the session without sending a message.
    QVERIFY(mail.Connect());
    // Sent as soon as the session is ready.
    mail.Send();
    QVERIFY(events.waitForOutcomes(1));
    QCOMPARE(events.failure(), QString());
    mail.setSubject(QStringLiteral("Second"));
    mail.setMessage(QStringLiteral("Two"));
    mail.Send();
    QVERIFY(events.waitForOutcomes(2));
    QCOMPARE(events.successes.size(), 2);
    const QList<test::ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 2);
    QVERIFY(received[0].bytes.contains("Subject: First\r\n"));
    QVERIFY(received[1].bytes.contains("Subject: Second\r\n"));
    // One session: a single connection status for two messages, and no close until Disconnect.
    QCOMPARE(events.statusTexts().count(QStringLiteral("Connecting to SMTP Server (localhost)...")), 1);
    QVERIFY(!events.statusTexts().contains(QStringLiteral("Closing Connection...")));
    mail.Disconnect();
    // Disconnect records the closing status by the time it returns, so it is the last status here.
    QCOMPARE(events.statusTexts().constLast(), QStringLiteral("Closing Connection..."));
    QTRY_VERIFY(!mail.busy());
    QTest::qWait(100);
    // Disconnect adds no outcome, so there are still two.
    QCOMPARE(events.outcomes(), 2);
}

void TestSendThroughSmtpServer::megabyteAttachmentInUnderASecond() {
    FrontDesk desk(serverFolder());
    auto& [server, mail, events] = desk;
    QVERIFY(server.port() != 0);
    QByteArray file(1024 * 1024, '\0');
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = char((i * 2654435761u) >> 24);
    const QString path = homeFile(QStringLiteral("salon.tif"));
    test::writeFile(path, file);
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setMessage(QStringLiteral("The photo."));
    mail.setAttachment(path);
    // The session is up first: the figure is the message's own.
    QVERIFY(mail.Connect());
    // Waits until the connection work is done, so its time stays outside the measurement.
    QTRY_VERIFY(!mail.busy());
    // The budget holds the program's own work: the processor time this process spends on the send, which
    // other programs on a busy machine do not stretch as they stretch the time on the clock.
    QElapsedTimer timer;
    timer.start();
    const std::clock_t processorBefore = std::clock();
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    const qint64 elapsed = timer.elapsed();
    // Converts clock() ticks to milliseconds as ticks * 1000 / CLOCKS_PER_SEC, multiplying in 64
    // bits before dividing.
    const qint64 processor = qint64(std::clock() - processorBefore) * 1000 / CLOCKS_PER_SEC;
    QCOMPARE(events.failure(), QString());
    // Both figures are logged, but only processor time is checked.
    qInfo("1 MB attachment sent in %lld ms (%lld ms of processor time)", elapsed, processor);
    // The limit is enforced only when test::kSanitized is false.
    if (!test::kSanitized)
        QVERIFY2(processor < 1000, qPrintable(QString::number(processor)));
    const QByteArray received = server.received().value(0).bytes;
    // The TIFF part's Base64 body begins after the blank line that follows its Content-Type
    // header; the + 4 skips the CRLF CRLF.
    const qsizetype start = received.indexOf("\r\n\r\n", received.indexOf("Content-Type: image/tiff")) + 4;
    // The body ends at the blank line before the next boundary.
    const qsizetype end = received.indexOf("\r\n\r\n--", start);
    // Line ends are removed before decoding, and the decoded bytes must equal the file.
    QCOMPARE(QByteArray::fromBase64(received.mid(start, end - start).replace("\r\n", "")), file);
    // The percentages rise, to 100.
    int last = -1;
    // progress holds the argument list of each progress call, in the order they came.
    for (const QList<QVariant>& call : std::as_const(events.progress)) {
        QVERIFY(call.first().toInt() >= last);
        last = call.first().toInt();
    }
    QCOMPARE(last, 100);
    // Closes the session opened by Connect.
    mail.Disconnect();
}

BRAIDMERE_TEST(TestSendThroughSmtpServer)
#include "TestSendThroughSmtpServer.moc"
