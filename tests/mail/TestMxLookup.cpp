/*
 * Exercises MxLookup, which asks a name server for a domain's mail exchanger, and clsSendMail's
 * use of it when no SMTP host is set. Most tests point the resolver configuration at a
 * ScriptedDnsPeer, whose lambda builds each reply by hand with the helpers below so that answers
 * can be bent byte by byte. Others start a dnsmasq server to get real replies. lookUp runs one
 * lookup and gathers its finished value, its Status texts and the time it took. Each test then
 * checks these against the names the peer was asked.
 */
#include "mail/MxLookup.h"
#include "mail/clsSendMail.h"
#include "support/TestCase.h"

#include "MailTesting.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

using namespace braidmere;

namespace {

// Turns a dotted name into DNS wire form: each label is preceded by its length, and a zero byte
// ends the name. For example, "mx.example.com" becomes 2, mx, 7, example, 3, com, 0, which is 16
// bytes.
QByteArray wireName(const QByteArray& name) {
    QByteArray wire;
    for (const QByteArray& label : name.split('.'))
        wire += char(label.size()) + label;
    return wire + '\0';
}

// Two bytes, high byte first, as DNS sends its counts and fields; be16(15) gives 0x00 0x0F.
QByteArray be16(int value) {
    return QByteArray(1, char(value >> 8)) + char(value & 0xFF);
}

// A record whose owner points at the question's name, with the given type and data.
QByteArray record(int type, const QByteArray& data) {
    // The bytes C0 0C are a compression pointer to offset 12, where the question's name starts
    // right after the header. Type, class 1, a fixed TTL and the data length follow, all before
    // the data itself.
    return QByteArray("\xC0\x0C", 2) + be16(type) + be16(1) + QByteArray("\x00\x00\x0E\x10", 4) +
           be16(int(data.size())) + data;
}

QByteArray mxRecord(int preference, const QByteArray& exchangeWire) {
    // Type 15 is MX. Its data is the preference followed by the exchange's name, which may be a
    // full wire name or may end in a pointer.
    return record(15, be16(preference) + exchangeWire);
}

// The answer to a question: its identifier (changed by `idChange`), a response with recursion, the
// question again, then the records.
QByteArray answerTo(const QByteArray& question, int answers, const QByteArray& records, int idChange = 0) {
    // The identifier is read from the question's first two bytes. An idChange of 0x0101 flips one
    // bit in each byte, so the reply no longer matches what was asked.
    const int id = ((quint8(question[0]) << 8) | quint8(question[1])) ^ idChange;
    // The counts are one question, the given number of answers and no other records. The answer
    // count is taken as passed and is not checked against the records. The question section is
    // copied from byte 12 on.
    return be16(id) + QByteArray("\x81\x80", 2) + be16(1) + be16(answers) + be16(0) + be16(0) +
           question.mid(12) + records;
}

// Where the first record's exchange name starts in an answer to `question`.
qsizetype exchangeOffset(const QByteArray& question) {
    // Header, question section, the record's 12 fixed bytes (pointer, type, class, TTL, length),
    // then the 2 bytes of the preference. For the 29-byte question about example.com this is 12 +
    // 17 + 12 + 2 = 43.
    return 12 + (question.size() - 12) + 12 + 2;
}

// The names asked, read from each question.
QStringList namesAsked(const QList<QByteArray>& questions) {
    QStringList names;
    for (const QByteArray& question : questions) {
        QStringList labels;
        // Steps from label to label by each length byte, starting after the 12-byte header and
        // stopping at the zero byte. No compression pointers are followed.
        for (qsizetype at = 12; at < question.size() && question[at] != 0; at += 1 + quint8(question[at]))
            labels << QString::fromLatin1(question.mid(at + 1, quint8(question[at])));
        names << labels.join(u'.');
    }
    return names;
}

// What one lookUp call saw: whether exactly one finished signal came, its exchange, every Status
// text in order, and the elapsed time.
struct LookupResult {
    bool finished = false;
    QString exchange;
    QStringList statuses;
    qint64 milliseconds = 0;
};

// Runs one lookup to its end on a fresh MxLookup and returns what it reported.
LookupResult lookUp(const QString& domain) {
    MxLookup lookup;
    QSignalSpy finished(&lookup, &MxLookup::finished);
    QSignalSpy statuses(&lookup, &MxLookup::Status);
    QElapsedTimer timer;
    timer.start();
    lookup.start(domain);
    LookupResult result;
    // The finished signal may already have come during start(), so the spy is checked before
    // waiting up to ten seconds.
    result.finished = !finished.isEmpty() || finished.wait(10000);
    result.milliseconds = timer.elapsed();
    if (result.finished)
        result.exchange = finished.first().first().toString();
    for (const QList<QVariant>& call : std::as_const(statuses))
        result.statuses << call.first().toString();
    // Waits a little longer so that a second finished signal would still be caught.
    QTest::qWait(50);
    if (finished.size() > 1)
        result.finished = false; // more than one outcome
    return result;
}

} // namespace

