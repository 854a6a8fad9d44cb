#include "shell/PhoneFill.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/PhoneDigits.h"

namespace braidmere {

Result<int> FillBlankPhones() {
    const QString placeholder = QStringLiteral("000-0000");
    const QString digits = phonedigits::digits(placeholder);
    const Result<QSqlQuery> query =
        RunBound(GetConnection(),
                 QStringLiteral("UPDATE Customers SET Phone = ?, PhoneDigits = ?, PhoneDigitsReversed = ? "
                                "WHERE Phone IS NULL OR trim(Phone) = ''"),
                 {placeholder, digits, phonedigits::reversed(digits)});
    if (!query)
        return Failure{query.error()};
    return query.value().numRowsAffected();
}

} // namespace braidmere
