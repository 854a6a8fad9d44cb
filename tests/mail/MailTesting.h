#pragma once

#include "core/AppContext.h"
#include "mail/clsSendMail.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <functional>

#ifdef Q_OS_UNIX
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

// The peers of the mail tests: a real SMTP server (aiosmtpd) and a real DNS server (dnsmasq), each run by
// the test on a free loopback port, and scripted TCP and UDP peers for what a real server will not do on
// demand.
namespace braidmere::test {

// Debian's own Python, which has aiosmtpd (the python3 first on PATH may be another install).
inline const QString kSystemPython = QStringLiteral("/usr/bin/python3");

inline QString mailTestFile(const QString& name) {
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + u'/' + name;
}

inline QList<QSslCertificate> testAuthority() {
    return QSslCertificate::fromPath(mailTestFile(QStringLiteral("certs/ca.pem")));
}

// Whether this system lets an unprivileged program open an ICMP datagram socket (its ping group range):
// where it does not, no echo is answered.
inline bool echoSocketsAllowed() {
#ifdef Q_OS_UNIX
    const int fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#else
    return false;
#endif
}

// The events of one sender, and a wait for its outcome.
struct MailEvents {
    explicit MailEvents(clsSendMail& mail)
        : successes(&mail, &clsSendMail::SendSuccesful)
        , failures(&mail, &clsSendMail::SendFailed)
        , statuses(&mail, &clsSendMail::Status)
        , progress(&mail, &clsSendMail::Progress)
        , m_mail(mail) {}

    int outcomes() const { return int(successes.count() + failures.count()); }
    // Waits, in an event loop of its own as the program's would run, until `count` outcomes came; false
    // when they did not within the time. (QTest's waits sleep between their turns of the loop, which
    // would make every exchange with a server take as long as a sleep.)
    bool waitForOutcomes(int count = 1, int milliseconds = 15000) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        auto check = [&] {
            if (outcomes() >= count)
                loop.quit();
        };
        const QMetaObject::Connection succeeded =
            QObject::connect(&m_mail, &clsSendMail::SendSuccesful, &loop, check, Qt::QueuedConnection);
        const QMetaObject::Connection failed =
            QObject::connect(&m_mail, &clsSendMail::SendFailed, &loop, check, Qt::QueuedConnection);
        if (outcomes() < count)
            loop.exec();
        QObject::disconnect(succeeded);
        QObject::disconnect(failed);
        return outcomes() >= count;
    }
    QString failure(int index = 0) const {
        return failures.size() > index ? failures.at(index).first().toString() : QString();
    }
    QStringList statusTexts() const {
        QStringList texts;
        for (const QList<QVariant>& call : statuses)
            texts << call.first().toString();
        return texts;
    }

    QSignalSpy successes;
    QSignalSpy failures;
    QSignalSpy statuses;
    QSignalSpy progress;

private:
    clsSendMail& m_mail;
};

// One message the SMTP server received.
struct ReceivedMail {
    QByteArray bytes;
    QString from;
    QStringList to;
    bool tls = false;
    QString login;
};

// aiosmtpd run by tests/mail/smtp_server.py, writing what it receives to a folder.
class SmtpServer {
public:
    struct Options {
        bool tls = false;
        QString user;
        QString password;
    };

    SmtpServer(const QString& folder, const Options& options)
        : m_folder(folder) {
        QDir().mkpath(folder);
        QStringList arguments{mailTestFile(QStringLiteral("smtp_server.py")), folder};
        if (options.tls)
            arguments << QStringLiteral("--tls") << mailTestFile(QStringLiteral("certs/server.pem"))
                      << mailTestFile(QStringLiteral("certs/server-key.pem"));
        if (!options.user.isEmpty())
            arguments << QStringLiteral("--login") << options.user << options.password;
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(kSystemPython, arguments);
        if (m_process.waitForStarted(10000) &&
            QTest::qWaitFor([&] { return m_process.canReadLine(); }, 20000))
            m_port = quint16(m_process.readLine().trimmed().toUInt());
    }
    ~SmtpServer() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    quint16 port() const { return m_port; }
    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

    // The messages received so far, in order.
    QList<ReceivedMail> received() const {
        QList<ReceivedMail> mails;
        const QStringList records =
            QDir(m_folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QString& record : records) {
            const QString base = m_folder + u'/' + QFileInfo(record).completeBaseName();
            const QJsonObject facts = QJsonDocument::fromJson(readFile(m_folder + u'/' + record)).object();
            ReceivedMail mail;
            mail.bytes = readFile(base + QStringLiteral(".eml"));
            mail.from = facts.value(QStringLiteral("from")).toString();
            for (const QJsonValue& to : facts.value(QStringLiteral("to")).toArray())
                mail.to << to.toString();
            mail.tls = facts.value(QStringLiteral("tls")).toBool();
            mail.login = facts.value(QStringLiteral("login")).toString();
            mails << mail;
        }
        return mails;
    }

private:
    QString m_folder;
    QProcess m_process;
    quint16 m_port = 0;
};

// A free loopback UDP port (free when asked).
inline quint16 freeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// dnsmasq answering on a loopback port from the records given (each a --mx-host value and the like).
class DnsServer {
public:
    explicit DnsServer(const QStringList& records)
        : m_port(freeUdpPort()) {
        QStringList arguments{QStringLiteral("--no-daemon"),
                              QStringLiteral("--no-resolv"),
                              QStringLiteral("--no-hosts"),
                              QStringLiteral("--bind-interfaces"),
                              QStringLiteral("--listen-address=127.0.0.1"),
                              QStringLiteral("--port=%1").arg(m_port),
                              QStringLiteral("--conf-file=/dev/null"),
                              QStringLiteral("--pid-file"),
                              QStringLiteral("--log-facility=-")};
        arguments << records;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("dnsmasq"), arguments);
        m_process.waitForStarted(10000);
        m_started =
            QTest::qWaitFor([&] { return m_output.append(m_process.readAll()).contains("started"); }, 10000);
    }
    ~DnsServer() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    quint16 port() const { return m_port; }
    bool running() const { return m_started && m_process.state() == QProcess::Running; }
    QByteArray output() const { return m_output; }

