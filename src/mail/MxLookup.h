#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>

class QUdpSocket;

namespace braidmere {

// Finds the mail exchanger of a domain (the exchange of lowest preference) by asking the machine's first
// name server directly over UDP, without blocking: start() returns at once, Status texts follow and then
// exactly one finished(), with the exchange or "" when none was found (the last Status text says why).
// The name servers and the machine's domain come from the resolver file of the settings, asked on the
// settings' DNS port.
class MxLookup : public QObject {
    Q_OBJECT
public:
    static inline const QString kNoServers = QStringLiteral("No DNS entries found, MX Query cannot contine.");
    static inline const QString kNoDomain = QStringLiteral("No Valid Domain Specified");
    static inline const QString kSendProblem = QStringLiteral("Problem sending MX query");
    static inline const QString kReceiveProblem = QStringLiteral("Problem receiving MX query");
    static inline const QString kReadProblem = QStringLiteral("Problem reading MX query answer");
    // How long the name server has to answer each question.
    static constexpr int kAnswerWaitMs = 2000;

    explicit MxLookup(QObject* parent = nullptr);
    ~MxLookup() override;

    // Looks up the exchange of `domain` ("" or blanks: of the machine's own domain). A domain with no
    // records of its own below the machine's base domain (its last two labels) is asked again one label
    // shorter, down to the base domain.
    void start(const QString& domain);
    // Ends a look-up under way; nothing more is reported.
    void cancel();
    bool running() const { return m_running; }

Q_SIGNALS:
    void Status(const QString& text);
    void finished(const QString& exchange);

private:
    void useLocalDomain(const QString& domain);
    void ask(const QString& domain);
    void readAnswers();
    void fail(const QString& message);
    void finish(const QString& exchange);
    void closeSocket();

    QString m_requested;
    QStringList m_servers;
    QString m_localDomain;
    QString m_baseDomain;
    QString m_currentDomain;
    QHostAddress m_server;
    quint16 m_port = 53;
    quint16 m_id = 0;
    QUdpSocket* m_socket = nullptr;
    QTimer m_timer;
    bool m_running = false;
    // Tells a host look-up that finishes after a cancel or a new start that it is stale.
    int m_generation = 0;
};

} // namespace braidmere
