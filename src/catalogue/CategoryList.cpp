/*
 * Describes the product and service category lists, which differ only in their texts and in the
 * table and screen they use. One static instance exists per kind, and CheckCategory validates a
 * category's texts before Save.
 */
#include "catalogue/CategoryList.h"

#include "core/ScreenNames.h"

namespace braidmere {

const CategoryList& CategoryList::of(ItemKind kind) {
    // Each list is built once, on first use, and returned by reference afterwards.
    static const CategoryList products{
        ItemKind::Product,
        QStringLiteral("Categories"),
        screens::frmCategories,
        QStringLiteral("A category ID# will be generated for you when you click Save."),
        QStringLiteral("You cannot delete the Category if you have products using this category."),
        QStringLiteral(" Delete the products first. Then delete category."),
    };
    static const CategoryList services{
        ItemKind::Service,
        QStringLiteral("ServiceCategory"),
        screens::Form14,
        QStringLiteral("A category ID# will be generated for you when you click save."),
        QStringLiteral("You cannot delete the Category if you have services using this category."),
        QStringLiteral(" Delete the service first. Then delete category."),
    };
    // Any kind other than Product gets the service list.
    return kind == ItemKind::Product ? products : services;
}

Statement CategoryList::rows() const {
    // The table name comes from the fixed instances above, never from typed text.
    return {QStringLiteral("SELECT CategoryID, CategoryName, Description FROM %1 ORDER BY CategoryID")
                .arg(table)};
}

Result<void> CheckCategory(const QString& name, const QString& description) {
    // Only the first failing check is reported, with the name checked before the description.
    if (name.isEmpty())
        return Failure{QStringLiteral("You must enter category.")};
    if (description.isEmpty())
        return Failure{QStringLiteral("You must enter description.")};
    return success();
}

} // namespace braidmere
