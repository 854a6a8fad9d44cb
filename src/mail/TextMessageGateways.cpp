/*
 * Builds the list of gateway suffixes once, on first call, and returns it by reference in the
 * screen's order, the repeated entry included.
 */
#include "mail/TextMessageGateways.h"

namespace braidmere {

const QStringList& TextMessageGateways::items() {
    static const QStringList gateways{
        QStringLiteral("@txt.att.net"),
        QStringLiteral("@cingularme.com"),
        QStringLiteral("@messaging.nextel.com"),
        QStringLiteral("@vtext.com"),
        QStringLiteral("@messaging.sprintpcs.com"),
        QStringLiteral("@messaging.nextel.com"),
        QStringLiteral("@tmomail.net"),
        QStringLiteral("@message.alltel.com"),
    };
    return gateways;
}

} // namespace braidmere
