// A fixture of the database-error guard, never compiled: errors read through DatabaseErrorText, and a
// box's text, which the guard leaves alone.
#include "core/DatabaseError.h"

#include <QLineEdit>
#include <QSqlError>

QString openFailure(const QSqlError& error, const QLineEdit& box) {
    return box.text() + DatabaseErrorText(error);
}
