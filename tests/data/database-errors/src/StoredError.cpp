// A fixture of the database-error guard, never compiled: an error kept in a parameter and read by hand.
#include <QSqlError>
#include <QString>

QString describe(const QSqlError& failure) {
    return QStringLiteral("Failed: ") + failure.text();
}
