/*
 * Builds the customer history report and its data. `layout()` lays out a fixed page: page
 * counters, a header with the customer card's empty labels, and detail columns taken from one
 * table. It also adds a footer showing the Totprice and TotPrice2 fields in dollars. `layoutFor`
 * writes a customer's texts into the card labels, using the row that `customer()` reads. `data()`
 * walks the customer's history tickets, turning each line into one row whose last two values feed
 * that footer.
 */
#include "reports/history/CustomerHistoryReport.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

// In twips, 6.5 inches across × 1440 = 9360.
constexpr int kPageWidth = 9360; // letter paper inside one-inch margins

// The detail columns, left to right, under their headings.
struct CustomerHistoryColumn {
    // Text shown above the column in the page header.
    const char* heading;
    // Name given to the detail item.
    const char* name;
    // The data column the detail item binds to; it must be one of the names `data()` declares.
    const char* field;
    // Left edge and width in twips; the same for the heading and its detail item.
    int left;
    int width;
    // True picks a money item; otherwise a plain field is used.
    bool money;
};
// Each column starts where the one before ends, for example 0+1150=1150 and 1150+850=2000. The
// last ends at 7500+1860=9360, which is `kPageWidth`. Moving one column means shifting all the
// columns after it.
const CustomerHistoryColumn kCustomerHistoryColumns[] = {
    {"Ticket Number:", "txtTN", "TicketID", 0, 1150, false},
    {"Date:", "txtTD", "OrderDate", 1150, 850, false},
    {"Product/Service Name:", "txtPN", "ProductName", 2000, 1750, false},
    {"Sales Price (Product)", "txtSPP", "SalesPrice", 3750, 1600, true},
    {"BackBar", "txtWSP", "WholesalePrice", 5350, 800, true},
    {"Quantity (Product)", "txtQP", "Od_Qun", 6150, 1350, false},
    {"Employee ID (Service)", "txtEIdS", "EmployeeID", 7500, 1860, false},
};

// The card's labels, in the order the header shows them.
const char* const kCardLabels[] = {"lblCT", "lblCN",     "lblCNA", "lblCAdd",
                                   "lblCP", "lblCEmail", "lblCBM", "lblCCI"};

// Empty parts keep their commas, so an address and postal code alone give "1 Main,,,12345".
QString joinedAddress(const QString& address, const QString& city, const QString& region,
                      const QString& postal) {
    return address + u',' + city + u',' + region + u',' + postal;
}

} // namespace

ReportDefinition CustomerHistoryReport::layout() {
    // The report header puts the page number, page count and date in one 300-twip band. The page
    // footer has zero height, so it takes no room.
    ReportDefinition report{
        .name = kName,
        .title = QStringLiteral("DataReport1"),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 300,
                         .items = {label("Pg#", {0, 0, 500, 240}), label("%p", {500, 0, 700, 240}),
                                   label("Total Pgs", {1400, 0, 900, 240}), label("%P", {2300, 0, 700, 240}),
                                   label("%D", {5400, 0, 3960, 240}, {.align = Align::Right})}},
        .pageFooter = {.name = QStringLiteral("Section3"), .height = 0},
    };

    // Card rows run 260 twips apart, from 300 to 1600. Column headings sit at 2300, and the rule
    // at 2620 stays inside the 2700-twip height.
    ReportSection header{.name = QStringLiteral("Section2"), .height = 2700};
    header.items = {
        heading("CUSTOMER INFORMATION", {0, 0, 4000, 240}),
        label("Customer Name:", {0, 300, 1500, 240}),
        label(QString(), {1500, 300, 800, 240}, {.name = QStringLiteral("lblCT")}),
        label(QString(), {2300, 300, 1800, 240}, {.name = QStringLiteral("lblCN")}),
        label(QString(), {4100, 300, 2400, 240}, {.name = QStringLiteral("lblCNA")}),
        label("Address:", {0, 560, 1500, 240}),
        label(QString(), {1500, 560, 7860, 240}, {.name = QStringLiteral("lblCAdd")}),
        label("Phone:", {0, 820, 1500, 240}),
        label(QString(), {1500, 820, 3000, 240}, {.name = QStringLiteral("lblCP")}),
        label("Email:", {0, 1080, 1500, 240}),
        label(QString(), {1500, 1080, 5000, 240}, {.name = QStringLiteral("lblCEmail")}),
        label("BirthMonth:", {0, 1340, 1500, 240}),
        label(QString(), {1500, 1340, 3000, 240}, {.name = QStringLiteral("lblCBM")}),
        label("Card Info:", {0, 1600, 1500, 240}),
        label(QString(), {1500, 1600, 3000, 240}, {.name = QStringLiteral("lblCCI")}),
        heading("TRANSACTION INFORMATION", {0, 1950, 4000, 240}),
    };
    // The detail band is 300 tall; its separating rule sits at 270.
    ReportSection detail{.name = QStringLiteral("Section1"), .height = 300};
    // Each column adds one heading to the header and one matching item to the detail. Only
    // OrderDate gets the M/d/yyyy pattern; the other non-money columns are formatted
    // automatically.
    for (const CustomerHistoryColumn& c : kCustomerHistoryColumns) {
        header.items.push_back(heading(c.heading, {c.left, 2300, c.width, 240}, {.font = {.size = 7.5}}));
        const TwipRect place{c.left, 0, c.width, 240};
        detail.items.push_back(c.money ? money(c.field, place, {.name = QString::fromLatin1(c.name)})
                                       : field(c.field, place,
                                               {.name = QString::fromLatin1(c.name),
                                                .format = qstrcmp(c.field, "OrderDate") == 0
                                                              ? fmt::datePattern(QStringLiteral("M/d/yyyy"))
                                                              : fmt::automatic}));
    }
    header.items.push_back(Line{.rect = {0, 2620, kPageWidth, 0}});
    detail.items.push_back(Line{.rect = {0, 270, kPageWidth, 0}, .thickness = 5});
    // The sections are moved into the report only after both loops have finished adding items.
    report.pageHeader = std::move(header);
    report.detail = std::move(detail);

    // Function1 and Function2 bind to Totprice and TotPrice2, the last two columns that `data()`
    // fills for each line.
    report.reportFooter = {.name = QStringLiteral("Section5"),
                           .height = 700,
                           .items = {label("Total Sales:", {4050, 60, 1500, 240}),
                                     Function{.name = QStringLiteral("Function1"),
                                              .field = QStringLiteral("Totprice"),
                                              .rect = {5700, 60, 1800, 240},
                                              .format = fmt::dollars},
                                     label("BackBarTotal:", {4050, 340, 1500, 240}),
                                     Function{.name = QStringLiteral("Function2"),
                                              .field = QStringLiteral("TotPrice2"),
                                              .rect = {5700, 340, 1800, 240},
                                              .format = fmt::dollars},
                                     Line{.rect = {0, 660, kPageWidth, 0}}}};
    return report;
}

