/*
 * Builds and runs the statements that install a kept total again: every trigger dropped, each one
 * created, then the fill statements.
 */
#include "data/KeptTotals.h"

#include "data/DataAccess.h"

namespace braidmere::kepttotals {

// All drops come before any create; for triggers a and b and one fill: drop a, drop b, create a,
// create b, fill.
QStringList statements(std::initializer_list<Trigger> triggers, const QStringList& fill) {
    QStringList all;
    for (const Trigger& trigger : triggers)
        all << QStringLiteral("DROP TRIGGER IF EXISTS ") + QLatin1String(trigger.name);
    for (const Trigger& trigger : triggers)
        all << QStringLiteral("CREATE TRIGGER %1 %2").arg(QLatin1String(trigger.name), trigger.definition);
    return all + fill;
}

Result<void> Run(QSqlDatabase& db, const QStringList& statements) {
    for (const QString& sql : statements) {
        // Each statement is its own Write; ones already run are not undone here when a later one
        // fails.
        if (Result<Written> run = Write(db, {sql}); !run)
            return Failure{run.error()};
    }
    return success();
}

} // namespace braidmere::kepttotals
