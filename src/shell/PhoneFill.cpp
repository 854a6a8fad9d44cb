/*
 * Fills blank phones with one UPDATE on the main connection. It sets the digits and
 * reversed-digits columns from the same placeholder, so the three columns stay in step.
 */
#include "shell/PhoneFill.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/PhoneDigits.h"

namespace braidmere {

Result<int> FillBlankPhones() {
    const QString placeholder = QStringLiteral("000-0000");
    const QString digits = phonedigits::digits(placeholder);
    const Result<Written> written =
        Write(GetConnection(),
              {QStringLiteral("UPDATE Customers SET Phone = ?, PhoneDigits = ?, PhoneDigitsReversed = ? "
                              "WHERE Phone IS NULL OR trim(Phone) = ''"),
               {placeholder, digits, phonedigits::reversed(digits)}});
    if (!written)
        return Failure{written.error()};
    // The count is what the write reports as changed, and a failed write passes its error on.
    return int(written.value().changed);
}

} // namespace braidmere
