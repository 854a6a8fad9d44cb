/*
 * Defines and fills the printed purchase order. layout() builds the fixed design: a report header
 * with the supplier's captions, a page header with the title, date and column headings, one detail
 * row per line, and a report footer with the total. make() reads the order's lines first and
 * returns nothing when there are none. Otherwise it pairs a fresh layout with those rows and sets
 * the header captions from one read of the order and its supplier. The named labels (lblSupName,
 * lblDate, lblTotalAmount and the rest) are how make finds what to set.
 */
#include "catalogue/PurchaseOrderReport.h"

#include "core/Dates.h"
#include "core/Money.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"

#include <QStringList>

namespace braidmere::PurchaseOrderReport {

namespace {

using namespace rpt;

// Every column heading shares the 9.75-point font; visible false hides one.
Label caption(const char* text, TwipRect rect, bool visible = true) {
    return heading(text, rect, {.font = {.size = 9.75}, .visible = visible});
}

// A line's value, in a box named "txt" and its field.
Field lineField(const char* name, TwipRect rect, bool visible = true) {
    // "ProductName" gives a box named "txtProductName" showing that field. The field names match
    // the columns make selects.
    return field(name, rect, {.name = QStringLiteral("txt") + QString::fromLatin1(name), .visible = visible});
}

} // namespace

// Each rect reads left, top, width, height in twips. A value label starts 60 twips past its
// caption's end: "Supplier Name :" spans 0 to 1500 and lblSupName starts at 1560. A Line with
// height 0 is a horizontal rule.
ReportDefinition layout() {
    // The dashes are what prints when make finds no value. Current Quantity, Retail Price and
    // Supplier, with their fields, share one hidden spot at 8160, so those columns are in the rows
    // but never printed. lblTotalAmount has no caption and stays blank unless a total is stored.
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Purchase Order"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 1200,
                         .items = {caption("Supplier Name :", {0, 120, 1500, 255}),
                                   Label{.name = QStringLiteral("lblSupName"),
                                         .caption = QStringLiteral("--------"),
                                         .rect = {1560, 120, 2700, 255}},
                                   caption("Supplier Fax :", {0, 480, 1500, 255}),
                                   Label{.name = QStringLiteral("lblSupFax"),
                                         .caption = QStringLiteral("--------"),
                                         .rect = {1560, 480, 2700, 255}},
                                   caption("Supplier Address :", {4200, 120, 2100, 255}),
                                   Label{.name = QStringLiteral("lblSupAddress"),
                                         .caption = QStringLiteral("-------"),
                                         .rect = {6360, 120, 2880, 255},
                                         .grows = true}}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 1140,
                       .items = {heading("Purchase Order Report", {2880, 0, 3600, 360},
                                         {.font = {.size = 14}, .align = Align::Center}),
                                 caption("Date Ordered :", {0, 480, 1500, 255}),
                                 Label{.name = QStringLiteral("lblDate"),
                                       .caption = QStringLiteral("----"),
                                       .rect = {1560, 480, 1800, 255}},
                                 caption("Product Name", {0, 840, 2900, 255}),
                                 caption("Quantity", {2940, 840, 1000, 255}),
                                 caption("WholeSale Price", {3990, 840, 1600, 255}),
                                 caption("Supplier ID", {5640, 840, 1200, 255}),
                                 caption("Category ID", {6900, 840, 1200, 255}),
                                 caption("Current Quantity", {8160, 840, 1000, 255}, false),
                                 caption("Retail Price", {8160, 840, 1000, 255}, false),
                                 caption("Supplier", {8160, 840, 1000, 255}, false),
                                 Line{.rect = {0, 1110, 9300, 0}}}},
        .detail = {.name = QStringLiteral("Section1"),
                   .height = 300,
                   .items = {lineField("ProductName", {0, 0, 2900, 255}),
                             lineField("Quantity", {2940, 0, 1000, 255}),
                             lineField("WholesaleAmount", {3990, 0, 1600, 255}),
                             lineField("SupplierID", {5640, 0, 1200, 255}),
                             lineField("CategoryID", {6900, 0, 1200, 255}),
                             lineField("StartingQuantity", {8160, 0, 1000, 255}, false),
                             lineField("SalesPrice", {8160, 0, 1000, 255}, false),
                             lineField("CompanyName", {8160, 0, 1000, 255}, false)}},
        .pageFooter = {.name = QStringLiteral("Section3")},
        .reportFooter = {.name = QStringLiteral("Section5"),
                         .height = 480,
                         .items = {caption("Total Amount :", {3990, 120, 1500, 255}),
                                   Label{.name = QStringLiteral("lblTotalAmount"),
                                         .rect = {5640, 120, 2000, 255}}}},
    };
}

