// Typed values: money, decimals, dates and times of day read from any text without a crash, and what is
// read is shown and read again as the same value (money as shown at cents reads back as its cents). The
// first bytes also make a division, whose rounding is checked against its rule at the extremes of 128 bits.
#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/TimeOfDay.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

// n / d rounded as asked is the truncated quotient or the next one away from zero, and it goes away
// exactly when the rule says so for the remainder against half the divisor.
void checkDivision(const uint8_t* data, size_t size) {
    using braidmere::Rounding;
    if (size < 33)
        return;
    __int128 n = 0;
    __int128 d = 0;
    std::memcpy(&n, data, sizeof n);
    std::memcpy(&d, data + 16, sizeof d);
    const auto rounding = Rounding(data[32] % 4);
    constexpr __int128 kLowest = __int128(static_cast<unsigned __int128>(1) << 127);
    if (d == 0 || (n == kLowest && d == -1))
        return; // no quotient, or one that does not fit
    const __int128 q = braidmere::divideRounded128(n, d, rounding);
    const __int128 truncated = n / d;
    const __int128 remainder = n % d;
    const bool negative = (n < 0) != (d < 0);
    const bool away = q != truncated;
    require(!away || q == (negative ? truncated - 1 : truncated + 1));
    if (remainder == 0) {
        require(!away);
        return;
    }
    using U = unsigned __int128;
    const U rest = remainder < 0 ? U(0) - U(remainder) : U(remainder);
    const U divisor = d < 0 ? U(0) - U(d) : U(d);
    const U left = divisor - rest;
    const bool overHalf = rest > left;
    const bool tie = rest == left;
    switch (rounding) {
    case Rounding::HalfEven:
        require(away == (overHalf || (tie && truncated % 2 != 0)));
        break;
    case Rounding::HalfAwayFromZero:
        require(away == (overHalf || tie));
        break;
    case Rounding::HalfUp:
        require(away == (overHalf || (tie && !negative)));
        break;
    case Rounding::TowardZero:
        require(!away);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace braidmere;
    checkDivision(data, size);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<Money> money = Money::parse(text)) {
        const std::optional<Money> again = Money::parse(money->toExact());
        require(again && *again == *money);
        // Each way the screens show an amount reads back as the amount at cents.
        const Money cents = money->roundedToCents(Rounding::HalfAwayFromZero);
        for (const QString& shown : {money->toCurrency(), money->toDollars(), money->toPlain()}) {
            const std::optional<Money> read = Money::parse(shown);
            require(read && *read == cents);
        }
        (void)money->abs();
    }
    for (int places = 0; places <= 4; ++places) {
        if (const std::optional<qint64> units = decimal::parseScaled(text, places))
            require(decimal::parseScaled(decimal::scaledText(*units, places), places) == units);
    }
    if (const std::optional<QDate> date = dates::parse(text); date && date->isValid()) {
        (void)dates::toLong(*date);
        require(dates::fromIso(dates::toIso(*date)) == date);
    }
    (void)dates::fromIso(text);
    (void)dates::fromIsoDateTime(text);
    if (const std::optional<int> minutes = timeofday::parseMinutes(text)) {
        require(*minutes >= 0 && *minutes < 24 * 60);
        require(timeofday::parseMinutes(timeofday::label(*minutes)) == minutes);
    }
    return 0;
}
