#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <optional>

namespace braidmere {

// The printed purchase order "rptPurchaseOrder": the order's own vendor (name, fax, address) at the top,
// its date, one line a product in the order the lines were entered, and the stored total.
namespace PurchaseOrderReport {

inline const QString& kName = screens::rptPurchaseOrder;

ReportDefinition layout();

struct Filled {
    ReportDefinition definition;
    ReportData rows;
};
// The layout with the order's captions and its lines; nothing when the order has no line whose product
// still exists.
Result<std::optional<Filled>> make(qint64 number);

} // namespace PurchaseOrderReport

} // namespace braidmere