class TestMxLookup : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void questionOnTheWire();
    void lowestPreferenceWins();
    void aliasPassedOver();
    void brokenAnswers_data();
    void brokenAnswers();
    void answerFromAnotherSender();
    void labelDroppingRepeat();
    void noRepeatOutsideTheBaseDomain_data();
    void noRepeatOutsideTheBaseDomain();
    void shortDomains_data();
    void shortDomains();
    void noNameServer();
    void dnsmasqPreferences();
    void dnsmasqLocalDomainAndRepeat();
    void sessionFindsTheExchange();
    void sessionWithoutExchange();

private:
    void useScripted(const test::ScriptedDnsPeer& peer,
                     const QString& domain = QStringLiteral("corp.example.com")) {
        test::useNameServer(
            home(), peer.port(),
            QStringLiteral("# test\nnameserver 127.0.0.1\nnameserver 10.9.9.9\ndomain %1\n").arg(domain));
    }
};

void TestMxLookup::questionOnTheWire() {
    test::ScriptedDnsPeer peer([](const QByteArray& question) {
        return answerTo(question, 1, mxRecord(10, wireName("mx.example.com")));
    });
    useScripted(peer);
    // Three lookups give three questions, whose identifiers are compared below.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lookUp(QStringLiteral("example.com")).exchange, QStringLiteral("mx.example.com"));
    const QList<QByteArray> questions = peer.questions();
    QCOMPARE(questions.size(), 3);
    // 11 characters: a datagram of 29 bytes.
    QCOMPARE(questions[0].size(), 29);
    // After the identifier come flags 0x0100 (recursion desired) and one question with no other
    // records. Then the name follows: 1 + 7 + 1 + 3 + 1 = 13 bytes. It ends with type 15 (MX) and
    // class 1, which makes 12 + 13 + 4 = 29 bytes in all.
    QCOMPARE(questions[0].mid(2), QByteArray("\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00"
                                             "\x07"
                                             "example\x03"
                                             "com\x00\x00\x0F\x00\x01",
                                             27));
    // A random identifier for each question.
    QVERIFY(questions[0].left(2) != questions[1].left(2) || questions[1].left(2) != questions[2].left(2));
}

void TestMxLookup::lowestPreferenceWins() {
    test::ScriptedDnsPeer peer([](const QByteArray& question) {
        // Three MX records. The third's exchange is the label mx10b followed by a pointer to
        // offset 12, so it reads as mx10b.example.com. The two preference-10 records tie, and the
        // earlier one, mx10a, must win over mx20.
        return answerTo(question, 3,
                        mxRecord(20, wireName("mx20.example.com")) +
                            mxRecord(10, wireName("mx10a.example.com")) +
                            mxRecord(10, QByteArray("\x05mx10b\xC0\x0C", 8)));
    });
    useScripted(peer);
    const LookupResult result = lookUp(QStringLiteral("example.com"));
    QVERIFY(result.finished);
    QCOMPARE(result.exchange, QStringLiteral("mx10a.example.com"));
    // A good answer adds no Status after the one naming the query.
    QCOMPARE(result.statuses, QStringList{QStringLiteral("Performing MX Query, Domain: example.com")});
}

void TestMxLookup::aliasPassedOver() {
    // A type-5 (CNAME) record comes first; it is passed over and the MX record after it is taken.
    test::ScriptedDnsPeer peer([](const QByteArray& question) {
        return answerTo(question, 2,
                        record(5, wireName("real.example.com")) + mxRecord(5, wireName("mx.example.com")));
    });
    useScripted(peer);
    QCOMPARE(lookUp(QStringLiteral("example.com")).exchange, QStringLiteral("mx.example.com"));
}

