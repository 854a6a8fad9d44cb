#include "mail/DnsMessage.h"

#include <QUrl>

#include <optional>

namespace braidmere {

namespace {

constexpr int kHeaderSize = 12;
constexpr quint16 kTypeMx = 15;
constexpr quint16 kClassIn = 1;
// A name is at most 255 bytes, so no honest name needs more pointers than this.
constexpr int kMaxPointers = 32;
constexpr int kMaxNameLength = 255;

// The domain as DNS writes it: ASCII (international names in their ACE form), lower case.
QByteArray asciiDomain(const QString& domain) {
    return QUrl::toAce(domain).toLower();
}

quint16 read16(const QByteArray& data, qsizetype at) {
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}

void append16(QByteArray& data, quint16 value) {
    data.append(char(value >> 8));
    data.append(char(value & 0xFF));
}

struct Name {
    QByteArray text;   // labels joined by ".", no final dot
    qsizetype end = 0; // the first byte after the name where it was read
};

// Reads a name at `at`. Each pointer must point back, before itself, and at most kMaxPointers are
// followed; nothing is read outside the datagram.
std::optional<Name> readName(const QByteArray& data, qsizetype at) {
    Name name;
    bool jumped = false;
    int pointers = 0;
    qsizetype pos = at;
    for (;;) {
        if (pos >= data.size())
            return std::nullopt;
        const quint8 length = quint8(data[pos]);
        if (length == 0) {
            if (!jumped)
                name.end = pos + 1;
            return name;
        }
        if ((length & 0xC0) == 0xC0) {
            if (pos + 1 >= data.size() || ++pointers > kMaxPointers)
                return std::nullopt;
            const qsizetype target = ((length & 0x3F) << 8) | quint8(data[pos + 1]);
            if (target >= pos)
                return std::nullopt;
            if (!jumped)
                name.end = pos + 2;
            jumped = true;
            pos = target;
            continue;
        }
        if ((length & 0xC0) != 0 || pos + 1 + length > data.size())
            return std::nullopt;
        if (!name.text.isEmpty())
            name.text.append('.');
        name.text.append(data.constData() + pos + 1, length);
        if (name.text.size() > kMaxNameLength)
            return std::nullopt;
        pos += 1 + length;
    }
}

bool hostName(const QByteArray& name) {
    for (const QByteArray& label : name.split('.')) {
        if (label.isEmpty() || label.size() > 63)
            return false;
        for (char c : label)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'))
                return false;
    }
    return true;
}

} // namespace

QByteArray BuildMxQuery(quint16 id, const QString& domain) {
    const QByteArray name = asciiDomain(domain);
    if (name.isEmpty() || name.size() > 253)
        return {};
    QByteArray query;
    append16(query, id);
    query.append(char(0x01)); // recursion desired
    query.append(char(0x00));
    append16(query, 1); // one question
    append16(query, 0);
    append16(query, 0);
    append16(query, 0);
    for (const QByteArray& label : name.split('.')) {
        if (label.isEmpty() || label.size() > 63)
            return {};
        query.append(char(label.size()));
        query.append(label);
    }
    query.append(char(0));
    append16(query, kTypeMx);
    append16(query, kClassIn);
    return query;
}

MxAnswer ReadMxAnswer(const QByteArray& datagram, quint16 id, const QString& domain) {
    MxAnswer answer;
    if (datagram.size() < kHeaderSize || read16(datagram, 0) != id)
        return answer;
    const quint8 flags = quint8(datagram[2]);
    const bool response = flags & 0x80;
    const int opcode = (flags >> 3) & 0x0F;
    if (!response || opcode != 0 || read16(datagram, 4) != 1)
        return answer;
    const std::optional<Name> question = readName(datagram, kHeaderSize);
    if (!question || question->end + 4 > datagram.size() || question->text.toLower() != asciiDomain(domain) ||
        read16(datagram, question->end) != kTypeMx || read16(datagram, question->end + 2) != kClassIn)
        return answer;

    answer.kind = MxAnswer::Kind::Malformed;
    answer.answerCount = read16(datagram, 6);
    qsizetype pos = question->end + 4;
    int bestPreference = -1;
    QString best;
    for (int i = 0; i < answer.answerCount; ++i) {
        const std::optional<Name> owner = readName(datagram, pos);
        if (!owner || owner->end + 10 > datagram.size())
            return answer;
        pos = owner->end;
        const quint16 type = read16(datagram, pos);
        const qsizetype dataLength = read16(datagram, pos + 8);
        const qsizetype dataStart = pos + 10;
        if (dataStart + dataLength > datagram.size())
            return answer;
        // Other records (an alias of the domain) are passed over; the exchanges are its MX records.
        if (type == kTypeMx) {
            if (dataLength < 3)
                return answer;
            const int preference = read16(datagram, dataStart);
            const std::optional<Name> exchange = readName(datagram, dataStart + 2);
            if (!exchange || exchange->end > dataStart + dataLength)
                return answer;
            // An empty exchange (".") says the domain takes no mail.
            if (!exchange->text.isEmpty()) {
                if (!hostName(exchange->text))
                    return answer;
                if (bestPreference < 0 || preference < bestPreference) {
                    bestPreference = preference;
                    best = QString::fromLatin1(exchange->text);
                }
            }
        }
        pos = dataStart + dataLength;
    }
    answer.kind = MxAnswer::Kind::Read;
    answer.exchange = best;
    return answer;
}

} // namespace braidmere
