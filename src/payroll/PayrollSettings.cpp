/*
 * Reads, checks and formats the SetTaxRate row that paychecks are computed with. read takes the
 * first row by rowid, stored reports whether any row exists, and source exposes the table to the
 * settings screen by its hidden key. The check methods vet a schedule name and a rate before Save.
 */
#include "payroll/PayrollSettings.h"

#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "payroll/withholding/PaySchedule.h"

namespace braidmere {

Result<PayrollSettings> PayrollSettings::read() {
    PayrollSettings settings;
    // With no row the callback never runs and the defaults remain, so schedule stays empty, which
    // callers take as no settings stored. A rate that does not read as a Percent becomes a zero
    // Percent.
    const Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT Weekly, WitholdingAllowance, SSTaxRate, MedicareTaxRate FROM SetTaxRate "
                             "ORDER BY rowid LIMIT 1")},
             [&](const DataRow& row) {
                 settings.schedule = row.text(0);
                 settings.allowance = values::storedMoney(row.value(1));
                 settings.socialSecurity = Percent::fromStored(row.value(2)).value_or(Percent());
                 settings.medicare = Percent::fromStored(row.value(3)).value_or(Percent());
             });
    if (!read)
        return read.failure();
    return settings;
}

Result<bool> PayrollSettings::stored() {
    const Result<QVariant> any =
        ReadValue(GetConnection(), {QStringLiteral("SELECT EXISTS (SELECT 1 FROM SetTaxRate)")});
    if (!any)
        return any.failure();
    // EXISTS yields 1 or 0.
    return any.value().toLongLong() != 0;
}

RecordSource PayrollSettings::source(const QStringList& columns) {
    return {.table = QStringLiteral("SetTaxRate"),
            .key = QString::fromLatin1(schema::kHiddenKey),
            .columns = columns};
}

Result<void> PayrollSettings::checkSchedule(const QString& schedule) {
    if (PaySchedule::isKnown(schedule))
        return success();
    return Failure{
        QStringLiteral("The pay schedule \"%1\" is none of %2, so no withholding table would "
                       "apply to a paycheck. Choose it from the list, or type one of these names as "
                       "it stands.")
            .arg(schedule, PaySchedule::listed())};
}

Result<void> PayrollSettings::checkRate(const QVariant& stored, const QString& shown,
                                        const QString& caption) {
    const std::optional<Percent> rate = Percent::fromStored(stored);
    // A null value, or one that does not read as a Percent, passes here; only a readable rate is
    // range-checked.
    if (stored.isNull() || !rate)
        return success();
    // 100 * kScale units is the value taken as 100 per cent. Both 0 and 100 are accepted.
    static const Percent hundred = Percent::fromUnits(100 * Percent::kScale);
    if (*rate >= Percent() && *rate <= hundred)
        return success();
    return Failure{QStringLiteral("The %1 \"%2\" is not a rate from 0 to 100 per cent.").arg(caption, shown)};
}

QString PayrollSettings::rateText(Percent rate) {
    constexpr qint64 kHundredths = Percent::kScale / 100;
    const qint64 units = rate.units();
    // Rounds to hundredths of a per cent, half away from zero: half a step is added to a positive
    // count or taken from a negative one, and then the integer division truncates toward zero. For
    // example, 6.2 per cent gives 620 hundredths, printed as 6 and "20". A tiny negative rate
    // rounds to 0 hundredths and prints "0.00" with no sign.
    const qint64 hundredths = (units >= 0 ? units + kHundredths / 2 : units - kHundredths / 2) / kHundredths;
    const qint64 whole = hundredths < 0 ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

} // namespace braidmere
