#pragma once

class QComboBox;

namespace braidmere {

// Readies a drop-down over a long list whose rows a model reads as they are shown (fifty thousand
// customers' names): the box is sized by a fixed width of `characters`, the list drops below the box as
// a plain list of `visibleRows` rows of one height, and the box's list becomes a view that places its
// rows without asking for each. Left to the menu-like drop-down of some styles, dropping down would
// measure the width of every row, reading the whole list first; a list view would place every row again
// after each change of the list.
void KeepLongDropListLazy(QComboBox& box, int characters = 24, int visibleRows = 20);

} // namespace braidmere
