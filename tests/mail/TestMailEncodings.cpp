#include "mail/MailEncodings.h"
#include "support/TestCase.h"

#include <QTest>

using namespace braidmere;

class TestMailEncodings : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void base64Text_data();
    void base64Text();
    void base64PadsTheCallersBytes();
    void base64BlocksJoinIntoOneRun();
    void decodeBase64_data();
    void decodeBase64();
    void headerText_data();
    void headerText();
    void uuencodeLine_data();
    void uuencodeLine();
    void messageText_data();
    void messageText();
    void charset_data();
    void charset();
};

void TestMailEncodings::base64Text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one byte") << QStringLiteral("a") << QStringLiteral("YQ==\r\n");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("two bytes") << QStringLiteral("ab") << QStringLiteral("YWI=\r\n");
    QTest::newRow("57 bytes: one line of 76")
        << QString(57, u'x') << QStringLiteral("eHh4").repeated(19) + QStringLiteral("\r\n");
    QTest::newRow("58 bytes: a second line of 4")
        << QString(58, u'x') << QStringLiteral("eHh4").repeated(19) + QStringLiteral("\r\neA==\r\n");
    // Latin-1 text as its single bytes.
    QTest::newRow("accented") << QStringLiteral("caf\u00e9") << QStringLiteral("Y2Fm6Q==\r\n");
}

void TestMailEncodings::base64Text() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(EncodeBase64Text(text), expected);
}

void TestMailEncodings::base64PadsTheCallersBytes() {
    QByteArray bytes("abcd");
    QCOMPARE(EncodeBase64Bytes(bytes), QByteArray("YWJjZA==\r\n"));
    QCOMPARE(bytes.size(), 6);
    QCOMPARE(bytes, QByteArray("abcd\0\0", 6));
}

void TestMailEncodings::base64BlocksJoinIntoOneRun() {
    // Attachments go out in blocks of 11,400 bytes: 200 whole lines each, so the blocks' encodings
    // follow one another as one run of 76-character lines, and decode to the file.
    QByteArray file(11401, '\0');
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = char(i * 7);
    QByteArray first = file.left(11400), second = file.mid(11400);
    const QByteArray encoded = EncodeBase64Bytes(first) + EncodeBase64Bytes(second);
    const QList<QByteArray> lines = encoded.split('\n');
    QCOMPARE(lines.size(), 202); // 200 lines, one of 4 characters, and nothing after the last line end
    for (qsizetype i = 0; i < 200; ++i)
        QCOMPARE(lines[i].size(), 77);
    QCOMPARE(lines[200].size(), 5);
    QCOMPARE(QByteArray::fromBase64(QByteArray(encoded).replace("\r\n", "")), file);
}

void TestMailEncodings::decodeBase64_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("round trip") << QStringLiteral("SGVsbG8sIFdvcmxkIQ==") << QStringLiteral("Hello, World!");
    QTest::newRow("a prompt") << QStringLiteral("VXNlcm5hbWU6") << QStringLiteral("Username:");
    QTest::newRow("one pad") << QStringLiteral("YWI=") << QStringLiteral("ab");
    QTest::newRow("two characters, no pad")
        << QStringLiteral("YQ") << QStringLiteral("a") + QChar(0) + QChar(0);
    QTest::newRow("line break") << QStringLiteral("YQ==\r\n") << QString();
    QTest::newRow("blank") << QStringLiteral("YQ ==") << QString();
    QTest::newRow("pad first") << QStringLiteral("=AAA") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestMailEncodings::decodeBase64() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(DecodeBase64String(text), expected);
}

void TestMailEncodings::headerText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascii quoted") << QStringLiteral("Jane Doe") << true << QStringLiteral("\"Jane Doe\"");
    QTest::newRow("ascii bare") << QStringLiteral("Jane Doe") << false << QStringLiteral("Jane Doe");
    // A quote inside a quoted name is escaped, or it would end the name early.
    QTest::newRow("quote inside") << QStringLiteral("Pat \"PJ\" O\\Neil") << true
                                  << QStringLiteral("\"Pat \\\"PJ\\\" O\\\\Neil\"");
    const QString fifty = QStringLiteral("Caf\u00e9 ") + QString(45, u'x');
    QTest::newRow("50 characters, one accented")
        << fifty << true
        << QStringLiteral("=?ISO-8859-1?B?") + QString::fromLatin1(fifty.left(42).toLatin1().toBase64()) +
               QStringLiteral("?=\r\n\t=?ISO-8859-1?B?") +
               QString::fromLatin1(fifty.mid(42).toLatin1().toBase64()) + QStringLiteral("?=");
    // Plain text too long for one header line goes as encoded words, folded: 701 characters make 17 words.
    const QString tooLong(701, u'9');
    QString words;
    for (qsizetype at = 0; at < tooLong.size(); at += 42)
        words += (at ? QStringLiteral("\r\n\t") : QString()) + QStringLiteral("=?ISO-8859-1?B?") +
                 QString::fromLatin1(tooLong.mid(at, 42).toLatin1().toBase64()) + QStringLiteral("?=");
    QTest::newRow("plain, too long for a line") << tooLong << true << words;
    QTest::newRow("plain, 700 characters") << QString(700, u'9') << false << QString(700, u'9');
    QTest::newRow("outside Latin-1") << QStringLiteral("Zo\u00eb \u20ac") << false
                                     << QStringLiteral("=?UTF-8?B?Wm/DqyDigqw=?=");
    // 14 characters of three bytes each: whole characters in each word, at most 42 bytes to a word.
    const QString many = QString(15, QChar(0x20ac));
    QTest::newRow("long, outside Latin-1")
        << many << false
        << QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(many.left(14).toUtf8().toBase64()) +
               QStringLiteral("?=\r\n\t=?UTF-8?B?") + QString::fromLatin1(many.mid(14).toUtf8().toBase64()) +
               QStringLiteral("?=");
}

