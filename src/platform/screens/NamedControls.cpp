#include "platform/screens/NamedControls.h"

#include <QLabel>
#include <QPushButton>

namespace braidmere {

QString arrayName(const char* array, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
    auto* label = named<QLabel>(parent, name, caption);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QPushButton* namedButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = named<QPushButton>(parent, name, caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace braidmere
