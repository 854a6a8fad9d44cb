#pragma once

#include "core/Result.h"

#include <QSqlDatabase>

namespace braidmere {

// Rebuilds the saved queries over the ticket lines as views: with rebuild set, drops them, then creates
// SelOrderDetails, SelOrderDetails2, SelOrderDetailTot and EmployeeHistory (every customer's tickets and
// their lines, which the employee histories read) in that order. A query that already exists counts as
// created. Any other failure stops there and gives the text of the message the start-up shows.
Result<void> CreateSavedQueries(bool rebuild, QSqlDatabase db);
Result<void> CreateSavedQueries(bool rebuild);

// Whether the file holds the saved queries as CreateSavedQueries makes them, each by its own statement and
// each still readable: then a start that changed no table need not make them again.
Result<bool> SavedQueriesCurrent(QSqlDatabase db);

// The title of that message.
QString SavedQueriesErrorTitle();

// Ticket lines keep no link to the catalogue in this database, so there is no relation to remove.
void DropProductRelation();
void DropServiceRelation();

} // namespace braidmere
