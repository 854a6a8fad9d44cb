// Typed values: money, decimals, dates and times of day read from any text without a crash; money that
// is read is shown and read again as the same amount.
#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/TimeOfDay.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace braidmere;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<Money> money = Money::parse(text)) {
        const std::optional<Money> again = Money::parse(money->toExact());
        if (!again || *again != *money)
            std::abort();
        (void)money->toCurrency();
        (void)money->toDollars();
        (void)money->abs();
    }
    for (int places = 0; places <= 4; ++places)
        (void)decimal::parseScaled(text, places);
    if (const std::optional<QDate> date = dates::parse(text); date && date->isValid())
        (void)dates::toLong(*date);
    (void)dates::fromIso(text);
    (void)dates::fromIsoDateTime(text);
    if (const std::optional<int> minutes = timeofday::parseMinutes(text))
        (void)timeofday::label(*minutes);
    return 0;
}
