/*
 * Names controls the way the program and its tests look them up: arrayName formats an array
 * element's name, restoreGivenNames turns uic's member names on a Designer form back into given
 * names, and namedLabel and namedButton build on named.
 */
#include "platform/screens/NamedControls.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace braidmere {

QString arrayName(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

void restoreGivenNames(QWidget& form) {
    // What uic makes of "txtFields(3)": each character a C++ name cannot hold becomes "_".
    static const QRegularExpression element(QStringLiteral("^([A-Za-z_]\\w*?)_(\\d+)_$"));
    const QList<QObject*> controls = form.findChildren<QObject*>();
    for (QObject* control : controls) {
        const QRegularExpressionMatch match = element.match(control->objectName());
        if (match.hasMatch())
            control->setObjectName(QStringLiteral("%1(%2)").arg(match.captured(1), match.captured(2)));
    }
}

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
    auto* label = named<QLabel>(parent, name, caption);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QPushButton* namedButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = named<QPushButton>(parent, name, caption);
    // Both are cleared so that Enter in a box never presses this button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace braidmere
