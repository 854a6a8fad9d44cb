#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Replies of an SMTP or POP3 server, read line by line from what the connection delivers in pieces.
namespace braidmere {

struct ServerReply {
    // The SMTP reply code (the three digits), or -1 for a line that is no SMTP reply line; for POP3,
    // 1 for "+OK", 0 for "-ERR" and -1 for anything else.
    int code = -1;
    // The reply's lines without their line ends; an SMTP reply's last line is the one with a blank (or
    // nothing) after its code, any before it have a "-".
    QStringList lines;

    // The lines joined by CR LF, as the server sent them.
    QString text() const { return lines.join(QStringLiteral("\r\n")); }
};

class SmtpReplyReader {
public:
    enum class Mode { Smtp, Pop3 };
    // A line longer than this, or a reply of more lines, is not a server's honest reply: it is cut off
    // and read as one that makes no sense.
    static constexpr qsizetype kMaxLine = 4096;
    static constexpr qsizetype kMaxLines = 256;

    void setMode(Mode mode) { m_mode = mode; }
    // Drops anything read but not yet taken (a new connection).
    void clear();
    void feed(const QByteArray& bytes);
    // The next whole reply, if one has come.
    std::optional<ServerReply> next();

private:
    std::optional<QByteArray> takeLine();

    Mode m_mode = Mode::Smtp;
    QByteArray m_buffer;
    ServerReply m_partial;
};

} // namespace braidmere
