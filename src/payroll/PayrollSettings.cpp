#include "payroll/PayrollSettings.h"

#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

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

} // namespace braidmere
