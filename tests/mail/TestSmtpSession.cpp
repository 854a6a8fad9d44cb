/*
 * Runs clsSendMail against test::ScriptedPeer servers, whose onLine handlers choose a reply for
 * each line the sender writes. The tests cover what a real server will not do on demand: split,
 * combined and informational replies, multi-line EHLO, refusals, silence and time-outs, dropped
 * connections, POP3 log-in before SMTP, and calls made while a send is running. Each test
 * configures the sender through prepare, or through prepareLogin or preparePop, which build on it.
 * It attaches test::MailEvents, calls Send or Connect, and then checks the outcomes, the failure
 * text, the status texts and the lines the peer recorded. Several tests wait a little longer after
 * the first outcome, so that a second, late report would raise the outcome count above one.
 */
#include "mail/clsSendMail.h"
#include "support/TestCase.h"

#include "MailTesting.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

using namespace braidmere;

// The session against a scripted server, for what a real server will not do on demand.
class TestSmtpSession : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void replySplitAcrossReads();
    void multiLineEhloAnnouncingLogin();
    void statusRepliesAndTwoRepliesInOneRead();
    void refusedGreeting();
    void refusedLogin();
    void loginNotOffered();
    void unansweredLoginPrompt();
    void serverThatNeverAnswers();
    void droppedConnection();
    void timeoutOnSecondRecipient();
    void pop3RefusesThePassword();
    void pop3WithoutEncryptionRefused();
    void pop3OverStls();
    void connectWithoutPop3Host();
    void secondSendWhileBusy();
    void disconnectCancelsASend();
    void releasedWhileSending();
    void sessionDroppedBetweenMessages();

private:
    // Points the sender at the loopback peer's port and gives it a fixed sender, one recipient, a
    // subject, a body and the "desk"/"pw" credentials. It also trusts the test authority. Every
    // test except connectWithoutPop3Host starts from this.
    void prepare(clsSendMail& mail, const test::ScriptedPeer& peer);
    // The same, logging in as "desk" with "pw" over the scripted peer's plain connection.
    void prepareLogin(clsSendMail& mail, const test::ScriptedPeer& peer) {
        prepare(mail, peer);
        mail.setAllowUnencryptedLogin(true);
        mail.setUseAuthentication(true);
    }
    // The same, logging in to the POP3 peer first.
    void preparePop(clsSendMail& mail, const test::ScriptedPeer& smtp, const test::ScriptedPeer& pop) {
        prepare(mail, smtp);
        mail.setUsePopAuthentication(true);
        mail.setPOP3Host(QStringLiteral("127.0.0.1"));
        mail.setPOP3Port(pop.port());
    }
};

namespace {

// A server that answers EHLO with `ehlo`, asks for the user name and the password of AUTH LOGIN, and
// answers the password ("desk" and "pw" expected) with `verdict`.
std::function<void(test::ScriptedPeer&, const QByteArray&)> loginServer(const QByteArray& ehlo,
                                                                        const QByteArray& verdict) {
    // Called once for each line the sender writes. The AUTH lines are matched exactly, so any
    // other line, QUIT included, falls through to answerLikeAServer.
    return [ehlo, verdict](test::ScriptedPeer& server, const QByteArray& line) {
        if (line.startsWith("EHLO"))
            server.reply(ehlo);
        else if (line == "AUTH LOGIN")
            server.reply(QByteArrayLiteral("334 VXNlcm5hbWU6\r\n")); // "Username:"
        else if (line == "ZGVzaw==")
            server.reply(QByteArrayLiteral("334 UGFzc3dvcmQ6\r\n")); // "Password:"
        else if (line == "cHc=")
            server.reply(verdict);
        else
            test::answerLikeAServer(server, line);
    };
}

} // namespace

