// The reader of server replies: any bytes, however the connection cuts them into pieces, give the same
// replies as when they come in one piece, and no reply grows past the reader's bounds. The first input
// byte chooses where the pieces are cut.
#include "mail/SmtpReplyReader.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {

QList<braidmere::ServerReply> readAll(braidmere::SmtpReplyReader::Mode mode,
                                      const QList<QByteArray>& pieces) {
    braidmere::SmtpReplyReader reader;
    reader.setMode(mode);
    QList<braidmere::ServerReply> replies;
    for (const QByteArray& piece : pieces) {
        reader.feed(piece);
        while (std::optional<braidmere::ServerReply> reply = reader.next())
            replies << *reply;
    }
    return replies;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace braidmere;
    if (size == 0)
        return 0;
    const int step = data[0] % 16 + 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QList<QByteArray> pieces;
    for (qsizetype at = 0; at < bytes.size(); at += step)
        pieces << bytes.mid(at, step);
    for (SmtpReplyReader::Mode mode : {SmtpReplyReader::Mode::Smtp, SmtpReplyReader::Mode::Pop3}) {
        const QList<ServerReply> whole = readAll(mode, {bytes});
        const QList<ServerReply> cut = readAll(mode, pieces);
        if (whole.size() != cut.size())
            std::abort();
        for (qsizetype i = 0; i < whole.size(); ++i) {
            if (whole[i].code != cut[i].code || whole[i].lines != cut[i].lines)
                std::abort();
            if (whole[i].lines.size() > SmtpReplyReader::kMaxLines)
                std::abort();
            for (const QString& line : whole[i].lines)
                if (line.size() > SmtpReplyReader::kMaxLine)
                    std::abort();
        }
    }
    return 0;
}
