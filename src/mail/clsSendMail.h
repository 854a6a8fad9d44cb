#pragma once

#include "mail/MailMessage.h"
#include "mail/MxLookup.h"
#include "mail/SmtpReplyReader.h"

#include <QFile>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QSslSocket;

namespace braidmere {

// Sends e-mail through an SMTP server. A caller sets the properties (server settings first, then the
// addresses, so that they are checked under the delimiter and the check that apply), optionally calls
// Connect() to keep one session open over several messages, and calls Send() once per message.
//
// Property writes never fail: a value found wrong puts a message into the pending list, and a later write
// that finds the value sound takes it out again. Send() refuses while the list holds anything.
//
// Nothing here waits: the session is driven by its socket's signals. Send() checks, starts and returns;
// the outcome comes later as exactly one SendSuccesful or SendFailed, after Status texts and Progress
// percentages. A session that logs in is moved to TLS when the server offers STARTTLS (its certificate
// checked); a password goes over a connection that is not encrypted only while AllowUnencryptedLogin is
// on. Each instance has a socket of its own.
class clsSendMail : public QObject {
    Q_OBJECT
public:
    // The pending-list messages and the failures that SendFailed reports.
    static inline const QString kInvalidSender = QStringLiteral("Missing or Invalid Sender E-mail Address");
    static inline const QString kInvalidRecipient =
        QStringLiteral("Missing or Invalid Recipient E-mail Address");
    static inline const QString kInvalidCc = QStringLiteral("Invalid Cc: Recipient E-mail Address");
    static inline const QString kInvalidBcc = QStringLiteral("Invalid Bcc: Recipient E-mail Address");
    static inline const QString kMissingAttachment =
        QStringLiteral("The file you tried to attach does not exist");
    static inline const QString kInvalidSmtpHost = QStringLiteral("Invalid or Missing SMTP Host Name");
    static inline const QString kInvalidPop3Host = QStringLiteral("Invalid or Missing POP3 Host Name");
    static inline const QString kInvalidPort = QStringLiteral("Invalid Remote Port");
    static inline const QString kHtmlNeedsMime = QStringLiteral("Sending HTML requires MIME encoding");
    static inline const QString kNoRecipient = QStringLiteral("No Recipient E-mail Address Specified");
    static inline const QString kTooManyRecipients = QStringLiteral("Too many recipients");
    static inline const QString kTimeout =
        QStringLiteral("Timeout occurred: The SMTP Host did not respond to the request");
    static inline const QString kPop3Timeout =
        QStringLiteral("Timeout occurred: The POP3 Host did not respond to the request");
    static inline const QString kSocketNotOpen = QStringLiteral("Socket not Open");
    static inline const QString kSmtpNotEncrypted =
        QStringLiteral("The SMTP Host offers no encryption (STARTTLS): the password was not sent");
    static inline const QString kPop3NotEncrypted =
        QStringLiteral("The POP3 Host offers no encryption (STLS): the password was not sent");
    static inline const QString kBusy = QStringLiteral("Another message is still being sent");
    static inline const QString kCancelled = QStringLiteral("Sending Cancelled");
    // The message of a header value holding CR, LF or NUL, which would end its header line early.
    static QString lineBreakIn(const QString& what);

    explicit clsSendMail(QObject* parent = nullptr);
    ~clsSendMail() override;

