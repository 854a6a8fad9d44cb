/*
 * Installs a key filter for a mode, either on a line edit through TypedKeyFilter or on one grid
 * column through a new KeyFilterDelegate parented to the grid.
 */
#include "shell/helpers/screens/KeyPressFilter.h"

#include "shell/helpers/screens/KeyFilterDelegate.h"
#include "shell/helpers/screens/TypedKeyFilter.h"

#include <QAbstractItemView>

namespace braidmere {

void KeyPressFilter(QLineEdit& box, const QString& mode) {
    TypedKeyFilter::install(box, mode);
}

void KeyPressFilter(QAbstractItemView& grid, int column, const QString& mode) {
    // The old delegate is taken before it is replaced, so it can be released afterwards.
    QAbstractItemDelegate* old = grid.itemDelegateForColumn(column);
    grid.setItemDelegateForColumn(column, new KeyFilterDelegate(mode, &grid));
    // Only a KeyFilterDelegate that the grid itself parents is released; any other delegate is
    // left to its owner.
    if (old && old->parent() == &grid && qobject_cast<KeyFilterDelegate*>(old))
        old->deleteLater(); // an open editor may still refer to it
}

} // namespace braidmere
