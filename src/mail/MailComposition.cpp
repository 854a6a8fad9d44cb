/*
 * Builds the bytes of an outgoing message in the order they are sent: ComposeMessageHead writes
 * the headers and body, then each attachment gets ComposeAttachmentHead, its encoded content and
 * ComposeAttachmentTail, and ComposeMessageTail closes a multipart message. The caller supplies
 * the date, Message-ID and boundary from FormatMailDate, MakeMessageID and MimeBoundary.
 * MarkEmbeddedFiles rewrites the HTML body beforehand, and its result is the `related` flag the
 * composers take. An encodeType of 0 gives MIME; any other value gives bare headers and uuencoded
 * attachments.
 */
#include "mail/MailComposition.h"

#include "mail/MailEncodings.h"

#include <QMimeDatabase>
#include <QRandomGenerator>

#include <cmath>

namespace braidmere {

namespace {

// Indexed by dayOfWeek() - 1, since Qt numbers Monday 1 through Sunday 7.
const char* const kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The Message-ID's random characters: letters and the digits 0 to 8.
constexpr char kIdCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz012345678";

// Uppercase hexadecimal padded to 8 digits, keeping only the last 8 of a longer number: 45000
// gives "AFC8" and then "0000AFC8".
QString hex8(qint64 value) {
    return QString::number(value, 16).toUpper().rightJustified(8, u'0').right(8);
}

QString senderText(const MailMessage& mail) {
    // A blank display name falls back to the address itself in quotes, giving "\"a@b\" <a@b>".
    const QString shown = mail.fromDisplayName.trimmed().isEmpty()
                              ? QuotedHeaderText(mail.from)
                              : EncodeHeaderText(mail.fromDisplayName, true);
    return shown + QStringLiteral(" <") + mail.from + u'>';
}

// A To or Cc header's value: each address after its display name (or itself in quotes), folded.
QString addressListText(const QStringList& addresses, const QStringList& names) {
    QStringList entries;
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        // value() returns an empty name when the names list is shorter than the addresses, so such
        // an address is shown quoted.
        const QString name = names.value(i);
        const QString shown =
            name.isEmpty() ? QuotedHeaderText(addresses[i].trimmed()) : EncodeHeaderText(name, true);
        entries << shown + QStringLiteral(" <") + addresses[i] + u'>';
    }
    // Each entry after the first starts a folded continuation line; an empty list gives "", which
    // makes ComposeMessageHead leave out Cc.
    return entries.join(QStringLiteral(", \r\n\t"));
}

// Accumulates lines, each ended by CR LF; add converts its text with MailBytes, line by line,
// while addBytes takes bytes already converted.
class Lines {
public:
    void add(const QString& line) { m_bytes += MailBytes(line) + "\r\n"; }
    void addBytes(const QByteArray& bytes) { m_bytes += bytes + "\r\n"; }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

QString TimeZoneOffsetText(int offsetSeconds) {
    // The sign comes from the offset and the digits from its magnitude: -12600 seconds gives 210
    // minutes, so "-0330"; zero gives "+0000".
    const int minutes = std::abs(offsetSeconds) / 60;
    return (offsetSeconds < 0 ? u'-' : u'+') + QString::number(minutes / 60).rightJustified(2, u'0') +
           QString::number(minutes % 60).rightJustified(2, u'0');
}

QString FormatMailDate(const QDateTime& local) {
    const QDate date = local.date();
    const QTime time = local.time();
    // The day of the month is unpadded and the year is padded to four digits; the month indexes
    // kMonthNames by month() - 1.
    return QStringLiteral("%1, %2 %3 %4 %5 %6")
        .arg(QLatin1String(kDayNames[date.dayOfWeek() - 1]))
        .arg(date.day())
        .arg(QLatin1String(kMonthNames[date.month() - 1]))
        .arg(date.year(), 4, 10, QChar(u'0'))
        .arg(time.toString(QStringLiteral("HH:mm:ss")), TimeZoneOffsetText(local.offsetFromUtc()));
}

QString MimeBoundary(const QDateTime& local) {
    // Counts days from 30 December 1899, so 1 January 1900 is day 2, written as "00000002".
    const qint64 day = QDate(1899, 12, 30).daysTo(local.date());
    // Integer division by 1000 drops the milliseconds before taking the fraction: 12:00:00.750
    // gives 0.5, and then 50000000 is written as "02FAF080".
    const double fraction = local.time().msecsSinceStartOfDay() / 1000 / 86400.0;
    return QStringLiteral("----_=_NextPart_000_") + hex8(day) + u'.' +
           hex8(qint64(std::nearbyint(fraction * 100000000.0)));
}

QString MakeMessageID(const QDateTime& utc, const QString& host) {
    QString id = utc.toString(QStringLiteral("yyyyMMddHHmmsszzz")) + u'.';
    for (int i = 0; i < 20; ++i)
        id += QLatin1Char(kIdCharacters[QRandomGenerator::global()->bounded(int(sizeof kIdCharacters) - 1)]);
    return id + u'@' + host;
}

QString GetContentType(const QString& strFile, const QString& strDefault) {
    // lastIndexOf gives -1 when there is no separator, so the whole string is kept; only the final
    // name is checked for a dot, so "dir.x/file" gets the default.
    const QString name = strFile.mid(qMax(strFile.lastIndexOf(u'/'), strFile.lastIndexOf(u'\\')) + 1);
    if (!name.contains(u'.'))
        return strDefault;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    // Matching by extension never reads the file; the generic default type also falls back to
    // `strDefault`.
    return type.isValid() && !type.isDefault() ? type.name() : strDefault;
}

bool MarkEmbeddedFiles(MailMessage& mail) {
    if (mail.attachments.isEmpty() || !mail.asHtml)
        return false;
    bool any = false;
    QString& body = mail.message;
    for (MailAttachment& attachment : mail.attachments) {
        const QString& name = attachment.name;
        if (name.isEmpty())
            continue;
        qsizetype from = 0;
        // The search is case-insensitive and restarts after each match, so every occurrence of a
        // name is considered.
        for (qsizetype p; (p = body.indexOf(name, from, Qt::CaseInsensitive)) >= 0;) {
            from = p + name.size();
            // The nearest '<' before the match and the first '>' after that '<' must enclose the
            // match; otherwise the name is outside a tag.
            const qsizetype open = body.lastIndexOf(u'<', p);
            if (open < 0)
                continue;
            const qsizetype close = body.indexOf(u'>', open);
            if (close <= p)
                continue;
            const qsizetype equals = body.lastIndexOf(u'=', p);
            if (equals < open)
                continue; // no attribute names it
            const qsizetype quote = body.indexOf(u'"', equals);
            // A quote between the '=' and the name is kept and everything after it is replaced:
            // `<img src="images/logo.png">` becomes `<img src="cid:logo.png">`.
            const qsizetype keep = quote >= 0 && quote < p ? quote : equals;
            // The attachment's own spelling replaces the matched text, whatever its case in the
            // body.
            body = body.left(keep + 1) + QStringLiteral("cid:") + name + body.mid(p + name.size());
            // The body has changed length, so the search resumes just past the inserted "cid:" (4
            // characters) and the name; the name just written is never matched again.
            from = keep + 1 + 4 + name.size();
            attachment.embedded = true;
            any = true;
        }
    }
    return any;
}

qint64 EstimateMessageSize(const MailMessage& mail, bool useAuthentication, const QString& username,
                           const QString& password) {
    // Sizes are counted in characters, not encoded bytes, so the total is an estimate for progress
    // only.
    qint64 size = 93 + mail.from.size();
    if (useAuthentication) {
        size += 25 + mail.from.size();
        // The factor 4/3 approximates Base64 growth of the credentials.
        size += 4 * username.size() / 3;
        size += 4 * password.size() / 3;
    }
    auto addresses = [&size](const QStringList& list, qint64 perAddressFactor) {
        for (qsizetype i = 0; i < list.size(); ++i)
            size += perAddressFactor * list[i].size() + 15 + (i > 0 ? 6 : 0);
    };
    auto names = [&size](const QStringList& list) {
        for (const QString& name : list)
            size += name.size() + 11;
    };
    // To and Cc addresses count twice and Bcc once; only To and Cc appear in ComposeMessageHead's
    // headers.
    addresses(mail.to, 2);
    names(mail.toNames);
    addresses(mail.cc, 2);
    names(mail.ccNames);
    addresses(mail.bcc, 1);
    if (!mail.fromDisplayName.isEmpty())
        size += mail.fromDisplayName.size() + 3;
    size += mail.from.size();
    if (!mail.replyTo.isEmpty())
        size += mail.replyTo.size() + 14;
    size += mail.subject.size() + mail.message.size();
    if (mail.encodeType == 0) {
        size += 64;
        if (!mail.contentBase.isEmpty() && mail.asHtml)
            size += mail.contentBase.size() + 18;
        if (mail.receipt)
            size += mail.fromDisplayName.size() + mail.from.size() + 36;
    }
    const qint64 count = mail.attachments.size();
    if (count > 0) {
        const qint64 bytes = mail.attachmentBytes;
        const qint64 nameChars = mail.attachmentNameChars;
        size += 4 * bytes / 3;
        // A 57-byte group fills one 76-character Base64 line, so MIME adds a CR LF per 57 bytes;
        // uuencode is estimated at 3 extra bytes per 45.
        size += mail.encodeType == 0 ? 2 * (bytes / 57) + 2 * nameChars + 182 * count + 332
                                     : 3 * (bytes / 45) + nameChars + 20 * count;
    }
    return size;
}

QByteArray ComposeMessageHead(const MailMessage& mail, const QString& messageId, const QString& date,
                              const QString& boundary, bool related) {
    Lines lines;
    const QString sender = senderText(mail);
    lines.add(QStringLiteral("Message-ID: <") + messageId + u'>');
    lines.add(QStringLiteral("From: ") + sender);
    lines.add(QStringLiteral("To: ") + addressListText(mail.to, mail.toNames));
    const QString cc = addressListText(mail.cc, mail.ccNames);
    if (!cc.isEmpty())
        lines.add(QStringLiteral("Cc: ") + cc);
    lines.add(QStringLiteral("Subject: ") + EncodeHeaderText(mail.subject, false));
    if (!mail.replyTo.isEmpty())
        lines.add(QStringLiteral("Reply-to: <") + mail.replyTo + u'>');
    lines.add(QStringLiteral("Date: ") + date);
    // A non-MIME message gets no MIME headers at all; its body follows the Date line after the
    // blank line.
    if (mail.encodeType == 0) {
        lines.add(QStringLiteral("MIME-Version: 1.0"));
        if (mail.priority != 3) {
            lines.add(QStringLiteral("X-Priority: ") + QString::number(mail.priority));
            lines.add(QStringLiteral("X-MSMail-Priority: ") + mail.priorityWord);
        }
        if (mail.receipt)
            lines.add(QStringLiteral("Disposition-Notification-To: ") + sender);
        if (mail.multipart()) {
            lines.add(related ? QStringLiteral("Content-Type: multipart/related;")
                              : QStringLiteral("Content-Type: multipart/mixed;"));
            // The extra CR LF leaves a blank line after the boundary parameter, and the preamble
            // below gets one too.
            lines.add(QStringLiteral("\tboundary=\"") + boundary + QStringLiteral("\"\r\n"));
            lines.add(QStringLiteral("This is a multi-part message in MIME format.\r\n"));
            lines.add(QStringLiteral("--") + boundary);
        }
        lines.add(mail.asHtml ? QStringLiteral("Content-Type: text/html;")
                              : QStringLiteral("Content-Type: text/plain;"));
        // The charset is chosen from the body text alone; headers are encoded separately by
        // EncodeHeaderText.
        lines.add(QStringLiteral("\tcharset=\"") + CharsetName(CharsetFor(mail.message)) + u'"');
        lines.add(QStringLiteral("Content-Transfer-Encoding: ") +
                  (mail.hasEightBit ? QStringLiteral("8bit") : QStringLiteral("7bit")));
        if (mail.asHtml && !mail.contentBase.isEmpty())
            lines.add(QStringLiteral("Content-Base: \"") + mail.contentBase + u'"');
    }
    // The empty line separates the headers from the body.
    lines.add({});
    lines.addBytes(MailBytes(mail.message));
    if (!mail.attachments.isEmpty())
        lines.add({});
    return lines.bytes();
}

QByteArray ComposeAttachmentHead(const MailMessage& mail, qsizetype index, const QString& boundary,
                                 bool related) {
    // at() requires `index` to be a valid attachment position.
    const MailAttachment& attachment = mail.attachments.at(index);
    Lines lines;
    if (mail.encodeType != 0) {
        lines.add(QStringLiteral("begin 600 ") + attachment.name);
        return lines.bytes();
    }
    lines.add(QStringLiteral("--") + boundary);
    lines.add(QStringLiteral("Content-Type: ") +
              GetContentType(attachment.name, QStringLiteral("application/octet-stream")) + u';');
    lines.add(QStringLiteral("\tname=") + QuotedHeaderText(attachment.name));
    lines.add(QStringLiteral("Content-Transfer-Encoding: base64"));
    lines.add(QStringLiteral("Content-Disposition: attachment;"));
    lines.add(QStringLiteral("\tfilename=") + QuotedHeaderText(attachment.name));
    // Content-ID is written only when the body was rewritten to "cid:" references and the message
    // is multipart/related, so each reference finds its part.
    if (attachment.embedded && related)
        lines.add(QStringLiteral("Content-ID: <") + attachment.name + u'>');
    lines.add({});
    return lines.bytes();
}

QByteArray ComposeAttachmentTail(const MailMessage& mail) {
    return mail.encodeType != 0 ? QByteArrayLiteral("end\r\n") : QByteArrayLiteral("\r\n");
}

QByteArray ComposeMessageTail(const MailMessage& mail, const QString& boundary) {
    // "--boundary--" closes the multipart body; a single-part message gets nothing.
    return mail.multipart() ? MailBytes(QStringLiteral("--") + boundary + QStringLiteral("--\r\n"))
                            : QByteArray();
}

} // namespace braidmere
