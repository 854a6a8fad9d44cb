/*
 * Sends one message at a time over SMTP, optionally after a POP3 log-in, as a state machine driven
 * by socket signals and one single-shot timer. The property setters trim and check their values
 * and record each problem in m_errors, and beginSend fails on any problem still listed before it
 * connects. Host checks can run in the background, and Send() and Connect() wait for them. m_phase
 * decides what each reply means: greeting, HELO or EHLO, optional STARTTLS and AUTH LOGIN, then
 * MAIL FROM, RCPT TO, DATA, the streamed content and the final dot. Each failure ends in FailSend,
 * and a session closes with QUIT unless Connect() asked it to stay.
 */
#include "mail/clsSendMail.h"

#include "core/AppContext.h"
#include "mail/AddressChecks.h"
#include "mail/MailComposition.h"
#include "mail/MailEncodings.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QSignalBlocker>
#include <QSslConfiguration>
#include <QSslSocket>

#include <algorithm>
#include <cmath>
#include <utility>

namespace braidmere {

namespace {

// An attachment goes out in blocks of 200 Base64 lines (57 bytes each) or 50 uuencode lines (45 bytes
// each); the next block follows when the socket reports progress, or after two seconds.
constexpr qint64 kBase64Block = 11400;
// 50 lines of 45 bytes, 2250 bytes, so every block but a file's last splits into whole lines.
constexpr qint64 kUuLineBytes = 45;
constexpr qint64 kUuBlock = 50 * kUuLineBytes;
constexpr int kBlockWaitMs = 2000;
// After each attachment the socket may hold this much unsent before the message goes on.
constexpr qint64 kDrainBytes = 4096;
// The whole AUTH LOGIN exchange has this long. Answering a prompt does not re-arm it.
constexpr int kLoginWaitMs = 5000;
// How long a QUIT's answer or the server's close is awaited before the connection is cut, here and
// in the destructor.
constexpr int kQuitWaitMs = 2000;

// CR, LF or NUL would end or cut an SMTP line. A value holding one is recorded as a problem, and
// that problem stops the send.
bool holdsLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar(0));
}

bool anyLineBreak(const QStringList& list) {
    for (const QString& entry : list)
        if (holdsLineBreak(entry))
            return true;
    return false;
}

// The only success codes for ordinary commands. 235 (login accepted) and 354 (start mail input)
// are checked on their own where a phase expects them.
bool positive(int code) {
    return code == 220 || code == 221 || code == 250 || code == 251;
}

// RAII count of the public calls under way, so that an outcome found inside one is reported after it.
class CallScope {
public:
    explicit CallScope(int& depth)
        : m_depth(depth) {
        ++m_depth;
    }
    ~CallScope() { --m_depth; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    int& m_depth;
};

} // namespace

QString clsSendMail::lineBreakIn(const QString& what) {
    return QStringLiteral("Invalid %1: it holds a line break or a NUL character").arg(what);
}

clsSendMail::clsSendMail(QObject* parent)
    : QObject(parent)
    , m_socket(new QSslSocket(this)) {
    m_timer.setSingleShot(true);
    // The handler is taken out before it runs, so a handler that arms the next time-out keeps the
    // one it set.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (auto handler = std::exchange(m_onTimeout, nullptr))
            handler();
    });
    connect(m_socket, &QAbstractSocket::connected, this, &clsSendMail::onConnected);
    connect(m_socket, &QIODevice::readyRead, this, &clsSendMail::onReadyRead);
    connect(m_socket, &QIODevice::bytesWritten, this, &clsSendMail::onBytesWritten);
    // Encrypted progress is passed on as 0 bytes. It moves the content and drain steps on under
    // TLS without changing the percentage.
    connect(m_socket, &QSslSocket::encryptedBytesWritten, this, [this] { onBytesWritten(0); });
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &clsSendMail::onError);
    connect(m_socket, &QAbstractSocket::disconnected, this, &clsSendMail::onDisconnected);
    connect(m_socket, &QSslSocket::encrypted, this, &clsSendMail::onEncrypted);
    connect(&m_mx, &MxLookup::Status, this, &clsSendMail::Status);
    // The result is used only while a session still waits for it; after a cancel or a failure the
    // phase is no longer LookingUpMx.
    connect(&m_mx, &MxLookup::finished, this, [this](const QString& exchange) {
        if (m_phase != Phase::LookingUpMx)
            return;
        if (exchange.isEmpty()) {
            AddError(kInvalidSmtpHost);
            return FailSend();
        }
        // The exchange becomes the SMTP host for this session and later ones, without a host check
        // and without being stored.
        m_smtpHost = exchange;
        startLogins();
    });
    loadSettings();
}

clsSendMail::~clsSendMail() {
    // The caller is gone with this object: nothing more is reported, and a session still open says QUIT
    // on its own (a message cut off half-way is dropped by the server when the connection closes).
    blockSignals(true);
    m_mx.cancel();
    m_timer.stop();
    m_socket->disconnect(this);
    // With no connection, or in the middle of the message text where QUIT would read as text, the
    // socket is cut at once.
    if (m_socket->state() != QAbstractSocket::ConnectedState || inMessage()) {
        m_socket->abort();
        return;
    }
    // Otherwise the socket is detached to live on alone. It deletes itself when the server closes,
    // or is aborted after kQuitWaitMs; that timer's context is the socket, so it is dropped if the
    // socket goes first.
    QSslSocket* socket = m_socket;
    socket->setParent(nullptr);
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kQuitWaitMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->write("QUIT\r\n");
    socket->disconnectFromHost();
}

// --- Pending problems ------------------------------------------------------------------------------

void clsSendMail::AddError(const QString& message) {
    // Matched regardless of case, so a problem reported by several setters is listed once.
    if (!m_errors.contains(message, Qt::CaseInsensitive))
        m_errors << message;
}

void clsSendMail::RemoveError(const QString& message) {
    // Removes every entry equal to the message, regardless of case.
    m_errors.removeIf([&](const QString& entry) { return entry.compare(message, Qt::CaseInsensitive) == 0; });
}

void clsSendMail::setProblem(const QString& message, bool present) {
    if (present)
        AddError(message);
    else
        RemoveError(message);
}