void TestMxLookup::brokenAnswers_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("status");
    // Each kind selects one way the peer spoils its reply. A reply that cannot be matched to the
    // question gives kReceiveProblem, and one whose content cannot be read gives kReadProblem.
    QTest::newRow("wrong identifier") << 0 << MxLookup::kReceiveProblem;
    QTest::newRow("pointer loop") << 1 << MxLookup::kReadProblem;
    QTest::newRow("pointer to itself") << 2 << MxLookup::kReadProblem;
    QTest::newRow("truncated answer") << 3 << MxLookup::kReadProblem;
    QTest::newRow("C1 pointer") << 4 << MxLookup::kReadProblem;
    QTest::newRow("no answer") << 5 << MxLookup::kReceiveProblem;
    QTest::newRow("exchange no host name") << 6 << MxLookup::kReadProblem;
    QTest::newRow("a byte") << 7 << MxLookup::kReceiveProblem;
}

void TestMxLookup::brokenAnswers() {
    QFETCH(int, kind);
    QFETCH(QString, status);
    test::ScriptedDnsPeer peer([kind](const QByteArray& question) -> QByteArray {
        // exchange is where the exchange name starts, so a pointer to it makes the name refer back
        // into itself. For example.com it is 43, below 256, so one byte after 0xC0 holds it.
        const QByteArray good = answerTo(question, 1, mxRecord(10, wireName("mx.example.com")));
        const qsizetype exchange = exchangeOffset(question);
        switch (kind) {
        case 0:
            // The same good answer, but with a changed identifier.
            return answerTo(question, 1, mxRecord(10, wireName("mx.example.com")), 0x0101);
        case 1: // "a", then a pointer back to the "a"
            return answerTo(question, 1,
                            mxRecord(10, QByteArray("\x01"
                                                    "a\xC0",
                                                    3) +
                                             char(exchange)));
        case 2:
            // A pointer at the start of the name that points at its own position.
            return answerTo(question, 1, mxRecord(10, QByteArray("\xC0", 1) + char(exchange)));
        case 3:
            // The last 6 bytes are cut off, so the record ends before its stated data length.
            return good.chopped(6);
        case 4:
            // A pointer to offset 0x1FF, which lies far past the end of the answer.
            return answerTo(question, 1, mxRecord(10, QByteArray("\xC1\xFF", 2)));
        case 5:
            // An empty datagram.
            return {};
        case 6:
            // The labels are well formed, but the exchange holds CR LF and so is no host name.
            return answerTo(question, 1, mxRecord(10, wireName("mx\r\nX-Injected: 1.example.com")));
        default:
            // One byte, shorter than a DNS header.
            return QByteArray(1, '\x11');
        }
    });
    useScripted(peer);
    const LookupResult result = lookUp(QStringLiteral("example.com"));
    QVERIFY(result.finished);
    // Every broken kind still ends with one finished signal carrying an empty exchange, and with
    // one problem status after the query's own status.
    QCOMPARE(result.exchange, QString());
    QCOMPARE(result.statuses,
             (QStringList{QStringLiteral("Performing MX Query, Domain: example.com"), status}));
    // The receive waits at most two seconds.
    QVERIFY(result.milliseconds < 4000);
}

void TestMxLookup::answerFromAnotherSender() {
    // The answer goes out from this socket, so its source port differs from the listener's port
    // that the question went to.
    QUdpSocket other;
    other.bind(QHostAddress::LocalHost, 0);
    // The right answer, but sent from another port than the one asked: not taken.
    QUdpSocket listener;
    listener.bind(QHostAddress::LocalHost, 0);
    // Replies to each question with a well-formed answer whose exchange must not be taken.
    QObject::connect(&listener, &QUdpSocket::readyRead, &listener, [&] {
        while (listener.hasPendingDatagrams()) {
            const QNetworkDatagram question = listener.receiveDatagram();
            other.writeDatagram(answerTo(question.data(), 1, mxRecord(10, wireName("evil.example.com"))),
                                question.senderAddress(), quint16(question.senderPort()));
        }
    });
    // Only one name server is configured, so no other server can answer.
    test::useNameServer(home(), listener.localPort(),
                        QStringLiteral("nameserver 127.0.0.1\ndomain example.com\n"));
    const LookupResult result = lookUp(QStringLiteral("example.com"));
    QVERIFY(result.finished);
    QCOMPARE(result.exchange, QString());
    QCOMPARE(result.statuses.constLast(), MxLookup::kReceiveProblem);
}

