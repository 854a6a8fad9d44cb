#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QStringList>

#include <initializer_list>

// The shape every kept total shares: a table of figures beside the rows they add up, kept by triggers on
// those rows whichever code writes them, and filled afresh from the rows as they stand when it is made.
namespace braidmere::kepttotals {

struct Trigger {
    const char* name;
    QString definition; // what follows "CREATE TRIGGER name": "AFTER INSERT ON t BEGIN ... END"
};

// Each trigger dropped when it stands and made again, then `fill`.
QStringList statements(std::initializer_list<Trigger> triggers, const QStringList& fill);

// The statements run in order; the first that fails stops it.
Result<void> Run(QSqlDatabase& db, const QStringList& statements);

} // namespace braidmere::kepttotals
