/*
 * Converts column values between their stored form, the typed Qt values the program computes with,
 * and text, by rules keyed on ColumnKind. fromStored reads a column's value into its typed form,
 * fromText reads what a person typed, and toStored turns a typed value back into what a statement
 * binds; storedFromText chains the last two. display and editText go from stored to typed to text
 * through formatValue, and fall back to the stored value's own text when reading or formatting
 * fails. The private helpers hold the shared readings of numbers, yes/no and moments.
 */
#include "core/TypedValues.h"

#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/TypedEntry.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace braidmere::values {

namespace {

bool isBlank(const QVariant& value) {
    // Whitespace-only text counts as blank, the same as NULL; a 0 or false is never blank.
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

} // namespace

Money storedMoney(const QVariant& stored) {
    return stored.isNull() ? Money() : Money::fromUnits(stored.toLongLong());
}

bool isIntegral(const QVariant& value) {
    // Bool is not in the list, so a yes/no value is not taken as a number here; readNumber and
    // readYesNo handle it on their own.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

namespace {

bool isFloating(const QVariant& value) {
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

template <class T>
bool holds(const QVariant& value) {
    // Compares exact meta types, so a QVariant holding something that could convert, such as a
    // string or a qlonglong, does not count.
    return value.metaType() == QMetaType::fromType<T>();
}

// Yes/no as stored (1/0, the original's -1) or typed ("Yes", "true", "n").
std::optional<bool> readYesNo(const QVariant& value) {
    // A blank value reads as no rather than as unreadable, which is how empty yes/no text becomes
    // false.
    if (isBlank(value))
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // Any nonzero number is yes, so 1 and -1 both read as true and 0.0 as false.
    if (isIntegral(value) || isFloating(value))
        return value.toDouble() != 0;
    const QString text = value.toString().trimmed();
    // Matches ignore case: "YES" and "Y" are yes, "Off" is no, and a text in neither list gives
    // nothing.
    for (const char* yes : {"yes", "true", "y", "on", "1", "-1"}) {
        if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const char* no : {"no", "false", "n", "off", "0"}) {
        if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    }
    return std::nullopt;
}

std::optional<QDateTime> storedMoment(const QVariant& stored) {
    // A date alone becomes that day at midnight.
    if (stored.typeId() == QMetaType::QDate)
        return QDateTime(stored.toDate(), QTime(0, 0));
    if (stored.typeId() == QMetaType::QDateTime)
        return stored.toDateTime();
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = stored.toString().trimmed();
    // Text of ten characters or fewer can only be a yyyy-MM-dd date; longer text is tried as an
    // ISO date and time.
    if (text.size() <= 10) {
        if (const auto day = dates::fromIso(text))
            return QDateTime(*day, QTime(0, 0));
        return std::nullopt;
    }
    return dates::fromIsoDateTime(text);
}

// "3/14/2026 10:30:00 AM", "3/14/2026 10:30", ISO, or a date alone at midnight.
std::optional<QDateTime> typedMoment(const QString& text) {
    // ISO is tried first; only text that fails it is split at its first space into a day and a
    // time.
    if (const auto moment = dates::fromIsoDateTime(text))
        return moment;
    const qsizetype blank = text.indexOf(u' ');
    const auto day = dates::parse(blank < 0 ? text : text.left(blank));
    if (!day)
        return std::nullopt;
    QTime time(0, 0);
    if (blank >= 0) {
        const QString rest = text.mid(blank + 1).trimmed();
        // Formats are tried in order and the first valid time wins: "10:30" fails both AP forms
        // and H:mm:ss, then reads as H:mm.
        for (const char* format : {"h:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm"}) {
            time = QLocale::c().toTime(rest, QLatin1String(format));
            if (time.isValid())
                break;
        }
        // A time part that no format reads refuses the whole moment rather than falling back to
        // midnight.
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(*day, time);
}

std::optional<QVariant> readNumber(const QVariant& stored) {
    // Integers widen to qlonglong and floats to double, so callers see only those two number
    // types.
    if (isIntegral(stored))
        return QVariant(stored.toLongLong());
    if (isFloating(stored))
        return QVariant(stored.toDouble());
    // True reads as 1 and false as 0.
    if (stored.typeId() == QMetaType::Bool)
        return QVariant(qlonglong(stored.toBool() ? 1 : 0));
    // A comma stands only between groups of three digits: "5,00" is no 500.
    const std::optional<QString> text = decimal::withoutThousands(stored.toString().trimmed());
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double number = text->toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    // A whole value below 9.0e15 becomes an integer: "1,200" reads 1200.0 and is returned as
    // qlonglong 1200, while "7.5" stays a double. The bound keeps it under 2^53, where every whole
    // double is exact.
    if (number == std::floor(number) && std::fabs(number) < 9.0e15)
        return QVariant(qlonglong(number));
    return QVariant(number);
}

} // namespace

Result<QVariant> fromStored(ColumnKind kind, const QVariant& stored) {
    // NULL passes through as an empty QVariant for every kind, yes/no included; display shows that
    // case as "No" itself.
    if (stored.isNull())
        return QVariant();
    const auto unreadable = [&] {
        return Failure{QStringLiteral("The value %1 cannot be read.").arg(stored.toString())};
    };
    switch (kind) {
    case ColumnKind::Text:
        // Text and byte arrays are kept as they are; any other stored type becomes its string.
        if (stored.typeId() == QMetaType::QByteArray || stored.typeId() == QMetaType::QString)
            return stored;
        return QVariant(stored.toString());
    case ColumnKind::Number:
        // Numbers stored as numbers keep their own type; everything else goes through readNumber.
        if (isIntegral(stored) || isFloating(stored))
            return stored;
        // Blank text in a number column reads as NULL rather than as unreadable.
        if (stored.typeId() == QMetaType::QString && stored.toString().trimmed().isEmpty())
            return QVariant();
        if (auto number = readNumber(stored))
            return *number;
        return unreadable();
    case ColumnKind::Money:
        // Amounts are stored in whole ten-thousandths; anything else would be a misread amount.
        if (holds<Money>(stored))
            return stored;
        // An integer is taken as Money's units unchanged: 125000 is 12.50 at ten-thousandths.
        if (isIntegral(stored))
            return QVariant::fromValue(Money::fromUnits(stored.toLongLong()));
        if (isFloating(stored)) {
            const double units = stored.toDouble();
            // A double is accepted only when finite, whole and under 9.0e18, inside qint64's
            // range, so the cast cannot overflow: 125000.0 reads as 125000 units, 125000.5 is
            // unreadable.
            if (std::isfinite(units) && std::fabs(units) < 9.0e18 && units == std::floor(units))
                return QVariant::fromValue(Money::fromUnits(qint64(units)));
        }
        return unreadable();
    case ColumnKind::Percent: {
        if (holds<Percent>(stored))
            return stored;
        if (stored.typeId() == QMetaType::QString && stored.toString().trimmed().isEmpty())
            return QVariant();
        // Any other form is handed to Percent::fromStored; when that gives nothing the value is
        // unreadable.
        if (const auto percent = Percent::fromStored(stored))
            return QVariant::fromValue(*percent);
        return unreadable();
    }
    case ColumnKind::YesNo:
        // Uses the same readings as typed yes/no, so a stored "Yes" or 2 reads, and a text in
        // neither list fails.
        if (const auto yes = readYesNo(stored))
            return QVariant(*yes);
        return unreadable();
    case ColumnKind::Date:
    case ColumnKind::DateTime: {
        if (stored.typeId() == QMetaType::QString && stored.toString().trimmed().isEmpty())
            return QVariant();
        // A day stored as a day is read as one: a grid shows one in every row, and a moment at midnight
        // would ask the system for the local time zone each time.
        if (kind == ColumnKind::Date && stored.typeId() == QMetaType::QString) {
            // Short text in a date column must be an ISO date on its own; it never reaches
            // storedMoment, so a failure here is final.
            if (const QString text = stored.toString().trimmed(); text.size() <= 10) {
                if (const auto day = dates::fromIso(text))
                    return QVariant(*day);
                return unreadable();
            }
        }
        // Longer text, a QDate or a QDateTime goes through storedMoment; a Date column then keeps
        // only the day of the moment.
        const auto moment = storedMoment(stored);
        if (!moment || !moment->isValid())
            return unreadable();
        return kind == ColumnKind::Date ? QVariant(moment->date()) : QVariant(*moment);
    }
    }
    // Every case above returns, so this is reached only for a kind outside the enumeration, which
    // gets the stored value back unchanged.
    return stored;
}

std::optional<QVariant> fromText(ColumnKind kind, const QVariant& typed) {
    // Yes/no is handled before the blank check because blank text must read as no, not NULL.
    if (kind == ColumnKind::YesNo) {
        if (const auto yes = readYesNo(typed))
            return QVariant(*yes);
        return std::nullopt;
    }
    // Text is kept exactly as typed, surrounding whitespace included, and blank text stays text
    // rather than NULL.
    if (kind == ColumnKind::Text)
        return typed;
    if (isBlank(typed))
        return QVariant();
    switch (kind) {
    case ColumnKind::Money: {
        if (holds<Money>(typed))
            return typed;
        // An amount is typed as text; a floating number is no amount (money never passes through double).
        if (isFloating(typed))
            return std::nullopt;
        // Typed beyond what one row may hold, it is refused as no amount: a sum of such rows could no longer
        // be kept exactly.
        if (const auto amount = Money::parse(typed.toString()); amount && WithinRowRange(*amount))
            return QVariant::fromValue(*amount);
        return std::nullopt;
    }
    case ColumnKind::Percent: {
        if (holds<Percent>(typed))
            return typed;
        // A number from an editor is read as a stored percentage through Percent::fromStored, not
        // parsed as typed text.
        if (isIntegral(typed) || isFloating(typed)) {
            if (const auto percent = Percent::fromStored(typed))
                return QVariant::fromValue(*percent);
            return std::nullopt;
        }
        QString text = typed.toString().trimmed();
        // A trailing percent sign is dropped so "7.5%" and "7.5" read alike, then grouping commas
        // go, so "1,000%" becomes "1000".
        if (text.endsWith(u'%'))
            text.chop(1);
        const std::optional<QString> plain = decimal::withoutThousands(text);
        if (!plain)
            return std::nullopt;
        if (const auto percent = Percent::parse(*plain))
            return QVariant::fromValue(*percent);
        return std::nullopt;
    }
    case ColumnKind::Number:
        return readNumber(typed);
    case ColumnKind::Date: {
        std::optional<QDate> day;
        // A QDateTime from an editor keeps only its date.
        if (typed.typeId() == QMetaType::QDate || typed.typeId() == QMetaType::QDateTime)
            day = typed.toDate();
        else
            day = dates::parse(typed.toString().trimmed());
        // A day isStorable refuses is rejected here, so it reads as no date instead of failing
        // later in toStored.
        if (!day || !dates::isStorable(*day))
            return std::nullopt;
        return QVariant(*day);
    }
    case ColumnKind::DateTime: {
        std::optional<QDateTime> moment;
        // A date alone is taken at midnight; text goes through typedMoment, which tries ISO before
        // splitting a day and a time at the first space.
        if (typed.typeId() == QMetaType::QDateTime)
            moment = typed.toDateTime();
        else if (typed.typeId() == QMetaType::QDate)
            moment = QDateTime(typed.toDate(), QTime(0, 0));
        else
            moment = typedMoment(typed.toString().trimmed());
        if (!moment || !moment->isValid() || !dates::isStorable(moment->date()))
            return std::nullopt;
        return QVariant(*moment);
    }
    case ColumnKind::YesNo:
    case ColumnKind::Text:
        break;
    }
    // Yes/no and text returned earlier, so this is reached only for a kind outside the
    // enumeration, which keeps the value as typed.
    return typed;
}

Result<QVariant> toStored(const QVariant& typed) {
    // An empty value becomes a NULL of the same meta type, so a statement still binds a typed
    // NULL.
    if (!typed.isValid() || typed.isNull())
        return QVariant(typed.metaType());
    if (holds<Money>(typed))
        return QVariant(qlonglong(typed.value<Money>().units()));
    if (holds<Percent>(typed))
        return QVariant(typed.value<Percent>().toDouble());
    if (holds<Quantity>(typed)) {
        const Quantity quantity = typed.value<Quantity>();
        // A whole quantity is written as an integer, its units divided by kScale; any other is
        // written as a double.
        if (quantity.isWhole())
            return QVariant(qlonglong(quantity.units() / Quantity::kScale));
        return QVariant(quantity.toDouble());
    }
    switch (typed.typeId()) {
    case QMetaType::QDate: {
        // An invalid date is no date; a date past the stored form's years is refused, never stored empty.
        const QDate date = typed.toDate();
        // An invalid date stores as a NULL text rather than failing.
        if (!date.isValid())
            return QVariant(QMetaType::fromType<QString>());
        if (!dates::isStorable(date))
            return Failure{dates::unstorableText(date)};
        return QVariant(dates::toIso(date));
    }
    case QMetaType::QDateTime: {
        const QDateTime moment = typed.toDateTime();
        if (!moment.isValid())
            return QVariant(QMetaType::fromType<QString>());
        if (!dates::isStorable(moment.date()))
            return Failure{dates::unstorableText(moment.date())};
        return QVariant(dates::toIsoDateTime(moment));
    }
    case QMetaType::Bool:
        // Yes/no is stored as the integer 1 or 0.
        return QVariant(qlonglong(typed.toBool() ? 1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QVariant(typed.toLongLong());
    case QMetaType::ULongLong:
        // Unsigned values above qint64's maximum are refused instead of wrapping to a negative.
        if (typed.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return Failure{QStringLiteral("The number %1 is too large to store.").arg(typed.toULongLong())};
        return QVariant(typed.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Infinity and NaN are refused; any finite double is stored as it is.
        if (!std::isfinite(typed.toDouble()))
            return Failure{QStringLiteral("The number %1 cannot be stored.").arg(typed.toDouble())};
        return QVariant(typed.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return typed;
    default:
        break;
    }
    // Any type not listed, a QTime for one, fails with its type name.
    return Failure{
        QStringLiteral("A value of type %1 cannot be stored.").arg(QString::fromLatin1(typed.typeName()))};
}

std::optional<QVariant> storedFromText(ColumnKind kind, const QVariant& typed) {
    // Text that does not read and a typed value that cannot be stored both give nothing;
    // toStored's reason is dropped.
    const auto value = fromText(kind, typed);
    if (!value)
        return std::nullopt;
    auto stored = toStored(*value);
    if (!stored)
        return std::nullopt;
    return stored.value();
}

const ValueFormat& displayFormat(ColumnKind kind) {
    // Number, Percent and Text fall out of the switch to the general format.
    switch (kind) {
    case ColumnKind::Money:
        return fmt::currency;
    case ColumnKind::YesNo:
        return fmt::yesNo;
    case ColumnKind::Date:
        return fmt::date;
    case ColumnKind::DateTime:
        return fmt::dateTime;
    case ColumnKind::Number:
    case ColumnKind::Percent:
    case ColumnKind::Text:
        break;
    }
    return fmt::general;
}

QString display(ColumnKind kind, const QVariant& stored, const ValueFormat* format) {
    // A NULL yes/no shows "No" here, before fromStored, which would give an empty value for it.
    if (stored.isNull() && kind == ColumnKind::YesNo)
        return QStringLiteral("No");
    const Result<QVariant> typed = fromStored(kind, stored);
    // A stored value the kind cannot read, or one the format rejects, is shown by its own
    // toString.
    if (!typed)
        return stored.toString();
    const Result<QString> text = formatValue(typed.value(), format ? *format : displayFormat(kind));
    return text ? text.value() : stored.toString();
}

QString editText(ColumnKind kind, const QVariant& stored) {
    // Yes/no and dates are edited in the same text they are shown in; other kinds use fmt::plain,
    // so money edits as a bare "1234.50".
    if (kind == ColumnKind::YesNo || kind == ColumnKind::Date || kind == ColumnKind::DateTime)
        return display(kind, stored);
    return display(kind, stored, &fmt::plain);
}

} // namespace braidmere::values
