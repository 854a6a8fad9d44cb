#pragma once

namespace braidmere {

// The width of a combo box's drop-down list for a box `boxWidth` pixels wide: size code 0 one and a
// half times the box, 1 one and three quarters (both rounded half to even), 2, 3 and 4 that many times
// the box, any other code the box's own width.
int ComboDropWidth(int boxWidth, int sizeCode);

} // namespace braidmere