void clsSendMail::FailSend() {
    // Each problem is followed by CR LF, in the order recorded. The list is then emptied so the
    // next send starts with none.
    QString explanation;
    for (const QString& message : std::as_const(m_errors))
        explanation += message + QStringLiteral("\r\n");
    m_errors.clear();
    // SendFailed is owed only when something was under way: a send, a session in any phase, or a
    // public call. So a Connect() that fails reports it too.
    const bool owed = m_sendActive || m_phase != Phase::Idle || m_callDepth > 0;
    // Every waiting flag goes with the send, so a host check that ends later finds nothing to
    // resume.
    m_sendActive = m_sendQueued = m_sendWaiting = m_connectWaiting = false;
    m_mx.cancel();
    m_file.close();
    // An open socket is closed through closeSession (QUIT, or cut mid-message), which sets the
    // phase.
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        closeSession();
    else
        m_phase = Phase::Idle;
    if (!owed)
        return;
    // Inside Connect(), Disconnect() or Send() the signal is queued, so the caller gets it only
    // after that call has returned.
    if (m_callDepth > 0)
        QMetaObject::invokeMethod(
            this, [this, explanation] { Q_EMIT SendFailed(explanation); }, Qt::QueuedConnection);
    else
        Q_EMIT SendFailed(explanation);
}

void clsSendMail::fail(const QString& message) {
    AddError(message);
    FailSend();
}

// --- Settings ----------------------------------------------------------------------------------------

template <class T, class V>
void clsSendMail::save(const T& key, const V& value) {
    // Writes only when settings are kept, and not while loadSettings replays stored values through
    // the setters, so loading never writes back.
    if (m_persistent && !m_loading)
        app().settings().setValue(key, value);
}

void clsSendMail::loadSettings() {
    Settings& settings = app().settings();
    m_allowUnencryptedLogin = settings.value(keys::MailAllowUnencryptedLogin);
    m_persistent = settings.value(keys::MailPersistentSettings);
    // From here the setters range-check stored values as they do typed ones, while save() stays
    // silent.
    m_loading = true;
    if (m_persistent) {
        // Stored values pass the checks typed ones do: a store edited by hand cannot set a time-out of
        // a day or a port of 0.
        m_mail.from = TrimBlanks(settings.value(keys::MailFrom));
        m_mail.fromDisplayName = TrimBlanks(settings.value(keys::MailFromDisplayName));
        m_pop3Host = settings.value(keys::MailPop3Host).remove(QChar(0));
        m_smtpHost = settings.value(keys::MailRemoteHost).remove(QChar(0));
        setSMTPPort(settings.value(keys::MailRemotePort));
        m_hostValidation = settings.value(keys::MailSMTPHostValidation);
        m_emailValidation = settings.value(keys::MailEmailValidation);
        setConnectTimeout(settings.value(keys::MailConnectTimeout));
        setMessageTimeout(settings.value(keys::MailMessageTimeout));
        setConnectRetry(settings.value(keys::MailConnectRetry));
        m_mail.encodeType = settings.value(keys::MailEncodeType);
        m_username = settings.value(keys::MailUsername);
        m_useAuthentication = settings.value(keys::MailUseAuthentication);
        m_usePopAuthentication = settings.value(keys::MailUsePopAuthentication);
        // A negative stored limit counts by its size, as in setMaxRecipients.
        m_maxRecipients = std::abs(settings.value(keys::MailMaxRecipients));
        setProblem(kInvalidSender, holdsLineBreak(m_mail.from));
        setProblem(lineBreakIn(QStringLiteral("Sender Display Name")),
                   holdsLineBreak(m_mail.fromDisplayName));
    }
    m_loading = false;
    // A limit of zero or below becomes 100, whether settings are kept or not.
    if (m_maxRecipients <= 0)
        m_maxRecipients = 100;
}

// --- Properties --------------------------------------------------------------------------------------

QStringList clsSendMail::splitList(const QString& value) const {
    // Empty input gives no entries, not one empty entry.
    if (value.isEmpty())
        return {};
    if (m_delimiter.isEmpty())
        return {value};
    // Empty parts are kept: "a;;b" with ";" as the delimiter gives three entries, the middle one
    // empty.
    return value.split(m_delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}

QStringList clsSendMail::cleanList(const QString& value) const {
    QStringList list = splitList(value);
    // Only CR LF pairs and tabs are removed. A lone CR or LF stays for anyLineBreak to find, so
    // "a\r\nb" becomes "ab" while "a\nb" is flagged.
    for (QString& entry : list)
        entry = TrimBlanks(entry).remove(QStringLiteral("\r\n")).remove(u'\t');
    return list;
}

void clsSendMail::setNameList(QStringList& list, const QString& value, const QString& what) {
    list = cleanList(value);
    setProblem(lineBreakIn(what), anyLineBreak(list));
}

void clsSendMail::setAddressList(QStringList& list, const QString& value, const QString& message) {
    list = cleanList(value);
    // A line break left in an address would end its command line early: it is never sent, whatever the
    // address check.
    bool wrong = anyLineBreak(list);
    // Mode 1 checks each address as typed, before trimming. Other modes check only for line
    // breaks.
    if (!wrong && m_emailValidation == 1) {
        for (const QString& part : splitList(value)) {
            if (!IsValidEmailAddress(part)) {
                wrong = true;
                break;
            }
        }
    }
    setProblem(message, wrong);
}

QString clsSendMail::Attachment() const {
    QStringList paths;
    for (const MailAttachment& attachment : m_mail.attachments)
        paths << attachment.path;
    return paths.join(m_delimiter);
}

void clsSendMail::setAttachment(const QString& NewValue) {
    // A new value replaces the whole list, and the totals are summed again from the files found.
    m_mail.attachments.clear();
    m_mail.attachmentBytes = 0;
    m_mail.attachmentNameChars = 0;
    for (const QString& path : splitList(NewValue))
        m_mail.attachments.append({path, {}, false});
    RemoveError(kMissingAttachment);
    bool badName = false;
    for (MailAttachment& attachment : m_mail.attachments) {
        const QFileInfo file(attachment.path);
        // The first path that is no existing file records the problem and stops the loop. That
        // entry and every later one are left without a name or size.
        if (!file.isFile()) {
            AddError(kMissingAttachment);
            break;
        }
        // The name follows the last backslash or slash: "C:\docs\a.pdf" and "/tmp/a.pdf" both give
        // "a.pdf", and a path with neither is its own name.
        attachment.name = attachment.path.mid(
            qMax(attachment.path.lastIndexOf(u'\\'), attachment.path.lastIndexOf(u'/')) + 1);
        badName = badName || holdsLineBreak(attachment.name);
        m_mail.attachmentBytes += file.size();
        m_mail.attachmentNameChars += attachment.name.size();
    }
    setProblem(lineBreakIn(QStringLiteral("Attachment File Name")), badName);
}

void clsSendMail::setBccRecipient(const QString& NewValue) {
    setAddressList(m_mail.bcc, NewValue, kInvalidBcc);
}

void clsSendMail::setCcDisplayName(const QString& NewValue) {
    setNameList(m_mail.ccNames, NewValue, QStringLiteral("Cc: Display Name"));
}

void clsSendMail::setCcRecipient(const QString& NewValue) {
    setAddressList(m_mail.cc, NewValue, kInvalidCc);
}

void clsSendMail::setConnectRetry(int NewValue) {
    // Outside 1 to 20 the previous count stays, and the count that results is what gets stored.
    if (NewValue >= 1 && NewValue <= 20)
        m_connectRetry = NewValue;
    save(keys::MailConnectRetry, m_connectRetry);
}

void clsSendMail::setConnectTimeout(int NewValue) {
    // Seconds, 1 to 120; any other value keeps the previous time-out.
    if (NewValue >= 1 && NewValue <= 120)
        m_connectTimeout = NewValue;
    save(keys::MailConnectTimeout, m_connectTimeout);
}

void clsSendMail::setContentBase(const QString& NewValue) {
    QString base = NewValue;
    if (!base.isEmpty()) {
        base.replace(u'\\', u'/');
        if (!base.contains(QStringLiteral("http://"), Qt::CaseInsensitive))
            base.prepend(QStringLiteral("http://"));
        if (!base.endsWith(u'/'))
            base.append(u'/');
    }
    m_mail.contentBase = base;
    setProblem(lineBreakIn(QStringLiteral("Content Base")), holdsLineBreak(base));
}

void clsSendMail::setEmailAddressValidation(int NewValue) {
    m_emailValidation = NewValue;
    save(keys::MailEmailValidation, NewValue);
}

void clsSendMail::setEncodeType(int NewValue) {
    m_mail.encodeType = NewValue;
    save(keys::MailEncodeType, NewValue);
}

void clsSendMail::setFrom(const QString& NewValue) {
    // The sender is stored trimmed, while the address check below runs on the value as typed.
    m_mail.from = TrimBlanks(NewValue);
    QStringList sender;
    // The check sets or clears kInvalidSender through a list used only for this.
    setAddressList(sender, NewValue, kInvalidSender);
    // cleanList drops CR LF pairs before its own check, so a pair still in the trimmed sender is
    // caught here.
    if (holdsLineBreak(m_mail.from))
        AddError(kInvalidSender);
    // The value is stored as typed; loadSettings trims it when it is read back.
    save(keys::MailFrom, NewValue);
}

void clsSendMail::setFromDisplayName(const QString& NewValue) {
    m_mail.fromDisplayName = TrimBlanks(NewValue);
    setProblem(lineBreakIn(QStringLiteral("Sender Display Name")), holdsLineBreak(NewValue));
    save(keys::MailFromDisplayName, NewValue);
}

void clsSendMail::setMaxRecipients(int NewValue) {
    m_maxRecipients = std::abs(NewValue);
    save(keys::MailMaxRecipients, m_maxRecipients);
}

void clsSendMail::setMessage(const QString& NewValue) {
    m_mail.message = PrepareMessageText(NewValue);
    const QByteArray bytes = MailBytes(m_mail.message);
    // Any byte above 126, DEL included, counts as eight-bit, checked on the bytes as they will be
    // sent.
    m_mail.hasEightBit = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return quint8(c) > 126; });
}

