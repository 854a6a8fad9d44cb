#pragma once

#include "catalogue/ItemKind.h"
#include "core/Result.h"
#include "data/Statement.h"

#include <QString>

#include <optional>

namespace braidmere {

// The salon's two category lists: product categories (table Categories) and service categories (table
// ServiceCategory), the same four columns each. Products and services name their category by its key,
// and the database refuses to delete a category that one of them still names.
struct CategoryList {
    ItemKind kind;
    QString table;
    // The screen that keeps the list, by its given name.
    QString screenName;
    // The note on the ID box.
    QString idNote;
    // What a refused delete says, in two lines.
    QString deleteRefusedFirst;
    QString deleteRefusedSecond;

    static const CategoryList& of(ItemKind kind);
    QString deleteRefused() const { return deleteRefusedFirst + u'\n' + deleteRefusedSecond; }
    // The categories as the entry screens list them to look a number up in: key, name and description, in
    // the order they were entered.
    Statement rows() const;
};

// The Save checks of a category, on its texts as typed: fails with the message of the first that fails.
// Only the empty text is missing; blanks pass, and names may repeat.
Result<void> CheckCategory(const QString& name, const QString& description);

} // namespace braidmere
