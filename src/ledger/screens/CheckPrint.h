#pragma once

#include "core/PrintTarget.h"
#include "core/Result.h"
#include "ledger/CheckLayout.h"

namespace braidmere {

// Prints one check's lines (CheckLines) on the target, one page, and ends the document.
Result<void> PrintCheck(const PrintedCheck& check, const PrintTarget& target);

} // namespace braidmere
