/*
 * Drops dashes, then regroups from the right: "8005551234" gives "800-555-1234", "5551234" gives
 * "555-1234", and shorter text stays.
 */
#include "customers/FormatPhone.h"

namespace braidmere {

QString FormatPhone(const QString& text) {
    QString plain = text;
    plain.remove(u'-');
    const qsizetype n = plain.size();
    if (n >= 8)
        return plain.left(n - 7) + u'-' + plain.mid(n - 7, 3) + u'-' + plain.right(4);
    if (n >= 5)
        return plain.left(n - 4) + u'-' + plain.right(4);
    return plain;
}

} // namespace braidmere
