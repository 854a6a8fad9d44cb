/*
 * Builds the employee history reports and their data. A single layout builder makes three
 * landscape variants: with tender counts, without counts, and a daily version with an employee
 * column. Four fixed `EmployeeHistoryVariant` records each tie a screen to one of those reports, a
 * totals mode and a tender-mark mode. `layoutFor` picks the layout by the variant's report name
 * and writes `title()` into the date-range label. `BuildEmployeeHistory` reads the tickets into a
 * parent table with one row per run of a customer's tickets, and gives each parent row a child
 * table of that run's lines.
 */
#include "reports/history/EmployeeHistoryReport.h"

#include "report/ReportItems.h"
#include "reports/history/HistoryTickets.h"

#include <QColor>

namespace braidmere {

namespace {

using namespace rpt;

// 9 inches × 1440 = 12960 twips.
constexpr int kLandscapeWidth = 12960; // letter paper across, inside one-inch margins
const QColor kHeadingBand(224, 224, 224);

// Tenders and Daily both add the tender counts; NoCounts leaves them out.
enum class EmployeeLayout { Tenders, NoCounts, Daily };

// Each `field` must match a name in `lineColumns`, since detail items bind to the data by name.
// `money` and `date` choose the kind of item.
struct EmployeeHistoryColumn {
    QString heading;
    const char* field;
    int width;
    bool money = false;
    bool date = false;
};

// Outside the daily layout, the widths add up to the full landscape width:
// 900+1100+2760+1300+1200+900+900+900+900+1200+900 = 12960. The daily layout adds the Emp column
// and narrows Product/Service and Back Bar.
std::vector<EmployeeHistoryColumn> employeeHistoryColumns(EmployeeLayout kind) {
    const bool daily = kind == EmployeeLayout::Daily;
    std::vector<EmployeeHistoryColumn> columns{{QStringLiteral("Ticket"), "Ticket", 900},
                                               {QStringLiteral("Date"), "Date", 1100, false, true}};
    if (daily)
        columns.push_back({QStringLiteral("Emp"), "EmployeeID", 1100});
    columns.push_back({QStringLiteral("Product/Service"), "Product", daily ? 2000 : 2760});
    columns.push_back({QStringLiteral("Sales Price"), "SalesPrice", 1300, true});
    columns.push_back(
        {daily ? QStringLiteral("BB") : QStringLiteral("Back Bar"), "BackBar", daily ? 900 : 1200, true});
    columns.push_back({QStringLiteral("Quantity"), "Quantity", 900});
    columns.push_back({QStringLiteral("Cash"), "Cash", 900});
    columns.push_back({QStringLiteral("Credit"), "Credit", 900});
    columns.push_back({QStringLiteral("Check"), "Check", 900});
    columns.push_back({QStringLiteral("GIft Certs"), "PaymentGiftCertificate", 1200});
    columns.push_back({QStringLiteral("Debit"), "Debit", 900});
    return columns;
}

// Sums the widths of the columns before the named field. For example, SalesPrice starts at
// 900+1100+2760 = 4760, or at 5100 in the daily layout. A field that is not in the list gets the
// total width.
int leftOf(const std::vector<EmployeeHistoryColumn>& columns, const char* field) {
    int left = 0;
    for (const EmployeeHistoryColumn& c : columns) {
        if (qstrcmp(c.field, field) == 0)
            return left;
        left += c.width;
    }
    return left;
}

// Money aggregates show in dollars; counts use automatic formatting.
Function employeeFunction(const char* field, Aggregate aggregate, TwipRect rect, bool money) {
    return Function{.field = QString::fromLatin1(field),
                    .function = aggregate,
                    .rect = rect,
                    .format = money ? fmt::dollars : fmt::automatic};
}

// The report name follows the kind: rptEmpDaily, rptEmp with counts, or rptEmp2 without.
// `layoutFor` relies on this mapping to choose a layout.
ReportDefinition employeeLayout(EmployeeLayout kind) {
    const bool daily = kind == EmployeeLayout::Daily;
    const bool counts = kind != EmployeeLayout::NoCounts;
    const std::vector<EmployeeHistoryColumn> columns = employeeHistoryColumns(kind);
    ReportDefinition report{
        .name = daily ? screens::rptEmpDaily : (counts ? screens::rptEmp : screens::rptEmp2),
        .title = daily ? QStringLiteral("Daily Sales Report") : QStringLiteral("Employee History"),
        .orientation = PageOrientation::Landscape,
        .reportHeader = {.name = QStringLiteral("ReportHeader"), .height = 0},
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 420,
                       .items = {Shape{.rect = {0, 0, kLandscapeWidth, 360}, .fill = kHeadingBand},
                                 heading(daily ? "Daily Sales Report W/O Taxes |With Discounts"
                                               : "Employee Information",
                                         {100, 60, 5000, 260}, {.font = {.size = 11}}),
                                 heading(QString(), {5200, 60, 7660, 260},
                                         {.name = QStringLiteral("lblRptDateRange"),
                                          .font = {.size = 11},
                                          .align = Align::Right})}},
        .pageFooter = {.name = QStringLiteral("PageFooter"),
                       .height = 300,
                       .items = {label("Page %p of %P", {0, 40, 3000, 240}),
                                 label("%D", {8960, 40, 4000, 240}, {.align = Align::Right})}},
    };