private:
    quint16 m_port;
    QProcess m_process;
    QByteArray m_output;
    bool m_started = false;
};

// Points the mail exchanger look-up at a name server on this machine.
inline void useNameServer(const QString& folder, quint16 port, const QString& resolverText) {
    const QString path = folder + QStringLiteral("/resolv.conf");
    writeFile(path, resolverText.toUtf8());
    app().settings().setValue(keys::MailResolverFile, path);
    app().settings().setValue(keys::MailDnsPort, int(port));
}

// A UDP peer that answers each question with what `answer` makes of it (nothing when it returns an
// empty array), and counts the questions.
class ScriptedDnsPeer : public QObject {
public:
    explicit ScriptedDnsPeer(std::function<QByteArray(const QByteArray& question)> answer)
        : m_answer(std::move(answer)) {
        m_socket.bind(QHostAddress::LocalHost, 0);
        connect(&m_socket, &QUdpSocket::readyRead, this, [this] {
            while (m_socket.hasPendingDatagrams()) {
                const QNetworkDatagram question = m_socket.receiveDatagram();
                m_questions << question.data();
                const QByteArray reply = m_answer(question.data());
                if (!reply.isEmpty())
                    m_socket.writeDatagram(reply, question.senderAddress(), quint16(question.senderPort()));
            }
        });
    }
    quint16 port() const { return m_socket.localPort(); }
    QList<QByteArray> questions() const { return m_questions; }

private:
    std::function<QByteArray(const QByteArray&)> m_answer;
    QUdpSocket m_socket;
    QList<QByteArray> m_questions;
};

// A TCP peer that plays a server from a script: it greets, and answers each line it receives (each
// message after DATA as one line) with what `onLine` sends through reply(). It can switch a connection
// to TLS (the test certificate) and records every line.
class ScriptedPeer : public QTcpServer {
public:
    std::function<void(ScriptedPeer&, const QByteArray& line)> onLine;
    // What the peer sends when a client connects, in pieces sent apart.
    QList<QByteArray> greeting{QByteArrayLiteral("220 scripted ESMTP\r\n")};

    ScriptedPeer() { listen(QHostAddress::LocalHost, 0); }

    quint16 port() const { return serverPort(); }
    QList<QByteArray> lines() const { return m_lines; }
    int connections() const { return m_connections; }

    // Sends the pieces one after another, each in a write of its own some milliseconds apart, so that
    // the client reads them apart.
    void reply(const QList<QByteArray>& pieces) {
        int delay = 0;
        for (const QByteArray& piece : pieces) {
            QTimer::singleShot(delay, this, [this, piece] {
                if (m_client) {
                    m_client->write(piece);
                    m_client->flush();
                }
            });
            delay += 60;
        }
    }
    void reply(const QByteArray& text) { reply(QList<QByteArray>{text}); }
    // Answers at once and switches the connection to TLS after the answer.
    void replyThenStartTls(const QByteArray& text) {
        m_client->write(text);
        m_client->flush();
        startTls();
    }
    void startTls() {
        m_client->setLocalCertificate(mailTestFile(QStringLiteral("certs/server.pem")));
        QFile key(mailTestFile(QStringLiteral("certs/server-key.pem")));
        key.open(QIODevice::ReadOnly);
        m_client->setPrivateKey(QSslKey(&key, QSsl::Ec));
        m_client->startServerEncryption();
    }
    void drop() {
        if (m_client)
            QTimer::singleShot(0, m_client, [client = m_client] { client->abort(); });
    }

protected:
    void incomingConnection(qintptr descriptor) override {
        ++m_connections;
        auto* client = new QSslSocket(this);
        client->setSocketDescriptor(descriptor);
        m_client = client;
        m_buffer.clear();
        m_inData = false;
        connect(client, &QIODevice::readyRead, this, [this, client] {
            if (client != m_client)
                return;
            m_buffer += client->readAll();
            for (qsizetype end; (end = m_buffer.indexOf("\r\n")) >= 0;) {
                const QByteArray line = m_buffer.left(end);
                m_buffer.remove(0, end + 2);
                if (m_inData) {
                    if (line != ".") {
                        m_message += line + "\r\n";
                        continue;
                    }
                    m_inData = false;
                    deliver(m_message);
                    continue;
                }
                deliver(line);
            }
        });
        reply(greeting);
    }

private:
    void deliver(const QByteArray& line) {
        m_lines << line;
        if (onLine)
            onLine(*this, line);
        if (line.toUpper() == "DATA") {
            m_inData = true;
            m_message.clear();
        }
    }

    QSslSocket* m_client = nullptr;
    QByteArray m_buffer;
    QByteArray m_message;
    bool m_inData = false;
    QList<QByteArray> m_lines;
    int m_connections = 0;
};

// A server that follows the ordinary path: every command answered 250 (DATA 354, QUIT 221).
inline void answerLikeAServer(ScriptedPeer& peer, const QByteArray& line) {
    const QByteArray command = line.left(4).toUpper();
    if (command == "DATA")
        peer.reply(QByteArrayLiteral("354 go ahead\r\n"));
    else if (command == "QUIT")
        peer.reply(QByteArrayLiteral("221 bye\r\n"));
    else
        peer.reply(QByteArrayLiteral("250 OK\r\n"));
}

} // namespace braidmere::test
