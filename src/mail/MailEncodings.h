#pragma once

#include <QByteArray>
#include <QString>

// The forms a text or a file takes in a mail message: Base64, RFC 2047 encoded words, uuencode and the
// message text made safe for SMTP.
namespace braidmere {

// The character set a text goes out in: ISO-8859-1 when every character fits it, as the message's
// headers have always declared, else UTF-8 (a name in another script, the euro sign).
enum class MailCharset { Latin1, Utf8 };

MailCharset CharsetFor(const QString& text);
// "iso-8859-1" or "utf-8", as a Content-Type's charset says it.
QString CharsetName(MailCharset charset);
// The text's bytes in the character set it needs.
QByteArray MailBytes(const QString& text);

// Base64 in lines of 76 characters, each ended by CR LF, the last one too. The caller's array is padded
// with zero bytes to a whole number of 3-byte groups (it grows by one or two bytes).
QByteArray EncodeBase64Bytes(QByteArray& bytes);
// The Base64 form of a text's bytes, in lines as above; "" for "".
QString EncodeBase64Text(const QString& text);
// Decodes Base64 read in groups of four; a missing character counts as "A", "=" ends its group. Any
// character outside the alphabet (a line break, a blank) gives "". Each byte becomes the character of
// that code.
QString DecodeBase64String(const QString& str2Decode);
// The text in double quotes, its quotes and backslashes escaped, as a header's quoted string.
QString QuotedHeaderText(const QString& text);
// A display name or a subject for a header: the text itself (in double quotes when `quote`, with quotes
// and backslashes escaped) while it is plain ASCII of at most 700 characters; otherwise encoded words of
// at most 42 characters' bytes each, joined by CR LF TAB so that the header folds at every word.
QString EncodeHeaderText(const QString& text, bool quote);
// One uuencode line of at most 63 bytes, without its line end; "" for more. A last group of one or two
// bytes is filled out with "==" or "=".
QByteArray UUEncodeLine(const QByteArray& bytes);
// The message text as SMTP must carry it: every line end (CR LF, a lone CR or LF) made CR LF, a line of
// more than 998 bytes in the charset the text goes out in (ISO-8859-1 or UTF-8, CharsetFor) cut after its
// last blank within 998 bytes (or after the last whole character within them), and every line that
// begins with "." given one more in front, the pieces of a cut line included, each piece within 998
// bytes with its dot.
QString PrepareMessageText(const QString& text);

} // namespace braidmere