void clsSendMail::setMessageTimeout(int NewValue) {
    m_messageTimeout = std::abs(NewValue);
    save(keys::MailMessageTimeout, m_messageTimeout);
}

void clsSendMail::setPersistentSettings(bool NewValue) {
    m_persistent = NewValue;
    save(keys::MailPersistentSettings, NewValue);
}

void clsSendMail::setPriority(int NewValue) {
    m_mail.priority = NewValue;
    // Only 1, 3 and 5 have a word. Any other number is kept while the word stays as it was.
    if (NewValue == 1)
        m_mail.priorityWord = QStringLiteral("High");
    else if (NewValue == 3)
        m_mail.priorityWord = QStringLiteral("Normal");
    else if (NewValue == 5)
        m_mail.priorityWord = QStringLiteral("Low");
}

void clsSendMail::setRecipient(const QString& NewValue) {
    setAddressList(m_mail.to, NewValue, kInvalidRecipient);
}

void clsSendMail::setRecipientDisplayName(const QString& NewValue) {
    setNameList(m_mail.toNames, NewValue, QStringLiteral("Recipient Display Name"));
}

void clsSendMail::setReplyToAddress(const QString& NewValue) {
    m_mail.replyTo = TrimBlanks(NewValue);
    setProblem(lineBreakIn(QStringLiteral("Reply-To Address")), holdsLineBreak(m_mail.replyTo));
}

void clsSendMail::setPOP3Host(const QString& NewValue) {
    setHost(HostKind::Pop3, NewValue);
}

void clsSendMail::setPOP3Port(int NewValue) {
    if (NewValue >= 1 && NewValue <= 65535)
        m_pop3Port = NewValue;
}

void clsSendMail::setSMTPHost(const QString& NewValue) {
    setHost(HostKind::Smtp, NewValue);
}

void clsSendMail::setSMTPHostValidation(int NewValue) {
    m_hostValidation = NewValue;
    save(keys::MailSMTPHostValidation, NewValue);
    // The current SMTP host is checked again under the new mode, which may start a look-up that a
    // send will wait for.
    if (!m_smtpHost.isEmpty())
        setSMTPHost(m_smtpHost);
}

void clsSendMail::setSMTPPort(int NewValue) {
    // A port out of range records kInvalidPort and keeps the previous one, storing nothing; a
    // valid port clears the problem.
    if (NewValue < 1 || NewValue > 65535)
        return AddError(kInvalidPort);
    m_port = NewValue;
    save(keys::MailRemotePort, NewValue);
    RemoveError(kInvalidPort);
}

void clsSendMail::setSubject(const QString& NewValue) {
    m_mail.subject = NewValue;
    setProblem(lineBreakIn(QStringLiteral("Subject")), holdsLineBreak(NewValue));
}

void clsSendMail::setUseAuthentication(bool NewValue) {
    m_useAuthentication = NewValue;
    save(keys::MailUseAuthentication, NewValue);
}

void clsSendMail::setUsePopAuthentication(bool NewValue) {
    m_usePopAuthentication = NewValue;
    save(keys::MailUsePopAuthentication, NewValue);
}

void clsSendMail::setUsername(const QString& NewValue) {
    m_username = NewValue;
    setProblem(lineBreakIn(QStringLiteral("User Name")), holdsLineBreak(NewValue));
    save(keys::MailUsername, NewValue);
}

void clsSendMail::setAllowUnencryptedLogin(bool NewValue) {
    m_allowUnencryptedLogin = NewValue;
    save(keys::MailAllowUnencryptedLogin, NewValue);
}

