/*
 * Checks the address helpers by example: tables of text against the expected verdict for IP
 * literals, domains and e-mail addresses, then name look-ups against the loopback and local host
 * names, and an echo to 127.0.0.1. Each _data slot fills rows that QtTest runs its paired slot
 * over, once per row, with the columns fetched by name. The echo check takes its expected outcome
 * from echoSocketsAllowed in MailTesting.h. That way it holds both where the system permits
 * unprivileged ICMP sockets and where it does not.
 */
#include "mail/AddressChecks.h"
#include "support/TestCase.h"

#include "MailTesting.h"

#include <QHostInfo>
#include <QTest>

using namespace braidmere;

class TestAddressChecks : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void ipLiteral_data();
    void ipLiteral();
    void domain_data();
    void domain();
    void address_data();
    void address();
    void lookups();
    void ping();
};

void TestAddressChecks::ipLiteral_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("literal");
    QTest::newRow("first part 240") << QStringLiteral("240.1.1.1") << false;
    QTest::newRow("highest") << QStringLiteral("239.255.255.255") << true;
    QTest::newRow("loopback") << QStringLiteral("127.0.0.1") << true;
    QTest::newRow("three parts") << QStringLiteral("10.1.1") << false;
    QTest::newRow("256") << QStringLiteral("10.1.1.256") << false;
    QTest::newRow("letters") << QStringLiteral("a.b.c.d") << false;
    QTest::newRow("sign") << QStringLiteral("-1.2.3.4") << false;
    QTest::newRow("empty part") << QStringLiteral("10..1.1") << false;
}

void TestAddressChecks::ipLiteral() {
    QFETCH(QString, text);
    QFETCH(bool, literal);
    QCOMPARE(IsIPAddress(text), literal);
}

void TestAddressChecks::domain_data() {
    QTest::addColumn<QString>("domain");
    QTest::addColumn<bool>("valid");
    // The rows hold that the last label must be letters, at least two of them, and that blanks
    // around the name are dropped but a blank inside or a line break is not. A label of 64 letters
    // is too long, and an IP literal counts as a domain under the same 239/240 edge as in
    // ipLiteral.
    QTest::newRow("localhost") << QStringLiteral("localhost") << false;
    QTest::newRow("com") << QStringLiteral("example.com") << true;
    QTest::newRow("app") << QStringLiteral("salon.app") << true;
    QTest::newRow("dev") << QStringLiteral("mail.shop.dev") << true;
    QTest::newRow("shop") << QStringLiteral("cuts.shop") << true;
    QTest::newRow("country") << QStringLiteral("example.co.uk") << true;
    QTest::newRow("blanks around") << QStringLiteral("  example.com ") << true;
    QTest::newRow("one-letter last label") << QStringLiteral("example.C") << false;
    QTest::newRow("digits in last label") << QStringLiteral("example.c0m") << false;
    QTest::newRow("ends in a dot") << QStringLiteral("example.com.") << false;
    QTest::newRow("two dots") << QStringLiteral("example..com") << false;
    QTest::newRow("blank inside") << QStringLiteral("exa mple.com") << false;
    QTest::newRow("hyphen at a label's start") << QStringLiteral("-bad.com") << false;
    QTest::newRow("hyphen inside") << QStringLiteral("my-salon.com") << true;
    QTest::newRow("label of 64") << QString(64, u'a') + QStringLiteral(".com") << false;
    QTest::newRow("line break") << QStringLiteral("example.com\n") << false;
    QTest::newRow("literal 240") << QStringLiteral("240.1.1.1") << false;
    QTest::newRow("literal 239") << QStringLiteral("239.255.255.255") << true;
    QTest::newRow("empty") << QString() << false;
}

void TestAddressChecks::domain() {
    QFETCH(QString, domain);
    QFETCH(bool, valid);
    QCOMPARE(IsValidDomain(domain), valid);
}

void TestAddressChecks::address_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << QStringLiteral("jane@example.com") << true;
    QTest::newRow("no @") << QStringLiteral("jane.example.com") << false;
    QTest::newRow("two @") << QStringLiteral("jane@doe@example.com") << false;
    QTest::newRow("nothing before @") << QStringLiteral("@example.com") << true;
    QTest::newRow("localhost") << QStringLiteral("jane@localhost") << false;
    QTest::newRow("blanks around") << QStringLiteral(" jane@example.com ") << true;
    QTest::newRow("app") << QStringLiteral("jane@salon.app") << true;
    QTest::newRow("dev") << QStringLiteral("jane@salon.dev") << true;
    // A literal after the @ passes, as it does in the domain table.
    QTest::newRow("literal") << QStringLiteral("jane@10.0.0.1") << true;
}

void TestAddressChecks::address() {
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(IsValidEmailAddress(address), valid);
}

void TestAddressChecks::lookups() {
    // GetIPAddress takes its argument by reference: it trims the name it is given, and given an
    // empty name it fills in the local host name.
    QString name = QStringLiteral("  localhost ");
    QCOMPARE(GetIPAddress(name), QStringLiteral("127.0.0.1"));
    QCOMPARE(name, QStringLiteral("localhost"));
    QString local;
    GetIPAddress(local);
    QCOMPARE(local, QHostInfo::localHostName());
    QCOMPARE(GetIPHost(), QHostInfo::localHostName());
    // An unparseable address yields an empty name rather than a failure.
    QCOMPARE(GetHostNameByAddress(QStringLiteral("127.0.0.1")), QStringLiteral("localhost"));
    QCOMPARE(GetHostNameByAddress(QStringLiteral("not an address")), QString());
}

void TestAddressChecks::ping() {
    QString address = QStringLiteral("127.0.0.1"), roundTrip, dataSize;
    bool dataMatch = false;
    // Ping writes its results back through address, roundTrip, dataSize and dataMatch; roundTrip
    // is left unchecked since its value varies from run to run.
    const bool answered = Ping(address, roundTrip, dataSize, dataMatch);
    // Where the system refuses unprivileged echo sockets, nothing answers; the out values still say so.
    QCOMPARE(answered, test::echoSocketsAllowed());
    if (answered) {
        QCOMPARE(address, QStringLiteral("127.0.0.1"));
        QCOMPARE(dataSize, QStringLiteral("32 bytes"));
        QVERIFY(dataMatch);
    } else {
        QCOMPARE(address, QStringLiteral("0.0.0.0"));
        QCOMPARE(dataSize, QStringLiteral("0 bytes"));
        QVERIFY(!dataMatch);
    }
}

BRAIDMERE_TEST(TestAddressChecks)
#include "TestAddressChecks.moc"