void TestSmtpSession::prepare(clsSendMail& mail, const test::ScriptedPeer& peer) {
    mail.setSMTPHostValidation(0);
    mail.setSMTPHost(QStringLiteral("127.0.0.1"));
    mail.setSMTPPort(peer.port());
    mail.setFrom(QStringLiteral("desk@salon.example.com"));
    mail.setRecipient(QStringLiteral("ann@example.com"));
    mail.setSubject(QStringLiteral("Hi"));
    mail.setMessage(QStringLiteral("Hello"));
    mail.setUsername(QStringLiteral("desk"));
    mail.setPassword(QStringLiteral("pw"));
    // None of the peers here is encrypted except after STLS in pop3OverStls, where the sender has
    // to accept the peer's certificate from this authority.
    mail.setTrustedCertificates(test::testAuthority());
}

void TestSmtpSession::replySplitAcrossReads() {
    test::ScriptedPeer peer;
    // The greeting arrives in two pieces. The HELO and MAIL replies below are also split in the
    // middle, so the sender must keep a partial line across reads and act only once the CRLF has
    // arrived.
    peer.greeting = {"22", "0 scripted\r\n"};
    peer.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        if (line.startsWith("HELO"))
            server.reply(QList<QByteArray>{"250 scr", "ipted\r\n"});
        else if (line.startsWith("MAIL"))
            server.reply(QList<QByteArray>{"2", "50 OK\r\n"});
        else
            test::answerLikeAServer(server, line);
    };
    clsSendMail mail;
    prepare(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    QCOMPARE(peer.lines().value(0), QByteArray("HELO salon.example.com"));
    QCOMPARE(peer.lines().value(1), QByteArray("MAIL FROM: <desk@salon.example.com>"));
}