Result<std::optional<Filled>> make(qint64 number) {
    // The supplier join is LEFT, so lines still print when the order's vendor row is gone, with
    // CompanyName then null. The lines follow PurchaseDetailID.
    QSqlDatabase db = GetConnection();
    // The vendor printed is the order's own; lines whose product is gone drop out.
    Result<ReportData> rows = ReportData::read(
        db, {QStringLiteral("SELECT d.PONumber, p.ProductName, d.Quantity, p.WholesaleAmount, p.SupplierID, "
                            "p.CategoryID, p.StartingQuantity, p.SalesPrice, s.CompanyName "
                            "FROM PurchaseDetails d JOIN Products p ON p.ProductID = d.ProductID "
                            "JOIN PurchaseOrder o ON o.PONumber = d.PONumber "
                            "LEFT JOIN Suppliers s ON s.SupplierID = o.SupplierID "
                            "WHERE d.PONumber = ? ORDER BY d.PurchaseDetailID"),
             {number}});
    if (!rows)
        return Failure{rows.error()};
    // An order with no lines gives nothing rather than a failure, and its header is never read.
    if (rows.value().isEmpty())
        return std::optional<Filled>();
    // The layout is built fresh on each call, so captions set for one order never carry into the
    // next.
    Filled filled{layout(), std::move(rows).value()};
    Result<void> header = Read(
        db,
        {QStringLiteral("SELECT s.CompanyName, s.Fax, s.Address, s.City, s.Region, s.PostalCode, s.Country, "
                        "o.DateOrdered, o.TotalAmount FROM PurchaseOrder o LEFT JOIN Suppliers s ON "
                        "s.SupplierID = o.SupplierID WHERE o.PONumber = ?"),
         {number}},
        EachRow([&filled](const DataRow& h) {
            // A missing value keeps the design's dashes.
            auto set = [&](const char* item, int column, const QString& text) {
                // Null columns are skipped, so their labels keep the design's dashes; setCaption's
                // result is discarded.
                if (!h.isNull(column))
                    (void)filled.definition.setCaption(QString::fromLatin1(item), text);
            };
            set("lblSupName", 0, h.value(0).toString());
            set("lblSupFax", 1, h.value(1).toString());
            // Address, city, region, postal code and country go one per line. A null becomes an
            // empty line, and since this caption is always set, its dashes are replaced even when
            // every part is null.
            QStringList address;
            for (int i = 2; i <= 6; ++i)
                address << h.value(i).toString();
            (void)filled.definition.setCaption(u"lblSupAddress", address.join(u'\n'));
            // The date is set only when the stored text reads as ISO, and is printed as day, short
            // month name and two-digit year.
            if (const std::optional<QDate> day = dates::fromIso(h.value(7).toString()))
                (void)filled.definition.setCaption(u"lblDate", day->toString(QStringLiteral("dd-MMM-yy")));
            set("lblTotalAmount", 8, values::storedMoney(h.value(8)).toExact());
            // The callback returns false once the captions are set.
            return false;
        }));
    // A failed header read fails the whole report, and the rows already read are dropped.
    if (!header)
        return Failure{header.error()};
    return std::optional(std::move(filled));
}

} // namespace braidmere::PurchaseOrderReport