// --- Host checks -------------------------------------------------------------------------------------

void clsSendMail::setHost(HostKind kind, QString value) {
    // NUL is dropped before any check, while CR or LF rejects the host.
    value.remove(QChar(0));
    HostCheck& check = kind == HostKind::Smtp ? m_smtpCheck : m_popCheck;
    // The new generation makes any look-up still out for the old value be ignored.
    ++check.generation;
    // A send waiting on the replaced check must not hang. It is resumed below, or by the look-up
    // this value starts.
    const bool wasPending = std::exchange(check.pending, false);
    // Empty is accepted as it is, and the session then looks up the exchange. Mode 1 checks the
    // name's form, mode 2 looks it up and pings it, mode 3 only looks it up, and any other mode
    // accepts it unchecked.
    if (value.isEmpty())
        acceptHost(kind, value);
    else if (holdsLineBreak(value))
        rejectHost(kind);
    else if (m_hostValidation == 1)
        IsValidDomain(value) ? acceptHost(kind, value) : rejectHost(kind);
    else if (m_hostValidation == 2 || m_hostValidation == 3)
        return lookUpHost(kind, TrimBlanks(value), m_hostValidation == 2);
    else
        acceptHost(kind, value);
    // A send waiting for the check this value replaced goes on, once this call has returned.
    if (wasPending)
        QMetaObject::invokeMethod(this, &clsSendMail::hostCheckDone, Qt::QueuedConnection);
}

void clsSendMail::lookUpHost(HostKind kind, const QString& name, bool ping) {
    // The name is looked up without blocking; Send() and Connect() wait for the answer.
    HostCheck& check = kind == HostKind::Smtp ? m_smtpCheck : m_popCheck;
    const int generation = check.generation;
    check.pending = true;
    // The answer comes on the event loop, and it counts only if no newer value has been set
    // meanwhile.
    QHostInfo::lookupHost(name, this, [this, kind, name, generation, ping](const QHostInfo& info) {
        HostCheck& current = kind == HostKind::Smtp ? m_smtpCheck : m_popCheck;
        if (current.generation != generation)
            return;
        current.pending = false;
        QString address;
        // The first IPv4 address is the one pinged. In ping mode a name with only IPv6 addresses
        // is rejected, since pingHost gets an empty address.
        for (const QHostAddress& found : info.addresses())
            if (address.isEmpty() && found.protocol() == QAbstractSocket::IPv4Protocol)
                address = found.toString();
        // A name that does not resolve, or resolves to nothing, is rejected and the earlier host
        // stays.
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
            rejectHost(kind);
        else if (ping)
            pingHost(kind, address);
        else
            acceptHost(kind, name);
        // Called whatever the outcome, so a waiting Send() or Connect() goes on. After a rejection
        // a waiting send then fails on the recorded problem.
        hostCheckDone();
    });
}

void clsSendMail::pingHost(HostKind kind, const QString& address) {
    QString answered = address, roundTrip, dataSize;
    bool dataMatch = false;
    // On success the host stored is `answered`, which starts as the IPv4 address found rather than
    // the name typed.
    if (!address.isEmpty() && Ping(answered, roundTrip, dataSize, dataMatch))
        acceptHost(kind, answered);
    else
        rejectHost(kind);
}

void clsSendMail::acceptHost(HostKind kind, const QString& value) {
    if (kind == HostKind::Smtp) {
        m_smtpHost = value;
        save(keys::MailRemoteHost, value);
        RemoveError(kInvalidSmtpHost);
    } else {
        m_pop3Host = value;
        save(keys::MailPop3Host, value);
        RemoveError(kInvalidPop3Host);
    }
}

void clsSendMail::rejectHost(HostKind kind) {
    // The rejected value is not stored, so the earlier host stays, but the problem stops any send
    // until a valid value clears it.
    AddError(kind == HostKind::Smtp ? kInvalidSmtpHost : kInvalidPop3Host);
}

void clsSendMail::hostCheckDone() {
    // Resumes only when both checks are done and something still waits; a Send() or Connect()
    // ended meanwhile has left this phase.
    if (hostChecksPending() || m_phase != Phase::WaitingForChecks)
        return;
    m_phase = Phase::Idle;
    const bool connectWaiting = std::exchange(m_connectWaiting, false);
    const bool sendWaiting = std::exchange(m_sendWaiting, false);
    // A waiting Connect() goes first. If its session cannot start, that failure is reported and a
    // waiting send is not begun.
    if (connectWaiting && !startSession())
        return;
    if (sendWaiting)
        beginSend();
}

// --- Connect, Disconnect, Send -----------------------------------------------------------------------

bool clsSendMail::busy() const {
    // Busy with a send, or with a session on its way that a Connect() asked for.
    return m_sendActive || starting();
}

bool clsSendMail::starting() const {
    switch (m_phase) {
    case Phase::WaitingForChecks:
        // Waiting for host checks counts as starting only for a Connect(); a send waiting alone
        // shows in m_sendActive.
        return m_connectWaiting;
    case Phase::LookingUpMx:
    case Phase::PopConnecting:
    case Phase::PopGreeting:
    case Phase::PopStls:
    case Phase::PopTls:
    case Phase::PopUser:
    case Phase::PopPass:
    case Phase::PopQuit:
    case Phase::Connecting:
    case Phase::Greeting:
    case Phase::Hello:
    case Phase::StartTls:
    case Phase::Tls:
    case Phase::Auth:
        return true;
    default:
        return false;
    }
}

bool clsSendMail::Connect() {
    CallScope call(m_callDepth);
    m_stayConnected = true;
    // A QUIT still awaited, with no send behind it, is cut short so a new session can start now.
    if (m_phase == Phase::Quitting && !m_sendActive)
        finishQuit();
    if (m_sessionUp && socketConnected() && m_phase == Phase::Idle)
        return true;
    // A session already being set up, or a send's own session, serves this Connect() too, and
    // m_stayConnected keeps it open afterwards.
    if (starting() || m_sendActive)
        return true;
    // With a host still being checked, hostCheckDone starts the session once the answers are in.
    if (hostChecksPending()) {
        m_phase = Phase::WaitingForChecks;
        m_connectWaiting = true;
        return true;
    }
    return startSession();
}

void clsSendMail::Disconnect() {
    CallScope call(m_callDepth);
    m_stayConnected = false;
    // Cancelling a send goes through fail, which reports kCancelled and closes the session.
    if (m_sendActive)
        return fail(kCancelled);
    // Already closing: the QUIT under way finishes on its own.
    if (m_phase == Phase::Quitting)
        return;
    m_connectWaiting = false;
    m_mx.cancel();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        closeSession();
    else
        m_phase = Phase::Idle;
}

