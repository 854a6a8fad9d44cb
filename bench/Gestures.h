#pragma once

#include <QPoint>

class QComboBox;
class QScrollBar;
class QWidget;

namespace braidmere::bench {

// The mouse and wheel as a person uses them on the program's controls: each an input event sent to the
// real, shown widget, for a path to send inside its timed step (or before it, untimed).

// A combo box's list dropped down (F4 on the box), and scrolled to the row, as a person brings the
// name they want into view. False when the list did not drop down or has no such row.
bool dropDownTo(QComboBox& box, int row);
// A click on a row of the combo box's dropped-down list: the pick, which closes the list.
void clickListRow(QComboBox& box, int row);

// The scroll bar's handle pressed, dragged to where the bar stands at `value` and let go. Tracking bars
// move with the drag; the value reached is the nearest the bar's pixels allow.
void dragHandle(QScrollBar& bar, int value);

// The wheel turned towards the end (`notches` > 0) or the start over the widget, in one event of that many
// notches.
void turnWheel(QWidget& over, int notches);

} // namespace braidmere::bench