    bool AsHTML() const { return m_mail.asHtml; }
    void setAsHTML(bool NewValue) { m_mail.asHtml = NewValue; }
    QString Attachment() const;
    void setAttachment(const QString& NewValue);
    QString BccRecipient() const { return m_mail.bcc.join(m_delimiter); }
    void setBccRecipient(const QString& NewValue);
    QString CcDisplayName() const { return m_mail.ccNames.join(m_delimiter); }
    void setCcDisplayName(const QString& NewValue);
    QString CcRecipient() const { return m_mail.cc.join(m_delimiter); }
    void setCcRecipient(const QString& NewValue);
    int ConnectRetry() const { return m_connectRetry; }
    void setConnectRetry(int NewValue);
    int ConnectTimeout() const { return m_connectTimeout; }
    void setConnectTimeout(int NewValue);
    QString ContentBase() const { return m_mail.contentBase; }
    void setContentBase(const QString& NewValue);
    QString Delimiter() const { return m_delimiter; }
    void setDelimiter(const QString& NewValue) { m_delimiter = NewValue.left(1); }
    int EmailAddressValidation() const { return m_emailValidation; }
    void setEmailAddressValidation(int NewValue);
    int EncodeType() const { return m_mail.encodeType; }
    void setEncodeType(int NewValue);
    QString from() const { return m_mail.from; }
    void setFrom(const QString& NewValue);
    QString FromDisplayName() const { return m_mail.fromDisplayName; }
    void setFromDisplayName(const QString& NewValue);
    int MaxRecipients() const { return m_maxRecipients; }
    void setMaxRecipients(int NewValue);
    // The text as it will be sent (line ends, dot-stuffing and long lines made safe).
    QString Message() const { return m_mail.message; }
    void setMessage(const QString& NewValue);
    int MessageTimeout() const { return m_messageTimeout; }
    void setMessageTimeout(int NewValue);
    // Write only: the password is kept for the sessions of this instance and never stored or read back.
    void setPassword(const QString& NewValue) { m_password = NewValue; }
    bool PersistentSettings() const { return m_persistent; }
    void setPersistentSettings(bool NewValue);
    int Priority() const { return m_mail.priority; }
    void setPriority(int NewValue);
    // "High", "Normal" or "Low" after a priority of 1, 3 or 5; another priority leaves it as it was.
    QString PriorityWord() const { return m_mail.priorityWord; }
    bool Receipt() const { return m_mail.receipt; }
    void setReceipt(bool NewValue) { m_mail.receipt = NewValue; }
    QString Recipient() const { return m_mail.to.join(m_delimiter); }
    void setRecipient(const QString& NewValue);
    QString RecipientDisplayName() const { return m_mail.toNames.join(m_delimiter); }
    void setRecipientDisplayName(const QString& NewValue);
    QString ReplyToAddress() const { return m_mail.replyTo; }
    void setReplyToAddress(const QString& NewValue);
    // The hosts read back the last value their check accepted; a check that asks the network (host check
    // modes 2 and 3) finishes later, and Send() and Connect() wait for it.
    QString POP3Host() const { return m_pop3Host; }
    void setPOP3Host(const QString& NewValue);
    // The POP3 server's port: 110 unless set (a value outside 1 to 65,535 is ignored).
    int POP3Port() const { return m_pop3Port; }
    void setPOP3Port(int NewValue);
    QString SMTPHost() const { return m_smtpHost; }
    void setSMTPHost(const QString& NewValue);
    int SMTPHostValidation() const { return m_hostValidation; }
    void setSMTPHostValidation(int NewValue);
    int SMTPPort() const { return m_port; }
    void setSMTPPort(int NewValue);
    QString Subject() const { return m_mail.subject; }
    void setSubject(const QString& NewValue);
    bool UseAuthentication() const { return m_useAuthentication; }
    void setUseAuthentication(bool NewValue);
    bool UsePopAuthentication() const { return m_usePopAuthentication; }
    void setUsePopAuthentication(bool NewValue);
    QString Username() const { return m_username; }
    void setUsername(const QString& NewValue);
    // Whether a password may go over a connection that is not encrypted; off unless the owner said so.
    bool AllowUnencryptedLogin() const { return m_allowUnencryptedLogin; }
    void setAllowUnencryptedLogin(bool NewValue);
    // Certificate authorities trusted besides the system's when a server's certificate is checked.
    void setTrustedCertificates(const QList<QSslCertificate>& authorities) { m_trusted = authorities; }

    // The problems a Send() would report now, in the order found.
    QStringList pendingErrors() const { return m_errors; }
    // A send, or a session that Connect() started, is under way.
    bool busy() const;

    // Starts a session that stays open over the following messages until Disconnect(). False when it
    // could not start (its failure is reported by SendFailed); a Send() made while it connects runs when
    // it is ready.
    bool Connect();
    // Ends the session (and a send under way, which then fails as cancelled).
    void Disconnect();
    // Sends the message the properties describe; see the class comment.
    void Send();

Q_SIGNALS:
    void SendSuccesful();
    void SendFailed(const QString& Explanation);
    void Status(const QString& text);
    void Progress(int PercentComplete);

private:
    enum class Phase {
        Idle, // nothing under way; a session may be kept open
        WaitingForChecks,
        LookingUpMx,
        PopConnecting,
        PopGreeting,
        PopStls,
        PopTls,
        PopUser,
        PopPass,
        PopQuit,
        Connecting,
        Greeting,
        Hello,
        StartTls,
        Tls,
        Auth,
        MailFrom,
        RcptTo,
        Data,
        Content,
        Drain,
        EndOfData,
        Quitting,
    };
    enum class HostKind { Smtp, Pop3 };
    struct HostCheck {
        int generation = 0;
        bool pending = false;
    };