void clsSendMail::Send() {
    CallScope call(m_callDepth);
    // A second Send() while one runs is refused without touching the first. The refusal is queued
    // so it arrives after this call.
    if (m_sendActive) {
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT SendFailed(kBusy + QStringLiteral("\r\n")); }, Qt::QueuedConnection);
        return;
    }
    // From here until SendSuccesful or SendFailed, the send counts as active.
    m_sendActive = true;
    // A host being checked is waited for, unless a session is already on its way.
    if (hostChecksPending() && (m_phase == Phase::Idle || m_phase == Phase::WaitingForChecks)) {
        m_phase = Phase::WaitingForChecks;
        m_sendWaiting = true;
        return;
    }
    beginSend();
}

void clsSendMail::beginSend() {
    if (m_mail.from.isEmpty())
        AddError(kInvalidSender);
    if (m_mail.asHtml && m_mail.encodeType == 1)
        AddError(kHtmlNeedsMime);
    // To, Cc and Bcc count together: with a limit of 100, 60 To and 41 Bcc addresses are too many.
    const qsizetype recipients = m_mail.to.size() + m_mail.cc.size() + m_mail.bcc.size();
    if (recipients == 0)
        AddError(kNoRecipient);
    if (recipients > m_maxRecipients)
        AddError(kTooManyRecipients);
    // Display names are padded with empty names, or cut, to match the addresses one for one.
    if (!m_mail.to.isEmpty())
        m_mail.toNames.resize(m_mail.to.size());
    if (!m_mail.cc.isEmpty())
        m_mail.ccNames.resize(m_mail.cc.size());
    // Problems the setters recorded earlier, such as a bad recipient, a missing attachment or a
    // line break, stop the send here along with the ones just found.
    if (!m_errors.isEmpty())
        return FailSend();

    // MarkEmbeddedFiles runs only when there are attachments. Its answer sets m_related, which the
    // message and attachment heads are composed with.
    m_related = !m_mail.attachments.isEmpty() && MarkEmbeddedFiles(m_mail);
    m_messageSize = EstimateMessageSize(m_mail, m_useAuthentication, m_username, m_password);
    // An open, idle session takes the message at once; otherwise the send is queued for
    // sessionReady.
    if (m_sessionUp && socketConnected() && m_phase == Phase::Idle)
        return startEnvelope();
    m_sendQueued = true;
    // A session already starting, for a Connect() or an MX look-up, picks the queued send up when
    // it is ready.
    if (!starting())
        startSession();
}

// --- The session -------------------------------------------------------------------------------------

bool clsSendMail::inMessage() const {
    // Between DATA's answer and the lone ".", a QUIT would be read as a line of the message.
    return m_phase == Phase::Data || m_phase == Phase::Content || m_phase == Phase::Drain;
}

bool clsSendMail::socketConnected() const {
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

void clsSendMail::arm(int milliseconds, std::function<void()> onTimeout) {
    m_onTimeout = std::move(onTimeout);
    // Each call replaces the previous handler, and a negative wait runs as zero, on the next turn
    // of the event loop.
    m_timer.start(qMax(0, milliseconds));
}

void clsSendMail::abortSocket() {
    m_timer.stop();
    m_onTimeout = nullptr;
    m_sessionUp = false;
    // Closed on purpose: its close and error reports are not the session's news.
    const QSignalBlocker quiet(m_socket);
    m_socket->abort();
}

bool clsSendMail::startSession() {
    m_afterQuit = nullptr;
    abortSocket();
    // With no SMTP host, the exchange of the machine's own domain is looked up first. The
    // constructor's MX handler then goes on with startLogins.
    if (m_smtpHost.isEmpty()) {
        m_phase = Phase::LookingUpMx;
        m_mx.start({});
        return true;
    }
    return startLogins();
}

bool clsSendMail::startLogins() {
    if (!m_usePopAuthentication) {
        startSmtp();
        return true;
    }
    Q_EMIT Status(QStringLiteral("Connecting to POP3 Server (") + m_pop3Host + QStringLiteral(")..."));
    // An empty POP3 host fails at once, and the false return tells Connect() and hostCheckDone
    // that nothing is under way.
    if (m_pop3Host.isEmpty()) {
        fail(kInvalidPop3Host);
        return false;
    }
    m_phase = Phase::PopConnecting;
    // POP3 replies are one line each; startSmtp switches the reader back.
    m_reader.setMode(SmtpReplyReader::Mode::Pop3);
    m_attempts = 0;
    connectAttempt(m_pop3Host, quint16(m_pop3Port));
    return true;
}

void clsSendMail::startSmtp() {
    abortSocket();
    m_phase = Phase::Connecting;
    m_reader.setMode(SmtpReplyReader::Mode::Smtp);
    m_attempts = 0;
    Q_EMIT Status(QStringLiteral("Connecting to SMTP Server (") + m_smtpHost + QStringLiteral(")..."));
    connectAttempt(m_smtpHost, quint16(m_port));
}

void clsSendMail::connectAttempt(const QString& host, quint16 port) {
    ++m_attempts;
    abortSocket();
    m_reader.clear();
    // Certificates in m_trusted are added to the default ones for this connection's TLS.
    if (!m_trusted.isEmpty()) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(m_trusted);
        m_socket->setSslConfiguration(configuration);
    }
    // The phase still tells POP3 from SMTP here, as no reply has come yet.
    const QString timeoutMessage = m_phase == Phase::PopConnecting ? kPop3Timeout : kTimeout;
    arm(m_connectTimeout * 1000,
        [this, host, port, timeoutMessage] { connectTimedOut(host, port, timeoutMessage); });
    m_socket->connectToHost(host, port);
}

void clsSendMail::connectTimedOut(const QString& host, quint16 port, const QString& timeoutMessage) {
    // Only time-outs are retried. With 3 tries of 10 seconds, attempts start at 0, 10 and 20 s,
    // and the failure comes at 40 s unless the last attempt connects first.
    if (m_attempts < m_connectRetry)
        return connectAttempt(host, port);
    // The last attempt goes on for as long again, the time the greeting would have had.
    arm(m_connectTimeout * 1000, [this, timeoutMessage] { fail(timeoutMessage); });
}

