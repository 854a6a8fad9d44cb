/*
 * Collects the bytes a connection delivers and cuts them into lines at LF, dropping a CR before
 * it. In POP3 mode each line is a reply of its own. In SMTP mode lines gather in m_partial, which
 * outlives each feed, until one without a "-" after its code ends the reply.
 */
#include "mail/SmtpReplyReader.h"

namespace braidmere {

namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void SmtpReplyReader::clear() {
    m_buffer.clear();
    m_partial = {};
}

void SmtpReplyReader::feed(const QByteArray& bytes) {
    m_buffer += bytes;
}

std::optional<QByteArray> SmtpReplyReader::takeLine() {
    qsizetype end = m_buffer.indexOf('\n');
    qsizetype skip = 1;
    if (end < 0) {
        // No line end yet and still within the limit: wait for more bytes.
        if (m_buffer.size() <= kMaxLine)
            return std::nullopt;
        end = kMaxLine; // a line without end: cut, and the rest read as further lines
        skip = 0;
    }
    QByteArray line = m_buffer.left(end);
    // skip takes the LF away as well; a cut line loses nothing.
    m_buffer.remove(0, end + skip);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

std::optional<ServerReply> SmtpReplyReader::next() {
    while (std::optional<QByteArray> line = takeLine()) {
        // Server texts are ASCII; a stray byte above it shows as its Latin-1 character.
        const QString text = QString::fromLatin1(*line);
        if (m_mode == Mode::Pop3) {
            ServerReply reply;
            reply.code = line->startsWith("+OK") ? 1 : line->startsWith("-ERR") ? 0 : -1;
            reply.lines << text;
            return reply;
        }
        m_partial.lines << text;
        // "250-SIZE" continues a reply, while "250 OK" or a bare "250" ends it.
        const bool replyLine = line->size() >= 3 && digit(line->at(0)) && digit(line->at(1)) &&
                               digit(line->at(2)) &&
                               (line->size() == 3 || line->at(3) == ' ' || line->at(3) == '-');
        const bool continues = replyLine && line->size() > 3 && line->at(3) == '-';
        // The 256th line ends the reply even while it says "-", and such a reply gets the code -1.
        if (continues && m_partial.lines.size() < kMaxLines)
            continue;
        ServerReply reply = std::move(m_partial);
        m_partial = {};
        // A line that is no reply line, such as "hello", also ends the reply, with the code -1.
        reply.code = replyLine && !continues ? line->left(3).toInt() : -1;
        return reply;
    }
    return std::nullopt;
}

} // namespace braidmere
