#pragma once

#include "core/Result.h"

namespace braidmere {

// The cash-in-drawer screen's load: every drawer day without a petty-cash amount gets 0. Returns how many.
Result<int> FillEmptyPettyCash();

} // namespace braidmere
