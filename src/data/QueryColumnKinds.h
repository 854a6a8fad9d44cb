#pragma once

#include "core/ColumnKind.h"

#include <QSqlQuery>

#include <optional>
#include <vector>

namespace braidmere {

// The kind of each column of a prepared or executed query, taken from the table column it reads (through
// saved queries and aliases: "SELECT Amount AS Paid FROM BusinessLedger" gives Paid the kind of
// BusinessLedger.Amount). Nothing for a column the query computes (a sum, an expression, a literal),
// which has no table column behind it and must declare its kind.
std::vector<std::optional<ColumnKind>> QueryColumnKinds(const QSqlQuery& query);

} // namespace braidmere
