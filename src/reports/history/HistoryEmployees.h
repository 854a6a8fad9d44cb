#pragma once

#include "core/Result.h"

#include <QStringList>

namespace braidmere {

// Every employee named on a product or service line of any date, once (letter case ignored), in
// ascending order: the employee histories' list. Lines without an employee give no name.
Result<QStringList> HistoryEmployees();

} // namespace braidmere
