#pragma once

class QComboBox;

namespace braidmere {

// Widens and/or lengthens a combo box's drop-down list. Mode 0 widens only, mode 1 lengthens only (the
// list shows up to 30 items), any other mode does both. The width follows the size code as
// ComboDropWidth() says (2: twice the box) and follows the box when a layout resizes it later.
void SetComboDropWidth(QComboBox& box, int mode = 0, int sizeCode = 2);

} // namespace braidmere