    // Pending problems.
    void AddError(const QString& message);
    void RemoveError(const QString& message);
    void setProblem(const QString& message, bool present);
    void FailSend();
    void fail(const QString& message);
    void ReportTimeout() { fail(kTimeout); }

    // Settings.
    void loadSettings();
    template <class T, class V>
    void save(const T& key, const V& value);

    // Property helpers.
    QStringList splitList(const QString& value) const;
    QStringList cleanList(const QString& value) const;
    void setAddressList(QStringList& list, const QString& value, const QString& message);
    void setNameList(QStringList& list, const QString& value, const QString& what);
    void setHost(HostKind kind, QString value);
    void lookUpHost(HostKind kind, const QString& name, bool ping);
    void acceptHost(HostKind kind, const QString& value);
    void rejectHost(HostKind kind);
    void pingHost(HostKind kind, const QString& address);
    void hostCheckDone();
    bool hostChecksPending() const { return m_smtpCheck.pending || m_popCheck.pending; }

    // The session.
    bool starting() const;
    void beginSend();
    bool startSession();
    bool startLogins();
    void startSmtp();
    void connectAttempt(const QString& host, quint16 port);
    void connectTimedOut(const QString& host, quint16 port, const QString& timeoutMessage);
    void arm(int milliseconds, std::function<void()> onTimeout);
    void onConnected();
    void onReadyRead();
    void onBytesWritten(qint64 bytes);
    void onError();
    void onDisconnected();
    void onEncrypted();
    void handlePop3Reply(const ServerReply& reply);
    void handleSmtpReply(const ServerReply& reply);
    void startTls();
    QString helloDomain() const;
    void helloAnswered(const ServerReply& reply);
    void answerLoginPrompt(const ServerReply& reply);
    void sessionReady();
    void startEnvelope();
    void nextRecipient();
    void startContent();
    void nextAttachment();
    void streamBlock();
    void startDrain();
    void finishContent();
    void messageAccepted();
    void closeSession(std::function<void()> afterQuit = {});
    void finishQuit();
    void abortSocket();
    void sendLine(const QString& line);
    void write(const QByteArray& bytes);
    qint64 bytesPending() const;
    bool socketConnected() const;
    bool inMessage() const;

    // Properties.
    MailMessage m_mail;
    QString m_delimiter = QStringLiteral(";");
    int m_connectRetry = 4;
    int m_connectTimeout = 40;
    int m_emailValidation = 1;
    int m_maxRecipients = 100;
    int m_messageTimeout = 60;
    bool m_persistent = false;
    QString m_pop3Host;
    int m_pop3Port = 110;
    QString m_smtpHost;
    int m_hostValidation = 3;
    int m_port = 25;
    bool m_useAuthentication = false;
    bool m_usePopAuthentication = false;
    QString m_username;
    QString m_password;
    bool m_allowUnencryptedLogin = false;
    QList<QSslCertificate> m_trusted;
    QStringList m_errors;
    HostCheck m_smtpCheck;
    HostCheck m_popCheck;

    // The session.
    QSslSocket* m_socket = nullptr;
    SmtpReplyReader m_reader;
    MxLookup m_mx;
    QTimer m_timer;
    std::function<void()> m_onTimeout;
    std::function<void()> m_afterQuit;
    Phase m_phase = Phase::Idle;
    int m_attempts = 0;
    bool m_stayConnected = false;
    bool m_sessionUp = false;
    bool m_sendActive = false;
    bool m_sendQueued = false;
    bool m_connectWaiting = false;
    bool m_sendWaiting = false;
    // Settings being loaded are not written back.
    bool m_loading = false;
    // Inside a public call: an outcome found there is reported once the call has returned.
    int m_callDepth = 0;
    int m_loginPrompts = 0;
    QString m_localHostName;
    int m_lookupGeneration = 0;

    // The message under way.
    bool m_related = false;
    QString m_boundary;
    QStringList m_envelope;
    qsizetype m_rcptIndex = 0;
    qsizetype m_attachmentIndex = 0;
    QFile m_file;
    qint64 m_bytesSent = 0;
    qint64 m_messageSize = 0;
    int m_lastPercent = 0;
    qint64 m_drainNoted = 0;
};

} // namespace braidmere
