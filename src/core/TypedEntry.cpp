/*
 * Reads the back office's money and whole-number boxes into stored values, refusing with a message
 * that names the box. Money goes through Money::parse, then the fraction-of-a-cent check, then the
 * row range. Whole numbers go through PlainWholeNumber before their range check.
 */
#include "core/TypedEntry.h"

#include "core/PlainNumber.h"

namespace braidmere {

namespace {

QString named(QStringView caption) {
    return caption.toString();
}

// Whether a typed amount has a digit other than 0 beyond the cents.
bool hasFractionOfACent(QStringView text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return false;
    // Counts only digits after the point: "100.005" gives places 0, 0, 5 and the third is refused,
    // while "100.500" passes.
    qsizetype place = 0;
    for (qsizetype i = point + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isDigit())
            continue;
        if (++place > 2 && c != u'0')
            return true;
    }
    return false;
}

} // namespace

bool WithinRowRange(Money amount) {
    return amount <= kLargestRowAmount && amount >= -kLargestRowAmount;
}

bool IsRowAmount(Money amount) {
    // A cent is 100 units of ten-thousandths, so 12.345 is 123450 units and 123450 % 100 = 50
    // refuses it.
    return amount.units() % 100 == 0 && WithinRowRange(amount);
}

Result<Money> TypedCents(QStringView text, QStringView caption, EmptyAmount empty) {
    const QStringView typed = text.trimmed();
    if (typed.isEmpty()) {
        if (empty == EmptyAmount::Zero)
            return Money();
        return Failure{QStringLiteral("Please enter the %1.").arg(named(caption))};
    }
    const std::optional<Money> amount = Money::parse(typed);
    if (!amount)
        return Failure{
            QStringLiteral("The %1 \"%2\" is not an amount.").arg(named(caption), typed.toString())};
    if (hasFractionOfACent(typed))
        return Failure{QStringLiteral("The %1 must be in whole cents: \"%2\" has a fraction of a cent.")
                           .arg(named(caption), typed.toString())};
    if (!IsRowAmount(*amount))
        return Failure{BeyondRowText(caption)};
    return *amount;
}

QString BeyondRowText(QStringView caption) {
    return QStringLiteral("The %1 may not be more than %2 or less than %3.")
        .arg(named(caption), kLargestRowAmount.toCurrency(), (-kLargestRowAmount).toCurrency());
}

Result<qint64> TypedWholeNumber(QStringView text, QStringView caption, qint64 lowest, qint64 highest) {
    const auto refused = [&] {
        return Failure{QStringLiteral("The %1 must be a whole number from %2 to %3.")
                           .arg(named(caption), QString::number(lowest), QString::number(highest))};
    };
    const std::optional<QString> plain = PlainWholeNumber(text);
    // A minus sign is refused outright when lowest is 0 or more, before any conversion.
    if (!plain || (plain->startsWith(u'-') && lowest >= 0))
        return refused();
    bool ok = false;
    const qint64 number = plain->toLongLong(&ok);
    // toLongLong fails for a number past qint64, which gives the same refusal instead of a wrapped
    // value.
    if (!ok || number < lowest || number > highest)
        return refused();
    return number;
}

} // namespace braidmere
