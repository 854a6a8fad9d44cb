/*
 * Checks the mail-composition helpers through QtTest: time-zone and date texts, MIME boundaries,
 * Message-IDs, content types guessed from file names, rewriting HTML image sources to point at
 * attachments, the message size estimate and the head of a plain-text message. Each check builds
 * its input directly, mostly a MailMessage filled field by field, calls one helper and compares
 * the result with literal text or a pattern. Each _data function adds rows that the slot of the
 * same name fetches by column name, so the two must agree on column names and types.
 */
#include "mail/MailComposition.h"
#include "support/TestCase.h"

#include <QRegularExpression>
#include <QTest>

using namespace braidmere;

// QtTest runs each private slot as a test, and for a slot with a matching _data slot it runs once
// per added row.
class TestMailComposition : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void timeZoneTexts_data();
    void timeZoneTexts();
    void mailDate();
    void boundary();
    void messageId();
    void contentType_data();
    void contentType();
    void embeddedFiles_data();
    void embeddedFiles();
    void embeddingTwiceChangesNothing();
    void estimate();
    void headOfAPlainMessage();
};

void TestMailComposition::timeZoneTexts_data() {
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("one hour east") << 3600 << QStringLiteral("+0100");
    QTest::newRow("five hours west") << -18000 << QStringLiteral("-0500");
    QTest::newRow("five and a half east") << 19800 << QStringLiteral("+0530");
    QTest::newRow("three and a half west") << -12600 << QStringLiteral("-0330");
    QTest::newRow("UTC") << 0 << QStringLiteral("+0000");
    // Integer division of -1800 by 3600 gives 0 hours, so the minus sign has to come from the
    // whole offset rather than from the hour part; this row catches a lost sign.
    QTest::newRow("half an hour west") << -1800 << QStringLiteral("-0030");
}

void TestMailComposition::timeZoneTexts() {
    QFETCH(int, offsetSeconds);
    QFETCH(QString, text);
    QCOMPARE(TimeZoneOffsetText(offsetSeconds), text);
}

void TestMailComposition::mailDate() {
    // The day of the month has no leading zero, while the time fields are padded to two digits and
    // the offset follows the same form as TimeZoneOffsetText.
    QCOMPARE(FormatMailDate(QDateTime(QDate(2024, 3, 5), QTime(14, 3, 9), Qt::OffsetFromUTC, -18000)),
             QStringLiteral("Tue, 5 Mar 2024 14:03:09 -0500"));
    QCOMPARE(FormatMailDate(QDateTime(QDate(2026, 12, 13), QTime(0, 5, 0), Qt::OffsetFromUTC, 19800)),
             QStringLiteral("Sun, 13 Dec 2026 00:05:00 +0530"));
}

void TestMailComposition::boundary() {
    QCOMPARE(MimeBoundary(QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0))),
             QStringLiteral("----_=_NextPart_000_0000B12C.02FAF080"));
    // Midnight on 30 Dec 1899 gives zero in both hex fields, so the test treats that moment as the
    // zero point for both.
    QCOMPARE(MimeBoundary(QDateTime(QDate(1899, 12, 30), QTime(0, 0, 0))),
             QStringLiteral("----_=_NextPart_000_00000000.00000000"));
}

void TestMailComposition::messageId() {
    const QDateTime moment(QDate(2024, 3, 5), QTime(19, 3, 9, 123), Qt::UTC);
    const QString first = MakeMessageID(moment, QStringLiteral("desk.example.com"));
    // The Message-ID starts with the UTC moment to the millisecond, then a dot, 20 characters and
    // the host given as the second argument.
    static const QRegularExpression form(
        QStringLiteral("^20240305190309123\\.[A-Za-z0-8]{20}@desk\\.example\\.com$"));
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    // Two calls with the same moment and host must differ, so the 20 characters are not fixed by
    // the moment alone.
    QVERIFY(MakeMessageID(moment, QStringLiteral("desk.example.com")) != first);
}

