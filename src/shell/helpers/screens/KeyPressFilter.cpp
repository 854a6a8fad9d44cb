#include "shell/helpers/screens/KeyPressFilter.h"

#include "shell/helpers/KeyFilterValidator.h"
#include "shell/helpers/screens/KeyFilterDelegate.h"
#include "shell/helpers/screens/TypedMinusFilter.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace braidmere {

void KeyPressFilter(QLineEdit& box, const QString& mode) {
    delete box.findChild<TypedMinusFilter*>(QString(), Qt::FindDirectChildrenOnly);
    if (KeyFilterValidator::modeOf(mode) == KeyFilterValidator::Mode::Real)
        box.installEventFilter(new TypedMinusFilter(&box));
    const QValidator* old = box.validator();
    if (KeyFilterValidator::modeOf(mode) == KeyFilterValidator::Mode::Any) {
        if (qobject_cast<const KeyFilterValidator*>(old))
            box.setValidator(nullptr);
    } else {
        box.setValidator(new KeyFilterValidator(mode, &box));
    }
    if (old && old->parent() == &box && qobject_cast<const KeyFilterValidator*>(old))
        delete old;
}

void KeyPressFilter(QAbstractItemView& grid, int column, const QString& mode) {
    QAbstractItemDelegate* old = grid.itemDelegateForColumn(column);
    grid.setItemDelegateForColumn(column, new KeyFilterDelegate(mode, &grid));
    if (old && old->parent() == &grid && qobject_cast<KeyFilterDelegate*>(old))
        old->deleteLater(); // an open editor may still refer to it
}

} // namespace braidmere
