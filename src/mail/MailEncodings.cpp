#include "mail/MailEncodings.h"

#include <QStringList>

#include <cstring>

namespace braidmere {

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The decoder's look-up text: the alphabet and the pad character.
constexpr char kBase64Lookup[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
// Three bytes of input in each group, 19 groups (76 characters) on a line.
constexpr int kGroupsPerLine = 19;
// Encoded words carry at most this many characters' bytes, so that a word stays within 75 characters.
constexpr int kWordBytes = 42;
constexpr qsizetype kMaxLine = 998;
// A plain text longer than this is sent as encoded words too: its header line, with the header's name and
// an address beside it, would pass the line length a server takes.
constexpr qsizetype kPlainHeaderMost = 700;

bool plainAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 126)
            return false;
    return true;
}

char uuCharacter(int value) {
    return value == 0 ? '`' : char(value + 32);
}

// The bytes the character at `at` takes in the charset, and in `length` how many QChars it spans (two
// for a character outside the Basic Multilingual Plane).
qsizetype characterBytes(const QString& text, qsizetype at, MailCharset charset, qsizetype& length) {
    const char16_t c = text.at(at).unicode();
    length = QChar::isHighSurrogate(c) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
    if (charset == MailCharset::Latin1 || c < 0x80)
        return 1;
    if (length == 2)
        return 4;
    return c < 0x800 ? 2 : 3;
}

// Cuts a line whose bytes in the charset pass the limit after its last blank within the limit (or after
// the last whole character within it): a server counts a line in octets, and a character split between
// two lines would reach the reader as two broken ones. A piece that a cut leaves starting with "." gets
// one more in front, or a lone "." would end the message there; that dot counts towards its own piece.
QStringList cutLongLine(QString line, MailCharset charset) {
    QStringList pieces;
    for (;;) {
        qsizetype bytes = 0, at = 0, afterBlank = 0;
        while (at < line.size()) {
            qsizetype length = 1;
            const qsizetype size = characterBytes(line, at, charset, length);
            if (bytes + size > kMaxLine)
                break;
            bytes += size;
            at += length;
            if (line.at(at - 1) == u' ')
                afterBlank = at;
        }
        if (at == line.size())
            break;
        const qsizetype cut = afterBlank > 0 ? afterBlank : at;
        pieces << line.left(cut);
        line.remove(0, cut);
        if (line.startsWith(u'.'))
            line.prepend(u'.');
    }
    pieces << line;
    return pieces;
}

} // namespace

MailCharset CharsetFor(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xFF)
            return MailCharset::Utf8;
    return MailCharset::Latin1;
}

QString CharsetName(MailCharset charset) {
    return charset == MailCharset::Latin1 ? QStringLiteral("iso-8859-1") : QStringLiteral("utf-8");
}

QByteArray MailBytes(const QString& text) {
    return CharsetFor(text) == MailCharset::Latin1 ? text.toLatin1() : text.toUtf8();
}

QByteArray EncodeBase64Bytes(QByteArray& bytes) {
    const qsizetype pad = (3 - bytes.size() % 3) % 3;
    bytes.append(pad, '\0');
    QByteArray out;
    out.reserve(bytes.size() * 2 + 100);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    int onLine = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        if (onLine == kGroupsPerLine) {
            out.append("\r\n");
            onLine = 0;
        }
        const unsigned b0 = in[i], b1 = in[i + 1], b2 = in[i + 2];
        out.append(kBase64Alphabet[b0 >> 2]);
        out.append(kBase64Alphabet[((b0 & 3) << 4) | (b1 >> 4)]);
        out.append(kBase64Alphabet[((b1 & 15) << 2) | (b2 >> 6)]);
        out.append(kBase64Alphabet[b2 & 63]);
        ++onLine;
    }
    for (qsizetype i = 0; i < pad; ++i)
        out[out.size() - 1 - i] = '=';
    if (!out.endsWith("\r\n"))
        out.append("\r\n");
    return out;
}

