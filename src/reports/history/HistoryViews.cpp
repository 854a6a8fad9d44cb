/*
 * Checks by name that the saved queries (SQLite views) the histories use are in the database,
 * without making any. Names are checked in the order given, and the first read failure or missing
 * view ends the check.
 */
#include "reports/history/HistoryViews.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

#include <QStringList>

namespace braidmere {

namespace {

Result<void> viewsArePresent(const QStringList& names) {
    for (const QString& name : names) {
        // Names of saved queries ignore letter case, as the database resolves them.
        const Result<QVariant> found = ReadValue(
            GetConnection(),
            {QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE"),
             {name}});
        // A failed read stops the check before any later name is looked at.
        if (!found)
            return Failure{found.error()};
        // No matching row reads as an invalid value, which is what marks the view as missing.
        if (!found.value().isValid())
            return Failure{QStringLiteral("The saved query %1 is missing from the database. Start the "
                                          "program again to make it.")
                               .arg(name)};
    }
    // An empty list of names also ends here as success.
    return success();
}

} // namespace

Result<void> EnsureSavedQueries() {
    return viewsArePresent({QStringLiteral("SelOrderDetails"), QStringLiteral("SelOrderDetails2"),
                            QStringLiteral("SelOrderDetailTot")});
}

Result<void> EnsureEmployeeHistoryQuery() {
    return viewsArePresent({QStringLiteral("EmployeeHistory")});
}

} // namespace braidmere
