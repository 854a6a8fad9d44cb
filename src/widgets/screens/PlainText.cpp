/*
 * Sets a widget's font to skip shaping, keeping its other strategy flags, and writes a line edit's
 * text only when it differs.
 */
#include "widgets/screens/PlainText.h"

#include <QFont>
#include <QLineEdit>
#include <QWidget>

namespace braidmere {

void PreferNoShaping(QWidget& widget) {
    QFont plain = widget.font();
    plain.setStyleStrategy(QFont::StyleStrategy(plain.styleStrategy() | QFont::PreferNoShaping));
    widget.setFont(plain);
}

void ShowText(QLineEdit& box, const QString& text) {
    if (box.text() != text)
        box.setText(text);
}

} // namespace braidmere
