#include "core/DatabaseError.h"

namespace braidmere {

QString DatabaseErrorText(const QSqlError& error) {
    const QString database = error.databaseText().trimmed();
    if (!database.isEmpty() && database.compare(QLatin1String("not an error"), Qt::CaseInsensitive) != 0)
        return database;
    const QString driver = error.driverText().trimmed();
    if (!driver.isEmpty())
        return driver;
    return QStringLiteral("The database reported a failure without saying why.");
}

} // namespace braidmere
