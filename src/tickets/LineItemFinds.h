#pragma once

#include "catalogue/CategoryView.h"
#include "core/Result.h"
#include "record/RecordSource.h"
#include "tickets/LineTables.h"

#include <QVariant>

#include <optional>

namespace braidmere {

// The catalogue the add-line dialogs list: the items of one kind in key order, every column the dialog
// shows, narrowed to a category when one is given (an index serves each).
RecordSource LineItemSource(ItemKind kind, const QVariant& categoryId = {});

// What a search of the add-line dialogs looks for: a product's bar code (a number exactly, other text
// anywhere in it), or an item's ID (a number; a product's rounded half to even, a service's only when
// whole) or name (the text anywhere in it, letter case ignored).
enum class LineItemSearch { Barcode, IdOrName };

// The first item in key order, of those the category shows (every one when none is given), that the
// search finds; none when nothing matches. An empty text finds nothing.
Result<std::optional<qint64>> FindLineItem(ItemKind kind, LineItemSearch search, const QString& text,
                                           const QVariant& categoryId = {});

// Whether the catalogue holds any item of the kind: the add-line dialogs open only when it does.
Result<bool> AnyLineItem(ItemKind kind);

// The categories the add-line dialogs narrow the items to, in the order they were entered.
Result<QList<CategoryView::Entry>> LineItemCategories(ItemKind kind);

} // namespace braidmere