void clsSendMail::onConnected() {
    const bool pop = m_phase == Phase::PopConnecting;
    // A connected report in a phase that no longer expects one is passed over.
    if (!pop && m_phase != Phase::Connecting)
        return;
    m_phase = pop ? Phase::PopGreeting : Phase::Greeting;
    // The whole POP3 log-in has the connect time-out, as does the SMTP greeting.
    arm(m_connectTimeout * 1000, [this, pop] { fail(pop ? kPop3Timeout : kTimeout); });
    // POP3 goes on when its greeting arrives; the local name is only needed for SMTP's Message-ID.
    if (pop)
        return;
    // The local host's name, for the Message-ID, without waiting for it.
    const int generation = ++m_lookupGeneration;
    // The local address is looked up in reverse. A newer connection's generation makes an older
    // answer be dropped.
    const QString local = m_socket->localAddress().toString();
    m_localHostName.clear();
    QHostInfo::lookupHost(local, this, [this, generation, local](const QHostInfo& info) {
        const QString name = TrimBlanks(info.hostName());
        // An answer that is only the address again, or holds a line break, is not used, and
        // startContent then falls back to the SMTP host.
        if (generation == m_lookupGeneration && info.error() == QHostInfo::NoError && name != local &&
            !holdsLineBreak(name))
            m_localHostName = name;
    });
}

void clsSendMail::onReadyRead() {
    m_reader.feed(m_socket->readAll());
    while (std::optional<ServerReply> reply = m_reader.next()) {
        switch (m_phase) {
        case Phase::PopGreeting:
        case Phase::PopStls:
        case Phase::PopUser:
        case Phase::PopPass:
        case Phase::PopQuit:
            handlePop3Reply(*reply);
            break;
        case Phase::Idle:
        case Phase::PopConnecting:
        case Phase::PopTls:
        case Phase::WaitingForChecks:
        case Phase::LookingUpMx:
        case Phase::Connecting:
        case Phase::Tls:
            break; // nothing is asked: an unasked reply is passed over
        default:
            handleSmtpReply(*reply);
        }
    }
}

void clsSendMail::handlePop3Reply(const ServerReply& reply) {
    // A server without STLS answers -ERR, and the log-in goes on in plain text only when
    // unencrypted logins are allowed.
    if (reply.code == 0 && m_phase == Phase::PopStls) {
        if (!m_allowUnencryptedLogin)
            return fail(kPop3NotEncrypted);
        m_phase = Phase::PopUser;
        return sendLine(QStringLiteral("USER ") + m_username);
    }
    // Any answer but +OK ends the send, with the server's own text as the reason.
    if (reply.code != 1)
        return fail(reply.text());
    switch (m_phase) {
    case Phase::PopGreeting:
        m_phase = Phase::PopStls;
        return sendLine(QStringLiteral("STLS"));
    case Phase::PopStls:
        m_phase = Phase::PopTls;
        // Nothing read before the handshake is taken as an answer after it; onEncrypted sends
        // USER.
        m_reader.clear();
        return m_socket->startClientEncryption();
    case Phase::PopUser:
        m_phase = Phase::PopPass;
        return sendLine(QStringLiteral("PASS ") + m_password);
    case Phase::PopPass:
        m_phase = Phase::PopQuit;
        return sendLine(QStringLiteral("QUIT"));
    // The +OK to QUIT: the POP3 connection is dropped and SMTP starts on a new one. onDisconnected
    // does the same if the server closes first.
    default:
        abortSocket();
        Q_EMIT Status(QStringLiteral("POP3 Authentication Successful..."));
        return startSmtp();
    }
}

void clsSendMail::handleSmtpReply(const ServerReply& reply) {
    const int code = reply.code;
    // Help and status replies answer nothing asked and are passed over.
    if (code == 211 || code == 214)
        return;
    // While quitting, any reply ends the session.
    if (m_phase == Phase::Quitting)
        return finishQuit();
    if (code == 334 && m_phase == Phase::Auth)
        return answerLoginPrompt(reply);
    // A success code the phase does not expect, such as a 354 to MAIL FROM, is ignored, and the
    // phase's time-out decides.
    if (code == 235 || code == 354 || positive(code)) {
        switch (m_phase) {
        case Phase::Greeting:
            if (!positive(code))
                return;
            Q_EMIT Status(QStringLiteral("Initializing Communications..."));
            m_phase = Phase::Hello;
            arm(m_connectTimeout * 1000, [this] { ReportTimeout(); });
            return sendLine((m_useAuthentication ? QStringLiteral("EHLO ") : QStringLiteral("HELO ")) +
                            helloDomain());
        case Phase::Hello:
            return positive(code) ? helloAnswered(reply) : void();
        case Phase::StartTls:
            return positive(code) ? startTls() : void();
        case Phase::Auth:
            if (code != 235)
                return;
            Q_EMIT Status(QStringLiteral("Host Login OK!"));
            return sessionReady();
        case Phase::MailFrom:
            if (!positive(code))
                return;
            Q_EMIT Status(QStringLiteral("Sending Recipient Information..."));
            m_rcptIndex = 0;
            return nextRecipient();
        case Phase::RcptTo:
            return positive(code) ? nextRecipient() : void();
        case Phase::Data:
            return code == 354 ? startContent() : void();
        case Phase::EndOfData:
            return positive(code) ? messageAccepted() : void();
        default:
            return;
        }
    }
    // Any other code, a malformed reply (-1) included, fails the send with the server's text.
    if (m_phase == Phase::Auth)
        Q_EMIT Status(QStringLiteral("Host Login Failed!"));
    fail(reply.text());
}

void clsSendMail::helloAnswered(const ServerReply& reply) {
    if (!m_useAuthentication)
        return sessionReady();
    bool tlsOffered = false, loginOffered = false;
    // The first line of the EHLO answer is the server's greeting, and the extensions follow one a
    // line.
    for (qsizetype i = 1; i < reply.lines.size(); ++i) {
        // Four characters take off the code and its separator: "250-AUTH=LOGIN PLAIN" leaves
        // "AUTH=LOGIN PLAIN".
        const QString keyword = reply.lines[i].mid(4).trimmed().toUpper();
        if (keyword == u"STARTTLS")
            tlsOffered = true;
        // Five characters take off "AUTH " or "AUTH=", so both "AUTH PLAIN LOGIN" and "AUTH=LOGIN"
        // offer LOGIN.
        if (keyword.startsWith(QStringLiteral("AUTH")) &&
            keyword.mid(5).split(u' ', Qt::SkipEmptyParts).contains(QStringLiteral("LOGIN")))
            loginOffered = true;
    }
    // After the handshake onEncrypted sends EHLO again, and that answer arrives here encrypted, so
    // STARTTLS is not asked twice.
    if (tlsOffered && !m_socket->isEncrypted()) {
        m_phase = Phase::StartTls;
        arm(m_connectTimeout * 1000, [this] { ReportTimeout(); });
        return sendLine(QStringLiteral("STARTTLS"));
    }
    // Without LOGIN the message is still sent, with no log-in.
    if (!loginOffered) {
        Q_EMIT Status(QStringLiteral("Login Not Supported by Host, Continuing..."));
        return sessionReady();
    }
    // Logging in over an unencrypted connection needs m_allowUnencryptedLogin.
    if (!m_socket->isEncrypted() && !m_allowUnencryptedLogin)
        return fail(kSmtpNotEncrypted);
    Q_EMIT Status(QStringLiteral("Sending Login Authentication..."));
    m_phase = Phase::Auth;
    m_loginPrompts = 0;
    // One wait covers the whole AUTH LOGIN exchange; when it runs out, the status says the login
    // failed.
    arm(kLoginWaitMs, [this] {
        Q_EMIT Status(QStringLiteral("Host Login Failed!"));
        ReportTimeout();
    });
    sendLine(QStringLiteral("AUTH LOGIN"));
}