void TestSmtpSession::multiLineEhloAnnouncingLogin() {
    test::ScriptedPeer peer;
    // Lines starting with "250-" continue the reply, and only "250 HELP" ends it. The sender must
    // read all four lines before it sends AUTH LOGIN; LOGIN is offered here next to PLAIN.
    peer.onLine = loginServer("250-scripted\r\n250-SIZE 10240000\r\n250-AUTH PLAIN LOGIN\r\n250 HELP\r\n",
                              "235 2.7.0 Authentication successful\r\n");
    clsSendMail mail;
    prepareLogin(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    // The exact order shows that MAIL FROM is written only after the 235 reply to the second
    // answer line.
    QCOMPARE(peer.lines().mid(0, 5), (QList<QByteArray>{"EHLO salon.example.com", "AUTH LOGIN", "ZGVzaw==",
                                                        "cHc=", "MAIL FROM: <desk@salon.example.com>"}));
    QVERIFY(events.statusTexts().contains(QStringLiteral("Host Login OK!")));
}

void TestSmtpSession::statusRepliesAndTwoRepliesInOneRead() {
    test::ScriptedPeer peer;
    peer.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        if (line.startsWith("MAIL"))
            server.reply(QByteArrayLiteral("214 help text\r\n211 status\r\n250 OK\r\n"));
        else
            test::answerLikeAServer(server, line);
    };
    clsSendMail mail;
    prepare(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    QVERIFY(peer.lines().contains("RCPT TO: <ann@example.com>"));
}

void TestSmtpSession::refusedGreeting() {
    test::ScriptedPeer peer;
    // A 554 greeting refuses the session before the sender has said anything.
    peer.greeting = {"554 5.3.2 not now\r\n"};
    peer.onLine = test::answerLikeAServer;
    clsSendMail mail;
    prepare(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    // The extra wait gives a second, duplicate failure time to arrive, so that the count of one
    // below means something.
    QTest::qWait(200);
    QCOMPARE(events.outcomes(), 1);
    // The failure text is the server's reply line exactly as received, including its CRLF.
    QCOMPARE(events.failure(), QStringLiteral("554 5.3.2 not now\r\n"));
    QVERIFY(!peer.lines().contains("HELO salon.example.com"));
}

void TestSmtpSession::refusedLogin() {
    test::ScriptedPeer peer;
    // The capability reply here is one continuation line plus a final "250 AUTH LOGIN".
    peer.onLine =
        loginServer("250-scripted\r\n250 AUTH LOGIN\r\n", "535 5.7.8 Authentication credentials invalid\r\n");
    clsSendMail mail;
    prepareLogin(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QTest::qWait(200);
    QCOMPARE(events.outcomes(), 1);
    QCOMPARE(events.failure(), QStringLiteral("535 5.7.8 Authentication credentials invalid\r\n"));
    QVERIFY(events.statusTexts().contains(QStringLiteral("Host Login Failed!")));
    // After a refused log-in the session stops, so no MAIL command follows.
    QVERIFY(!peer.lines().contains("MAIL FROM: <desk@salon.example.com>"));
}

void TestSmtpSession::loginNotOffered() {
    test::ScriptedPeer peer;
    peer.onLine = test::answerLikeAServer;
    clsSendMail mail;
    prepare(mail, peer);
    // Authentication is requested, but the standard answers are used. The checks below show that
    // the sender reports going on without a log-in, never sends AUTH LOGIN, and still succeeds.
    mail.setUseAuthentication(true);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    QVERIFY(events.statusTexts().contains(QStringLiteral("Login Not Supported by Host, Continuing...")));
    QVERIFY(!peer.lines().contains("AUTH LOGIN"));
}

void TestSmtpSession::unansweredLoginPrompt() {
    // A prompt the session does not understand is cancelled; a server that then stays silent leaves the
    // log-in to fail after five seconds, once.
    test::ScriptedPeer peer;
    // Only EHLO and AUTH LOGIN get replies. Every later line, including the cancelling "*", gets
    // no answer at all.
    peer.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        if (line.startsWith("EHLO"))
            server.reply(QByteArrayLiteral("250-scripted\r\n250 AUTH LOGIN\r\n"));
        else if (line == "AUTH LOGIN")
            server.reply(QByteArrayLiteral("334 V2hvIGFyZSB5b3U/\r\n")); // "Who are you?"
    };
    clsSendMail mail;
    prepareLogin(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    // The 8000 ms limit leaves room for the five-second log-in limit named above.
    QVERIFY(events.waitForOutcomes(1, 8000));
    QCOMPARE(events.failure(), clsSendMail::kTimeout + QStringLiteral("\r\n"));
    QVERIFY(events.statusTexts().contains(QStringLiteral("Host Login Failed!")));
    // The sender answered the prompt it did not recognise with "*" and never wrote either
    // credential line.
    QVERIFY(peer.lines().contains("*"));
    QVERIFY(!peer.lines().contains("ZGVzaw=="));
    QVERIFY(!peer.lines().contains("cHc="));
}

void TestSmtpSession::serverThatNeverAnswers() {
    test::ScriptedPeer peer;
    // With no greeting, the peer accepts the connection and then stays silent.
    peer.greeting.clear();
    clsSendMail mail;
    prepare(mail, peer);
    // A connect timeout of 1 gives a failure no sooner than 900 ms, as checked below, and well
    // within the 5000 ms wait.
    mail.setConnectTimeout(1);
    test::MailEvents events(mail);
    QElapsedTimer timer;
    timer.start();
    mail.Send();
    QVERIFY(events.waitForOutcomes(1, 5000));
    QVERIFY(timer.elapsed() >= 900);
    QCOMPARE(events.failure(), clsSendMail::kTimeout + QStringLiteral("\r\n"));
    // Waiting 2.5 s more shows that no leftover timer reports a second failure, and that the
    // sender is no longer busy.
    QTest::qWait(2500);
    QCOMPARE(events.outcomes(), 1);
    QVERIFY(!mail.busy());
}

void TestSmtpSession::droppedConnection() {
    test::ScriptedPeer peer;
    peer.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        // The connection is closed in answer to MAIL, partway through the session.
        if (line.startsWith("MAIL"))
            server.drop();
        else
            test::answerLikeAServer(server, line);
    };
    clsSendMail mail;
    prepare(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QTest::qWait(300);
    QCOMPARE(events.outcomes(), 1);
    // The failure is the socket's error text for a peer that closed the connection, with CRLF
    // appended.
    QCOMPARE(events.failure(), QStringLiteral("The remote host closed the connection\r\n"));
}

void TestSmtpSession::timeoutOnSecondRecipient() {
    test::ScriptedPeer peer;
    peer.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        // Only the second recipient goes unanswered, so the first RCPT succeeds and the wait
        // starts on the second.
        if (line != "RCPT TO: <bo@example.org>")
            test::answerLikeAServer(server, line);
    };
    clsSendMail mail;
    prepare(mail, peer);
    mail.setRecipient(QStringLiteral("ann@example.com;bo@example.org"));
    // A message timeout of 1 makes the unanswered RCPT fail within the 5000 ms wait.
    mail.setMessageTimeout(1);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes(1, 5000));
    QTest::qWait(300);
    QCOMPARE(events.outcomes(), 1);
    QCOMPARE(events.failure(), clsSendMail::kTimeout + QStringLiteral("\r\n"));
    // The failed recipient ends the send before DATA is written.
    QVERIFY(!peer.lines().contains("DATA"));
}

void TestSmtpSession::pop3RefusesThePassword() {
    test::ScriptedPeer pop;
    pop.greeting = {"+OK POP3 ready\r\n"};
    // STLS is refused and USER accepted; every other line, PASS and QUIT included, gets the -ERR
    // reply.
    pop.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        if (line == "STLS")
            server.reply(QByteArrayLiteral("-ERR not supported\r\n"));
        else if (line.startsWith("USER"))
            server.reply(QByteArrayLiteral("+OK\r\n"));
        else
            server.reply(QByteArrayLiteral("-ERR [AUTH] invalid password\r\n"));
    };
    test::ScriptedPeer smtp;
    smtp.onLine = test::answerLikeAServer;
    clsSendMail mail;
    preparePop(mail, smtp, pop);
    mail.setAllowUnencryptedLogin(true);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QTest::qWait(200);
    QCOMPARE(events.outcomes(), 1);
    QCOMPARE(events.failure(), QStringLiteral("-ERR [AUTH] invalid password\r\n"));
    // The sender falls back to plain USER/PASS because unencrypted log-in is allowed. After the
    // refusal it still sends QUIT, and it never connects to the SMTP peer.
    QCOMPARE(pop.lines(), (QList<QByteArray>{"STLS", "USER desk", "PASS pw", "QUIT"}));
    QCOMPARE(smtp.connections(), 0);
    QCOMPARE(events.statusTexts().value(0), QStringLiteral("Connecting to POP3 Server (127.0.0.1)..."));
}

