#pragma once

#include <QByteArray>

// The system's echo request, on its own so that another platform replaces this file alone.
namespace braidmere {

struct EchoReply {
    bool answered = false;
    // The replying host's IPv4 address (host byte order), 0 when nothing answered.
    quint32 from = 0;
    int roundTripMs = 0;
    // The data that came back.
    QByteArray data;
};

// Sends one ICMP echo request carrying `payload` to the IPv4 address (host byte order) through an
// unprivileged ICMP datagram socket and waits up to `timeoutMs` for its reply. Nothing answered when the
// system refuses that socket.
EchoReply SendIcmpEcho(quint32 address, const QByteArray& payload, int timeoutMs);

} // namespace braidmere