QString clsSendMail::helloDomain() const {
    // The sender's domain (all of the sender when it holds no "@").
    return m_mail.from.mid(m_mail.from.indexOf(u'@') + 1);
}

void clsSendMail::startTls() {
    m_phase = Phase::Tls;
    // What came before the handshake is not trusted after it.
    m_reader.clear();
    arm(m_connectTimeout * 1000, [this] { ReportTimeout(); });
    m_socket->startClientEncryption();
}

void clsSendMail::onEncrypted() {
    if (m_phase == Phase::PopTls) {
        m_phase = Phase::PopUser;
        return sendLine(QStringLiteral("USER ") + m_username);
    }
    if (m_phase != Phase::Tls)
        return;
    m_phase = Phase::Hello;
    arm(m_connectTimeout * 1000, [this] { ReportTimeout(); });
    sendLine(QStringLiteral("EHLO ") + helloDomain());
}

void clsSendMail::answerLoginPrompt(const ServerReply& reply) {
    // The prompt is the Base64 text after the code on the reply's last line, decoded before it is
    // matched.
    const QString prompt =
        DecodeBase64String(TrimBlanks(reply.lines.constLast().mid(4)).remove(QStringLiteral("\r\n")));
    // Servers ask "Username:", or "User Name" as the mechanism's own description has it.
    const bool user = prompt.contains(QStringLiteral("username"), Qt::CaseInsensitive) ||
                      prompt.contains(QStringLiteral("user name"), Qt::CaseInsensitive);
    const QString answer = user                                                               ? m_username
                           : prompt.contains(QStringLiteral("password"), Qt::CaseInsensitive) ? m_password
                                                                                              : QString();
    // An unknown prompt, or a third one, is answered with "*", which cancels the exchange; the
    // server's error reply then fails the send.
    if (answer.isNull() || ++m_loginPrompts > 2)
        return sendLine(QStringLiteral("*"));
    // One line, however long: a Base64 answer broken into lines would be read as two answers. UTF-8
    // always, as servers compare a password's bytes: a Latin-1 "ä" would never match the one set there.
    sendLine(QString::fromLatin1(answer.toUtf8().toBase64()));
}

void clsSendMail::sessionReady() {
    m_timer.stop();
    m_onTimeout = nullptr;
    m_sessionUp = true;
    m_phase = Phase::Idle;
    // A send queued while the session was being set up starts now.
    if (std::exchange(m_sendQueued, false))
        startEnvelope();
}

void clsSendMail::startEnvelope() {
    m_bytesSent = 0;
    // The envelope lists the To addresses, then Cc, then Bcc, one RCPT TO each.
    m_envelope = m_mail.to + m_mail.cc;
    for (const QString& address : std::as_const(m_mail.bcc))
        m_envelope << TrimBlanks(address);
    Q_EMIT Status(QStringLiteral("Sending Sender Information..."));
    m_phase = Phase::MailFrom;
    arm(m_messageTimeout * 1000, [this] { ReportTimeout(); });
    sendLine(QStringLiteral("MAIL FROM: <") + m_mail.from + u'>');
}

void clsSendMail::nextRecipient() {
    // One RCPT TO goes out per positive reply, and DATA follows the last; a refused address fails
    // the whole send.
    if (m_rcptIndex < m_envelope.size()) {
        m_phase = Phase::RcptTo;
        arm(m_messageTimeout * 1000, [this] { ReportTimeout(); });
        return sendLine(QStringLiteral("RCPT TO: <") + m_envelope.at(m_rcptIndex++) + u'>');
    }
    Q_EMIT Status(QStringLiteral("Sending Message..."));
    m_phase = Phase::Data;
    arm(m_messageTimeout * 1000, [this] { ReportTimeout(); });
    sendLine(QStringLiteral("DATA"));
}

void clsSendMail::startContent() {
    // Streaming keeps its own waits from here; the message time-out returns in the drain and end
    // steps.
    m_timer.stop();
    m_onTimeout = nullptr;
    m_phase = Phase::Content;
    const QDateTime now = app().clock().now();
    const QString date = FormatMailDate(now);
    // A boundary only for MIME; uuencoded messages have none.
    m_boundary = m_mail.encodeType == 0 ? MimeBoundary(now) : QString();
    // The Message-ID uses the local name if its reverse look-up answered in time, or else the SMTP
    // host.
    const QString host = m_localHostName.isEmpty() ? m_smtpHost : m_localHostName;
    write(ComposeMessageHead(m_mail, MakeMessageID(now.toUTC(), host), date, m_boundary, m_related));
    // -1, so that nextAttachment's increment starts at the first attachment, or goes straight to
    // the end when there is none.
    m_attachmentIndex = -1;
    nextAttachment();
}

void clsSendMail::nextAttachment() {
    // Runs only while streaming or draining, so a timer left over after a failure finds another
    // phase and does nothing.
    if (m_phase != Phase::Content && m_phase != Phase::Drain)
        return;
    m_phase = Phase::Content;
    if (++m_attachmentIndex >= m_mail.attachments.size())
        return finishContent();
    const MailAttachment& attachment = m_mail.attachments.at(m_attachmentIndex);
    Q_EMIT Status((attachment.embedded ? QStringLiteral("Sending Embedded File, ")
                                       : QStringLiteral("Sending Attachment, ")) +
                  attachment.name + QStringLiteral("..."));
    write(ComposeAttachmentHead(m_mail, m_attachmentIndex, m_boundary, m_related));
    m_file.close();
    m_file.setFileName(attachment.path);
    // A file that cannot be opened fails the send with the file's own error text.
    if (!m_file.open(QIODevice::ReadOnly))
        return fail(m_file.errorString());
    streamBlock();
}

