/*
 * Turns a Qt SQL error into the words shown to the user. A busy code gets the program's own retry
 * message first, then the database's text is used, then the driver's, then a fixed fallback.
 */
#include "core/DatabaseError.h"

namespace braidmere {

bool IsBusyCode(int code) {
    // SQLITE_BUSY with any of its extended codes. SQLITE_LOCKED is a conflict within one connection.
    return (code & 0xff) == 5;
}

QString BusyDatabaseText() {
    return QStringLiteral("Another desk is holding the database and did not let go of it in time, so nothing "
                          "of this step was stored. Please try it again.");
}

QString DatabaseErrorText(const QSqlError& error) {
    bool numbered = false;
    // The native code arrives as text; text that is no number skips the busy check. For example,
    // 517 masked with 0xff gives 5, so it counts as busy.
    if (const int code = error.nativeErrorCode().toInt(&numbered); numbered && IsBusyCode(code))
        return BusyDatabaseText();
    const QString database = error.databaseText().trimmed();
    if (!database.isEmpty() && database.compare(QLatin1String("not an error"), Qt::CaseInsensitive) != 0)
        return database;
    const QString driver = error.driverText().trimmed();
    if (!driver.isEmpty())
        return driver;
    return QStringLiteral("The database reported a failure without saying why.");
}

} // namespace braidmere
