/*
 * Applies the key filter to one box directly, or to a grid column through a new KeyFilterDelegate
 * parented to the grid.
 */
#include "widgets/screens/KeyPressFilter.h"

#include "widgets/screens/KeyFilterDelegate.h"
#include "widgets/screens/TypedKeyFilter.h"

#include <QAbstractItemView>

namespace braidmere {

void KeyPressFilter(QLineEdit& box, const QString& mode, PastedReader reader) {
    TypedKeyFilter::install(box, mode, TypedKeyFilter::Pasted::Read, reader);
}

void KeyPressFilter(QAbstractItemView& grid, int column, const QString& mode, PastedReader reader) {
    QAbstractItemDelegate* old = grid.itemDelegateForColumn(column);
    grid.setItemDelegateForColumn(column, new KeyFilterDelegate(mode, &grid, reader));
    // Only a KeyFilterDelegate this grid owns is deleted, so calling again on a column frees the
    // earlier filter; any other delegate is left to its owner.
    if (old && old->parent() == &grid && qobject_cast<KeyFilterDelegate*>(old))
        old->deleteLater(); // an open editor may still refer to it
}

} // namespace braidmere
