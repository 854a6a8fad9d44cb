#pragma once

#include <QByteArray>
#include <QString>

// The two DNS messages of the mail exchanger look-up: the MX question and the reading of its answer.
namespace braidmere {

// The question "MX of `domain`" with the given identifier and recursion asked for; empty when the domain
// cannot be written as DNS labels (an empty label, one over 63 bytes, a name over 253).
QByteArray BuildMxQuery(quint16 id, const QString& domain);

struct MxAnswer {
    enum class Kind {
        // Not the answer to our question (another identifier, not a response, another question): the
        // look-up waits on for its own.
        NotOurs,
        // Ours, but it cannot be read (cut short, a name that loops or leaves the message, an exchange
        // name that is no host name).
        Malformed,
        // Ours and read: `exchange` is the exchange of lowest preference ("" when it holds none).
        Read,
    };
    Kind kind = Kind::NotOurs;
    int answerCount = 0;
    QString exchange;
};

// Reads the answer to BuildMxQuery(id, domain). Reading never leaves the datagram and follows at most a
// fixed number of name pointers, each pointing back.
MxAnswer ReadMxAnswer(const QByteArray& datagram, quint16 id, const QString& domain);

} // namespace braidmere
