#pragma once

#include <QString>

namespace braidmere {

// The Help menu's "Whats New in this Update" message.
class WhatsNew {
public:
    static QString title() { return QStringLiteral("Whats new in this update?"); }
    // Eleven lines, each ended by CR LF, the last one too.
    static QString text();
};

} // namespace braidmere
