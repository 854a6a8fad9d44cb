#pragma once

#include "core/Result.h"

#include <QString>

namespace braidmere {

// A task's length as typed into the task list: a number, rounded to a whole number with halves to even
// (1.5 and 2.5 give 2), that is a length the book can paint: the codes 1 (time out) and 2 (time in), a
// multiple of 15 minutes up to 240, or 720 (a day off). Anything else is refused with the message to show.
Result<int> CheckTaskLength(const QString& typed);

} // namespace braidmere