QString CustomerHistoryReport::addressLine(const HistoryCustomer& customer) {
    return joinedAddress(customer.address, customer.city, customer.region, customer.postalCode);
}

// With no customer, the plain layout comes back and the card stays blank. `texts` is matched to
// `kCardLabels` by index, so both arrays must keep the same order. The first caption that cannot
// be set ends the call with its error.
Result<ReportDefinition> CustomerHistoryReport::layoutFor(const std::optional<HistoryCustomer>& customer) {
    ReportDefinition report = layout();
    if (!customer)
        return report;
    const HistoryCustomer& c = *customer;
    const QString texts[] = {c.contactTitle, c.contactName, c.companyName,      addressLine(c),
                             c.phone,        c.email,       c.birthdayReminder, c.creditCardNumber};
    for (std::size_t i = 0; i < std::size(kCardLabels); ++i) {
        if (Result<void> set = report.setCaption(QString::fromLatin1(kCardLabels[i]), texts[i]); !set)
            return Failure{set.error()};
    }
    return report;
}

// `found` stays empty when no row matches the ID. The caller then gets an empty optional, not a
// failure.
Result<std::optional<HistoryCustomer>> CustomerHistoryReport::customer(const QString& customerId) {
    std::optional<HistoryCustomer> found;
    const Result<void> read =
        Read(GetConnection(),
             {QStringLiteral(
                  "SELECT CustomerID, CompanyName, ContactTitle, ContactName, Address, City, Region, "
                  "PostalCode, Country, Phone, BirthdayReminder, CreditCardNumber, Email FROM Customers "
                  "WHERE CustomerID = ?"),
              {customerId}},
             [&](const DataRow& row) {
                 // The 13 selected columns map by position onto `HistoryCustomer`, so the SELECT
                 // list and the struct's member order must change together. The callback returns
                 // false after taking the row.
                 found = HistoryCustomer{row.text(0),  row.text(1),  row.text(2), row.text(3), row.text(4),
                                         row.text(5),  row.text(6),  row.text(7), row.text(8), row.text(9),
                                         row.text(10), row.text(11), row.text(12)};
                 return false;
             });
    if (!read)
        return Failure{read.error()};
    return found;
}

Result<ReportData> CustomerHistoryReport::data(HistoryTotals totals, const QString& customerId, QDate from,
                                               QDate to) {
    // Rows are added by position, so every `addRow` below must follow this column order.
    ReportData rows({QStringLiteral("TicketID"), QStringLiteral("OrderDate"), QStringLiteral("ProductName"),
                     QStringLiteral("SalesPrice"), QStringLiteral("WholesalePrice"), QStringLiteral("Od_Qun"),
                     QStringLiteral("EmployeeID"), QStringLiteral("TotPrice2"), QStringLiteral("Totprice")});
    const Result<void> read =
        ReadHistoryTickets(CustomerHistoryTickets(customerId, from, to), totals,
                           [&](const HistoryTicket& ticket) -> Result<void> {
                               // A ticket without lines still shows up, with only its number and
                               // date given.
                               if (ticket.lines.empty())
                                   rows.addRow({ticket.ticketId, ticket.orderDate});
                               for (const HistoryLine& line : ticket.lines) {
                                   // The ninth value must be the retail amount and the eighth the
                                   // back-bar amount, to match the columns Totprice and TotPrice2.
                                   // How `amount` is computed follows the `totals` passed to
                                   // `ReadHistoryTickets`.
                                   rows.addRow({ticket.ticketId, ticket.orderDate, line.productName,
                                                line.salesPrice, line.backBar, line.quantity, line.employeeId,
                                                QVariant::fromValue(line.amount.backBar),
                                                QVariant::fromValue(line.amount.sales)});
                               }
                               return success();
                           });
    // When the read fails, the rows gathered so far are dropped and only the error is returned.
    if (!read)
        return Failure{read.error()};
    return rows;
}

} // namespace braidmere
