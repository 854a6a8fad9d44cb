/*
 * Supplies the parts a ledger date-range report is built from: a landscape page with a titled
 * report header and page footer, a styled page header, footer sum functions, the range caption and
 * the values that bind the range, and computed balance and child-count columns added to rows after
 * they are read. withRange needs a report header holding lblFor, as rangeReport provides.
 */
#include "ledger/LedgerReportParts.h"

#include "core/Dates.h"
#include "core/Money.h"
#include "report/ReportItems.h"

namespace braidmere::ledgerreports {

using namespace rpt;

namespace {

const QColor kNavy(0, 0, 128);
// 14400 twips is ten inches: landscape letter's 11 inches (15840 twips) less two 720-twip margins.
constexpr int kPageWidth = 14400; // landscape letter inside half-inch margins

} // namespace

ReportDefinition rangeReport(const QString& name, const QString& title) {
    const Look dated{.font = {.family = QStringLiteral("Verdana"), .size = 9.75}};
    // The %FOR% text in lblFor stays until withRange replaces it with the range caption.
    ReportDefinition report{
        .name = name,
        .title = QStringLiteral("Braidmere - %1 (DataReport)").arg(name),
        .maximized = true,
        .orientation = PageOrientation::Landscape,
        .margins = {720, 720, 720, 720},
        .reportHeader =
            {.name = QStringLiteral("ReportHeader"),
             .height = 1020,
             .items =
                 {label(title, {0, 0, 8000, 480},
                        {.font = {.family = QStringLiteral("Times New Roman"), .size = 20.25, .italic = true},
                         .color = kNavy}),
                  label("%FOR%", {0, 540, 9000, 300}, {.name = QStringLiteral("lblFor")}),
                  label("Pg#", {9600, 60, 600, 260}, dated), label("%p", {10200, 60, 700, 260}, dated),
                  label("Total Pgs", {11000, 60, 1100, 260}, dated),
                  label("%P", {12100, 60, 700, 260}, dated), label("%D", {9600, 400, 4800, 260}, dated)}},
        .pageFooter = {.name = QStringLiteral("PageFooter"),
                       .height = 360,
                       .items = {label("%D", {0, 60, 5000, 260}),
                                 label("Page %p of %P", {10400, 60, 4000, 260}, {.align = Align::Right})}},
    };
    return report;
}

ReportSection pageHeader(std::vector<ReportItem> headings) {
    ReportSection header{.name = QStringLiteral("PageHeader"), .height = 480};
    header.items.push_back(Line{.rect = {0, 20, kPageWidth, 0}});
    for (ReportItem& item : headings) {
        // Only Label items get the bold italic heading font and navy colour; any other item is
        // added unchanged.
        if (auto* heading = std::get_if<Label>(&item)) {
            heading->font = {
                .family = QStringLiteral("Times New Roman"), .size = 9.75, .bold = true, .italic = true};
            heading->color = kNavy;
        }
        header.items.push_back(std::move(item));
    }
    // The navy bar runs from 380 to 440 twips, inside the 480-twip band and below the rule at 20.
    header.items.push_back(Shape{.rect = {0, 380, kPageWidth, 60}, .fill = kNavy});
    return header;
}

void addSums(std::vector<ReportItem>& items, std::initializer_list<SumColumn> columns, int width, int top,
             bool boxed) {
    // Only the left edge varies by column. With width 2000 and lefts 2400 and 4500, the sums cover
    // 2400–4400 and 4500–6500 at the same top.
    for (const SumColumn& column : columns)
        items.push_back(Function{.field = QLatin1String(column.field),
                                 .rect = {column.left, top, width, 280},
                                 .format = fmt::dollars,
                                 .align = Align::Right,
                                 .border = boxed});
}

Result<ReportDefinition> withRange(ReportDefinition report, QDate from, QDate to) {
    const QString range =
        QStringLiteral("For Transactions Between: %1 and %2").arg(dates::toUs(from), dates::toUs(to));
    // A report without lblFor returns setCaption's failure instead of a report missing its range
    // line.
    if (Result<void> set = report.setCaption(u"lblFor", range); !set)
        return Failure{set.error()};
    return report;
}

QVariantList rangeValues(QDate from, QDate to) {
    // A row whose date carries a time of day counts on its day.
    return dates::dayRange(from, to);
}

void addBalance(ReportData& rows, const QString& deposit, const QString& withdrawal) {
    rows.addComputedColumn(QStringLiteral("Balance"),
                           [deposit, withdrawal](const ReportData& data, qsizetype row) {
                               const QVariant in = data.value(row, deposit);
                               const QVariant out = data.value(row, withdrawal);
                               // A NULL deposit or withdrawal counts as zero Money. A row with
                               // only a 25.00 withdrawal therefore gets a balance of -25.00.
                               const Money a = in.isNull() ? Money() : in.value<Money>();
                               const Money b = out.isNull() ? Money() : out.value<Money>();
                               return QVariant::fromValue(a - b);
                           });
}

void addChildCount(ReportData& parents, const QString& name) {
    parents.addComputedColumn(name, [](const ReportData& data, qsizetype row) {
        // The count comes from the parent row's children in the data and is stored as a 64-bit
        // integer.
        return QVariant(qint64(data.children(row).rowCount()));
    });
}

} // namespace braidmere::ledgerreports