QString EncodeBase64Text(const QString& text) {
    if (text.isEmpty())
        return {};
    QByteArray bytes = MailBytes(text);
    return QString::fromLatin1(EncodeBase64Bytes(bytes));
}

QString DecodeBase64String(const QString& str2Decode) {
    QByteArray out;
    int values[4] = {0, 0, 0, 0};
    for (qsizetype start = 0; start < str2Decode.size(); start += 4) {
        int count = 4;
        for (int k = 0; k < 4; ++k) {
            const qsizetype at = start + k;
            if (at >= str2Decode.size()) {
                values[k] = 0; // past the end: taken as "A"
                continue;
            }
            const QChar c = str2Decode.at(at);
            const char* found = c.unicode() < 128 && c.unicode() != 0
                                    ? std::strchr(kBase64Lookup, char(c.unicode()))
                                    : nullptr;
            if (!found)
                return {};
            const int position = int(found - kBase64Lookup);
            if (position == 64) {
                count = k;
                break;
            }
            values[k] = position;
        }
        const char bytes[3] = {char((values[0] << 2) | (values[1] >> 4)),
                               char(((values[1] & 15) << 4) | (values[2] >> 2)),
                               char(((values[2] & 3) << 6) | values[3])};
        if (count > 1)
            out.append(bytes, count - 1);
    }
    return QString::fromLatin1(out);
}

QString QuotedHeaderText(const QString& text) {
    QString escaped = text;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

QString EncodeHeaderText(const QString& text, bool quote) {
    if (plainAscii(text) && text.size() <= kPlainHeaderMost)
        return quote ? QuotedHeaderText(text) : text;
    const MailCharset charset = CharsetFor(text);
    const QString prefix =
        charset == MailCharset::Latin1 ? QStringLiteral("=?ISO-8859-1?B?") : QStringLiteral("=?UTF-8?B?");
    QStringList words;
    auto addWord = [&](const QByteArray& piece) {
        words << prefix + QString::fromLatin1(piece.toBase64()) + QStringLiteral("?=");
    };
    if (charset == MailCharset::Latin1) {
        for (qsizetype i = 0; i < text.size(); i += kWordBytes)
            addWord(text.mid(i, kWordBytes).toLatin1());
    } else {
        // Whole characters only: a word never splits a character's bytes.
        QByteArray piece;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QByteArray character = text.mid(i, length).toUtf8();
            if (piece.size() + character.size() > kWordBytes) {
                addWord(piece);
                piece.clear();
            }
            piece += character;
            i += length;
        }
        addWord(piece);
    }
    return words.join(QStringLiteral("\r\n\t"));
}

QByteArray UUEncodeLine(const QByteArray& bytes) {
    if (bytes.size() > 63)
        return {};
    QByteArray line;
    line.append(uuCharacter(int(bytes.size())));
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        const qsizetype piece = qMin<qsizetype>(3, bytes.size() - i);
        const unsigned b0 = in[i], b1 = piece > 1 ? in[i + 1] : 0, b2 = piece > 2 ? in[i + 2] : 0;
        const int values[4] = {int(b0 >> 2), int(((b0 & 3) << 4) | (b1 >> 4)),
                               int(((b1 & 15) << 2) | (b2 >> 6)), int(b2 & 63)};
        for (qsizetype k = 0; k <= piece; ++k)
            line.append(uuCharacter(values[k]));
        if (piece < 3)
            line.append(QByteArray(3 - piece, '='));
    }
    return line;
}

QString PrepareMessageText(const QString& text) {
    if (text.isEmpty())
        return {};
    // The line ends and stuffing dots added below leave the charset as the text's own.
    const MailCharset charset = CharsetFor(text);
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines;
    for (const QString& line : normalised.split(u'\n'))
        lines << cutLongLine(line.startsWith(u'.') ? u'.' + line : line, charset);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace braidmere
