#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QString>

namespace braidmere {

// The amount in words as a check prints it, laid out for pre-printed check stock: the amount rounded to
// whole cents (half away from zero), its dollars in words and its cents as "56/100":
// 1234.56 is "One  thousand, Two  hundred thirty-Four  and 56/100" (two blanks after a units or teens
// word, lower-case tens joined to a units word by a hyphen, a comma after a group name when a lower group
// has words), 0 is "Zero dollars and 00/100". An amount below zero is refused.
Result<QString> AmountToWords(Money amount);

} // namespace braidmere