void TestMxLookup::labelDroppingRepeat() {
    // Every question gets an answer with no records, so the lookup keeps asking.
    test::ScriptedDnsPeer peer([](const QByteArray& question) { return answerTo(question, 0, {}); });
    useScripted(peer);
    const LookupResult result = lookUp(QStringLiteral("a.b.example.com"));
    QVERIFY(result.finished);
    QCOMPARE(result.exchange, QString());
    // With nothing found, leading labels are dropped one at a time. Asking stops at example.com,
    // the base domain of the local domain corp.example.com, and goes no higher.
    QCOMPARE(namesAsked(peer.questions()),
             (QStringList{QStringLiteral("a.b.example.com"), QStringLiteral("b.example.com"),
                          QStringLiteral("example.com")}));
    // An empty result here adds no status of its own.
    QCOMPARE(result.statuses, QStringList{QStringLiteral("Performing MX Query, Domain: a.b.example.com")});
}

void TestMxLookup::noRepeatOutsideTheBaseDomain_data() {
    QTest::addColumn<QString>("domain");
    // This domain does not end in the base domain, so only the name given is asked.
    QTest::newRow("another domain") << QStringLiteral("a.salon.example.org");
    // The base domain is looked for as written.
    QTest::newRow("other letter case") << QStringLiteral("a.b.EXAMPLE.COM");
}

void TestMxLookup::noRepeatOutsideTheBaseDomain() {
    QFETCH(QString, domain);
    test::ScriptedDnsPeer peer([](const QByteArray& question) { return answerTo(question, 0, {}); });
    useScripted(peer);
    const LookupResult result = lookUp(domain);
    QVERIFY(result.finished);
    QCOMPARE(result.exchange, QString());
    QCOMPARE(peer.questions().size(), 1);
}

void TestMxLookup::shortDomains_data() {
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("localDomain");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("statuses");
    // Names of 4 characters or fewer, counted after trimming, are not asked and give kNoDomain; 5
    // characters are enough. A blank domain falls back to the local domain, and its status names
    // no domain.
    QTest::newRow("4 characters") << QStringLiteral("ab.c") << QStringLiteral("corp.example.com") << 0
                                  << QStringList{QStringLiteral("Performing MX Query, Domain: ab.c"),
                                                 MxLookup::kNoDomain};
    QTest::newRow("5 characters") << QStringLiteral(" ab.cd ") << QStringLiteral("corp.example.com") << 1
                                  << QStringList{QStringLiteral("Performing MX Query, Domain: ab.cd")};
    QTest::newRow("blank: the local domain") << QStringLiteral("   ") << QStringLiteral("corp.example.com")
                                             << 1 << QStringList{QStringLiteral("Performing MX Query")};
    QTest::newRow("local domain of 4")
        << QString() << QStringLiteral("a.bc") << 0
        << QStringList{QStringLiteral("Performing MX Query"), MxLookup::kNoDomain};
}

void TestMxLookup::shortDomains() {
    QFETCH(QString, domain);
    QFETCH(QString, localDomain);
    QFETCH(int, questions);
    QFETCH(QStringList, statuses);
    test::ScriptedDnsPeer peer([](const QByteArray& question) {
        return answerTo(question, 1, mxRecord(10, wireName("mx.example.com")));
    });
    // localDomain becomes the domain line of the resolver configuration.
    useScripted(peer, localDomain);
    const LookupResult result = lookUp(domain);
    QVERIFY(result.finished);
    QCOMPARE(result.statuses, statuses);
    QCOMPARE(peer.questions().size(), questions);
    // The first name asked is the trimmed domain, or the local domain when the domain is blank.
    if (questions)
        QCOMPARE(namesAsked(peer.questions()).first(),
                 domain.trimmed().isEmpty() ? localDomain : domain.trimmed());
}