    // Its height starts at 0 and is set once all items are placed.
    ReportSection header{.name = QStringLiteral("GroupHeader"), .height = 0};
    // Each caption is 1600 wide, and its field starts right where the caption ends.
    const auto pair = [&](const char* caption, const char* field, int left, int top, int width) {
        header.items.push_back(label(caption, {left, top, 1600, 240}));
        header.items.push_back(rpt::field(field, {left + 1600, top, width, 240}));
    };
    pair("Customer Name :", "CustomerName", 0, 100, 4400);
    pair("Birth Month         :", "BirthMonth", 7000, 100, 2000);
    pair("Address               :", "Address", 0, 360, 5400);
    pair("Card No    :", "CreditCard", 7000, 360, 2000);
    pair("Phone                   :", "Phone", 0, 620, 2400);
    pair("E Mail                    :", "EMail", 7000, 620, 4000);
    // Outside the daily layout, the "Transaction Information" heading pushes the column band from
    // 900 down to 1180.
    int top = 900;
    if (!daily) {
        header.items.push_back(heading("Transaction Information", {0, top, 3000, 240}));
        top += 280;
    }
    // This gray band sits behind the column headings, which are drawn 20 twips below its top.
    header.items.push_back(Shape{.rect = {0, top, kLandscapeWidth, 280}, .fill = kHeadingBand});
    ReportSection detail{.name = QStringLiteral("Detail"), .height = 260};
    int left = 0;
    // Header headings and detail items share the same running `left`, so each value lines up under
    // its heading.
    for (const EmployeeHistoryColumn& c : columns) {
        header.items.push_back(heading(c.heading, {left, top + 20, c.width, 240}));
        const TwipRect place{left, 0, c.width, 240};
        if (c.money)
            detail.items.push_back(money(c.field, place));
        else if (c.date)
            detail.items.push_back(
                field(c.field, place, {.format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}));
        else
            detail.items.push_back(field(c.field, place));
        left += c.width;
    }
    header.items.push_back(Line{.rect = {0, top + 300, kLandscapeWidth, 0}});
    // Fits the rule drawn at top+300: 1520 outside the daily layout, 1240 in it.
    header.height = top + 340;

