/*
 * Turns a typed QVariant into the text a box shows under a ValueFormat. formatValue switches on
 * the format's kind and hands the value to helpers: type tests by meta type, generalText for text
 * chosen by type, fixedNumber and fixedUnits for fixed decimals, and numberText to place a prefix.
 * Exact decimals (Money, Percent, Quantity) are rounded as integer units, while doubles are
 * rounded in floating point. Text a format cannot read is mostly returned unchanged; only a money
 * format refuses a value that is neither text nor money.
 */
#include "core/ValueFormat.h"

#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/SocialSecurity.h"
#include "core/TimeOfDay.h"
#include "core/TypedValues.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace braidmere {

namespace {

bool isMoney(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Money>();
}

bool isPercent(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Percent>();
}

bool isQuantity(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<Quantity>();
}

bool isInteger(const QVariant& value) {
    return values::isIntegral(value);
}

bool isNumber(const QVariant& value) {
    // Integers by values::isIntegral, plus Double and Float; numeric text is not a number here,
    // and fixedNumber parses it separately.
    return isInteger(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

// An amount read from what the box was given: Money as is, text when it reads as an amount.
std::optional<Money> asMoney(const QVariant& value) {
    if (isMoney(value))
        return value.value<Money>();
    // Zero is zero at any scale (a sum over no rows).
    if (isInteger(value) && value.toLongLong() == 0)
        return Money();
    if (value.typeId() == QMetaType::QString)
        return Money::parse(value.toString());
    // Any other type, a nonzero integer or a double included, yields nullopt.
    return std::nullopt;
}

QString dateTimeText(const QDateTime& moment) {
    return dates::toUs(moment.date()) + u' ' + dates::usLocale().toString(moment.time(), u"h:mm:ss AP");
}

std::optional<QDate> asDate(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime:
        return value.toDateTime().date();
    case QMetaType::QString:
        return dates::parse(value.toString());
    default:
        return std::nullopt;
    }
}

// The general text of a double: up to 15 significant digits, no exponent for everyday sizes.
QString generalNumber(double value) {
    // Ten fixed decimals, then trailing zeros and a bare point are cut: 12.5 gives
    // "12.5000000000", then "12.5". Values nearer zero than the tenth decimal print as zero.
    QString text = QLocale::c().toString(value, 'f', 10);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A tiny negative such as -1e-12 prints as "-0.0000000000", trims to "-0", and is shown as
    // "0".
    if (text == u"-0")
        text = QStringLiteral("0");
    return text;
}

QString generalText(const QVariant& value, bool moneyAsDollars) {
    if (isMoney(value)) {
        const Money money = value.value<Money>();
        return moneyAsDollars ? money.toDollars() : money.toExact();
    }
    if (isPercent(value))
        return value.value<Percent>().toText();
    if (isQuantity(value))
        return value.value<Quantity>().toText();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    case QMetaType::QDate:
        return dates::toUs(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // A date-time at exactly midnight shows as the date alone here, while Kind::DateTime
        // always shows the time.
        if (moment.time() == QTime(0, 0))
            return dates::toUs(moment.date());
        return dateTimeText(moment);
    }
    case QMetaType::QTime:
        return dates::usLocale().toString(value.toTime(), u"h:mm:ss AP");
    case QMetaType::Double:
    case QMetaType::Float:
        return generalNumber(value.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
        // Straight to the digits: the most common cell of a grid.
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}

// Fixed decimals of an exact decimal (units / 10^places), half away from zero.
QString fixedUnits(qint64 units, int places, int decimals, bool thousands) {
    // Decimals are clamped to 0..places, so asking for six decimals of a four-place value shows
    // four.
    decimals = qBound(0, decimals, places);
    qint64 divisor = 1;
    for (int i = decimals; i < places; ++i)
        divisor *= 10;
    // One rounded division cuts the units to the wanted decimals: Money 12345 (1.2345) at 2
    // decimals divides by 100, and 123.45 rounds to 123, shown as "1.23"; -12350 rounds to -124,
    // shown as "-1.24".
    const qint64 scaled = divideRounded(units, divisor, Rounding::HalfAwayFromZero);
    const bool negative = scaled < 0;
    // The magnitude is negated in unsigned arithmetic, so the most negative qint64 does not
    // overflow.
    const quint64 magnitude = negative ? 0 - quint64(scaled) : quint64(scaled);
    qint64 unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    const quint64 whole = magnitude / quint64(unit);
    QString text = thousands ? dates::usLocale().toString(whole) : QString::number(whole);
    if (decimals > 0)
        text += u'.' + QStringLiteral("%1").arg(magnitude % quint64(unit), decimals, 10, QChar(u'0'));
    return negative ? u'-' + text : text;
}

QString fixedNumber(const QVariant& value, int decimals, bool thousands) {
    if (isMoney(value))
        return fixedUnits(value.value<Money>().units(), 4, decimals, thousands);
    if (isPercent(value))
        return fixedUnits(value.value<Percent>().units(), Percent::kPlaces, decimals, thousands);
    if (isQuantity(value))
        return fixedUnits(value.value<Quantity>().units(), Quantity::kPlaces, decimals, thousands);
    if (isInteger(value)) {
        const qint64 whole = value.toLongLong();
        QString text = thousands ? dates::usLocale().toString(whole) : QString::number(whole);
        // Integers are not rounded; the asked decimals are only zeros appended, so 7 at 2 decimals
        // is "7.00".
        if (decimals > 0)
            text += u'.' + QString(decimals, u'0');
        return text;
    }
    double number = 0;
    if (isNumber(value)) {
        number = value.toDouble();
    } else {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return value.toString();
    }
    // Infinities and NaN skip rounding and take the general text.
    if (!std::isfinite(number))
        return generalNumber(number);
    // Half away from zero, as the box formats round.
    const double factor = std::pow(10.0, decimals);
    const double rounded = std::round(number * factor) / factor;
    QLocale locale = dates::usLocale();
    if (!thousands)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(rounded, 'f', decimals);
    // A negative that rounds to zero, such as -0.004 at 2 decimals, prints as "-0.00" and loses
    // its sign.
    if (rounded == 0 && text.startsWith(u'-'))
        text.remove(0, 1);
    return text;
}

// A fixed number with the format's prefix after its sign; text that does not read as a number shows as it
// is, without the prefix.
QString numberText(const QVariant& value, const ValueFormat& format) {
    QString text = fixedNumber(value, format.decimals, format.thousands);
    // digits is the index just past an optional minus. The prefix goes there only when that
    // character is a digit, so "-12.00" with "$" becomes "-$12.00" while "n/a" stays bare.
    const qsizetype digits = text.startsWith(u'-') ? 1 : 0;
    if (!format.prefix.isEmpty() && digits < text.size() && text.at(digits).isDigit())
        text.insert(digits, format.prefix);
    return text;
}

} // namespace

Result<QString> formatValue(const QVariant& value, const ValueFormat& format) {
    // Invalid and null values show as empty text under every format.
    if (!value.isValid() || value.isNull())
        return QString();
    using Kind = ValueFormat::Kind;
    switch (format.kind) {
    case Kind::Automatic:
        return generalText(value, true);
    case Kind::General:
        return generalText(value, false);
    case Kind::Dollars:
    case Kind::Currency:
        // Money, an integer zero or text that parses as an amount becomes Money. Text that does
        // not parse is shown as typed, and any other value fails.
        if (const auto money = asMoney(value))
            return format.kind == Kind::Dollars ? money->toDollars() : money->toCurrency();
        if (value.typeId() == QMetaType::QString)
            return value.toString();
        return Failure{QStringLiteral("The value %1 is not an amount of money.").arg(value.toString())};
    case Kind::Number:
        // Under Number a boolean shows as -1 for true and 0 for false.
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        return numberText(value, format);
    case Kind::Date:
        if (const auto date = asDate(value); date && date->isValid()) {
            // The default pattern goes through dates::toUs, and any other pattern is a QLocale
            // pattern in the US locale. Text that is not a valid date shows as it is.
            if (format.pattern.isEmpty() || format.pattern == u"M/d/yyyy")
                return dates::toUs(*date);
            return dates::usLocale().toString(*date, format.pattern);
        }
        return value.toString();
    case Kind::DateTime:
        if (value.typeId() == QMetaType::QDateTime)
            return dateTimeText(value.toDateTime());
        // A bare QDate has no time, so only its date shows; any other value is tried as ISO
        // date-time text.
        if (value.typeId() == QMetaType::QDate)
            return dates::toUs(value.toDate());
        if (const auto moment = dates::fromIsoDateTime(value.toString()))
            return dateTimeText(*moment);
        return value.toString();
    case Kind::Plain:
        if (isMoney(value)) {
            const Money amount = value.value<Money>();
            // Money holds four unit places, so units divisible by 100 carry no digits past cents
            // and take the plain text. Finer amounts keep every digit through the exact text.
            return amount.units() % 100 == 0 ? amount.toPlain() : amount.toExact();
        }
        return generalText(value, false);
    case Kind::LongDate:
        if (const auto date = asDate(value); date && date->isValid())
            return dates::toLong(*date);
        return value.toString();
    case Kind::Time:
        if (value.typeId() == QMetaType::QTime || value.typeId() == QMetaType::QDateTime) {
            const QTime time =
                value.typeId() == QMetaType::QTime ? value.toTime() : value.toDateTime().time();
            return timeofday::label(timeofday::fromTime(time));
        }
        // An integer is passed to label as it stands, like the count that parseMinutes gives for
        // text.
        if (isInteger(value))
            return timeofday::label(int(value.toLongLong()));
        if (const auto minutes = timeofday::parseMinutes(value.toString()))
            return timeofday::label(*minutes);
        return value.toString();
    case Kind::SocialSecurity:
        return MaskedSocialSecurity(value.toString());
    case Kind::YesNo:
        if (value.typeId() == QMetaType::Bool || isNumber(value))
            return value.toDouble() != 0 || value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
        return value.toString();
    }
    // Reached only for a kind value outside the enumerators.
    return value.toString();
}

} // namespace braidmere
