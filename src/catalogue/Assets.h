#pragma once

#include "core/CsvWriter.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QSqlDatabase>
#include <QVariant>

#include <optional>

namespace braidmere {

// The salon's business assets and miscellaneous stock (TblProducts): their totals, the check that keeps
// names and numbers apart, the export and the printed list.
namespace Assets {

inline const QString& kReportName = screens::DataReport1C;
// The export's first line.
inline const QString kBanner = QStringLiteral("CVS Export- (https://braidmere.example)");

struct Totals {
    std::optional<Quantity> quantity; // nothing when there is no asset
    std::optional<Money> value;
};
// An asset's value, its quantity (which may hold a fraction) times its price, exact to a ten-thousandth;
// nothing when either is empty or unreadable.
std::optional<Money> Value(const QVariant& quantity, const QVariant& price);
// The units on hand and their value (quantity times price) over every asset.
Result<Totals> ReadTotals(QSqlDatabase db);

// Whether another asset than `key` (null: a new one) already has this name, regardless of case.
Result<bool> NameTaken(QSqlDatabase db, const QString& item, const QVariant& key);

// The export as it is written: the banner, the heading of the asset grid's columns and one line an asset
// in the grid's order, every asset read now.
Result<CsvWriter> Export(QSqlDatabase db);

// The printed list "Inventory Report" and its rows by name.
ReportDefinition reportLayout();
Result<ReportData> reportData(QSqlDatabase db);

} // namespace Assets

} // namespace braidmere