    // The tender columns' counts, under their columns: Cash, Credit, Check, gift, Debit.
    const char* const tenders[] = {"Cash", "Credit", "Check", "PaymentGiftCertificate", "Debit"};
    // The labels end 100 twips before the SalesPrice column, so each sum lines up under Sales
    // Price. For example, a label at 4760-2000 = 2760 is 1900 wide.
    ReportSection footer{.name = QStringLiteral("GroupFooter"), .height = 1000};
    const int amountLeft = leftOf(columns, "SalesPrice");
    footer.items = {
        label("Total Sales", {amountLeft - 2000, 60, 1900, 240}, {.align = Align::Right}),
        employeeFunction("TotSales", Aggregate::Sum, {amountLeft, 60, 1300, 240}, true),
        label("Back Bar Total", {amountLeft - 2000, 320, 1900, 240}, {.align = Align::Right}),
        employeeFunction("TotBackBar", Aggregate::Sum, {amountLeft, 320, 1300, 240}, true),
        label("Count of Services", {amountLeft - 2000, 580, 1900, 240}, {.align = Align::Right}),
        employeeFunction("", Aggregate::Count, {amountLeft, 580, 1300, 240}, false),
        Line{.rect = {0, 880, kLandscapeWidth, 0}},
        Line{.rect = {0, 930, kLandscapeWidth, 0}},
    };
    // Each tender count sits at the left edge of its own column, which `leftOf` finds by field
    // name.
    if (counts) {
        for (const char* tender : tenders)
            footer.items.push_back(employeeFunction(tender, Aggregate::CountValues,
                                                    {leftOf(columns, tender), 60, 900, 240}, false));
    }
    report.groups = {ReportGroup{.header = std::move(header), .footer = std::move(footer)}};
    report.detail = std::move(detail);

    // The payment-type counts need the extra 700 twips of height.
    ReportSection totals{.name = QStringLiteral("ReportFooter"), .height = counts ? 1400 : 700};
    totals.items = {
        heading("Grand Total Sales  ", {amountLeft - 3000, 100, 2900, 240}, {.align = Align::Right}),
        employeeFunction("TotSales", Aggregate::Sum, {amountLeft, 100, 1300, 240}, true),
        heading("Grand Back Bar Total  ", {amountLeft - 3000, 380, 2900, 240}, {.align = Align::Right}),
        employeeFunction("TotBackBar", Aggregate::Sum, {amountLeft, 380, 1300, 240}, true),
    };
    if (counts) {
        totals.items.push_back(heading("Counts of Payment Types", {0, 700, 4000, 240}));
        // The five counts are spaced 1200 apart, at 0, 1200, 2400, 3600 and 4800, independent of
        // the detail columns.
        const std::pair<const char*, const char*> byType[] = {{"Cash", "Cash"},
                                                              {"Credit", "Credit"},
                                                              {"Check", "Check"},
                                                              {"Debit", "Debit"},
                                                              {"Gift Cert", "PaymentGiftCertificate"}};
        int typeLeft = 0;
        for (const auto& [caption, field] : byType) {
            totals.items.push_back(label(caption, {typeLeft, 980, 1000, 240}));
            totals.items.push_back(
                employeeFunction(field, Aggregate::CountValues, {typeLeft, 1240 - 20, 1000, 240}, false));
            typeLeft += 1200;
        }
    }
    report.reportFooter = std::move(totals);
    return report;
}

// The spaces stay even when a part is empty.
QString joinedName(const HistoryCustomer& c) {
    return c.contactTitle + u' ' + c.contactName + u' ' + c.companyName;
}

// Joins with ", " and adds the country.
QString joinedCustomerAddress(const HistoryCustomer& c) {
    const QString separator = QStringLiteral(", ");
    return c.address + separator + c.city + separator + c.region + separator + c.postalCode + separator +
           c.country;
}

} // namespace

// Uses rptEmp2, so no counts are shown, and copies each ticket's tender mark text onto every one
// of its lines.
const EmployeeHistoryVariant& EmployeeHistoryVariant::withTaxes() {
    static const EmployeeHistoryVariant v{screens::frmEmpHistory,
                                          screens::rptEmp2,
                                          HistoryTotals::DiscountAndTaxes,
                                          TenderMarks::Copied,
                                          true,
                                          false,
                                          false};
    return v;
}

