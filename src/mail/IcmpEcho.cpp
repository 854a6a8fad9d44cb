/*
 * Sends one ICMP echo request and waits for an echo reply carrying its sequence number, within a
 * single overall time limit. On platforms other than Unix it returns an unanswered reply at once.
 */
#include "mail/IcmpEcho.h"

#include <QElapsedTimer>

#ifdef Q_OS_UNIX
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#endif

namespace braidmere {

#ifdef Q_OS_UNIX

EchoReply SendIcmpEcho(quint32 address, const QByteArray& payload, int timeoutMs) {
    EchoReply reply;
    // A datagram socket needs no privilege where the system's ping group range allows it; the kernel
    // fills in the identifier and the checksum.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0)
        return reply;
    constexpr quint16 kSequence = 1;
    // The request is a zeroed ICMP header of type echo with sequence 1, followed by the caller's
    // payload.
    QByteArray request(sizeof(icmphdr), '\0');
    auto* header = reinterpret_cast<icmphdr*>(request.data());
    header->type = ICMP_ECHO;
    header->un.echo.sequence = htons(kSequence);
    request += payload;
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = htonl(address);
    QElapsedTimer timer;
    timer.start();
    if (::sendto(fd, request.constData(), size_t(request.size()), 0, reinterpret_cast<sockaddr*>(&target),
                 sizeof target) == request.size()) {
        // The remaining wait is recomputed from the timer after each datagram, so skipped
        // datagrams never extend it: with 1000 ms and a stray reply at 300 ms, the next poll waits
        // about 700 ms.
        for (qint64 left = timeoutMs; left > 0; left = timeoutMs - timer.elapsed()) {
            pollfd wait{fd, POLLIN, 0};
            // A poll timeout or error ends the wait with nothing answered.
            if (::poll(&wait, 1, int(left)) <= 0)
                break;
            char buffer[1500];
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t got =
                ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            // Datagrams too short to hold an ICMP header are skipped; the buffer is read as
            // starting directly at the ICMP header.
            if (got < ssize_t(sizeof(icmphdr)))
                continue;
            icmphdr answer;
            std::memcpy(&answer, buffer, sizeof answer);
            if (answer.type != ICMP_ECHOREPLY || ntohs(answer.un.echo.sequence) != kSequence)
                continue;
            reply.answered = true;
            reply.from = ntohl(from.sin_addr.s_addr);
            // The round trip counts from just before the send, so it includes the send call
            // itself.
            reply.roundTripMs = int(timer.elapsed());
            reply.data = QByteArray(buffer + sizeof(icmphdr), qsizetype(got - ssize_t(sizeof(icmphdr))));
            break;
        }
    }
    ::close(fd);
    return reply;
}

#else

EchoReply SendIcmpEcho(quint32, const QByteArray&, int) {
    return {};
}

#endif

} // namespace braidmere