void TestMailEncodings::headerText() {
    QFETCH(QString, text);
    QFETCH(bool, quote);
    QFETCH(QString, expected);
    QCOMPARE(EncodeHeaderText(text, quote), expected);
}

void TestMailEncodings::uuencodeLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("one byte") << QByteArray("a") << QByteArray("!80==");
    QTest::newRow("three bytes") << QByteArray("Cat") << QByteArray("#0V%T");
    QTest::newRow("zero bytes") << QByteArray(3, '\0') << QByteArray("#````");
    QTest::newRow("64 bytes") << QByteArray(64, 'x') << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray("`");
}

void TestMailEncodings::uuencodeLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QCOMPARE(UUEncodeLine(bytes), expected);
    if (bytes.size() == 45)
        QCOMPARE(UUEncodeLine(bytes).size(), 61);
}

void TestMailEncodings::messageText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("a lone dot") << QStringLiteral(".") << QStringLiteral("..");
    QTest::newRow("two dots") << QStringLiteral("..x") << QStringLiteral("...x");
    QTest::newRow("dot lines") << QStringLiteral("a\r\n.\r\nb") << QStringLiteral("a\r\n..\r\nb");
    const QString x = QString(1200, u'x');
    QTest::newRow("1,200 without blanks")
        << x << QString(998, u'x') + QStringLiteral("\r\n") + QString(202, u'x');
    const QString words = QStringLiteral("word ").repeated(250);
    QTest::newRow("long line of words") << words
                                        << QStringLiteral("word ").repeated(199) + QStringLiteral("\r\n") +
                                               QStringLiteral("word ").repeated(51);
    // Line ends of every kind are made CR LF, and each line is then stuffed.
    QTest::newRow("LF only") << QStringLiteral("a\n.b\n.\nc") << QStringLiteral("a\r\n..b\r\n..\r\nc");
    QTest::newRow("lone CR") << QStringLiteral("a\r.b") << QStringLiteral("a\r\n..b");
    QTest::newRow("mixed") << QStringLiteral("a\r\nb\nc\rd") << QStringLiteral("a\r\nb\r\nc\r\nd");
    // A cut that leaves a piece starting with "." stuffs it, or a lone "." would end the message there.
    QTest::newRow("cut before a dot")
        << QString(998, u'x') + QStringLiteral(".") << QString(998, u'x') + QStringLiteral("\r\n..");
    // A server counts octets. Euro signs take three bytes in UTF-8: 332 of them are 996 bytes, 333 would
    // be 999, so a line of 400 is cut after 332.
    const QString euro = QStringLiteral("\u20ac");
    QTest::newRow("euro signs cut at 996 bytes")
        << QStringLiteral("Hello\n") + euro.repeated(400)
        << QStringLiteral("Hello\r\n") + euro.repeated(332) + QStringLiteral("\r\n") + euro.repeated(68);
    // A character outside the Basic Multilingual Plane takes four bytes (two QChars): 249 are 996 bytes.
    const QString scissors = QStringLiteral("\U0001F487");
    QTest::newRow("four-byte characters stay whole")
        << scissors.repeated(300) << scissors.repeated(249) + QStringLiteral("\r\n") + scissors.repeated(51);
    // 996 characters, six of them three bytes in UTF-8: 1,008 bytes. The head is 22 characters and 34
    // bytes; after it every "word " is five, so the last blank within 998 bytes ends word 192 (994 bytes).
    const QString head = QStringLiteral("\u201cSpring\u201d \u2018colour\u2019 \u2014 \u2013 ");
    QTest::newRow("curly quotes and dashes cut after a blank")
        << head + QStringLiteral("word ").repeated(194) + QStringLiteral("last")
        << head + QStringLiteral("word ").repeated(192) + QStringLiteral("\r\nword word last");
    // In ISO-8859-1 an accented letter is one byte, so the cut stays at 998 characters.
    QTest::newRow("Latin-1 letters one byte each")
        << QString(1200, QChar(0xe9))
        << QString(998, QChar(0xe9)) + QStringLiteral("\r\n") + QString(202, QChar(0xe9));
    // The dot a cut piece is given counts towards its 998: 998 dots after a cut become 997 and one more,
    // each with its stuffing dot.
    QTest::newRow("stuffed piece within the limit")
        << QString(998, u'x') + QString(998, u'.')
        << QString(998, u'x') + QStringLiteral("\r\n") + QString(998, u'.') + QStringLiteral("\r\n..");
}

void TestMailEncodings::messageText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(PrepareMessageText(text), expected);
}

void TestMailEncodings::charset_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Cuts & Styles") << QStringLiteral("iso-8859-1")
                           << QByteArray("Cuts & Styles");
    QTest::newRow("Latin-1") << QStringLiteral("Ren\u00e9e") << QStringLiteral("iso-8859-1")
                             << QByteArray("Ren\xe9"
                                           "e");
    QTest::newRow("euro") << QStringLiteral("5 \u20ac") << QStringLiteral("utf-8")
                          << QByteArray("5 \xe2\x82\xac");
    QTest::newRow("another script") << QStringLiteral("\u0410\u043d\u044f") << QStringLiteral("utf-8")
                                    << QByteArray("\xd0\x90\xd0\xbd\xd1\x8f");
}

void TestMailEncodings::charset() {
    QFETCH(QString, text);
    QFETCH(QString, charset);
    QFETCH(QByteArray, bytes);
    QCOMPARE(CharsetName(CharsetFor(text)), charset);
    QCOMPARE(MailBytes(text), bytes);
}

BRAIDMERE_TEST(TestMailEncodings)
#include "TestMailEncodings.moc"