// Identical to `discounted()` apart from the screen and the totals mode.
const EmployeeHistoryVariant& EmployeeHistoryVariant::plain() {
    static const EmployeeHistoryVariant v{screens::FrmCustHistEmp,
                                          screens::rptEmp,
                                          HistoryTotals::Plain,
                                          TenderMarks::OncePerTicket,
                                          true,
                                          false,
                                          true};
    return v;
}

const EmployeeHistoryVariant& EmployeeHistoryVariant::discounted() {
    static const EmployeeHistoryVariant v{screens::frmCustHistEmp2,
                                          screens::rptEmp,
                                          HistoryTotals::Discount,
                                          TenderMarks::OncePerTicket,
                                          true,
                                          false,
                                          true};
    return v;
}

// The only variant that uses the daily layout; its two flags differ from the other three variants.
const EmployeeHistoryVariant& EmployeeHistoryVariant::daily() {
    static const EmployeeHistoryVariant v{screens::frmCustHistEmp3,
                                          screens::rptEmpDaily,
                                          HistoryTotals::Discount,
                                          TenderMarks::OncePerTicket,
                                          false,
                                          true,
                                          true};
    return v;
}

ReportDefinition EmployeeHistoryReport::rptEmp() {
    return employeeLayout(EmployeeLayout::Tenders);
}

ReportDefinition EmployeeHistoryReport::rptEmp2() {
    return employeeLayout(EmployeeLayout::NoCounts);
}

ReportDefinition EmployeeHistoryReport::rptEmpDaily() {
    return employeeLayout(EmployeeLayout::Daily);
}

Result<ReportDefinition> EmployeeHistoryReport::layoutFor(const EmployeeHistoryVariant& variant,
                                                          const QString& title) {
    // Any report name other than rptEmpDaily or rptEmp2 falls back to the rptEmp layout.
    ReportDefinition report = variant.report == screens::rptEmpDaily ? rptEmpDaily()
                              : variant.report == screens::rptEmp2   ? rptEmp2()
                                                                     : rptEmp();
    // The title goes into the header's right-aligned date-range label; if it cannot be set, the
    // error is returned.
    if (Result<void> set = report.setCaption(u"lblRptDateRange", title); !set)
        return Failure{set.error()};
    return report;
}

// When no employee is required, `employee` is ignored. For example, employee "E1" with begin "X"
// and end "Y" gives "Transaction History of E1 from X to Y".
QString EmployeeHistoryReport::title(const EmployeeHistoryVariant& variant, const QString& employee,
                                     const QString& begin, const QString& end) {
    const QString range = QStringLiteral(" from ") + begin + QStringLiteral(" to ") + end;
    if (!variant.employeeRequired)
        return QStringLiteral("Transaction History ") + range;
    return QStringLiteral("Transaction History of ") + employee + range;
}

