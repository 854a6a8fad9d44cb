#pragma once

#include <QString>

class QAbstractItemView;
class QLineEdit;

namespace braidmere {

// Filters what may be typed or pasted into a numeric box: mode "Int" for whole numbers, "Real" for
// amounts, rates and quantities (see KeyFilterValidator for the rules; a typed "-" passes only into an
// empty box, see TypedMinusFilter). Text set from code is shown as it is (see TypedKeyFilter). Any other
// mode text, "real" or "" included, leaves the box unfiltered. Call it once when the screen is built;
// calling it again replaces the box's filter.
void KeyPressFilter(QLineEdit& box, const QString& mode);

// The same filter for the cells of one column of a grid, as they are edited.
void KeyPressFilter(QAbstractItemView& grid, int column, const QString& mode);

} // namespace braidmere
