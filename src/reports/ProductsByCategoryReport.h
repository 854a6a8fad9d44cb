#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace braidmere {

// The products by category report "DSRProducts" and the lists of its screen: the categories by name, the
// products of one, and the report's rows, the products of every category of one name with their on-hand
// counts. It reads only.
class ProductsByCategoryReport {
public:
    static inline const QString& kName = screens::DSRProducts;

    // The window opens in its normal state; its detail boxes show no field until layoutFor binds them.
    static ReportDefinition layout();
    // The layout bound to the rows' columns by position, as the report has always bound them: the first
    // column (the product's number) in rptArtNr, the second (its name) in rptArtname, the third (its
    // on-hand count) in rptArtKat after "Quantity:", the fourth (the category's name) in rptquantity; the
    // window caption "Productlist...".
    static Result<ReportDefinition> layoutFor(const ReportData& rows);

    // ProductID, ProductName, StartingQuantity and CategoryName of every product whose category has the
    // name (letter case aside), by category and product name. A product without a category, or whose
    // category is gone, is never listed.
    static Result<ReportData> data(const QString& categoryName);

    struct Item {
        qint64 id = 0;
        QString name;
    };
    // Every category, by name.
    static Result<std::vector<Item>> categories();
    // The products of the category, by name; of every category when none is given.
    static Result<std::vector<Item>> products(std::optional<qint64> categoryId);
};

} // namespace braidmere