void TestMailComposition::contentType_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::newRow("gif") << QStringLiteral("photo.gif") << QStringLiteral("image/gif");
    QTest::newRow("jpeg, a path, capitals")
        << QStringLiteral("C:\\pics\\PHOTO.JPG") << QStringLiteral("image/jpeg");
    QTest::newRow("pdf") << QStringLiteral("/home/desk/price list.pdf") << QStringLiteral("application/pdf");
    QTest::newRow("html") << QStringLiteral("news.html") << QStringLiteral("text/html");
    QTest::newRow("unknown extension")
        << QStringLiteral("data.zzqq") << QStringLiteral("application/octet-stream");
    QTest::newRow("no extension") << QStringLiteral("README") << QStringLiteral("application/octet-stream");
    // The extension is taken only from the last path segment; a dot in a folder name must not
    // count as one.
    QTest::newRow("dot in the folder only")
        << QStringLiteral("/home/desk.d/notes") << QStringLiteral("application/octet-stream");
}

void TestMailComposition::contentType() {
    QFETCH(QString, file);
    QFETCH(QString, type);
    // The second argument is what comes back for an unknown extension or for none.
    QCOMPARE(GetContentType(file, QStringLiteral("application/octet-stream")), type);
}

void TestMailComposition::embeddedFiles_data() {
    QTest::addColumn<bool>("html");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("rewritten");
    QTest::addColumn<bool>("embedded");
    QTest::newRow("quoted source, full path")
        << true << QStringLiteral("<p>Hi</p><img src=\"C:\\pics\\logo.gif\" alt=x>")
        << QStringLiteral("<p>Hi</p><img src=\"cid:logo.gif\" alt=x>") << true;
    QTest::newRow("bare source") << true << QStringLiteral("<img src=pics/logo.gif>")
                                 << QStringLiteral("<img src=cid:logo.gif>") << true;
    QTest::newRow("other case") << true << QStringLiteral("<img src=\"/x/LOGO.GIF\">")
                                << QStringLiteral("<img src=\"cid:logo.gif\">") << true;
    QTest::newRow("twice") << true << QStringLiteral("<img src=\"a/logo.gif\"><img src=\"b/logo.gif\">")
                           << QStringLiteral("<img src=\"cid:logo.gif\"><img src=\"cid:logo.gif\">") << true;
    // The name is rewritten only inside a tag after an "=", so text merely naming the file stays
    // as it is and nothing is marked embedded.
    QTest::newRow("outside a tag") << true << QStringLiteral("<p>see logo.gif</p>")
                                   << QStringLiteral("<p>see logo.gif</p>") << false;
    // A tag with no "=" before the name gives no place to rewrite: left alone.
    QTest::newRow("no = in the tag") << true << QStringLiteral("<logo.gif>") << QStringLiteral("<logo.gif>")
                                     << false;
    QTest::newRow("= only before the tag")
        << true << QStringLiteral("a=b <x logo.gif>") << QStringLiteral("a=b <x logo.gif>") << false;
    // With asHtml false the body is never searched, even when it holds an image tag.
    QTest::newRow("plain text") << false << QStringLiteral("<img src=\"logo.gif\">")
                                << QStringLiteral("<img src=\"logo.gif\">") << false;
}

void TestMailComposition::embeddedFiles() {
    QFETCH(bool, html);
    QFETCH(QString, body);
    QFETCH(QString, rewritten);
    QFETCH(bool, embedded);
    MailMessage mail;
    mail.asHtml = html;
    mail.message = body;
    // Only logo.gif can match these bodies; menu.pdf checks that an attachment the body does not
    // name stays unmarked.
    mail.attachments = {{QStringLiteral("/tmp/logo.gif"), QStringLiteral("logo.gif"), false},
                        {QStringLiteral("/tmp/menu.pdf"), QStringLiteral("menu.pdf"), false}};
    QCOMPARE(MarkEmbeddedFiles(mail), embedded);
    QCOMPARE(mail.message, rewritten);
    QCOMPARE(mail.attachments[0].embedded, embedded);
    QVERIFY(!mail.attachments[1].embedded);
}

