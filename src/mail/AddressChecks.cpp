/*
 * Checks address and domain text by hand and wraps Qt's host look-ups and an ICMP echo. The domain
 * check leans on the IPv4-literal check, and the e-mail check leans on the domain check. Ping
 * resolves names through GetIPAddress before sending.
 */
#include "mail/AddressChecks.h"

#include "mail/IcmpEcho.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QStringList>

namespace braidmere {

namespace {

bool asciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// One DNS label: 1 to 63 characters, ASCII letters, digits and hyphens, with no hyphen at either
// end.
bool validLabel(const QString& label) {
    if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
        return false;
    for (QChar c : label)
        if (!asciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'-')
            return false;
    return true;
}

// Gives 0 for a text QHostAddress cannot read as IPv4, so callers treat 0 as no address.
quint32 ipv4Of(const QString& dotted) {
    bool ok = false;
    const quint32 address = QHostAddress(dotted).toIPv4Address(&ok);
    return ok ? address : 0;
}

} // namespace

// Only U+0020 is stripped; a tab or a line break at either end stays.
QString TrimBlanks(const QString& text) {
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

bool IsIPAddress(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part)
            if (c < u'0' || c > u'9')
                return false;
        if (part.toInt() > (i == 0 ? 239 : 255))
            return false;
    }
    return true;
}

bool IsValidDomain(const QString& domain) {
    const QString name = TrimBlanks(domain);
    if (name.isEmpty() || name.size() > 253)
        return false;
    // A dotted IPv4 literal is accepted before the label rules, which would reject its all-digit
    // last part.
    if (IsIPAddress(name))
        return true;
    const QStringList labels = name.split(u'.');
    if (labels.size() < 2)
        return false;
    for (const QString& label : labels)
        if (!validLabel(label))
            return false;
    const QString& last = labels.last();
    // The last label must be letters only, so "mail.example.c" and "host.a1" both fail.
    if (last.size() < 2)
        return false;
    for (QChar c : last)
        if (!asciiLetter(c))
            return false;
    return true;
}

bool IsValidEmailAddress(const QString& AddressString) {
    const QStringList parts = AddressString.split(u'@');
    return parts.size() == 2 && IsValidDomain(parts.at(1));
}

QString GetIPHost() {
    return QHostInfo::localHostName();
}

// The caller's name is replaced by the trimmed (or local) name even when no address is found. The
// first IPv4 address listed is returned; IPv6 addresses are skipped.
QString GetIPAddress(QString& sHostName) {
    if (sHostName.isEmpty())
        sHostName = GetIPHost();
    sHostName = TrimBlanks(sHostName);
    if (sHostName.isEmpty())
        return {};
    const QHostInfo info = QHostInfo::fromName(sHostName);
    for (const QHostAddress& address : info.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    return {};
}

QString GetHostNameByAddress(const QString& address) {
    // Besides strict dotted literals, any text QHostAddress reads as a nonzero IPv4 address is
    // looked up.
    if (!IsIPAddress(address) && ipv4Of(address) == 0)
        return {};
    const QHostInfo info = QHostInfo::fromName(address);
    const QString name = TrimBlanks(info.hostName());
    // When the reverse look-up only gives back the address text itself, no name is reported.
    return info.error() != QHostInfo::NoError || name == address ? QString() : name;
}

bool Ping(QString& Address, QString& RoundTripTime, QString& DataSize, bool& DataMatch) {
    // A name is resolved first, which may rewrite Address with its trimmed form before the echo
    // fills it in.
    const QString target = IsIPAddress(Address) ? Address : GetIPAddress(Address);
    const quint32 targetAddress = ipv4Of(target);
    if (target.isEmpty() || targetAddress == 0)
        return false;
    QByteArray request(32, '\0');
    for (char& byte : request)
        byte = char(QRandomGenerator::global()->bounded(1, 256));
    const EchoReply reply = SendIcmpEcho(targetAddress, request, 255);
    RoundTripTime = QString::number(reply.roundTripMs);
    Address = QHostAddress(reply.from).toString();
    DataSize = QString::number(reply.data.size()) + QStringLiteral(" bytes");
    // DataMatch is left as the caller set it when no data came back.
    if (!reply.data.isEmpty())
        DataMatch = reply.data == request;
    // A reply from any host other than the target counts as no answer.
    return reply.answered && reply.from == targetAddress;
}

} // namespace braidmere
