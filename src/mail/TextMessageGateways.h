#pragma once

#include <QStringList>

namespace braidmere {

// The carriers' e-mail-to-text gateways the text-message screen offers, each "@" and the gateway's
// domain, in the list's order: AT&T, Cingular, Nextel, Verizon, Sprint PCS, Nextel again (the list has
// always named it twice), T-Mobile, Alltel.
class TextMessageGateways {
public:
    static const QStringList& items();
};

} // namespace braidmere
