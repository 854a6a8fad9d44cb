#include "payroll/Paycheck.h"

#include "core/Dates.h"
#include "core/TypedEntry.h"
#include "core/TypedValues.h"

namespace braidmere {

namespace {

// The caption of each box a paycheck's computation reads, as the entry screen shows it.
QString boxCaption(const QString& column) {
    static const QHash<QString, QString> captions{
        {QStringLiteral("DatePaid"), QStringLiteral("PayPeriod From")},
        {QStringLiteral("PayPeriodEnd"), QStringLiteral("PayPeriod To")},
        {QStringLiteral("HoursWorked"), QStringLiteral("HoursWorked:")},
        {QStringLiteral("OverTime"), QStringLiteral("OT")},
        {QStringLiteral("PayRate"), QStringLiteral("PayRate:")},
        {QStringLiteral("Dependents"), QStringLiteral("Allowances (ie. Dependents):")},
        {QStringLiteral("StateTax"), QStringLiteral("State Income Tax:")},
        {QStringLiteral("MiscDed"), QStringLiteral("MiscDed:")},
        {QStringLiteral("CityTax"), QStringLiteral("City Income Tax:")},
        {QStringLiteral("Medical"), QStringLiteral("Medical:")},
        {QStringLiteral("XtraWitholding"), QStringLiteral("Addtional Taxes")},
    };
    return captions.value(column, column);
}

// A box's caption as a message names it, without the colon that follows it on the screen.
QString boxName(const QString& column) {
    QString caption = boxCaption(column);
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// The most allowances a paycheck claims; the employee's record takes no more.
constexpr qint64 kMostDependents = 99;

Failure notReadable(const QString& column, const QString& typed, const QString& kind) {
    return Failure{
        QStringLiteral("The box \"%1\" holds \"%2\", which is not %3. Correct it and compute again.")
            .arg(boxCaption(column), typed, kind)};
}

} // namespace

Result<PaycheckInput> PaycheckInput::read(const std::function<Box(const QString& column)>& box) {
    PaycheckInput input;
    const auto text = [&](const QString& column) { return box(column).stored.toString(); };
    const auto date = [&](const QString& column, QDate& into) -> Result<void> {
        const Box held = box(column);
        if (!held.valid)
            return notReadable(column, held.typed, QStringLiteral("a date"));
        if (const std::optional<QDate> read = dates::fromIso(held.stored.toString()))
            into = *read;
        return success();
    };
    const auto quantity = [&](const QString& column) -> Result<std::optional<Quantity>> {
        const Box held = box(column);
        if (!held.valid)
            return notReadable(column, held.typed, QStringLiteral("a number"));
        if (held.stored.isNull() || held.stored.toString().trimmed().isEmpty())
            return std::optional<Quantity>();
        const std::optional<Quantity> read = Quantity::fromStored(held.stored);
        if (!read)
            return notReadable(column, held.stored.toString(), QStringLiteral("a number"));
        return read;
    };
    const auto money = [&](const QString& column, Money& into) -> Result<void> {
        const Box held = box(column);
        if (!held.valid && Money::parse(held.typed))
            return Failure{BeyondRowText(boxName(column))};
        if (!held.valid)
            return notReadable(column, held.typed, QStringLiteral("an amount"));
        into = values::storedMoney(held.stored);
        return success();
    };
    // A typed deduction is whole cents, as typed (an empty box is none), and so is the amount it keeps: an
    // older paycheck stored with a fraction of a cent is refused too, rather than rounded where it is read.
    const auto deduction = [&](const QString& column, Money& into) -> Result<void> {
        // An amount the box would not take (beyond a row) is told as such, not as no amount at all.
        const Box held = box(column);
        if (!held.valid && !Money::parse(held.typed))
            return notReadable(column, held.typed, QStringLiteral("an amount"));
        const Result<Money> typed = TypedCents(held.typed, boxName(column), EmptyAmount::Zero);
        if (!typed)
            return typed.failure();
        if (!held.valid)
            return notReadable(column, held.typed, QStringLiteral("an amount"));
        const Money kept = values::storedMoney(held.stored);
        if (!IsRowAmount(kept)) {
            const Result<Money> exact = TypedCents(kept.toExact(), boxName(column), EmptyAmount::Zero);
            return exact ? Failure{QStringLiteral("The %1 holds %2, which is not in whole cents.")
                                       .arg(boxName(column), kept.toExact())}
                         : exact.failure();
        }
        into = kept;
        return success();
    };

    input.employeeId = text(QStringLiteral("EmployeeID"));
    if (Result<void> read = date(QStringLiteral("DatePaid"), input.datePaid); !read)
        return read.failure();
    if (Result<void> read = date(QStringLiteral("PayPeriodEnd"), input.payPeriodEnd); !read)
        return read.failure();
    const Result<std::optional<Quantity>> hours = quantity(QStringLiteral("HoursWorked"));
    if (!hours)
        return hours.failure();
    input.hours = hours.value();
    const Result<std::optional<Quantity>> overtime = quantity(QStringLiteral("OverTime"));
    if (!overtime)
        return overtime.failure();
    input.overtime = overtime.value().value_or(Quantity());
    // Allowances are whole: a fraction would make the withholding depend on where it is rounded. An empty
    // box claims none.
    // The box of a whole-number column holds what is no whole number as typed, unread: the allowances'
    // own refusal says what it takes.
    const Box dependents = box(QStringLiteral("Dependents"));
    if (!dependents.typed.trimmed().isEmpty()) {
        const Result<qint64> claimed =
            TypedWholeNumber(dependents.typed, boxName(QStringLiteral("Dependents")), 0, kMostDependents);
        if (!claimed)
            return claimed.failure();
        input.dependents = Quantity::fromUnits(claimed.value() * Quantity::kScale);
    }
    if (!dependents.valid)
        return notReadable(QStringLiteral("Dependents"), dependents.typed, QStringLiteral("a number"));
    input.rateType = text(QStringLiteral("TypeRate"));
    input.status = filingStatusOf(text(QStringLiteral("Single")), text(QStringLiteral("Married")));
    if (Result<void> read = money(QStringLiteral("PayRate"), input.rate); !read)
        return read.failure();
    const std::pair<QString, Money*> amounts[] = {
        {QStringLiteral("StateTax"), &input.stateTax},
        {QStringLiteral("MiscDed"), &input.miscDed},
        {QStringLiteral("CityTax"), &input.cityTax},
        {QStringLiteral("Medical"), &input.medical},
        {QStringLiteral("XtraWitholding"), &input.xtraWitholding},
    };
    for (const auto& [column, into] : amounts) {
        if (Result<void> read = deduction(column, *into); !read)
            return read.failure();
    }
    return input;
}

QList<std::pair<QString, QVariant>> PaycheckAmounts::columns() const {
    const auto stored = [](Money amount) { return QVariant::fromValue(amount); };
    return {
        {QStringLiteral("HoursWorked"), hours.toText()},
        {QStringLiteral("OverTime"), overtime.toText()},
        {QStringLiteral("Totals"), stored(totals)},
        {QStringLiteral("Medicare"), stored(medicare)},
        {QStringLiteral("FICA"), stored(fica)},
        {QStringLiteral("FedTax"), stored(fedTax)},
        {QStringLiteral("SubjecttoWithholding"), stored(subjectToWithholding)},
        {QStringLiteral("FederalIncomeTax"), stored(federal.amount)},
        {QStringLiteral("StateTax"), stored(stateTax)},
        {QStringLiteral("MiscDed"), stored(miscDed)},
        {QStringLiteral("CityTax"), stored(cityTax)},
        {QStringLiteral("Medical"), stored(medical)},
        {QStringLiteral("XtraWitholding"), stored(xtraWitholding)},
        {QStringLiteral("DeductionTotals"), stored(deductionTotals)},
        {QStringLiteral("TaxableThisPeriod"), stored(net)},
    };
}

} // namespace braidmere
