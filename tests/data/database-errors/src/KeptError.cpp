// A fixture of the database-error guard, never compiled: an error kept in a variable and read by hand.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

QString openFailure(QSqlDatabase db) {
    const QSqlError kept = db.lastError();
    return kept.databaseText().isEmpty() ? kept.driverText() : kept.databaseText();
}
