#include "payroll/PayrollSettings.h"

#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"

namespace braidmere {

Result<PayrollSettings> PayrollSettings::read() {
    PayrollSettings settings;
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
    return any.value().toLongLong() != 0;
}

RecordSource PayrollSettings::source(const QStringList& columns) {
    return {.table = QStringLiteral("SetTaxRate"),
            .key = QString::fromLatin1(schema::kHiddenKey),
            .columns = columns};
}

QString PayrollSettings::rateText(Percent rate) {
    constexpr qint64 kHundredths = Percent::kScale / 100;
    const qint64 units = rate.units();
    const qint64 hundredths = (units >= 0 ? units + kHundredths / 2 : units - kHundredths / 2) / kHundredths;
    const qint64 whole = hundredths < 0 ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

} // namespace braidmere
