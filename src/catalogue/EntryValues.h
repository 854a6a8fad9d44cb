#pragma once

#include "core/Result.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

namespace braidmere::entry {

// Typed box texts in the stored form their columns take, through the program's typed values; a text that
// does not read fails, naming the box; so does an empty or blank box.
Result<QVariant> number(const QString& text, const QString& box);
// An amount typed without a currency sign ("12.5", "$12.50" reads too), in ten-thousandths.
Result<QVariant> money(const QString& text, const QString& box);
// A percentage (7.5 is 7.5 per cent); an empty box is 0.
Result<QVariant> percentOrZero(const QString& text, const QString& box);

// A box whose value its column bounds: a name by its width, a tax rate to 0 to 100 per cent.
struct Bounded {
    const char* column;
    QString text; // as typed
    QString box;  // its label, which the message names
    bool rate = false;
};
// The message for the first box whose value its column refuses; nothing when all are within bounds. A
// rate that does not read as a number is not this check's (the store refuses it).
std::optional<QString> outOfBounds(QStringView table, std::initializer_list<Bounded> boxes);

} // namespace braidmere::entry