void TestSmtpSession::pop3WithoutEncryptionRefused() {
    test::ScriptedPeer pop;
    pop.greeting = {"+OK POP3 ready\r\n"};
    pop.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        // Every line except STLS would be accepted, but the sender never gets that far.
        server.reply(line == "STLS" ? QByteArrayLiteral("-ERR not supported\r\n")
                                    : QByteArrayLiteral("+OK\r\n"));
    };
    test::ScriptedPeer smtp;
    smtp.onLine = test::answerLikeAServer;
    clsSendMail mail;
    preparePop(mail, smtp, pop);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), clsSendMail::kPop3NotEncrypted + QStringLiteral("\r\n"));
    // When STLS is refused and unencrypted log-in is not allowed, the sender stops after STLS,
    // before any credential is sent.
    QCOMPARE(pop.lines(), QList<QByteArray>{"STLS"});
    QCOMPARE(smtp.connections(), 0);
}

void TestSmtpSession::pop3OverStls() {
    test::ScriptedPeer pop;
    pop.greeting = {"+OK POP3 ready\r\n"};
    pop.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        if (line == "STLS")
            server.replyThenStartTls(QByteArrayLiteral("+OK begin TLS\r\n"));
        else
            server.reply(QByteArrayLiteral("+OK\r\n"));
    };
    test::ScriptedPeer smtp;
    smtp.onLine = test::answerLikeAServer;
    clsSendMail mail;
    preparePop(mail, smtp, pop);
    test::MailEvents events(mail);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    QCOMPARE(pop.lines(), (QList<QByteArray>{"STLS", "USER desk", "PASS pw", "QUIT"}));
    QVERIFY(events.statusTexts().contains(QStringLiteral("POP3 Authentication Successful...")));
    // A successful POP3 log-in is followed by exactly one SMTP connection.
    QCOMPARE(smtp.connections(), 1);
}