void TestMailComposition::embeddingTwiceChangesNothing() {
    MailMessage mail;
    mail.asHtml = true;
    mail.message = QStringLiteral("<img src=\"C:\\pics\\logo.gif\">");
    mail.attachments = {{QStringLiteral("/tmp/logo.gif"), QStringLiteral("logo.gif"), false}};
    QVERIFY(MarkEmbeddedFiles(mail));
    const QString once = mail.message;
    // The second call still returns true because the source is already "cid:logo.gif", yet it must
    // not rewrite that source a second time.
    QVERIFY(MarkEmbeddedFiles(mail));
    QCOMPARE(mail.message, once);
}

void TestMailComposition::estimate() {
    MailMessage mail;
    mail.from = QStringLiteral("desk@example.com");
    mail.to = {QStringLiteral("a@example.com"), QStringLiteral("b@example.com")};
    mail.toNames = {QStringLiteral("Ann"), QString()};
    mail.cc = {QStringLiteral("c@example.com")};
    mail.ccNames = {QString()};
    mail.bcc = {QStringLiteral("d@example.com"), QStringLiteral("e@example.com")};
    mail.fromDisplayName = QStringLiteral("Front Desk");
    mail.replyTo = QStringLiteral("desk@example.com");
    mail.subject = QStringLiteral("Hello");
    mail.message = QStringLiteral("Hi there");
    mail.receipt = true;
    mail.attachments = {{QStringLiteral("/tmp/a.txt"), QStringLiteral("a.txt"), false},
                        {QStringLiteral("/tmp/b.txt"), QStringLiteral("b.txt"), false}};
    mail.attachmentBytes = 1000;
    mail.attachmentNameChars = 20;
    // 93 + 16; log-in 25 + 16 + 5 + 8; To 41 + 47, names 14 + 11; Cc 41, name 11; Bcc 28 + 34; display
    // name 13; sender 16, reply-to 30, subject and text 13; MIME 64, receipt 62; attachments 1333 + 34 +
    // 40 + 364 + 332.
    QCOMPARE(EstimateMessageSize(mail, true, QStringLiteral("desk"), QStringLiteral("secret")), qint64(2691));
    // Encode type 1 selects uuencoding; check the total as 2691 less the 126 MIME and receipt
    // bytes, with the 2103 attachment bytes replaced by 1459, giving 1921.
    mail.encodeType = 1;
    // No MIME lines and no receipt; uuencode: 1333 + 66 + 20 + 40.
    QCOMPARE(EstimateMessageSize(mail, true, QStringLiteral("desk"), QStringLiteral("secret")), qint64(1921));
}

void TestMailComposition::headOfAPlainMessage() {
    MailMessage mail;
    mail.from = QStringLiteral("desk@example.com");
    mail.to = {QStringLiteral("a@example.com"), QStringLiteral("b@example.com"),
               QStringLiteral("c@example.com")};
    // Recipients with no name are shown with their address quoted in place of the name, and a
    // sender with no display name is written the same way.
    mail.toNames = {QStringLiteral("Ann Lee"), QString(), QString()};
    mail.subject = QStringLiteral("Hello");
    mail.message = QStringLiteral("Hi");
    mail.priority = 1;
    mail.priorityWord = QStringLiteral("High");
    // The fourth argument is an empty string here; the expected bytes show it adds no header line
    // in this case.
    QCOMPARE(ComposeMessageHead(mail, QStringLiteral("id@host"),
                                QStringLiteral("Tue, 5 Mar 2024 14:03:09 -0500"), QString(), false),
             QByteArray("Message-ID: <id@host>\r\n"
                        "From: \"desk@example.com\" <desk@example.com>\r\n"
                        "To: \"Ann Lee\" <a@example.com>, \r\n"
                        "\t\"b@example.com\" <b@example.com>, \r\n"
                        "\t\"c@example.com\" <c@example.com>\r\n"
                        "Subject: Hello\r\n"
                        "Date: Tue, 5 Mar 2024 14:03:09 -0500\r\n"
                        "MIME-Version: 1.0\r\n"
                        "X-Priority: 1\r\n"
                        "X-MSMail-Priority: High\r\n"
                        "Content-Type: text/plain;\r\n"
                        "\tcharset=\"iso-8859-1\"\r\n"
                        "Content-Transfer-Encoding: 7bit\r\n"
                        "\r\n"
                        "Hi\r\n"));
}

BRAIDMERE_TEST(TestMailComposition)
#include "TestMailComposition.moc"
