#pragma once

#include "core/Result.h"

namespace braidmere {

// Appointments stored with the length 24 (hours) are days off: each gets the book's day-off code 720, in
// one statement. How many were changed.
Result<int> MarkLength24AsDayOff();

} // namespace braidmere
