/*
 * Finds a domain's mail exchanger without blocking. start reads the resolver file and takes the
 * local domain from it, or else from the reverse name of the first name server. ask then sends one
 * UDP MX question to that server, and readAnswers matches the answer by sender, id and domain. A
 * domain with no answers below the base domain is asked again one label shorter. A generation
 * counter makes late host look-ups harmless, and every outcome but cancel() ends in finish, which
 * closes the socket, stops the timer and emits finished once.
 */
#include "mail/MxLookup.h"

#include "core/AppContext.h"
#include "mail/AddressChecks.h"
#include "mail/DnsMessage.h"
#include "mail/SystemDnsSettings.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QUdpSocket>

namespace braidmere {

namespace {

// The last two labels of a domain (the whole of a one-label name).
QString lastTwoLabels(const QString& domain) {
    // "mail.corp.example.com" gives "example.com", and "localhost" stays "localhost".
    const QStringList labels = domain.split(u'.');
    return labels.size() >= 2 ? labels.mid(labels.size() - 2).join(u'.') : domain;
}

} // namespace

MxLookup::MxLookup(QObject* parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    // No answer within kAnswerWaitMs ends the look-up with the receive problem.
    connect(&m_timer, &QTimer::timeout, this, [this] { fail(kReceiveProblem); });
}

MxLookup::~MxLookup() {
    closeSocket();
}

void MxLookup::start(const QString& domain) {
    // Drops any earlier look-up: its socket and timer go, and the generation bump makes its
    // pending host look-up stale.
    cancel();
    m_running = true;
    const int generation = ++m_generation;
    m_requested = TrimBlanks(domain);
    Q_EMIT Status(m_requested.isEmpty() ? QStringLiteral("Performing MX Query")
                                        : QStringLiteral("Performing MX Query, Domain: ") + m_requested);
    // The path of the resolver file comes from the settings.
    const SystemDnsSettings system = ReadSystemDnsSettings(app().settings().value(keys::MailResolverFile));
    m_servers = system.servers;
    m_port = quint16(app().settings().value(keys::MailDnsPort));
    // With no name server the look-up ends inside this call, so finished is emitted before start()
    // returns.
    if (m_servers.isEmpty())
        return fail(kNoServers);
    if (!system.domain.isEmpty())
        return useLocalDomain(system.domain);
    // Without a domain of its own, the machine's domain is that of its name server's host name.
    QHostInfo::lookupHost(m_servers.first(), this, [this, generation](const QHostInfo& info) {
        if (generation != m_generation)
            return;
        const QString name = info.error() == QHostInfo::NoError ? TrimBlanks(info.hostName()) : QString();
        // A reverse answer that is only the address again, or nothing, gives no local domain. A
        // blank request then fails in ask as having no domain.
        if (name == m_servers.first() || name.isEmpty())
            return useLocalDomain({});
        const qsizetype dot = name.indexOf(u'.');
        // "ns1.corp.example.com" gives the local domain "corp.example.com" and the base domain
        // "example.com".
        m_localDomain = dot < 0 ? QString() : name.mid(dot + 1);
        m_baseDomain = lastTwoLabels(name);
        ask(m_requested.isEmpty() ? m_localDomain : m_requested);
    });
}

void MxLookup::useLocalDomain(const QString& domain) {
    m_localDomain = domain;
    m_baseDomain = domain.isEmpty() ? QString() : lastTwoLabels(domain);
    ask(m_requested.isEmpty() ? m_localDomain : m_requested);
}

void MxLookup::ask(const QString& domain) {
    // Anything under five characters counts as no domain: "a.bc" is refused and "ab.cd" is asked.
    if (domain.size() < 5)
        return fail(kNoDomain);
    m_currentDomain = domain;
    closeSocket();
    // The first server entry must be an IP address literal. A name there ends the look-up with no
    // exchange.
    m_server = QHostAddress(m_servers.first());
    if (m_server.isNull())
        return finish({});
    // A random 16-bit id, so that ReadMxAnswer can tell the answer to this question from any
    // other.
    m_id = quint16(QRandomGenerator::system()->bounded(0x10000));
    const QByteArray query = BuildMxQuery(m_id, domain);
    if (query.isEmpty())
        return fail(kNoDomain);
    // Each question gets its own socket, and closeSocket above has let the previous one go.
    m_socket = new QUdpSocket(this);
    connect(m_socket, &QUdpSocket::readyRead, this, &MxLookup::readAnswers);
    // A datagram written short counts as a failed send.
    if (m_socket->writeDatagram(query, m_server, m_port) != query.size())
        return fail(kSendProblem);
    m_timer.start(kAnswerWaitMs);
}

void MxLookup::readAnswers() {
    while (m_socket && m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        // Only the server asked can answer; anything else is passed over, as is an answer to another
        // question.
        if (!datagram.senderAddress().isEqual(m_server, QHostAddress::TolerantConversion) ||
            datagram.senderPort() != m_port)
            continue;
        const MxAnswer answer = ReadMxAnswer(datagram.data(), m_id, m_currentDomain);
        if (answer.kind == MxAnswer::Kind::NotOurs)
            continue;
        if (answer.kind == MxAnswer::Kind::Malformed)
            return fail(kReadProblem);
        // For base "example.com", an empty answer for "sales.corp.example.com" is asked again as
        // "corp.example.com" and then "example.com". At the base itself indexOf gives 0, so the
        // look-up stops there.
        if (answer.answerCount == 0 && !m_baseDomain.isEmpty() && m_currentDomain.indexOf(m_baseDomain) > 0) {
            const qsizetype dot = m_currentDomain.indexOf(u'.');
            if (dot >= 0)
                return ask(m_currentDomain.mid(dot + 1));
        }
        // The exchange may be empty when even the last domain asked had none.
        return finish(answer.exchange);
    }
}

void MxLookup::fail(const QString& message) {
    Q_EMIT Status(message);
    finish({});
}

void MxLookup::finish(const QString& exchange) {
    closeSocket();
    m_running = false;
    // The generation bump makes a host look-up still out ignore its answer.
    ++m_generation;
    Q_EMIT finished(exchange);
}

void MxLookup::cancel() {
    closeSocket();
    m_running = false;
    ++m_generation;
}

void MxLookup::closeSocket() {
    m_timer.stop();
    if (m_socket) {
        // The socket is disconnected first so no later readyRead reaches readAnswers. deleteLater
        // is used because this can run inside readAnswers, from the socket's own signal.
        m_socket->disconnect(this);
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}

} // namespace braidmere
