#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace braidmere {

// Lays the text of a widget, and of every child that takes its font from it, out without the shaping
// Latin text does not need (Qt still shapes the scripts that do): a box or a grid cell that is shown
// again and again spends most of its text layout there.
void PreferNoShaping(QWidget& widget);

// Writes a box's text only when it changes: setText lays the text out and repaints the box even when it
// is what the box shows already.
void ShowText(QLineEdit& box, const QString& text);

} // namespace braidmere
