#pragma once

#include "core/PlainNumber.h"
#include "widgets/KeyFilterValidator.h"

#include <QString>

class QAbstractItemView;
class QLineEdit;

namespace braidmere {

// Filters what may be typed or pasted into a numeric box: mode "Int" for whole numbers, "Real" for
// amounts, rates and quantities (see KeyFilterValidator for the rules; a typed "-" passes only into an
// empty box, see TypedMinusFilter). A paste goes in as the value `reader` reads from it, or not at all:
// an amount ("$1,234.50" as 1234.50) unless the box reads something else, a whole number
// (PlainWholeNumber) or a card number. Text set from code is shown as it is (see TypedKeyFilter). Any
// other mode text, "real" or "" included, leaves the box unfiltered. Call it once when the screen is
// built; calling it again replaces the box's filter.
void KeyPressFilter(QLineEdit& box, const QString& mode, PastedReader reader = &PlainAmount);

// The same filter for the cells of one column of a grid, as they are edited.
void KeyPressFilter(QAbstractItemView& grid, int column, const QString& mode,
                    PastedReader reader = &PlainAmount);

} // namespace braidmere
