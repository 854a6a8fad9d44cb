#include "giftcards/PackageBalancesReport.h"

#include "checkout/PrepaidBalances.h"
#include "core/Dates.h"
#include "data/Connections.h"
#include "report/ReportItems.h"

#include <QColor>

namespace braidmere {

namespace {

using namespace rpt;

const QColor kShade(224, 224, 224);
constexpr int kBandWidth = 9360;

// A caption of the customer's totals, right-aligned before its boxed amount.
Label totalCaption(const char* text, int top) {
    return heading(text, {3400, top, 3400, 240}, {.align = Align::Right});
}

} // namespace

ReportDefinition PackageBalancesReport::layout() {
    const ValueFormat day = fmt::datePattern(QStringLiteral("M/d/yyyy"));
    ReportDefinition report{
        .name = kName,
        .title = QStringLiteral("Customers With Packages"),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("ReportHeader"), .height = 30},
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 500,
                       .items = {heading("Customers' Package Balances", {1800, 60, 5760, 330},
                                         {.font = {.size = 12}, .align = Align::Center}),
                                 label("Date:", {7700, 100, 500, 240}), label("%d", {8200, 100, 1160, 240})}},
        .detail = {.name = QStringLiteral("Details"),
                   .height = 260,
                   .items = {field("TicketID", {0, 0, 1300, 240}),
                             field("OrderDate", {1400, 0, 1500, 240}, {.format = day}),
                             money("PaymentPkgAmt", {3400, 0, 2400, 240}, {.align = Align::Center})}},
        .pageFooter = {.name = QStringLiteral("PageFooter"),
                       .height = 300,
                       .items = {label("Page #", {0, 40, 800, 240}),
                                 label("Page: %p", {7900, 40, 1460, 240}, {.align = Align::Right})}},
    };

    ReportSection header{.name = QStringLiteral("Section1"), .height = 1000};
    header.items = {
        Shape{.rect = {0, 0, kBandWidth, 300}, .fill = kShade},
        heading("CustomerID", {0, 30, 1200, 240}),
        heading("Customer Name", {1250, 30, 2000, 240}),
        heading("Current Pkg", {3300, 30, 1600, 240}),
        heading("First Ticket On", {4950, 30, 1400, 240}, {.align = Align::Center}),
        heading("Total Issued Amts", {6400, 30, 1600, 240}, {.align = Align::Center}),
        heading("No of Tickets:", {8050, 30, 1310, 240}, {.align = Align::Right}),
        field("CustID", {0, 360, 1200, 240}),
        field("CustCompanyName", {1250, 360, 2000, 240}),
        field("PackageName", {3300, 360, 1600, 240}),
        field("CustOrderDate", {4950, 360, 1400, 240}, {.format = day, .align = Align::Center}),
        money("PackageIssuedAMT", {6400, 360, 1600, 240}, {.align = Align::Center}),
        field("NumberOfOrders", {8050, 360, 1310, 240}, {.align = Align::Right}),
        Shape{.rect = {0, 680, kBandWidth, 300}, .fill = kShade},
        heading("Ticket #", {0, 710, 1300, 240}),
        heading("Ticket Date(s)", {1400, 710, 1500, 240}),
        heading("Pkg Redeemed Amount", {3400, 710, 2400, 240}, {.align = Align::Center}),
    };
    ReportSection footer{.name = QStringLiteral("Section2"), .height = 1200};
    footer.items = {
        label("Totals By Date for Customer", {0, 60, 2500, 240}),
        field("CustCompanyName", {2500, 60, 900, 240}),
        Function{.name = QStringLiteral("Function1"),
                 .field = QStringLiteral("PaymentPkgAmt"),
                 .rect = {3400, 60, 2400, 240},
                 .format = fmt::dollars,
                 .align = Align::Center},
        Line{.rect = {3900, 320, 1400, 0}},
        totalCaption("Redeemed Totals:", 480),
        money("CustCashBalance2", {7000, 480, 2000, 240}, {.align = Align::Right, .border = true}),
        totalCaption("Current Balance:", 780),
        money("CustCashBalance3", {7000, 780, 2000, 240}, {.align = Align::Right, .border = true}),
        Line{.rect = {0, 1120, kBandWidth, 0}},
    };
    report.groups = {ReportGroup{.header = std::move(header), .footer = std::move(footer)}};

    report.reportFooter = {.name = QStringLiteral("ReportFooter"),
                           .height = 700,
                           .items = {totalCaption("Package Redeemed Totals:", 100),
                                     Function{.name = QStringLiteral("Function3"),
                                              .field = QStringLiteral("CustCashBalance2"),
                                              .rect = {7000, 100, 2000, 240},
                                              .format = fmt::dollars,
                                              .align = Align::Right,
                                              .border = true},
                                     totalCaption("Current Balance Totals:", 400),
                                     Function{.name = QStringLiteral("Function4"),
                                              .field = QStringLiteral("CustCashBalance3"),
                                              .rect = {7000, 400, 2000, 240},
                                              .format = fmt::dollars,
                                              .align = Align::Right,
                                              .border = true}}};
    return report;
}

Result<ReportDefinition> PackageBalancesReport::layoutFor(const QString& customerId) {
    ReportDefinition report = layout();
    // The totals over every customer mean nothing for one.
    if (Result<void> set = report.setSectionVisible(u"ReportFooter", customerId.isEmpty()); !set)
        return Failure{set.error()};
    return report;
}

Result<ReportData> PackageBalancesReport::data(const QString& customerId, QDate from, QDate to) {
    QSqlDatabase db = GetConnection();
    const Result<std::vector<PrepaidBalance>> balances = PrepaidBalances(db, customerId);
    if (!balances)
        return Failure{balances.error()};
    ReportData customers({QStringLiteral("CustID"), QStringLiteral("CustCompanyName"),
                          QStringLiteral("PackageName"), QStringLiteral("CustOrderDate"),
                          QStringLiteral("PackageIssuedAMT"), QStringLiteral("CustCashBalance"),
                          QStringLiteral("CustCashBalance2"), QStringLiteral("CustCashBalance3"),
                          QStringLiteral("NumberOfOrders")});
    for (const PrepaidBalance& b : balances.value()) {
        customers.addRow({b.customerId, b.companyName, b.packageName, b.firstTicketOn,
                          QVariant::fromValue(b.packageIssued), QVariant::fromValue(b.carriedOver),
                          QVariant::fromValue(b.packageRedeemed), QVariant::fromValue(b.packageBalance()),
                          b.tickets});
    }

    // Both end days whole, also for a ticket whose date carries a time of day.
    QString sql = QStringLiteral("SELECT CustomerID, OrderDate, TicketID, PaymentPkgAmt FROM Orders "
                                 "WHERE OrderDate >= ? AND OrderDate < ? ");
    QVariantList values = dates::dayRange(from, to);
    if (!customerId.isEmpty()) {
        sql += QStringLiteral("AND CustomerID = ? ");
        values << customerId;
    }
    sql += QStringLiteral("ORDER BY OrderDate, TicketID");
    Result<ReportData> tickets = ReportData::read(db, {sql, values},
                                                  {{QStringLiteral("OrderDate"), ColumnKind::Date},
                                                   {QStringLiteral("PaymentPkgAmt"), ColumnKind::Money}});
    if (!tickets)
        return Failure{tickets.error()};
    return ReportData::relate(std::move(customers), tickets.value(), u"CustID", u"CustomerID");
}

} // namespace braidmere