void TestMxLookup::noNameServer() {
    // A configuration with domain and search lines but no nameserver line.
    test::useNameServer(home(), 53, QStringLiteral("domain example.com\nsearch example.com\n"));
    const LookupResult result = lookUp(QStringLiteral("example.com"));
    QVERIFY(result.finished);
    QCOMPARE(result.exchange, QString());
    QCOMPARE(result.statuses.constLast(), QStringLiteral("No DNS entries found, MX Query cannot contine."));
}

void TestMxLookup::dnsmasqPreferences() {
    // dnsmasq answers with its records in the reverse order of its options: the answer holds mx20 (20),
    // mx10a (10) and mx10b (10), and of the two of lowest preference the earlier wins.
    test::DnsServer dns({QStringLiteral("--mx-host=example.com,mx10b.example.com,10"),
                         QStringLiteral("--mx-host=example.com,mx10a.example.com,10"),
                         QStringLiteral("--mx-host=example.com,mx20.example.com,20")});
    QVERIFY2(dns.running(), dns.output().constData());
    // Here the configuration has a search line rather than a domain line.
    test::useNameServer(home(), dns.port(), QStringLiteral("nameserver 127.0.0.1\nsearch example.com\n"));
    const LookupResult result = lookUp(QStringLiteral("example.com"));
    QVERIFY(result.finished);
    QCOMPARE(result.exchange, QStringLiteral("mx10a.example.com"));
}

void TestMxLookup::dnsmasqLocalDomainAndRepeat() {
    test::DnsServer dns({QStringLiteral("--mx-host=example.com,mail.example.com,10"),
                         QStringLiteral("--local=/example.com/")});
    QVERIFY2(dns.running(), dns.output().constData());
    test::useNameServer(home(), dns.port(),
                        QStringLiteral("nameserver 127.0.0.1\ndomain corp.example.com\n"));
    // The machine's own domain has no exchange of its own: its base domain's is found.
    LookupResult result = lookUp(QString());
    QVERIFY(result.finished);
    QCOMPARE(result.exchange, QStringLiteral("mail.example.com"));
    QCOMPARE(result.statuses, QStringList{QStringLiteral("Performing MX Query")});
    // A name under the base domain also reaches the base domain's exchange once its leading labels
    // are dropped.
    result = lookUp(QStringLiteral("a.b.example.com"));
    QCOMPARE(result.exchange, QStringLiteral("mail.example.com"));
}

void TestMxLookup::sessionFindsTheExchange() {
    // The local domain salon.example.com has localhost as its exchange, which leads the session to
    // the scripted SMTP peer.
    test::DnsServer dns({QStringLiteral("--mx-host=salon.example.com,localhost,10")});
    QVERIFY2(dns.running(), dns.output().constData());
    test::useNameServer(home(), dns.port(),
                        QStringLiteral("nameserver 127.0.0.1\ndomain salon.example.com\n"));
    test::ScriptedPeer peer;
    peer.onLine = test::answerLikeAServer;
    clsSendMail mail;
    // No SMTP host is set, so Send() must look up the exchange first.
    mail.setSMTPPort(peer.port());
    mail.setFrom(QStringLiteral("desk@salon.example.com"));
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setMessage(QStringLiteral("Hi"));
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    // The status names no domain, so the local domain was looked up and not the recipient's. The
    // connect status then names the exchange that was found.
    QCOMPARE(events.statusTexts().mid(0, 2),
             (QStringList{QStringLiteral("Performing MX Query"),
                          QStringLiteral("Connecting to SMTP Server (localhost)...")}));
    // The exchange that was found stays as the SMTP host after the send.
    QCOMPARE(mail.SMTPHost(), QStringLiteral("localhost"));
}

void TestMxLookup::sessionWithoutExchange() {
    test::ScriptedDnsPeer peer([](const QByteArray& question) { return answerTo(question, 0, {}); });
    useScripted(peer);
    clsSendMail mail;
    mail.setFrom(QStringLiteral("desk@salon.example.com"));
    mail.setRecipient(QStringLiteral("ann@example.com"));
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    // Waits after the first outcome to make sure that no second one follows.
    QTest::qWait(100);
    QCOMPARE(events.outcomes(), 1);
    // An empty lookup fails the send with the invalid-host message followed by CR LF.
    QCOMPARE(events.failure(), clsSendMail::kInvalidSmtpHost + QStringLiteral("\r\n"));
}

BRAIDMERE_TEST(TestMxLookup)
#include "TestMxLookup.moc"