// prepare is not used, so POP3 authentication is on with no POP3 host set.
void TestSmtpSession::connectWithoutPop3Host() {
    clsSendMail mail;
    mail.setSMTPHostValidation(0);
    mail.setSMTPHost(QStringLiteral("127.0.0.1"));
    mail.setUsePopAuthentication(true);
    test::MailEvents events(mail);
    // Connect returns false at once, but the failure is not reported during the call. It is
    // delivered later from the event loop, which is why the count is 0 here and the wait below
    // finds it.
    QVERIFY(!mail.Connect());
    QCOMPARE(events.outcomes(), 0);
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), clsSendMail::kInvalidPop3Host + QStringLiteral("\r\n"));
}

void TestSmtpSession::secondSendWhileBusy() {
    test::ScriptedPeer peer;
    peer.onLine = test::answerLikeAServer;
    clsSendMail mail;
    prepare(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    // Called again at once, while the first send is still running.
    mail.Send();
    QVERIFY(events.waitForOutcomes(2));
    QTest::qWait(200);
    // The first send succeeds and the second fails with kBusy, so the busy refusal does not
    // disturb the send already running.
    QCOMPARE(events.successes.size(), 1);
    QCOMPARE(events.failures.size(), 1);
    QCOMPARE(events.failure(), clsSendMail::kBusy + QStringLiteral("\r\n"));
}

void TestSmtpSession::disconnectCancelsASend() {
    test::ScriptedPeer peer;
    peer.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        // MAIL is left unanswered, so the send stays in progress until something ends it.
        if (!line.startsWith("MAIL"))
            test::answerLikeAServer(server, line);
    };
    clsSendMail mail;
    prepare(mail, peer);
    test::MailEvents events(mail);
    mail.Send();
    QTRY_VERIFY(peer.lines().contains("MAIL FROM: <desk@salon.example.com>"));
    // Disconnect during a send gives exactly one failure, kCancelled, and leaves the sender not
    // busy.
    mail.Disconnect();
    QVERIFY(events.waitForOutcomes());
    QTest::qWait(200);
    QCOMPARE(events.outcomes(), 1);
    QCOMPARE(events.failure(), clsSendMail::kCancelled + QStringLiteral("\r\n"));
    QVERIFY(!mail.busy());
}

void TestSmtpSession::releasedWhileSending() {
    test::ScriptedPeer peer;
    peer.onLine = [](test::ScriptedPeer& server, const QByteArray& line) {
        if (!line.startsWith("MAIL"))
            test::answerLikeAServer(server, line);
    };
    // Made on the heap so that it can be deleted in the middle of a send. Outcomes are counted by
    // lambdas on the test object, which outlives the sender.
    auto* mail = new clsSendMail;
    prepare(*mail, peer);
    int outcomes = 0;
    connect(mail, &clsSendMail::SendSuccesful, this, [&outcomes] { ++outcomes; });
    connect(mail, &clsSendMail::SendFailed, this, [&outcomes] { ++outcomes; });
    mail->Send();
    QTRY_VERIFY(peer.lines().contains("MAIL FROM: <desk@salon.example.com>"));
    // The sender is deleted while MAIL is still unanswered.
    delete mail;
    // The session still says goodbye, and nothing is reported to a caller that has gone.
    QTRY_COMPARE(peer.lines().constLast(), QByteArray("QUIT"));
    QTest::qWait(200);
    QCOMPARE(outcomes, 0);
}

void TestSmtpSession::sessionDroppedBetweenMessages() {
    test::ScriptedPeer peer;
    peer.onLine = test::answerLikeAServer;
    clsSendMail mail;
    prepare(mail, peer);
    test::MailEvents events(mail);
    // Connect opens a session without sending anything.
    QVERIFY(mail.Connect());
    QTRY_VERIFY(!mail.busy());
    QCOMPARE(peer.connections(), 1);
    // The server closes the idle session between messages.
    peer.drop();
    QTest::qWait(200);
    // Losing an idle session reports no outcome.
    QCOMPARE(events.outcomes(), 0);
    mail.Send();
    QVERIFY(events.waitForOutcomes());
    QCOMPARE(events.failure(), QString());
    // The Send after the drop opened a new connection and succeeded.
    QCOMPARE(peer.connections(), 2);
}

BRAIDMERE_TEST(TestSmtpSession)
#include "TestSmtpSession.moc"