Result<ReportData> EmployeeHistoryReport::BuildEmployeeHistory(const EmployeeHistoryVariant& variant,
                                                               const std::optional<QString>& employee,
                                                               QDate from, QDate to) {
    // Rows are built by position in this order, including the tenders Cash, Check, Credit, Debit
    // and gift certificate. The layout shows the tenders in a different order, but it binds by
    // name.
    const QStringList lineColumns{QStringLiteral("CustID"),
                                  QStringLiteral("Ticket"),
                                  QStringLiteral("Date"),
                                  QStringLiteral("EmployeeID"),
                                  QStringLiteral("Product"),
                                  QStringLiteral("SalesPrice"),
                                  QStringLiteral("BackBar"),
                                  QStringLiteral("Quantity"),
                                  QStringLiteral("Cash"),
                                  QStringLiteral("Check"),
                                  QStringLiteral("Credit"),
                                  QStringLiteral("Debit"),
                                  QStringLiteral("PaymentGiftCertificate"),
                                  QStringLiteral("TotSales"),
                                  QStringLiteral("TotBackBar")};
    // The parent table: one row per run of consecutive tickets from the same customer, each
    // holding that customer's card fields.
    ReportData customers({QStringLiteral("CustID"), QStringLiteral("CustomerName"), QStringLiteral("Address"),
                          QStringLiteral("Phone"), QStringLiteral("BirthMonth"), QStringLiteral("CreditCard"),
                          QStringLiteral("EMail")});
    // `lines[i]` holds the child rows of `customers` row i; both grow together in the block below.
    std::vector<ReportData> lines;

    const Result<void> read = ReadHistoryTickets(
        EmployeeHistoryTickets(employee, from, to), variant.totals,
        [&](const HistoryTicket& ticket) -> Result<void> {
            const HistoryCustomer& c = ticket.customer;
            // A new parent row starts when the customer differs from the previous ticket's
            // customer. The `lines.empty()` test comes first, so the first ticket never looks up
            // row -1. If tickets go A, B, A, customer A gets two parent rows.
            if (lines.empty() ||
                customers.value(customers.rowCount() - 1, u"CustID").toString() != c.customerId) {
                customers.addRow({c.customerId, joinedName(c), joinedCustomerAddress(c), c.phone,
                                  c.birthdayReminder, c.creditCardNumber, c.email});
                lines.emplace_back(lineColumns);
            }
            ReportData& rows = lines.back();
            // The marks in the order of the fields Cash, Check, Credit, Debit and PaymentGiftCertificate.
            const auto addMarks = [&](QVariantList& values, bool first) {
                const auto& t = ticket.tenders;
                for (const Tender tender : {Tender::Cash, Tender::Check, Tender::CreditCard,
                                            Tender::DebitCard, Tender::GiftCertificate}) {
                    // The ticket's marks are indexed by the `Tender` value.
                    const QString& mark = t[std::size_t(tender)];
                    // Copied mode gives each line the mark text itself, and a null mark stays
                    // empty. In the other mode only the first shown line gets "X", and only when
                    // the mark is non-empty, so each ticket's tender is marked on just one row.
                    if (variant.marks == TenderMarks::Copied)
                        values << (mark.isNull() ? QVariant() : QVariant(mark));
                    else
                        values << (first && !mark.isEmpty() ? QVariant(QStringLiteral("X")) : QVariant());
                }
            };
            if (ticket.lines.empty()) {
                // Only the daily report of every employee lists it: the tickets' and lines' join then
                // gives its date alone, no number, and so no tender mark to count.
                QVariantList values{c.customerId, {}, ticket.orderDate};
                // Pads with nulls up to the 15 `lineColumns`, so the row matches the table's
                // width.
                while (values.size() < lineColumns.size())
                    values << QVariant();
                rows.addRow(std::move(values));
                return success();
            }
            bool first = true;
            for (const HistoryLine& line : ticket.lines) {
                // Hidden lines are skipped before `first` is cleared, so the once-per-ticket mark
                // lands on the first line that is shown.
                if (!line.shown)
                    continue;
                QVariantList values;
                values.reserve(lineColumns.size());
                // Eight values here, then five marks, then TotSales and TotBackBar, make up the 15
                // columns in `lineColumns` order.
                values << c.customerId << ticket.ticketId << ticket.orderDate << line.employeeId
                       << line.productName << line.salesPrice << line.backBar << line.quantity;
                addMarks(values, first);
                values << QVariant::fromValue(line.amount.sales) << QVariant::fromValue(line.amount.backBar);
                rows.addRow(std::move(values));
                first = false;
            }
            return success();
        });
    if (!read)
        return Failure{read.error()};
    // Each parent row was added together with one entry in `lines`, so the indexes match. Each
    // child table is moved into its row.
    for (qsizetype row = 0; row < customers.rowCount(); ++row)
        customers.setChildren(row, std::move(lines[std::size_t(row)]));
    return customers;
}

} // namespace braidmere
