#pragma once

class QLineEdit;
class QString;

namespace braidmere {

// Keeps a one-line box at least wide enough to show the text whole, frame and margins included: the
// longest value the box is made for ("12/31/2026" for a date, "$1,234.50" for an amount), so that a
// layout made small never cuts a value to its last characters.
void KeepWideEnoughFor(QLineEdit& box, const QString& longest);

} // namespace braidmere
