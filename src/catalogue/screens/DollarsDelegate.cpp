/*
 * Shows integer money cells as dollars through Money, and leaves null or non-integer values to the
 * default display.
 */
#include "catalogue/screens/DollarsDelegate.h"

#include "core/Money.h"

namespace braidmere {

QString DollarsDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    bool ok = false;
    const qint64 units = value.toLongLong(&ok);
    if (value.isNull() || !ok)
        return QStyledItemDelegate::displayText(value, locale);
    return Money::fromUnits(units).toDollars();
}

} // namespace braidmere
