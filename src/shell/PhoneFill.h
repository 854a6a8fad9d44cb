#pragma once

#include "core/Result.h"

namespace braidmere {

// Gives every customer whose phone is missing, empty or only blanks the placeholder "000-0000", so the
// phone look-ups always have something to show. One statement, since it runs at every start over the
// whole table. Returns the number of customers changed.
Result<int> FillBlankPhones();

} // namespace braidmere
