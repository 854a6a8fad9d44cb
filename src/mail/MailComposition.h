#pragma once

#include "mail/MailMessage.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The pieces of a message on the wire: its headers and body, its parts' headers, the Date, the
// Message-ID and the MIME boundary.
namespace braidmere {

// The offset from UTC as a Date header gives it: "+0100", "-0500", "+0530", "-0330", "+0000".
QString TimeZoneOffsetText(int offsetSeconds);
// "Tue, 5 Mar 2024 14:03:09 -0500": the local time given, with its own offset from UTC.
QString FormatMailDate(const QDateTime& local);
// "----_=_NextPart_000_" + the day number (days since 30 December 1899) in 8 hexadecimal digits + "." +
// the time of day as a fraction of the day times 100,000,000 in 8 hexadecimal digits.
QString MimeBoundary(const QDateTime& local);
// The time in UTC to the millisecond, ".", 20 random characters, "@" and the host name.
QString MakeMessageID(const QDateTime& utc, const QString& host);
// The MIME type of a file by its extension; `strDefault` for a name with no extension or an unknown one.
QString GetContentType(const QString& strFile, const QString& strDefault);

// Points the HTML body's references to attachments at the attachments' parts: in a tag that names an
// attachment's file, what stands between the attribute's "=" (or its opening quote) and the file name
// becomes "cid:", and the attachment is marked embedded. An occurrence outside a tag, or in one with no
// "=" before it, is left alone. True when any attachment is embedded so.
bool MarkEmbeddedFiles(MailMessage& mail);

// The bytes the whole exchange will send, to make the progress percentages from.
qint64 EstimateMessageSize(const MailMessage& mail, bool useAuthentication, const QString& username,
                           const QString& password);

// Everything from the first header line to the end of the body (and the empty line after it when
// attachments follow), every line ended by CR LF.
QByteArray ComposeMessageHead(const MailMessage& mail, const QString& messageId, const QString& date,
                              const QString& boundary, bool related);
// The lines before an attachment's content: its MIME part's boundary line and headers, or the uuencode
// "begin" line.
QByteArray ComposeAttachmentHead(const MailMessage& mail, qsizetype index, const QString& boundary,
                                 bool related);
// The lines after an attachment's content: an empty line for a MIME part, "end" for uuencode.
QByteArray ComposeAttachmentTail(const MailMessage& mail);
// The multipart message's closing boundary line (nothing for other messages).
QByteArray ComposeMessageTail(const MailMessage& mail, const QString& boundary);

} // namespace braidmere
