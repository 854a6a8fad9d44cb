#include "tickets/TicketLine.h"

#include "core/Decimal.h"

#include <QVariant>

namespace braidmere {

namespace {

// Money columns hold whole ten-thousandths; a fraction of one, if a row carries it, rounds half to even.
std::optional<Money> readMoney(const QVariant& value) {
    const std::optional<qint64> units = decimal::readScaled(value, 0);
    if (!units)
        return std::nullopt;
    return Money::fromUnits(*units);
}

Failure notANumber(const char* column) {
    return Failure{
        QStringLiteral("A line of the ticket has a %1 that is not a number.").arg(QLatin1String(column))};
}

} // namespace

Result<TicketLine> TicketLine::fromRecord(const QSqlRecord& record, Kind kind) {
    TicketLine line;
    line.kind = kind;

    const std::optional<Money> sales = readMoney(record.value(QStringLiteral("SalesPrice")));
    if (!sales)
        return notANumber("SalesPrice");
    line.salesPrice = *sales;
    const std::optional<Money> wholesale = readMoney(record.value(QStringLiteral("WholesalePrice")));
    if (!wholesale)
        return notANumber("WholesalePrice");
    line.wholesalePrice = *wholesale;

    struct Scaled {
        const char* column;
        int places;
        qint64* target;
    };
    const Scaled scaled[] = {
        {"Quantity", kQuantityPlaces, &line.quantity},       {"Discount", kPercentPlaces, &line.discount},
        {"StateSalesTax", kPercentPlaces, &line.stateTax},   {"CitySalesTax", kPercentPlaces, &line.cityTax},
        {"CountySalesTax", kPercentPlaces, &line.countyTax},
    };
    for (const Scaled& s : scaled) {
        const std::optional<qint64> value =
            decimal::readScaled(record.value(QString::fromLatin1(s.column)), s.places);
        if (!value)
            return notANumber(s.column);
        *s.target = *value;
    }
    return line;
}

} // namespace braidmere
