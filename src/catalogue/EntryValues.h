#pragma once

#include "core/Result.h"

#include <QString>
#include <QVariant>

namespace braidmere::entry {

// Typed box texts in the stored form their columns take, through the program's typed values; a text that
// does not read fails, naming the box; so does an empty or blank box.
Result<QVariant> number(const QString& text, const QString& box);
// An amount typed without a currency sign ("12.5", "$12.50" reads too), in ten-thousandths.
Result<QVariant> money(const QString& text, const QString& box);
// A percentage (7.5 is 7.5 per cent); an empty box is 0.
Result<QVariant> percentOrZero(const QString& text, const QString& box);

} // namespace braidmere::entry
