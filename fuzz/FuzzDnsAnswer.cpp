// The mail exchanger look-up's answer reader: any datagram is read without a crash, a hang or a read
// outside it, and an exchange it gives is a host name. The first two bytes of the input are the question's
// identifier; the datagram is the whole input, so the fuzzer also builds answers that match the question.
#include "mail/DnsMessage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace braidmere;
    const QByteArray datagram(reinterpret_cast<const char*>(data), qsizetype(size));
    const quint16 id = size >= 2 ? quint16((data[0] << 8) | data[1]) : 0;
    for (const QString& domain : {QStringLiteral("example.com"), QStringLiteral("a.b")}) {
        const MxAnswer answer = ReadMxAnswer(datagram, id, domain);
        if (answer.kind != MxAnswer::Kind::Read && !answer.exchange.isEmpty())
            std::abort();
        if (answer.exchange.size() > 255)
            std::abort();
        for (QChar c : answer.exchange)
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'.')
                std::abort();
    }
    return 0;
}