void clsSendMail::streamBlock() {
    if (m_phase != Phase::Content)
        return;
    // Checked before each block, as the connection can drop between blocks.
    if (!socketConnected())
        return fail(kSocketNotOpen);
    // After the last block the attachment's tail is written, and the socket drains before the next
    // attachment.
    if (m_file.atEnd()) {
        m_file.close();
        write(ComposeAttachmentTail(m_mail));
        return startDrain();
    }
    const bool base64 = m_mail.encodeType == 0;
    QByteArray block = m_file.read(base64 ? kBase64Block : kUuBlock);
    // A read that returns nothing before the end is taken as a read error.
    if (block.isEmpty())
        return fail(m_file.errorString());
    if (base64) {
        write(EncodeBase64Bytes(block));
    } else {
        QByteArray lines;
        // The block is cut into 45-byte lines: a last block of 100 bytes gives lines of 45, 45 and
        // 10.
        for (qsizetype at = 0; at < block.size(); at += kUuLineBytes) {
            const QByteArray line = UUEncodeLine(block.mid(at, kUuLineBytes));
            // A short last line's length character can be "." (14 bytes): stuffed, or the server would
            // take the dot away.
            lines += (line.startsWith('.') ? "." + line : line) + "\r\n";
        }
        write(lines);
    }
    // If no write progress is reported, the next block follows after two seconds; onBytesWritten
    // cuts this short.
    arm(kBlockWaitMs, [this] { streamBlock(); });
}

qint64 clsSendMail::bytesPending() const {
    // Under TLS, the encrypted bytes not yet sent count too.
    return m_socket->bytesToWrite() + (m_socket->isEncrypted() ? m_socket->encryptedBytesToWrite() : 0);
}

void clsSendMail::startDrain() {
    m_phase = Phase::Drain;
    m_drainNoted = bytesPending();
    // Up to kDrainBytes still buffered is little enough to go on at once.
    if (m_drainNoted <= kDrainBytes)
        return nextAttachment();
    // Otherwise onBytesWritten moves on once the buffer is low, and the time-out runs out only
    // while nothing drains.
    arm(m_messageTimeout * 1000, [this] { ReportTimeout(); });
}

void clsSendMail::finishContent() {
    write(ComposeMessageTail(m_mail, m_boundary));
    // The lone dot ends the DATA, and the server's 250 is awaited in EndOfData.
    write(".\r\n");
    m_phase = Phase::EndOfData;
    arm(m_messageTimeout * 1000, [this] { ReportTimeout(); });
}

void clsSendMail::messageAccepted() {
    m_timer.stop();
    m_onTimeout = nullptr;
    m_lastPercent = 100;
    Q_EMIT Progress(100);
    Q_EMIT Status(QStringLiteral("Transmission Complete..."));
    auto succeeded = [this] {
        m_sendActive = false;
        Q_EMIT SendSuccesful();
    };
    // After Connect(), the session stays open for the next Send().
    if (m_stayConnected) {
        m_phase = Phase::Idle;
        return succeeded();
    }
    // Otherwise QUIT is sent, and success is reported only once the session is closed.
    closeSession(succeeded);
}

void clsSendMail::onBytesWritten(qint64 bytes) {
    m_bytesSent += bytes;
    if (bytes > 0) {
        // Percent of the estimated size, rounded: 512 of 2048 bytes gives 25. It is capped at 100,
        // as the estimate can fall short.
        const int percent =
            m_messageSize <= 0
                ? 0
                : int(qMin(100.0f, std::nearbyint(float(m_bytesSent) / float(m_messageSize) * 100.0f)));
        if (percent != m_lastPercent) {
            m_lastPercent = percent;
            if (socketConnected())
                Q_EMIT Progress(percent);
        }
    }
    // Only while a block waits on its fallback timer. The next block then follows on the next turn
    // of the event loop rather than inside this signal.
    if (m_phase == Phase::Content && m_onTimeout) {
        // The block went out: the next follows at once.
        arm(0, [this] { streamBlock(); });
    } else if (m_phase == Phase::Drain) {
        const qint64 pending = bytesPending();
        // Little enough is left, so the next attachment follows, through the timer rather than
        // within this signal.
        if (pending <= kDrainBytes)
            arm(0, [this] { nextAttachment(); });
        else if (pending != m_drainNoted) {
            m_drainNoted = pending;
            arm(m_messageTimeout * 1000, [this] { ReportTimeout(); });
        }
    }
}

void clsSendMail::onError() {
    switch (m_phase) {
    case Phase::Idle:
    case Phase::WaitingForChecks:
        // A session kept open that the server dropped: the next Send() connects again.
        m_sessionUp = false;
        return;
    case Phase::Quitting:
        return finishQuit();
    case Phase::PopQuit:
        // Here onDisconnected goes on to SMTP after the close.
        if (m_socket->error() == QAbstractSocket::RemoteHostClosedError)
            return; // the QUIT's answer may come with the close
        break;
    default:
        break;
    }
    // The connection is lost: nothing more can be said on it.
    const QString description = m_socket->errorString();
    abortSocket();
    fail(description);
}

void clsSendMail::onDisconnected() {
    if (m_phase == Phase::Quitting)
        return finishQuit();
    if (m_phase == Phase::Idle || m_phase == Phase::WaitingForChecks) {
        m_sessionUp = false;
        return;
    }
    // The POP3 server closed after QUIT before its answer was read, and the log-in counts as done.
    if (m_phase == Phase::PopQuit) {
        Q_EMIT Status(QStringLiteral("POP3 Authentication Successful..."));
        return startSmtp();
    }
}

void clsSendMail::closeSession(std::function<void()> afterQuit) {
    m_afterQuit = std::move(afterQuit);
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        Q_EMIT Status(QStringLiteral("Closing Connection..."));
    // With nothing to say QUIT on, or mid-message where QUIT would be text, the session ends at
    // once and afterQuit runs now.
    if (!socketConnected() || inMessage())
        return finishQuit();
    m_phase = Phase::Quitting;
    // Whichever comes first ends the session through finishQuit: the QUIT's answer, the close, or
    // kQuitWaitMs.
    arm(kQuitWaitMs, [this] { finishQuit(); });
    write("QUIT\r\n");
}

void clsSendMail::finishQuit() {
    abortSocket();
    m_phase = Phase::Idle;
    // The callback is taken out before it runs, so it may start a new session with an afterQuit of
    // its own.
    if (auto after = std::exchange(m_afterQuit, nullptr))
        after();
}

void clsSendMail::sendLine(const QString& line) {
    // A command holding a line break is never written; the send fails instead.
    if (holdsLineBreak(line))
        return fail(lineBreakIn(QStringLiteral("SMTP command")));
    write(MailBytes(line) + "\r\n");
}

void clsSendMail::write(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    // A short write fails the send with the socket's error text.
    if (m_socket->write(bytes) != bytes.size())
        fail(m_socket->errorString());
}

} // namespace braidmere
