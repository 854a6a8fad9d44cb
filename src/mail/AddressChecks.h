#pragma once

#include <QString>

// Checks of e-mail addresses and server names, and the host look-ups the mail sender offers.
namespace braidmere {

// The text without the blanks at either end; other white space (a TAB, a line break) stays.
QString TrimBlanks(const QString& text);

// An IPv4 literal: four parts of one to three digits, the first at most 239, the others at most 255.
bool IsIPAddress(const QString& text);
// A domain usable in an address or as a server name: an IPv4 literal, or labels of letters, digits and
// hyphens (none starting or ending with a hyphen, at most 63 characters) joined by dots, at least two of
// them, the last one of two or more letters. Blanks around it do not count.
bool IsValidDomain(const QString& domain);
// Exactly one "@", and a valid domain after it; what stands before it is not examined.
bool IsValidEmailAddress(const QString& AddressString);

// The dotted IPv4 address a name resolves to, or "". An empty name is the local host's; the name is
// trimmed and written back. It waits for the system's resolver.
QString GetIPAddress(QString& sHostName);
// The local host's name, or "".
QString GetIPHost();
// The host name registered for a dotted IPv4 address, or "" (also, without any traffic, for a text that
// is not one). It waits for the system's resolver.
QString GetHostNameByAddress(const QString& address);

// Sends one echo request (32 random bytes) to a host name or dotted address and waits up to 255 ms for
// its reply; true when the host answered. The address becomes the dotted address that replied, the
// round-trip time its milliseconds and the data size the bytes echoed followed by " bytes"; the data
// match says whether the echo came back unchanged. False where the system refuses the echo socket.
bool Ping(QString& Address, QString& RoundTripTime, QString& DataSize, bool& DataMatch);

} // namespace braidmere
